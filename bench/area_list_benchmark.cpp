// Reading an area.lst of many names: the world finds the names that area.lst
// lists twice by each file's identity, so the cost per name must not grow
// with the list. The argument is the number of names: every tenth one names
// an existing file (of 100 small ones), every hundredth one again a name
// seen before, the rest missing files. A list of 100,000 names must read in
// well under a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "area/world.h"

namespace {

void write_text(const std::string &name, const std::string &text) {
  FILE *out = fopen(name.c_str(), "w");
  fwrite(text.data(), 1, text.size(), out);
  fclose(out);
}

std::string long_area_list(int names) {
  std::string list;
  for (int i = 0; i < names; i++) {
    if (i % 100 == 99)
      list += "gone" + std::to_string(i / 2) + ".are\n"; // again
    else if (i % 10 == 0)
      list += "town" + std::to_string(i / 10 % 100) + ".are\n";
    else
      list += "gone" + std::to_string(i) + ".are\n";
  }
  return list + "$\n";
}

void read_long_area_list(benchmark::State &state) {
  int names = static_cast<int>(state.range(0));
  char pattern[] = "/tmp/areaforge-list-bench-XXXXXX";
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr || mkdtemp(pattern) == nullptr ||
      chdir(pattern) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (int f = 0; f < 100; f++)
    write_text("town" + std::to_string(f) + ".are",
               "#AREA {1 50} Town~\n#ROOMS\n#" + std::to_string(f * 100 + 1) +
                   "\nA Street~\nA street.\n~\n0 0 1\nS\n#0\n#$\n");
  write_text("area.lst", long_area_list(names));
  size_t listings = 0;
  for (auto _ : state) {
    area_world read;
    read_world(read, nullptr);
    listings = read.listings.size();
    state.PauseTiming();
    read = area_world(); // its records go outside the timing
    state.ResumeTiming();
  }
  state.counters["listings"] = static_cast<double>(listings);
  std::string command = std::string("rm -rf '") + pattern + "'";
  if (chdir(here) != 0 || system(command.c_str()) != 0)
    state.SkipWithError("could not clean up");
}

BENCHMARK(read_long_area_list)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
