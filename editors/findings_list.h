// The findings of the world check in a list: F2 and "Check World". Enter
// on a finding of the open area opens the editor of its record, on one of
// another file a read-only view of it.
#ifndef AREAFORGE_FINDINGS_LIST_H
#define AREAFORGE_FINDINGS_LIST_H

#include "area/area_class.h"
#include "area/world_check.h"

// Checks afresh and runs the list until Esc; Esc from an editor it opened
// comes back to the list, checked again.
void findings_list_screen(area_class &area);

// The check the editor runs: the open area as it stands, in its world
// (without an area.lst, alone); with no area open, the folder's world as
// the command line checks it. The result is kept as the last check.
const world_check_result &run_world_check(area_class &area);
// The last check run, or null when none has been since the last forget.
const world_check_result *last_world_check();
// True when the last check saw the area in the state of its file (as
// loaded or saved), so that its counts are those of the area as it is
// whenever it stands in that state again.
bool last_check_as_saved();
// A load, create or close starts again without one.
void forget_world_check();

#endif
