// The main menu: its screen, its keys, the unsaved flag and the exit
// question, and the credits screen.
#include "area/area_class.h"
#include "area/records.h"
#include "area/tokenizer.h"
#include "console/files.h"
#include "shell/main_menu.h"
#include "tests/support/test_support.h"

namespace {

const int up = extended(key_up), down = extended(key_down);

class main_menu_test : public folder_test {
protected:
  area_class area;
  // Runs the menu until the script is used up and the menu waits again; the
  // screen is then what the user sees at that moment.
  void run_until_waiting() {
    leave_waiting([&] { run_main_menu(area); });
  }
  // Runs the menu, which must return (Exit) with every key used.
  void run_to_exit() {
    EXPECT_NO_THROW(run_main_menu(area));
    EXPECT_EQ(headless_keys_left(), 0);
  }
  int bar_row() {
    int found = -1;
    for (int row = 10; row <= 17; row++)
      if (attribute_at(31, row) == 15)
        found = row;
    return found;
  }
};

TEST_F(main_menu_test, prepare_screen_starts_the_line_count_and_empty_lists) {
  // The list check leaves its report on the screen and its own line count.
  console_print("ACTIONS.LST checked\n");
  current_line = 57;
  new help_class(0);
  console_show_cursor(true);
  prepare_screen(area);
  EXPECT_EQ(current_line, 1);
  EXPECT_EQ(help_list, nullptr);
  EXPECT_FALSE(area.is_open());
  EXPECT_FALSE(console_cursor_visible());
  for (int row = 1; row <= 25; row++)
    EXPECT_EQ(headless_row_text(row), std::string(80, ' ')) << row;
}

TEST_F(main_menu_test, draws_the_menu_window) {
  run_until_waiting();
  EXPECT_EQ(character_at(30, 8), 201);
  EXPECT_EQ(character_at(50, 8), 187);
  EXPECT_EQ(character_at(30, 19), 200);
  EXPECT_EQ(character_at(50, 19), 188);
  EXPECT_EQ(attribute_at(40, 8), 3);
  EXPECT_EQ(attribute_at(30, 12), 3);
  const char *entries[] = {
      "Create a New Area", "Load an Area", "Edit Current Area", "Save Area",
      "Walk-Through Mode", "Credits",      "Check World",       "Exit"};
  for (int i = 0; i < 8; i++)
    EXPECT_EQ(headless_text_at(32, 10 + i, 17).substr(0, strlen(entries[i])),
              entries[i]);
  for (int column = 31; column <= 49; column++)
    EXPECT_EQ(attribute_at(column, 10), 15);
  EXPECT_EQ(attribute_at(32, 11), 7);
  EXPECT_EQ(character_at(31, 9), ' ');
  EXPECT_EQ(character_at(32, 18), ' ');
}

TEST_F(main_menu_test, bar_moves_and_wraps) {
  struct {
    std::initializer_list<int> keys;
    int row;
  } cases[] = {{{down}, 11},
               {{down, down, up}, 11},
               {{up}, 17},
               {{up, down}, 10},
               {{27}, 17}};
  for (auto &c : cases) {
    headless_reset();
    press(c.keys);
    run_until_waiting();
    EXPECT_EQ(bar_row(), c.row);
  }
}

TEST_F(main_menu_test, leaving_without_question) {
  // Right after start, after Esc, after Credits and after a Load with no
  // area file: Exit asks nothing.
  press({27, 13});
  run_to_exit();
  press({down, down, down, down, down, 13, 'x', down, down, 13});
  run_to_exit();
}

TEST_F(main_menu_test, credits_screen_and_back_on_credits) {
  press({up, up, up, 13});
  run_until_waiting();
  EXPECT_EQ(character_at(7, 3), 201);
  EXPECT_EQ(attribute_at(7, 3), 4);
  EXPECT_EQ(character_at(73, 22), 188);
  EXPECT_EQ(headless_text_at(33, 5, 18), "TOLVAN'S AREAFORGE");
  EXPECT_EQ(attribute_at(33, 5), 11);
  EXPECT_EQ(headless_text_at(32, 6, 17), "For Merc2.x Areas");
  EXPECT_EQ(attribute_at(32, 6), 3);
  EXPECT_EQ(headless_text_at(35, 7, 11), "Version 1.5");
  EXPECT_EQ(attribute_at(27, 9), 15);
  EXPECT_EQ(attribute_at(9, 13), 7);
  // Any key closes it, Enter and Esc included; the bar is on Credits.
  for (int key : {13, 27, extended(key_down)}) {
    headless_reset();
    press({up, up, up, 13, key});
    run_until_waiting();
    EXPECT_EQ(headless_text_at(33, 5, 18), std::string(18, ' '));
    EXPECT_EQ(bar_row(), 15);
  }
}

TEST_F(main_menu_test, credit_lines_fill_their_columns_and_fit) {
  // Each line is printed over exactly its columns in its attribute, inside
  // the blank white interior, and ends before its last column (not cut).
  struct {
    int row, left, right, attribute;
  } rows[] = {{5, 33, 61, 11}, {6, 32, 62, 3},  {7, 35, 61, 3},
              {9, 27, 66, 15}, {11, 23, 63, 7}, {12, 18, 66, 7},
              {13, 9, 72, 7},  {14, 23, 66, 7}, {16, 11, 72, 7},
              {17, 15, 72, 7}, {18, 24, 72, 7}, {21, 13, 72, 7}};
  press({up, up, up, 13});
  run_until_waiting();
  for (auto &r : rows) {
    EXPECT_NE(character_at(r.left, r.row), ' ') << r.row;
    EXPECT_EQ(character_at(r.right, r.row), ' ') << r.row;
    for (int column = r.left; column <= r.right; column++)
      EXPECT_EQ(attribute_at(column, r.row), r.attribute)
          << r.row << " " << column;
    for (int column = 8; column < r.left; column++)
      EXPECT_EQ(character_at(column, r.row), ' ') << r.row << " " << column;
    for (int column = r.right + 1; column <= 72; column++)
      EXPECT_EQ(character_at(column, r.row), ' ') << r.row << " " << column;
    if (r.left > 8) {
      EXPECT_EQ(attribute_at(r.left - 1, r.row), 15) << r.row;
    }
    if (r.right < 72) {
      EXPECT_EQ(attribute_at(r.right + 1, r.row), 15) << r.row;
    }
  }
  for (int row : {4, 8, 10, 15, 19, 20})
    EXPECT_EQ(headless_text_at(8, row, 65), std::string(65, ' ')) << row;
}

TEST_F(main_menu_test, edit_and_walk_without_an_area_ask_nothing_at_exit) {
  for (int entry : {2, 4}) {
    headless_reset();
    for (int i = 0; i < entry; i++)
      press({down});
    press({13});
    run_until_waiting();
    EXPECT_EQ(headless_text_at(21, 11, 33),
              "      No Area Created or Loaded. ");
    // The flag is set, but without an area there is nothing to save:
    // Exit leaves at once.
    headless_reset();
    for (int i = 0; i < entry; i++)
      press({down});
    press({13, ' ', 27, 13});
    run_to_exit();
  }
}

TEST_F(main_menu_test, exit_question_answers) {
  // A created area sets the flag; Esc then Enter asks at Exit.
  const std::initializer_list<int> to_question = {13,  '1', '5', 13, '2',
                                                  't', 13,  27,  27, 13};
  // Y saves and leaves, N leaves; y and n too.
  for (int answer : {'Y', 'y', 'N', 'n'}) {
    headless_reset();
    area.close_area();
    press(to_question);
    press({answer});
    run_to_exit();
    EXPECT_EQ(file_exists("T.ARE"), answer == 'Y' || answer == 'y');
    file_delete("T.ARE");
  }
  // Any other key goes back to the menu with the bar on Exit.
  headless_reset();
  area.close_area();
  press(to_question);
  press({'x'});
  run_until_waiting();
  EXPECT_EQ(bar_row(), 17);
  EXPECT_EQ(headless_text_at(21, 11, 9), std::string(9, ' ')); // box gone
}

TEST_F(main_menu_test, without_an_area_nothing_is_unsaved) {
  // Exit asks nothing without an area, so the flag is read once the menu
  // has returned: neither a visit to Edit nor Save sets it.
  press({down, down, 13, ' ', down, down, down, down, down, 13});
  run_to_exit();
  EXPECT_FALSE(unsaved_work);
  press({down, down, 13, ' ', down, 13, down, down, down, down, 13});
  run_to_exit();
  EXPECT_FALSE(unsaved_work);
}

TEST_F(main_menu_test, the_bar_returns_to_the_entry_just_used) {
  press({down, down, down, down, 13, ' '});
  run_until_waiting();
  EXPECT_EQ(bar_row(), 14);
}

} // namespace
