// Moving through exits, with the doors passed on the way, and "goto".
#include <string>

#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/list_names.h"
#include "walk/room_view.h"
#include "walk/world_rooms.h"

namespace {

// The first door reset of the exit decides its state.
const reset_class *door_reset_of(int16_t room_vnum, int direction) {
  for (const reset_class *reset = door_resets; reset != nullptr;
       reset = reset->next)
    if (reset->arg1 == room_vnum && reset->arg2 == direction)
      return reset;
  return nullptr;
}

void print_door_lines(const room_class &room, int direction) {
  // The door resets of a room are those of its own file.
  file_scope scope(file_of_room(room));
  const exit_entry &exit = room.exits[direction];
  console_print("* You just passed through a door of type ");
  print_value_name(exit.door_type, "doors.lst", name_style::as_written);
  console_print(".\n* It had ");
  const reset_class *reset = door_reset_of(room.vnum, direction);
  if (reset == nullptr) {
    console_print("not been reset to anything.\n");
    return;
  }
  const char *state = reset->arg3 == 0   ? "Open"
                      : reset->arg3 == 1 ? "Closed"
                                         : "Locked";
  console_print_format("been reset to %s.\n", state);
}

room_class *arrive(room_class &room) {
  empty_argument();
  print_room_view(room);
  return &room;
}

// A vnum typed as digits; false when it is too large to be one.
bool typed_vnum(const char *text, int16_t &vnum) {
  int value = 0;
  for (const char *p = text; *p != '\0'; p++) {
    value = value * 10 + (*p - '0');
    if (value > 32767)
      return false;
  }
  vnum = static_cast<int16_t>(value);
  return true;
}

bool all_digits(const char *text) {
  if (*text == '\0')
    return false;
  for (const char *p = text; *p != '\0'; p++)
    if (*p < '0' || *p > '9')
      return false;
  return true;
}

// The room of the 'M' reset, in any room of the lists in use, at which
// the count of mobiles named by the word runs out.
bool placed_mobile_room(const char *word, int &count, int16_t &room_vnum) {
  for (const reset_class *reset = mob_resets; reset != nullptr;
       reset = reset->next) {
    if (reset->command != 'M')
      continue;
    const mob_class *mobile = reset_mobile(reset->arg1).found;
    if (mobile == nullptr || !keyword_match(word, mobile->names))
      continue;
    if (--count == 0) {
      room_vnum = reset->arg3;
      return true;
    }
  }
  return false;
}

room_class *move(room_class &room, int direction) {
  const exit_entry &exit = room.exits[direction];
  if (exit.to_room <= 0) {
    console_print("Alas, you cannot go that way.\n");
    return &room;
  }
  // The server has one world: the open area's rooms, then the others.
  room_class *destination = walk_room(exit.to_room);
  if (destination == nullptr) {
    console_print_format("Can't go there, Room #%i not in area.\n",
                         exit.to_room);
    return &room;
  }
  if (exit.door_type > 0)
    print_door_lines(room, direction);
  return arrive(*destination);
}

} // namespace

room_class *north_command(area_class &, room_class &room) {
  return move(room, 0);
}

room_class *east_command(area_class &, room_class &room) {
  return move(room, 1);
}

room_class *south_command(area_class &, room_class &room) {
  return move(room, 2);
}

room_class *west_command(area_class &, room_class &room) {
  return move(room, 3);
}

room_class *up_command(area_class &, room_class &room) {
  return move(room, 4);
}

room_class *down_command(area_class &, room_class &room) {
  return move(room, 5);
}

room_class *goto_command(area_class &, room_class &room) {
  if (argument_empty()) {
    console_print("Goto where?\n");
    return &room;
  }
  if (all_digits(argument_text())) {
    int16_t vnum = 0;
    bool fits = typed_vnum(argument_text(), vnum);
    empty_argument();
    room_class *destination = fits ? walk_room(vnum) : nullptr;
    if (destination == nullptr) {
      console_print("No such location.\n");
      return &room;
    }
    return arrive(*destination);
  }

  std::string word;
  int count;
  take_argument_word(word, count);
  // The open area's mobiles first, then those placed by the other files
  // in area.lst order, the count running on through them.
  bool found = false;
  int16_t vnum = 0;
  for (size_t i = 0; !found && i <= world.files.size(); i++) {
    world_area *file = i == 0 ? nullptr : world.files[i - 1].get();
    if (file != nullptr && (file->open || !file->read))
      continue;
    file_scope scope(file);
    found = placed_mobile_room(word.c_str(), count, vnum);
  }
  if (!found) {
    console_print("No such location.\n");
    return &room;
  }
  room_class *destination = walk_room(vnum);
  if (destination == nullptr) {
    console_print_format("Room #%i is not in this area.\n", vnum);
    return &room;
  }
  return arrive(*destination);
}
