#include "shell/main_menu.h"

#include <cstdio>
#include <memory>

#include "area/lifecycle.h"
#include "area/tokenizer.h"
#include "area/undo_history.h"
#include "console/console.h"
#include "console/memory_return.h"
#include "editors/area_edit_menu.h"
#include "editors/area_keys.h"
#include "editors/findings_list.h"
#include "editors/findings_rows.h"
#include "shell/status_row.h"
#include "ui/bottom_note.h"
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
  entry_check = 6,
  entry_exit = 7,
};

// What the check after the last save found, shown on the status row until
// the area changes again.
bool counts_valid = false;
check_counts saved_counts;

// The area's own findings, and the errors of the rest of its world.
check_counts counts_of(const world_check_result &result,
                       const area_class &area) {
  finding_counts found = count_findings(result, area.file_name);
  check_counts counts;
  counts.errors = found.errors;
  counts.warnings = found.warnings;
  counts.world_errors = found.other_errors;
  return counts;
}

// The check that follows a save: its counts go on the status row.
void check_saved_area(area_class &area) {
  saved_counts = counts_of(run_world_check(area), area);
  counts_valid = true;
  give_memory_back();
}

// What an undo or redo did stands over the status row until the next key.
// Just after a save the row says so at once, and the check that follows
// adds its counts to it.
int16_t run_menu_once(int16_t start, area_class &area, bool just_saved,
                      const std::string &note, int16_t &bar) {
  // A later check of the area as saved (F2) says what it finds now.
  if (last_check_as_saved()) {
    saved_counts = counts_of(*last_world_check(), area);
    counts_valid = true;
  }
  bool check_due = just_saved && area.is_open();
  bool with_counts =
      counts_valid && area.is_open() && !unsaved_work && !check_due;
  std::unique_ptr<status_row> status(
      new status_row(area, just_saved, with_counts ? &saved_counts : nullptr));
  if (!note.empty())
    show_until_next_key(note);
  char text[] = "Create a New Area\nLoad an Area\nEdit Current Area\nSave "
                "Area\nWalk-Through Mode\nCredits\nCheck World\nExit";
  std::unique_ptr<menu> main(new menu(text, 30, 8, 50, 19, 3, 7, 15));
  main->passes_area_keys = true;
  main->draw();
  if (check_due) {
    console_show();
    check_saved_area(area);
    status->add_counts(saved_counts);
  }
  int16_t result = main->run(start);
  bar = main->current;
  return result;
}

// A save is never refused for what the check finds; the check follows it
// and its counts go on the status row.
bool save_and_check(area_class &area) {
  if (!save_current_area(area))
    return false;
  check_saved_area(area);
  return true;
}

// The last check found what stops the server: leave anyway?
bool exit_despite_errors() {
  const world_check_result *last = last_world_check();
  if (last == nullptr || last->errors <= 0)
    return true;
  util_class util;
  char question[80];
  snprintf(question, sizeof question,
           "\n   %i Errors will Stop\n   the Server. Exit(Y/N)?", last->errors);
  return is_yes(util.message_box(question));
}

// A load, create or close leaves no check behind.
void forget_checks() {
  forget_world_check();
  counts_valid = false;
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
  std::string note;
  for (;;) {
    // The flag follows the area: set by a change, cleared by a save or by
    // going back to the state saved.
    unsaved_work = area.is_open() && !area_as_saved();
    if (note.empty())
      note = take_menu_note();
    int16_t result_bar = remembered;
    int16_t result =
        run_menu_once(remembered, area, just_saved, note, result_bar);
    remembered = result;
    just_saved = false;
    note.clear();
    switch (result) {
    case -1:
      remembered = entry_exit;
      break;
    case menu_check_key:
      remembered = result_bar;
      act_on_area_key(area, result);
      break;
    case menu_undo_key:
    case menu_redo_key:
      remembered = result_bar;
      note = undo_or_redo(result);
      break;
    case entry_check:
      findings_list_screen(area);
      break;
    case entry_create:
      create_area(area);
      forget_checks();
      break;
    case entry_load:
      load_area(area);
      forget_checks();
      break;
    case entry_edit:
      area_edit_menu(area);
      break;
    case entry_save:
      // A failed save keeps the flag: the work is not on disk. The check
      // follows once the row says that the save is done.
      just_saved = area.is_open() && save_current_area(area);
      if (just_saved)
        counts_valid = false;
      break;
    case entry_walk:
      walk_through_mode(area);
      break;
    case entry_credits:
      show_credits();
      break;
    default: { // Exit
      remembered = entry_exit;
      // Without an open area there is nothing that could be saved.
      if (!unsaved_work || !area.is_open()) {
        if (exit_despite_errors())
          return;
        break;
      }
      util_class util;
      char key = util.message_box("\n   Save Current Area First(Y/N)?");
      if (is_yes(key)) {
        if (save_and_check(area) && exit_despite_errors())
          return;
        break; // not saved, or staying for the errors: back to the menu
      }
      if ((key == 'N' || key == 'n') && exit_despite_errors())
        return;
      break;
    }
    }
  }
}
