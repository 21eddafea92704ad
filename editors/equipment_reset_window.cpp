// The window of one equipment reset: the object a mobile wears, where it
// wears it, and the count.
#include "editors/reset_editors.h"
#include "editors/reset_pickers.h"
#include "editors/window_screen.h"

namespace {

const window_layout equipment_window = {
    {21, 8, 60, 16},
    "~1~. Object:\n~2~. Wear Location:\n~3~. Count:\n\n~*~. Delete this "
    "Equipment Reset",
    {8, window_text_colour, 9}};

const value_cell<reset_class> equipment_values[] = {
    reference_value(value_kind::object, 10, 34, 58, &reset_class::arg1),
    list_name_value(11, 41, 58, &reset_class::arg3, "wearloc.lst"),
};

constexpr number_field<reset_class> equipment_fields[] = {
    unsigned_field('3', &reset_class::arg2, 12, 33, 58, 3),
};

const key_action<reset_class> equipment_keys[] = {
    custom_key('1', pick_reset_object<&reset_class::arg1>),
    value_key('2', &reset_class::arg3, "wearloc.lst", false),
    custom_key('*', delete_from_reset_editor),
    custom_key(key_escape, leave_reset_editor),
};

// The wear locations open in blue over the grey window.
const editor_screen<reset_class> equipment_screen = make_window_screen(
    equipment_values, equipment_fields, equipment_keys, 1, 15);

} // namespace

int16_t equipment_reset_editor(reset_class &reset) {
  return run_in_window(reset, equipment_window, equipment_screen);
}
