// Files of the current folder, matched by name without regard to letter
// case: the exact name first, otherwise the first match in name order.
#ifndef AREAFORGE_FILES_H
#define AREAFORGE_FILES_H

#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <string>
#include <vector>

// The name of the existing file of the current folder that the name
// matches ignoring case, or the name itself when none does.
std::string file_resolve_name(const char *name);
// The path of the file in another folder that the name matches ignoring
// case, or the folder and the name as given when none does.
std::string file_resolve_name_in(const std::string &folder, const char *name);
bool file_exists(const char *name);

// While one lives, a name that does not exist as given is matched against
// one reading of the current folder, taken when the first one began,
// rather than a new reading for every name: for reading the many names of
// a long area.lst. Only around code that writes nothing to the folder.
class folder_snapshot {
public:
  folder_snapshot();
  ~folder_snapshot();
  folder_snapshot(const folder_snapshot &) = delete;
  folder_snapshot &operator=(const folder_snapshot &) = delete;
};
// The backup copy's name for an area file, beside it: its base name up to
// the last "." (all of it when it has none) followed by ".TLV"; null
// counts as an empty name.
std::string backup_name(const char *file_name);

FILE *file_open_read(const char *name);
// For reading, only when the name is an ordinary file: opening never
// waits (a named pipe or a device under the name would wait for ever).
FILE *file_open_regular(const char *name);
// Creates or empties the file; an existing file that matches ignoring case
// is the one written, and a symbolic link writes its target.
FILE *file_open_write(const char *name);
bool file_delete(const char *name);

// What tells one state of a file from another without reading it: a
// rewrite in place changes the size or the modification time, a
// replacement the inode. Links are followed, as a save through one
// writes its target.
struct disk_identity {
  bool present = false; // false: no file under the name
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t seconds = 0; // modification time
  long nanoseconds = 0;
};
// The file that the name matches ignoring case, or an absent identity.
disk_identity disk_identity_of(const char *name);
// The file an open stream reads or writes.
disk_identity disk_identity_of(FILE *stream);
bool same_disk_identity(const disk_identity &a, const disk_identity &b);
// The identity that stat or lstat gave.
disk_identity disk_identity_from(const struct stat &info);

// Ordinary files (a symbolic link to one counts), not hidden, whose names
// end in ".are" in any case, in name order ignoring case.
std::vector<std::string> list_area_files();

// An ordinary file (or a link to one) that matches the name and can be
// opened for reading; a folder of that name is not one.
bool file_readable_ordinary(const char *name);
// Whether a file of exactly this name can be made here: creates it anew
// (never through a link, never over anything that exists) and removes it
// again.
bool file_try_create(const char *name);

// Replacing a file without ever destroying the old one: the new content
// goes to a new hidden file beside it, which takes the old one's place
// only once every byte of it is on the disk. The name is matched ignoring
// case, a symbolic link is followed so that it stays a link to a file with
// the new content, and the new file gets the old one's permissions. The
// hidden name holds the writing process's id; each replacement first
// removes the new files of the same file that killed saves left behind
// (those whose process no longer runs).
struct file_replacement {
  FILE *stream = nullptr; // where the new content is written
  int descriptor = -1;
  std::string target;    // the file that is replaced, links followed
  std::string temporary; // the new file until it is put in place
};
// How a replacement treats a symbolic link of that name: the builder's own
// area file is written through it (the link stays a link); a file the
// program writes on its own (a backup copy) replaces the link itself, so
// that a link planted under that name can never make it write elsewhere.
enum class link_handling { follow, replace };
// False, with nothing created, when the new file cannot be made or the
// old one is not an ordinary file that may be written.
bool file_replace_begin(file_replacement &replacement, const char *name,
                        link_handling links = link_handling::follow);
// Flushes the new file to the disk and renames it over the old one. On any
// failure the old file stays as it was, the new one is removed, and the
// result is false.
bool file_replace_commit(file_replacement &replacement);
// Flushes the new file to the disk and closes it, beside the old one;
// false when a write or the sync failed.
bool file_replace_finish(file_replacement &replacement);
// Drops the new file; the old one stays as it was.
void file_replace_abort(file_replacement &replacement);

// Syncs the folder that holds the path, so that a rename there is durable.
void file_sync_folder_of(const std::string &path);

// Appends the rest of an open stream to bytes; false on a read error.
bool file_read_all(FILE *stream, std::string &bytes);

// Seams for tests, which run as root and so cannot rely on permissions:
// the next file_open_write (or file_try_create, or file_replace_begin)
// fails, or the next file opened for writing (by either way) fails once
// the given number of bytes has been written.
void files_fail_next_open_write();
void files_fail_writes_after(long bytes);
// The next file_replace_begin of exactly this name fails (a file the user
// may not write, among others that are written).
void files_fail_open_write_of(const char *name);
void files_clear_failures();

#endif
