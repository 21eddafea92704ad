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

} // namespace

room_class *quit_command(area_class &area, room_class &) {
  console_show_cursor(false);
  area.clear_screen();
  return nullptr;
}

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
    const walk_command *command = match_command(word);
    if (command == nullptr) {
      if (word[0] != '\0')
        console_print("Huh?\n");
      continue;
    }
    room = command->run(area, *room);
    if (room == nullptr)
      return;
  }
}
