// The texts of the six lists of the area edit menu for generated areas of
// N mobiles, N objects and N rooms with 2N resets in each reset list.
// Compare the time per row at N = 1,000 and N = 30,000: the reset lists
// name a record on each side of every row, and that lookup must not grow
// with the area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/records.h"
#include "editors/record_lists.h"

namespace {

char *numbered_text(const char *stem, int number) {
  char text[64];
  snprintf(text, sizeof text, "%s %i", stem, number);
  return copy_text(text);
}

// Records in shuffled vnum order, as the lists hold them between sorts;
// resets name known vnums, and one in ten names none that exists.
void generate_area(area_class &area, int n) {
  area.area_number = 1;
  std::mt19937 random(4242);
  std::vector<int> vnums(static_cast<size_t>(n));
  for (int i = 0; i < n; i++)
    vnums[static_cast<size_t>(i)] = i + 1;
  std::shuffle(vnums.begin(), vnums.end(), random);
  for (int v : vnums)
    (new mob_class(static_cast<int16_t>(v)))->short_description =
        numbered_text("a harbour guard", v);
  std::shuffle(vnums.begin(), vnums.end(), random);
  for (int v : vnums)
    (new obj_class(static_cast<int16_t>(v)))->short_description =
        numbered_text("a rusty sword", v);
  std::shuffle(vnums.begin(), vnums.end(), random);
  for (int v : vnums)
    (new room_class(static_cast<int16_t>(v)))->title =
        numbered_text("The Cobbled Quay", v);

  std::uniform_int_distribution<int> known(1, n);
  std::uniform_int_distribution<int> tenth(0, 9);
  auto vnum = [&] {
    return static_cast<int16_t>(tenth(random) == 0 ? n + 1 : known(random));
  };
  // Each reset goes after the last one made: append_reset walks the whole
  // list to its tail, which would make the set-up quadratic.
  reset_class *mob_tail = nullptr, *obj_tail = nullptr, *put_tail = nullptr;
  auto add = [](char command, reset_class *&tail) {
    tail = tail == nullptr ? append_reset(command)
                           : insert_reset_after(command, tail);
    return tail;
  };
  for (int i = 0; i < n; i++) {
    reset_class *m = add('M', mob_tail);
    m->arg1 = vnum();
    m->arg3 = vnum();
    add('G', mob_tail)->arg1 = vnum();
  }
  for (int i = 0; i < 2 * n; i++) {
    reset_class *o = add('O', obj_tail);
    o->arg1 = vnum();
    o->arg3 = vnum();
    reset_class *p = add('P', put_tail);
    p->arg1 = vnum();
    p->arg3 = vnum();
  }
}

void list_text(benchmark::State &state, void (*build)(std::string &),
               int rows_per_n) {
  int n = static_cast<int>(state.range(0));
  area_class area;
  generate_area(area, n);
  std::string text;
  for (auto _ : state) {
    text.clear();
    build(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["per_row"] =
      benchmark::Counter(static_cast<double>(rows_per_n * n),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
  area.close_area();
}

BENCHMARK_CAPTURE(list_text, mobiles, mobile_list_text, 1)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list_text, objects, object_list_text, 1)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list_text, rooms, room_list_text, 1)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
// The mob reset list shows the N 'M' resets of its 2N.
BENCHMARK_CAPTURE(list_text, mob_resets, mob_reset_list_text, 1)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list_text, object_resets, object_reset_list_text, 2)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list_text, put_resets, put_reset_list_text, 2)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

} // namespace
