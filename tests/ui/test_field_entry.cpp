// Typing texts and numbers in place: key filters, insert and overwrite,
// widths, trailing blanks, values past 16 bits, and what the field shows.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "area/records.h"
#include "tests/support/test_support.h"
#include "ui/util_class.h"

namespace {

// Fills a row with a pattern, so that every cell a field writes shows.
void fill_row(int row) {
  for (int column = 1; column <= 80; column++) {
    screen_cell cell = {'z', 2};
    console_write_cells(column, row, column, row, &cell);
  }
}

class field_entry_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
  util_class util;
};

struct text_case {
  const char *old_text;
  int16_t max_length;
  const char *keys;
  const char *expected;
};

TEST_F(field_entry_test, enter_text_key_scripts) {
  const text_case cases[] = {
      {nullptr, 12, "\x1b", ""},
      {nullptr, 12, "\r", ""},
      {nullptr, 12, "abc\r", "abc"},
      {nullptr, 12, "xyz\x1b", "xyz"}, // Esc keeps what was typed
      {"abc", 12, "\r", "abc"},
      {"abc", 12, "X\r", "Xabc"}, // inserts at the cursor
      {"abc", 12, "{right}{right}X\r", "abXc"},
      {"abc", 12, "{right}{right}{right}{right}X\r", "abcX"},
      {"abc", 12, "{left}X\r", "Xabc"},
      {"abc", 12, "{del}\r", "bc"},
      {"abc", 12, "{right}{right}{right}{del}\r", "abc"},
      {"abc", 12, "\b\r", "abc"},
      {"abc", 12, "{right}\b\r", "bc"},
      {"abc", 12, "{right}{right}{right}\b\bZ\r", "aZ"},
      {nullptr, 12, "abcdefghijklm\r", "abcdefghijkl"}, // 13th ignored
      {nullptr, 12, "abcdefghijkl\bmn\r", "abcdefghijkm"},
      {"abcdef", 3, "X\r", "abcdef"}, // longer than the limit: no insert
      {"abcdef", 3, "{del}{del}{del}X\r", "def"},
      {"abcdef", 3, "{del}{del}{del}{del}X\r", "Xef"},
      {nullptr, 12, "a~b~\r", "ab"}, // "~" never enters a text
      {"ab  ", 12, "\r", "ab"},      // trailing blanks go
      {" ", 12, "\r", " "},          // but never the first character
      {nullptr, 12, "   \r", " "},
      {nullptr, 12, "a\t\n \r", "a"}, // no tab or line break; the blank goes
      {nullptr, 12, "\x01q\x1a\x19\x7f\r", "q"},    // nor any control character
      {"abcdef", 12, "{right}{right}\x0b\r", "ab"}, // Ctrl-K: to the end
      {"abc", 12, "{right}{right}{right}\x0b\r", "abc"},
      {"abcdef", 12, "{right}{right}\x15\r", ""}, // Ctrl-U: all of it
      {"abcdef", 3, "\x15xyzw\r", "xyz"},         // room again up to L
      {"abc", 12, "{up}{home}X\r", "Xabc"},       // scan codes are no letters
  };
  for (const text_case &c : cases) {
    headless_reset();
    press_script(c.keys);
    char *result = util.enter_text(5, 3, copy_text(c.old_text), c.max_length);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, c.expected)
        << "old \"" << (c.old_text ? c.old_text : "(null)") << "\" keys \""
        << c.keys << "\"";
    EXPECT_EQ(headless_keys_left(), 0) << c.keys;
    EXPECT_FALSE(console_cursor_visible()) << c.keys;
    free(result);
  }
}

TEST_F(field_entry_test, enter_text_draws_in_white_with_the_cursor_shown) {
  fill_row(4);
  press_script("X");
  char *old = copy_text("hello");
  EXPECT_THROW(util.enter_text(10, 4, old, 20), headless_script_exhausted);
  // Only the typed key's rewrite touched the row, one blank after the text.
  EXPECT_EQ(headless_text_at(9, 4, 9), "zXhello z");
  for (int column = 10; column <= 16; column++)
    EXPECT_EQ(attribute_at(column, 4), 15) << column;
  EXPECT_EQ(attribute_at(17, 4), 2);
  EXPECT_TRUE(console_cursor_visible());
  EXPECT_EQ(console_cursor_column(), 11);
  EXPECT_EQ(console_cursor_row(), 4);
}

TEST_F(field_entry_test, enter_text_starts_with_only_the_first_character) {
  fill_row(4);
  char *old = copy_text("hello");
  EXPECT_THROW(util.enter_text(10, 4, old, 20), headless_script_exhausted);
  EXPECT_EQ(headless_text_at(9, 4, 4), "zhzz");
  EXPECT_EQ(attribute_at(10, 4), 15);
  EXPECT_EQ(console_cursor_column(), 10);
  EXPECT_TRUE(console_cursor_visible());
}

// Ctrl-K and Ctrl-U blank every cell of what they cleared, and no more.
TEST_F(field_entry_test, enter_text_clearing_blanks_the_cleared_cells) {
  struct {
    const char *keys;
    const char *shown; // columns 10 to 15
    int cursor_column;
  } const cases[] = {
      {"{right}{right}\x0b", "he   z", 12},
      {"{right}{right}\x15", "     z", 10},
      {"{right}{right}\x15" "ab", "ab   z", 12},
  };
  for (const auto &c : cases) {
    headless_reset();
    fill_row(4);
    press_script(c.keys);
    char *old = copy_text("hello");
    EXPECT_THROW(util.enter_text(10, 4, old, 20), headless_script_exhausted);
    EXPECT_EQ(headless_text_at(10, 4, 6), c.shown) << c.keys;
    EXPECT_EQ(colours_at(10, 4, 6), "fffff2") << c.keys;
    EXPECT_EQ(console_cursor_column(), c.cursor_column) << c.keys;
  }
}

TEST_F(field_entry_test, enter_text_tells_esc_from_enter) {
  for (const char *keys : {"ab\x1b", "ab\r"}) {
    headless_reset();
    press_script(keys);
    bool escaped = !(keys[2] == '\x1b');
    char *result = util.enter_text(5, 3, nullptr, 12, &escaped);
    EXPECT_STREQ(result, "ab"); // Esc still keeps what was typed
    EXPECT_EQ(escaped, keys[2] == '\x1b');
    free(result);
  }
}

TEST_F(field_entry_test, enter_text_delete_blanks_the_freed_cell) {
  fill_row(4);
  press_script("{del}");
  char *old = copy_text("abc");
  EXPECT_THROW(util.enter_text(10, 4, old, 20), headless_script_exhausted);
  EXPECT_EQ(headless_text_at(10, 4, 4), "bc z");
  EXPECT_EQ(console_cursor_column(), 10);
}

// A text longer than the buffer holds is not cut: a message box says so,
// and the very text comes back. The longest that fits is entered as usual.
TEST_F(field_entry_test, enter_text_refuses_a_text_longer_than_it_holds) {
  const size_t room = scratch_buffer_size - 1;
  struct {
    size_t length;
    bool refused;
  } const cases[] = {{room + 1, true}, {room + 4000, true}, {room, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text = "L" + std::string(c.length - 1, 'a');
    headless_reset();
    fill_row(3);
    char *handed = copy_text(text.c_str());
    leave_waiting([&] { util.enter_text(5, 3, handed, 40); });
    // A refused text is given back as it is, so it is still the caller's
    // while the box waits; an entry that runs frees it however it ends.
    if (c.refused)
      free(handed);
    if (c.refused) {
      EXPECT_EQ(character_at(19, 8), 201);
      EXPECT_EQ(attribute_at(19, 8), 4);
      EXPECT_EQ(headless_text_at(21, 11, 32),
                "   This Text is Too Long to Edit");
      std::string count = "   (" + std::to_string(c.length) + " Characters).";
      EXPECT_EQ(headless_text_at(21, 12, static_cast<int>(count.size()) + 1),
                count + " ");
      EXPECT_EQ(attribute_at(24, 12), 12);
      EXPECT_EQ(headless_text_at(4, 3, 3), "zzz"); // the field is not entered
      EXPECT_FALSE(console_cursor_visible());
    } else {
      EXPECT_NE(character_at(19, 8), 201);
      EXPECT_EQ(headless_text_at(4, 3, 3), "zLz");
      EXPECT_TRUE(console_cursor_visible());
    }

    headless_reset();
    headless_key(c.refused ? 'x' : key_enter);
    char *old = copy_text(text.c_str());
    char *result = util.enter_text(5, 3, old, 40);
    if (c.refused) {
      EXPECT_EQ(result, old);
    }
    EXPECT_EQ(result, text);
    EXPECT_EQ(headless_keys_left(), 0);
    free(result);
  }
}

struct number_case {
  int16_t old_value;
  int16_t width;
  const char *keys;
  int32_t expected;
};

void run_number_cases(util_class &util, const number_case *cases, size_t n,
                      bool with_sign) {
  for (size_t i = 0; i < n; i++) {
    const number_case &c = cases[i];
    headless_reset();
    press_script(c.keys);
    int32_t result = with_sign
                         ? util.enter_signed(5, 3, c.old_value, c.width)
                         : util.enter_unsigned(5, 3, c.old_value, c.width);
    EXPECT_EQ(result, c.expected)
        << "width " << c.width << " keys \"" << c.keys << "\"";
    EXPECT_EQ(headless_keys_left(), 0) << c.keys;
    EXPECT_FALSE(console_cursor_visible()) << c.keys;
  }
}

TEST_F(field_entry_test, enter_signed_key_scripts) {
  const number_case cases[] = {
      {42, 3, "\r", 42}, // the old value, although the field shows blanks
      {42, 3, "\x1b", 42},
      {42, 3, "x{left}{del}\r", 42}, // nothing else starts a number
      {42, 3, "{left}5\r", 5},
      {0, 3, "-123\r", -123}, // a sign and three digits
      {0, 3, "1234\r", 1234}, // or four digits
      {0, 3, "12345\r", 1234},
      {0, 3, "-1234\r", -123},
      {0, 3, "12\x1b", 12}, // after the first key Esc accepts
      {0, 3, "-\r", 0},
      {0, 3, "-\x1b", 0},
      {0, 3, "05\r", 0}, // "0" first: no more digits
      {0, 3, "0{left}5\r", 0},
      {0, 3, "0\b5\r", 5},
      {0, 3, "0{left}{del}5\r", 5},
      {0, 3, "1-\r", 1}, // a sign only at the start
      {0, 3, "--5\r", -5},
      {0, 3, "-5{left}{left}-\r", -5},
      {0, 3, "12{left}{left}-\r", -2}, // typing overwrites
      {0, 3, "123{left}9\r", 129},
      {0, 3, "5{left}7\r", 7},
      {0, 3, "123{left}{left}{del}\r", 13},
      {0, 3, "123\b\b\r", 1},
      {0, 3, "123\b\b\b\b-4\r", -4},
      {0, 3, "12{left}{left}{left}{right}{right}{right}3\r", 123},
      {0, 5, "32767\r", 32767},
      {0, 5, "-32768\r", -32768},
      {0, 5, "40000\r", 40000}, // past 16 bits: the typed value, unwrapped
      {0, 5, "-40000\r", -40000},
      {0, 5, "99999\r", 99999},
      {0, 7, "12345678\r", 12345678},
      {0, 7, "-9999999\r", -9999999},
      {0, 9, "123456789\r", 12345678}, // wider than seven: held to seven
  };
  run_number_cases(util, cases, sizeof cases / sizeof cases[0], true);
}

TEST_F(field_entry_test, enter_unsigned_key_scripts) {
  const number_case cases[] = {
      {7, 2, "\r", 7},
      {7, 2, "\x1b", 7},
      {7, 2, "-5\r", 5}, // no sign at all
      {0, 2, "123\r", 12},
      {0, 2, "5-\r", 5},
      {0, 2, "09\r", 0},
      {0, 2, "0\b9\r", 9},
      {0, 2, "12{left}3\r", 13},
      {0, 2, "12{left}{left}{del}\r", 2},
      {0, 5, "65535\r", 65535},
      {0, 5, "32768\r", 32768},
      {0, 6, "123456\r", 123456},
      {0, 8, "99999999\r", 999999},
  };
  run_number_cases(util, cases, sizeof cases / sizeof cases[0], false);
}

TEST_F(field_entry_test, number_fields_blank_their_stretch_first) {
  struct {
    bool with_sign;
    int16_t width;
    int first_untouched;
  } cases[] = {{true, 3, 16}, {false, 3, 15}, {true, 5, 18}, {false, 2, 14}};
  for (const auto &c : cases) {
    headless_reset();
    fill_row(6);
    press_script("\r");
    int32_t result = c.with_sign ? util.enter_signed(10, 6, 99, c.width)
                                 : util.enter_unsigned(10, 6, 99, c.width);
    EXPECT_EQ(result, 99);
    EXPECT_EQ(character_at(9, 6), 'z');
    for (int column = 10; column < c.first_untouched; column++) {
      EXPECT_EQ(character_at(column, 6), ' ') << column;
      EXPECT_EQ(attribute_at(column, 6), 15) << column;
    }
    EXPECT_EQ(character_at(c.first_untouched, 6), 'z') << c.width;
  }
}

TEST_F(field_entry_test, number_fields_echo_and_rewrite_in_white) {
  fill_row(6);
  press_script("123{left}\b");
  EXPECT_THROW(util.enter_signed(10, 6, 0, 3), headless_script_exhausted);
  // "123", cursor on the 3, Backspace removes the 2: "13" and a blank.
  EXPECT_EQ(headless_text_at(10, 6, 4), "13  ");
  EXPECT_EQ(attribute_at(10, 6), 15);
  EXPECT_EQ(attribute_at(11, 6), 15);
  EXPECT_EQ(console_cursor_column(), 11);
  EXPECT_TRUE(console_cursor_visible());

  headless_reset();
  fill_row(6);
  press_script("45{left}{left}9");
  EXPECT_THROW(util.enter_unsigned(10, 6, 0, 3), headless_script_exhausted);
  EXPECT_EQ(headless_text_at(10, 6, 3), "95 ");
  EXPECT_EQ(console_cursor_column(), 11);
}

} // namespace
