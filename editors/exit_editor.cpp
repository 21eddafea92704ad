// The exit editor: a window of six fields over the room editor or the
// walk, the door reset cycle, and what is tidied when it closes.
#include "editors/exit_editor.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "editors/editor_screen.h"
#include "ui/textwin.h"

namespace {

// The exit being edited lives inside its room; the door reset keys need
// the room and direction too. One exit editor runs at a time.
struct exit_place {
  int16_t room_vnum;
  int16_t direction;
};
exit_place editing = {0, 0};

const char *const direction_names[] = {"NORTH", "EAST", "SOUTH",
                                       "WEST",  "UP",   "DOWN"};

const char window_text[] = "~1~. To Room:\n~2~. Door Type:\n~3~. Door "
                           "Keywords:\n~4~. Door Reset:\n~5~. Key:\n~6~. "
                           "Direction Description";

// The door types the game takes as doors; a 'D' reset on any other exit
// makes it refuse the world.
bool is_game_door(int16_t door_type) {
  return door_type == 1 || door_type == 2;
}

void show_door_reset(exit_entry &, const value_cell<exit_entry> &cell) {
  const reset_class *reset =
      door_reset_of(editing.room_vnum, editing.direction);
  const char *state = "Don't Set";
  if (reset != nullptr)
    state = reset->arg3 == 0   ? "Open"
            : reset->arg3 == 1 ? "Closed"
            : reset->arg3 == 2 ? "Locked"
                               : "";
  util_class().put_line(state, cell.left, cell.row, cell.right, value_colour);
}

int16_t pick_door_type(exit_entry &exit) {
  reset_class *reset = door_reset_of(editing.room_vnum, editing.direction);
  exit.door_type =
      util_class().pick_value(exit.door_type, "doors.lst", 2, 10, false);
  if (exit.door_type == 0 && reset != nullptr)
    delete reset;
  return editor_stay;
}

int16_t enter_keywords(exit_entry &exit) {
  exit.keywords = util_class().enter_text(36, 12, exit.keywords, 27);
  return editor_stay;
}

// Don't Set, Open, Closed, Locked, Don't Set again.
int16_t next_door_state(exit_entry &exit) {
  reset_class *reset = door_reset_of(editing.room_vnum, editing.direction);
  if (reset != nullptr) {
    if (reset->arg3 >= 2)
      delete reset;
    else
      reset->arg3++;
  } else if (exit.door_type > 0) {
    reset = append_reset('D');
    reset->arg1 = editing.room_vnum;
    reset->arg2 = editing.direction;
    reset->arg3 = 0;
  } else {
    util_class().message_box("\n  No Door, cannot create Door Reset.");
  }
  return editor_stay;
}

const value_cell<exit_entry> exit_values[] = {
    reference_value(value_kind::room, 10, 30, 63, &exit_entry::to_room),
    list_name_value(11, 32, 63, &exit_entry::door_type, "doors.lst"),
    text_value(12, 36, 63, &exit_entry::keywords),
    custom_value(13, 33, 63, show_door_reset),
    reference_value(value_kind::object, 14, 26, 63, &exit_entry::key),
};

const key_action<exit_entry> exit_keys[] = {
    record_key('1', key_kind::room, &exit_entry::to_room, true),
    custom_key('2', pick_door_type),
    custom_key('3', enter_keywords),
    custom_key('4', next_door_state),
    record_key('5', key_kind::object, &exit_entry::key, true),
    text_key('6', &exit_entry::description, 100, "Exit Description"),
    leave_key<exit_entry>(key_escape, editor_keep),
};

// The window draws the labels; the pickers open in the rooms' colours.
const editor_screen<exit_entry> exit_screen = {
    nullptr,     0,
    exit_values, sizeof exit_values / sizeof exit_values[0],
    exit_keys,   sizeof exit_keys / sizeof exit_keys[0],
    2,           10};

// A text of white space only is no text.
void drop_blank_text(char *&text) {
  if (text == nullptr)
    return;
  for (const char *p = text; *p != '\0'; p++)
    if (!isspace(static_cast<unsigned char>(*p)))
      return;
  free(text);
  text = nullptr;
}

void delete_door_resets(int16_t room_vnum, int16_t direction) {
  reset_class *reset;
  while ((reset = door_reset_of(room_vnum, direction)) != nullptr)
    delete reset;
}

} // namespace

reset_class *door_reset_of(int16_t room_vnum, int16_t direction) {
  for (reset_class *reset = door_resets; reset != nullptr; reset = reset->next)
    if (reset->arg1 == room_vnum && reset->arg2 == direction)
      return reset;
  return nullptr;
}

void exit_editor(room_class &room, int16_t direction) {
  editing = {room.vnum, direction};
  char text[sizeof window_text];
  memcpy(text, window_text, sizeof window_text);
  textwin *window = new textwin(text, 16, 8, 65, 17, 2, 2, 10);
  window->draw();
  const char *name = direction_names[direction];
  int16_t length = static_cast<int16_t>(strlen(name));
  util_class().put_line(name,
                        static_cast<int16_t>(41 - length / 2 - length % 2), 8,
                        static_cast<int16_t>(40 + length / 2), 14);

  exit_entry &exit = room.exits[direction];
  run_editor_keys(exit, exit_screen);

  drop_blank_text(exit.keywords);
  drop_blank_text(exit.description);
  // The writer leaves out an exit without destination and description.
  bool written = exit.to_room > 0 || exit.description != nullptr;
  if (!written || !is_game_door(exit.door_type))
    delete_door_resets(room.vnum, direction);
  delete window;
}
