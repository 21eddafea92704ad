/*
 * Sends the check key to the findings screen and turns an undo or redo into a one-line message.
 * The step itself runs in the undo history; the text here is built from the label it hands back
 * and from the world updates planned before and after it.
 */
#include "editors/area_keys.h"

#include "area/undo_history.h"
#include "area/world_updates.h"
#include "console/console.h"
#include "editors/findings_list.h"
#include "ui/bottom_note.h"
#include "ui/textwin.h"

void act_on_area_key(area_class &area, int16_t key) {
  // Other keys fall through and do nothing; undo_or_redo has no such guard and takes whatever is
  // not the undo key as redo.
  if (key == menu_check_key)
    findings_list_screen(area);
  else if (key == menu_undo_key || key == menu_redo_key)
    show_until_next_key(undo_or_redo(key));
}

namespace {

// The step planned changes in other files: the line says they come with
// the next save, in shorter words when the long ones pass the row. Moved
// references are counted; other changes by their files.
std::string with_updates_to_follow(const std::string &line) {
  int count = planned_reference_count();
  if (count == 0) {
    int files = planned_file_count();
    std::string counted =
        std::to_string(files) + (files == 1 ? " Other File" : " Other Files");
    std::string long_line =
        line + " (Changes in " + counted + " Follow at the Next Save)";
    if (long_line.size() <= static_cast<size_t>(screen_columns))
      return long_line;
    return line + " (" + counted + " at Next Save)";
  }
  std::string references =
      std::to_string(count) + (count == 1 ? " Reference" : " References");
  // After " Undone: Delete Room #3001", 3 references make a line of 80 characters and 12 make 81.
  std::string long_line =
      line + " (" + references + " in Other Files Follow at the Next Save)";
  if (long_line.size() <= static_cast<size_t>(screen_columns))
    return long_line;
  return line + " (" + std::to_string(count) + " in Other Files at Next Save)";
}

} // namespace

std::string undo_or_redo(int16_t key) {
  std::string label;
  // Taken before the step, which may itself change the plans; afterwards there would be nothing to
  // compare with.
  planned_world_updates planned = planned_updates();
  bool done =
      key == menu_undo_key ? undo_area_change(label) : redo_area_change(label);
  if (!done)
    return key == menu_undo_key ? " Nothing to Undo." : " Nothing to Redo.";
  std::string line = (key == menu_undo_key ? " Undone: " : " Redone: ") + label;
  // Both tests are needed: updates left pending by earlier edits are not this step's, and a step
  // that empties the plan has nothing to follow.
  if (!updates_planned_are(planned) && world_updates_pending())
    return with_updates_to_follow(line);
  return line;
}

std::string record_change_label(const char *verb, const char *kind,
                                int16_t vnum) {
  std::string label = std::string(verb) + " " + kind;
  if (vnum > 0)
    label += " #" + std::to_string(vnum);
  return label;
}
