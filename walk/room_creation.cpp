// New rooms: the one made on entering an area without rooms, and
// "rcreate", which links a new room to the current one both ways.
#include "area/world_vnums.h"
#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/world_rooms.h"

namespace {

const char *const direction_names[] = {"north", "east", "south",
                                       "west",  "up",   "down"};

} // namespace

room_class *make_walk_room(area_class &area) {
  int16_t vnum = world_free_vnum(room_list, area.area_number);
  if (vnum < 0)
    return nullptr;
  room_class *room = new room_class(vnum);
  room->title = copy_text("A Room");
  room->description = copy_text("You see an empty room.");
  return room;
}

room_class *rcreate_command(area_class &area, room_class &room) {
  if (refused_elsewhere(room))
    return &room;
  if (argument_empty()) {
    console_print("Rcreate in which direction?\n");
    return &room;
  }
  int direction = direction_of_word(argument_text());
  if (direction < 0) {
    console_print("Rcreate argument must be a direction.\n");
    return &room;
  }
  room_class *created = make_walk_room(area);
  if (created == nullptr) {
    console_print("No free vnum is left for a new room.\n");
    return &room;
  }
  // Only the destinations change; keys, doors and texts of the exits stay.
  // A way the exit led before is lost, so the user is told which.
  int16_t before = room.exits[direction].to_room;
  room.exits[direction].to_room = created->vnum;
  created->exits[opposite_direction(direction)].to_room = room.vnum;
  if (before > 0)
    console_print_format(
        "The exit %s led to room #%i; it now leads to room #%i.\n",
        direction_names[direction], before, created->vnum);
  console_print("Ok.\n");
  return &room;
}
