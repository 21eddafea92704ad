// The map of a generated area of N rooms: a town of streets 200 rooms
// wide, each room linked to its four neighbours, with what real areas
// have mixed in (one-way streets, exits that lead somewhere else than
// their direction says, stairs up and down). Measured: the layout of the
// whole area, the whole picture that --map writes, and the walk-through's
// map at the longest reach.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "area/area_class.h"
#include "area/map_layout.h"
#include "area/map_picture.h"
#include "area/records.h"
#include "ui/util_class.h"
#include "walk/commands.h"

namespace {

const int street_width = 200;

// Made once per size: the rooms stay in room_list for every benchmark.
void make_town(int n) {
  while (room_list != nullptr)
    delete room_list;
  for (int i = n - 1; i >= 0; i--) {
    room_class *room = new room_class(static_cast<int16_t>(i + 1));
    room->title = copy_text("A Street of the Generated Town");
    room->sector_type = static_cast<int16_t>(i % 11);
    int x = i % street_width;
    auto link = [&](int direction, int to) {
      if (to >= 0 && to < n)
        room->exits[direction].to_room = static_cast<int16_t>(to + 1);
    };
    if (i >= street_width)
      link(0, i - street_width);
    if (x + 1 < street_width)
      link(1, i + 1);
    link(2, i + street_width);
    if (x > 0 && i % 31 != 0) // a one-way street now and then
      link(3, i - 1);
    if (i % 97 == 0) // a way north that leads elsewhere
      link(0, (i * 7919) % n);
    if (i % 211 == 0) { // stairs
      link(4, (i + n / 2) % n);
      room->exits[4].door_type = 1;
    }
    if (i % 17 == 0)
      room->exits[1].door_type = 1;
  }
}

// Closing it at the end destroys the town with it.
area_class &town_area() {
  static area_class area;
  if (area.file_name == nullptr) {
    area.file_name = copy_text("TOWN.ARE");
    area.area_string = copy_text("{ 1 50} Bench Generated Town");
  }
  return area;
}

map_request whole_town() {
  map_request request;
  for (const room_class *room = room_list; room != nullptr; room = room->next)
    request.rooms.push_back(room);
  return request;
}

void prepare(benchmark::State &state) {
  static int made = 0;
  int n = static_cast<int>(state.range(0));
  if (made != n) {
    make_town(n);
    made = n;
  }
}

void map_layout_whole(benchmark::State &state) {
  prepare(state);
  map_request request = whole_town();
  for (auto _ : state) {
    map_layout layout = lay_out_map(request);
    benchmark::DoNotOptimize(layout.rooms.data());
  }
  state.counters["per_room"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

BENCHMARK(map_layout_whole)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

// What --map does once the file is read: the layout, the rooms no exit
// reaches, and the SVG text.
void map_picture_whole(benchmark::State &state) {
  prepare(state);
  area_class &area = town_area();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string picture = open_area_map_picture(area);
    bytes = picture.size();
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["svg_mb"] = static_cast<double>(bytes) / 1e6;
  state.counters["per_room"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

BENCHMARK(map_picture_whole)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

// "map 10" in the middle of the town, drawn and printed.
void walk_map_reach_ten(benchmark::State &state) {
  prepare(state);
  area_class &area = town_area();
  room_class *middle = find_room(static_cast<int16_t>(state.range(0) / 2));
  // As a walk-through visit begins: the index is made by the first map.
  forget_map_index();
  for (auto _ : state) {
    strcpy(scratch_buffer, "10");
    map_command(area, *middle);
  }
}

BENCHMARK(walk_map_reach_ten)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

} // namespace
