#include "area/emergency_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "area/area_file.h"
#include "area/emergency_set.h"
#include "console/files.h"
#include "ui/edit_class.h"

namespace {

// A message box line holds 39 characters; the name follows three blanks.
const size_t line_room = 39;
const size_t name_room = line_room - 3;

std::string reason(int error, const char *otherwise) {
  return error != 0 ? strerror(error) : otherwise;
}

bool later(const struct timespec &a, const struct timespec &b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// For the time of the write, the field the text editor runs on holds what
// is in the editor, as Esc would give it back; then it holds its own text
// again, which the editor still owns.
struct typed_text_in_its_field {
  char **field;
  char *own_text;
  typed_text_in_its_field() : field(field_in_editor()), own_text(nullptr) {
    if (field == nullptr)
      return;
    own_text = *field;
    *field = text_in_editor();
  }
  ~typed_text_in_its_field() {
    if (field == nullptr)
      return;
    free(*field);
    *field = own_text;
  }
  typed_text_in_its_field(const typed_text_in_its_field &) = delete;
  typed_text_in_its_field &operator=(const typed_text_in_its_field &) = delete;
};

// The line that tells of the other files of the copy's set, "" when it
// belongs to none: the copy is to be restored with them or not at all.
std::string set_of_the_copy(const std::string &copy) {
  emergency_set set;
  if (!emergency_set_of(copy, set) || set.copies.size() < 2)
    return "";
  size_t others = set.copies.size() - 1;
  std::string line = "   (with " + std::to_string(others) +
                     (others == 1 ? " Other File" : " Other Files");
  if (line.size() + set.name.size() + 3 <= line_room)
    return line + ", " + set.name + ")";
  return line + ")";
}

} // namespace

std::string emergency_copy_name(const area_class &area) {
  const char *file_name = area.file_name;
  std::string name = backup_name(file_name);
  name.replace(name.size() - 4, 4, ".SAV");
  // A base name with nothing before its "." would give the hidden ".SAV".
  size_t slash = name.rfind('/');
  if (file_name == nullptr || file_name[0] == '\0' ||
      name[slash == std::string::npos ? 0 : slash + 1] == '.') {
    char numbered[32];
    snprintf(numbered, sizeof numbered, "AREA%i.SAV", area.area_number);
    return numbered;
  }
  return name;
}

std::string emergency_name_of(const std::string &file_name) {
  std::string name = backup_name(file_name.c_str());
  name.resize(name.size() - 4);
  // A hidden ".SAV", here or in a folder, would never be seen.
  if (name.empty() || name.back() == '/')
    return "";
  return name + ".SAV";
}

bool write_emergency_copy(area_class &area, std::string &written,
                          std::string &why) {
  std::string name = emergency_copy_name(area);
  written = file_resolve_name(name.c_str());
  // The copy stands beside the area file, never in its place: the file
  // keeps what the builder last saved.
  if (area.file_name != nullptr &&
      written == file_resolve_name(area.file_name)) {
    why = "that is the area file itself";
    return false;
  }
  file_replacement copy;
  errno = 0;
  if (!file_replace_begin(copy, name.c_str(), link_handling::replace)) {
    struct stat info;
    if (errno == 0 && lstat(written.c_str(), &info) == 0 &&
        S_ISDIR(info.st_mode))
      errno = EISDIR; // refused by its kind, not by a failing call
    why = reason(errno, "the file cannot be made");
    return false;
  }
  errno = 0;
  typed_text_in_its_field typed;
  if (!write_area_stream(area, copy.stream)) {
    int error = errno;
    file_replace_abort(copy);
    why = reason(error, "a write failed");
    return false;
  }
  errno = 0;
  if (!file_replace_commit(copy)) {
    why = reason(errno, "the file could not be put in place");
    return false;
  }
  return true;
}

bool emergency_copy_is_newer(const area_class &area) {
  if (area.file_name == nullptr)
    return false;
  std::string copy = file_resolve_name(emergency_copy_name(area).c_str());
  struct stat saved, loaded;
  // The program only ever writes the copy as an ordinary file.
  if (lstat(copy.c_str(), &saved) != 0 || !S_ISREG(saved.st_mode))
    return false;
  if (stat(file_resolve_name(area.file_name).c_str(), &loaded) != 0)
    return false;
  return later(saved.st_mtim, loaded.st_mtim);
}

void report_newer_emergency_copy(area_class &area) {
  if (!emergency_copy_is_newer(area))
    return;
  std::string name = file_resolve_name(emergency_copy_name(area).c_str());
  std::string set_line = set_of_the_copy(name);
  if (name.size() > name_room)
    name.resize(name_room);
  std::string message = "\n   An Emergency Copy is Newer:\n   " + name;
  // The box has three lines: the set's needs the first one.
  if (!set_line.empty())
    message = message.substr(1) + "\n" + set_line;
  area.message_box(message.c_str());
}
