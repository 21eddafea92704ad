// The start-up check of the fourteen reference list files, printed to
// standard output before the screen is prepared.
#ifndef AREAFORGE_STARTUP_H
#define AREAFORGE_STARTUP_H

void check_reference_lists();

#endif
