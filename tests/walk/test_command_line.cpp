// Splitting a typed line and matching its command word against the table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/util_class.h"
#include "walk/command_line.h"

namespace {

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
    char line[64];
    strcpy(line, c.line);
    char word[command_word_length + 1];
    split_command_line(line, word);
    EXPECT_STREQ(word, c.word);
    EXPECT_STREQ(line, c.argument);
  }
}

TEST(walk_command_line, argument_is_left_in_the_scratch_buffer) {
  strcpy(scratch_buffer, "  poke   2.guard now");
  char word[command_word_length + 1];
  split_command_line(scratch_buffer, word);
  EXPECT_STREQ(word, "poke");
  EXPECT_STREQ(scratch_buffer, "2.guard now");
}

struct match_case {
  const char *word;
  walk_command command;
};

TEST(walk_command_line, first_table_word_wins) {
  const match_case cases[] = {
      {"d", command_down},        {"e", command_east},
      {"g", command_goto},        {"h", command_help},
      {"k", command_kill},        {"l", command_look},
      {"LOOK", command_look},     {"Look", command_look},
      {"m", command_medit},       {"me", command_medit},
      {"ml", command_mload},      {"mp", command_mpurge},
      {"mpurge", command_mpurge}, {"n", command_north},
      {"o", command_oedit},       {"ol", command_oload},
      {"op", command_opurge},     {"p", command_poke},
      {"q", command_quit},        {"QUIT", command_quit},
      {"r", command_rcreate},     {"rc", command_rcreate},
      {"re", command_redit},      {"redit", command_redit},
      {"s", command_south},       {"u", command_up},
      {"w", command_west},        {"west", command_west},
  };
  for (const match_case &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(match_command(c.word), c.command);
  }
}

TEST(walk_command_line, words_that_match_nothing) {
  const char *const words[] = {"",      "x",       "northwe", "downs",
                               "quitx", "rcreatx", "looks",   "upp",
                               "mo",    "ok",      "help!"};
  for (const char *word : words) {
    SCOPED_TRACE(word);
    EXPECT_EQ(match_command(word), command_none);
  }
}

} // namespace
