// The window that edits one exit of a room: where it leads, its door, key,
// keywords and description, and the door reset that sets the door's state.
#ifndef AREAFORGE_EXIT_EDITOR_H
#define AREAFORGE_EXIT_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits exit 0 north .. 5 down of the room in a window over the screen,
// which comes back when it closes. An exit left without a door the game
// knows (door type 1 or 2), or left so that it is not written, takes
// every door reset of its room and direction with it.
void exit_editor(room_class &room, int16_t direction);

// The door reset of an exit: the first 'D' reset of the room and
// direction in door_resets, or null.
reset_class *door_reset_of(int16_t room_vnum, int16_t direction);

#endif
