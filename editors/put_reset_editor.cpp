// The put reset editor: an object put into a container object.
#include "editors/editor_screen.h"
#include "editors/reset_editors.h"
#include "editors/reset_pickers.h"

namespace {

// Edits the reset in place, with arg1 as the object put, arg3 as the container and arg2 as the
// count; put_reset_screen joins the tables and run_editor works on them.
const label_cell put_reset_labels[] = {
    {1, 63, 80, "'~*' to Delete"},
    {2, 1, 10, "~1~. Object:"},
    {4, 1, 13, "~2~. To Object:"},
    {6, 1, 9, "~3~. Count:"},
};

const value_cell<reset_class> put_reset_values[] = {
    reference_value(value_kind::object, 2, 12, 80, &reset_class::arg1),
    reference_value(value_kind::object, 4, 15, 80, &reset_class::arg3),
};

constexpr number_field<reset_class> put_reset_fields[] = {
    unsigned_field('3', &reset_class::arg2, 6, 11, 80, 3),
};

// Both pickers choose objects and differ only in the member they fill, so swapping arg1 and arg3
// would still compile but exchange content and container.
const key_action<reset_class> put_reset_keys[] = {
    custom_key('1', pick_reset_object<&reset_class::arg1>),
    custom_key('2', pick_reset_object<&reset_class::arg3>),
    custom_key('*', delete_from_reset_editor),
    custom_key(key_escape, leave_reset_editor),
};

const editor_screen<reset_class> put_reset_screen = make_editor_screen(
    put_reset_labels, put_reset_values, put_reset_fields, put_reset_keys, 1, 9);

} // namespace

int16_t put_reset_editor(reset_class &reset) {
  return run_editor(reset, put_reset_screen);
}
