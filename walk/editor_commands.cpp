// The commands that open an editor on what the user is looking at. Where
// an editor is not part of the program yet, the command says so.
#include <string>

#include "console/console.h"
#include "editors/mobile_editor.h"
#include "editors/object_editor.h"
#include "ui/util_class.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/room_contents.h"
#include "walk/room_view.h"

namespace {

void editor_not_ready() {
  empty_argument();
  console_print("That editor comes in a later step.\n");
}

// A full-screen editor takes the screen from the walk's lines; afterwards
// the room view is printed again from the second row. Its result is not
// acted on: copies and deletes belong to the lists.
void before_full_screen_editor() {
  util_class().clear_screen();
  console_show_cursor(false);
}

void after_full_screen_editor(const room_class &room) {
  empty_argument();
  console_goto(1, 2);
  console_show_cursor(true);
  print_room_view(room);
}

} // namespace

void medit_command(const room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Medit whom?\n");
    return;
  }
  reset_class *found = find_mobile_reset(room, word.c_str(), count);
  if (found == nullptr) {
    console_print("They aren't here.\n");
    return;
  }
  // The search skips resets of missing mobiles, so this one exists.
  mob_class *mobile = find_mob(found->arg1);
  before_full_screen_editor();
  mobile_editor(*mobile);
  after_full_screen_editor(room);
}

void oedit_command(const room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Oedit what?\n");
    return;
  }
  reset_class *found = find_object_reset(room, word.c_str(), count);
  if (found == nullptr) {
    console_print("That isn't here.\n");
    return;
  }
  // The search skips resets of missing objects, so this one exists.
  obj_class *object = find_obj(found->arg1);
  before_full_screen_editor();
  object_editor(*object);
  after_full_screen_editor(room);
}

void redit_command(const room_class &room) {
  (void)room;
  // Without an argument the room editor, with a direction the exit editor.
  if (!argument_empty() && direction_of_word(argument_text()) < 0) {
    console_print("Redit argument(if any) must be a direction.\n");
    return;
  }
  editor_not_ready();
}

// The reset that "mload" and "oload" make only means something with its
// editor to fill it in, so neither makes one before that editor exists.
void mload_command(const room_class &room) {
  (void)room;
  editor_not_ready();
}

void oload_command(const room_class &room) {
  (void)room;
  editor_not_ready();
}
