// The save and what follows it, on areas of N records of the large-area
// mix (a fifth each mobiles, objects and rooms of thirteen-line
// descriptions, two fifths resets, each list shuffled), loaded as "Load an
// Area" loads them: writing the area through a real file, the check after
// the save, and the findings list's rows. Compare N = 30,000 with 100,000,
// the area of the large-area latency test.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/world.h"
#include "area/world_check.h"
#include "bench/generated_area.h"
#include "editors/findings_rows.h"

namespace {

class saved_area {
public:
  explicit saved_area(benchmark::State &state) {
    char pattern[] = "/tmp/areaforge-save-XXXXXX";
    if (getcwd(here, sizeof here) == nullptr || mkdtemp(pattern) == nullptr ||
        chdir(pattern) != 0) {
      state.SkipWithError("no temporary folder");
      return;
    }
    folder = pattern;
    FILE *out = fopen("TOWN.ARE", "w");
    std::string text = generated_area(static_cast<int>(state.range(0)) / 5,
                                      true);
    fwrite(text.data(), 1, text.size(), out);
    fclose(out);
    FILE *in = fopen("TOWN.ARE", "r");
    parse_failure failure;
    if (!read_opened_area(area, "TOWN.ARE", in, failure))
      state.SkipWithError("the area does not read");
  }
  ~saved_area() {
    area.close_area();
    clear_world();
    std::string command = "rm -rf '" + folder + "'";
    if (chdir(here) != 0 || system(command.c_str()) != 0)
      fprintf(stderr, "could not clean up %s\n", folder.c_str());
  }
  saved_area(const saved_area &) = delete;
  saved_area &operator=(const saved_area &) = delete;

  area_class area;

private:
  char here[4096];
  std::string folder;
};

void per_record(benchmark::State &state) {
  state.counters["per_record"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate |
          benchmark::Counter::kInvert);
}

// The writer through a file on the disk, without the sync that the save
// adds.
void write_through_file(benchmark::State &state) {
  saved_area saved(state);
  long bytes = 0;
  for (auto _ : state) {
    FILE *out = fopen("WRITTEN.ARE", "w");
    if (out == nullptr || !write_area_stream(saved.area, out))
      state.SkipWithError("the write failed");
    if (out != nullptr) {
      bytes = ftell(out);
      fclose(out);
    }
  }
  per_record(state);
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The save as the Save key makes it: the new file written, synced and put
// in place.
void save_whole(benchmark::State &state) {
  saved_area saved(state);
  for (auto _ : state)
    if (!save_current_area(saved.area))
      state.SkipWithError("the save failed");
  per_record(state);
}

// The check that follows a save: the open area alone, as saved.
void check_after_save_of(benchmark::State &state) {
  saved_area saved(state);
  save_current_area(saved.area);
  size_t findings = 0;
  for (auto _ : state) {
    world_check_result result = check_open_area(saved.area);
    findings = result.findings.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["findings"] = static_cast<double>(findings);
  per_record(state);
}

// What the findings list builds before it shows its first rows.
void findings_list_rows(benchmark::State &state) {
  saved_area saved(state);
  world_check_result result = check_open_area(saved.area);
  for (auto _ : state) {
    std::vector<findings_row> rows =
        findings_rows(result, saved.area.file_name, false);
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["findings"] = static_cast<double>(result.findings.size());
}

BENCHMARK(write_through_file)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(save_whole)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(check_after_save_of)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(findings_list_rows)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
