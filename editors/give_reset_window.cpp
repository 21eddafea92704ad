// The window of one give reset: the object a mobile carries, and the
// count.
#include <cstring>

#include "editors/editor_screen.h"
#include "editors/reset_editors.h"
#include "ui/textwin.h"

namespace {

const char window_text[] =
    "~1~. Object:\n~2~. Count:\n\n~*~. Delete this Give Reset";

const value_cell<reset_class> give_values[] = {
    reference_value(value_kind::object, 11, 34, 58, &reset_class::arg1),
    number_value(12, 33, 58, &reset_class::arg2),
};

const key_action<reset_class> give_keys[] = {
    record_key('1', key_kind::object, &reset_class::arg1, false),
    number_key('2', key_kind::unsigned_number, &reset_class::arg2, 33, 12, 3),
    custom_key('*', delete_from_reset_editor),
    custom_key(key_escape, leave_reset_editor),
};

const editor_screen<reset_class> give_screen = {
    nullptr,     0,
    give_values, sizeof give_values / sizeof give_values[0],
    give_keys,   sizeof give_keys / sizeof give_keys[0],
    8,           9};

} // namespace

int16_t give_reset_editor(reset_class &reset) {
  char text[sizeof window_text];
  memcpy(text, window_text, sizeof window_text);
  textwin *window = new textwin(text, 21, 9, 60, 16, 8, 7, 9);
  window->draw();
  int16_t result = run_editor_keys(reset, give_screen);
  delete window;
  return result;
}
