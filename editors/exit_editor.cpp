// The exit editor: a window of six fields over the room editor or the
// walk, the door reset cycle, and what is tidied when it closes.
#include "editors/exit_editor.h"

#include <cstdlib>

#include "area/texts.h"
#include "editors/way_back.h"
#include "editors/window_screen.h"

namespace {

// The exit with the room and direction its door reset is found by, and
// its numbers by name so that the tables can point at each; they go back
// into the exit after every key. Its texts are edited where they stand,
// so that an emergency copy meets the text being typed.
struct exit_view {
  exit_entry *exit;
  int16_t room_vnum, direction;
  int16_t to_room, door_type, key;
};

void store_exit(exit_view &view) {
  view.exit->to_room = view.to_room;
  view.exit->door_type = view.door_type;
  view.exit->key = view.key;
}

const char *const direction_names[] = {"NORTH", "EAST", "SOUTH",
                                       "WEST",  "UP",   "DOWN"};

// The pickers open in the rooms' colours, as the window does.
const window_layout exit_window = {
    {16, 8, 65, 17},
    "~1~. To Room:\n~2~. Door Type:\n~3~. Door Keywords:\n~4~. Door "
    "Reset:\n~5~. Key:\n~6~. Direction Description",
    {2, 2, 10}};

// The door types the game takes as doors; a 'D' reset on any other exit
// makes it refuse the world.
bool is_game_door(int16_t door_type) {
  return door_type == 1 || door_type == 2;
}

void show_door_reset(exit_view &view, const value_cell<exit_view> &cell) {
  const reset_class *reset = door_reset_of(view.room_vnum, view.direction);
  const char *state = "Don't Set";
  if (reset != nullptr)
    state = reset->arg3 == 0   ? "Open"
            : reset->arg3 == 1 ? "Closed"
            : reset->arg3 == 2 ? "Locked"
                               : "";
  util_class().put_line(state, cell.left, cell.row, cell.right, value_colour);
}

void show_keywords(exit_view &view, const value_cell<exit_view> &cell) {
  util_class().put_line(view.exit->keywords, cell.left, cell.row, cell.right,
                        value_colour);
}

int16_t pick_door_type(exit_view &view) {
  reset_class *reset = door_reset_of(view.room_vnum, view.direction);
  view.door_type =
      util_class().pick_value(view.door_type, "doors.lst", 2, 10, false);
  if (view.door_type == 0 && reset != nullptr)
    delete reset;
  return editor_stay;
}

int16_t enter_keywords(exit_view &view) {
  view.exit->keywords =
      util_class().enter_text(36, 12, view.exit->keywords, 27);
  return editor_stay;
}

int16_t edit_description(exit_view &view) {
  util_class().edit_field(view.exit->description, 100, "Exit Description");
  return editor_stay;
}

// The game takes an exit's destination and its key from any file.
int16_t pick_to_room(exit_view &view) {
  view.to_room =
      util_class().pick_room(view.to_room, true, record_use::any_file);
  return editor_stay;
}

int16_t pick_key(exit_view &view) {
  view.key = util_class().pick_object(view.key, true, record_use::any_file);
  return editor_stay;
}

// Don't Set, Open, Closed, Locked, Don't Set again.
int16_t next_door_state(exit_view &view) {
  reset_class *reset = door_reset_of(view.room_vnum, view.direction);
  if (reset != nullptr) {
    if (reset->arg3 >= 2)
      delete reset;
    else
      reset->arg3++;
  } else if (view.door_type > 0) {
    reset = append_reset('D');
    reset->arg1 = view.room_vnum;
    reset->arg2 = view.direction;
    reset->arg3 = 0;
  } else {
    util_class().message_box("\n  No Door, cannot create Door Reset.");
  }
  return editor_stay;
}

const value_cell<exit_view> exit_values[] = {
    reference_value(value_kind::room, 10, 30, 63, &exit_view::to_room),
    list_name_value(11, 32, 63, &exit_view::door_type, "doors.lst"),
    custom_value(12, 36, 63, show_keywords),
    custom_value(13, 33, 63, show_door_reset),
    reference_value(value_kind::object, 14, 26, 63, &exit_view::key),
};

const key_action<exit_view> exit_keys[] = {
    custom_key('1', pick_to_room),
    custom_key('2', pick_door_type),
    custom_key('3', enter_keywords),
    custom_key('4', next_door_state),
    custom_key('5', pick_key),
    custom_key('6', edit_description),
    leave_key<exit_view>(key_escape, editor_keep),
};

const editor_screen<exit_view> exit_screen =
    make_window_screen(exit_values, exit_keys, 2, 10);

// A text of white space only is no text.
void drop_blank_text(char *&text) {
  if (text == nullptr || !blank_text(text))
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
  exit_entry &exit = room.exits[direction];
  exit_view view = {&exit,        room.vnum,      direction,
                    exit.to_room, exit.door_type, exit.key};
  window_layout frame = exit_window;
  frame.title = direction_names[direction];
  const int16_t to_before = exit.to_room;
  const exit_door door_before = door_of(room, direction);
  run_in_window(view, frame, exit_screen, store_exit);

  drop_blank_text(exit.keywords);
  drop_blank_text(exit.description);
  // The writer leaves out an exit without destination and description.
  bool written = exit.to_room > 0 || exit.description != nullptr;
  if (!written || !is_game_door(exit.door_type))
    delete_door_resets(room.vnum, direction);
  // After the tidying, so that the way back copies the door as it stays;
  // a way back just made has the door already.
  offer_way_back(room, direction, to_before);
  offer_same_door(room, direction, door_before);
}
