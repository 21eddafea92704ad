// Searching the rows of a list of N records, at N = 1,000 and 30,000: the
// walk over the rows alone, and the "n" key in a list on the headless
// screen, the bar going from the first row to the last and the view with
// it. A search walks the text once, so the time per row must not grow
// with the list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/headless.h"
#include "ui/s_menu.h"

namespace {

// Rows as the mobile list shows them, within its 35 columns; only the
// last one holds "last".
std::string list_rows(int n) {
  std::string text;
  char row[64];
  for (int i = 1; i <= n; i++) {
    snprintf(row, sizeof row, "%s#%i: a harbour guard %i", i == 1 ? "" : "\n",
             i, i);
    text += row;
  }
  return text + " last";
}

void set_rows_counter(benchmark::State &state, int n) {
  state.counters["per_row"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate |
                                benchmark::Counter::kInvert);
}

void search_rows(benchmark::State &state, const char *wanted) {
  int n = static_cast<int>(state.range(0));
  std::string text = list_rows(n);
  for (auto _ : state)
    benchmark::DoNotOptimize(next_row_holding(text.c_str(), n - 1, 0, wanted));
  set_rows_counter(state, n);
}

// Every row is looked at, as before "Not Found.".
BENCHMARK_CAPTURE(search_rows, not_held, "a Lighthouse")
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search_rows, last_row, "LAST")
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond);

// "n" then Esc in a list that stays open: the bar goes to the last row,
// and at the next showing back to the first, each time with a redraw.
void n_key_on_screen(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  std::string rows = list_rows(n);
  std::vector<char> text(rows.begin(), rows.end());
  text.push_back('\0');
  headless_reset();
  auto list = std::make_unique<s_menu>(text.data(), 21, 6, 59, 20, 4, 7, 12,
                                       "Press 'C' to Create a Mobile", 26);
  list->searches_rows = true;
  list->searched = "last";
  list->draw();
  for (auto _ : state) {
    headless_keys("n\x1b");
    benchmark::DoNotOptimize(list->run(0));
  }
  if (list->current != n - 1)
    state.SkipWithError("the bar is not on the last row");
  set_rows_counter(state, n);
}

BENCHMARK(n_key_on_screen)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
