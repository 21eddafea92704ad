// Walk-through output on screen: lines wrap at words as in a MUD client,
// and PgUp and PgDn at the prompt page back through what scrolled away.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/walk/walk_fixture.h"
#include "walk/scrollback.h"
#include "walk/walk.h"

namespace {

const int page_up = extended(key_page_up);
const int page_down = extended(key_page_down);
const char *const notice = " -- scrolled back: PgDn returns --";

std::string padded(const std::string &text) {
  return text + std::string(text.size() < 80 ? 80 - text.size() : 0, ' ');
}

// The rows the walk has written so far, from the first: its transcript
// cut at the line breaks (none of these walks prints a line past column
// 80). The last one is the prompt row still being written.
std::vector<std::string> printed_rows() {
  std::vector<std::string> rows;
  std::string text = headless_transcript();
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      rows.push_back(text.substr(start));
      return rows;
    }
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

struct screen_copy {
  std::vector<screen_cell> cells;
  int column, row;
  bool cursor;
  bool operator==(const screen_copy &other) const {
    if (column != other.column || row != other.row || cursor != other.cursor)
      return false;
    for (size_t i = 0; i < cells.size(); i++)
      if (cells[i].character != other.cells[i].character ||
          cells[i].attribute != other.cells[i].attribute)
        return false;
    return true;
  }
};

screen_copy copy_screen() {
  screen_copy copy;
  copy.cells.resize(screen_columns * screen_rows);
  console_read_cells(1, 1, screen_columns, screen_rows, copy.cells.data());
  copy.column = console_cursor_column();
  copy.row = console_cursor_row();
  copy.cursor = console_cursor_visible();
  return copy;
}

class scrollback_test : public walk_test {
protected:
  // Types the lines, then presses the keys, and leaves the walk waiting.
  void walk_then(const std::vector<std::string> &lines,
                 std::initializer_list<int> keys) {
    for (const std::string &line : lines)
      headless_keys(line + "\r");
    press(keys);
    leave_waiting([this] { walk_through_mode(area); });
  }
  // The page whose bottom row is printed row `bottom` shows the 24 rows up
  // to it, and the notice below.
  void expect_page(const std::vector<std::string> &rows, int bottom) {
    int first = bottom - 23 < 0 ? 0 : bottom - 23;
    for (int row = 1; row <= 24; row++) {
      int line = first + row - 1;
      std::string expected = line <= bottom ? padded(rows[line]) : padded("");
      EXPECT_EQ(headless_row_text(row), expected) << "row " << row;
    }
    EXPECT_EQ(headless_row_text(25), padded(notice));
    for (int column = 1; column <= 80; column++)
      EXPECT_EQ(attribute_at(column, 25), column <= 34 ? 14 : 7) << column;
    EXPECT_FALSE(console_cursor_visible());
  }
  const std::vector<std::string> four_helps = {"help", "help", "help", "help"};
};

TEST_F(scrollback_test, page_up_shows_the_rows_above_the_screen) {
  walk_then(four_helps, {page_up});
  std::vector<std::string> rows = printed_rows();
  int last = static_cast<int>(rows.size()) - 1;
  ASSERT_GT(last, 60);
  // The live screen showed rows last - 24 to last; the first page ends
  // with its top row.
  expect_page(rows, last - 24);
  EXPECT_EQ(headless_row_text(24), padded(rows[last - 24]));

  headless_reset();
  walk_then(four_helps, {page_up, page_up});
  expect_page(rows, last - 48);
}

TEST_F(scrollback_test, page_up_stops_at_the_first_row) {
  walk_then(four_helps, {page_up, page_up, page_up, page_up, page_up});
  std::vector<std::string> rows = printed_rows();
  expect_page(rows, 23);
  EXPECT_EQ(headless_text_at(1, 1, 16), " [300] The Gate ");
  // Back down from the start, one page at a time.
  headless_reset();
  walk_then(four_helps, {page_up, page_up, page_up, page_up, page_down});
  expect_page(rows, 47);
}

TEST_F(scrollback_test, page_down_returns_to_the_live_screen_exactly) {
  walk_then(four_helps, {});
  screen_copy live = copy_screen();
  ASSERT_TRUE(live.cursor);
  struct {
    const char *name;
    std::initializer_list<int> keys;
  } cases[] = {{"PgDn while live does nothing", {page_down}},
               {"one page and back", {page_up, page_down}},
               {"two pages and back", {page_up, page_up, page_down, page_down}},
               {"past the start and back",
                {page_up, page_up, page_up, page_up, page_down, page_down,
                 page_down, page_down}}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    headless_reset();
    walk_then(four_helps, c.keys);
    EXPECT_TRUE(copy_screen() == live) << headless_screen_text();
  }
}

TEST_F(scrollback_test, another_key_returns_and_is_typed) {
  walk_then(four_helps, {page_up, page_up});
  std::string before = headless_transcript();
  headless_reset();
  walk_then(four_helps, {page_up, page_up, 'l', 'x', 8, 'o', 'o', 'k', 13});
  // The line typed while scrolled back is the command that ran.
  EXPECT_EQ(headless_transcript(),
            before + "look\n" + view_300 + std::string(prompt));
  int row = console_cursor_row();
  EXPECT_EQ(row, 25);
  EXPECT_EQ(headless_row_text(row), padded("<1000hp 1000ma 1000mv > "));
  EXPECT_EQ(headless_text_at(1, 25 - 14, 28), "<1000hp 1000ma 1000mv > look");
  EXPECT_EQ(headless_text_at(1, 25 - 13, 16), " [300] The Gate ");
  EXPECT_TRUE(console_cursor_visible());

  // Enter alone while scrolled back returns and sends the empty line.
  headless_reset();
  walk_then(four_helps, {page_up, 13});
  EXPECT_EQ(headless_transcript(), before + "\n" + std::string(prompt));
  EXPECT_EQ(headless_row_text(25), padded("<1000hp 1000ma 1000mv > "));
}

TEST_F(scrollback_test, keeps_the_last_thousand_rows) {
  std::vector<std::string> helps(50, "help");
  std::vector<int> keys(60, page_up);
  for (const std::string &line : helps)
    headless_keys(line + "\r");
  press(keys);
  leave_waiting([this] { walk_through_mode(area); });
  std::vector<std::string> rows = printed_rows();
  int last = static_cast<int>(rows.size()) - 1;
  ASSERT_GT(last, 1100);
  // Finished rows are 0 .. last - 1; the oldest kept is last - 1000.
  EXPECT_EQ(scrollback_rows, 1000);
  expect_page(rows, last - 1000 + 23);
  EXPECT_NE(headless_row_text(1), padded(rows[last - 1001]));
}

TEST_F(scrollback_test, a_new_visit_starts_with_nothing_kept) {
  headless_keys("help\rhelp\rquit\r");
  walk_through_mode(area);
  EXPECT_EQ(scrollback_kept_rows(), 0);
  headless_reset();
  walk_then({}, {page_up, page_up});
  // Only this visit's entry view is there to page through.
  std::vector<std::string> rows = printed_rows();
  expect_page(rows, static_cast<int>(rows.size()) - 1);
  EXPECT_EQ(headless_text_at(1, 1, 16), " [300] The Gate ");
}

// Word wrap: the north exit's description of the gate is printed by
// "look north" as one line.
class word_wrap_test : public walk_test {
protected:
  // Runs "look north" with the description and gives the screen row on
  // which the description begins.
  int look_at(const std::string &description) {
    room_class *gate = find_room(300);
    free(gate->exits[0].description);
    gate->exits[0].description = copy_text(description.c_str());
    headless_keys("look north\r");
    leave_waiting([this] { walk_through_mode(area); });
    // The description, an empty row and the prompt end the screen.
    for (int row = 1; row <= 25; row++)
      if (headless_text_at(1, row, 28) == "<1000hp 1000ma 1000mv > look")
        return row + 1;
    ADD_FAILURE() << headless_screen_text();
    return 1;
  }
};

TEST_F(word_wrap_test, lines_break_at_their_last_blank_before_column_81) {
  std::string a70(70, 'a'), a80(80, 'a'), x85(85, 'x');
  struct {
    const char *name;
    std::string text;
    std::vector<std::string> rows; // the rows it takes on screen
  } cases[] = {
      {"at the last blank", a70 + " bcdefghijk lm", {a70, "bcdefghijk lm"}},
      {"a blank in column 81 is the break", a80 + " next", {a80, "next"}},
      {"a full row ends the line without an empty row", a80, {a80}},
      {"a word of 85 characters is split",
       x85,
       {std::string(80, 'x'), "xxxxx"}},
      {"a long word after a short one",
       "ab " + x85,
       {"ab", std::string(80, 'x'), "xxxxx"}},
      {"several breaks", a70 + " " + a70 + " end", {a70, a70 + " end"}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    headless_reset();
    int row = look_at(c.text);
    for (const std::string &expected : c.rows)
      EXPECT_EQ(headless_row_text(row++), padded(expected));
    EXPECT_EQ(headless_row_text(row++), padded(""));
    EXPECT_EQ(headless_row_text(row), padded("<1000hp 1000ma 1000mv > "));
    // The text itself is printed as it is; only the screen breaks it.
    EXPECT_NE(headless_transcript().find("look north\n" + c.text + "\n"),
              std::string::npos);
  }
}

TEST_F(word_wrap_test, wrapped_rows_page_back_as_they_were_shown) {
  std::string a70(70, 'a');
  std::string text = a70 + " bcdefghijk lm";
  room_class *gate = find_room(300);
  free(gate->exits[0].description);
  gate->exits[0].description = copy_text(text.c_str());
  headless_keys("look north\rhelp\rhelp\r");
  press({page_up, page_up, page_up});
  leave_waiting([this] { walk_through_mode(area); });
  int row = 1;
  while (row <= 24 && headless_text_at(1, row, 70) != a70)
    row++;
  ASSERT_LE(row, 23) << headless_screen_text();
  EXPECT_EQ(headless_row_text(row + 1), padded("bcdefghijk lm"));
  EXPECT_EQ(headless_row_text(25), padded(notice));
}

TEST_F(word_wrap_test, worn_objects_keep_their_column) {
  // The object stands at column 25 after a short location and over a long
  // one; its line then breaks at a word like any other.
  const std::string tags = "(Invis) (Red Aura) (Magical) (Glowing) (Humming) a";
  struct {
    const char *list;
    std::string row;
  } cases[] = {
      {nullptr, "<Worn - Body>           " + tags},
      {"Floating Around The Head Far~ 5\nEND~\n",
       "<Worn - Floating Around " + tags},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.row);
    headless_reset();
    if (c.list != nullptr)
      write_file("WEARLOC.LST", c.list);
    headless_keys("look guard\r");
    leave_waiting([this] { walk_through_mode(area); });
    int row = 1;
    while (row <= 25 && headless_text_at(1, row, 8) != "<Worn - ")
      row++;
    ASSERT_LE(row, 24) << headless_screen_text();
    EXPECT_EQ(headless_row_text(row), padded(c.row));
    EXPECT_EQ(headless_row_text(row + 1), padded("breastplate"));
    EXPECT_EQ(headless_text_at(1, row + 2, 8), "<Worn - ");
  }
}

} // namespace
