// The lists of records of one file, moved in and out of the program-wide
// lists: the open area waits aside while another file is read, and the
// walk-through runs code that knows only the program-wide lists over
// another file's records for one call (walk/world_rooms.h).
#ifndef AREAFORGE_WORLD_LISTS_H
#define AREAFORGE_WORLD_LISTS_H

#include <cstdint>
#include <cstdio>
#include <string>

#include "area/records.h"
#include "area/tokenizer.h"

struct nine_lists {
  mob_class *mobs = nullptr;
  obj_class *objs = nullptr;
  room_class *rooms = nullptr;
  help_class *helps = nullptr;
  reset_class *resets[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  // The kept shop and special lines travel with the records.
  kept_shop_line *shops = nullptr;
  kept_special_line *specials = nullptr;

  static reset_class **reset_head(int i);
  // Takes the records of the program-wide lists, which are left empty.
  void take();
  // Gives them back to the program-wide lists, which must be empty.
  void give_back();
  // Swaps them with the program-wide lists.
  void swap();
};

// Destroys every record of the program-wide lists (a record unlinks itself
// from the program-wide head, so its lists must be those).
void destroy_global_lists();

// The open area's records wait here while other files are read; whatever
// the program-wide lists hold at the end is destroyed, and the open area
// and the line counter are given back on every path.
class open_area_aside {
public:
  open_area_aside() : line(current_line) { kept.take(); }
  ~open_area_aside() {
    destroy_global_lists();
    kept.give_back();
    current_line = line;
  }
  open_area_aside(const open_area_aside &) = delete;
  open_area_aside &operator=(const open_area_aside &) = delete;

private:
  nine_lists kept;
  int32_t line;
};

#endif
