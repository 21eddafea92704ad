// Text windows: frames, cutting, mark-up, saving and restoring the screen.
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "ui/textwin.h"
#include "ui/util_class.h"

namespace {

// Each test starts from a reset headless screen, because the checks name absolute cells and would
// otherwise see what an earlier test drew.
class windows_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
};

std::vector<screen_cell> whole_screen() {
  // headless_read_screen gets only a pointer, so the vector must already have room for all 2000
  // cells.
  std::vector<screen_cell> cells(80 * 25);
  headless_read_screen(cells.data());
  return cells;
}

// Compares characters as well as colours, so a restore that brings back only one of them fails.
// The loop runs to the size of a, so b must be at least as long; the callers pass two results of
// whole_screen.
bool same_screen(const std::vector<screen_cell> &a,
                 const std::vector<screen_cell> &b) {
  for (size_t i = 0; i < a.size(); i++)
    if (a[i].character != b[i].character || a[i].attribute != b[i].attribute)
      return false;
  return true;
}

// A screen of varied characters and colours, so that a restore that is off
// by a cell shows.
void paint_pattern() {
  for (int row = 1; row <= 25; row++)
    for (int column = 1; column <= 80; column++) {
      // The character runs from 33 to 122 and the colour from 0 to 15. Row 1, column 1 gets '!' +
      // 8, which is ')', in colour 2. The next column changes both values, and the next row moves
      // the character on by 7.
      screen_cell cell = {
          static_cast<unsigned char>('!' + (row * 7 + column) % 90),
          static_cast<unsigned char>((row + column) % 16)};
      // Both corners are the same cell, so the one screen_cell is all the call needs to read.
      console_write_cells(column, row, column, row, &cell);
    }
}

TEST_F(windows_test, frame_characters_and_colours) {
  char text[] = "Hello";
  // The corners 10,5 and 20,9 belong to the frame. Colour 3 is the frame's, 7 the text's and 15
  // that of a letter after a "~".
  textwin window(text, 10, 5, 20, 9, 3, 7, 15);
  window.draw();
  EXPECT_EQ(character_at(10, 5), 201);
  EXPECT_EQ(character_at(20, 5), 187);
  EXPECT_EQ(character_at(10, 9), 200);
  EXPECT_EQ(character_at(20, 9), 188);
  for (int column = 11; column <= 19; column++) {
    EXPECT_EQ(character_at(column, 5), 205);
    EXPECT_EQ(character_at(column, 9), 205);
  }
  for (int row = 6; row <= 8; row++) {
    EXPECT_EQ(character_at(10, row), 186);
    EXPECT_EQ(character_at(20, row), 186);
    EXPECT_EQ(attribute_at(10, row), 3);
  }
  EXPECT_EQ(attribute_at(10, 5), 3);
  EXPECT_EQ(attribute_at(20, 9), 3);
  // The margin and the text area.
  EXPECT_EQ(character_at(11, 6), ' ');
  EXPECT_EQ(attribute_at(11, 6), 7);
  // The text starts two cells in from the corner, at column 12 and row 7. Its width is 20 - 10 - 3
  // = 7, so "Hello" is followed by two blanks.
  EXPECT_EQ(headless_text_at(12, 7, 7), "Hello  ");
  EXPECT_EQ(attribute_at(12, 7), 7);
}

TEST_F(windows_test, frame_write_order_shows_where_corners_meet) {
  // In windows one cell wide or high the corners land on the same cells;
  // the later writes win: top-left, bottom-right, sides, bottom-left,
  // top-right. Such a window still draws.
  struct {
    int x1, y1, x2, y2;
    int column, row, character;
  } cases[] = {
      {10, 5, 10, 9, 10, 5, 187}, {10, 5, 10, 9, 10, 9, 200},
      {10, 5, 10, 9, 10, 7, 186}, {10, 5, 20, 5, 10, 5, 200},
      {10, 5, 20, 5, 20, 5, 187}, {10, 5, 20, 5, 15, 5, 205},
      {10, 5, 10, 5, 10, 5, 187},
  };
  for (auto &c : cases) {
    headless_reset();
    char text[] = "x";
    // With x1 equal to x2 the text width comes to -3, so drawing must also cope with a window that
    // has no room for text.
    textwin window(text, static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1),
                   static_cast<int16_t>(c.x2), static_cast<int16_t>(c.y2), 3, 7,
                   15);
    window.draw();
    // In the one-cell window all four corners and the sides fall on 10,5, and 187 is left because
    // the top right corner is written last.
    EXPECT_EQ(character_at(c.column, c.row), c.character)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(attribute_at(c.column, c.row), 3);
  }
}

TEST_F(windows_test, null_and_empty_texts_give_a_blank_interior) {
  // The pattern makes sure that the blanks found later were written by the window and were not
  // there before.
  paint_pattern();
  for (char *text : {static_cast<char *>(nullptr), const_cast<char *>("")}) {
    // The window ends with each pass and puts the pattern back, so the empty text also meets a
    // painted screen.
    textwin window(text, 30, 10, 40, 15, 4, 12, 3);
    window.draw();
    for (int row = 11; row <= 14; row++)
      for (int column = 31; column <= 39; column++) {
        EXPECT_EQ(character_at(column, row), ' ');
        EXPECT_EQ(attribute_at(column, row), 12);
      }
  }
}

TEST_F(windows_test, lines_are_cut_to_the_width_with_marks_counted) {
  // W = x2 - x1 - 3 = 4: "~Create" keeps the mark and three letters.
  char text[] = "~Create\nab\nabcdefg";
  textwin window(text, 1, 1, 8, 8, 3, 7, 14);
  // The constructor has already cut the lines, before any drawing and in the caller's own array. A
  // text handed to a window must therefore be writable, and its owner sees the shortened version.
  EXPECT_STREQ(text, "~Cre\nab\nabcd");
  window.draw();
  // The mark used up one of the four places in the text but takes no cell on the screen, so a
  // blank fills the fourth.
  EXPECT_EQ(headless_text_at(3, 3, 4), "Cre ");
  EXPECT_EQ(attribute_at(3, 3), 14);
  EXPECT_EQ(attribute_at(4, 3), 7);
  EXPECT_EQ(headless_text_at(3, 5, 4), "abcd");
}

TEST_F(windows_test, the_main_menu_longest_line_fits_exactly) {
  char fits[] = "Walk-Through Mode";
  // The width is 50 - 30 - 3 = 17, exactly the length of "Walk-Through Mode"; the 18th character
  // of the longer text is dropped.
  textwin a(fits, 30, 8, 50, 18, 3, 7, 15);
  EXPECT_STREQ(fits, "Walk-Through Mode");
  char longer[] = "Walk-Through Modes";
  textwin b(longer, 30, 8, 50, 18, 3, 7, 15);
  EXPECT_STREQ(longer, "Walk-Through Mode");
}

TEST_F(windows_test, cutting_works_on_texts_longer_than_the_scratch_buffer) {
  std::string long_text;
  for (int i = 0; i < 3000; i++)
    long_text +=
        "#" + std::to_string(i) + ": a line much longer than the window\n";
  std::vector<char> text(long_text.begin(), long_text.end());
  // The characters copied from the string come without a terminator, and the window needs one to
  // find the end of the text.
  text.push_back('\0');
  textwin window(text.data(), 21, 6, 59, 20, 2, 7, 10);
  // Cutting shortens lines but keeps their line breaks, so the count stays the same.
  EXPECT_EQ(count_text_lines(text.data()), 3000);
  // Each line has one "#", at its start, so the last one leads to the final line and shows that
  // the cutting reached the end of the text.
  const char *last_line = strrchr(text.data(), '#');
  ASSERT_NE(last_line, nullptr);
  EXPECT_STREQ(last_line, "#2999: a line much longer than the \n"); // 35
}

TEST_F(windows_test, more_lines_than_rows_show_the_first_ones_only) {
  char text[] = "1\n2\n3\n4\n5";
  textwin window(text, 1, 1, 10, 7, 3, 7, 15); // H = 3
  window.draw();
  EXPECT_EQ(character_at(3, 3), '1');
  EXPECT_EQ(character_at(3, 5), '3');
  EXPECT_EQ(character_at(3, 6), ' '); // the margin, not "4"
}

TEST_F(windows_test, render_text_flows_long_lines_and_pads_short_ones) {
  char text[] = "";
  textwin window(text, 1, 1, 10, 10, 3, 7, 15);
  window.render_text("abcdef\nxy", 2, 2, 5, 4); // 4 x 3 cells
  EXPECT_EQ(headless_text_at(2, 2, 4), "abcd");
  // The first row takes "abcd" and "ef" flows into the second. The break comes after six letters,
  // already past the width of 4, so it adds no padding and "xy" follows directly.
  EXPECT_EQ(headless_text_at(2, 3, 4), "efxy"); // the line break fell past w
  EXPECT_EQ(headless_text_at(2, 4, 4), "    ");
  window.render_text("a~", 2, 2, 5, 2); // a mark at the very end shows nothing
  EXPECT_EQ(headless_text_at(2, 2, 4), "a   ");
}

TEST_F(windows_test, stacked_windows_restore_the_screen_cell_for_cell) {
  paint_pattern();
  std::vector<screen_cell> before = whole_screen();
  char a_text[] = "first";
  char b_text[] = "second\nwindow";
  textwin *a = new textwin(a_text, 5, 3, 40, 12, 3, 7, 15);
  a->draw();
  std::vector<screen_cell> with_a = whole_screen();
  // b is created only after a is drawn, so the screen it saves includes a.
  textwin *b = new textwin(b_text, 20, 8, 60, 20, 4, 12, 3);
  b->draw();
  // Without this check the restore tests would also pass if b had drawn nothing.
  EXPECT_FALSE(same_screen(with_a, whole_screen()));
  // Windows must go in the reverse order of their creation. If a went first, b would later put
  // back cells that still show a.
  delete b;
  EXPECT_TRUE(same_screen(with_a, whole_screen()));
  delete a;
  EXPECT_TRUE(same_screen(before, whole_screen()));
}

TEST_F(windows_test, highlight_row_keeps_characters) {
  char text[] = "a~bc";
  textwin window(text, 1, 1, 10, 5, 3, 7, 15);
  window.draw();
  // The arguments are first column, row, last column and colour. The new colour also replaces the
  // 15 of the marked "b".
  window.highlight_row(3, 3, 5, 9);
  EXPECT_EQ(headless_text_at(3, 3, 3), "abc");
  for (int column = 3; column <= 5; column++)
    EXPECT_EQ(attribute_at(column, 3), 9);
  EXPECT_EQ(attribute_at(6, 3), 7);
  // A segment reaching far past the screen changes the cells that are there
  // (the sanitizer build sees any write past a working buffer).
  window.highlight_row(70, 3, 7000, 9);
  for (int column = 70; column <= 80; column++)
    EXPECT_EQ(attribute_at(column, 3), 9);
}

// A line counts once it has a character or a break that ends it: "\n" is one line, and "a\nb\n" is
// two, the same as without its last break.
TEST(line_counting, final_line_break_starts_no_line) {
  struct {
    const char *text;
    int lines;
  } cases[] = {{nullptr, 0}, {"", 0},       {"a", 1},  {"a\n", 1},
               {"a\nb", 2},  {"a\nb\n", 2}, {"\n", 1}, {"\n\n", 2}};
  for (auto &c : cases)
    EXPECT_EQ(count_text_lines(c.text), c.lines) << (c.text ? c.text : "null");
}

} // namespace
