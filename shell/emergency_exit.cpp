#include "shell/emergency_exit.h"

#include <csignal>

#include "area/emergency_copy.h"
#include "console/signal_ending.h"
#include "shell/main_menu.h"

namespace {

area_class *watched_area = nullptr;

} // namespace

std::string keep_unsaved_work(int signal_number) {
  // Other signals are someone's deliberate stop (Ctrl-C sent by kill, a
  // quit with a core): they end the program as they always do.
  if (signal_number != SIGHUP && signal_number != SIGTERM)
    return "";
  if (watched_area == nullptr || !watched_area->is_open() || !unsaved_work)
    return "";
  std::string written, why;
  if (write_emergency_copy(*watched_area, written, why))
    return "areaforge: unsaved work written to " + written;
  return "areaforge: unsaved work could not be written to " + written + ": " +
         why;
}

void keep_unsaved_work_on_signals(area_class &area) {
  watched_area = &area;
  console_set_signal_ending(keep_unsaved_work);
}
