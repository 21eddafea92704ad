// The rooms of the other files of area.lst, walked into through exits and
// "goto": which file holds a room, the scope in which the code that knows
// only the program-wide lists reads that file's records, and the lookups
// that see the one world the server has.
#ifndef AREAFORGE_WALK_WORLD_ROOMS_H
#define AREAFORGE_WALK_WORLD_ROOMS_H

#include <cstdint>

#include "area/records.h"
#include "area/world.h"

// The file of area.lst whose records hold the room; null for a room of the
// open area. A room of another file lives only while the world is not
// read again, which does not happen during a walk.
world_area *file_of_room(const room_class &room);

// For its life the program-wide lists are the file's (nothing changes for
// a null file, the open area). Scopes of one file nest without swapping
// twice, so a room view inside a command run for that room's file is safe.
class file_scope {
public:
  explicit file_scope(world_area *file);
  ~file_scope();
  file_scope(const file_scope &) = delete;
  file_scope &operator=(const file_scope &) = delete;

private:
  world_area *swapped;
  world_area *outer;
};

// The mobile or object that a reset read in the current scope names, with
// the file that defines it (null: the open area). At home this is the open
// area's record alone, as always; in another file's scope the open area
// wins for its own vnums and then the files of area.lst in order.
world_record<mob_class> reset_mobile(int16_t vnum);
world_record<obj_class> reset_object(int16_t vnum);

// A room to walk into: the open area's, then the world's.
room_class *walk_room(int16_t vnum);

// "That Room is in city.are." when the room is another file's, which the
// walk does not change; false for a room of the open area.
bool refused_elsewhere(const room_class &room);

#endif
