// The program's entry: the command line, the list check, the main menu,
// the way out.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "area/emergency_copy.h"
#include "area/interrupted_save.h"
#include "area/lifecycle.h"
#include "console/console.h"
#include "shell/command_line.h"
#include "shell/emergency_exit.h"
#include "shell/main_menu.h"
#include "shell/map_file.h"
#include "shell/startup.h"
#include "ui/list_file.h"

int main(int argc, char **argv) {
  // A file size limit (ulimit -f) makes a write fail with its message and
  // leaves the old file, instead of killing the program with its work.
  signal(SIGXFSZ, SIG_IGN);
  start_options options = parse_start_options(argc, argv);
  switch (options.action) {
  case start_action::help:
    fputs(usage_text(), stdout);
    return exit_success;
  case start_action::version:
    printf("%s\n", version_text().c_str());
    return exit_success;
  case start_action::wrong_usage:
    fputs(wrong_usage_text(options).c_str(), stderr);
    return exit_wrong_usage;
  case start_action::check:
    set_default_list_folder(installed_list_folder());
    return run_world_check(options.check_files, options.check_form);
  case start_action::map:
    set_default_list_folder(installed_list_folder());
    return run_map_picture(options.file, options.map_output);
  case start_action::run:
    break;
  }
  set_default_list_folder(installed_list_folder());
  area_class area;
  // A save that was interrupted here is finished first (with a FILE, in
  // the file's folder, which opening it changes to).
  if (!options.has_file)
    finish_interrupted_save();
  if (options.has_file && !open_start_file(area, options.file))
    return exit_unusable_file;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    fprintf(stderr, "areaforge: needs a terminal on standard input and "
                    "output; start it from a terminal window.\n");
    return exit_unusable_file;
  }
  check_reference_lists();
  prepare_screen(area);
  keep_unsaved_work_on_signals(area);
  if (area.is_open()) {
    write_backup_copy(area);
    report_newer_emergency_copy(area);
  }
  run_main_menu(area);
  finish_screen(area);
  console_stop();
  return exit_success;
}
