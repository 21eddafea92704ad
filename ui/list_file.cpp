/*
 * Looks a list file up by its plain name, then in a default folder kept in one static string, and
 * runs a caller's parser over the stream. installed_list_folder only proposes a path; until
 * set_default_list_folder stores one, open_list_file has no fallback.
 */
#include "ui/list_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "console/files.h"

#ifndef AREAFORGE_DATA_FROM_BIN
#define AREAFORGE_DATA_FROM_BIN "../share/areaforge"
#endif

namespace {

std::string &default_folder() {
  static std::string folder;
  return folder;
}

bool is_folder(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

void set_default_list_folder(const std::string &folder) {
  default_folder() = folder;
}

const std::string &default_list_folder() {
  return default_folder();
}

std::string installed_list_folder() {
  std::vector<char> path(4096);
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0)
    return "";
  // readlink adds no terminating zero, so the length bounds the string. From /opt/bin/prog, bin
  // becomes /opt/bin and "../demo" gives /opt/bin/../demo.
  std::string program(path.data(), static_cast<size_t>(length));
  std::string bin = program.substr(0, program.rfind('/'));
  for (const char *relative : {AREAFORGE_DATA_FROM_BIN, "../demo"}) {
    std::string folder = bin + "/" + relative;
    std::string check = file_resolve_name_in(folder, "ACTIONS.LST");
    struct stat info;
    // A folder without ACTIONS.LST is passed over, so an empty first candidate still lets the
    // second be tried.
    if (is_folder(folder) && stat(check.c_str(), &info) == 0)
      return folder;
  }
  return "";
}

FILE *open_list_file(const char *name, bool *from_default) {
  if (from_default != nullptr)
    *from_default = false;
  FILE *stream = file_open_regular(name);
  if (stream != nullptr || default_folder().empty())
    return stream;
  stream =
      file_open_regular(file_resolve_name_in(default_folder(), name).c_str());
  if (stream != nullptr && from_default != nullptr)
    *from_default = true;
  return stream;
}

bool read_list_file(FILE *stream, parse_failure &failure,
                    const std::function<void(FILE *)> &read) {
  // The count is global, so a caller's own position is put aside and restored on both outcomes.
  int32_t line = current_line;
  current_line = 1;
  bool read_whole = true;
  try {
    read(stream);
  } catch (const parse_failure &caught) {
    failure = caught;
    read_whole = false;
  }
  fclose(stream);
  current_line = line;
  return read_whole;
}
