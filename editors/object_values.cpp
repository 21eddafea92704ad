// The value windows by item type: what stands on which row and what each
// key does, one table per window.
#include "editors/object_values.h"

#include <cstdint>
#include <string>

#include "area/item_types.h"
#include "editors/spell_picker.h"
#include "editors/window_screen.h"

namespace {

// The four values by name, so that the tables can point at each; they go
// back into the object after every key. They are 32-bit as in the file,
// so that a value nobody retyped goes back exactly as it was read.
struct item_values {
  obj_class *object;
  // Kept so that pick_scroll_spell can tell a scroll from a potion or pill, which share its
  // window. It is not written back.
  int16_t item_type;
  int32_t value0, value1, value2, value3;
};

// Handed to run_in_window by edit_object_values. It writes all four numbers, so a value the window
// does not show goes back as it was loaded.
void store_values(item_values &values) {
  values.object->values[0] = values.value0;
  values.object->values[1] = values.value1;
  values.object->values[2] = values.value2;
  values.object->values[3] = values.value3;
}

// Both ends count as fitting: 32767 and -32768 do, 32768 does not. Callers test this before each
// cast to int16_t, which would otherwise turn 40000 into -25536.
bool fits_int16(int32_t value) {
  return value >= INT16_MIN && value <= INT16_MAX;
}

// The pickers and name displays work on int16 numbers. A wider value
// shows as a number no list names, and goes into a picker as a stand-in
// that no list holds: when the picker gives the stand-in back (Esc, or a
// list that cannot be read), the value stays as it was.
const int16_t wide_stand_in = INT16_MIN;

// Goes together with picked: 1200 goes in as 1200, 40000 as -32768.
int16_t picker_start(int32_t value) {
  return fits_int16(value) ? static_cast<int16_t>(value) : wide_stand_in;
}

int32_t picked(int32_t old_value, int16_t chosen) {
  return !fits_int16(old_value) && chosen == wide_stand_in ? old_value : chosen;
}

void put_value_text(const std::string &text,
                    const value_cell<item_values> &cell) {
  util_class().put_line(text.c_str(), cell.left, cell.row, cell.right,
                        value_colour);
}

// Spells: "(None)", a name, or "(Unknown - %i)".
void show_spell_cell(item_values &values, const value_cell<item_values> &cell) {
  // Only numbers outside the int16 range reach the else branch, so the test there separates large
  // from very negative ones: 40000 gives "(Unknown - 40000)" and -40000 gives "(None)".
  int32_t number = values.*cell.wide_number;
  if (fits_int16(number))
    show_spell(static_cast<int16_t>(number), cell.left, cell.row, cell.right,
               value_colour);
  else
    put_value_text(number <= 0 ? "(None)"
                               : "(Unknown - " + std::to_string(number) + ")",
                   cell);
}

// Builds a cell that draws itself through show_spell_cell. That function reads the number through
// cell.wide_number, so the member pointer has to be set before the cell is used.
value_cell<item_values> spell_value(int16_t row, int16_t left, int16_t right,
                                    int32_t item_values::*number) {
  value_cell<item_values> cell =
      custom_value(row, left, right, show_spell_cell);
  cell.wide_number = number;
  return cell;
}

// Spells marked 'N' are offered on scrolls, not on potions and pills.
template <int32_t item_values::*field>
int16_t pick_scroll_spell(item_values &values) {
  // The field is a template argument because a key action is a plain function that gets only the
  // values; each of the three spell keys therefore has its own instance.
  values.*field =
      picked(values.*field, pick_spell(picker_start(values.*field),
                                       values.item_type == item::scroll));
  return editor_stay;
}

// Wands and staffs keep their one spell in value3, and both are offered the 'N' spells, so the
// item type is not looked at here.
int16_t pick_wand_spell(item_values &values) {
  values.value3 =
      picked(values.value3, pick_spell(picker_start(values.value3), true));
  return editor_stay;
}

// The name of a value in a reference list, "(Unknown)" when not listed.
void show_list_name(item_values &values, const value_cell<item_values> &cell) {
  int32_t value = values.*cell.wide_number;
  if (fits_int16(value))
    util_class().show_value_name(static_cast<int16_t>(value), cell.file_name,
                                 cell.left, cell.row, cell.right, value_colour);
  else
    put_value_text("(Unknown)", cell);
}

// The cell keeps the file name as a pointer, so it must outlive the table; the callers pass string
// literals. The file has to be the one the matching picker uses, or the name shown would not be
// the name chosen.
value_cell<item_values> list_name_value(int16_t row, int16_t left,
                                        int16_t right,
                                        int32_t item_values::*number,
                                        const char *file_name) {
  value_cell<item_values> cell = custom_value(row, left, right, show_list_name);
  cell.wide_number = number;
  cell.file_name = file_name;
  return cell;
}

// Used by the damage type and liquid keys. A value too wide for the list survives a cancelled pick
// because picked compares the answer with the original value, not with the number the picker was
// given.
int32_t pick_listed(int32_t value, const char *file_name) {
  return picked(value, util_class().pick_value(picker_start(value), file_name,
                                               8, 15, false));
}

int16_t pick_damage_type(item_values &values) {
  values.value3 = pick_listed(values.value3, "damtypes.lst");
  return editor_stay;
}

int16_t pick_liquid(item_values &values) {
  values.value2 = pick_listed(values.value2, "liqtypes.lst");
  return editor_stay;
}

// A container's key: "(None)", "#%i: %s" or "#%i: (Unknown)". No object
// has a vnum beyond the int16 range.
void show_key(item_values &values, const value_cell<item_values> &cell) {
  if (fits_int16(values.value2))
    util_class().show_object(static_cast<int16_t>(values.value2), cell.left,
                             cell.row, cell.right, value_colour);
  else
    put_value_text(values.value2 <= 0
                       ? "(None)"
                       : "#" + std::to_string(values.value2) + ": (Unknown)",
                   cell);
}

int16_t pick_key(item_values &values) {
  values.value2 =
      picked(values.value2,
             util_class().pick_object(picker_start(values.value2), true));
  return editor_stay;
}

void show_yes_no(bool yes, const value_cell<item_values> &cell) {
  put_value_text(yes ? "Yes" : "No", cell);
}

// A container's bits each stand for themselves: it may be locked and not
// closed.
template <int32_t bit>
void show_bit(item_values &values, const value_cell<item_values> &cell) {
  // The inner parentheses are needed, since != binds tighter than & in C++.
  show_yes_no((values.value1 & bit) != 0, cell);
}

template <int32_t bit> int16_t toggle_bit(item_values &values) {
  // Flips this one bit and leaves the others alone, also bits the window has no row for: 5
  // (closeable and closed) with bit 4 becomes 1, and a second press makes it 5 again.
  values.value1 ^= bit;
  return editor_stay;
}

void show_poison(item_values &values, const value_cell<item_values> &cell) {
  show_yes_no(values.value3 != 0, cell);
}

int16_t toggle_poison(item_values &values) {
  // Any number other than 0 counts as poisoned, as in show_poison. A value of 7 therefore goes to
  // 0 on the first press and to 1 on the second; the 7 does not come back.
  values.value3 = values.value3 == 0 ? 1 : 0;
  return editor_stay;
}

int16_t enter_coins(item_values &values) {
  // Left unset on purpose of the call below: it is read only when enter_wide returns true, and
  // otherwise value0 stays as it was.
  int32_t typed;
  // 32767 is stored as typed, but 32768 and more become 32000, not 32767. Column 47 and row 12 are
  // those of the cell in money_values, so the two must move together.
  if (editor_parts::enter_wide(false, 47, 12, 5, typed))
    values.value0 = typed > 32767 ? most_coins : typed;
  return editor_stay;
}

// Each window's key table copies this action, so it has to be defined above them. A table without
// it would have no Esc key.
const key_action<item_values> leave = leave_key<item_values>(key_escape, 0);

struct value_window {
  window_layout frame;
  editor_screen<item_values> screen;
};

// Every value window and its pickers stand in the object's colours.
template <typename... tables>
value_window make_value_window(const window_place &place, const char *text,
                               const tables &...table) {
  // The tables come as a pack because the windows do not all have the same ones: the light window
  // has no value cells and the money window no number fields. The colours 8 and 15 are also passed
  // to pick_value in pick_listed.
  return {{place, text, {8, window_text_colour, 15}},
          make_window_screen(table..., 8, 15)};
}

// Light.
constexpr number_field<item_values> light_fields[] = {
    signed_field('1', &item_values::value2, 11, 51, 56, 3),
};
// Number fields bring their own keys, so only Esc is left for this table. The hours are a signed
// field because -1 is a valid entry.
const key_action<item_values> light_keys[] = {
    leave,
};

// Scroll, potion and pill.
const value_cell<item_values> scroll_values[] = {
    spell_value(11, 36, 56, &item_values::value1),
    spell_value(12, 36, 56, &item_values::value2),
    spell_value(13, 36, 56, &item_values::value3),
};
constexpr number_field<item_values> scroll_fields[] = {
    unsigned_field('1', &item_values::value0, 10, 36, 56, 2),
};
// The keys run one ahead of the values: '1' is the level in value0, through scroll_fields, and '2'
// to '4' are the spells in value1 to value3.
const key_action<item_values> scroll_keys[] = {
    custom_key('2', pick_scroll_spell<&item_values::value1>),
    custom_key('3', pick_scroll_spell<&item_values::value2>),
    custom_key('4', pick_scroll_spell<&item_values::value3>),
    leave,
};

// Wand and staff.
const value_cell<item_values> wand_values[] = {
    spell_value(13, 36, 56, &item_values::value3),
};
constexpr number_field<item_values> wand_fields[] = {
    unsigned_field('1', &item_values::value0, 10, 36, 56, 2),
    unsigned_field('2', &item_values::value1, 11, 46, 56, 2),
    unsigned_field('3', &item_values::value2, 12, 46, 56, 2),
};
const key_action<item_values> wand_keys[] = {
    custom_key('4', pick_wand_spell),
    leave,
};

// Weapon.
const value_cell<item_values> weapon_values[] = {
    list_name_value(13, 44, 54, &item_values::value3, "damtypes.lst"),
};
// The damage range is in value1 and value2. The window has no row for value0, which passes through
// unchanged.
constexpr number_field<item_values> weapon_fields[] = {
    unsigned_field('1', &item_values::value1, 11, 47, 54, 2),
    unsigned_field('2', &item_values::value2, 12, 47, 54, 2),
};
const key_action<item_values> weapon_keys[] = {
    custom_key('3', pick_damage_type),
    leave,
};

// Armor.
constexpr number_field<item_values> armor_fields[] = {
    unsigned_field('1', &item_values::value0, 12, 47, 52, 2),
};
const key_action<item_values> armor_keys[] = {
    leave,
};

// Container: bits 1 closeable, 2 pickproof, 4 closed, 8 locked.
const value_cell<item_values> container_values[] = {
    custom_value(11, 37, 59, show_bit<item::closeable>),
    custom_value(12, 34, 59, show_bit<item::closed>),
    custom_value(13, 34, 59, show_bit<item::locked>),
    custom_value(14, 37, 59, show_bit<item::pickproof>),
    custom_value(15, 31, 59, show_key),
};
constexpr number_field<item_values> container_fields[] = {
    unsigned_field('1', &item_values::value0, 10, 42, 59, 3),
};
// Keys follow the rows on the window, not the order of the bits: '5' switches pickproof, which is
// bit 2, while '3' switches closed, which is bit 4.
const key_action<item_values> container_keys[] = {
    custom_key('2', toggle_bit<item::closeable>),
    custom_key('3', toggle_bit<item::closed>),
    custom_key('4', toggle_bit<item::locked>),
    custom_key('5', toggle_bit<item::pickproof>),
    custom_key('6', pick_key),
    leave,
};

// Drink container.
const value_cell<item_values> drink_values[] = {
    list_name_value(13, 43, 58, &item_values::value2, "liqtypes.lst"),
    custom_value(14, 35, 58, show_poison),
};
constexpr number_field<item_values> drink_fields[] = {
    unsigned_field('1', &item_values::value0, 11, 48, 58, 3),
    unsigned_field('2', &item_values::value1, 12, 48, 58, 3),
};
// Key '3' changes value2 and key '4' value3, the same members that drink_values shows on rows 13
// and 14.
const key_action<item_values> drink_keys[] = {
    custom_key('3', pick_liquid),
    custom_key('4', toggle_poison),
    leave,
};

// Food.
const value_cell<item_values> food_values[] = {
    custom_value(13, 40, 53, show_poison),
};
constexpr number_field<item_values> food_fields[] = {
    unsigned_field('1', &item_values::value0, 12, 49, 53, 2),
};
const key_action<item_values> food_keys[] = {
    custom_key('2', toggle_poison),
    leave,
};

// Money.
const value_cell<item_values> money_values[] = {
    wide_number_value(12, 47, 54, &item_values::value0),
};
// Coins use an action of their own instead of a number field, so that enter_coins can limit what
// is stored.
const key_action<item_values> money_keys[] = {
    custom_key('1', enter_coins),
    leave,
};

// Every other type: the four numbers as they are.
constexpr number_field<item_values> generic_fields[] = {
    signed_field('1', &item_values::value0, 11, 43, 51, 4),
    signed_field('2', &item_values::value1, 12, 43, 51, 4),
    signed_field('3', &item_values::value2, 13, 43, 51, 4),
    signed_field('4', &item_values::value3, 14, 43, 51, 4),
};
const key_action<item_values> generic_keys[] = {
    leave,
};

// The cells hold screen positions of their own, not offsets into the window: moving a window or
// rewording a line of its text means changing the rows and columns in its tables too.
const value_window light_window = make_value_window(
    {23, 9, 57, 15}, "~1~. Enter number of hours:\n\n(Use -1 for Infinite)",
    light_fields, light_keys);
const value_window scroll_window = make_value_window(
    {24, 8, 57, 15},
    "~1~. Level:\n~2~. Spell:\n~3~. Spell:\n~4~. Spell:", scroll_values,
    scroll_fields, scroll_keys);
// An example of the fit: the window's top is row 8 and its first text line row 10, where
// wand_fields puts the level; the next three lines fall on rows 11 to 13, as in the tables.
const value_window wand_window =
    make_value_window({24, 8, 57, 15},
                      "~1~. Level:\n~2~. Maximum Charges:\n~3~. Current "
                      "Charges:\n~4~. Spell:",
                      wand_values, wand_fields, wand_keys);
const value_window weapon_window = make_value_window(
    {26, 9, 55, 15},
    "~1~. Minimum Damage:\n~2~. Maximum Damage:\n~3~. Damage Type:",
    weapon_values, weapon_fields, weapon_keys);
const value_window armor_window = make_value_window(
    {28, 10, 53, 14}, "~1~. Armor Rating:", armor_fields, armor_keys);
const value_window container_window =
    make_value_window({21, 8, 60, 17},
                      "~1~. Maximum Weight:\n~2~. Closeable?\n~3~. "
                      "Closed?\n~4~. Locked?\n~5~. Pickproof?\n~6~. Key:",
                      container_values, container_fields, container_keys);
const value_window drink_window =
    make_value_window({22, 9, 59, 16},
                      "~1~. Maximum Drink Units:\n~2~. Current Drink "
                      "Units:\n~3~. Type of Liquid:\n~4~. Poison?",
                      drink_values, drink_fields, drink_keys);
const value_window food_window =
    make_value_window({27, 10, 54, 15}, "~1~. Number of Hours:\n~2~. Poison?",
                      food_values, food_fields, food_keys);
const value_window money_window = make_value_window(
    {25, 10, 55, 14}, "~1~. Number of Coins:", money_values, money_keys);
const value_window generic_window = make_value_window(
    {29, 9, 52, 16},
    "~1~. Value 1:\n~2~. Value 2:\n~3~. Value 3:\n~4~. Value 4:",
    generic_fields, generic_keys);

// Null means that the type has no window, and edit_object_values must test for it. The return
// after the switch covers a number that matches no enumerator.
const value_window *window_of(value_screen screen) {
  switch (screen) {
  case value_screen::light:
    return &light_window;
  case value_screen::scroll:
    return &scroll_window;
  case value_screen::wand:
    return &wand_window;
  case value_screen::weapon:
    return &weapon_window;
  case value_screen::armor:
    return &armor_window;
  case value_screen::container:
    return &container_window;
  case value_screen::drink:
    return &drink_window;
  case value_screen::food:
    return &food_window;
  case value_screen::money:
    return &money_window;
  case value_screen::none:
    return nullptr;
  case value_screen::generic:
    return &generic_window;
  }
  return &generic_window;
}

} // namespace

// Several types share a screen where their values have the same layout. A new type needs a case
// here, and a new screen also one in window_of.
value_screen value_screen_of(int16_t item_type) {
  switch (item_type) {
  case item::light:
    return value_screen::light;
  case item::scroll:
  case item::potion:
  case item::pill:
    return value_screen::scroll;
  case item::wand:
  case item::staff:
    return value_screen::wand;
  case item::weapon:
    return value_screen::weapon;
  case item::armor:
    return value_screen::armor;
  case item::container:
    return value_screen::container;
  case item::drink_container:
    return value_screen::drink;
  case item::food:
    return value_screen::food;
  case item::money:
    return value_screen::money;
  case item::treasure:
  case item::furniture:
  case item::trash:
  case item::key:
  case item::boat:
  case item::npc_corpse:
  case item::fountain:
    return value_screen::none;
  // A type number not named above still gets a window, with its four values as plain numbers.
  default:
    return value_screen::generic;
  }
}

void edit_object_values(obj_class &object) {
  const value_window *window = window_of(value_screen_of(object.item_type));
  if (window == nullptr) {
    object.message_box("\nNo Values necessary for this Item Type");
    return;
  }
  // The initializers follow the member order of item_values, so reordering the struct would put
  // numbers into the wrong members.
  item_values values = {&object,          object.item_type, object.values[0],
                        object.values[1], object.values[2], object.values[3]};
  // Nothing is copied back after this call, since store_values has already done so during the run.
  run_in_window(values, window->frame, window->screen, store_values);
}
