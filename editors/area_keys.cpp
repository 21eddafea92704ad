/*
 * Turns the area-wide keys into actions: the check key opens the findings list, and undo or redo
 * runs first and then has its result line shown until the next key.
 */
#include "editors/area_keys.h"

#include "area/undo_history.h"
#include "editors/findings_list.h"
#include "ui/bottom_note.h"
#include "ui/textwin.h"

void act_on_area_key(area_class &area, int16_t key) {
  if (key == menu_check_key)
    findings_list_screen(area);
  else if (key == menu_undo_key || key == menu_redo_key)
    show_until_next_key(undo_or_redo(key));
}

std::string undo_or_redo(int16_t key) {
  std::string label;
  // The condition is evaluated before either text, so label is already filled when it is appended.
  if (key == menu_undo_key)
    return undo_area_change(label) ? " Undone: " + label
                                   : std::string(" Nothing to Undo.");
  return redo_area_change(label) ? " Redone: " + label
                                 : std::string(" Nothing to Redo.");
}

std::string record_change_label(const char *verb, const char *kind,
                                int16_t vnum) {
  std::string label = std::string(verb) + " " + kind;
  if (vnum > 0)
    label += " #" + std::to_string(vnum);
  return label;
}
