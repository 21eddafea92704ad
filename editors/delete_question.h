// The question a list asks before it deletes a mobile, object or room:
// the resets, exits and keys that name the record stay behind, and the
// game refuses a world whose resets name a missing record.
#ifndef AREAFORGE_DELETE_QUESTION_H
#define AREAFORGE_DELETE_QUESTION_H

#include <cstdint>

#include "area/records.h"

// How many resets, exits and container keys of the area name the vnum;
// each reset, exit and container counts once, and the record's own exits
// and key do not count, since they go with it. None for a vnum of 0 or
// less, which names nothing.
int mobile_references(int16_t vnum);
int object_references(const obj_class &object);
// For a room: the exits of other rooms into it and the mob and object
// resets that put something there; its own door and random resets go
// with it.
int room_references(const room_class &room);

// "Delete Mobile #%i(Y/N)?", with the count of references left when there
// are any; true for Y or y. The kind is "Mobile", "Object" or "Room".
bool ask_delete(util_class &util, const char *kind, int16_t vnum,
                int references);

// Before an 'M' reset goes with its group: "Delete the Mob Reset and its
// %i Equipment and Give Resets(Y/N)?"; true for Y or y. Without a group
// there is nothing more to lose, so it asks nothing and gives true.
bool ask_delete_mob_reset(util_class &util, const reset_class &m_reset);

#endif
