#include "shell/emergency_exit.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "area/emergency_copy.h"
#include "area/emergency_set.h"
#include "area/records.h"
#include "area/undo_history.h"
#include "area/world_updates.h"
#include "console/signal_ending.h"
#include "shell/main_menu.h"
#include "ui/edit_class.h"

namespace {

area_class *watched_area = nullptr;

// The text editor holds what is typed until Esc gives it to its field.
bool text_typed_in_editor() {
  char **field = field_in_editor();
  if (field == nullptr)
    return false;
  char *typed = text_in_editor();
  bool differs = strcmp(text_or_empty(typed), text_or_empty(*field)) != 0;
  free(typed);
  return differs;
}

// The history of the area tells: the main menu's flag is taken when the
// menu shows, so it stays set through a save until the menu shows again
// (while the save still asks about area.lst), and a visit of an editor or
// of the walk may have changed the area since, or be changing it now.
// Without a history the flag is all there is.
bool work_unsaved(const area_class &area) {
  bool changed = history_watches(area)
                     ? !area_as_saved() || area_change_under_way()
                     : unsaved_work;
  return changed || world_updates_pending() || text_typed_in_editor();
}

} // namespace

std::string keep_unsaved_work(int signal_number) {
  // Other signals are someone's deliberate stop (Ctrl-C sent by kill, a
  // quit with a core): they end the program as they always do.
  if (signal_number != SIGHUP && signal_number != SIGTERM)
    return "";
  if (watched_area == nullptr || !watched_area->is_open() ||
      !work_unsaved(*watched_area))
    return "";
  std::string written, why;
  if (!write_emergency_copy(*watched_area, written, why))
    return "areaforge: unsaved work could not be written to " + written + ": " +
           why;
  std::string line = "areaforge: unsaved work written to " + written;
  if (!world_updates_pending())
    return line;
  // The plan for other files goes with it: their references follow the
  // area's moved records only when they are restored together.
  emergency_set set;
  if (!write_emergency_set(*watched_area, written, set, why))
    return line +
           ", but the changes planned for other files could not be written (" +
           why +
           "); restored alone, it leaves their references pointing "
           "nowhere";
  size_t others = set.copies.size() - 1;
  if (others == 0)
    return line;
  return line + ", and the changes planned for " + std::to_string(others) +
         (others == 1 ? " other file to its own .SAV; "
                      : " other files to their own .SAV; ") +
         set.name + " lists them all: restore all of them or none";
}

void keep_unsaved_work_on_signals(area_class &area) {
  watched_area = &area;
  console_set_signal_ending(keep_unsaved_work);
}
