// Other options: a new file name through the name check, the renumbering
// of the whole area, and the rotation that is only announced. The window
// is made anew around every action, so it always shows the current name.
#include "editors/other_options.h"

#include <memory>

#include "area/lifecycle.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "editors/editor_screen.h"
#include "editors/revnum_window.h"
#include "ui/textwin.h"

namespace {

// Shows the window and acts on one key; gives the key back.
int one_option(area_class &area) {
  char text[] = "~1~. Change Filename:\n~2~. Re-Vnum Area\n~3~. Rotate Area";
  std::unique_ptr<textwin> window(new textwin(text, 22, 10, 59, 16, 5, 13, 15));
  window->draw();
  area.put_line(area.file_name, 44, 12, 57, value_colour);
  int key = editor_parts::read_editor_key();
  if (key == '1') {
    char *typed = area.enter_text(44, 12, area.file_name, 12);
    area.file_name = nullptr;
    area.file_name = check_file_name(typed);
    rename_open_area(area.file_name);
  } else if (key == '3') {
    area.message_box("\n        Coming in Next Version.");
  }
  return key;
}

} // namespace

// A new name and a re-vnum are changes of their own; an area without a
// file name (a name refused) is never one of the states kept, so the name
// typed before a re-vnum that follows such a refusal goes with it.
void other_options_window(area_class &area) {
  bool renumbered_unnamed = false;
  for (;;) {
    int key = one_option(area);
    if (key == '2') {
      if (area.file_name != nullptr)
        note_area_change("Change Filename");
      revnum_window(area);
      if (area.file_name != nullptr)
        note_area_change("Re-vnum");
      else if (area_change_under_way())
        renumbered_unnamed = true;
    } else if (key == key_escape) {
      if (area.file_name != nullptr) {
        note_area_change(renumbered_unnamed ? "Re-vnum" : "Change Filename");
        return;
      }
      area.message_box("\n   You Must Choose a Valid Filename.");
    }
  }
}
