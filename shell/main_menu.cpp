#include "shell/main_menu.h"

#include <memory>

#include "area/lifecycle.h"
#include "area/tokenizer.h"
#include "console/console.h"
#include "editors/area_edit_menu.h"
#include "shell/status_row.h"
#include "ui/textwin.h"
#include "walk/walk.h"

namespace {

enum main_entry : int16_t {
  entry_create = 0,
  entry_load = 1,
  entry_edit = 2,
  entry_save = 3,
  entry_walk = 4,
  entry_credits = 5,
  entry_exit = 6,
};

int16_t run_menu_once(int16_t start, const area_class &area, bool just_saved) {
  std::unique_ptr<status_row> status(new status_row(area, just_saved));
  char text[] = "Create a New Area\nLoad an Area\nEdit Current Area\nSave "
                "Area\nWalk-Through Mode\nCredits\nExit";
  std::unique_ptr<menu> main(new menu(text, 30, 8, 50, 18, 3, 7, 15));
  main->draw();
  return main->run(start);
}

} // namespace

bool unsaved_work = false;

void prepare_screen(area_class &area) {
  util_class util;
  console_start();
  util.clear_screen();
  console_goto(1, 1);
  // The list check has left its own count in the line counter; the first
  // area read must count from 1. Without an area opened from the command
  // line this also empties the nine record lists.
  if (area.is_open())
    current_line = 1;
  else
    area.close_area();
  console_show_cursor(false);
}

void finish_screen(area_class &area) {
  util_class util;
  console_set_colour(7);
  console_show_cursor(true);
  util.clear_screen();
  console_clear();
  area.close_area();
}

void run_main_menu(area_class &area) {
  unsaved_work = false;
  int16_t remembered = 0;
  bool just_saved = false;
  for (;;) {
    int16_t result = run_menu_once(remembered, area, just_saved);
    remembered = result;
    just_saved = false;
    switch (result) {
    case -1:
      remembered = entry_exit;
      break;
    case entry_create:
      create_area(area);
      if (area.is_open())
        unsaved_work = true;
      break;
    case entry_load:
      load_area(area);
      break;
    case entry_edit:
      // Set before the visit, so that work done in it counts as unsaved
      // even when the program is ended from inside it.
      unsaved_work = true;
      area_edit_menu(area);
      break;
    case entry_save:
      // A failed save keeps the flag: the work is not on disk.
      just_saved = area.is_open() && save_current_area(area);
      if (!area.is_open() || just_saved)
        unsaved_work = false;
      break;
    case entry_walk:
      unsaved_work = true;
      walk_through_mode(area);
      break;
    case entry_credits:
      show_credits();
      break;
    default: { // Exit
      // Without an open area there is nothing that could be saved.
      if (!unsaved_work || !area.is_open())
        return;
      util_class util;
      char key = util.message_box("\n   Save Current Area First(Y/N)?");
      if (is_yes(key)) {
        if (!area.is_open() || save_current_area(area))
          return;
        remembered = entry_exit; // not saved: back to the menu
        break;
      }
      if (key == 'N' || key == 'n')
        return;
      remembered = entry_exit;
      break;
    }
    }
  }
}
