/*
 * Parses the arguments into a start_options, holds the usage and version texts, and carries out
 * two of the actions: opening the start file and running the world check. parse_start_options
 * prints nothing and touches no file; a mistake comes back as the wrong_usage action with its
 * problem text, which wrong_usage_text puts before the usage. open_start_file changes the working
 * folder of the whole process, so relative paths mean something else after it. run_world_check
 * adds an entry for each interrupted save to the findings before they are printed.
 */
#include "shell/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "area/interrupted_save.h"
#include "area/lifecycle.h"
#include "area/world_check.h"
#include "console/files.h"

#ifndef AREAFORGE_VERSION
// Used only when the build does not define the macro; a value from the build must be a quoted
// string, as version_text appends it to one.
#define AREAFORGE_VERSION "1.5"
#endif

namespace {

// Starts from fresh options, so nothing gathered before the mistake reaches the caller.
start_options wrong_usage(const std::string &problem) {
  start_options options;
  options.action = start_action::wrong_usage;
  options.problem = problem;
  return options;
}

} // namespace

// "--help" wins wherever it stands, as a confused user may add it to any
// line; "--version" stands alone, since it would ignore whatever follows.
start_options parse_start_options(int argc, const char *const *argv) {
  // Works in two passes: the loop notes which options came and collects the files, then the chain
  // below it checks the combination. That way the order of options does not matter: "--quiet
  // --check" equals "--check --quiet".
  start_options options;
  bool options_ended = false;
  bool check = false;
  bool version = false;
  bool map = false;
  bool output_given = false;
  const char *check_option = nullptr; // the first of --quiet and --format
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++) {
    const char *argument = argv[i];
    // A lone "-" and an empty argument count as file names, and after "--" everything does, so "--
    // -x.are" names the file -x.are.
    if (!options_ended && argument[0] == '-' && argument[1] != '\0') {
      if (strcmp(argument, "--") == 0) {
        options_ended = true;
        continue;
      }
      if (strcmp(argument, "--help") == 0 || strcmp(argument, "-h") == 0) {
        options.action = start_action::help;
        return options;
      }
      if (strcmp(argument, "--version") == 0) {
        version = true;
        continue;
      }
      if (strcmp(argument, "--check") == 0) {
        check = true;
        continue;
      }
      if (strcmp(argument, "--quiet") == 0) {
        options.check_form.errors_only = true;
        check_option = check_option != nullptr ? check_option : "--quiet";
        continue;
      }
      // The 9 is the length of "--format=". When the option is repeated the last value holds, and
      // even "text", the default, sets check_option and so needs --check.
      if (strncmp(argument, "--format=", 9) == 0) {
        const char *format = argument + 9;
        if (strcmp(format, "json") != 0 && strcmp(format, "text") != 0)
          return wrong_usage(std::string("unknown format '") + format +
                             "' (text or json)");
        options.check_form.json = strcmp(format, "json") == 0;
        check_option = check_option != nullptr ? check_option : "--format";
        continue;
      }
      if (strcmp(argument, "--map") == 0) {
        map = true;
        continue;
      }
      if (strcmp(argument, "-o") == 0) {
        // The next argument is taken as the name whatever it looks like, and ++i keeps the loop
        // from reading it again as an option or file.
        if (i + 1 >= argc)
          return wrong_usage("-o needs a file name");
        output_given = true;
        options.map_output = argv[++i];
        continue;
      }
      return wrong_usage(std::string("unknown option '") + argument + "'");
    }
    files.push_back(argument);
  }
  // With --version present this is passed over, so that "--version --quiet" gets the message about
  // --version below.
  if (check_option != nullptr && !check && !version)
    return wrong_usage(std::string(check_option) + " goes with --check");
  if (version) {
    if (check || map || output_given || check_option != nullptr ||
        !files.empty())
      return wrong_usage("--version takes no other arguments");
    options.action = start_action::version;
  } else if (output_given && !map) {
    return wrong_usage("-o goes with --map");
  } else if (map) {
    if (check)
      return wrong_usage("--map and --check go one at a time");
    if (files.empty())
      return wrong_usage("--map needs a FILE");
    if (files.size() > 1)
      return wrong_usage("one file at a time");
    // An empty map_output stands for standard output, so an empty name given with -o is refused
    // rather than taken for that.
    if (output_given && options.map_output.empty())
      return wrong_usage("-o needs a file name");
    options.action = start_action::map;
    options.file = files[0];
  } else if (check) {
    // An empty list is fine here: run_world_check then takes the folder's world.
    options.action = start_action::check;
    options.check_files = files;
  } else if (files.size() > 1) {
    return wrong_usage("one file at a time");
  } else if (files.size() == 1) {
    // With no file at all the defaults remain: action run and has_file false.
    options.has_file = true;
    options.file = files[0];
  }
  return options;
}

const char *usage_text() {
  return "Usage: areaforge [FILE]\n"
         "       areaforge --check [--quiet] [--format=json] [FILE...]\n"
         "       areaforge --map FILE|area.lst|FOLDER [-o OUT.svg]\n"
         "       areaforge --help | --version\n"
         "\n"
         "A full-screen editor for the area files of Merc 2.x MUDs.\n"
         "Without FILE it starts in the current folder at the main menu;\n"
         "with FILE (an .are file) it changes to that file's folder and\n"
         "opens it. The editor needs a terminal of at least 80 x 25.\n"
         "\n"
         "--check reads the world (the files of area.lst, or every .are\n"
         "file of the folder, or the FILEs in that order) and reports what\n"
         "would stop a Merc 2.1 server at boot, and what looks wrong.\n"
         "It writes nothing and needs no terminal. --quiet prints the\n"
         "errors only; --format=json prints one JSON object a finding\n"
         "(the count line goes to standard error).\n"
         "\n"
         "--map draws the map of the area FILE as an SVG picture, on\n"
         "standard output or into OUT.svg; of an area.lst, or a FOLDER\n"
         "with one, the map of the whole world. It needs no terminal.\n"
         "\n"
         "Exit status: 0 success, 1 a file that cannot be used (with\n"
         "--check: errors found; with --map: OUT not written), 2 wrong\n"
         "usage.\n";
}

std::string version_text() {
  return std::string("areaforge ") + AREAFORGE_VERSION;
}

std::string wrong_usage_text(const start_options &options) {
  return "areaforge: " + options.problem + "\n" + usage_text();
}

namespace {

bool ends_in_are(const std::string &name) {
  // The length test comes first, as the pointer arithmetic would start before the text for a name
  // under four characters. Case is ignored, so "X.ARE" passes.
  return name.size() >= 4 &&
         strcasecmp(name.c_str() + name.size() - 4, ".are") == 0;
}

// Returns false so that open_start_file can report and leave in one statement.
bool refuse(const std::string &file, const char *why) {
  fprintf(stderr, "areaforge: %s: %s\n", file.c_str(), why);
  return false;
}

// A journal in the folder of the world, or in a folder of a file checked:
// the files stand half-saved until the editor finishes the save, which the
// check must not do as it changes nothing.
void note_interrupted_saves(world_check_result &result,
                            const std::vector<std::string> &files) {
  // The empty name stands for the current folder, which is looked at even when every file lies
  // elsewhere. "a/x.are" adds "a", "/x.are" adds "/", and a second file in "a" adds nothing, so a
  // journal is reported once for each folder as spelled.
  std::vector<std::string> folders = {""};
  for (const std::string &file : files) {
    size_t slash = file.rfind('/');
    std::string folder = slash == std::string::npos
                             ? std::string()
                             : file.substr(0, slash == 0 ? 1 : slash);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  // Counts the journals found, not the folders, so the positions run 0, 1, 2 without gaps and the
  // entries keep the order of folders.
  size_t place = 0;
  for (const std::string &folder : folders) {
    std::string problem = interrupted_save_problem(folder);
    if (problem.empty())
      continue;
    insert_finding(result, place++,
                   folder.empty() ? std::string(save_journal_name)
                                  : folder + "/" + save_journal_name,
                   true, problem);
  }
}

} // namespace

bool open_start_file(area_class &area, const std::string &file) {
  struct stat info;
  if (stat(file.c_str(), &info) != 0)
    return refuse(file, errno == ENOENT || errno == ENOTDIR ? "no such file"
                                                            : strerror(errno));
  // stat follows symbolic links, so a link to a regular file passes, while a folder or a pipe is
  // refused before anything is opened.
  if (!S_ISREG(info.st_mode))
    return refuse(file, "not a regular file");
  size_t slash = file.rfind('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  if (!ends_in_are(name))
    return refuse(file, "not an area file (.are)");
  // The folder's list files are the ones to use, and the backup copy and
  // every save belong beside the file.
  if (slash != std::string::npos) {
    // For a file in the root the part before the slash is empty, and chdir to an empty path fails,
    // hence the "/".
    std::string folder = slash == 0 ? "/" : file.substr(0, slash);
    if (chdir(folder.c_str()) != 0)
      return refuse(file, strerror(errno));
  }
  // A save interrupted in that folder is finished before anything of it
  // is read.
  finish_interrupted_save();
  // Opens by the bare name, since the folder has changed: after "areas/x.are" the process stands
  // in areas, where only "x.are" still resolves. Messages keep using file, the path as the user
  // typed it.
  FILE *stream = file_open_regular(name.c_str());
  // Should errno be 0 here, EACCES stands in, so the message names an error instead of success.
  if (stream == nullptr)
    return refuse(file, strerror(errno != 0 ? errno : EACCES));
  parse_failure failure;
  if (!read_opened_area(area, name.c_str(), stream, failure)) {
    fprintf(stderr, "%s:%li: %s\n", file.c_str(),
            static_cast<long>(failure.line), failure.message.c_str());
    return false;
  }
  return true;
}

int run_world_check(const std::vector<std::string> &files,
                    const check_report_form &form) {
  world_check_result result =
      files.empty() ? check_folder_world() : check_world(files);
  // Must come before the printing, or the journals would be missing from the report.
  note_interrupted_saves(result, files);
  print_check_report(result, form, stdout, stderr);
  // Warnings alone still give success. The status does not depend on form, so --quiet and the JSON
  // form change the output but not the result.
  return result.errors > 0 ? exit_unusable_file : exit_success;
}
