// The re-vnum window: no vnums, its frame and rows, where each new hundred
// stands, the sixteen keys, typed hundreds and their limit, "V" with and
// without the warning, the refusal of vnum 0, and Esc.
#include <string>
#include <vector>

#include "editors/revnum_window.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

namespace {

// Drives the re-vnum window with queued keys and checks the painted cells, the collected messages
// and the vnums left in the area. A test fills the area lists, queues its keys with press and then
// calls one of two helpers. One leaves the window open so that its screen can be read, the other
// expects it to close. Keys must be queued before the window runs, and fresh_screen starts a new
// round within a test while the area's contents stay.
const int enter = key_enter;
const int esc = key_escape;

const std::string warning = " *WARNING*: The Area Numbers you are\n"
                            " Re-Vnumming to must be Unique or Bad\n"
                            " Things may happen. Continue(Y/N)?";
const std::string becomes_zero =
    "\n   A Vnum would become 0.\n      Nothing Changed.";

class revnum_window_test : public editor_test {
protected:
  // For tests that read the open window: the keys run out while it still waits for one, so its
  // last painted state stays on the screen.
  void look() {
    leave_waiting([&] { revnum_window(area); });
  }
  // For tests in which the window must close by itself. The count of keys left proves that each
  // queued key was read, so an early return fails here.
  void run() {
    revnum_window(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
};

TEST_F(revnum_window_test, without_vnums_it_only_says_so) {
  add_reset('O', 0, 0); // "(None)" names no hundred
  press({' '});
  run();
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n           No Vnums to Change."});
  EXPECT_TRUE(screen_is_blank());
}

// Mobiles are listed before objects and objects before rooms, and a new entry goes to the head of
// its list, so 300 precedes -150. Division by 100 drops the fraction toward zero, which makes -150
// hundred -1. The bottom border stands at the number of rows plus 7, here 4 + 7 = 11.
TEST_F(revnum_window_test, one_row_per_hundred_with_the_new_one_behind_it) {
  add_mobile(-150, "below zero");
  add_room(25001, "far away");
  add_object(4201, "a lantern");
  add_mobile(300, "a cat");
  look();
  expect_frame(20, 3, 61, 11, 3);
  const char *labels[] = {
      "~1~. Change Area Number \"3\" to:", "~2~. Change Area Number \"-1\" to:",
      "~3~. Change Area Number \"42\" to:",
      "~4~. Change Area Number \"250\" to:", "~V~. Do Re-Vnum"};
  for (int i = 0; i < 5; i++)
    expect_marked(22, 5 + i, labels[i], '7', 'b');
  // The value's column follows the length of the old hundred inside the label: one character gives
  // 52, two give 53 (the minus sign counts), three give 54.
  expect_shown(52, 5, 59, "3", 'f');
  expect_shown(53, 6, 59, "-1", 'f');
  expect_shown(53, 7, 59, "42", 'f');
  expect_shown(54, 8, 59, "250", 'f');
  // One blank between each label and its value.
  EXPECT_EQ(headless_text_at(49, 5, 3), "o: ");
  EXPECT_EQ(headless_text_at(51, 7, 2), ": ");
  EXPECT_EQ(headless_text_at(52, 8, 2), ": ");
  EXPECT_EQ(attribute_at(60, 5), 7);
  expect_shown(21, 10, 60, "", '7');
  EXPECT_EQ(revnum_column(0), 52);
  EXPECT_EQ(revnum_column(99), 53);
  EXPECT_EQ(revnum_column(100), 54);
}

// Adding from 20 down to 1 leaves the list in rising order. Twenty hundreds exist but the window
// stops at sixteen rows, so 17 to 20 get none.
TEST_F(revnum_window_test, sixteen_keys_from_1_to_at) {
  for (int16_t hundred = 20; hundred >= 1; hundred--)
    add_mobile(static_cast<int16_t>(hundred * 100), "m");
  look();
  expect_frame(20, 3, 61, 23, 3);
  // The keys are consecutive characters from '1' on: row index 9 gives ':' and index 15 gives '@'.
  const char keys[] = "123456789:;<=>?@";
  for (int j = 0; j < 16; j++) {
    EXPECT_EQ(revnum_key(j), keys[j]);
    EXPECT_EQ(character_at(22, 5 + j), keys[j]) << j;
    EXPECT_EQ(attribute_at(22, 5 + j), 11) << j;
  }
  EXPECT_EQ(headless_text_at(22, 21, 15), "V. Do Re-Vnum  ");

  // The tenth and the sixteenth keys type their rows; "A" is no key.
  fresh_screen();
  // As 'A' opens no entry, the '0' and Enter behind it meet the window itself and are ignored too.
  press({':', '7', enter, '@', '9', enter, 'A', '0', enter});
  look();
  EXPECT_EQ(headless_text_at(53, 14, 3), "7  ");
  EXPECT_EQ(headless_text_at(53, 20, 3), "9  ");
  for (int j = 0; j < 16; j++)
    if (j != 9 && j != 15)
      expect_shown(revnum_column(static_cast<int16_t>(j + 1)), 5 + j, 59,
                   std::to_string(j + 1), 'f');
  EXPECT_FALSE(console_cursor_visible());
}

// Ten rows use '1' to ':', so ';' is a valid key in a fuller window but has no row here.
TEST_F(revnum_window_test, a_key_past_the_last_row_does_nothing) {
  for (int16_t hundred = 10; hundred >= 1; hundred--)
    add_mobile(static_cast<int16_t>(hundred * 100), "m");
  // ';' would be the eleventh key: no number entry opens.
  press({';'});
  look();
  EXPECT_FALSE(console_cursor_visible());
  expect_frame(20, 3, 61, 17, 3);
  EXPECT_EQ(headless_text_at(22, 15, 15), "V. Do Re-Vnum  ");
  expect_shown(53, 14, 59, "10", 'f');
}

// With 326 the highest vnum is 32699, which fits 16 bits (32767); 327 could reach 32799.
TEST_F(revnum_window_test, a_typed_hundred_above_326_is_326) {
  struct {
    const char *typed;
    const char *shown;
  } cases[] = {
      {"5\r", "5"},     {"999\r", "326"},  {"327\r", "326"},
      {"326\r", "326"}, {"0\r", "0"},      {"\r", "3"},
      {"\x1b", "3"},    {"1234\r", "123"}, {"42\x1b", "42"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    add_mobile(301, "m");
    press({'1'});
    headless_keys(c.typed);
    look();
    expect_shown(52, 5, 59, c.shown, 'f');
    area.close_area();
  }
}

// No Enter follows the 4, so the entry is still open, with the cursor one column behind the digit.
TEST_F(revnum_window_test, number_entry_stands_behind_the_label) {
  add_mobile(4201, "m");
  press({'1', '4'});
  look();
  EXPECT_EQ(headless_text_at(53, 5, 5), "4    ");
  EXPECT_EQ(console_cursor_column(), 54);
  EXPECT_EQ(console_cursor_row(), 5);
  EXPECT_TRUE(console_cursor_visible());
}

TEST_F(revnum_window_test, v_with_one_hundred_renumbers_at_once) {
  add_room(301, "A room")->exits[0].to_room = 300;
  add_room(300, "A room");
  for (int key : {int('V'), int('v')}) {
    fresh_screen();
    // The first pass has moved everything to hundred 8, so the second needs the old numbers back
    // before it tries the small letter.
    area.area_number = 3;
    room_list->vnum = 300;
    room_list->next->vnum = 301;
    room_list->next->exits[0].to_room = 300;
    press({'1', '8', enter, key});
    run();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(screen_is_blank());
    // Only the hundred is exchanged: 301 becomes 801, and the exit follows its room from 300 to
    // 800.
    EXPECT_EQ(room_list->vnum, 800);
    EXPECT_EQ(room_list->next->vnum, 801);
    EXPECT_EQ(room_list->next->exits[0].to_room, 800);
    EXPECT_EQ(area.area_number, 8);
  }
}

TEST_F(revnum_window_test, v_with_two_hundreds_warns_first) {
  struct {
    int answer;
    bool renumbered;
  } cases[] = {
      {'Y', true}, {'y', true}, {'N', false}, {'n', false}, {esc, false},
  };
  for (const auto &c : cases) {
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    // Hundred 42 has no definition here; the exit alone brings it into the window and makes it the
    // second one.
    add_room(300, "A room")->exits[1].to_room = 4205;
    // Move 3 to 5 and 42 to 43, then "V".
    press({'1', '5', enter, '2', '4', '3', enter, 'V', c.answer});
    // A refusal returns to the window, which then needs an Esc of its own; after a yes that key
    // would stay unread.
    if (!c.renumbered)
      press({esc});
    run();
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(messages(), std::vector<std::string>{warning});
    EXPECT_EQ(room_list->vnum, c.renumbered ? 500 : 300);
    EXPECT_EQ(room_list->exits[1].to_room, c.renumbered ? 4305 : 4205);
    EXPECT_EQ(area.area_number, c.renumbered ? 5 : 3);
    EXPECT_TRUE(screen_is_blank());
  }
}

TEST_F(revnum_window_test, the_window_stays_after_the_warning_is_declined) {
  add_room(300, "A room")->exits[1].to_room = 4205;
  press({'1', '5', enter, 'v', 'n'});
  look();
  expect_frame(20, 3, 61, 9, 3);
  expect_shown(52, 5, 59, "5", 'f'); // the typed hundred is still there
}

// Only room 300 would reach 0, as 350 would become 50. Both must stay, so the check has to come
// before the first change.
TEST_F(revnum_window_test, a_vnum_that_would_become_zero_changes_nothing) {
  add_room(350, "A room");
  add_room(300, "A room");
  press({'1', '0', enter, 'V', ' '});
  look();
  EXPECT_EQ(messages(), std::vector<std::string>{becomes_zero});
  expect_frame(20, 3, 61, 8, 3); // the window stays
  expect_shown(52, 5, 59, "0", 'f');
  EXPECT_EQ(room_list->vnum, 300);
  EXPECT_EQ(room_list->next->vnum, 350);
  EXPECT_EQ(area.area_number, 3);

  // Another hundred then goes through; with two hundreds the refusal
  // comes before the warning.
  fresh_screen();
  add_mobile(4200, "m");
  // The mobile's hundred 42 comes first, the rooms' 3 second.
  press({'2', '0', enter, 'V', ' ', '2', '7', enter, 'V', 'y'});
  run();
  EXPECT_EQ(messages(), (std::vector<std::string>{becomes_zero, warning}));
  EXPECT_EQ(room_list->vnum, 700);
  EXPECT_EQ(room_list->next->vnum, 750);
  // Its row still holds 42, so the mobile is renumbered to itself.
  EXPECT_EQ(mob_list->vnum, 4200);
  EXPECT_EQ(area.area_number, 7);
}

TEST_F(revnum_window_test, esc_changes_nothing_and_gives_the_screen_back) {
  add_mobile(300, "m");
  add_room(4200, "A room");
  // On a blank screen, restoring the cells could not be told from merely clearing them.
  paint_pattern();
  std::string before = screen_cells();
  press({'1', '9', enter, '2', '1', enter, esc});
  run();
  EXPECT_TRUE(screen_cells() == before);
  EXPECT_EQ(mob_list->vnum, 300);
  EXPECT_EQ(room_list->vnum, 4200);
  EXPECT_EQ(area.area_number, 3);
}

} // namespace
