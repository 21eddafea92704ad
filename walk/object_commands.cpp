// "opurge": the object resets of the current room. Only the reset goes;
// the object and whatever is put into it stay.
#include <strings.h>

#include <string>

#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/room_contents.h"
#include "walk/world_rooms.h"

room_class *opurge_command(area_class &, room_class &room) {
  if (refused_elsewhere(room))
    return &room;
  if (argument_empty()) {
    console_print("Opurge what?\n");
    return &room;
  }
  // Compared before the argument is taken apart, so "ALL" works too, and a room without objects
  // still gets "Ok.".
  if (strcasecmp(argument_text(), "all") == 0) {
    bool deleted;
    // After a deletion reset->next can no longer be read, so the walk begins again at the head. It
    // ends with the first pass that meets no reset of this room, which relies on deletion taking
    // the reset out of obj_resets.
    do {
      deleted = false;
      for (reset_class *reset = obj_resets; reset != nullptr;
           reset = reset->next) {
        if (reset->arg3 == room.vnum) {
          delete reset;
          deleted = true;
          break;
        }
      }
    } while (deleted);
    console_print("Ok.\n");
    return &room;
  }
  std::string word;
  int count;
  reset_class *found = nullptr;
  // With no word to take, found stays null and the answer is the same as for an object that is not
  // there.
  if (take_argument_word(word, count))
    found = find_object_reset(room, word.c_str(), count);
  if (found == nullptr) {
    console_print("That isn't here.\n");
    return &room;
  }
  delete found;
  console_print("Ok.\n");
  return &room;
}
