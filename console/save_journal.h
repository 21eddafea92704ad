// The record a save keeps while it puts its files in place: which new
// files are still to take their targets' places, and what each target was
// before. Written and synced before the first rename, removed after the
// last, so that a save ended half-way (a kill, a power cut) can be
// finished by the next run: every file of the save new, never some new
// and some old.
#ifndef AREAFORGE_SAVE_JOURNAL_H
#define AREAFORGE_SAVE_JOURNAL_H

#include <string>
#include <vector>

#include "console/files.h"

// Hidden, beside area.lst (the current folder).
extern const char save_journal_name[];

// One rename still to do, in the order of the save.
struct journal_rename {
  std::string temporary;
  std::string target;
  // The target as it was before the save (links not followed: a backup
  // replaces a link itself); absent when there was none.
  disk_identity before;
  bool backup = false; // a backup copy, not a file of the save itself
};

// The target's identity as the journal notes it.
disk_identity journal_identity_of(const std::string &path);

enum class journal_written { yes, busy, failed };
// Creates the journal (never over one that is there: busy) with the
// renames, syncs it and the folder.
journal_written write_save_journal(const std::vector<journal_rename> &renames);
// Removes it once every rename is done, and syncs the folder.
void remove_save_journal();

bool save_journal_present();
// Whether the journal names the file (by identity) as a new file still to
// take its target's place: such a file is no leftover to clean away.
bool save_journal_names(const std::string &path);

// What finishing a journal left behind did.
struct finished_save {
  bool found = false;   // there was a journal
  bool running = false; // it stays: a save that still runs owns it
  bool left = false;    // it stays: a rename failed again
  // Targets put in place now: the files, and their backup copies.
  std::vector<std::string> completed;
  std::vector<std::string> backups_completed;
  struct kept_file {
    std::string target;
    std::string kept; // where the new file now stands, visible
  };
  // New files whose target someone changed since (restored, edited): kept
  // beside it under a visible name instead.
  std::vector<kept_file> kept;
};
// Finishes the journal of the current folder, if there is one. A journal
// that was never completed (the save ended while writing it) did not start
// any rename: its new files are removed with it.
finished_save finish_save_journal();

#endif
