// Argument words with their counts, and the keyword match.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/util_class.h"
#include "walk/arguments.h"

namespace {

// One argument text and what a single call makes of it: the result, the word, its count and the
// text left for the next call.
struct word_case {
  const char *argument;
  bool taken;
  const char *word;
  int count;
  const char *rest;
};

TEST(walk_arguments, takes_words_with_counts) {
  const word_case cases[] = {
      {"2.guard", true, "guard", 2, ""},
      {".guard", true, "guard", 1, ""},
      {"0.guard", true, "guard", 1, ""},
      {"12", true, "12", 1, ""},
      {"12.", true, "", 12, ""},
      {"a.guard", true, "a.guard", 1, ""},
      {"3.2.guard", true, "2.guard", 3, ""},
      {"in bag", true, "in", 1, "bag"},
      {"in  bag", true, "in", 1, " bag"},
      {"guard ", true, "guard", 1, ""},
      {" guard", false, "", 1, " guard"},
      {"", false, "", 1, ""},
      {"99999999999999.x", true, "x", 1000000, ""},
  };
  for (const word_case &c : cases) {
    SCOPED_TRACE(c.argument);
    // take_argument_word is given no text: it reads the scratch buffer and leaves the rest there
    // for argument_text.
    strcpy(scratch_buffer, c.argument);
    // The odd starting values show that a refused call still sets the word to empty and the count
    // to 1.
    std::string word = "stale";
    int count = 7;
    // Only digits before the first dot are a count, so "3.2.guard" gives 3 and "2.guard". A count
    // of 0 becomes 1, and a huge one stops at 1000000. One blank after the word is dropped; a
    // second stays and makes the next call fail.
    EXPECT_EQ(take_argument_word(word, count), c.taken);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(count, c.count);
    EXPECT_STREQ(argument_text(), c.rest);
  }
}

struct match_case {
  const char *word;
  const char *list;
  bool matches;
};

TEST(walk_arguments, keyword_match_takes_whole_words) {
  const match_case cases[] = {
      {"guard", "city guard", true},
      {"city", "city guard", true},
      {"gua", "city guard", false},
      {"guard", "CITY GUARD", true},
      {"Guard", "city guard", false},
      {"guard", "guard", true},
      {"guard", "", false},
      {"guard", nullptr, false},
      {"", "city guard", false},
      {nullptr, "city guard", false},
      {"guard", "city\tguard", false},
  };
  for (const match_case &c : cases) {
    SCOPED_TRACE(std::string(c.word ? c.word : "(null)") + " / " +
                 (c.list ? c.list : "(null)"));
    // Letter case is ignored in the list only, so the word must arrive in small letters. Blanks
    // separate keywords, tabs do not.
    EXPECT_EQ(keyword_match(c.word, c.list), c.matches);
  }
}

TEST(walk_arguments, direction_words_are_exact) {
  const char *const words[] = {"n", "north", "e", "east", "s", "south",
                               "w", "west",  "u", "up",   "d", "down"};
  // The words stand in pairs, short form first, so half the index is the direction: "south" at 5
  // gives 2.
  for (int i = 0; i < 12; i++)
    EXPECT_EQ(direction_of_word(words[i]), i / 2) << words[i];
  for (const char *word : {"North", "no", "nort", "north ", "", "N", "x"})
    EXPECT_EQ(direction_of_word(word), -1) << word;
  // The four compass directions turn by two places, while 4 and 5, up and down, swap.
  const int opposite[6] = {2, 3, 0, 1, 5, 4};
  for (int d = 0; d < 6; d++)
    EXPECT_EQ(opposite_direction(d), opposite[d]);
}

} // namespace
