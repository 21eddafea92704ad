// "kill", "poke" and "mpurge": the mobiles of the current room.
#include <strings.h>

#include <string>

#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/list_names.h"
#include "walk/record_lines.h"
#include "walk/room_contents.h"
#include "walk/world_rooms.h"

namespace {

// The mobile the next argument word names in the room, or null after the
// command's own complaint.
reset_class *named_mobile(const room_class &room, const char *question) {
  // Both the missing word and the unmatched one are answered here, so a caller that gets null
  // prints nothing more. A reset that is returned has a mobile that resolved, because
  // find_mobile_reset passes over the others.
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print(question);
    return nullptr;
  }
  reset_class *found = find_mobile_reset(room, word.c_str(), count);
  if (found == nullptr)
    console_print("They aren't here.\n");
  return found;
}

// Starts a line with the mobile's name, capitalised, and prints the rest as plain text without a
// newline of its own. An empty rest leaves just the name, for callers that go on with a formatted
// print.
void says(const mob_class &mobile, const char *what) {
  print_capitalised_short(mobile.short_description);
  console_print(what);
}

} // namespace

// Only prints: no record or reset is changed, so the mobile is still there for the next command.
room_class *kill_command(area_class &, room_class &room) {
  // The search below reads mob_resets, which must be the list of the room's own file. The scope
  // has to last until the final print, since the mobile is resolved through it as well.
  file_scope scope(file_of_room(room));
  reset_class *found = named_mobile(room, "Kill whom?\n");
  if (found == nullptr)
    return &room;
  // Needs no null test: the same lookup succeeded inside named_mobile, and the lists have not been
  // swapped since.
  const mob_class &mobile = *reset_mobile(found->arg1).found;
  // Inside a sentence the name stays as stored, while at the start of one it is capitalised: "the
  // guard" gives "ANNIHILATE *** the guard!" and then "The guard is DEAD!!".
  const char *name = short_or_placeholder(mobile.short_description);
  console_print_format("You *** ANNIHILATE *** %s!\n", name);
  print_capitalised_short(mobile.short_description);
  console_print_format(" is DEAD!!\nYou receive 0 experience points.\nYou "
                       "hear %s's death cry.\n\nLord Brevik resurrects %s.\n",
                       name, name);
  return &room;
}

room_class *poke_command(area_class &, room_class &room) {
  file_scope scope(file_of_room(room));
  reset_class *found = named_mobile(room, "Poke whom?\n");
  if (found == nullptr)
    return &room;
  const mob_class &mobile = *reset_mobile(found->arg1).found;
  // Any value other than 0 and 1 counts as "her", so no value is left without a pronoun.
  const char *pronoun = mobile.sex == 0   ? "it"
                        : mobile.sex == 1 ? "him"
                                          : "her";
  console_print_format("You poke %s in the ribs.\n\n", pronoun);
  says(mobile, " says 'Hello, let me tell you about myself'.\n\n");
  says(mobile, "");
  console_print_format(" says 'I'm level %i, and my alignment is %i'.\n",
                       mobile.level, mobile.alignment);
  says(mobile, " says 'My action flags ");
  print_flag_names(mobile.action_flags, "ACTIONS.LST", name_style::as_written);
  says(mobile, " says 'My affect flags ");
  print_flag_names(mobile.affect_flags, "AFFECTS.LST", name_style::as_written);
  // A mobile without a special function says nothing about it, and a null text never reaches %s.
  if (!text_absent(mobile.special_function)) {
    says(mobile, "");
    console_print_format(" says 'I have the special function %s'.\n",
                         mobile.special_function);
  }
  return &room;
}

room_class *mpurge_command(area_class &, room_class &room) {
  // Rooms of other files are turned away first. That is why no file_scope is opened here, unlike
  // in the commands that only print.
  if (refused_elsewhere(room))
    return &room;
  if (argument_empty()) {
    console_print("Mpurge whom?\n");
    return &room;
  }
  // The whole argument is compared, in any letter case, before a word is taken from it. "Ok."
  // follows even when the room had no mobiles.
  if (strcasecmp(argument_text(), "all") == 0) {
    // Each deletion changes the list, so every walk starts from the head.
    bool deleted;
    do {
      deleted = false;
      for (reset_class *reset = mob_resets; reset != nullptr;
           reset = reset->next) {
        if (reset->command == 'M' && reset->arg3 == room.vnum) {
          delete_mob_reset_group(reset);
          deleted = true;
          break;
        }
      }
    } while (deleted);
    console_print("Ok.\n");
    return &room;
  }
  // Here one reset is picked by word and count, and its group goes the same way as under "all".
  reset_class *found = named_mobile(room, "Mpurge whom?\n");
  if (found == nullptr)
    return &room;
  delete_mob_reset_group(found);
  console_print("Ok.\n");
  return &room;
}
