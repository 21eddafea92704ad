// The walk-through commands. Each works on the current room with the
// argument at the front of scratch_buffer (walk/arguments.h).
#ifndef AREAFORGE_WALK_COMMANDS_H
#define AREAFORGE_WALK_COMMANDS_H

#include "area/area_class.h"
#include "area/records.h"

void help_command();
void look_command(const room_class &room);

// The moves and goto give back the room the user then stands in.
room_class *move_command(room_class &room, int direction);
room_class *goto_command(room_class &room);
void rcreate_command(area_class &area, room_class &room);
// A room of the area with the title and description of a fresh room, at
// the head of room_list; null when the area has no free vnum left.
room_class *make_walk_room(area_class &area);

void kill_command(const room_class &room);
void poke_command(const room_class &room);
void mpurge_command(const room_class &room);
void opurge_command(const room_class &room);

void medit_command(const room_class &room);
void oedit_command(const room_class &room);
void redit_command(room_class &room);
void mload_command(const room_class &room);
void oload_command(const room_class &room);

#endif
