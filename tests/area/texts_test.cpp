// The shared text rules: the blanks of the file format, a text of blanks
// only, and line breaks kept to one line.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "area/texts.h"

namespace {

TEST(texts_test, the_six_blanks_and_nothing_else) {
  const std::string blanks = " \t\n\v\f\r";
  for (int c = 0; c < 256; c++)
    EXPECT_EQ(is_blank(c),
              blanks.find(static_cast<char>(c)) != std::string::npos)
        << "byte " << c;
  EXPECT_FALSE(is_blank(0));
  EXPECT_FALSE(is_blank(EOF));
}

TEST(texts_test, blank_text_is_null_empty_or_blanks_only) {
  struct {
    const char *text;
    bool blank;
  } const cases[] = {
      {nullptr, true},
      {"", true},
      {" ", true},
      {" \t\n\v\f\r", true},
      {"\r\n", true},
      {"a", false},
      {" a", false},
      {"a ", false},
      {" \t.\n", false},
      {"\x01", false},
      // A byte above 127 is no blank, whatever the sign of char.
      {"\xa0", false},
      {" \x85 ", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(blank_text(c.text), c.blank)
        << '"' << (c.text == nullptr ? "(null)" : c.text) << '"';
}

TEST(texts_test, line_breaks_become_blanks_and_nothing_else_changes) {
  struct {
    std::string text, one_line;
  } const cases[] = {
      {"", ""},
      {"plain words", "plain words"},
      {"a\nb", "a b"},
      {"a\r\nb\n", "a  b "},
      {"\r", " "},
      {"tab\tstays", "tab\tstays"},
      {"\v\f", "\v\f"},
      {std::string("nul\0\nkept", 9), std::string("nul\0 kept", 9)},
      {"\xe9t\xe9\n", "\xe9t\xe9 "},
  };
  for (const auto &c : cases)
    EXPECT_EQ(on_one_line(c.text), c.one_line) << c.text;
  for (int c = 0; c < 256; c++) {
    char byte = static_cast<char>(c);
    EXPECT_EQ(line_break_as_blank(byte), c == '\n' || c == '\r' ? ' ' : byte)
        << "byte " << c;
  }
}

} // namespace
