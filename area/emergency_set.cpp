#include "area/emergency_set.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "area/emergency_copy.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "ui/util_class.h"

namespace {

const char list_extension[] = ".SET";

std::string reason(int error, const char *otherwise) {
  return error != 0 ? strerror(error) : otherwise;
}

bool later(const struct timespec &a, const struct timespec &b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The text editor keeps the text being typed in the scratch buffer, and
// reading a file again goes through it: the typing stays as it was.
struct scratch_buffer_kept {
  std::string kept;
  scratch_buffer_kept() : kept(scratch_buffer, sizeof scratch_buffer) {}
  ~scratch_buffer_kept() { memcpy(scratch_buffer, kept.data(), kept.size()); }
  scratch_buffer_kept(const scratch_buffer_kept &) = delete;
  scratch_buffer_kept &operator=(const scratch_buffer_kept &) = delete;
};

// Whether writing a copy under that name would change the file: the same
// name, or the same ordinary file under another name (a link under the
// copy's name is replaced, not followed, so it changes nothing).
bool is_the_file(const std::string &copy, const std::string &file) {
  if (copy == file)
    return true;
  struct stat written, kept;
  return lstat(copy.c_str(), &written) == 0 && S_ISREG(written.st_mode) &&
         stat(file.c_str(), &kept) == 0 && written.st_dev == kept.st_dev &&
         written.st_ino == kept.st_ino;
}

// A name under which the set writes may be no file of the world and no
// other name of the set.
bool name_is_free(const std::string &name, const emergency_set &set, size_t own,
                  std::string &why) {
  std::vector<std::string> files;
  for (const auto &file : world.files)
    files.push_back(file_resolve_name(plain_name(file->name).c_str()));
  for (const auto &copy : set.copies)
    files.push_back(copy.second);
  for (const std::string &file : files)
    if (is_the_file(name, file)) {
      why = name + " is " + file + " itself";
      return false;
    }
  const std::string whose =
      own < set.copies.size() ? set.copies[own].second : "the list";
  for (size_t i = 0; i < set.copies.size(); i++)
    if (i != own && is_the_file(name, set.copies[i].first)) {
      why = set.copies[i].second + " and " + whose + " would share " + name;
      return false;
    }
  return true;
}

// One file of the set, waiting beside its place.
struct waiting_copy {
  file_replacement replacement;
  bool begun = false;
  bool put = false;
  std::string name;
};

// Takes back what a set that cannot be complete has written.
void drop_copies(std::vector<waiting_copy> &copies) {
  for (waiting_copy &copy : copies) {
    if (copy.begun && !copy.put)
      file_replace_abort(copy.replacement);
    if (copy.put)
      unlink(copy.name.c_str());
    copy.begun = copy.put = false;
  }
}

bool begin_copy(waiting_copy &copy, const std::string &name,
                const std::string &bytes, std::string &why) {
  copy.name = name;
  errno = 0;
  if (!file_replace_begin(copy.replacement, name.c_str(),
                          link_handling::replace)) {
    struct stat info;
    if (errno == 0 && lstat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
      errno = EISDIR; // refused by its kind, not by a failing call
    why = name + ": " + reason(errno, "the file cannot be made");
    return false;
  }
  copy.begun = true;
  errno = 0;
  if (fwrite(bytes.data(), 1, bytes.size(), copy.replacement.stream) !=
      bytes.size()) {
    why = name + ": " + reason(errno, "a write failed");
    return false;
  }
  return true;
}

bool put_copy(waiting_copy &copy, std::string &why) {
  errno = 0;
  bool put = file_replace_commit(copy.replacement);
  copy.begun = false;
  if (!put) {
    why =
        copy.name + ": " + reason(errno, "the file could not be put in place");
    return false;
  }
  copy.put = true;
  return true;
}

bool read_whole(const std::string &name, std::string &bytes) {
  FILE *stream = file_open_regular(name.c_str());
  if (stream == nullptr)
    return false;
  bool read = file_read_all(stream, bytes);
  fclose(stream);
  return read;
}

// A list as written: lines of a copy's name, a blank and a file's name.
bool parse_list(const std::string &bytes, emergency_set &set) {
  set.copies.clear();
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos)
      return false; // cut short
    std::string line = bytes.substr(at, end - at);
    size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string::npos || blank + 1 == line.size())
      return false;
    set.copies.emplace_back(line.substr(0, blank), line.substr(blank + 1));
    at = end + 1;
  }
  return !set.copies.empty();
}

bool names_the_copy(const emergency_set &set, const std::string &copy) {
  struct stat wanted;
  bool known = stat(copy.c_str(), &wanted) == 0;
  for (const auto &entry : set.copies) {
    if (entry.first == copy)
      return true;
    struct stat listed;
    if (known && stat(entry.first.c_str(), &listed) == 0 &&
        listed.st_dev == wanted.st_dev && listed.st_ino == wanted.st_ino)
      return true;
  }
  return false;
}

bool ends_with(const std::string &name, const char *tail) {
  size_t length = strlen(tail);
  return name.size() > length &&
         name.compare(name.size() - length, length, tail) == 0;
}

} // namespace

std::string emergency_set_name(const area_class &area) {
  std::string name = emergency_copy_name(area);
  return name.substr(0, name.size() - 4) + list_extension;
}

bool write_emergency_set(const area_class &area, const std::string &area_copy,
                         emergency_set &set, std::string &why) {
  scratch_buffer_kept typing;
  set = emergency_set();
  if (area.file_name == nullptr) {
    why = "the area has no file name";
    return false;
  }
  set.copies.emplace_back(area_copy, file_resolve_name(area.file_name));
  std::vector<updated_world_file> files;
  std::string failed;
  if (!world_files_as_updated(files, failed)) {
    why = failed + " cannot be read as it was";
    return false;
  }
  if (files.empty())
    return true;
  for (const updated_world_file &file : files) {
    std::string copy = emergency_name_of(file.name);
    if (copy.empty()) {
      why = file.name + " has no name for a copy";
      return false;
    }
    set.copies.emplace_back(file_resolve_name(copy.c_str()), file.name);
  }
  set.name = file_resolve_name(emergency_set_name(area).c_str());
  for (size_t i = 1; i < set.copies.size(); i++)
    if (!name_is_free(set.copies[i].first, set, i, why))
      return false;
  if (!name_is_free(set.name, set, set.copies.size(), why))
    return false;
  std::string list;
  for (const auto &copy : set.copies)
    list += copy.first + " " + copy.second + "\n";

  // Every copy is on the disk before any takes its place, and the list
  // comes last, so that it is never older than a copy it names.
  std::vector<waiting_copy> copies(files.size() + 1);
  for (size_t i = 0; i < files.size(); i++)
    if (!begin_copy(copies[i], set.copies[i + 1].first, files[i].bytes, why)) {
      drop_copies(copies);
      return false;
    }
  for (size_t i = 0; i < files.size(); i++)
    if (!put_copy(copies[i], why)) {
      drop_copies(copies);
      return false;
    }
  if (!begin_copy(copies.back(), set.name, list, why) ||
      !put_copy(copies.back(), why)) {
    drop_copies(copies);
    return false;
  }
  return true;
}

bool emergency_set_of(const std::string &copy, emergency_set &set) {
  struct stat copy_info;
  if (stat(copy.c_str(), &copy_info) != 0)
    return false;
  DIR *folder = opendir(".");
  if (folder == nullptr)
    return false;
  bool found = false;
  struct timespec newest = {0, 0};
  while (struct dirent *entry = readdir(folder)) {
    std::string name = entry->d_name;
    struct stat info;
    if (!ends_with(name, list_extension) || lstat(name.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode) || later(copy_info.st_mtim, info.st_mtim) ||
        (found && !later(info.st_mtim, newest)))
      continue;
    std::string bytes;
    emergency_set listed;
    if (!read_whole(name, bytes) || !parse_list(bytes, listed) ||
        !names_the_copy(listed, copy))
      continue;
    listed.name = name;
    set = listed;
    newest = info.st_mtim;
    found = true;
  }
  closedir(folder);
  return found;
}
