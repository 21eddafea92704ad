// Placeholder until the ncursesw backend lands.
#include "console/backend.h"
void backend_start() {}
void backend_stop() {}
int backend_read_key() { return 27; }
void backend_wait_seconds(int) {}
