// Vnums and hundreds seen across the world: a new record of the open area
// takes a vnum that no file of area.lst uses, and an area number is
// checked against the hundreds the other files already hold.
#ifndef AREAFORGE_WORLD_VNUMS_H
#define AREAFORGE_WORLD_VNUMS_H

#include <cstdint>

#include "area/records.h"
#include "area/world.h"

// The first vnum from area number x 100 upward (never 0) that no file of
// the world uses for that kind. A hundred that another file uses is
// skipped unless the open area's records of the kind use it too, or it is
// the area number's own. Without other files this is first_free_vnum;
// -1 when none is left below 32768.
int16_t world_free_vnum(mob_class *list, int16_t area_number);
int16_t world_free_vnum(obj_class *list, int16_t area_number);
int16_t world_free_vnum(room_class *list, int16_t area_number);

// The first file of the world, in area.lst order and other than the open
// area (or the file of that name, ignoring case: the one a new area will
// replace), that has a record of any kind in the hundred; null when none.
const world_area *hundred_used_by(int16_t hundred,
                                  const char *skipped_name = nullptr);

// Asks whether the area may take a number whose hundred another file
// uses; true when it is free or the user says yes.
bool may_use_area_number(int16_t number, const char *skipped_name = nullptr);

#endif
