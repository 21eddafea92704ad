/*
 * Prints a room from top to bottom: header, exits, description, then one line for each object
 * reset and each 'M' reset that places something there. The file that owns the room is found first
 * and its lists are held in use throughout, so resets and records come from the same file. A reset
 * whose record cannot be found still gets a line, with its vnum.
 */
#include "walk/room_view.h"

#include "console/console.h"
#include "walk/list_names.h"
#include "walk/record_lines.h"
#include "walk/world_rooms.h"

namespace {

const char *const exit_words[6] = {" north", " east", " south",
                                   " west",  " up",   " down"};

// Leaves the bracket open; print_room_view closes it, giving for instance "[Exits: north up]" or
// "[Exits: none]".
void print_exits(const room_class &room) {
  console_print("\n[Exits:");
  bool any = false;
  for (int direction = 0; direction < 6; direction++) {
    // Destinations of zero or below count as no exit.
    if (room.exits[direction].to_room > 0) {
      console_print(exit_words[direction]);
      any = true;
    }
  }
  if (!any)
    console_print(" none");
}

const int file_line_colour = 3;
const int walk_colour = 7;

// A room of another file says where it is and that the walk leaves it be.
void print_file_line(const world_area &file) {
  console_print("\n");
  console_set_colour(file_line_colour);
  console_print_format("(in %s: read only)", file.name.c_str());
  console_set_colour(walk_colour);
}

} // namespace

void print_room_view(const room_class &room) {
  world_area *file = file_of_room(room);
  file_scope scope(file);
  console_print_format(" [%i] %s", room.vnum,
                       text_absent(room.title) ? "*No Title*" : room.title);
  print_flag_names(room.room_flags, "rflags.lst", name_style::as_tag);
  print_value_name(room.sector_type, "sectors.lst", name_style::as_tag);
  // Null means that no other file owns the room, so the line is left out for the open area's
  // rooms.
  if (file != nullptr)
    print_file_line(*file);
  print_exits(room);
  console_print_format("]\n%s\n", text_or_empty(room.description));

  for (const reset_class *reset = obj_resets; reset != nullptr;
       reset = reset->next) {
    if (reset->arg3 != room.vnum)
      continue;
    const obj_class *object = reset_object(reset->arg1).found;
    if (object != nullptr)
      print_object_line(*object, true);
    else
      print_missing_object(reset->arg1);
  }
  for (const reset_class *reset = mob_resets; reset != nullptr;
       reset = reset->next) {
    // The list holds other commands too; only 'M' places a mobile in the room that arg3 names.
    if (reset->command != 'M' || reset->arg3 != room.vnum)
      continue;
    const mob_class *mobile = reset_mobile(reset->arg1).found;
    if (mobile != nullptr)
      print_mobile_line(*mobile);
    else
      print_missing_mobile(reset->arg1);
  }
}
