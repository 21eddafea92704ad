// Selection menus, scrolling lists and flag lists.
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "ui/s_menu.h"
#include "ui/textwin.h"

namespace {

// These tests drive three kinds of list without a real screen: the plain menu, whose bar wraps
// round, the scrolling list, whose bar stops at its ends, and the flag list, which adds a column
// of marks. A test builds one on writable text, draws it, queues its keys and then calls run,
// which takes them until one ends it. The result is the index of the chosen entry, -1 when nothing
// was chosen, or -2 for the create letter. What was painted is then read back cell by cell, so the
// screen is reset before each test.
class menus_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
};

const int up = extended(key_up), down = extended(key_down);
const int page_up = extended(key_page_up), page_down = extended(key_page_down);
const int left = extended(key_left), right = extended(key_right);

// The row of the bar: the row whose first list cell is painted white.
int bar_row(int column, int first_row, int last_row) {
  int found = -1;
  for (int row = first_row; row <= last_row; row++)
    if (attribute_at(column, row) == 15) {
      EXPECT_EQ(found, -1) << "two bars";
      found = row;
    }
  return found;
}

// Runs a menu whose entry n stands on screen row 10 + n. The keys must end with one that ends the
// run, and none may be left over, since the next call would read it.
int16_t run_menu(const char *text, int16_t start,
                 std::initializer_list<int> keys, int *bar = nullptr) {
  std::vector<char> copy(text, text + strlen(text) + 1);
  menu m(copy.data(), 30, 8, 50, 18, 3, 7, 15);
  m.draw();
  press(keys);
  int16_t result = m.run(start);
  if (bar != nullptr)
    *bar = bar_row(31, 10, 17);
  EXPECT_EQ(headless_keys_left(), 0);
  return result;
}

// The entries have the indexes 0 to 6, so 7 is the first start past the end.
const char *seven = "A\nB\nC\nD\nE\nF\nG";

TEST_F(menus_test, menu_keys) {
  struct {
    int16_t start;
    std::initializer_list<int> keys;
    int16_t result;
  } cases[] = {
      {0, {13}, 0},
      {0, {down, down, 13}, 2},
      {0, {up, 13}, 6},             // wraps to the bottom
      {6, {down, 13}, 0},           // wraps to the top
      {3, {27}, -1},                // Esc wherever the bar is
      {7, {13}, -1},                // a start past the last entry
      {0, {'B', 'c', left, 13}, 0}, // letters and other keys do nothing
  };
  for (auto &c : cases)
    EXPECT_EQ(run_menu(seven, c.start, c.keys), c.result);
}

TEST_F(menus_test, menu_bar_covers_the_row_between_the_frame) {
  std::vector<char> text(seven, seven + strlen(seven) + 1);
  menu m(text.data(), 30, 8, 50, 18, 3, 7, 15);
  m.draw();
  press({down, 13});
  EXPECT_EQ(m.run(0), 1);
  // The frame lines are columns 30 and 50 and keep their colour 3; the bar fills the 19 columns
  // between them. Entry 1 is on row 11, and row 10, which the bar has left, is back in the text
  // colour 7.
  for (int column = 31; column <= 49; column++)
    EXPECT_EQ(attribute_at(column, 11), 15) << column;
  EXPECT_EQ(attribute_at(30, 11), 3);
  EXPECT_EQ(attribute_at(50, 11), 3);
  EXPECT_EQ(attribute_at(32, 10), 7);
}

TEST_F(menus_test, start_past_the_end_paints_below_the_last_entry) {
  int bar = 0;
  // The two entries are on rows 10 and 11, so a start of 2 puts the bar on row 12, where Enter
  // chooses nothing.
  EXPECT_EQ(run_menu("A\nB", 2, {13}, &bar), -1);
  EXPECT_EQ(bar, 12);
}

TEST_F(menus_test, marked_letters_lose_their_colour_once_the_bar_passed) {
  // The "~" takes no cell of its own: it colours the letter after it, here the B in column 32 of
  // row 11. Down puts the bar over that row, and Up repaints it in the plain colour 7 instead of
  // 14.
  char text[] = "~Alpha\n~Beta";
  menu m(text, 30, 8, 50, 18, 3, 7, 14);
  m.draw();
  EXPECT_EQ(attribute_at(32, 11), 14);
  press({down, up, 13});
  EXPECT_EQ(m.run(0), 0);
  EXPECT_EQ(attribute_at(32, 11), 7);
}

TEST_F(menus_test, the_bar_never_leaves_the_window) {
  // A start past the last entry, or an empty menu, must not walk the bar
  // over the frame or the screen around it.
  const std::initializer_list<int> nine_downs = {down, down, down, down, down,
                                                 down, down, down, down, 13};
  // The frame lines are rows 8 and 18. A start of 9 would be row 19, below the window, while 7 is
  // row 17, the last one inside. In the empty menu three Ups from row 10 would reach row 7, and
  // nine Downs row 19.
  struct {
    const char *text;
    int16_t start;
    std::initializer_list<int> keys;
    int16_t result;
  } cases[] = {
      {"A\nB", 9, {13}, -1},      // below the window: nothing painted
      {"A\nB", 7, {down, 13}, 0}, // Down from past the end wraps
      {"A\nB", 7, {down, down, 13}, 1},
      {"", 0, {up, up, up, 13}, -1}, // an empty menu stays put
      {"", 0, nine_downs, -1},
  };
  for (auto &c : cases) {
    headless_reset();
    // The ground has a colour that the menu does not use, so a bar painted outside the frame
    // shows.
    std::vector<screen_cell> ground(80 * 25, screen_cell{'.', 6});
    console_write_cells(1, 1, 80, 25, ground.data());
    std::vector<char> text(c.text, c.text + strlen(c.text) + 1);
    menu m(text.data(), 30, 8, 50, 18, 3, 7, 15);
    m.draw();
    press(c.keys);
    EXPECT_EQ(m.run(c.start), c.result) << c.start;
    // Rows 8 and 18 are the frame itself, rows 7 and 19 the ground just outside it.
    for (int column = 31; column <= 49; column++) {
      EXPECT_EQ(attribute_at(column, 8), 3) << c.start << " " << column;
      EXPECT_EQ(attribute_at(column, 18), 3) << c.start << " " << column;
      EXPECT_EQ(attribute_at(column, 7), 6) << c.start << " " << column;
      EXPECT_EQ(attribute_at(column, 19), 6) << c.start << " " << column;
    }
  }
}

// A list window of R = 5 visible rows: rows 4 to 8, indicators on 3 and 9.
struct list_fixture {
  std::vector<char> text;
  s_menu *list;
  // The list works on this text in place and top_line points into it, so the text has to stay
  // where it is while the list exists. Without a footer no box is added under the window.
  list_fixture(int entries, const char *footer = nullptr) {
    std::string t;
    for (int i = 0; i < entries; i++)
      t += (i ? "\n" : "") + std::string("entry ") + std::to_string(i);
    text.assign(t.begin(), t.end());
    text.push_back('\0');
    list = new s_menu(text.data(), 10, 2, 40, 10, 5, 7, 13, footer, 15);
    list->draw();
  }
  ~list_fixture() { delete list; }
  int bar() { return bar_row(12, 4, 8); }
  bool upper_lit() { return attribute_at(11, 3) == 13; }
  bool lower_lit() { return attribute_at(11, 9) == 13; }
  std::string row(int r) { return headless_text_at(12, r, 8); }
};

TEST_F(menus_test, list_shorter_than_the_window) {
  // A page would go to entry 5, but the last is 2, so the bar stops on row 4 + 2 = 6 and the view
  // does not move.
  list_fixture f(3);
  press({page_down, 27});
  EXPECT_EQ(f.list->run(0), -1);
  EXPECT_EQ(f.list->current, 2);
  EXPECT_EQ(f.bar(), 6);
  EXPECT_FALSE(f.upper_lit());
  EXPECT_FALSE(f.lower_lit());
  // An unlit indicator keeps its arrow and is only painted in colour 0. Whether it is lit can
  // therefore be told from the colour alone, not from the character.
  EXPECT_EQ(character_at(11, 3), 24);
  EXPECT_EQ(attribute_at(11, 3), 0);
}

TEST_F(menus_test, indicators_at_one_entry_more_than_the_rows) {
  list_fixture f(6); // R + 1
  press({27});
  f.list->run(0);
  EXPECT_FALSE(f.upper_lit());
  EXPECT_TRUE(f.lower_lit());
  EXPECT_EQ(headless_text_at(22, 9, 6), "*MORE*"); // (10 + 40) / 2 - 3
  EXPECT_EQ(character_at(39, 9), 25);
  // Four Downs bring the bar to the bottom row, 8. The fifth leaves it there and moves the view by
  // one, so entry 1 comes to the top.
  press({down, down, down, down, down, 27});
  f.list->run(0);
  EXPECT_EQ(f.list->top_index, 1);
  EXPECT_EQ(f.row(4), "entry 1 ");
  EXPECT_EQ(f.bar(), 8);
  EXPECT_TRUE(f.upper_lit());
  EXPECT_FALSE(f.lower_lit());
}

TEST_F(menus_test, paging_clamps_and_moves_the_view) {
  list_fixture f(12);
  // A page is the five visible rows. View and bar move together, so the bar stays on the top row.
  press({page_down, 27});
  f.list->run(0);
  EXPECT_EQ(f.list->current, 5);
  EXPECT_EQ(f.list->top_index, 5);
  EXPECT_EQ(f.bar(), 4);
  // Two more pages from 5 would give 15. The last entry is 11 and the view can start at 12 - 5 = 7
  // at most, which puts the bar on row 4 + 11 - 7 = 8.
  press({page_down, page_down, 27});
  f.list->run(f.list->current);
  EXPECT_EQ(f.list->current, 11);  // clamped to the last entry
  EXPECT_EQ(f.list->top_index, 7); // as far as the end allows
  EXPECT_EQ(f.bar(), 8);
  press({up, page_up, page_up, 27});
  f.list->run(f.list->current);
  EXPECT_EQ(f.list->current, 0); // clamped to the first
  EXPECT_EQ(f.list->top_index, 0);
  EXPECT_EQ(f.bar(), 4);
  EXPECT_EQ(f.row(4), "entry 0 ");
}

TEST_F(menus_test, empty_lines_scroll_both_ways) {
  // An empty line starts at its own "\n"; scrolling back over it must
  // land there, not on the line before.
  char text[] = "a\n\n\nb\nc\nd\ne\nf";
  s_menu list(text, 10, 2, 40, 10, 5, 7, 13, nullptr, 0);
  list.draw();
  // There are eight entries, two of them empty. Seven Downs reach the last with the view at 8 - 5
  // = 3, and four Ups bring the bar to the top row without scrolling. From here each further Up
  // has to scroll by one line.
  press({down, down, down, down, down, down, down, up, up, up, up, 27});
  list.run(0);
  EXPECT_EQ(list.top_index, 3); // the bar on the top row
  EXPECT_EQ(list.current, 3);
  EXPECT_EQ(headless_text_at(12, 4, 2), "b ");
  struct {
    int top_index;
    const char *top_line;
    const char *first_row;
  } steps[] = {{2, "\nb", "  "}, {1, "\n\nb", "  "}, {0, "a\n", "a "}};
  for (auto &step : steps) {
    press({up, 27});
    list.run(list.current);
    EXPECT_EQ(list.top_index, step.top_index);
    // top_line runs on to the end of the whole text, so only its beginning is compared.
    EXPECT_EQ(std::string(list.top_line).substr(0, strlen(step.top_line)),
              step.top_line);
    EXPECT_EQ(headless_text_at(12, 4, 2), step.first_row);
  }
  // The same address, not just the same letters: scrolling back ends exactly at the start of the
  // text.
  EXPECT_EQ(list.top_line, text);
}

TEST_F(menus_test, up_and_down_stop_at_the_ends) {
  list_fixture f(3);
  // Unlike in a plain menu, Up on the first entry does not wrap to the last.
  press({up, 13});
  EXPECT_EQ(f.list->run(0), 0);
  press({down, down, down, down, 13});
  EXPECT_EQ(f.list->run(0), 2);
  press({left, right, 13}); // ignored
  EXPECT_EQ(f.list->run(1), 1);
}

TEST_F(menus_test, start_below_the_view_scrolls_it_to_the_top_row) {
  list_fixture f(12);
  press({13});
  EXPECT_EQ(f.list->run(6), 6);
  EXPECT_EQ(f.list->top_index, 6);
  EXPECT_EQ(f.bar(), 4);
  list_fixture g(12);
  press({13});
  // Entry 10 cannot be on the top row, since the view starts at 7 at the latest; the bar is on row
  // 4 + 10 - 7 = 7 instead.
  EXPECT_EQ(g.list->run(10), 10);
  EXPECT_EQ(g.list->top_index, 7); // the end of the list limits the scroll
  EXPECT_EQ(g.bar(), 7);
}

TEST_F(menus_test, empty_list) {
  char text[] = "";
  s_menu list(text, 10, 2, 40, 10, 5, 7, 13, nullptr, 0);
  list.draw();
  // No key moves the bar off the first row, and Enter gives the same -1 as Esc, so a caller cannot
  // tell the two apart here.
  press({up, down, page_up, page_down, 13});
  EXPECT_EQ(list.run(0), -1);
  EXPECT_EQ(bar_row(12, 4, 8), 4);
  press({27});
  EXPECT_EQ(list.run(0), -1);
}

TEST_F(menus_test, letter_c_and_the_footer_box) {
  {
    // The footer adds two rows below the window: row 10, otherwise its bottom line, becomes a
    // divider, row 11 holds the text and row 12 closes the box. The inner block destroys the list,
    // so that the rows can be checked afterwards.
    list_fixture f(3, "Press 'C' to Create");
    EXPECT_EQ(character_at(10, 10), 204);
    EXPECT_EQ(character_at(40, 10), 185);
    EXPECT_EQ(character_at(10, 11), 186);
    EXPECT_EQ(character_at(40, 11), 186);
    EXPECT_EQ(character_at(10, 12), 200);
    EXPECT_EQ(character_at(40, 12), 188);
    EXPECT_EQ(character_at(25, 12), 205);
    EXPECT_EQ(headless_text_at(15, 11, 19), "Press 'C' to Create");
    EXPECT_EQ(attribute_at(15, 11), 13);
    EXPECT_EQ(attribute_at(10, 12), 5);
    press({'C'});
    EXPECT_EQ(f.list->run(0), -2);
    press({'c'});
    EXPECT_EQ(f.list->run(0), -2);
  }
  // The footer rows come back when the list is destroyed.
  EXPECT_EQ(character_at(10, 11), ' ');
  EXPECT_EQ(character_at(10, 12), ' ');
  list_fixture g(3);
  // Without a footer the letter still ends the run, but as -1 and not as the -2 that asks for a
  // new entry.
  press({'c'});
  EXPECT_EQ(g.list->run(0), -1);
}

TEST_F(menus_test, a_long_footer_stays_inside_its_box) {
  std::vector<screen_cell> ground(80 * 25, screen_cell{'.', 6});
  console_write_cells(1, 1, 80, 25, ground.data());
  {
    list_fixture f(3, "Press 'C' to Create a Mobile, or anything else");
    EXPECT_EQ(character_at(40, 11), 186);
    EXPECT_EQ(attribute_at(40, 11), 5);
    // The text starts in column 15 and the frame is in column 40, which leaves 25 cells, columns
    // 15 to 39. The rest of the footer is dropped.
    EXPECT_EQ(headless_text_at(15, 11, 25), "Press 'C' to Create a Mob");
    EXPECT_EQ(character_at(41, 11), '.');
    EXPECT_EQ(character_at(1, 12), '.');
  }
  // Once the list is gone, the characters under the window and its footer box are all back.
  for (int row = 1; row <= 25; row++)
    ASSERT_EQ(headless_row_text(row), std::string(80, '.')) << row;
}

TEST_F(menus_test, flag_menu_marks_and_toggles) {
  char text[] = "one\ntwo\nthree";
  // One mark for each entry with a line break between them, so the mark of entry n is at index 2 *
  // n. The casts here and below are needed because a plain char may be signed and would then not
  // compare equal to the mark's code.
  char marks[] = {' ', '\n', static_cast<char>(check_mark), '\n', ' ', '\0'};
  flag_menu list(text, marks, 29, 6, 52, 20, 4, 7, 12);
  list.draw();
  EXPECT_EQ(character_at(31, 8), ' ');
  EXPECT_EQ(character_at(31, 9), check_mark);
  EXPECT_EQ(attribute_at(31, 9), 10);
  EXPECT_EQ(headless_text_at(33, 8, 3), "one");
  // Enter returns the entry and changes its mark in the caller's own buffer.
  press({13});
  EXPECT_EQ(list.run(0), 0);
  EXPECT_EQ(static_cast<unsigned char>(marks[0]), check_mark);
  press({27}); // the next run shows it
  EXPECT_EQ(list.run(0), -1);
  EXPECT_EQ(character_at(31, 8), check_mark);
  // Entry 1 was marked from the start, so Enter clears it; its mark is at index 2.
  press({down, 13});
  EXPECT_EQ(list.run(0), 1);
  EXPECT_EQ(marks[2], ' ');
  // The bar runs from the list column, not over the marks.
  EXPECT_EQ(attribute_at(33, 9), 15);
  EXPECT_EQ(attribute_at(31, 9), 10);
}

TEST_F(menus_test, flag_menu_enter_past_the_marks_changes_nothing) {
  // Three entries but a mark for the first only: the storage after the
  // marks belongs to someone else.
  char text[] = "a\nb\nc";
  // The marks end at the zero in index 1. Entry 2 would have its mark at index 4, among the x
  // cells, so a toggle that only counted ahead would overwrite one of them.
  char storage[] = {' ', '\0', 'x', 'x', 'x', 'x', '\0'};
  flag_menu list(text, storage, 29, 6, 52, 20, 4, 7, 12);
  list.draw();
  press({13});
  EXPECT_EQ(list.run(2), 2);
  EXPECT_STREQ(storage + 2, "xxxx");
  EXPECT_EQ(storage[0], ' ');
  // After the refused toggle, the entry that does have a mark still takes one.
  press({13});
  EXPECT_EQ(list.run(0), 0);
  EXPECT_EQ(static_cast<unsigned char>(storage[0]), check_mark);
}

TEST_F(menus_test, flag_menu_cuts_names_narrower_and_empty_list) {
  char text[] = "a name longer than eighteen";
  char marks[] = {' ', '\0'};
  // The constructor itself cuts the names, in the caller's buffer and before anything is drawn.
  // The text must therefore be writable, and what follows the 18th character is lost to the caller
  // as well.
  flag_menu list(text, marks, 29, 6, 52, 20, 4, 7, 12);
  EXPECT_STREQ(text, "a name longer than");
  char empty[] = "";
  char no_marks[] = "";
  flag_menu none(empty, no_marks, 29, 6, 52, 20, 4, 7, 12);
  none.draw();
  // With neither names nor marks, Enter has nothing to toggle and returns -1.
  press({down, 13});
  EXPECT_EQ(none.run(0), -1);
}

} // namespace
