// "help": the list of commands, or the text of one topic.
#include <strings.h>

#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"

namespace {

// Pairs a word with the text printed for it. Both pointers refer to string literals in the table
// below, so nothing is allocated or freed.
struct help_topic {
  // Written as one full word, since the lookup compares the entire argument with it.
  const char *topic;
  // Printed exactly as stored, so each text carries its own line breaks, including the last one,
  // which keeps the next output off its final line.
  const char *text;
};

// Only the commands whose use is not obvious have a text.
const help_topic topics[] = {
    {"goto", "GOTO <room vnum>, GOTO <mob name>\nTakes you to either the room "
             "with the specified vnum or the room with the\nspecified mob in "
             "it.\n"},
    {"kill", "KILL <mob name>\nShows a short battle with a mob, for testing "
             "short descriptions.\n"},
    {"look", "LOOK, LOOK IN <object name>, LOOK <anything>\nJust looks at "
             "stuff.\n"},
    {"medit", "MEDIT <mob name>\nTakes you to the mob edit screen for "
              "specified mob in your room.\n"},
    {"mload", "MLOAD\nCreates a mob reset and takes you to mob reset edit "
              "screen.\n"},
    {"mpurge", "MPURGE <mob name>, MPURGE ALL\nDeletes a mob reset, not the "
               "mob though.\n"},
    {"map",
     "MAP, MAP <steps>\n"
     "Draws the rooms around you as far as <steps> exits (1 to 10, 5 unless\n"
     "given); north is up, and the yellow @ in the middle is where you stand.\n"
     "[ ]   a room; \x18 and \x19 inside it are exits up and down; in cyan, a\n"
     "      room of another file that an exit leads into\n"
     "\xc4\xc4 \xb3  exits between rooms side by side; \xd8 \xd7 a door on "
     "that side\n"
     "\x10\x11\x1e\x1f  the arrowhead of a one-way exit, at the room it "
     "leads to\n"
     "\xb4\xc3\xc2\xc1  an exit to a room that is not beside it, with "
     "that room's vnum:\n"
     "      white in this file, cyan in another file, light red ?vnum for "
     "none\n"},
    {"oedit", "OEDIT <object name>\nTakes you to object edit screen for a "
              "specified object in your room.\n"},
    {"oload", "OLOAD\nCreates an object reset and takes you to object reset "
              "edit screen.\n"},
    {"opurge", "OPURGE <object name>, OPURGE ALL\nDeletes an object reset, "
               "not the object or the put resets into the object.\n"},
    {"poke", "POKE <mob name>\nMakes the mob tell you some stuff about "
             "itself.\n"},
    {"redit", "REDIT, REDIT <direction>\nWithout an argument, it takes you to "
              "the room edit screen for the room you're\nin.  With a "
              "direction it takes you to the exit edit screen for the "
              "specified\ndirection.\n"},
    {"rcreate", "RCREATE <direction>\nCreates a new room in the specified "
                "direction and creates exits to and from it.\n"},
};

} // namespace

// Gives back the same room on every path, because a null result would end the walk. The argument
// is only read, and stays in scratch_buffer until the next line is typed.
room_class *help_command(area_class &, room_class &room) {
  if (argument_empty()) {
    // This list is written by hand, apart from the topics and the command table, so a new command
    // has to be added here as well.
    console_print("Help is available for non-obvious commands, the commands "
                  "are:\n down\n east\n goto\n help\n kill\n look\n medit\n "
                  "mload\n mpurge\n map\n north\n oedit\n oload\n opurge\n "
                  "poke\n "
                  "quit\n rcreate\n redit\n south\n up\n west\n");
    return &room;
  }
  // The first match wins, so a second entry with the same topic would never be shown.
  for (const help_topic &entry : topics) {
    // Case is ignored but the length is not: "GOTO" finds goto, while "go" or "goto x" does not,
    // though command words themselves may be shortened.
    if (strcasecmp(argument_text(), entry.topic) == 0) {
      console_print(entry.text);
      return &room;
    }
  }
  // Also the answer for listed commands that have no topic, such as "help north".
  console_print("No help on that.\n");
  return &room;
}
