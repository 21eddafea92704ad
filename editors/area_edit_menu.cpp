/*
 * Runs the area's main editing menu as a loop: show the menu, act on the answer, show it again. A
 * chosen line number indexes a table of screen functions, while the check, undo and redo keys go
 * to act_on_area_key instead.
 */
#include "editors/area_edit_menu.h"

#include <cstdint>
#include <memory>

#include "area/undo_history.h"
#include "editors/area_header.h"
#include "editors/area_keys.h"
#include "editors/help_list.h"
#include "editors/other_options.h"
#include "editors/record_lists.h"
#include "editors/shop_list.h"
#include "ui/textwin.h"

namespace {

// The lists and the other options note their changes as they make them;
// the header window is one change.
void edit_area_header(area_class &area) {
  area_header_window(area);
  note_area_change("Edit Area Header");
}

// In the order of the menu's lines.
void (*const entry_actions[])(area_class &) = {
    edit_area_header,      mobile_list_screen,    object_list_screen,
    room_list_screen,      mob_reset_list_screen, object_reset_list_screen,
    put_reset_list_screen, shop_list_screen,      other_options_window,
    help_list_screen,
};

int16_t run_menu_once(int16_t start) {
  char text[] = "Edit Area Header\nEdit Mobiles\nEdit Objects\nEdit Rooms\n"
                "Edit Mob Resets\nEdit Object Resets\nEdit Put Resets\nEdit "
                "Shops\nOther Options\nEdit Helps";
  // The menu is destroyed on return, before the chosen screen opens.
  std::unique_ptr<menu> choices(new menu(text, 29, 7, 50, 20, 5, 7, 15));
  choices->passes_area_keys = true;
  choices->draw();
  return choices->run(start);
}

} // namespace

void area_edit_menu(area_class &area) {
  if (!area.is_open()) {
    area.message_box("\n      No Area Created or Loaded.");
    return;
  }
  int16_t remembered = 0;
  for (;;) {
    int16_t choice = run_menu_once(remembered);
    // Key codes are sorted out first, so they never index the table or move the remembered bar.
    if (choice == menu_check_key || choice == menu_undo_key ||
        choice == menu_redo_key) {
      act_on_area_key(area, choice);
      continue;
    }
    if (choice < 0)
      return;
    remembered = choice;
    // Choices count from 0, so Edit Rooms, the fourth line, gives 3 and calls room_list_screen.
    entry_actions[choice](area);
  }
}
