// The value windows: which window each item type opens, what each shows
// where, and what each key stores.
#include <cstdint>
#include <string>
#include <vector>

#include "editors/object_values.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/object_checks.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

// The corners are the screen columns and rows of the frame itself. first_line is the label of the
// first entry, which stands two columns and two rows in from the upper left corner: a frame at 23,
// 9 has it at 25, 11.
struct window_place {
  int x1, y1, x2, y2;
  const char *first_line;
};

// Gives the place expected for a screen. With none the switch breaks out to the zeros and the null
// text at the end, so a caller has to sort out none before it uses first_line. There is no
// default, which lets a compiler that checks switches over enums point out a value without a
// place.
window_place place_of(value_screen screen) {
  switch (screen) {
  case value_screen::light:
    return {23, 9, 57, 15, "~1~. Enter number of hours:"};
  case value_screen::scroll:
    return {24, 8, 57, 15, "~1~. Level:"};
  case value_screen::wand:
    return {24, 8, 57, 15, "~1~. Level:"};
  case value_screen::weapon:
    return {26, 9, 55, 15, "~1~. Minimum Damage:"};
  case value_screen::armor:
    return {28, 10, 53, 14, "~1~. Armor Rating:"};
  case value_screen::container:
    return {21, 8, 60, 17, "~1~. Maximum Weight:"};
  case value_screen::drink:
    return {22, 9, 59, 16, "~1~. Maximum Drink Units:"};
  case value_screen::food:
    return {27, 10, 54, 15, "~1~. Number of Hours:"};
  case value_screen::money:
    return {25, 10, 55, 14, "~1~. Number of Coins:"};
  case value_screen::generic:
    return {29, 9, 52, 16, "~1~. Value 1:"};
  case value_screen::none:
    break;
  }
  return {0, 0, 0, 0, nullptr};
}

class object_values_test : public editor_test {
protected:
  // Runs the window of the object's type with the keys and Esc after them.
  void edit(obj_class &object, std::vector<int> keys) {
    // The Esc goes behind whatever is already queued. Tests that send typed text with
    // headless_keys first and then call edit(object, {}) therefore get text, then Esc.
    keys.push_back(esc);
    press(keys);
    edit_object_values(object);
    // A window that closed too early would leave keys in the queue, and the checks after it would
    // then be judging a shorter run than the test wrote down.
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // Unlike edit, this sends no Esc: keys pressed before are used up, then the window is left
  // standing where it waits for the next one, so that the screen can be read. Values already
  // stored by those keys can be checked too.
  void show(obj_class &object) {
    leave_waiting([&] { edit_object_values(object); });
  }
  // The object is made on the heap as number 3000 and handed out by reference; the loops release
  // theirs with delete &object before they make the next. The list of values needs at least four
  // entries, since four are read without a check.
  obj_class &object_of(int16_t type,
                       std::vector<int32_t> values = {0, 0, 0, 0}) {
    obj_class *object = new obj_class(3000);
    object->item_type = type;
    for (size_t i = 0; i < 4; i++)
      object->values[i] = values[i];
    return *object;
  }
  // Puts the four values into a vector, so that one comparison also catches a write to a slot the
  // key had no business with.
  std::vector<int32_t> values_of(const obj_class &object) {
    return {object.values[0], object.values[1], object.values[2],
            object.values[3]};
  }
};

// Takes each listed type through the choice of the screen and through the window itself. The
// generic list holds the numbers no other window claims, with 0, negative numbers and both ends of
// 16 bits among them.
TEST_F(object_values_test, each_item_type_chooses_its_window) {
  struct {
    std::vector<int16_t> types;
    value_screen screen;
  } cases[] = {
      {{1}, value_screen::light},
      {{2, 10, 26}, value_screen::scroll},
      {{3, 4}, value_screen::wand},
      {{5}, value_screen::weapon},
      {{9}, value_screen::armor},
      {{15}, value_screen::container},
      {{17}, value_screen::drink},
      {{19}, value_screen::food},
      {{20}, value_screen::money},
      {{8, 12, 13, 18, 22, 23, 25}, value_screen::none},
      {{6, 7, 11, 14, 16, 21, 24, 0, -1, -32768, 27, 28, 100, 32767},
       value_screen::generic},
  };
  for (const auto &c : cases)
    for (int16_t type : c.types) {
      EXPECT_EQ(value_screen_of(type), c.screen) << type;
      fresh_screen();
      obj_class &object = object_of(type, {1, 2, 3, 4});
      if (c.screen == value_screen::none) {
        // The space answers the message box. Without a window to leave no Esc is sent, and the
        // screen has to be blank again afterwards.
        press({' '});
        edit_object_values(object);
        EXPECT_EQ(messages(), std::vector<std::string>{
                                  "\nNo Values necessary for this Item Type"});
        EXPECT_TRUE(screen_is_blank());
      } else {
        show(object);
        window_place place = place_of(c.screen);
        // The 8 is the colour of the frame, the same attribute the test of wide numbers reads at
        // the right edge.
        EXPECT_TRUE(window_at(place.x1, place.y1, place.x2, place.y2, 8))
            << type;
        expect_window_line(place.x1 + 2, place.y1 + 2, place.first_line);
      }
      // Neither opening a window nor the message may touch the values: 1, 2, 3, 4 must come out as
      // they went in.
      EXPECT_EQ(values_of(object), (std::vector<int32_t>{1, 2, 3, 4})) << type;
      delete &object;
    }
}

TEST_F(object_values_test, the_generic_window_shows_and_takes_raw_numbers) {
  obj_class &object = object_of(6, {-32768, 32767, 0, -1});
  show(object);
  expect_window_line(31, 11, "~1~. Value 1:");
  expect_window_line(31, 12, "~2~. Value 2:");
  expect_window_line(31, 13, "~3~. Value 3:");
  expect_window_line(31, 14, "~4~. Value 4:");
  expect_value(43, 11, 51, "-32768");
  expect_value(43, 12, 51, "32767");
  expect_value(43, 13, 51, "0");
  expect_value(43, 14, 51, "-1");

  // The entry takes five characters, sign included, and then limits the number. 99999 fits and
  // becomes 32767, while the sixth character of 123456 is dropped before the limit is looked at,
  // which leaves 12345. Enter alone keeps the old 7.
  struct {
    int key;
    const char *typed;
    int index;
    int16_t expected;
  } cases[] = {
      {'1', "-9999\r", 0, -9999}, {'2', "99999\r", 1, 32767}, // limited
      {'3', "40000\r", 2, 32767}, {'4', "-12\r", 3, -12},
      {'4', "\r", 3, 7},          {'1', "123456\r", 0, 12345}, // 5 digits
      {'2', "-0\r", 1, 0},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &other = object_of(27, {7, 7, 7, 7});
    headless_key(c.key);
    headless_keys(c.typed);
    edit(other, {});
    EXPECT_EQ(other.values[c.index], c.expected) << c.typed;
    delete &other;
  }
}

TEST_F(object_values_test, the_light_window_takes_minus_one_for_infinite) {
  obj_class &object = object_of(1);
  // The first '1' is the menu key; the minus and the second '1' are the number. This entry takes a
  // sign, which the two digit entries of the other windows do not.
  press({'1', '-', '1', enter});
  show(object);
  expect_window_line(25, 11, "~1~. Enter number of hours:");
  expect_window_line(25, 13, "(Use -1 for Infinite)");
  expect_value(51, 11, 56, "-1");
  EXPECT_EQ(object.values[2], -1);
  fresh_screen();
  // The typed 24 replaces the -1 rather than being added to its text. After Enter the keys 2, 3
  // and 4 reach the window, not the entry, and find no row there.
  edit(object, {'1', '2', '4', enter, '2', '3', '4'}); // other keys: nothing
  EXPECT_EQ(values_of(object), (std::vector<int32_t>{0, 0, 24, 0}));
  EXPECT_TRUE(screen_is_blank()); // the window gave the screen back
}

// The key and the slot need not agree: key 1 of a weapon fills slot 1, key 1 of an armor slot 0.
// Despite the test's name, the container's and the drink's entries take three digits, so 1234 ends
// as 123, where the scroll's 123 ends as 12.
TEST_F(object_values_test, level_charges_armor_and_food_take_two_digits) {
  struct {
    int16_t type;
    int key;
    const char *typed;
    int index;
    int16_t expected;
  } cases[] = {
      {2, '1', "25\r", 0, 25},    {10, '1', "123\r", 0, 12},
      {3, '1', "30\r", 0, 30},    {3, '2', "10\r", 1, 10},
      {4, '3', "7\r", 2, 7},      {4, '3', "-7\r", 2, 7}, // no sign
      {9, '1', "99\r", 0, 99},    {9, '1', "\x1b", 0, 5}, // Esc keeps
      {19, '1', "48\r", 0, 48},   {5, '1', "3\r", 1, 3},
      {5, '2', "120\r", 2, 12},   {15, '1', "1234\r", 0, 123},
      {17, '1', "500\r", 0, 500}, {17, '2', "250\r", 1, 250},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(c.type, {5, 5, 5, 5});
    // Queued ahead of edit, whose own Esc comes last. In the row that types Esc, the first one
    // leaves the entry and the second one the window.
    headless_key(c.key);
    headless_keys(c.typed);
    edit(object, {});
    EXPECT_EQ(object.values[c.index], c.expected) << c.type << " " << c.typed;
    // The other slots started at 5, so a number stored in the wrong place shows up here even when
    // the expected slot happens to be right.
    for (int i = 0; i < 4; i++) {
      if (i != c.index) {
        EXPECT_EQ(object.values[i], 5) << c.type << " " << i;
      }
    }
    delete &object;
  }
}

TEST_F(object_values_test, wand_and_scroll_windows_show_their_rows) {
  obj_class &wand = object_of(3, {20, 9, 4, 36});
  show(wand);
  expect_window_line(26, 10, "~1~. Level:");
  expect_window_line(26, 11, "~2~. Maximum Charges:");
  expect_window_line(26, 12, "~3~. Current Charges:");
  expect_window_line(26, 13, "~4~. Spell:");
  expect_value(36, 10, 56, "20");
  expect_value(46, 11, 56, "9");
  expect_value(46, 12, 56, "4");
  expect_value(36, 13, 56, "Sanctuary");

  fresh_screen();
  obj_class &potion = object_of(10, {12, 70, -1, 999});
  show(potion);
  // The label numbers follow from the rows: row 11 is key 2, row 12 key 3 and row 13 key 4,
  // because key 1 is the level on row 10.
  for (int row = 11; row <= 13; row++)
    expect_window_line(26, row, "~" + std::to_string(row - 9) + "~. Spell:");
  expect_value(36, 10, 56, "12");
  expect_value(36, 11, 56, "Acid Blast"); // marked 'N', still named
  expect_value(36, 12, 56, "(None)");
  expect_value(36, 13, 56, "(Unknown - 999)");
}

TEST_F(object_values_test, weapon_and_drink_pick_from_their_lists) {
  obj_class &weapon = object_of(5, {0, 2, 9, 3});
  show(weapon);
  expect_window_line(28, 11, "~1~. Minimum Damage:");
  expect_window_line(28, 13, "~3~. Damage Type:");
  expect_value(47, 11, 54, "2");
  expect_value(47, 12, 54, "9");
  expect_value(44, 13, 54, "Slash");

  // The damage type list in the object colours, on the current type.
  fresh_screen();
  // Key 3 is used up first, so what show leaves on the screen is the list opened over the weapon
  // window.
  press({'3'});
  show(weapon);
  EXPECT_TRUE(window_at(28, 6, 52, 20, 8));
  // The first entry stands on row 8 and the stored number counts from 0, so type 3 puts the bar on
  // 8 + 3 = 11.
  EXPECT_EQ(bar_row(30, 8, 18), 11); // Slash, the fourth entry

  // The picker stores the place of the chosen entry in the list, so one step down from 3 stores 4
  // and three steps up store 0. A number that is not in the list starts on the first entry: Enter
  // then replaces it with 0, but Esc keeps it, as the 14 shows.
  struct {
    int16_t type;
    std::vector<int> keys;
    int index;
    int16_t old_value, expected;
  } cases[] = {
      {5, {'3', down, enter}, 3, 3, 4},       // Whip
      {5, {'3', up, up, up, enter}, 3, 3, 0}, // Hit
      {5, {'3', esc}, 3, 3, 3},
      {5, {'3', enter}, 3, 99, 0},             // not listed: the first
      {17, {'3', down, down, enter}, 2, 0, 2}, // Wine
      {17, {'3', esc}, 2, 14, 14},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(c.type);
    object.values[c.index] = c.old_value;
    edit(object, c.keys);
    EXPECT_EQ(object.values[c.index], c.expected) << c.type;
    delete &object;
  }

  fresh_screen();
  obj_class &drink = object_of(17, {20, 10, 99, 0});
  show(drink);
  expect_window_line(24, 11, "~1~. Maximum Drink Units:");
  expect_window_line(24, 14, "~4~. Poison?");
  expect_value(48, 11, 58, "20");
  expect_value(48, 12, 58, "10");
  expect_value(43, 13, 58, "(Unknown)");
  expect_value(35, 14, 58, "No");
}

// Drink and food share slot 3 for poison but use different keys. A press turns 0 into 1 and any of
// the other numbers tried here into 0, so 5 needs one press to reach No and would not come back as
// 5.
TEST_F(object_values_test, poison_toggles_between_no_and_yes) {
  struct {
    int16_t type;
    int key;
    int16_t old_value;
    // With no presses the stored 5 must stay 5: the window shows Yes without rewriting the number
    // as 1.
    int presses;
    int16_t expected;
    int column, row, right;
    const char *shown;
  } cases[] = {
      {17, '4', 0, 1, 1, 35, 14, 58, "Yes"},
      {17, '4', 0, 2, 0, 35, 14, 58, "No"},
      {17, '4', 5, 0, 5, 35, 14, 58, "Yes"}, // any other number is poison
      {17, '4', 5, 1, 0, 35, 14, 58, "No"},
      {19, '2', -1, 1, 0, 40, 13, 53, "No"},
      {19, '2', 0, 1, 1, 40, 13, 53, "Yes"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(c.type);
    object.values[3] = c.old_value;
    for (int i = 0; i < c.presses; i++)
      headless_key(c.key);
    show(object);
    EXPECT_EQ(object.values[3], c.expected) << c.type << " " << c.old_value;
    expect_value(c.column, c.row, c.right, c.shown);
    delete &object;
  }
}

// Slot 1 holds the four answers as bits: key 2 flips 1, key 5 flips 2, key 3 flips 4 and key 4
// flips 8. The keys do not affect each other, so a container can be locked without being closed.
TEST_F(object_values_test, container_keys_toggle_their_own_bits) {
  obj_class &object = object_of(15);
  show(object);
  expect_window_line(23, 10, "~1~. Maximum Weight:");
  expect_window_line(23, 11, "~2~. Closeable?");
  expect_window_line(23, 12, "~3~. Closed?");
  expect_window_line(23, 13, "~4~. Locked?");
  expect_window_line(23, 14, "~5~. Pickproof?");
  expect_window_line(23, 15, "~6~. Key:");
  expect_value(42, 10, 59, "0");
  expect_value(31, 15, 59, "(None)");

  // Key by key: the stored bits, then what the four rows show.
  struct {
    int key;
    int16_t bits;
    const char *closeable, *closed, *locked, *pickproof;
  } steps[] = {
      {'3', 4, "No", "Yes", "No", "No"},
      {'4', 12, "No", "Yes", "Yes", "No"},
      {'2', 13, "Yes", "Yes", "Yes", "No"},
      {'5', 15, "Yes", "Yes", "Yes", "Yes"},
      {'3', 11, "Yes", "No", "Yes", "Yes"},
      {'2', 10, "No", "No", "Yes", "Yes"},
      {'5', 8, "No", "No", "Yes", "No"}, // locked and not closed
  };
  std::vector<int> keys;
  for (const auto &s : steps) {
    keys.push_back(s.key);
    fresh_screen();
    // The key list grows with each step and is played again from 0. The fourth step thus presses
    // 3, 4, 2, 5 and gets 4 + 8 + 1 + 2 = 15; without this reset the earlier presses would be
    // flipped back.
    object.values[1] = 0;
    press(keys);
    show(object);
    EXPECT_EQ(object.values[1], s.bits) << keys.size();
    expect_value(37, 11, 59, s.closeable);
    expect_value(34, 12, 59, s.closed);
    expect_value(34, 13, 59, s.locked);
    expect_value(37, 14, 59, s.pickproof);
  }
  // Bits the window does not know stay as they were.
  fresh_screen();
  // The four low bits start clear, so one press of each key adds 15, while the sign bits and the
  // 16 have to survive.
  object.values[1] = -32768 | 16;
  edit(object, {'2', '3', '4', '5'});
  EXPECT_EQ(object.values[1], static_cast<int16_t>(-32768 | 16 | 15));
}

TEST_F(object_values_test, the_container_key_is_an_object) {
  add_object(3101, "a brass key");
  add_object(3100, "a chest");
  // The rows are "(None)", then 3000, 3100 and 3101. "(None)" stores -1, even over a 0 that was
  // already shown as "(None)", so Enter can change the number where Esc would not.
  struct {
    int16_t old_key;
    std::vector<int> picks;
    int16_t expected;
  } cases[] = {
      {0, {enter}, -1},         // "(None)"
      {0, {down, enter}, 3000}, // list order: itself first
      {0, {down, down, enter}, 3100},
      {0, {down, down, down, enter}, 3101},
      {3101, {esc}, 3101},
      {3101, {up, up, up, enter}, -1},
      {555, {esc}, 555}, // names no object: kept
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(15, {0, 0, c.old_key, 0});
    // Key 6 opens the picker, the picks end it, and the Esc added by edit closes the container
    // window. Where the pick is Esc itself, two of them are sent.
    std::vector<int> keys = {'6'};
    keys.insert(keys.end(), c.picks.begin(), c.picks.end());
    edit(object, keys);
    EXPECT_EQ(object.values[2], c.expected) << c.old_key;
    delete &object;
  }
  struct {
    int16_t key;
    const char *shown;
  } shown[] = {{3101, "#3101: a brass key"},
               {555, "#555: (Unknown)"},
               {-1, "(None)"},
               {0, "(None)"}};
  for (const auto &s : shown) {
    fresh_screen();
    obj_class &object = object_of(15, {0, 0, s.key, 0});
    show(object);
    expect_value(31, 15, 59, s.shown);
    delete &object;
  }
  // The picker is the object picker, on the current key.
  fresh_screen();
  obj_class &object = object_of(15, {0, 0, 3101, 0});
  press({'6'});
  show(object);
  EXPECT_TRUE(window_at(21, 6, 59, 20, 8));
  EXPECT_EQ(headless_text_at(23, 8, 6), "(None)");
  // "(None)" is on row 8, followed by 3000, 3100 and 3101, which puts the current key on row 11.
  // Objects left over from the loops above would be further entries numbered 3000 and could move
  // it.
  EXPECT_EQ(bar_row(23, 8, 18), 11);
}

// The limit has to be applied before the number is cut to 16 bits: 65536 would become 0 and 70000
// would become 4464, and both would pass for valid amounts. 32767 itself is kept, and one more
// gives 32000, not 32767.
TEST_F(object_values_test, money_above_32767_stores_32000) {
  struct {
    int16_t old_value;
    const char *typed;
    int16_t expected;
  } cases[] = {
      {0, "100\r", 100},     {0, "32767\r", 32767}, {0, "32768\r", 32000},
      {0, "40000\r", 32000}, {0, "65535\r", 32000}, {0, "65536\r", 32000},
      {0, "70000\r", 32000}, {0, "99999\r", 32000}, {0, "123456\r", 12345},
      {0, "0\r", 0},         {77, "\r", 77},        {-5, "\x1b", -5},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(20, {c.old_value, 1, 2, 3});
    headless_key('1');
    headless_keys(c.typed);
    edit(object, {});
    EXPECT_EQ(values_of(object), (std::vector<int32_t>{c.expected, 1, 2, 3}))
        << c.typed;
    delete &object;
  }
  fresh_screen();
  obj_class &object = object_of(20, {0, 0, 0, 0});
  press({'1', '9', '9', '9', '9', '9', enter});
  show(object);
  expect_window_line(27, 12, "~1~. Number of Coins:");
  // After Enter the field shows the number as stored, not the 99999 that was typed.
  expect_value(47, 12, 54, "32000");
}

// Values as wide as the file may hold them (32 bits).
const int32_t wide_values[] = {100000, INT32_MIN, INT32_MAX};

// Both edge columns belong to the field, so it holds right - left + 1 characters. The armor field
// from 47 to 52 has six, and INT32_MIN shows there as -21474.
TEST_F(object_values_test, wide_numbers_show_in_full_up_to_the_frame) {
  struct {
    int16_t type;
    int index, left, row, right; // right: the last column inside the frame
  } cells[] = {
      {1, 2, 51, 11, 56},  {2, 0, 36, 10, 56},  {3, 1, 46, 11, 56},
      {5, 1, 47, 11, 54},  {9, 0, 47, 12, 52},  {15, 0, 42, 10, 59},
      {19, 0, 49, 12, 53}, {20, 0, 47, 12, 54}, {6, 3, 43, 14, 51},
  };
  for (const auto &c : cells)
    for (int32_t value : wide_values) {
      fresh_screen();
      obj_class &object = object_of(c.type);
      object.values[c.index] = value;
      show(object);
      std::string digits = std::to_string(value);
      expect_value(c.left, c.row, c.right,
                   digits.substr(0, static_cast<size_t>(c.right - c.left + 1)));
      // The column after the field is the frame. A number written without regard to the width
      // would overwrite its character or its colour.
      EXPECT_EQ(character_at(c.right + 1, c.row), 186)
          << c.type << " " << value;
      EXPECT_EQ(attribute_at(c.right + 1, c.row), 8) << c.type << " " << value;
      delete &object;
    }
}

TEST_F(object_values_test, wide_names_and_vnums_show_as_unknown_numbers) {
  add_object(3100, "a chest");
  // 65572 and 65539 would read as Sanctuary (36) and Slash (3) if cut to
  // 16 bits, 68636 as the chest (3100).
  struct {
    int16_t type;
    int index;
    int32_t value;
    int left, row, right;
    const char *shown;
  } cases[] = {
      {10, 1, 65572, 36, 11, 56, "(Unknown - 65572)"},
      {3, 3, INT32_MAX, 36, 13, 56, "(Unknown - 2147483647"}, // cut
      {2, 2, INT32_MIN, 36, 12, 56, "(None)"},
      {5, 3, 65539, 44, 13, 54, "(Unknown)"},
      {17, 2, INT32_MIN, 43, 13, 58, "(Unknown)"},
      {15, 2, 68636, 31, 15, 59, "#68636: (Unknown)"},
      {15, 2, INT32_MAX, 31, 15, 59, "#2147483647: (Unknown)"},
      {15, 2, -100000, 31, 15, 59, "(None)"},
      {15, 1, INT32_MIN, 34, 13, 59, "No"}, // no bit of 15 set
      {15, 1, INT32_MAX, 34, 13, 59, "Yes"},
      {17, 3, 65536, 35, 14, 58, "Yes"}, // poison: not 0
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(c.type);
    object.values[c.index] = c.value;
    show(object);
    expect_value(c.left, c.row, c.right, c.shown);
    delete &object;
  }
}

TEST_F(object_values_test, wide_values_not_retyped_stay_bit_for_bit) {
  // Every entry and picker of the window left at once, then the window.
  struct {
    int16_t type;
    std::vector<int> keys;
  } cases[] = {
      {1, {'1', enter}},
      {2, {'1', esc, '2', esc, '3', esc, '4', esc}},
      {3, {'1', enter, '2', esc, '3', enter, '4', esc}},
      {5, {'1', enter, '2', esc, '3', esc}},
      {9, {'1', esc}},
      {15, {'1', enter, '6', esc}},
      {17, {'1', enter, '2', esc, '3', esc}},
      {19, {'1', enter}},
      {20, {'1', esc}},
      {6, {'1', enter, '2', esc, '3', enter, '4', esc}},
  };
  // None of these survives a trip through 16 bits: 100000 would come back as -31072, INT32_MIN as
  // 0, INT32_MAX as -1 and 65572 as 36.
  const std::vector<int32_t> wide = {100000, INT32_MIN, INT32_MAX, 65572};
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(c.type, wide);
    edit(object, c.keys);
    EXPECT_EQ(values_of(object), wide) << c.type;
    delete &object;
  }
  // Without the list the picker keeps the value too.
  fresh_screen();
  remove("DAMTYPES.LST");
  obj_class &weapon = object_of(5, wide);
  // The space answers what key 3 brings up when there is no list file; edit then checks that it
  // was really used.
  edit(weapon, {'3', ' '});
  EXPECT_EQ(values_of(weapon), wide);
  delete &weapon;
}

TEST_F(object_values_test, a_retyped_wide_value_takes_the_usual_limits) {
  struct {
    int16_t type;
    std::vector<int> keys;
    int index;
    int32_t expected;
  } cases[] = {
      {6, {'1', '9', '9', '9', '9', '9', enter}, 0, 32767},
      {6, {'2', '-', '9', '9', '9', '9', enter}, 1, -9999},
      {1, {'1', '5', enter}, 2, 5},
      {9, {'1', '1', '2', '3', enter}, 0, 12},
      {20, {'1', '4', '0', '0', '0', '0', enter}, 0, 32000},
      {20, {'1', '3', '2', '7', '6', '7', enter}, 0, 32767},
      {5, {'3', enter}, 3, 0},       // not listed: the first type
      {15, {'6', enter}, 2, -1},     // "(None)"
      {15, {'3'}, 1, INT32_MIN ^ 4}, // the bit alone changes
  };
  for (const auto &c : cases) {
    fresh_screen();
    // Each slot starts at INT32_MIN. The expected vector is the same one with a single slot
    // replaced, so the comparison covers the new number and the three that must stay wide.
    std::vector<int32_t> values = {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
    obj_class &object = object_of(c.type, values);
    edit(object, c.keys);
    values[static_cast<size_t>(c.index)] = c.expected;
    EXPECT_EQ(values_of(object), values) << c.type << " " << c.index;
    delete &object;
  }
}

// The keys end in the middle of the entry, so show stops with it still open. The 8 has replaced
// the old 3, the next cell is blank, and the cursor waits one column after the digit.
TEST_F(object_values_test, number_entry_stands_in_its_field) {
  struct {
    int16_t type;
    int key, column, row;
  } cases[] = {{1, '1', 51, 11},  {2, '1', 36, 10},  {3, '2', 46, 11},
               {3, '3', 46, 12},  {5, '1', 47, 11},  {5, '2', 47, 12},
               {9, '1', 47, 12},  {15, '1', 42, 10}, {17, '1', 48, 11},
               {17, '2', 48, 12}, {19, '1', 49, 12}, {20, '1', 47, 12},
               {6, '1', 43, 11},  {6, '4', 43, 14}};
  for (const auto &c : cases) {
    fresh_screen();
    obj_class &object = object_of(c.type, {3, 3, 3, 3});
    press({c.key, '8'});
    show(object);
    EXPECT_EQ(headless_text_at(c.column, c.row, 2), "8 ") << c.type;
    EXPECT_TRUE(console_cursor_visible());
    EXPECT_EQ(console_cursor_column(), c.column + 1) << c.type;
    EXPECT_EQ(console_cursor_row(), c.row) << c.type;
    delete &object;
  }
}

} // namespace
