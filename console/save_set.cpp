#include "console/save_set.h"

#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "console/save_journal.h"

namespace {

bool stopping = false;
save_step stop_step = save_step::temporaries;
int stop_count = 0;

void step_done(save_step step, int done) {
  if (stopping && step == stop_step && done == stop_count)
    raise(SIGKILL);
}

struct begun_member {
  file_replacement replacement;
  bool open = false;    // the stream is still open
  bool present = false; // the new file is on the disk, not yet renamed
};

void drop_all(std::vector<begun_member> &begun) {
  for (begun_member &member : begun) {
    if (member.open)
      file_replace_abort(member.replacement);
    else if (member.present)
      unlink(member.replacement.temporary.c_str());
    member.open = member.present = false;
  }
}

// Two names of one file: the same file on the disk, or, for files not
// there yet, names that differ only in letter case (the next save would
// match them ignoring case).
bool same_file(const std::string &a, const std::string &b) {
  struct stat first, second;
  if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0)
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Flushes, syncs and closes the new file, which stays beside its target.
bool finish_writing(begun_member &member) {
  bool written = file_replace_finish(member.replacement);
  member.open = false;
  member.present = true;
  return written;
}

// The signals that end the program wait while the renames run; those of a
// fault cannot be held.
class held_signals {
public:
  held_signals() {
    sigset_t all;
    sigfillset(&all);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP})
      sigdelset(&all, fault);
    sigprocmask(SIG_BLOCK, &all, &before);
  }
  ~held_signals() { sigprocmask(SIG_SETMASK, &before, nullptr); }
  held_signals(const held_signals &) = delete;
  held_signals &operator=(const held_signals &) = delete;

private:
  sigset_t before;
};

save_outcome failed(save_failure failure, size_t member, size_t other = 0) {
  save_outcome outcome;
  outcome.failure = failure;
  outcome.member = member;
  outcome.other = other;
  return outcome;
}

} // namespace

save_outcome write_save_set(std::vector<save_member> &members) {
  std::vector<begun_member> begun(members.size());
  for (size_t i = 0; i < members.size(); i++) {
    save_member &member = members[i];
    begun_member &new_file = begun[i];
    if (!file_replace_begin(new_file.replacement, member.name.c_str(),
                            member.links)) {
      drop_all(begun);
      return failed(save_failure::not_begun, i);
    }
    new_file.open = true;
    for (size_t j = 0; j < i; j++)
      if (same_file(begun[j].replacement.target, new_file.replacement.target)) {
        drop_all(begun);
        return failed(save_failure::same_target, i, j);
      }
    FILE *stream = new_file.replacement.stream;
    bool written = member.write
                       ? member.write(stream)
                       : fwrite(member.bytes.data(), 1, member.bytes.size(),
                                stream) == member.bytes.size();
    if (!finish_writing(new_file) || !written) {
      drop_all(begun);
      return failed(save_failure::not_written, i);
    }
    step_done(save_step::temporaries, static_cast<int>(i + 1));
  }
  // The backups first, so that no file is new while its backup is not.
  std::vector<size_t> order;
  for (int backups = 1; backups >= 0; backups--)
    for (size_t i = 0; i < members.size(); i++)
      if (members[i].backup == (backups == 1))
        order.push_back(i);
  std::vector<journal_rename> renames;
  for (size_t i : order) {
    const file_replacement &replacement = begun[i].replacement;
    renames.push_back(journal_rename{replacement.temporary, replacement.target,
                                     journal_identity_of(replacement.target),
                                     members[i].backup});
  }
  journal_written journal = write_save_journal(renames);
  if (journal != journal_written::yes) {
    drop_all(begun);
    return failed(journal == journal_written::busy ? save_failure::busy
                                                   : save_failure::journal,
                  0);
  }
  step_done(save_step::journal, 1);
  save_outcome outcome;
  {
    held_signals held;
    int done = 0;
    bool all = true;
    for (size_t i : order) {
      const file_replacement &replacement = begun[i].replacement;
      if (rename(replacement.temporary.c_str(), replacement.target.c_str()) !=
          0) {
        // The rest still go in place; the journal keeps this one for the
        // next run.
        if (all)
          outcome = failed(save_failure::renamed_part, i);
        all = false;
        continue;
      }
      begun[i].present = false;
      step_done(save_step::renames, ++done);
    }
    std::set<std::string> synced;
    for (const begun_member &member : begun) {
      std::string target = member.replacement.target;
      std::string folder = target.substr(0, target.rfind('/') + 1);
      if (synced.insert(folder).second)
        file_sync_folder_of(target);
    }
    if (all)
      remove_save_journal();
  }
  return outcome;
}

void save_set_stop_after(save_step step, int count) {
  stopping = true;
  stop_step = step;
  stop_count = count;
}
