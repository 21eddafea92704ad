// The words of area.lst as the game server reads them: blanks between
// them, a word that starts with a quote running to its mate, and the first
// word that starts with "$" ending the list. The world, the line a save
// adds and the rename of a listed area all read the list this one way.
#ifndef AREAFORGE_AREA_LIST_WORDS_H
#define AREAFORGE_AREA_LIST_WORDS_H

#include <cstddef>
#include <cstdint>
#include <string>

struct list_word {
  std::string text;
  size_t start = 0; // of its first character (after an opening quote)
  size_t end = 0;   // just past its last character
  bool quoted = false;
  int32_t line = 1;
  // Nothing follows it: an unquoted word the end of the list ends, or a
  // quote never closed. The server reads on past the end ("Fread_word:
  // word too long").
  bool runs_on = false;
};

// The word after `at` (which moves past it), with `line` counting the
// line breaks passed; false when only blanks are left.
bool next_list_word(const std::string &content, size_t &at, int32_t &line,
                    list_word &word);

// The server keeps a word in a buffer of 160 bytes and stops at one that
// leaves no room for its terminator, before it could see a "$".
bool list_word_too_long(const std::string &text);
bool list_word_ends_list(const std::string &text);

// Why the server could not read a file name as one word of area.lst.
enum class list_name_fault {
  none,
  blank,          // splits it into two words
  quote,          // starts a quoted word
  end,            // "$" ends the list
  standard_input, // "-" makes the server read its standard input
  too_long,
};
list_name_fault list_name_fault_of(const std::string &name);

#endif
