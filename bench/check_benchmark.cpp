// The world check over generated worlds of F files of R records each (a
// quarter mobiles, a quarter objects, half rooms, with a reset for every
// mobile and object, a special function for every mobile, and exits that
// chain the rooms through every file). Compare the time per record of
// 40 files of 1,000 with one file of 1,000: every lookup is by vnum, so
// the cost per record must not grow with the world.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/world_check.h"

namespace {

std::string generated_file(int file, int records) {
  int mobiles = records / 4, objects = records / 4;
  int rooms = records - mobiles - objects;
  int mob_base = 1 + file * mobiles, obj_base = 1 + file * objects;
  int room_base = 1 + file * rooms;
  std::string text = "#AREA {1 50} Generated " + std::to_string(file) + "~\n";
  text += "#MOBILES\n";
  for (int v = mob_base; v < mob_base + mobiles; v++)
    text += "#" + std::to_string(v) +
            "\nguard~\na guard~\nA guard stands here.\n~\nHe looks bored.\n~\n"
            "1 0 0 S\n5 0 0 2d8+10 1d6+1\n0 0\n8 8 1\n";
  text += "#0\n#OBJECTS\n";
  for (int v = obj_base; v < obj_base + objects; v++)
    text += "#" + std::to_string(v) +
            "\npotion~\na potion~\nA potion stands here.~\n~\n10 0 1\n"
            "5 1 3 0\n1 0 0\n";
  text += "#0\n#ROOMS\n";
  int last_room = room_base + rooms - 1;
  for (int v = room_base; v <= last_room; v++) {
    text +=
        "#" + std::to_string(v) + "\nA Room~\nAn ordinary room.\n~\n0 0 1\n";
    // North to the next room, which leads back south; the last room of
    // one file leads into the first of the next.
    text += "D0\n~\ndoor~\n1 -1 " + std::to_string(v + 1) + "\n";
    if (v > 1)
      text += "D2\n~\ndoor~\n1 -1 " + std::to_string(v - 1) + "\n";
    text += "S\n";
  }
  text += "#0\n#RESETS\n";
  for (int i = 0; i < mobiles; i++)
    text += "M 0 " + std::to_string(mob_base + i) + " 1 " +
            std::to_string(room_base + i % rooms) + "\n";
  for (int i = 0; i < objects; i++)
    text += "O 0 " + std::to_string(obj_base + i) + " 1 " +
            std::to_string(room_base + i % rooms) + "\n";
  for (int v = room_base; v <= last_room; v += 10)
    text += "D 0 " + std::to_string(v) + " 0 1\n";
  text += "S\n#SHOPS\n";
  for (int v = mob_base; v < mob_base + mobiles; v += 10)
    text += std::to_string(v) + " 10 0 0 0 0 100 100 0 23\n";
  text += "0\n#SPECIALS\n";
  for (int v = mob_base; v < mob_base + mobiles; v++)
    text += "M " + std::to_string(v) + " spec_guard\n";
  return text + "S\n#$\n";
}

void write_text(const std::string &name, const std::string &text) {
  FILE *out = fopen(name.c_str(), "w");
  fwrite(text.data(), 1, text.size(), out);
  fclose(out);
}

void check_generated_world(benchmark::State &state) {
  int files = static_cast<int>(state.range(0));
  int records = static_cast<int>(state.range(1));
  char pattern[] = "/tmp/areaforge-check-bench-XXXXXX";
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr || mkdtemp(pattern) == nullptr ||
      chdir(pattern) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  write_text("SPECFUNS.LST", "spec_guard~\nEND~\n");
  write_text("SPELLS.LST", "S Armor~ 1\nS Bless~ 3\nX\n");
  std::vector<std::string> names;
  for (int f = 0; f < files; f++) {
    names.push_back("gen" + std::to_string(f) + ".are");
    write_text(names.back(), generated_file(f, records));
  }
  int findings = 0;
  for (auto _ : state) {
    world_check_result result = check_world(names);
    findings = static_cast<int>(result.findings.size());
    benchmark::DoNotOptimize(result);
  }
  // The last room of the world leads north to a room that is not there.
  state.counters["findings"] = findings;
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(files) * records,
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
  std::string command = std::string("rm -rf '") + pattern + "'";
  if (chdir(here) != 0 || system(command.c_str()) != 0)
    state.SkipWithError("could not clean up");
}

// Arguments: files, records per file.
BENCHMARK(check_generated_world)
    ->Args({1, 1000})
    ->Args({40, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace
