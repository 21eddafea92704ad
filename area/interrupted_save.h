// Finishing the save that a kill or a power cut interrupted while it put
// its files in place: done at start-up and before every load, create or
// save, so that the program never reads a folder where some files of one
// save are new and others old. Row 25 of the main menu says what it did.
#ifndef AREAFORGE_INTERRUPTED_SAVE_H
#define AREAFORGE_INTERRUPTED_SAVE_H

#include <string>

#include "console/save_journal.h"

// Finishes the journal of the current folder, if any, and leaves the line
// for the main menu's row 25.
void finish_interrupted_save();

// The row's line for what finishing did ("" when there is nothing to say):
// " Finished an Interrupted Save: harbour.are, forest.are", and for a new
// file kept because its target changed since, " Kept forest.are.new-save:
// forest.are Changed Since".
std::string interrupted_save_note(const finished_save &finished);

// What the world check says of a journal left in the folder ("" without
// one): the save has to be finished by a run of the editor.
std::string interrupted_save_problem(const std::string &folder);

#endif
