// Loading an area with the world of its area.lst read beside it, against
// the file alone: a generated world of 44 files the size of a stock Merc
// world (about 1.5 MB), the biggest file (400 rooms, 150 mobiles, 200
// objects) the one loaded.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/world.h"
#include "area/world_check.h"

namespace {

// Builds one area as text, section by section. Mobiles, objects and rooms each count up from the
// same base, and the resets refer back to those numbers. When mobiles is above 0, rooms and
// objects must be too, since both are divisors in the resets.
std::string world_file(int index, int rooms, int mobiles, int objects) {
  // Each file gets its own thousand: file 20 starts at 21000, and its 400 rooms end at 21399,
  // short of file 21 at 22000. More than 1000 records of a kind would run into the next file's
  // numbers.
  int base = (index + 1) * 1000;
  std::string description;
  for (int line = 0; line < 6; line++)
    description += "You stand on a narrow street of the old town, between "
                   "houses of grey stone.\n";
  std::string text =
      "#AREA {5 30} Town " + std::to_string(index) + "~\n\n#MOBILES\n";
  for (int m = 0; m < mobiles; m++)
    text += "#" + std::to_string(base + m) +
            "\nguard~\na town guard~\nA town guard stands here.\n~\n"
            "He watches you.\n~\n1 0 0 S\n10 0 0 2d8+20 1d6+2\n0 0\n8 8 1\n";
  text += "#0\n\n#OBJECTS\n";
  for (int o = 0; o < objects; o++)
    text += "#" + std::to_string(base + o) +
            "\nsword~\na short sword~\nA short sword lies here.~\n~\n5 0 8193\n"
            "0 1 6 3\n10 100 0\nE\nsword~\nIt is sharp.\n~\n";
  text += "#0\n\n#ROOMS\n";
  for (int r = 0; r < rooms; r++) {
    // The rooms form a ring: of 400 rooms from 21000, the last, 21399, leads on to 21000. Adding
    // rooms before the remainder in D2 keeps room 0 from going negative, so it leads back to
    // 21399.
    int next = base + (r + 1) % rooms;
    text += "#" + std::to_string(base + r) + "\nA Street~\n" + description +
            "~\n" + std::to_string(index) + " 0 1\nD0\n~\n~\n0 0 " +
            std::to_string(next) + "\nD2\n~\n~\n0 0 " +
            std::to_string(base + (r + rooms - 1) % rooms) + "\nS\n";
  }
  text += "#0\n\n#RESETS\n";
  // Each mobile gets one room and one object to wear; the remainders wrap round, so a file with
  // more mobiles than rooms or objects still names only records it has.
  for (int m = 0; m < mobiles; m++)
    text += "M 0 " + std::to_string(base + m) + " 1 " +
            std::to_string(base + m % rooms) + "\nE 1 " +
            std::to_string(base + m % objects) + " 1 16\n";
  return text + "S\n\n#SHOPS\n0\n\n#SPECIALS\nS\n\n#$\n";
}

// Replaces a file of that name. Names here are relative, so the caller must already be in its
// temporary folder.
void write_text(const std::string &name, const std::string &text) {
  FILE *out = fopen(name.c_str(), "w");
  fwrite(text.data(), 1, text.size(), out);
  fclose(out);
}

// Argument: 1 with the area.lst of 44 files, 0 the file alone.
void load_in_world(benchmark::State &state) {
  bool with_world = state.range(0) != 0;
  char pattern[] = "/tmp/areaforge-world-bench-XXXXXX";
  char here[4096];
  // The old folder is noted before chdir, for the way back. mkdtemp fills in the X's in place, so
  // pattern holds the real folder name from here on.
  if (getcwd(here, sizeof here) == nullptr || mkdtemp(pattern) == nullptr ||
      chdir(pattern) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string list;
  for (int f = 0; f < 44; f++) {
    std::string name = "town" + std::to_string(f) + ".are";
    bool biggest = f == 20;
    write_text(name, biggest ? world_file(f, 400, 150, 200)
                             : world_file(f, 45, 18, 25));
    list += name + "\n";
  }
  // All 44 area files are there for both arguments; only the list differs.
  if (with_world)
    write_text("area.lst", list + "$\n");
  area_class area;
  for (auto _ : state) {
    FILE *stream = fopen("town20.are", "r");
    parse_failure failure;
    if (!read_opened_area(area, "town20.are", stream, failure)) {
      state.SkipWithError("the area does not read");
      // SkipWithError does not leave the loop by itself.
      break;
    }
    // Emptying the world and the area is not timed, but each pass needs it to load from nothing
    // again.
    state.PauseTiming();
    clear_world();
    area.close_area();
    state.ResumeTiming();
  }
  std::string command = std::string("rm -rf '") + pattern + "'";
  // Back out first, so that the folder being removed is not the current one; if that fails,
  // nothing is removed.
  if (chdir(here) != 0 || system(command.c_str()) != 0)
    state.SkipWithError("could not clean up");
}

BENCHMARK(load_in_world)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What follows a save in the editor: the world check of the open area.
// Argument 0: the biggest file of the 44-file world, its world read; 1: a
// file of 30,000 records alone, where the check must cost no more than
// the save itself (save_generated).
void prepare_check_folder(benchmark::State &state, bool in_world,
                          area_class &area, char *pattern, char *here) {
  // here is a pointer, so sizeof would not give the buffer's size: callers must pass 4096 bytes.
  // pattern must be a writable array, as finish_check_folder needs the name put into it.
  if (getcwd(here, 4096) == nullptr || mkdtemp(pattern) == nullptr ||
      chdir(pattern) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string list;
  if (in_world) {
    for (int f = 0; f < 44; f++) {
      std::string name = "town" + std::to_string(f) + ".are";
      write_text(name, f == 20 ? world_file(f, 400, 150, 200)
                               : world_file(f, 45, 18, 25));
      list += name + "\n";
    }
    write_text("area.lst", list + "$\n");
  } else {
    // 15,000 rooms, 7,500 mobiles and 7,500 objects make the 30,000 records; the resets come on
    // top. No area.lst is written.
    write_text("town20.are", world_file(20, 15000, 7500, 7500));
  }
  FILE *stream = fopen("town20.are", "r");
  parse_failure failure;
  if (!read_opened_area(area, "town20.are", stream, failure))
    state.SkipWithError("the area does not read");
}

// Takes the same pattern and here that prepare_check_folder filled in, after the timed loop.
void finish_check_folder(benchmark::State &state, area_class &area,
                         const char *pattern, const char *here) {
  clear_world();
  area.close_area();
  std::string command = std::string("rm -rf '") + pattern + "'";
  if (chdir(here) != 0 || system(command.c_str()) != 0)
    state.SkipWithError("could not clean up");
}

void check_after_save(benchmark::State &state) {
  char pattern[] = "/tmp/areaforge-check-save-XXXXXX";
  char here[4096];
  area_class area;
  // Here argument 0 means with the world, the reverse of load_in_world. The area is loaded once,
  // outside the timing, and checked as loaded, with no save before it.
  prepare_check_folder(state, state.range(0) == 0, area, pattern, here);
  int findings = 0;
  for (auto _ : state) {
    world_check_result result = check_open_area(area);
    findings = static_cast<int>(result.findings.size());
    benchmark::DoNotOptimize(result);
  }
  state.counters["findings"] = findings;
  finish_check_folder(state, area, pattern, here);
}

void save_generated(benchmark::State &state) {
  char pattern[] = "/tmp/areaforge-check-save-XXXXXX";
  char here[4096];
  area_class area;
  // The same file as check_after_save with argument 1, so the two times can be compared.
  prepare_check_folder(state, false, area, pattern, here);
  for (auto _ : state)
    if (!save_area(area))
      state.SkipWithError("the save failed");
  finish_check_folder(state, area, pattern, here);
}

BENCHMARK(check_after_save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(save_generated)->Unit(benchmark::kMillisecond);

} // namespace
