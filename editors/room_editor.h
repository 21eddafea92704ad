// The full-screen editor of one room, and the copy rule of the room list.
#ifndef AREAFORGE_ROOM_EDITOR_H
#define AREAFORGE_ROOM_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits the room in place; its exits open in the exit editor. Gives back
// editor_keep (Esc), editor_copy ('!') or editor_delete ('*'); the caller
// copies or deletes. Expects a blank screen and leaves one. With an
// exit_direction (0 north .. 5 down) that exit's editor opens at once.
int16_t room_editor(room_class &room, int16_t exit_direction = -1);

// Fills a new room from an edited one: own copies of its title,
// description and extra descriptions, its flags and sector. Exits are
// never copied, so two rooms never lead the same way by accident.
void copy_room(room_class &copy, const room_class &edited);

#endif
