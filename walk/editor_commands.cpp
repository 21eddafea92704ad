// The commands that open an editor on what the user is looking at. Their
// checks and complaints work now; the editors themselves are not part of
// the program yet, so where one would open the command says so.
#include <string>

#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/room_contents.h"

namespace {

void editor_not_ready() {
  empty_argument();
  console_print("That editor comes in a later step.\n");
}

} // namespace

void medit_command(const room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Medit whom?\n");
    return;
  }
  if (find_mobile_reset(room, word.c_str(), count) == nullptr) {
    console_print("They aren't here.\n");
    return;
  }
  editor_not_ready();
}

void oedit_command(const room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Oedit what?\n");
    return;
  }
  if (find_object_reset(room, word.c_str(), count) == nullptr) {
    console_print("That isn't here.\n");
    return;
  }
  editor_not_ready();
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
