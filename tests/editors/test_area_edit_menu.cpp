// The area edit menu: without an area, its window and entries, the entry
// it comes back to, the windows its last entries open, and the way in
// from the main menu.
#include <string>
#include <vector>

#include "area/undo_history.h"
#include "editors/area_edit_menu.h"
#include "shell/main_menu.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);
const int up = extended(key_up);
const int enter = key_enter;
const int esc = key_escape;

const char *const entries[] = {
    "Edit Area Header", "Edit Mobiles",       "Edit Objects",    "Edit Rooms",
    "Edit Mob Resets",  "Edit Object Resets", "Edit Put Resets", "Edit Shops",
    "Other Options",    "Edit Helps"};

class area_edit_menu_test : public editor_test {
protected:
  void look() {
    leave_waiting([&] { area_edit_menu(area); });
  }
  // The entry under the bar: its row painted white from column 30 to 49.
  int bar_entry() {
    int found = -1;
    for (int i = 0; i < 10; i++)
      if (colours_at(30, 9 + i, 20) == std::string(20, 'f'))
        found = found == -1 ? i : -2;
    return found;
  }
};

TEST_F(area_edit_menu_test, without_an_area_it_only_says_so) {
  area.area_number = -1;
  press({' '});
  area_edit_menu(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n      No Area Created or Loaded."});
  EXPECT_TRUE(screen_is_blank());
}

TEST_F(area_edit_menu_test, window_and_entries) {
  look();
  EXPECT_EQ(character_at(29, 7), 201);
  EXPECT_EQ(character_at(50, 20), 188);
  EXPECT_EQ(attribute_at(29, 7), 5);
  EXPECT_EQ(attribute_at(50, 12), 5);
  for (int i = 0; i < 10; i++) {
    std::string entry = entries[i];
    entry.resize(18, ' ');
    EXPECT_EQ(headless_text_at(31, 9 + i, 18), entry) << i;
  }
  EXPECT_EQ(headless_text_at(30, 8, 20), std::string(20, ' '));
  EXPECT_EQ(headless_text_at(30, 19, 20), std::string(20, ' '));
  EXPECT_EQ(bar_entry(), 0);
  EXPECT_EQ(colours_at(30, 10, 20), std::string(20, '7'));
  EXPECT_EQ(colours_at(28, 9, 1), "7"); // the bar stays in the window
  EXPECT_EQ(colours_at(51, 9, 1), "7");
}

TEST_F(area_edit_menu_test, esc_leaves_and_restores_the_screen) {
  press({down, down, esc});
  area_edit_menu(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_TRUE(screen_is_blank());
}

TEST_F(area_edit_menu_test, header_shops_and_options_open_and_the_bar_stays) {
  area.file_name = copy_text("HARBOUR.ARE");
  struct {
    std::vector<int> keys;
    int entry;
    int x1, y1, frame; // the window the entry opens
  } cases[] = {
      {{enter}, 0, 9, 10, 5},
      {{down, down, down, down, down, down, down, enter}, 7, 21, 6, 15},
      {{up, up, enter}, 8, 22, 10, 5},
  };
  for (const auto &c : cases) {
    fresh_screen();
    press(c.keys);
    look();
    EXPECT_EQ(character_at(c.x1, c.y1), 201) << c.entry;
    EXPECT_EQ(attribute_at(c.x1, c.y1), c.frame) << c.entry;
    fresh_screen();
    press(c.keys);
    press({esc});
    look();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(bar_entry(), c.entry);
  }
}

TEST_F(area_edit_menu_test, each_list_opens_from_its_entry_on_its_first_row) {
  add_mobile(301, "a guard");
  add_mobile(300, "a cat");
  add_object(300, "a bag");
  add_room(300, "A Room");
  add_reset('M', 300, 300);
  add_reset('O', 300, 300);
  add_reset('P', 300, 300);
  struct {
    int entry;
    int column;
    const char *first_row;
    const char *footer;
  } cases[] = {
      {1, 23, "#300: a cat", "Press 'C' to Create a Mobile"},
      {2, 23, "#300: a bag", "Press 'C' to Create a Object"},
      {3, 23, "#300: A Room", "Press 'C' to Create a Room"},
      {4, 13, "#300: a cat -> #300: A Room", "Press 'C' to Create a Mob Reset"},
      {5, 13, "#300: a bag -> #300: A Room",
       "Press 'C' to Create an Object Reset"},
      {6, 13, "#300: a bag -> #300: a bag", "Press 'C' to Create a Put Reset"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    press(std::vector<int>(static_cast<size_t>(c.entry), down));
    press({enter});
    look();
    std::string row = c.first_row;
    EXPECT_EQ(headless_text_at(c.column, 8, static_cast<int>(row.size())), row);
    std::string footer = c.footer;
    EXPECT_NE(headless_row_text(21).find(footer), std::string::npos) << footer;
  }
  // The mobile list starts on row 0 each time the menu opens it, and the
  // menu comes back with the bar on "Edit Mobiles".
  fresh_screen();
  press({down, enter, down, enter, esc, esc});
  press({enter});
  look();
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  fresh_screen();
  press({down, enter, down, enter, esc, esc});
  look();
  EXPECT_EQ(bar_entry(), 1);
}

TEST_F(area_edit_menu_test, the_main_menu_opens_it_and_a_change_marks_it) {
  add_mobile(300, "a cat");
  start_area_history(area, true);
  // Edit Current Area, Edit Mobiles, Esc twice: Exit asks nothing. With a
  // mobile created on the way, Exit asks.
  for (bool create : {false, true}) {
    SCOPED_TRACE(create);
    fresh_screen();
    press({down, down, enter, down, enter});
    if (create)
      press({'c', esc});
    press({esc, esc, down, down, down, down, down, enter});
    if (create)
      press({'n'});
    run_main_menu(area);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(unsaved_work, create);
    std::vector<std::string> asked;
    if (create)
      asked.push_back("\n   Save Current Area First(Y/N)?");
    EXPECT_EQ(messages(), asked);
  }
}

} // namespace
