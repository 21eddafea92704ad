// Load, sort and save of generated areas of N mobiles, N objects and N
// rooms with 2N resets. Compare the time per record at N = 1,000 and
// N = 30,000: linear or n log n work keeps them close.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/records.h"
#include "area/tokenizer.h"
#include "bench/generated_area.h"
#include "console/files.h"
#include "tests/support/block_area.h"

namespace {

void load_sort_save(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  // The other benchmarks run in the folder they started in.
  char here[4096];
  char pattern[] = "/tmp/areaforge-bench-XXXXXX";
  if (getcwd(here, sizeof here) == nullptr || mkdtemp(pattern) == nullptr ||
      chdir(pattern) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  FILE *out = fopen("bench.are", "w");
  std::string text = generated_area(n);
  fwrite(text.data(), 1, text.size(), out);
  fclose(out);
  area_class area;
  for (auto _ : state) {
    FILE *in = file_open_read("bench.are");
    read_area_file(area, in);
    fclose(in);
    sort_by_vnum(mob_list);
    sort_by_vnum(obj_list);
    sort_by_vnum(room_list);
    FILE *saved = fopen("saved.are", "w");
    write_area_stream(area, saved);
    fclose(saved);
    state.PauseTiming();
    area.close_area();
    state.ResumeTiming();
  }
  // Records: mobiles, objects, rooms and resets.
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(5 * n),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
  std::string command = std::string("rm -rf '") + pattern + "'";
  if (chdir(here) != 0 || system(command.c_str()) != 0)
    state.SkipWithError("could not clean up");
}

BENCHMARK(load_sort_save)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Reading alone, from a file, of the mix with rooms of long descriptions.
// The argument counts records: a fifth are mobiles, as many objects and
// rooms, two fifths resets.
void read_generated(benchmark::State &state) {
  int n = static_cast<int>(state.range(0)) / 5;
  char path[] = "/tmp/areaforge-read-XXXXXX";
  int descriptor = mkstemp(path);
  if (descriptor < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  std::string text = generated_area(n, true);
  bool written = write(descriptor, text.data(), text.size()) ==
                 static_cast<ssize_t>(text.size());
  close(descriptor);
  if (!written) {
    unlink(path);
    state.SkipWithError("could not write the area");
    return;
  }
  area_class area;
  for (auto _ : state) {
    FILE *in = fopen(path, "r");
    read_area_file(area, in);
    fclose(in);
    state.PauseTiming();
    area.close_area();
    state.ResumeTiming();
  }
  unlink(path);
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(5 * n),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

BENCHMARK(read_generated)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void read_blocks(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  bool repeated = state.range(1) != 0;
  std::string text = block_area(n, repeated);
  area_class area;
  for (auto _ : state) {
    FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    read_area_file(area, in);
    fclose(in);
    state.PauseTiming();
    area.close_area();
    state.ResumeTiming();
  }
  state.counters["per_kilobyte"] =
      benchmark::Counter(static_cast<double>(text.size()) / 1024.0,
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

// Arguments: mobiles, and 0 for one block of each kind or 1 for a block
// per record.
BENCHMARK(read_blocks)
    ->Args({30000, 0})
    ->Args({30000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
