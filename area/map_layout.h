// Rooms laid out on a grid by their exits, as a builder draws an area on
// paper: north up, east right, a level up or down for each up or down
// exit. The walk-through's map and the picture of a whole area draw the
// same layout; this only decides places and what each exit is drawn as.
#ifndef AREAFORGE_MAP_LAYOUT_H
#define AREAFORGE_MAP_LAYOUT_H

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "area/records.h"

// x grows eastwards, y southwards, z upwards. Each part of a layout has
// its own grid, its first room at (0, 0, 0).
struct map_position {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  bool operator==(const map_position &other) const {
    return x == other.x && y == other.y && z == other.z;
  }
  bool operator!=(const map_position &other) const { return !(*this == other); }
};

// One step through an exit of the direction (0 north .. 5 down).
map_position map_step(map_position from, int direction);

// Where an exit leads, as far as the map knows.
enum class map_target : uint8_t {
  next_door, // a room of the map, one step away in the exit's direction
  elsewhere, // a room of the map that stands somewhere else
  off_map,   // a room of the same file that the map did not reach
  other_file,
  nowhere, // no file defines the vnum
};

// How an exit is drawn.
enum class map_mark : uint8_t {
  line,  // north, east, south or west to the room next door (a neighbour's
         // box included)
  stub,  // north, east, south or west anywhere else: the far vnum's label
  level, // up or down: a mark inside the room's box
};

struct map_room {
  const room_class *room = nullptr;
  map_position at;
  int32_t part = 0;  // from 0, in the order the parts were laid out
  int32_t steps = 0; // the fewest exits from the first room of its part
  // A room of another file drawn one step out from the room whose exit
  // leads into it, to show where that exit goes; its exits are drawn only
  // as lines to the rooms next door.
  bool neighbour = false;
  const char *file = nullptr; // a neighbour's file name when known
};

struct map_exit {
  uint32_t from = 0; // the room's index in map_layout::rooms
  int32_t to = -1;   // the far room's index when it is on the map (of
                     // another file: when its part shows it as neighbour)
  int16_t to_vnum = 0;
  int8_t direction = 0;
  map_target target = map_target::nowhere;
  map_mark mark = map_mark::stub;
  bool door = false;          // the exit has a door type
  bool one_way = false;       // the far room's way back does not lead here
  const char *file = nullptr; // other_file: the file's name when known
};

// A room that is not among the rooms being mapped.
struct map_far_room {
  bool exists = false;
  const room_class *room = nullptr; // tells a one-way exit; may be null
  const char *file = nullptr;       // its file's name; may be null
};
typedef std::function<map_far_room(int16_t vnum)> map_far_lookup;

struct map_request {
  // The rooms of one file; of two with one vnum, exits lead to the first.
  std::vector<const room_class *> rooms;
  // Null: every room, part by part, in the order of rooms.
  const room_class *start = nullptr;
  // Steps from start (exits either way count); 0 means no limit.
  int reach = 0;
  // Null: nothing outside the rooms exists.
  map_far_lookup far;
};

// What a layout looks the rooms up by: their vnums and the exits that
// lead into each, made once for the rooms and kept while they stand as
// they are, so that a layout of a few steps costs what it reaches and not
// what the file holds. It also keeps the layouts' marks of the rooms,
// every one unset between layouts.
struct map_index {
  std::vector<const room_class *> rooms;
  std::vector<int32_t> by_vnum; // the first room of each vnum, or -1
  // The exits that lead into each room, as (room, direction): those into
  // room i are entries first_in[i] up to first_in[i + 1].
  std::vector<uint32_t> first_in;
  std::vector<std::pair<uint32_t, int8_t>> exits_in;
  std::vector<int32_t> placed, distance;
};
// Makes the index of the rooms (of one file; of two with one vnum, exits
// lead to the first).
void index_map_rooms(map_index &index, std::vector<const room_class *> rooms);

struct map_layout {
  // In the order placed: a part's rooms follow each other, then the
  // neighbours it shows.
  std::vector<map_room> rooms;
  // Every exit of every room placed, by room and then direction; of a
  // neighbour only its lines.
  std::vector<map_exit> exits;
  int32_t parts = 0;
};

// Each room goes one step from the room that first reaches it, through its
// exits or an exit that leads into it; when that place is taken it goes to
// the nearest free place of the level, never onto another room. Rooms
// reached through an exit whose room leads straight back are placed before
// those reached one way only, so that rooms with consistent exits keep
// their grid. Then each room of another file that a north, east, south or
// west exit leads into stands one step out, when that place is free.
map_layout lay_out_map(const map_request &request);
// The same over rooms indexed before (request.rooms is not looked at).
map_layout lay_out_map(const map_request &request, map_index &index);

#endif
