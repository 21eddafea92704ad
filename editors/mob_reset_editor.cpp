// The mob reset editor: the mobile, its room and count, and its group,
// equipment on the left and inventory on the right.
#include <cstdio>

#include "editors/editor_screen.h"
#include "editors/reset_editors.h"
#include "editors/reset_pickers.h"

namespace {

const label_cell mob_reset_labels[] = {
    {1, 63, 80, "'~*' to Delete"}, {2, 1, 10, "~1~. Mobile:"},
    {4, 1, 11, "~2~. To Room:"},   {6, 1, 9, "~3~. Count:"},
    {8, 1, 12, "~4~. Equipment"},  {8, 41, 80, "~5~. Inventory"},
};

const int16_t first_group_row = 9;

// One column of the group from row 9 down to row 25; a column too long
// for that ends with a row that says how many more there are.
void show_column(const reset_class &m_reset, bool equipment, int16_t left,
                 int16_t right) {
  util_class util;
  int count = 0;
  for (const reset_class *p = m_reset.next; p != nullptr && p->command != 'M';
       p = p->next)
    if ((p->command == 'E') == equipment)
      count++;
  int rows = screen_rows - first_group_row + 1;
  int shown = count > rows ? rows - 1 : count;
  int16_t row = first_group_row;
  for (const reset_class *p = m_reset.next;
       p != nullptr && p->command != 'M' && row < first_group_row + shown;
       p = p->next)
    if ((p->command == 'E') == equipment)
      util.show_object(p->arg1, left, row++, right, value_colour);
  if (shown < count) {
    char more[32];
    snprintf(more, sizeof more, "+ %i more", count - shown);
    util.put_line(more, left, row, right, value_colour);
  }
}

// Blanked first, so that a member deleted in a list leaves no trace.
void show_group(reset_class &m_reset, const value_cell<reset_class> &) {
  util_class().paint_rows("", first_group_row, screen_rows, 7);
  show_column(m_reset, true, 1, 39);
  show_column(m_reset, false, 41, 80);
}

const value_cell<reset_class> mob_reset_values[] = {
    reference_value(value_kind::mobile, 2, 12, 80, &reset_class::arg1),
    reference_value(value_kind::room, 4, 13, 80, &reset_class::arg3),
    custom_value(first_group_row, 1, 80, show_group),
};

int16_t equipment_list(reset_class &m_reset) {
  reset_group_list(m_reset, 'E');
  return editor_stay;
}

int16_t inventory_list(reset_class &m_reset) {
  reset_group_list(m_reset, 'G');
  return editor_stay;
}

constexpr number_field<reset_class> mob_reset_fields[] = {
    unsigned_field('3', &reset_class::arg2, 6, 11, 80, 3),
};

const key_action<reset_class> mob_reset_keys[] = {
    custom_key('1', pick_reset_mobile<&reset_class::arg1>),
    custom_key('2', pick_reset_room<&reset_class::arg3>),
    custom_key('4', equipment_list),
    custom_key('5', inventory_list),
    custom_key('*', delete_from_reset_editor),
    custom_key(key_escape, leave_reset_editor),
};

const editor_screen<reset_class> mob_reset_screen = make_editor_screen(
    mob_reset_labels, mob_reset_values, mob_reset_fields, mob_reset_keys, 1, 9);

} // namespace

int16_t mob_reset_editor(reset_class &reset) {
  return run_editor(reset, mob_reset_screen);
}
