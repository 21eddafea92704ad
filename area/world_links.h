// What the map of a whole world shows: each file of area.lst that defines
// rooms, and the exits that lead from the rooms of one file into those of
// another, counted by pair of files. Rooms are found as the walk-through
// finds them, through the world's lookups.
#ifndef AREAFORGE_WORLD_LINKS_H
#define AREAFORGE_WORLD_LINKS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct world_area;

struct world_map_file {
  const world_area *file = nullptr;
  std::string name; // as area.lst spells it
  std::string area_string;
  int32_t rooms = 0;
  // The lowest and the highest vnum of its mobiles, objects and rooms.
  int16_t lowest = 0, highest = 0;
  int32_t exits_to_nowhere = 0; // to a vnum no file defines
  // An exit of another file leads into it, or the server itself puts
  // players into one of its rooms.
  bool reached = false;
};

// The exits between two files, first < second in the files' order.
struct world_map_link {
  size_t first = 0, second = 0;
  int32_t forward = 0;  // from the first file's rooms into the second's
  int32_t backward = 0; // and back
  // Of those, the exits whose far room does not lead straight back.
  int32_t one_way = 0;
  int32_t exits() const { return forward + backward; }
};

struct world_map_data {
  std::vector<world_map_file> files;  // in area.lst order
  std::vector<world_map_link> links;  // by first, then second
  std::vector<std::string> also_read; // read, but without rooms
  std::vector<std::string> not_read;  // "name (why)"
};

// Of the world as read_world left it, the open area's entry aside.
world_map_data world_map_of_files();

#endif
