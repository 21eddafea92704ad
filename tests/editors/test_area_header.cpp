// The area header window: its frame, labels and values, the area string,
// the area number with its clamp at 310, and what a new number changes.
#include <cstdlib>
#include <string>
#include <vector>

#include "editors/area_header.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

namespace {

const int enter = key_enter;
const int esc = key_escape;

class area_header_test : public editor_test {
protected:
  void look() {
    leave_waiting([&] { area_header_window(area); });
  }
  // Adds the Esc that closes the window, so callers pass only what comes before it. Keys queued
  // earlier are read first: a case that ends its entry with Esc needs this second one to leave the
  // window.
  void run(std::vector<int> keys) {
    keys.push_back(esc);
    press(keys);
    area_header_window(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
};

TEST_F(area_header_test, window_labels_and_values) {
  area.area_string = copy_text("{ 5 20} AreaForge Saltmere Harbour");
  area.area_number = 42;
  look();
  expect_frame(9, 10, 72, 15, 5);
  expect_marked(11, 12, "~1~. Area String:", 'd', 'b');
  expect_marked(11, 13, "~2~. Area Number(For Creates):", 'd', 'b');
  expect_shown(27, 12, 70, "{ 5 20} AreaForge Saltmere Harbour", 'f');
  expect_shown(40, 13, 57, "42", 'f');
  expect_shown(10, 11, 71, "", 'd'); // the margin in the window's text colour
  // The value fields end at columns 70 and 57. The cell after each must keep the window's own
  // colour, 13, or the field was painted too wide.
  EXPECT_EQ(attribute_at(71, 12), 13);
  EXPECT_EQ(attribute_at(58, 13), 13);
}

TEST_F(area_header_test, a_missing_or_long_string_fits_its_columns) {
  look();
  expect_shown(27, 12, 70, "", 'f');
  fresh_screen();
  std::string long_text(60, 'x');
  // The field runs from column 27 to 70, 44 cells. Index 43 lands on 27 + 43 = 70, so 'E' marks
  // the last character that fits and column 71 must stay blank.
  long_text[43] = 'E';
  area.area_string = copy_text(long_text.c_str());
  look();
  expect_shown(27, 12, 70, long_text.substr(0, 44), 'f');
  EXPECT_EQ(character_at(70, 12), 'E');
  EXPECT_EQ(character_at(71, 12), ' ');
}

TEST_F(area_header_test, key_1_types_the_area_string) {
  // Esc keeps the old string, while Enter on a missing one stores an empty string, which
  // EXPECT_STREQ tells apart from null. The last case types 43 characters and keeps 40.
  struct {
    const char *old_text;
    const char *typed;
    const char *expected;
  } cases[] = {
      {nullptr, "{ 1 50} Me Town\r", "{ 1 50} Me Town"},
      {"Old", "\x1b", "Old"},
      {nullptr, "\r", ""},
      {"Town", "New \r", "New Town"}, // typing inserts
      {nullptr, "0123456789012345678901234567890123456789XYZ\r",
       "0123456789012345678901234567890123456789"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    // The area owns its string, so the old one is freed before it is replaced.
    free(area.area_string);
    area.area_string = copy_text(c.old_text);
    headless_key('1');
    headless_keys(c.typed);
    run({});
    EXPECT_STREQ(area.area_string, c.expected) << c.typed;
  }
}

TEST_F(area_header_test, key_2_keeps_the_number_at_310_or_below) {
  // The field takes three digits, so "1234" becomes 123 and is not clamped. The limit applies to
  // the result whether or not a number was typed: 320 with Enter and 326 with Esc both end at 310,
  // while 7 stays 7.
  struct {
    int16_t old_number;
    const char *typed;
    int16_t expected;
  } cases[] = {
      {3, "999\r", 310},  {3, "250\r", 250}, {3, "310\r", 310},
      {3, "311\r", 310},  {3, "0\r", 0},     {3, "1234\r", 123},
      {7, "\r", 7},       {7, "\x1b", 7},    {320, "\r", 310},
      {326, "\x1b", 310},
  };
  for (const auto &c : cases) {
    fresh_screen();
    area.area_number = c.old_number;
    headless_key('2');
    headless_keys(c.typed);
    run({});
    EXPECT_EQ(area.area_number, c.expected) << c.old_number << " " << c.typed;
  }
}

TEST_F(area_header_test, a_number_above_310_stays_until_key_2) {
  area.area_number = 320; // a loaded area's most common hundred
  // Editing the string and closing the window both leave 320 alone; the clamp belongs to key 2.
  run({'1', enter});
  EXPECT_EQ(area.area_number, 320);
}

TEST_F(area_header_test, number_entry_stands_in_its_field) {
  area.area_number = 42;
  press({'2', '7'});
  look();
  // The typed 7 replaces 42, and the blanks after it show that the old second digit was erased.
  // The cursor waits one column on, at 40 + 1 = 41.
  EXPECT_EQ(headless_text_at(40, 13, 5), "7    ");
  EXPECT_EQ(console_cursor_column(), 41);
  EXPECT_EQ(console_cursor_row(), 13);
}

TEST_F(area_header_test, a_new_number_moves_only_where_records_are_made) {
  add_mobile(300, "a cat");
  add_room(301, "A room");
  run({'2', '5', '0', enter});
  EXPECT_EQ(area.area_number, 50);
  EXPECT_EQ(mob_list->vnum, 300);
  EXPECT_EQ(room_list->vnum, 301);
  // Area 50 numbers its records from 50 * 100 = 5000. The cat keeps 300, outside that range, so
  // 5000 itself is free.
  EXPECT_EQ(first_free_vnum(mob_list, area.area_number), 5000);
}

TEST_F(area_header_test, esc_gives_the_screen_back) {
  // On a blank screen, cells the window left blank would pass as restored; over a pattern they
  // show.
  paint_pattern();
  std::string before = screen_cells();
  run({'x', '3', extended(key_down)});
  EXPECT_TRUE(screen_cells() == before);
  EXPECT_TRUE(messages().empty());
}

} // namespace
