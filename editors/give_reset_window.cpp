// The window of one give reset: the object a mobile carries, and the
// count.
#include "editors/reset_editors.h"
#include "editors/reset_pickers.h"
#include "editors/window_screen.h"

namespace {

// Binds one reset to a small window through three tables: the object shown, the count typed in
// place and the keys that pick, delete or leave.
const window_layout give_window = {
    {21, 9, 60, 16},
    "~1~. Object:\n~2~. Count:\n\n~*~. Delete this Give Reset",
    {8, window_text_colour, 9}};

// Rows and columns are the screen's: the text starts two rows below the top edge 9, so Object
// stands on 11 and Count on 12. A moved window needs these moved too.
const value_cell<reset_class> give_values[] = {
    reference_value(value_kind::object, 11, 34, 58, &reset_class::arg1),
};

constexpr number_field<reset_class> give_fields[] = {
    unsigned_field('2', &reset_class::arg2, 12, 33, 58, 3),
};

const key_action<reset_class> give_keys[] = {
    custom_key('1', pick_reset_object<&reset_class::arg1>),
    custom_key('*', delete_from_reset_editor),
    custom_key(key_escape, leave_reset_editor),
};

const editor_screen<reset_class> give_screen =
    make_window_screen(give_values, give_fields, give_keys, 8, 9);

} // namespace

int16_t give_reset_editor(reset_class &reset) {
  return run_in_window(reset, give_window, give_screen);
}
