// The history of changes on generated areas of N records (a fifth each
// mobiles, objects and rooms, two fifths resets): taking a change of one
// record, undoing and redoing it, a room made at the head and then put in
// its place by a list's sort, the shadow taken at a load, and the memory
// that the shadow and 100 changes of one record hold. Compare N = 30,000 with
// 100,000, the area of the large-area latency test.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/lifecycle.h"
#include "area/records.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "bench/generated_area.h"

namespace {

// The area loaded as "Load an Area" loads it, in a folder of its own.
class loaded_area {
public:
  explicit loaded_area(benchmark::State &state) {
    char pattern[] = "/tmp/areaforge-undo-XXXXXX";
    if (getcwd(here, sizeof here) == nullptr || mkdtemp(pattern) == nullptr ||
        chdir(pattern) != 0) {
      state.SkipWithError("no temporary folder");
      return;
    }
    folder = pattern;
    {
      FILE *out = fopen("town.are", "w");
      std::string text = generated_area(state.range(0) / 5, true);
      fwrite(text.data(), 1, text.size(), out);
      fclose(out);
    }
    before_load = allocated();
    FILE *in = fopen("town.are", "r");
    parse_failure failure;
    if (!read_opened_area(area, "town.are", in, failure))
      state.SkipWithError("the area does not read");
  }
  ~loaded_area() {
    area.close_area();
    clear_world();
    std::string command = "rm -rf '" + folder + "'";
    if (chdir(here) != 0 || system(command.c_str()) != 0)
      fprintf(stderr, "could not clean up %s\n", folder.c_str());
  }
  loaded_area(const loaded_area &) = delete;
  loaded_area &operator=(const loaded_area &) = delete;

  static size_t allocated() { return mallinfo2().uordblks; }

  area_class area;
  size_t before_load = 0;

private:
  char here[4096];
  std::string folder;
};

// A change of one record in the middle of the mobiles, taken.
void undo_take_change(benchmark::State &state) {
  loaded_area loaded(state);
  mob_class *mobile = node_at(mob_list, node_count(mob_list) / 2);
  for (auto _ : state) {
    mobile->level = static_cast<int16_t>(mobile->level == 1 ? 2 : 1);
    if (!note_area_change("Edit Mobile"))
      state.SkipWithError("no change taken");
  }
}

// One undo and one redo of that change: the time is for both.
void undo_and_redo(benchmark::State &state) {
  loaded_area loaded(state);
  node_at(room_list, node_count(room_list) / 2)->sector_type = 5;
  note_area_change("Edit Room");
  std::string label;
  for (auto _ : state) {
    if (!undo_area_change(label) || !redo_area_change(label))
      state.SkipWithError("nothing to undo or redo");
  }
}

// A room made at the head, as the walk's rcreate makes it, then put in its
// place (the end) by the room list's sort, which joins the change; then
// undone. The time is for the whole round.
void undo_room_put_in_place(benchmark::State &state) {
  loaded_area loaded(state);
  std::string label;
  for (auto _ : state) {
    room_class *room = new room_class(32000);
    room->title = copy_text("A Room");
    note_area_change("Rcreate north");
    sort_by_vnum(room_list);
    note_area_change("");
    if (!undo_area_change(label))
      state.SkipWithError("nothing to undo");
  }
}

// The shadow taken at each load and create: a copy of every record.
void undo_start(benchmark::State &state) {
  loaded_area loaded(state);
  for (auto _ : state)
    start_area_history(loaded.area, true);
}

// What the shadow holds beside the area, and what 100 changes of one
// record each add to it, in megabytes (the heap in use, as glibc counts
// it).
void undo_memory(benchmark::State &state) {
  loaded_area loaded(state);
  size_t area_only = 0, with_shadow = 0, with_changes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forget_area_history();
    malloc_trim(0);
    area_only = loaded_area::allocated();
    start_area_history(loaded.area, true);
    with_shadow = loaded_area::allocated();
    mob_class *mobile = mob_list;
    for (size_t i = 0; i < history_depth; i++) {
      mobile->level = static_cast<int16_t>(i + 2);
      note_area_change("Edit Mobile");
      mobile = mobile->next;
    }
    with_changes = loaded_area::allocated();
    state.ResumeTiming();
  }
  const double mb = 1024.0 * 1024.0;
  auto megabytes = [&](size_t from, size_t to) {
    return (static_cast<double>(to) - static_cast<double>(from)) / mb;
  };
  state.counters["area_MB"] = megabytes(loaded.before_load, area_only);
  state.counters["shadow_MB"] = megabytes(area_only, with_shadow);
  state.counters["changes_MB"] = megabytes(with_shadow, with_changes);
}

BENCHMARK(undo_take_change)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(undo_and_redo)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(undo_room_put_in_place)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(undo_start)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(undo_memory)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
