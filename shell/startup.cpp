#include "shell/startup.h"

void check_reference_lists() {}
