// Leaving a reset editor: a reset the game cannot load is not left behind.
#include "editors/editor_screen.h"
#include "editors/reset_editors.h"

namespace {

// The game looks up every record a reset names and refuses the world at
// the first one that is missing; a vnum of 0 or less names none.
bool names_all_it_needs(const reset_class &reset) {
  switch (reset.command) {
  case 'M':
  case 'O':
  case 'P':
    return reset.arg1 > 0 && reset.arg3 > 0;
  case 'E':
  case 'G':
    return reset.arg1 > 0;
  default:
    return true;
  }
}

} // namespace

// '*' on a reset the game could not load is the same question: from the
// walk-through, where '*' deletes nothing, it would stay behind.
int16_t delete_from_reset_editor(reset_class &reset) {
  if (names_all_it_needs(reset))
    return editor_delete;
  return leave_reset_editor(reset);
}

int16_t leave_reset_editor(reset_class &reset) {
  if (names_all_it_needs(reset))
    return editor_keep;
  char key = reset.message_box("\n   The Reset is not Complete and\n   will be "
                               "Deleted.  Continue(Y/N)?");
  if (!is_yes(key))
    return editor_stay;
  delete_mob_reset_group(&reset);
  return editor_deleted_itself;
}
