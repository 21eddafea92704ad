// The other files of the folder's area.lst, read beside the open area so
// that names, pickers and the walk-through can see them. Their records
// live in lists of their own and are never written by a save of the area.
// Without an area.lst the world is the open area alone.
#ifndef AREAFORGE_WORLD_H
#define AREAFORGE_WORLD_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "area/reading_log.h"
#include "area/world_lists.h"
#include "console/files.h"

// One file of area.lst.
struct world_area {
  std::string name;  // as area.lst spells it
  std::string label; // the name without ".are", as screens show it
  // The open area's own place: its records are the program-wide lists.
  bool open = false;
  bool read = false;
  std::string problem; // why it was not read; "" when it was
  std::string area_string;
  disk_identity identity;
  nine_lists lists;
  reading_log log;
  // The record of each vnum nearest the head of its list.
  std::unordered_map<int16_t, mob_class *> mobiles;
  std::unordered_map<int16_t, obj_class *> objects;
  std::unordered_map<int16_t, room_class *> rooms;

  world_area() = default;
  ~world_area(); // destroys its records
  world_area(const world_area &) = delete;
  world_area &operator=(const world_area &) = delete;
};

struct area_world {
  // In area.lst order; the open area's entry among them (last, before
  // "$", when area.lst does not name it). Empty without an area.lst.
  std::vector<std::unique_ptr<world_area>> files;
  size_t open_index = 0;
  bool open_listed = false; // area.lst names the open area
};

extern area_world world;

// Reads the world around the open area of that file name (null: a new
// area without a name yet) when the current folder holds an area.lst;
// otherwise empties it.
void read_world(const char *open_file_name);
// Forgets every file of the world.
void clear_world();
// Reads again every file whose size or modification time changed since it
// was read.
void refresh_world();
// The open area took a new file name.
void rename_open_area(const char *file_name);

// A record of another file and the file that defines it; the first file
// in area.lst order wins.
template <typename record> struct world_record {
  record *found = nullptr;
  const world_area *file = nullptr;
};
world_record<mob_class> world_mobile(int16_t vnum);
world_record<obj_class> world_object(int16_t vnum);
world_record<room_class> world_room(int16_t vnum);

// True when the file comes before the open area in area.lst, so that the
// server has read it when it reads the open area's resets and shops.
bool read_before_open(const world_area *file);

// "The Temple Of Mota (midgaard)": the name cut so that the file part
// always fits within width characters.
std::string name_with_file(const char *name, const world_area &file,
                           size_t width);

#endif
