// Searching the rows of a list: which row holds a text, "/" on the bottom
// row, "n" and "N" going on, and "Not Found.".
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

TEST(next_row_holding, finds_the_next_row_going_round) {
  const char *text = "#1: The Gate\n#2: a city guard\n\n#3: A GUARD post\n"
                     "#4: gate";
  struct {
    int32_t last, after;
    const char *wanted;
    int32_t row;
  } const cases[] = {
      {4, 0, "guard", 1},    {4, 1, "guard", 3},   {4, 3, "guard", 1}, // round
      {4, 0, "GATE", 4},     {4, 4, "gate", 0},    {4, 3, "Post", 3},  // itself
      {4, -1, "#1:", 0},     {4, 0, "e g", 0},     {4, 0, "zzz", -1},
      {4, 0, "", -1},        {4, 0, "post x", -1}, {2, 0, "post", -1}, // last
      {4, 2, "#4: gate", 4}, // the last row, without a line break
  };
  for (const auto &c : cases)
    EXPECT_EQ(next_row_holding(text, c.last, c.after, c.wanted), c.row)
        << c.wanted << " after " << c.after;
  EXPECT_EQ(next_row_holding("", -1, 0, "a"), -1);
}

class list_search_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }

  // A list at (21, 6)-(59, 20) with a footer, searching its rows.
  int16_t run(const char *rows, const std::string &keys, bool gathers = false,
              const char *searched = "") {
    list.reset(); // its screen comes back before the next one is made
    text.assign(rows, rows + strlen(rows) + 1);
    list.reset(new s_menu(text.data(), 21, 6, 59, 20, 4, 7, 12,
                          "Press 'C' to Create", 26));
    list->searches_rows = true;
    list->gathers_vnums = gathers;
    list->searched = searched;
    list->draw();
    press_script(keys);
    return list->run(0);
  }
  // The screen row of the bar, judged at column 40.
  static int bar() {
    int found = 0;
    for (int row = 8; row <= 18; row++)
      if (attribute_at(40, row) == 15)
        found = found == 0 ? row : -1;
    return found;
  }

  std::vector<char> text;
  std::unique_ptr<s_menu> list;
};

const char *const rows = "#3001: the mayor\n#3002: a Guard\n#3003: a dog\n"
                         "#3004: a guard captain";

TEST_F(list_search_test, slash_asks_on_the_bottom_row) {
  util_class().put_line("kept", 1, 25, 80, 3);
  leave_waiting([&] { run(rows, "/gu"); });
  EXPECT_EQ(headless_text_at(1, 25, 12), " Search: gu ");
  EXPECT_EQ(colours_at(1, 25, 12), std::string(12, 'f'));
  EXPECT_TRUE(console_cursor_visible());
  EXPECT_EQ(console_cursor_column(), 12);
  EXPECT_EQ(console_cursor_row(), 25);
  // Enter or Esc gives the row back.
  for (const char *ending : {"\r", "\x1b"}) {
    leave_waiting([&] { run(rows, std::string("/gu") + ending); });
    EXPECT_EQ(headless_text_at(1, 25, 5), "kept ") << ending[0];
    EXPECT_EQ(attribute_at(1, 25), 3);
    EXPECT_FALSE(console_cursor_visible());
  }
}

TEST_F(list_search_test, keys_and_where_the_bar_goes) {
  struct {
    const char *keys;
    int bar;
    const char *searched; // afterwards
  } const cases[] = {
      {"/guard\r", 9, "guard"},
      {"/GUARD\rn", 11, "GUARD"},
      {"/guard\rnN", 9, "guard"}, // round past the last row
      {"/guard\x1b", 8, ""},      // Esc: no search
      {"/\r", 8, ""},             // nothing typed: none either
      {"n/guard\x1bN", 8, ""},    // nothing searched yet
      {"/dog\r/mayor\r", 8, "mayor"},
      {"/a \rn", 10, "a"},       // the blank at the end goes
      {"/#3003\r", 10, "#3003"}, // the vnum is shown text too
      {"3", 8, ""},              // no vnums gathered in this list
  };
  for (const auto &c : cases) {
    headless_reset();
    leave_waiting([&] { run(rows, c.keys); });
    EXPECT_EQ(bar(), c.bar) << c.keys;
    EXPECT_EQ(list->searched, c.searched) << c.keys;
  }
}

TEST_F(list_search_test, a_text_no_row_holds_is_not_found) {
  leave_waiting([&] { run(rows, "{down}/cat\r"); });
  EXPECT_EQ(character_at(19, 8), 201);
  EXPECT_EQ(attribute_at(19, 8), 4);
  EXPECT_EQ(headless_text_at(21, 11, 14), "   Not Found. ");
  // Its key closes it and the bar stays; "n" says so again.
  leave_waiting([&] { run(rows, "{down}/cat\r n"); });
  EXPECT_EQ(headless_text_at(21, 11, 14), "   Not Found. ");
  leave_waiting([&] { run(rows, "{down}/cat\r n "); });
  EXPECT_EQ(bar(), 9);
  EXPECT_EQ(headless_text_at(23, 11, 14), "#3004: a guard");
  // In an empty list nothing is found.
  leave_waiting([&] { run("", "/a\r"); });
  EXPECT_EQ(headless_text_at(21, 11, 14), "   Not Found. ");
}

TEST_F(list_search_test, only_the_text_shown_in_the_rows_is_searched) {
  // The window shows 35 characters of a row.
  std::string long_rows =
      "#1: short\n#2: " + std::string(26, 'x') + "shown" + "hidden\n#3: hidden";
  leave_waiting([&] { run(long_rows.c_str(), "/hidden\r"); });
  EXPECT_EQ(bar(), 10);
  leave_waiting([&] { run(long_rows.c_str(), "/xsho\r"); });
  EXPECT_EQ(bar(), 9);
}

TEST_F(list_search_test, the_lists_own_keys_stay) {
  EXPECT_EQ(run(rows, "/guard\r\r"), 1);
  EXPECT_EQ(run(rows, "/guard\rC"), -2);
  EXPECT_EQ(run(rows, "/guard\r\x1b"), -1);
  EXPECT_EQ(run(rows, "n\r", false, "captain"), 3); // handed in
  // Digits still gather where the list gathers them.
  EXPECT_EQ(run(rows, "3003\r", true), 2);
  leave_waiting([&] { run(rows, "300", true); });
  EXPECT_EQ(headless_text_at(1, 25, 11), " Vnum: 300 ");
  EXPECT_EQ(run(rows, "3003/guard\r\r", true), 3); // from the row typed
  EXPECT_EQ(headless_keys_left(), 0);
}

} // namespace
