// The mobile editor: what stands where on the screen and what each key
// does, row by row.
#include "editors/mobile_editor.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "editors/editor_screen.h"

namespace {

// Four tables, for labels, values, number fields and keys, make up one screen, which the shared
// editor loop runs directly on the mobile, so there is no draft to throw away. Leaving by copy or
// delete only gives back a code. The copy routine then fills a second record from the edited one.
const label_cell mobile_labels[] = {
    {1, 50, 80, "'~!' to Copy, '~*' to Delete"},
    {2, 1, 5, "Vnum:"},
    {4, 1, 9, "~1~. Names:"},
    {6, 1, 21, "~2~. Short Description:"},
    {8, 1, 20, "~3~. Long Description:"},
    {11, 1, 9, "~4~. Level:"},
    {11, 30, 42, "~5~. Alignment:"},
    {11, 61, 67, "~6~. Sex:"},
    {13, 1, 15, "~7~. Affect Flags"},
    {13, 40, 54, "~8~. Action Flags"},
    {15, 1, 20, "~9~. Special Function:"},
    {17, 1, 20, "~0~. Look Description:"},
};

// Any sex but male and female shows as none.
const char *const sex_words[] = {"None", "Male", "Female"};

// A value starts one blank past its label, the tildes not counted: "1. Names:" ends in column 9,
// so the names start in 11. Level and alignment have no cell here, since their number fields bring
// their own place.
const value_cell<mob_class> mobile_values[] = {
    number_value(2, 7, 13, &mob_class::vnum),
    text_value(4, 11, 80, &mob_class::names),
    text_value(6, 23, 80, &mob_class::short_description),
    rows_value(9, 10, &mob_class::long_description),
    word_value(11, 69, 75, &mob_class::sex, sex_words),
    text_or_none_value(15, 22, 80, &mob_class::special_function),
    rows_value(18, 25, &mob_class::look_description),
};

// The sign comes on top of the four digits, so -1000 just fills columns 44 to 48.
constexpr number_field<mob_class> mobile_fields[] = {
    unsigned_field('4', &mob_class::level, 11, 11, 14, 3),
    signed_field('5', &mob_class::alignment, 11, 44, 48, 4, -1000, 1000),
};

// The range 0 to 2 of the sex key matches the indexes of the three sex words.
const key_action<mob_class> mobile_keys[] = {
    text_key('1', &mob_class::names, 1, "Names"),
    text_key('2', &mob_class::short_description, 1, "Short Description"),
    text_key('3', &mob_class::long_description, 1, "Long Description"),
    cycle_key('6', &mob_class::sex, 0, 2),
    flags_key('7', &mob_class::affect_flags, "affects.lst"),
    flags_key('8', &mob_class::action_flags, "actions.lst"),
    name_key('9', &mob_class::special_function, "specfuns.lst"),
    text_key('0', &mob_class::look_description, 100, "Look"),
    leave_key<mob_class>('!', editor_copy),
    leave_key<mob_class>('*', editor_delete),
    leave_key<mob_class>(key_escape, editor_keep),
};

const editor_screen<mob_class> mobile_screen = make_editor_screen(
    mobile_labels, mobile_values, mobile_fields, mobile_keys, 4, 12);

} // namespace

int16_t mobile_editor(mob_class &mobile) {
  // Held as a string of its own, since editing may replace the text the mobile points to. Null and
  // empty compare equal, and so does a name changed and then set back; in these cases the kept
  // lines stay.
  std::string special_before = text_or_empty(mobile.special_function);
  int16_t result = run_editor(mobile, mobile_screen);
  // A kept special line for this mobile would win over the builder's
  // choice in the server.
  if (special_before != text_or_empty(mobile.special_function))
    drop_kept_specials(mobile.vnum);
  return result;
}

void copy_mobile(mob_class &copy, const mob_class &edited) {
  replace_text(copy.names, edited.names);
  replace_text(copy.short_description, edited.short_description);
  replace_text(copy.long_description, edited.long_description);
  replace_text(copy.look_description, edited.look_description);
  replace_text(copy.special_function, edited.special_function);
  copy.affect_flags = edited.affect_flags;
  copy.action_flags = edited.action_flags;
  copy.level = edited.level;
  copy.alignment = edited.alignment;
  copy.sex = edited.sex;
  // Neither these two nor the dice, gold, experience and positions below appear on the screen, so
  // one left out here would go unnoticed in the editor.
  copy.hitroll = edited.hitroll;
  copy.armor = edited.armor;
  replace_text(copy.hit_dice, edited.hit_dice);
  replace_text(copy.damage_dice, edited.damage_dice);
  copy.gold = edited.gold;
  copy.experience = edited.experience;
  copy.position = edited.position;
  copy.default_position = edited.default_position;
}
