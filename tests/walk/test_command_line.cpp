// Splitting a typed line and matching its command word against the table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/util_class.h"
#include "walk/command_line.h"
#include "walk/commands.h"

namespace {

// A typed line, the command word expected from it and what the line itself must hold afterwards.
struct split_case {
  const char *line;
  const char *word;
  const char *argument;
};

TEST(walk_command_line, splits_word_and_argument) {
  const split_case cases[] = {
      {"look", "look", ""},
      {"   look   ", "look", ""},
      {"look in  bag", "look", "in  bag"},
      {"goto \t 301 ", "goto", "301 "},
      {"northwest", "northwe", ""},
      {"rcreatex north", "rcreate", ""},
      {"rcreate north", "rcreate", "north"},
      {"r north", "r", "north"},
      {"", "", ""},
      {"     ", "", ""},
      {"\tkill\tguard", "kill", "guard"},
  };
  for (const split_case &c : cases) {
    SCOPED_TRACE(c.line);
    // The split writes the argument back over the line, so each case needs a writable copy.
    char line[64];
    strcpy(line, c.line);
    // The word is cut to command_word_length letters, and the extra place is for the terminator.
    // "northwest" becomes "northwe", and the letters cut off do not turn up in the argument.
    char word[command_word_length + 1];
    split_command_line(line, word);
    EXPECT_STREQ(word, c.word);
    // Blanks before the argument go, but those inside and after it stay: "goto \t 301 " leaves
    // "301 ".
    EXPECT_STREQ(line, c.argument);
  }
}

TEST(walk_command_line, argument_is_left_in_the_scratch_buffer) {
  strcpy(scratch_buffer, "  poke   2.guard now");
  char word[command_word_length + 1];
  // Source and result share one buffer here, so the argument moves to its front, where
  // take_argument_word starts reading.
  split_command_line(scratch_buffer, word);
  EXPECT_STREQ(word, "poke");
  EXPECT_STREQ(scratch_buffer, "2.guard now");
}

struct match_case {
  const char *word;
  const char *command;
};

// A typed word matches any command it begins, in either letter case, and the table's order settles
// ties. "m" begins medit, mload and mpurge and gives medit; "ml" leaves only mload. Reordering the
// table changes what the short forms do.
TEST(walk_command_line, first_table_word_wins) {
  const match_case cases[] = {
      {"d", "down"},        {"e", "east"},    {"g", "goto"},
      {"h", "help"},        {"k", "kill"},    {"l", "look"},
      {"LOOK", "look"},     {"Look", "look"}, {"m", "medit"},
      {"me", "medit"},      {"ml", "mload"},  {"mp", "mpurge"},
      {"mpurge", "mpurge"}, {"n", "north"},   {"o", "oedit"},
      {"ol", "oload"},      {"op", "opurge"}, {"p", "poke"},
      {"q", "quit"},        {"QUIT", "quit"}, {"r", "rcreate"},
      {"rc", "rcreate"},    {"re", "redit"},  {"redit", "redit"},
      {"s", "south"},       {"u", "up"},      {"w", "west"},
      {"west", "west"},
  };
  for (const match_case &c : cases) {
    SCOPED_TRACE(c.word);
    const walk_command *command = match_command(c.word);
    // This stops the test on a missing match, before the next line reads through a null pointer.
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->name, c.command);
  }
}

TEST(walk_command_line, each_word_runs_its_own_command) {
  struct {
    const char *word;
    room_class *(*run)(area_class &, room_class &);
  } cases[] = {
      {"down", down_command},     {"east", east_command},
      {"goto", goto_command},     {"help", help_command},
      {"kill", kill_command},     {"look", look_command},
      {"medit", medit_command},   {"mload", mload_command},
      {"mpurge", mpurge_command}, {"north", north_command},
      {"oedit", oedit_command},   {"oload", oload_command},
      {"opurge", opurge_command}, {"poke", poke_command},
      {"quit", quit_command},     {"rcreate", rcreate_command},
      {"redit", redit_command},   {"south", south_command},
      {"up", up_command},         {"west", west_command},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.word);
    const walk_command *command = match_command(c.word);
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->name, c.word);
    // Comparing the function as well catches a table entry that has the right name but runs
    // another command.
    EXPECT_EQ(command->run, c.run);
  }
}

// The typed word must be the beginning of a command, not the reverse, so "upp" and "downs" fail.
// "northwe" is what the split leaves of "northwest", which therefore does not move north. The
// empty word would begin every command and has to be refused separately.
TEST(walk_command_line, words_that_match_nothing) {
  const char *const words[] = {"",      "x",       "northwe", "downs",
                               "quitx", "rcreatx", "looks",   "upp",
                               "mo",    "ok",      "help!"};
  for (const char *word : words) {
    SCOPED_TRACE(word);
    EXPECT_EQ(match_command(word), nullptr);
  }
}

} // namespace
