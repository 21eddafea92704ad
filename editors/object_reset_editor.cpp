// The object reset editor: an object put into a room.
#include "editors/editor_screen.h"
#include "editors/reset_editors.h"
#include "editors/reset_pickers.h"

namespace {

// Lets the user change arg1 (object), arg2 (count) and arg3 (room) of one reset in place: the four
// tables are joined into object_reset_screen, which run_editor works through.
const label_cell object_reset_labels[] = {
    {1, 63, 80, "'~*' to Delete"},
    {2, 1, 10, "~1~. Object:"},
    {4, 1, 11, "~2~. To Room:"},
    {6, 1, 9, "~3~. Count:"},
};

const value_cell<reset_class> object_reset_values[] = {
    reference_value(value_kind::object, 2, 12, 80, &reset_class::arg1),
    reference_value(value_kind::room, 4, 13, 80, &reset_class::arg3),
};

constexpr number_field<reset_class> object_reset_fields[] = {
    unsigned_field('3', &reset_class::arg2, 6, 11, 80, 3),
};

// Key '3' is missing here because its number field carries the key itself. Each picker takes the
// same member that object_reset_values shows, so a change must be made in both tables.
const key_action<reset_class> object_reset_keys[] = {
    custom_key('1', pick_reset_object<&reset_class::arg1>),
    custom_key('2', pick_reset_room<&reset_class::arg3>),
    custom_key('*', delete_from_reset_editor),
    custom_key(key_escape, leave_reset_editor),
};

const editor_screen<reset_class> object_reset_screen =
    make_editor_screen(object_reset_labels, object_reset_values,
                       object_reset_fields, object_reset_keys, 1, 9);

} // namespace

int16_t object_reset_editor(reset_class &reset) {
  return run_editor(reset, object_reset_screen);
}
