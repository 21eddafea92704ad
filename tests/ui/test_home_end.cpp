// Home and End in menus, scrolling lists and flag lists: the bar goes to
// the first or the last entry and the view follows it.
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "ui/s_menu.h"
#include "ui/textwin.h"

namespace {

const int home = extended(key_home), end_key = extended(key_end);
const int down = extended(key_down), up = extended(key_up);

class home_end_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
};

// Rows whose first list cell carries the bar colour.
std::vector<int> bar_rows(int column, int first_row, int last_row, int bar) {
  std::vector<int> rows;
  for (int row = first_row; row <= last_row; row++)
    if (attribute_at(column, row) == bar)
      rows.push_back(row);
  return rows;
}

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 0; i < count; i++)
    text += (i ? "\n" : "") + std::string("entry ") + std::to_string(i);
  return text;
}

TEST_F(home_end_test, menu_bar_goes_to_the_first_and_last_entry) {
  struct {
    int16_t start;
    std::initializer_list<int> keys;
    int16_t result;
  } cases[] = {
      {3, {home, 13}, 0},          {3, {end_key, 13}, 6},
      {0, {end_key, home, 13}, 0}, {6, {end_key, 13}, 6},
      {0, {end_key, down, 13}, 0}, // the wrap still works from there
      {9, {home, 13}, 0},          // a bar outside the entries comes back
  };
  for (auto &c : cases) {
    headless_reset();
    char text[] = "A\nB\nC\nD\nE\nF\nG";
    menu m(text, 30, 8, 50, 18, 3, 7, 15);
    m.draw();
    press(c.keys);
    EXPECT_EQ(m.run(c.start), c.result) << c.start;
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(bar_rows(31, 9, 17, 15), std::vector<int>{10 + c.result})
        << c.start;
    // The bar covers its whole row between the frame lines.
    EXPECT_EQ(attribute_at(49, 10 + c.result), 15);
  }
}

TEST_F(home_end_test, empty_menu_ignores_them) {
  char text[] = "";
  menu m(text, 30, 8, 50, 18, 3, 7, 15);
  m.draw();
  press({end_key, home, 13});
  EXPECT_EQ(m.run(0), -1);
  EXPECT_EQ(m.current, 0);
  EXPECT_EQ(bar_rows(31, 9, 17, 15), std::vector<int>{10});
  EXPECT_EQ(character_at(30, 9), 186); // the frame is untouched
}

// 30 entries in a window of R = 5 rows (rows 4 to 8).
struct long_list {
  std::string source = numbered_lines(30);
  std::vector<char> text{source.begin(), source.end()};
  s_menu *list;
  long_list() {
    text.push_back('\0');
    list = new s_menu(text.data(), 10, 2, 40, 10, 5, 7, 13, nullptr, 0);
    list->draw();
  }
  ~long_list() { delete list; }
  std::string row(int r) { return headless_text_at(12, r, 8); }
  bool upper_lit() { return attribute_at(11, 3) == 13; }
  bool lower_lit() { return attribute_at(11, 9) == 13; }
};

TEST_F(home_end_test, end_scrolls_the_last_entry_onto_the_bottom_row) {
  long_list f;
  press({end_key, 13});
  EXPECT_EQ(f.list->run(2), 29);
  EXPECT_EQ(f.list->top_index, 25);
  EXPECT_EQ(f.row(4), "entry 25");
  EXPECT_EQ(f.row(8), "entry 29");
  EXPECT_EQ(bar_rows(12, 4, 8, 15), std::vector<int>{8});
  EXPECT_EQ(attribute_at(39, 8), 15); // to x2 - 1
  press({27});
  f.list->run(29); // draws the indicators before the key
  EXPECT_TRUE(f.upper_lit());
  EXPECT_FALSE(f.lower_lit());
}

TEST_F(home_end_test, home_scrolls_back_to_the_top) {
  long_list f;
  press({end_key, up, up, home, 13});
  EXPECT_EQ(f.list->run(0), 0);
  EXPECT_EQ(f.list->top_index, 0);
  EXPECT_EQ(f.list->top_line, f.text.data());
  EXPECT_EQ(f.row(4), "entry 0 ");
  EXPECT_EQ(f.row(8), "entry 4 ");
  EXPECT_EQ(bar_rows(12, 4, 8, 15), std::vector<int>{4});
  press({27});
  f.list->run(0);
  EXPECT_FALSE(f.upper_lit());
  EXPECT_TRUE(f.lower_lit());
}

TEST_F(home_end_test, from_the_middle_and_from_near_the_end) {
  long_list f;
  // The view starts at entry 10; the bar moves inside it first.
  press({down, down, home, 13});
  EXPECT_EQ(f.list->run(10), 0);
  EXPECT_EQ(f.list->top_index, 0);
  headless_reset();
  long_list g;
  press({13});
  g.list->run(27); // the view ends at the last entry
  EXPECT_EQ(g.list->top_index, 25);
  press({end_key, 13});
  EXPECT_EQ(g.list->run(27), 29);
  EXPECT_EQ(g.list->top_index, 25);
  EXPECT_EQ(bar_rows(12, 4, 8, 15), std::vector<int>{8});
}

TEST_F(home_end_test, short_and_empty_lists) {
  {
    std::string source = numbered_lines(3);
    std::vector<char> text(source.begin(), source.end());
    text.push_back('\0');
    s_menu list(text.data(), 10, 2, 40, 10, 5, 7, 13, nullptr, 0);
    list.draw();
    press({end_key, 13});
    EXPECT_EQ(list.run(0), 2);
    EXPECT_EQ(list.top_index, 0);
    EXPECT_EQ(bar_rows(12, 4, 8, 15), std::vector<int>{6});
  }
  headless_reset();
  char empty[] = "";
  s_menu list(empty, 10, 2, 40, 10, 5, 7, 13, nullptr, 0);
  list.draw();
  press({end_key, home, 13});
  EXPECT_EQ(list.run(0), -1);
  EXPECT_EQ(list.current, 0);
  EXPECT_EQ(list.top_index, 0);
}

TEST_F(home_end_test, flag_list_keeps_its_marks_in_view) {
  std::string source = numbered_lines(12);
  std::vector<char> text(source.begin(), source.end());
  text.push_back('\0');
  // Entry 11 (the last) is marked, entry 0 is marked.
  std::string marks_source;
  for (int i = 0; i < 12; i++)
    marks_source += std::string(1, i == 0 || i == 11 ? char(check_mark) : ' ') +
                    (i < 11 ? "\n" : "");
  std::vector<char> marks(marks_source.begin(), marks_source.end());
  marks.push_back('\0');
  flag_menu list(text.data(), marks.data(), 10, 2, 40, 10, 5, 7, 13);
  list.draw();
  press({end_key, 27});
  EXPECT_EQ(list.run(0), -1);
  EXPECT_EQ(list.current, 11);
  EXPECT_EQ(list.top_index, 7);
  EXPECT_EQ(headless_text_at(14, 8, 8), "entry 11");
  EXPECT_EQ(character_at(12, 8), check_mark);
  EXPECT_EQ(attribute_at(12, 8), 10);
  EXPECT_EQ(character_at(12, 4), ' '); // entry 7 has none
  EXPECT_EQ(bar_rows(14, 4, 8, 15), std::vector<int>{8});
  press({home, 13}); // Enter toggles the first entry's mark off
  EXPECT_EQ(list.run(11), 0);
  EXPECT_EQ(list.top_index, 0);
  EXPECT_EQ(marks[0], ' ');
  EXPECT_EQ(headless_text_at(14, 4, 8), "entry 0 ");
}

} // namespace
