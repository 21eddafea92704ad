#include "console/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

bool fail_next_open_write = false;
long fail_after_bytes = -1;

struct failing_cookie {
  FILE *real;
  long left;
};

ssize_t cookie_write(void *cookie, const char *data, size_t size) {
  failing_cookie *c = static_cast<failing_cookie *>(cookie);
  if (c->left <= 0)
    return -1;
  size_t take = size;
  if (static_cast<long>(take) > c->left)
    take = static_cast<size_t>(c->left);
  size_t written = fwrite(data, 1, take, c->real);
  c->left -= static_cast<long>(written);
  if (written < size)
    return written == 0 ? -1 : static_cast<ssize_t>(written);
  return static_cast<ssize_t>(written);
}

int cookie_close(void *cookie) {
  failing_cookie *c = static_cast<failing_cookie *>(cookie);
  int result = fclose(c->real);
  delete c;
  return result;
}

std::vector<std::string> folder_names() {
  std::vector<std::string> names;
  DIR *dir = opendir(".");
  if (dir == nullptr)
    return names;
  while (struct dirent *entry = readdir(dir))
    names.push_back(entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool is_ordinary_file(const char *name) {
  struct stat info;
  return stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

bool less_ignoring_case(const std::string &a, const std::string &b) {
  int c = strcasecmp(a.c_str(), b.c_str());
  return c != 0 ? c < 0 : a < b;
}

} // namespace

std::string file_resolve_name(const char *name) {
  if (access(name, F_OK) == 0)
    return name;
  for (const std::string &candidate : folder_names())
    if (strcasecmp(candidate.c_str(), name) == 0)
      return candidate;
  return name;
}

bool file_exists(const char *name) {
  return access(file_resolve_name(name).c_str(), F_OK) == 0;
}

FILE *file_open_read(const char *name) {
  return fopen(file_resolve_name(name).c_str(), "r");
}

FILE *file_open_write(const char *name) {
  if (fail_next_open_write) {
    fail_next_open_write = false;
    return nullptr;
  }
  FILE *file = fopen(file_resolve_name(name).c_str(), "w");
  if (file == nullptr || fail_after_bytes < 0)
    return file;
  failing_cookie *cookie = new failing_cookie{file, fail_after_bytes};
  fail_after_bytes = -1;
  cookie_io_functions_t functions = {nullptr, cookie_write, nullptr,
                                     cookie_close};
  FILE *wrapped = fopencookie(cookie, "w", functions);
  if (wrapped == nullptr) {
    fclose(file);
    delete cookie;
  }
  return wrapped;
}

bool file_delete(const char *name) {
  return unlink(file_resolve_name(name).c_str()) == 0;
}

std::vector<std::string> list_area_files() {
  std::vector<std::string> found;
  for (const std::string &name : folder_names()) {
    if (name.empty() || name[0] == '.' || name.size() < 4)
      continue;
    if (strcasecmp(name.c_str() + name.size() - 4, ".are") != 0)
      continue;
    if (!is_ordinary_file(name.c_str()))
      continue;
    found.push_back(name);
  }
  std::sort(found.begin(), found.end(), less_ignoring_case);
  return found;
}

void files_fail_next_open_write() { fail_next_open_write = true; }
void files_fail_writes_after(long bytes) { fail_after_bytes = bytes; }
void files_clear_failures() {
  fail_next_open_write = false;
  fail_after_bytes = -1;
}
