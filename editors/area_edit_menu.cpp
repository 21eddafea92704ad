#include "editors/area_edit_menu.h"

#include <cstdint>

#include "editors/record_list.h"
#include "editors/record_lists.h"
#include "ui/textwin.h"

namespace {

// The header, shop and other option screens come in a later step.
void header_window(area_class &area) {
  list_parts::editor_comes_later(area);
}
void shop_list_screen(area_class &area) {
  list_parts::editor_comes_later(area);
}
void other_options_window(area_class &area) {
  list_parts::editor_comes_later(area);
}

// In the order of the menu's lines.
void (*const entry_actions[])(area_class &) = {
    header_window,         mobile_list_screen,    object_list_screen,
    room_list_screen,      mob_reset_list_screen, object_reset_list_screen,
    put_reset_list_screen, shop_list_screen,      other_options_window,
};

int16_t run_menu_once(int16_t start) {
  char text[] = "Edit Area Header\nEdit Mobiles\nEdit Objects\nEdit Rooms\n"
                "Edit Mob Resets\nEdit Object Resets\nEdit Put Resets\nEdit "
                "Shops\nOther Options";
  menu *choices = new menu(text, 29, 7, 50, 19, 5, 7, 15);
  choices->draw();
  int16_t result = choices->run(start);
  delete choices;
  return result;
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
    if (choice < 0)
      return;
    remembered = choice;
    entry_actions[choice](area);
  }
}
