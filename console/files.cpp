#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "console/save_journal.h"

namespace {

bool fail_next_open_write = false;
long fail_after_bytes = -1;
std::string fail_open_write_of;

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

// The same failure for a file written through a plain descriptor, as the
// new file of a replacement is.
struct failing_descriptor {
  int descriptor;
  long left;
};

ssize_t descriptor_write(void *cookie, const char *data, size_t size) {
  failing_descriptor *c = static_cast<failing_descriptor *>(cookie);
  if (c->left <= 0)
    return -1;
  size_t take = size;
  if (static_cast<long>(take) > c->left)
    take = static_cast<size_t>(c->left);
  ssize_t written = write(c->descriptor, data, take);
  if (written <= 0)
    return -1;
  c->left -= static_cast<long>(written);
  return written;
}

int descriptor_close(void *cookie) {
  failing_descriptor *c = static_cast<failing_descriptor *>(cookie);
  int result = close(c->descriptor);
  delete c;
  return result;
}

std::vector<std::string> folder_names(const char *folder = ".") {
  std::vector<std::string> names;
  DIR *dir = opendir(folder);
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

// "dir/" for "dir/name", "" for a name of the current folder.
std::string folder_of(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string base_of(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the path they finally name, which need not
// exist yet; false on a loop or a link that cannot be read.
bool follow_links(std::string &path) {
  for (int hops = 0; hops < 40; hops++) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return true;
    std::vector<char> buffer(static_cast<size_t>(info.st_size) + 256);
    ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
      return false;
    std::string link(buffer.data(), static_cast<size_t>(length));
    path = link[0] == '/' ? link : folder_of(path) + link;
  }
  return false;
}

// The new file of a replacement is named "." + the file's name + "." + the
// writing process's id + "." + six characters of mkstemp: hidden, so that
// the load list never shows it, and with its owner, so that a later save
// can tell the leftover of a killed save from the file of one that runs.
std::string temporary_pattern(const std::string &target) {
  return folder_of(target) + "." + base_of(target) + "." +
         std::to_string(static_cast<long>(getpid())) + ".XXXXXX";
}

// The process id in a name made by temporary_pattern for the target's
// name (the prefix), or 0 when the name is not one of those.
long temporary_owner(const std::string &name, const std::string &prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0)
    return 0;
  size_t at = prefix.size();
  long owner = 0;
  size_t digits = 0;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9') {
    if (++digits > 9) // more than any process id
      return 0;
    owner = owner * 10 + (name[at++] - '0');
  }
  if (digits == 0 || at >= name.size() || name[at] != '.')
    return 0;
  std::string suffix = name.substr(at + 1);
  if (suffix.size() != 6)
    return 0;
  for (char c : suffix)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
          (c >= 'A' && c <= 'Z')))
      return 0;
  return owner;
}

// Removes the new files that earlier saves of the target left when they
// were killed before their rename: those whose process no longer runs. A
// file of a save still running (another instance of the program, or one
// whose process this one may not signal) stays, and so does one that the
// journal of an interrupted save still has to put in place.
void remove_stale_temporaries(const std::string &target) {
  std::string folder = folder_of(target);
  std::string prefix = "." + base_of(target) + ".";
  DIR *dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr)
    return;
  std::vector<std::string> stale;
  long own = static_cast<long>(getpid());
  while (struct dirent *entry = readdir(dir)) {
    long owner = temporary_owner(entry->d_name, prefix);
    if (owner <= 0 || owner == own)
      continue;
    if (kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)
      continue;
    stale.push_back(folder + entry->d_name);
  }
  closedir(dir);
  if (save_journal_present())
    stale.erase(std::remove_if(stale.begin(), stale.end(), save_journal_names),
                stale.end());
  for (const std::string &name : stale)
    unlink(name.c_str());
}

// The rename itself is only durable once the folder is on the disk too.
void sync_folder(const std::string &folder) {
  int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
  if (descriptor < 0)
    return;
  fsync(descriptor);
  close(descriptor);
}

} // namespace

namespace {

// The current folder's names by their lower-case form, each the first in
// name order, while a folder_snapshot lives; the depth of nested ones.
std::unordered_map<std::string, std::string> snapshot_names;
int snapshot_depth = 0;

// As strcasecmp compares: ASCII letters only.
std::string lower_case(const std::string &name) {
  std::string lower = name;
  for (char &c : lower)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

} // namespace

folder_snapshot::folder_snapshot() {
  if (snapshot_depth++ > 0)
    return;
  for (const std::string &name : folder_names())
    snapshot_names.emplace(lower_case(name), name);
}

folder_snapshot::~folder_snapshot() {
  if (--snapshot_depth == 0)
    snapshot_names.clear();
}

std::string file_resolve_name(const char *name) {
  if (access(name, F_OK) == 0)
    return name;
  if (snapshot_depth > 0) {
    auto found = snapshot_names.find(lower_case(name));
    return found != snapshot_names.end() ? found->second : name;
  }
  for (const std::string &candidate : folder_names())
    if (strcasecmp(candidate.c_str(), name) == 0)
      return candidate;
  return name;
}

std::string file_resolve_name_in(const std::string &folder, const char *name) {
  std::string exact = folder + "/" + name;
  if (access(exact.c_str(), F_OK) == 0)
    return exact;
  for (const std::string &candidate : folder_names(folder.c_str()))
    if (strcasecmp(candidate.c_str(), name) == 0)
      return folder + "/" + candidate;
  return exact;
}

std::string backup_name(const char *file_name) {
  std::string name = file_name != nullptr ? file_name : "";
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < folder_of(name).size())
    return name + ".TLV";
  return name.substr(0, dot) + ".TLV";
}

bool file_exists(const char *name) {
  return access(file_resolve_name(name).c_str(), F_OK) == 0;
}

FILE *file_open_read(const char *name) {
  return fopen(file_resolve_name(name).c_str(), "r");
}

FILE *file_open_regular(const char *name) {
  int descriptor =
      open(file_resolve_name(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0)
    return nullptr;
  struct stat info;
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    return nullptr;
  }
  // Reads of an ordinary file never wait; the flag only mattered for open.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  FILE *stream = fdopen(descriptor, "r");
  if (stream == nullptr)
    close(descriptor);
  return stream;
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

disk_identity disk_identity_from(const struct stat &info) {
  disk_identity identity;
  identity.present = true;
  identity.device = static_cast<uint64_t>(info.st_dev);
  identity.inode = static_cast<uint64_t>(info.st_ino);
  identity.size = static_cast<int64_t>(info.st_size);
  identity.seconds = static_cast<int64_t>(info.st_mtim.tv_sec);
  identity.nanoseconds = info.st_mtim.tv_nsec;
  return identity;
}

disk_identity disk_identity_of(const char *name) {
  struct stat info;
  if (name == nullptr || stat(file_resolve_name(name).c_str(), &info) != 0)
    return disk_identity();
  return disk_identity_from(info);
}

disk_identity disk_identity_of(FILE *stream) {
  struct stat info;
  if (stream == nullptr || fstat(fileno(stream), &info) != 0)
    return disk_identity();
  return disk_identity_from(info);
}

bool same_disk_identity(const disk_identity &a, const disk_identity &b) {
  if (!a.present || !b.present)
    return a.present == b.present;
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.seconds == b.seconds && a.nanoseconds == b.nanoseconds;
}

bool file_readable_ordinary(const char *name) {
  // Opening a named pipe for reading would wait for a writer for ever.
  if (!is_ordinary_file(file_resolve_name(name).c_str()))
    return false;
  FILE *file = file_open_read(name);
  if (file == nullptr)
    return false;
  struct stat info;
  bool ordinary = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
  fclose(file);
  return ordinary;
}

bool file_try_create(const char *name) {
  if (fail_next_open_write) {
    fail_next_open_write = false;
    return false;
  }
  // Anything already there under the name in any case (a folder, a link
  // leading nowhere) is what a later save would write to, and cannot be.
  struct stat info;
  if (lstat(file_resolve_name(name).c_str(), &info) == 0)
    return false;
  int descriptor = open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (descriptor < 0)
    return false;
  close(descriptor);
  unlink(name);
  return true;
}

bool file_replace_begin(file_replacement &replacement, const char *name,
                        link_handling links) {
  replacement = file_replacement();
  if (fail_next_open_write) {
    fail_next_open_write = false;
    return false;
  }
  if (!fail_open_write_of.empty() && fail_open_write_of == name) {
    fail_open_write_of.clear();
    return false;
  }
  std::string target = file_resolve_name(name);
  if (links == link_handling::follow && !follow_links(target))
    return false;
  struct stat info;
  bool existed = lstat(target.c_str(), &info) == 0;
  mode_t mode;
  if (existed && S_ISLNK(info.st_mode)) {
    // Only reached when links are replaced: the new file takes the link's
    // place with the permissions a new file gets.
    existed = false;
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  } else if (existed) {
    // Writing a read-only file is refused, as opening it would be.
    if (!S_ISREG(info.st_mode) || access(target.c_str(), W_OK) != 0)
      return false;
    mode = info.st_mode & 07777;
  } else {
    if (errno != ENOENT)
      return false;
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  remove_stale_temporaries(target);
  std::string pattern = temporary_pattern(target);
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  int descriptor = mkstemp(temporary.data());
  if (descriptor < 0)
    return false;
  if (existed && fchown(descriptor, info.st_uid, info.st_gid) != 0) {
    // Only root may give the file another owner; the permissions still
    // follow the old file.
  }
  FILE *stream = nullptr;
  if (fchmod(descriptor, mode) == 0) {
    if (fail_after_bytes >= 0) {
      failing_descriptor *cookie =
          new failing_descriptor{descriptor, fail_after_bytes};
      fail_after_bytes = -1;
      cookie_io_functions_t functions = {nullptr, descriptor_write, nullptr,
                                         descriptor_close};
      stream = fopencookie(cookie, "w", functions);
      if (stream == nullptr)
        delete cookie;
    } else {
      stream = fdopen(descriptor, "w");
    }
  }
  if (stream == nullptr) {
    close(descriptor);
    unlink(temporary.data());
    return false;
  }
  replacement.stream = stream;
  replacement.descriptor = descriptor;
  replacement.target = target;
  replacement.temporary = temporary.data();
  return true;
}

bool file_replace_finish(file_replacement &replacement) {
  if (replacement.stream == nullptr)
    return false;
  bool written = fflush(replacement.stream) == 0 &&
                 ferror(replacement.stream) == 0 &&
                 fsync(replacement.descriptor) == 0;
  if (fclose(replacement.stream) != 0)
    written = false;
  replacement.stream = nullptr;
  replacement.descriptor = -1;
  return written;
}

bool file_replace_commit(file_replacement &replacement) {
  if (replacement.stream == nullptr)
    return false;
  bool written = file_replace_finish(replacement);
  if (written &&
      rename(replacement.temporary.c_str(), replacement.target.c_str()) != 0)
    written = false;
  if (!written) {
    unlink(replacement.temporary.c_str());
    return false;
  }
  sync_folder(folder_of(replacement.target));
  return true;
}

void file_replace_abort(file_replacement &replacement) {
  if (replacement.stream != nullptr)
    fclose(replacement.stream);
  replacement.stream = nullptr;
  replacement.descriptor = -1;
  if (!replacement.temporary.empty())
    unlink(replacement.temporary.c_str());
  replacement.temporary.clear();
}

bool file_read_all(FILE *stream, std::string &bytes) {
  char block[65536];
  size_t got;
  while ((got = fread(block, 1, sizeof block, stream)) > 0)
    bytes.append(block, got);
  return ferror(stream) == 0;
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

void files_fail_next_open_write() {
  fail_next_open_write = true;
}
void files_fail_writes_after(long bytes) {
  fail_after_bytes = bytes;
}
void files_fail_open_write_of(const char *name) {
  fail_open_write_of = name;
}
void files_clear_failures() {
  fail_next_open_write = false;
  fail_after_bytes = -1;
  fail_open_write_of.clear();
}

void file_sync_folder_of(const std::string &path) {
  sync_folder(folder_of(path));
}
