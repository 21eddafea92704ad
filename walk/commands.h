// The walk-through commands, each in the one shape the command table
// (walk/command_line.cpp) calls: the open area and the room the user stands
// in, with the argument at the front of scratch_buffer (walk/arguments.h).
// Each gives back the room the user then stands in: another one only after
// a move or goto, and null when the walk ends.
#ifndef AREAFORGE_WALK_COMMANDS_H
#define AREAFORGE_WALK_COMMANDS_H

#include "area/area_class.h"
#include "area/records.h"

room_class *help_command(area_class &area, room_class &room);
room_class *quit_command(area_class &area, room_class &room);
room_class *look_command(area_class &area, room_class &room);

room_class *north_command(area_class &area, room_class &room);
room_class *east_command(area_class &area, room_class &room);
room_class *south_command(area_class &area, room_class &room);
room_class *west_command(area_class &area, room_class &room);
room_class *up_command(area_class &area, room_class &room);
room_class *down_command(area_class &area, room_class &room);
room_class *goto_command(area_class &area, room_class &room);
// The rooms around, drawn as a map.
room_class *map_command(area_class &area, room_class &room);
// The map keeps the index of the rooms it draws while the walk changes
// nothing; whatever may change a room, or its file, forgets it.
void forget_map_index();
room_class *rcreate_command(area_class &area, room_class &room);
// A room of the area with the title and description of a fresh room, at
// the head of room_list; null when the area has no free vnum left.
room_class *make_walk_room(area_class &area);

room_class *kill_command(area_class &area, room_class &room);
room_class *poke_command(area_class &area, room_class &room);
room_class *mpurge_command(area_class &area, room_class &room);
room_class *opurge_command(area_class &area, room_class &room);

room_class *medit_command(area_class &area, room_class &room);
room_class *oedit_command(area_class &area, room_class &room);
room_class *redit_command(area_class &area, room_class &room);
room_class *mload_command(area_class &area, room_class &room);
room_class *oload_command(area_class &area, room_class &room);

#endif
