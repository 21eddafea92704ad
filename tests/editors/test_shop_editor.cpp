// The shop editor: its window by cells and colours, the keeper, the buy
// types through the item type picker, the hours, the profits it shows, and
// leaving with keep or delete.
#include <cstdlib>
#include <string>
#include <vector>

#include "editors/editor_screen.h"
#include "editors/shop_editor.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

namespace {

// Runs the shop editor on a keeper that has a shop and checks the drawn window, the shop's fields
// and the result. show stops the editor while it waits for a key, so its cells can be read; edit
// adds an Esc and lets it return, so the stored values can be read. The editor changes the shop in
// place and only reports keep or delete by its return value.
const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

class shop_editor_test : public editor_test {
protected:
  mob_class *keeper_with_shop(int16_t vnum, const char *name) {
    mob_class *keeper = add_mobile(vnum, name);
    keeper->new_shop();
    return keeper;
  }
  void show(mob_class &keeper) {
    leave_waiting([&] { shop_editor(keeper); });
  }
  // Runs the editor with the keys and Esc after them.
  int16_t edit(mob_class &keeper, std::vector<int> keys) {
    // Were an earlier key to close the editor, this Esc would stay in the queue and the check for
    // zero keys left would fail.
    keys.push_back(esc);
    press(keys);
    int16_t result = shop_editor(keeper);
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
};

TEST_F(shop_editor_test, a_new_shop_shows_its_window_and_defaults) {
  mob_class *keeper = keeper_with_shop(300, "the baker");
  show(*keeper);
  expect_frame(16, 7, 65, 19, 15);
  // The tildes enclose the key and are not drawn. A value starts one blank after its label: "6.
  // Open Hour:" has 13 characters from column 18, so the hour is at column 32.
  const char *labels[] = {
      "Shopkeeper:",     "~1~. Buy Type:",   "~2~. Buy Type:",
      "~3~. Buy Type:",  "~4~. Buy Type:",   "~5~. Buy Type:",
      "~6~. Open Hour:", "~7~. Close Hour:", "~*~. Delete this Shop"};
  for (int i = 0; i < 9; i++)
    expect_marked(18, 9 + i, labels[i], '7', 'c');
  expect_shown(30, 9, 63, "#300: the baker", 'f');
  for (int row = 10; row <= 14; row++)
    expect_shown(31, row, 63, "(None)", 'f');
  expect_shown(32, 15, 58, "0", 'f');
  expect_shown(33, 16, 58, "23", 'f');
  expect_shown(18, 18, 63, "Profit: Buy 100%  Sell 100%", '7');
  // The margins and the frame stay as the window drew them.
  expect_shown(17, 8, 64, "", '7');
  expect_shown(59, 16, 64, "", '7');
  EXPECT_EQ(character_at(64, 18), ' ');
  EXPECT_EQ(character_at(65, 18), 186);
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(shop_editor_test, a_read_shop_shows_its_types_hours_and_profits) {
  mob_class *keeper = keeper_with_shop(4201, nullptr);
  shop_entry *shop = keeper->shop;
  // 19 and 15 are listed types. 99 is above zero but not listed and shows as "(Unknown)"; -3 shows
  // as "(None)", just like 0.
  int16_t types[] = {19, 99, -3, 15, 0};
  for (int i = 0; i < 5; i++)
    shop->buy_types[i] = types[i];
  shop->open_hour = 5;
  shop->close_hour = 14;
  shop->profit_buy = 110;
  shop->profit_sell = 90;
  // Another mobile with the same vnum nearer the head of the list.
  add_mobile(4201, "an impostor");
  show(*keeper);
  // A null name leaves only the vnum. The impostor's name would appear here if the editor looked
  // its keeper up by vnum.
  expect_shown(30, 9, 63, "#4201: ", 'f');
  const char *names[] = {"Food", "(Unknown)", "(None)", "Container", "(None)"};
  for (int i = 0; i < 5; i++)
    expect_shown(31, 10 + i, 63, names[i], 'f');
  expect_shown(32, 15, 58, "5", 'f');
  expect_shown(33, 16, 58, "14", 'f');
  expect_shown(18, 18, 63, "Profit: Buy 110%  Sell 90%", '7');
}

TEST_F(shop_editor_test, buy_type_keys_pick_from_the_item_types) {
  // The picker begins on the type in the slot, so one Down from 19 gives 20, and two from 0 pass
  // Light and reach Scroll.
  struct {
    int key;
    int16_t old_value;
    std::vector<int> picker_keys;
    int16_t expected;
  } cases[] = {
      {'1', 0, {down, enter}, 1},       // "(None)", then Light
      {'2', 0, {down, down, enter}, 2}, // Scroll
      {'3', 19, {down, enter}, 20},     // from Food to Money
      {'4', 1, {up, enter}, 0},         // "(None)" stores 0
      {'5', 19, {esc}, 19},             // Esc keeps
      {'5', 99, {enter}, 0},            // not listed: the bar on "(None)"
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class keeper(300);
    keeper.new_shop()->buy_types[c.key - '1'] = c.old_value;
    std::vector<int> keys = {c.key};
    keys.insert(keys.end(), c.picker_keys.begin(), c.picker_keys.end());
    EXPECT_EQ(edit(keeper, keys), editor_keep);
    // All five slots are read, so a choice stored in a neighbouring slot would fail here.
    for (int slot = 0; slot < 5; slot++)
      EXPECT_EQ(keeper.shop->buy_types[slot],
                slot == c.key - '1' ? c.expected : 0)
          << char(c.key) << " slot " << slot;
  }
}

TEST_F(shop_editor_test, the_item_type_picker_stands_in_the_shop_colours) {
  // The name is long enough to show beside the picker: "#300: the baker of the " fills columns 30
  // to 52, where the picker's right edge is, and "harbour" begins at 53.
  mob_class *keeper = keeper_with_shop(300, "the baker of the harbour front");
  keeper->shop->buy_types[1] = 2;
  press({'2'});
  show(*keeper);
  expect_frame(28, 6, 52, 20, 15);
  EXPECT_EQ(headless_text_at(30, 8, 6), "(None)");
  EXPECT_EQ(headless_text_at(30, 10, 6), "Scroll");
  EXPECT_EQ(bar_row(30, 8, 18), 10); // on the current type
  fresh_screen();
  keeper->shop->buy_types[1] = 0;
  press({'2', down});
  show(*keeper);
  EXPECT_EQ(bar_row(30, 8, 18), 9); // on Light
  EXPECT_EQ(headless_text_at(30, 9, 5), "Light");
  // The shop window stands behind the picker.
  EXPECT_EQ(character_at(16, 7), 201);
  EXPECT_EQ(character_at(65, 19), 188);
  EXPECT_EQ(headless_text_at(53, 9, 10), "harbour fr");
}

TEST_F(shop_editor_test, hours_take_two_digits) {
  // A third digit is dropped (123 gives 12) and a minus sign is refused (-4 gives 4). Enter with
  // nothing typed keeps the old hour, even 40, and so does Esc, while a typed 0 is stored.
  struct {
    int key;
    int16_t old_value;
    const char *typed;
    int16_t expected;
  } cases[] = {
      {'6', 0, "8\r", 8},  {'6', 0, "123\r", 12}, {'6', 7, "\r", 7},
      {'6', 7, "\x1b", 7}, {'6', 3, "-4\r", 4},   {'7', 23, "99\r", 99},
      {'7', 23, "0\r", 0}, {'7', 23, "\r", 23},   {'7', 40, "\r", 40},
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class keeper(300);
    shop_entry *shop = keeper.new_shop();
    int16_t &hour = c.key == '6' ? shop->open_hour : shop->close_hour;
    hour = c.old_value;
    headless_key(c.key);
    headless_keys(c.typed);
    // An Esc among the typed keys ends only the hour entry; the one that edit adds leaves the
    // editor.
    EXPECT_EQ(edit(keeper, {}), editor_keep);
    EXPECT_EQ(hour, c.expected) << char(c.key) << " " << c.typed;
  }
}

TEST_F(shop_editor_test, hour_entry_stands_in_its_field) {
  mob_class *keeper = keeper_with_shop(300, "the baker");
  press({'6', '4'});
  show(*keeper);
  EXPECT_EQ(headless_text_at(32, 15, 2), "4 ");
  EXPECT_EQ(console_cursor_column(), 33);
  EXPECT_EQ(console_cursor_row(), 15);
  EXPECT_TRUE(console_cursor_visible());
  fresh_screen();
  press({'7', '1'});
  show(*keeper);
  // The old 23 must be gone from both cells; a leftover digit would read "13".
  EXPECT_EQ(headless_text_at(33, 16, 2), "1 ");
  EXPECT_EQ(console_cursor_column(), 34);
}

TEST_F(shop_editor_test, leaving_gives_the_screen_back) {
  // In the third case the keys before '*' do nothing, so '*' still reaches the editor. In the
  // fourth Enter ends the hour entry, and only then does Esc leave.
  struct {
    std::vector<int> keys;
    int16_t result;
  } cases[] = {
      {{esc}, editor_keep},
      {{'*'}, editor_delete},
      {{'x', '8', up, '!', '*'}, editor_delete},
      {{'6', '5', enter, esc}, editor_keep},
  };
  for (const auto &c : cases) {
    fresh_screen();
    // The pattern must be painted before the snapshot; on a blank screen a cell that was cleared
    // instead of restored would go unnoticed.
    paint_pattern();
    std::string before = screen_cells();
    mob_class keeper(300);
    keeper.new_shop();
    press(c.keys);
    EXPECT_EQ(shop_editor(keeper), c.result);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_TRUE(screen_cells() == before);
    EXPECT_TRUE(messages().empty()); // '*' asks nothing
    ASSERT_NE(keeper.shop, nullptr); // the list does the deleting
  }
}

} // namespace
