// One save as one set of files: every new file is written beside its
// target and synced first; only then, with a journal of the renames on
// the disk (console/save_journal.h) and the ending signals held, does any
// take its target's place. A failure before the renames leaves every file
// as it was; a save ended during them is finished by the next run.
#ifndef AREAFORGE_SAVE_SET_H
#define AREAFORGE_SAVE_SET_H

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "console/files.h"

struct save_member {
  std::string name; // as the program names it (matched ignoring case)
  link_handling links = link_handling::follow;
  // A backup copy: put in place before the files it keeps.
  bool backup = false;
  std::string bytes; // the new content, unless write is given
  // Writes the new content; false when a write failed.
  std::function<bool(FILE *)> write;
};

enum class save_failure {
  none,
  not_begun,   // the new file could not be made (or the target may not
               // be written)
  not_written, // writing or syncing it failed
  same_target, // two members would replace one file
  journal,     // the journal could not be written
  busy,        // another save's journal stands in the folder
  renamed_part // a rename failed: the journal stays, the next run ends it
};

struct save_outcome {
  save_failure failure = save_failure::none;
  size_t member = 0; // the member that failed
  size_t other = 0;  // same_target: the earlier member of that target
};

// Writes the set. On any failure before the renames every new file is
// removed again and nothing else changed.
save_outcome write_save_set(std::vector<save_member> &members);

// Seam for tests: the process kills itself (SIGKILL, as a power cut would
// end it) once that many steps of the kind are done: new files written
// and synced, the journal on the disk (count 1), renames made.
enum class save_step { temporaries, journal, renames };
void save_set_stop_after(save_step step, int count);

#endif
