// The object editor: what stands where on the screen and what each key
// does, row by row.
#include "editors/object_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "area/item_types.h"
#include "area/record_copies.h"
#include "area/texts.h"
#include "editors/applies.h"
#include "editors/editor_screen.h"
#include "editors/extra_descriptions.h"
#include "editors/object_values.h"
#include "editors/spell_picker.h"

namespace {

const int16_t object_frame_colour = 8;
const int16_t object_hilite_colour = 15;

const label_cell object_labels[] = {
    {1, 50, 80, "'~!' to Copy, '~*' to Delete"},
    {2, 1, 5, "Vnum:"},
    {4, 1, 9, "~1~. Names:"},
    {6, 1, 21, "~2~. Short Description:"},
    {8, 1, 20, "~3~. Long Description:"},
    {11, 1, 13, "~4~. Item Type:"},
    {11, 41, 50, "~5~. Weight:"},
    {13, 1, 8, "~6~. Flags"},
    {13, 27, 39, "~7~. Wear Flags"},
    {13, 54, 62, "~8~. Values"},
    {16, 1, 40, "~9~. Applies"},
    {16, 41, 80, "~0~. Extra Descriptions"},
};

const int16_t first_list_row = 17;

// Rows 17 to 25: the apply texts on the left, the keywords of the extra
// descriptions on the right, as many as fit.
void show_lists(obj_class &object, const value_cell<obj_class> &) {
  util_class util;
  util.paint_rows(nullptr, first_list_row, screen_rows, value_colour);
  apply_location_names names;
  int16_t row = first_list_row;
  for (const apply_entry *apply = object.applies;
       apply != nullptr && row <= screen_rows; apply = apply->next, row++)
    util.put_line(names.text_of(*apply).c_str(), 1, row, 39, value_colour);
  row = first_list_row;
  for (const extra_desc *extra = object.extra_descriptions;
       extra != nullptr && row <= screen_rows; extra = extra->next, row++) {
    // Keywords read from a file may hold a line break; it shows as a blank.
    std::string keywords = on_one_line(text_or_empty(extra->keywords));
    util.put_line(keywords.c_str(), 41, row, 80, value_colour);
  }
}

const value_cell<obj_class> object_values[] = {
    number_value(2, 7, 13, &obj_class::vnum),
    text_value(4, 11, 80, &obj_class::names),
    text_value(6, 23, 80, &obj_class::short_description),
    rows_value(9, 10, &obj_class::long_description),
    list_name_value(11, 15, 39, &obj_class::item_type, "itypes.lst"),
    custom_value(first_list_row, 1, 80, show_lists),
};

int16_t open_values(obj_class &object) {
  edit_object_values(object);
  return editor_stay;
}

int16_t open_applies(obj_class &object) {
  apply_list(object);
  return editor_stay;
}

int16_t open_extra_descriptions(obj_class &object) {
  object.extra_descriptions = extra_description_list(
      object.extra_descriptions, object_frame_colour, object_hilite_colour);
  return editor_stay;
}

// Before the object goes back to the list or the walk, spell numbers the
// server does not know may be set to none.
void ask_about_unknown_spells(obj_class &object) {
  unsigned unknown = unknown_spell_values(object);
  if (unknown == 0)
    return;
  char key = object.message_box(
      "\n   Unknown Spell Numbers will be\n   Set to None.  Continue(Y/N)?");
  if (!is_yes(key))
    return;
  for (int i = 0; i < 4; i++)
    if ((unknown & (1u << i)) != 0)
      object.values[i] = -1;
}

int16_t leave_kept(obj_class &object) {
  ask_about_unknown_spells(object);
  return editor_keep;
}

// From the walk the object is not deleted, and the list asks first, so
// the spells are looked at on this way out too.
int16_t leave_deleted(obj_class &object) {
  ask_about_unknown_spells(object);
  return editor_delete;
}

// A copy would carry the unknown spells along.
int16_t leave_copied(obj_class &object) {
  ask_about_unknown_spells(object);
  return editor_copy;
}

constexpr number_field<obj_class> object_fields[] = {
    unsigned_field('5', &obj_class::weight, 11, 52, 57, 4),
};

const key_action<obj_class> object_keys[] = {
    text_key('1', &obj_class::names, 1, "Names"),
    text_key('2', &obj_class::short_description, 1, "Short Description"),
    text_key('3', &obj_class::long_description, 1, "Long Description"),
    value_key('4', &obj_class::item_type, "itypes.lst", false),
    flags_key('6', &obj_class::object_flags, "objflags.lst"),
    flags_key('7', &obj_class::wear_flags, "wearflag.lst"),
    custom_key('8', open_values),
    custom_key('9', open_applies),
    custom_key('0', open_extra_descriptions),
    custom_key('!', leave_copied),
    custom_key('*', leave_deleted),
    custom_key(key_escape, leave_kept),
};

const editor_screen<obj_class> object_screen =
    make_editor_screen(object_labels, object_values, object_fields, object_keys,
                       object_frame_colour, object_hilite_colour);

} // namespace

unsigned unknown_spell_values(const obj_class &object) {
  item::value_range slots = item::spell_values(object.item_type);
  if (slots.empty())
    return 0;
  int first = slots.first, last = slots.last;
  unsigned unknown = 0;
  for (int i = first; i <= last; i++)
    if (object.values[i] > 0)
      unknown |= 1u << i;
  if (unknown == 0)
    return 0;
  std::vector<int16_t> known;
  // Without the list nothing is known to be wrong.
  if (!read_spell_numbers(known))
    return 0;
  for (int i = first; i <= last; i++)
    if (std::find(known.begin(), known.end(), object.values[i]) != known.end())
      unknown &= ~(1u << i);
  return unknown;
}

int16_t object_editor(obj_class &object) {
  return run_editor(object, object_screen);
}

void copy_object(obj_class &copy, const obj_class &edited) {
  replace_text(copy.names, edited.names);
  replace_text(copy.short_description, edited.short_description);
  replace_text(copy.long_description, edited.long_description);
  replace_text(copy.action_description, edited.action_description);
  copy.object_flags = edited.object_flags;
  copy.wear_flags = edited.wear_flags;
  copy.item_type = edited.item_type;
  for (int i = 0; i < 4; i++)
    copy.values[i] = edited.values[i];
  copy.weight = edited.weight;
  copy.cost = edited.cost;
  copy.cost_per_day = edited.cost_per_day;
  append_node(copy.applies, copy_applies(edited.applies));
  append_node(copy.extra_descriptions,
              copy_extra_descriptions(edited.extra_descriptions));
}
