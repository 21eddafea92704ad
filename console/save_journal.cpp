/*
 * Records the renames of a save in a journal on disk, so that a save cut off halfway can be
 * completed or dropped later. write_save_journal has to succeed before the first rename, and
 * remove_save_journal belongs after the last one. finish_save_journal reads back what was left and
 * decides on each entry from the end line, the presence of the new file and the identity of the
 * target. The functions share no state in memory: the journal in the current folder is all that
 * links them.
 */
#include "console/save_journal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

const char save_journal_name[] = ".areaforge-save";

namespace {

// The journal, as plain lines:
//   areaforge save journal
//   owner PID
//   rename TEMPORARY TARGET PRESENT DEVICE INODE SIZE SECONDS NANOSECONDS
// ("backup" in place of "rename" for a backup copy),
//   end
// Names are written with "%XX" for blanks, control bytes and "%", so that
// every field is one word. Without the last line it was never finished.
const char first_line[] = "areaforge save journal";

// Blanks are coded because the reader splits each line at white space, and "%" because it starts a
// code: "my area.are" becomes "my%20area.are". Bytes above 127 pass unchanged.
std::string escaped(const std::string &name) {
  std::string text;
  for (unsigned char c : name) {
    if (c <= ' ' || c == '%' || c == 127) {
      char code[4];
      snprintf(code, sizeof code, "%%%02X", c);
      text += code;
    } else {
      text.push_back(static_cast<char>(c));
    }
  }
  return text;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// Reverses escaped: "%20" gives 2 * 16 + 0 = 32, a blank. A code that is cut off or not
// hexadecimal fails, and so does an empty result.
bool unescaped(const std::string &text, std::string &name) {
  name.clear();
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] != '%') {
      name.push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size())
      return false;
    int high = hex_digit(text[i + 1]);
    int low = hex_digit(text[i + 2]);
    if (high < 0 || low < 0)
      return false;
    name.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return !name.empty();
}

struct journal {
  long owner = 0;
  bool ended = false;
  std::vector<journal_rename> renames;
};

// False when there is no journal or it cannot be read at all.
bool read_journal(journal &read) {
  FILE *stream = fopen(save_journal_name, "r");
  if (stream == nullptr)
    return false;
  std::string bytes;
  bool got = file_read_all(stream, bytes);
  fclose(stream);
  if (!got)
    return false;
  std::istringstream lines(bytes);
  std::string line;
  bool first = true;
  while (std::getline(lines, line)) {
    if (first) {
      first = false;
      if (line != first_line)
        return true; // not one of ours: nothing in it to do
      continue;
    }
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "owner") {
      words >> read.owner;
    } else if (word == "end") {
      // A journal cut off inside its last number can still parse as a whole entry; only the
      // missing end line then shows that it is incomplete.
      read.ended = true;
      break;
    } else if (word == "rename" || word == "backup") {
      std::string temporary, target;
      int present = 0;
      journal_rename rename;
      // On failure the entries already read stay in the list while ended is still false, so
      // finish_save_journal deletes their new files instead of renaming them.
      if (!(words >> temporary >> target >> present >> rename.before.device >>
            rename.before.inode >> rename.before.size >>
            rename.before.seconds >> rename.before.nanoseconds) ||
          !unescaped(temporary, rename.temporary) ||
          !unescaped(target, rename.target))
        return true; // a line cut short: the journal was never finished
      rename.before.present = present != 0;
      rename.backup = word == "backup";
      read.renames.push_back(rename);
    }
  }
  return true;
}

bool exists(const std::string &path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// A process other than this one that still runs under the id.
bool runs_elsewhere(long owner) {
  if (owner <= 0 || owner == static_cast<long>(getpid()))
    return false;
  // Signal 0 delivers nothing and only tests the id. An error other than ESRCH, such as EPERM for
  // another user's process, still means that the process exists.
  return kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH;
}

// "forest.are.new-save", or with a number when that name is taken.
std::string visible_name(const std::string &target) {
  std::string name = target + ".new-save";
  for (int n = 2; exists(name) && n < 1000; n++)
    name = target + ".new-save." + std::to_string(n);
  return name;
}

bool write_all(int descriptor, const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    // write may take fewer bytes than asked, so each round goes on from done.
    ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR)
      continue;
    if (wrote <= 0)
      return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

} // namespace

// lstat describes a symbolic link itself rather than its target, which suits the later rename,
// since that replaces the link too.
disk_identity journal_identity_of(const std::string &path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0)
    return disk_identity();
  return disk_identity_from(info);
}

journal_written write_save_journal(const std::vector<journal_rename> &renames) {
  std::string text = std::string(first_line) + "\nowner " +
                     std::to_string(static_cast<long>(getpid())) + "\n";
  for (const journal_rename &rename : renames) {
    const disk_identity &before = rename.before;
    text += (rename.backup ? "backup " : "rename ") +
            escaped(rename.temporary) + " " + escaped(rename.target) + " " +
            (before.present ? "1" : "0") + " " + std::to_string(before.device) +
            " " + std::to_string(before.inode) + " " +
            std::to_string(before.size) + " " + std::to_string(before.seconds) +
            " " + std::to_string(before.nanoseconds) + "\n";
  }
  text += "end\n";
  // O_EXCL lets only one save hold the journal: one that is already there, from a running save or
  // a dead one, gives busy and stays untouched.
  int descriptor =
      open(save_journal_name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0)
    return errno == EEXIST ? journal_written::busy : journal_written::failed;
  bool written = write_all(descriptor, text) && fsync(descriptor) == 0;
  if (close(descriptor) != 0)
    written = false;
  if (!written) {
    // A partial journal left here would make the next attempt report busy.
    unlink(save_journal_name);
    return journal_written::failed;
  }
  // The journal's own folder entry has to be durable before the caller starts renaming.
  file_sync_folder_of(save_journal_name);
  return journal_written::yes;
}

void remove_save_journal() {
  unlink(save_journal_name);
  file_sync_folder_of(save_journal_name);
}

bool save_journal_present() {
  return exists(save_journal_name);
}

// Compares device and inode instead of names, so a path spelled differently or leading through a
// link still matches a new file listed in the journal.
bool save_journal_names(const std::string &path) {
  journal read;
  if (!read_journal(read))
    return false;
  struct stat file;
  if (stat(path.c_str(), &file) != 0)
    return false;
  for (const journal_rename &rename : read.renames) {
    struct stat named;
    if (lstat(rename.temporary.c_str(), &named) == 0 &&
        named.st_dev == file.st_dev && named.st_ino == file.st_ino)
      return true;
  }
  return false;
}

finished_save finish_save_journal() {
  finished_save finished;
  journal read;
  if (!read_journal(read))
    return finished;
  finished.found = true;
  // The save may still be under way, so its files and its journal are left alone.
  if (runs_elsewhere(read.owner)) {
    finished.running = true;
    return finished;
  }
  std::set<std::string> targets;
  for (const journal_rename &step : read.renames) {
    if (!exists(step.temporary))
      continue; // put in place before the save ended
    if (!read.ended) {
      // No rename started: the new file is a leftover.
      unlink(step.temporary.c_str());
      continue;
    }
    targets.insert(step.target);
    // The target is still the file the save meant to replace, so the interrupted rename can be
    // carried out now.
    if (same_disk_identity(journal_identity_of(step.target), step.before)) {
      if (rename(step.temporary.c_str(), step.target.c_str()) == 0)
        (step.backup ? finished.backups_completed : finished.completed)
            .push_back(step.target);
      else
        finished.left = true;
      continue;
    }
    // The target has changed since the journal was written, so it is not overwritten; the new
    // content gets a visible name beside it.
    std::string kept = visible_name(step.target);
    if (rename(step.temporary.c_str(), kept.c_str()) == 0)
      finished.kept.push_back({step.target, kept});
    else
      finished.left = true;
  }
  // The renames must reach the disk before the journal goes, or a crash could undo them with no
  // record left.
  for (const std::string &target : targets)
    file_sync_folder_of(target);
  // After a failed rename the journal stays, so a later call can try again; entries already done
  // are skipped because their new file is gone.
  if (!finished.left)
    remove_save_journal();
  return finished;
}
