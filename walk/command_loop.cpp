// Walk-through mode: entry into the open area and the command loop.
#include "walk/walk.h"

#include <cctype>
#include <cstring>
#include <string>

#include "area/records.h"
#include "area/undo_history.h"
#include "console/console.h"
#include "ui/textwin.h"
#include "ui/util_class.h"
#include "walk/arguments.h"
#include "walk/command_line.h"
#include "walk/commands.h"
#include "walk/room_view.h"
#include "walk/scrollback.h"
#include "walk/world_rooms.h"

namespace {

// The prompt takes 24 columns; a line holds what fits beside it.
const int longest_line = screen_columns - 24;

const char *const prompt_text = "\n<1000hp 1000ma 1000mv > ";

// The commands that may change the area. Each run of one is a change of
// its own, named by the command and its argument ("Rcreate north").
const char *const changing_commands[] = {"medit", "mload",  "mpurge",  "oedit",
                                         "oload", "opurge", "rcreate", "redit"};

bool changes_area(const walk_command &command) {
  for (const char *name : changing_commands)
    if (strcmp(command.name, name) == 0)
      return true;
  return false;
}

std::string change_name(const walk_command &command, const char *argument) {
  std::string name = command.name;
  name[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
  std::string words = argument;
  while (!words.empty() && is_white_space(words.back()))
    words.pop_back();
  return words.empty() ? name : name + " " + words;
}

// Where the walk stands. An undo or redo at the prompt replaces records,
// so the rooms are held by vnum across it: the room the walk stands in
// (of another file too, read again when the changes planned for it
// change), and the room it came from. Null once no room is left to stand
// in.
struct walk_place {
  room_class *room = nullptr;
  int16_t came_from = 0; // 0: it came from nowhere yet
};
walk_place place;

void move_to(room_class *room) {
  if (room != nullptr && place.room != nullptr && room != place.room)
    place.came_from = place.room->vnum;
  place.room = room;
}

// After an undo or redo: the room the walk stood in when it is still
// there, else the room it came from, else the area's first room.
room_class *room_after_history_step(int16_t vnum, bool at_home) {
  room_class *still = at_home ? find_room(vnum) : world_room(vnum).found;
  if (still != nullptr)
    return still;
  if (place.came_from > 0)
    if (room_class *before = walk_room(place.came_from))
      return before;
  return room_list;
}

void undo_or_redo_at_prompt(bool undo) {
  int16_t vnum = 0;
  bool at_home = true;
  if (place.room != nullptr) {
    vnum = place.room->vnum;
    at_home = file_of_room(*place.room) == nullptr;
  }
  std::string label;
  bool done = undo ? undo_area_change(label) : redo_area_change(label);
  forget_map_index();
  console_print("\n");
  if (done)
    console_print(((undo ? "Undone: " : "Redone: ") + label + "\n").c_str());
  else
    console_print(undo ? "Nothing to Undo.\n" : "Nothing to Redo.\n");
  if (done)
    place.room = room_after_history_step(vnum, at_home);
  if (place.room != nullptr)
    print_room_view(*place.room);
  else
    console_print("No room is left to stand in; Enter leaves.\n");
  // The view may have used the buffer the line is read into.
  scratch_buffer[0] = '\0';
  console_print(prompt_text);
}

// The prompt's keys: the scroll-back's, then Ctrl-Z and Ctrl-Y, which act
// only on an empty line (the line reader keeps it terminated).
bool prompt_key(int key, int scan_code) {
  if (scrollback_key(key, scan_code))
    return true;
  if (key != key_ctrl_z && key != key_ctrl_y)
    return false;
  if (scratch_buffer[0] == '\0')
    undo_or_redo_at_prompt(key == key_ctrl_z);
  return true;
}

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
  room_class *made = make_walk_room(area);
  if (made == nullptr) {
    area.message_box("\n   No Free Vnum is Left for a Room.");
    return false;
  }
  note_area_change("Create Room #" + std::to_string(made->vnum));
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

  place = walk_place();
  place.room = room_list;
  // Kept only for one visit: outside it the editors change anything.
  struct map_index_visit {
    map_index_visit() { forget_map_index(); }
    ~map_index_visit() { forget_map_index(); }
  } map_visit;
  empty_argument();
  print_room_view(*place.room);

  for (;;) {
    console_print(prompt_text);
    console_read_line(scratch_buffer, longest_line, prompt_key);
    // The line reader leaves the cursor behind the typed text; Enter ends
    // the line on screen as well.
    console_print("\n");
    if (place.room == nullptr) { // an undo took the last room
      console_show_cursor(false);
      area.clear_screen();
      return;
    }

    char word[command_word_length + 1];
    split_command_line(scratch_buffer, word);
    const walk_command *command = match_command(word);
    if (command == nullptr) {
      if (word[0] != '\0')
        console_print("Huh?\n");
      continue;
    }
    std::string change =
        changes_area(*command) ? change_name(*command, argument_text()) : "";
    room_class *next = command->run(area, *place.room);
    if (!change.empty()) {
      forget_map_index();
      note_area_change(change);
    }
    if (next == nullptr)
      return;
    move_to(next);
  }
}
