// A signal that ends the program while work is unsaved (SIGHUP when the
// connection drops, SIGTERM when the system shuts down) leaves that work
// in the area's emergency copy instead of dropping it.
#ifndef AREAFORGE_EMERGENCY_EXIT_H
#define AREAFORGE_EMERGENCY_EXIT_H

#include <string>

#include "area/area_class.h"

// From here on the terminal backend writes the area's emergency copy when
// one of those signals ends the program while the area is open and not as
// last saved, with the changes planned for other files as its set.
void keep_unsaved_work_on_signals(area_class &area);

// What that ending does for the signal: the copy written, and the line for
// standard error ("" when there was nothing to keep).
std::string keep_unsaved_work(int signal_number);

#endif
