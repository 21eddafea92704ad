// The message box, whole-row painting and single-row printing.
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "ui/util_class.h"

namespace {

// Each test gets a fresh fixture and a headless console reset in SetUp, so no text or queued key
// carries over from one test to the next.
class prompts_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
  util_class util;
};

// Copies all 80 by 25 cells so that two moments can be compared. The vector gets its full size
// first because the read writes through a bare pointer and cannot grow it.
std::vector<screen_cell> whole_screen() {
  std::vector<screen_cell> cells(80 * 25);
  headless_read_screen(cells.data());
  return cells;
}

TEST_F(prompts_test, message_box_shows_waits_and_restores) {
  // Rows 9 to 11 lie under the box, which covers rows 8 to 14, so a box that failed to put the old
  // cells back would show up in the comparison.
  util.paint_rows("under the box\nsecond", 9, 11, 6);
  std::vector<screen_cell> before = whole_screen();
  headless_keys("y");
  EXPECT_EQ(util.message_box("\n   Save Current Area First(Y/N)?"), 'y');
  std::vector<screen_cell> after = whole_screen();
  for (size_t i = 0; i < before.size(); i++) {
    EXPECT_EQ(before[i].character, after[i].character) << i;
    EXPECT_EQ(before[i].attribute, after[i].attribute) << i;
  }
  // With no key queued the call never gets past its wait, which leaves the box on the screen to be
  // inspected.
  leave_waiting(
      [&] { util.message_box("\n   Save Current Area First(Y/N)?"); });
  EXPECT_EQ(character_at(19, 8), 201);
  EXPECT_EQ(attribute_at(19, 8), 4);
  EXPECT_EQ(character_at(61, 14), 188);
  // The leading line break leaves row 10 empty and moves the question to row 11. The extra 33rd
  // character shows that a blank follows the text.
  EXPECT_EQ(headless_text_at(21, 11, 33), "   Save Current Area First(Y/N)? ");
  EXPECT_EQ(attribute_at(24, 11), 12);
  EXPECT_EQ(character_at(21, 10), ' ');
}

TEST_F(prompts_test, message_box_cuts_lines_and_shows_three) {
  // The first three of the five lines take rows 10 to 12. Row 13 is still inside the frame but
  // stays blank.
  leave_waiting([&] {
    util.message_box("1\n2\n3\n4\n0123456789012345678901234567890123456789AB");
  });
  EXPECT_EQ(character_at(21, 10), '1');
  EXPECT_EQ(character_at(21, 12), '3');
  EXPECT_EQ(character_at(21, 13), ' ');
}

TEST_F(prompts_test, extended_key_returns_zero_and_its_code_is_dropped) {
  press({extended(key_down), 'n'});
  EXPECT_EQ(util.message_box("\n question"), 0);
  // The scan code 80 ('P') must not arrive as the next key.
  EXPECT_EQ(console_get_key(), 'n');
}

TEST_F(prompts_test, paint_rows_flows_pads_and_blanks) {
  std::string eighty(80, 'x');
  // Three lines are given for two rows, so "three" is dropped and must not spill into row 11.
  util.paint_rows("one\ntwo\nthree", 9, 10, 14);
  EXPECT_EQ(headless_row_text(9), "one" + std::string(77, ' '));
  EXPECT_EQ(headless_row_text(10), "two" + std::string(77, ' '));
  EXPECT_EQ(headless_row_text(11), std::string(80, ' '));
  EXPECT_EQ(attribute_at(80, 10), 14);
  // A line of exactly 80 characters followed by a line break uses up one row, not two: "next"
  // stands on row 2 with no empty row between.
  util.paint_rows((eighty + "\nnext").c_str(), 1, 3, 7);
  EXPECT_EQ(headless_row_text(1), eighty);
  EXPECT_EQ(headless_row_text(2).substr(0, 5), "next ");
  util.paint_rows((eighty + "yz").c_str(), 1, 2, 7);
  EXPECT_EQ(headless_row_text(2).substr(0, 3), "yz ");
  // A null text still paints the row, as blanks in the given colour.
  util.paint_rows(nullptr, 5, 5, 3);
  EXPECT_EQ(headless_row_text(5), std::string(80, ' '));
  EXPECT_EQ(attribute_at(40, 5), 3);
}

TEST_F(prompts_test, clear_screen_blanks_everything_in_light_grey) {
  // Filling the screen in colour 13 first means that both the characters and the attributes have
  // to change.
  util.paint_rows("text everywhere", 1, 25, 13);
  util.clear_screen();
  for (int row = 1; row <= 25; row++)
    for (int column = 1; column <= 80; column++) {
      ASSERT_EQ(character_at(column, row), ' ');
      ASSERT_EQ(attribute_at(column, row), 7);
    }
}

TEST_F(prompts_test, put_line_marks_cuts_and_blanks) {
  // The "~" marks take up no column. The two characters that follow one, "1" and ".", come out in
  // 11, which is 3 plus the bright bit 8, and the blank after them is back in 3.
  util.put_line("~1~. Area Number:", 10, 5, 40, 3);
  EXPECT_EQ(headless_text_at(10, 5, 18), "1. Area Number:   ");
  EXPECT_EQ(attribute_at(10, 5), 11);
  EXPECT_EQ(attribute_at(11, 5), 11);
  EXPECT_EQ(attribute_at(12, 5), 3);
  EXPECT_EQ(attribute_at(40, 5), 3);
  EXPECT_EQ(character_at(41, 5), ' ');
  // The last column is part of the field: 10 to 13 holds four characters, "abcd".
  util.put_line("abcdefgh", 10, 6, 13, 15);
  EXPECT_EQ(headless_text_at(10, 6, 5), "abcd ");
  util.put_line("stay", 10, 7, 20, 15);
  util.put_line(nullptr, 10, 7, 20, 9);
  EXPECT_EQ(headless_text_at(10, 7, 11), std::string(11, ' '));
  EXPECT_EQ(attribute_at(15, 7), 9);
  util.put_line("a\nb", 10, 8, 20, 7); // a line break is shown, not obeyed
  EXPECT_EQ(character_at(11, 8), '\n');
}

TEST_F(prompts_test, put_number_left_aligned) {
  // The row of "x" shows that the number also blanks the rest of its field; the lowest 16-bit
  // value fills just six of the ten columns.
  util.put_line("xxxxxxxxxx", 1, 1, 10, 7);
  util.put_number(-32768, 1, 1, 10, 15);
  EXPECT_EQ(headless_text_at(1, 1, 10), "-32768    ");
  util.put_number(42, 1, 2, 3, 15);
  EXPECT_EQ(headless_text_at(1, 2, 3), "42 ");
}

TEST_F(prompts_test, read_line_backspace_steps_back_over_a_wrapped_echo) {
  // In the first case "a" goes to column 79, "b" to column 80 and "c" to column 1 of row 6. Two
  // Backspaces must therefore climb back to column 80 of row 5.
  struct {
    int column, row;
    const char *typed; // "\b" for Backspace
    const char *line;
    int end_column, end_row;
  } cases[] = {
      {79, 5, "abc\b\b", "a", 80, 5},   // "c" wrapped to row 6
      {79, 25, "abc\b\b", "a", 80, 24}, // the screen scrolled for "c"
      {1, 5, "ab\b\b\b", "", 1, 5},     // nothing left to remove
  };
  for (auto &c : cases) {
    headless_reset();
    console_goto(c.column, c.row);
    headless_keys(std::string(c.typed) + "\r");
    char line[20];
    // The limit of 19 leaves one byte of the buffer for the terminator.
    console_read_line(line, 19);
    EXPECT_STREQ(line, c.line) << c.typed;
    EXPECT_EQ(console_cursor_column(), c.end_column) << c.column;
    EXPECT_EQ(console_cursor_row(), c.end_row) << c.row;
    std::string screen = headless_screen_text();
    // The first and the last visible character must both be the "a", so the removed ones are
    // really wiped. For the empty line both searches find nothing and the comparison still holds.
    EXPECT_EQ(screen.find_first_not_of(" \n"), screen.find('a')) << c.row;
    EXPECT_EQ(screen.find_last_not_of(" \n"), screen.rfind('a')) << c.row;
  }
}

} // namespace
