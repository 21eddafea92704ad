// What the command line asks for, and opening an area file named on it.
#ifndef AREAFORGE_COMMAND_LINE_H
#define AREAFORGE_COMMAND_LINE_H

#include <string>
#include <vector>

#include "area/area_class.h"
#include "shell/check_report.h"

enum class start_action { run, help, version, check, map, wrong_usage };

struct start_options {
  start_action action = start_action::run;
  bool has_file = false;
  std::string file;
  // "--check": the files to check, in order; none means the folder's world.
  std::vector<std::string> check_files;
  // "--quiet" and "--format=json" of "--check".
  check_report_form check_form;
  // "--map FILE": the picture goes to map_output ("" for standard output).
  std::string map_output;
  // Wrong usage: what was wrong, for the line before the usage.
  std::string problem;
};

start_options parse_start_options(int argc, const char *const *argv);

// The short usage; "--help" prints it on standard output, wrong usage on
// standard error.
const char *usage_text();
// "areaforge 1.5"
std::string version_text();
// What wrong usage prints on standard error: "areaforge: " and the
// problem on a line, then the usage.
std::string wrong_usage_text(const start_options &options);

// Exit statuses of the program.
const int exit_success = 0;
const int exit_unusable_file = 1;
const int exit_wrong_usage = 2;

// Changes to the file's folder and reads it into the closed area as "Load
// an Area" does, before the screen is set up. False, with one line on
// standard error saying why, when the file cannot be used; nothing is
// written either way (the backup copy follows once the screen is up).
bool open_start_file(area_class &area, const std::string &file);

// "--check": prints the findings in the form asked for (as text, the count
// line on standard output; list files that could not be read on standard
// error) and gives the exit status: 0 without errors, 1 with. Reads only;
// needs no terminal.
int run_world_check(const std::vector<std::string> &files,
                    const check_report_form &form = check_report_form());

#endif
