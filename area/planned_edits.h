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
};

struct planned_edit {
  edit_kind kind = edit_kind::add_exit;
  int16_t room = 0;      // a room of the file
  int16_t direction = 0; // of its exit, 0 to 5
  // The exit added, or the one a removal expects to find.
  int16_t to_room = 0, door_type = 0, key = 0;
  std::string keywords, description;
  int16_t state = 0; // of a door reset: 0 open, 1 closed, 2 locked
  // The lines as made: those put in, or those a removal took out, which
  // the removal's reverse puts back as they stood. An addition without
  // lines writes them as the writer would.
  std::string lines;
};

// The same change, whatever lines it carries.
bool same_edit(const planned_edit &a, const planned_edit &b);
// What takes the change back once it is made (the lines those it made).
planned_edit reverse_edit(const planned_edit &made);
// "the Exit West of #3001", "the Door Reset of #3001 West".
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
