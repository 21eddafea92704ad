// A finding in another file than the open area's, shown read only over
// the whole screen: for a room or one of its exits, the room as the
// walk-through shows it; otherwise the file's lines around the finding's
// line, that line marked. The top row names the file and the line; Esc
// gives the screen back as it was.
#ifndef AREAFORGE_FINDING_VIEW_H
#define AREAFORGE_FINDING_VIEW_H

#include "area/world_check.h"

// False, showing nothing, when the finding has no line or its file cannot
// be read.
bool show_finding_read_only(const world_check_result &result,
                            const check_finding &finding);

#endif
