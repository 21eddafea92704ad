// The changes made to the open area, for undo and redo. A shadow of the
// area (a copy of every record in list order, of the header, the kept shop
// and special lines and the updates planned for other files) stands for
// the area as the last change left it. After each change the live lists
// are compared with it record by record, and only the range of each list
// that differs (the common head and tail cut off) is kept, as copies of
// before and after. Undo and redo put fresh copies of such a range back
// into the live lists: records name each other by vnum only, so replacing
// one leaves nothing dangling, as long as no editor holds a record then.
#ifndef AREAFORGE_UNDO_HISTORY_H
#define AREAFORGE_UNDO_HISTORY_H

#include <cstddef>
#include <string>

#include "area/area_class.h"

struct planned_world_updates;

// Changes kept for undo; older ones drop off.
const size_t history_depth = 100;

// The area as it stands becomes the first state of a new history, with
// nothing to undo or redo: after a load (saved, since it is the file) or
// a create (not saved).
void start_area_history(area_class &area, bool saved);
// Nothing to undo or redo, and no area watched.
void forget_area_history();
// Closing the watched area forgets its history.
void forget_history_of(const area_class &area);

// Compares the area with the state the last change left and, when it
// differs, keeps the difference as a change of that name, emptying what
// could be redone. A change without a name (a list put in vnum order as it
// is shown) joins the change before it, and the one that can be redone
// from it. False when nothing differs.
bool note_area_change(const std::string &label);

// The same, once the next screen is shown and before it waits for a key:
// the comparison then follows the redraw instead of holding it back.
// Every other operation of the history first makes a comparison still
// waiting.
void note_area_change_later(const std::string &label);

// Take the area back to the state before the last change, or forward to
// the state after the change last undone; true with its name, false when
// there is none.
bool undo_area_change(std::string &label);
bool redo_area_change(std::string &label);

// The area as it stands was written to its file.
void note_area_saved();
// The updates planned for other files were written: they are no longer
// planned, and an undo or redo across them plans what takes the files
// back or forward again.
void note_world_updates_written(const planned_world_updates &written);
// True while the area is in the state of its file: as loaded or last
// saved, also after undoing back to it; true without a history.
bool area_as_saved();
// True when the area differs from the state the last change left: a
// change under way, not noted yet.
bool area_change_under_way();
// Whether the history is that of this area (it knows, better than any
// flag taken earlier, whether the area is as saved).
bool history_watches(const area_class &area);

size_t undo_depth();
size_t redo_depth();

#endif
