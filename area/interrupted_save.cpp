/*
 * Finishes what a save journal still holds and words the outcome as one menu row, or reports that
 * a journal lies in some folder. finish_interrupted_save runs the journal first and builds the
 * note from its result, then leaves it for the next menu. interrupted_save_problem only looks and
 * finishes nothing.
 */
#include "area/interrupted_save.h"

#include <sys/stat.h>

#include <vector>

#include "console/console.h"
#include "ui/bottom_note.h"

namespace {

// The text followed by as many of the names as fit the row, then how many
// more there are.
std::string with_names(const std::string &text,
                       const std::vector<std::string> &names) {
  const size_t width = static_cast<size_t>(screen_columns);
  // The longest list is tried first and loses its last name each turn: three names too wide for
  // the row become two and ", +1 more".
  for (size_t shown = names.size(); shown > 0; shown--) {
    std::string line = text;
    for (size_t i = 0; i < shown; i++)
      line += (i == 0 ? "" : ", ") + names[i];
    if (shown < names.size())
      line += ", +" + std::to_string(names.size() - shown) + " more";
    if (line.size() <= width)
      return line;
  }
  // Not even the first name fits with its count, so the count goes and the name is cut at the
  // row's edge. The list must hold a name, which the caller checks.
  return (text + names[0]).substr(0, width);
}

} // namespace

std::string interrupted_save_note(const finished_save &finished) {
  std::string line;
  if (finished.kept.size() == 1)
    line = " Kept " + finished.kept[0].kept + ": " + finished.kept[0].target +
           " Changed Since";
  else if (!finished.kept.empty())
    line = " Kept " + std::to_string(finished.kept.size()) +
           " New Files (.new-save): Their Files Changed Since";
  // The failure goes first, and a note on kept files follows after the ";", its own leading blank
  // parting the two.
  if (finished.left)
    line = " Could not Finish an Interrupted Save" +
           (line.empty() ? std::string() : ";" + line);
  // The files the save was about; its backups only when nothing else was
  // left to do.
  const std::vector<std::string> &names = finished.completed.empty()
                                              ? finished.backups_completed
                                              : finished.completed;
  if (!names.empty())
    line = with_names(line.empty() ? " Finished an Interrupted Save: "
                                   : line + "; Finished ",
                      names);
  return line;
}

void finish_interrupted_save() {
  std::string note = interrupted_save_note(finish_save_journal());
  if (!note.empty())
    show_at_next_menu(note);
}

std::string interrupted_save_problem(const std::string &folder) {
  struct stat info;
  std::string journal = folder.empty() ? std::string(save_journal_name)
                                       : folder + "/" + save_journal_name;
  // lstat does not follow a link, so a link under the journal's name counts even when its target
  // is gone.
  if (lstat(journal.c_str(), &info) != 0)
    return "";
  return "a save was interrupted; start areaforge here to finish it";
}
