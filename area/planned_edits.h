// Changes planned for the lines of another file of the world, said in
// words of its records ("room 3001 gets an exit west to 4201"), and how
// they are made in its bytes: each worked out from the file as it then
// stands, so that everything else in it stays byte for byte.
#ifndef AREAFORGE_PLANNED_EDITS_H
#define AREAFORGE_PLANNED_EDITS_H

#include <cstdint>
#include <string>
#include <vector>

enum class edit_kind : uint8_t {
  add_exit,          // the room gets the exit
  add_door_reset,    // a 'D' reset for the room's exit, in the state
  remove_exit,       // the room's exit goes, if it is still the one given
  remove_door_reset, // the room's first door reset of the exit goes, if it
                     // still sets that state
  // The exit, while it leads to to_room, gets the door type and key, and
  // the keywords when it has none.
  set_exit_door,
  set_door_reset_state, // the room's first door reset of the exit
  exit_to_nowhere, // the exit's destination, while it is to_room, becomes -1
  // The key, while it is that one, of the room's exit or, with an object,
  // of that container becomes -1.
  key_to_nowhere,
  // The first reset line of the letter and arguments goes; an 'M' takes
  // the 'G' and 'E' lines of its group along.
  remove_reset,
  remove_shop_line,    // the first shop line of the mobile
  remove_special_line, // the first special line of the mobile
};

// A line a removal took out: where it stood among the lines of its kind
// (resets, shop lines, special lines; from 0), its bytes, and whether it
// followed the line of its kind before it directly (no comment between),
// so that it goes back on the right side of a comment.
struct taken_line {
  int32_t place = 0;
  std::string bytes;
  bool after_previous = false;
  bool operator==(const taken_line &other) const {
    return place == other.place && bytes == other.bytes &&
           after_previous == other.after_previous;
  }
};

struct planned_edit {
  edit_kind kind = edit_kind::add_exit;
  int16_t room = 0;      // a room of the file
  int16_t direction = 0; // of its exit, 0 to 5
  // The exit added, or the one a removal expects to find; what a change
  // of the door gives it; the number a change to nowhere expects.
  int16_t to_room = 0, door_type = 0, key = 0;
  std::string keywords, description;
  int16_t state = 0; // of a door reset: 0 open, 1 closed, 2 locked
  // The reverse of a change as made: it expects what that change left and
  // puts back what it found (a door as it was, a number for a -1, the
  // lines taken out at their places).
  bool undoing = false;
  // What a change of a door or a door reset found, noted as it is made:
  // the exit's door type, key and keywords (as the file wrote them), the
  // state. An undoing change expects them.
  int16_t door_type_before = 0, key_before = 0, state_before = 0;
  std::string keywords_before;
  // The container of key_to_nowhere (0: the room's exit); the mobile of a
  // shop or special line; the letter and arguments of a reset line, as
  // read ('G' and 'R' lines have arg3 -1).
  int16_t object = 0, mobile = 0;
  char letter = 0;
  int16_t arg1 = 0, arg2 = 0, arg3 = 0;
  // The lines as made: those put in, or those a removal took out, which
  // the removal's reverse puts back as they stood. An addition without
  // lines writes them as the writer would. A number made -1: its bytes.
  std::string lines;
  // The lines a removal of a reset, shop or special line took out.
  std::vector<taken_line> taken;
};

// The same change, whatever lines it carries.
bool same_edit(const planned_edit &a, const planned_edit &b);
// What takes the change back once it is made (the lines those it made).
planned_edit reverse_edit(const planned_edit &made);
// "the Exit West of #3001", "the Door Reset of #3001 West", "the M Reset
// of #3010".
std::string edit_words(const planned_edit &edit);

struct skipped_edit {
  planned_edit edit;
  std::string why; // "Room Gone", "Exit Used Now", ...
};

struct edited_bytes {
  std::string bytes;
  std::vector<planned_edit> made; // in order, each with its lines
  std::vector<skipped_edit> skipped;
};

// The file's bytes with the changes made one after the other, each worked
// out from the bytes as those before it left them. A change that no
// longer fits (its room or exit gone, the exit used meanwhile) is left
// out; so is every change once the bytes no longer read.
edited_bytes with_edits(const std::string &bytes,
                        const std::vector<planned_edit> &edits);

#endif
