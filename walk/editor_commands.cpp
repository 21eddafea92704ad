// The commands that open an editor on what the user is looking at, and
// the two that make a reset in the room and open its editor.
#include <string>

#include "console/console.h"
#include "editors/exit_editor.h"
#include "editors/mobile_editor.h"
#include "editors/object_editor.h"
#include "editors/reset_editors.h"
#include "editors/room_editor.h"
#include "ui/util_class.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/room_contents.h"
#include "walk/room_view.h"
#include "walk/world_rooms.h"

namespace {

// A full-screen editor takes the screen from the walk's lines; afterwards
// the room view is printed again from the second row. Its result is not
// acted on: copies and deletes belong to the lists.
void before_full_screen_editor() {
  util_class().clear_screen();
  console_show_cursor(false);
}

// The walk's lines are light grey whatever colour an editor drew last.
const int walk_colour = 7;

void after_full_screen_editor(const room_class &room) {
  empty_argument();
  console_goto(1, 2);
  console_set_colour(walk_colour);
  console_show_cursor(true);
  print_room_view(room);
}

} // namespace

room_class *medit_command(area_class &, room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Medit whom?\n");
    return &room;
  }
  world_record<mob_class> mobile;
  {
    // The room's resets are its file's; the record is the world's.
    file_scope scope(file_of_room(room));
    reset_class *found = find_mobile_reset(room, word.c_str(), count);
    if (found != nullptr)
      mobile = reset_mobile(found->arg1);
  }
  if (mobile.found == nullptr) {
    console_print("They aren't here.\n");
    return &room;
  }
  if (mobile.file != nullptr) {
    console_print_format("That Mobile is in %s.\n", mobile.file->name.c_str());
    return &room;
  }
  before_full_screen_editor();
  mobile_editor(*mobile.found);
  after_full_screen_editor(room);
  return &room;
}

room_class *oedit_command(area_class &, room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Oedit what?\n");
    return &room;
  }
  world_record<obj_class> object;
  {
    file_scope scope(file_of_room(room));
    reset_class *found = find_object_reset(room, word.c_str(), count);
    if (found != nullptr)
      object = reset_object(found->arg1);
  }
  if (object.found == nullptr) {
    console_print("That isn't here.\n");
    return &room;
  }
  if (object.file != nullptr) {
    console_print_format("That Object is in %s.\n", object.file->name.c_str());
    return &room;
  }
  before_full_screen_editor();
  object_editor(*object.found);
  after_full_screen_editor(room);
  return &room;
}

room_class *redit_command(area_class &, room_class &room) {
  if (refused_elsewhere(room))
    return &room;
  if (argument_empty()) {
    before_full_screen_editor();
    room_editor(room);
    after_full_screen_editor(room);
    return &room;
  }
  int direction = direction_of_word(argument_text());
  if (direction < 0) {
    console_print("Redit argument(if any) must be a direction.\n");
    return &room;
  }
  // The exit editor is a window over the walk: the walk's lines go on
  // where the cursor stood.
  console_show_cursor(false);
  int column = console_cursor_column();
  int row = console_cursor_row();
  exit_editor(room, static_cast<int16_t>(direction));
  console_goto(column, row);
  console_set_colour(walk_colour);
  console_show_cursor(true);
  empty_argument();
  print_room_view(room);
  return &room;
}

// The new reset is made first and its editor fills it in. An incomplete
// one may delete itself there; nothing here touches it afterwards.
room_class *mload_command(area_class &, room_class &room) {
  if (refused_elsewhere(room))
    return &room;
  reset_class *reset = append_reset('M');
  reset->arg3 = room.vnum;
  before_full_screen_editor();
  mob_reset_editor(*reset);
  after_full_screen_editor(room);
  return &room;
}

room_class *oload_command(area_class &, room_class &room) {
  if (refused_elsewhere(room))
    return &room;
  reset_class *reset = append_reset('O');
  reset->arg3 = room.vnum;
  before_full_screen_editor();
  object_reset_editor(*reset);
  after_full_screen_editor(room);
  return &room;
}
