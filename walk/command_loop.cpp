// Walk-through mode: entry into the open area and the command loop.
#include "walk/walk.h"

#include "area/records.h"
#include "console/console.h"
#include "ui/util_class.h"
#include "walk/arguments.h"
#include "walk/command_line.h"
#include "walk/commands.h"
#include "walk/room_view.h"
#include "walk/scrollback.h"

namespace {

// The prompt takes 24 columns; a line holds what fits beside it.
const int longest_line = screen_columns - 24;

// False when there is nothing to walk and the user goes back to the menu.
bool area_can_be_walked(area_class &area) {
  if (!area.is_open()) {
    area.message_box("\n      No Area Created or Loaded.");
    return false;
  }
  if (room_list != nullptr)
    return true;
  char key = area.message_box(
      "\n   No Rooms have been Created yet.\n          Create one(Y/N)?");
  if (!is_yes(key))
    return false;
  if (make_walk_room(area) == nullptr) {
    area.message_box("\n   No Free Vnum is Left for a Room.");
    return false;
  }
  return true;
}

// Runs one command; the moves and goto may change where the user stands.
room_class *run_command(walk_command command, area_class &area,
                        room_class *room) {
  switch (command) {
  case command_down:
    return move_command(*room, 5);
  case command_east:
    return move_command(*room, 1);
  case command_goto:
    return goto_command(*room);
  case command_help:
    help_command();
    break;
  case command_kill:
    kill_command(*room);
    break;
  case command_look:
    look_command(*room);
    break;
  case command_medit:
    medit_command(*room);
    break;
  case command_mload:
    mload_command(*room);
    break;
  case command_mpurge:
    mpurge_command(*room);
    break;
  case command_north:
    return move_command(*room, 0);
  case command_oedit:
    oedit_command(*room);
    break;
  case command_oload:
    oload_command(*room);
    break;
  case command_opurge:
    opurge_command(*room);
    break;
  case command_poke:
    poke_command(*room);
    break;
  case command_rcreate:
    rcreate_command(area, *room);
    break;
  case command_redit:
    redit_command(*room);
    break;
  case command_south:
    return move_command(*room, 2);
  case command_up:
    return move_command(*room, 4);
  case command_west:
    return move_command(*room, 3);
  case command_quit:
  case command_none:
    break;
  }
  return room;
}

} // namespace

void walk_through_mode(area_class &area) {
  if (!area_can_be_walked(area))
    return;
  area.clear_screen();
  console_set_colour(7);
  console_show_cursor(true);
  console_clear();
  // Output wraps at words and is kept for paging back until the visit
  // ends, however it ends.
  scrollback_session output;

  room_class *room = room_list;
  empty_argument();
  print_room_view(*room);

  for (;;) {
    console_print("\n<1000hp 1000ma 1000mv > ");
    console_read_line(scratch_buffer, longest_line, scrollback_key);
    // The line reader leaves the cursor behind the typed text; Enter ends
    // the line on screen as well.
    console_print("\n");

    char word[command_word_length + 1];
    split_command_line(scratch_buffer, word);
    walk_command command = match_command(word);
    if (command == command_quit) {
      console_show_cursor(false);
      area.clear_screen();
      return;
    }
    if (command == command_none) {
      if (word[0] != '\0')
        console_print("Huh?\n");
      continue;
    }
    room = run_command(command, area, room);
  }
}
