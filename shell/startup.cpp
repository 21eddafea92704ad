/*
 * Runs fourteen list files through check_list_file in three groups. The call takes only a file
 * name, so the shared list_check_mode has to be set before each group.
 */
#include "shell/startup.h"

#include "area/tokenizer.h"
#include "ui/reference_lists.h"

namespace {

// The value and flag lists, read as names with numbers.
const char *const numbered_lists[] = {
    "ACTIONS.LST",  "AFFECTS.LST", "APPLIES.LST",  "DOORS.LST",
    "DAMTYPES.LST", "ITYPES.LST",  "LIQTYPES.LST", "OBJFLAGS.LST",
    "RFLAGS.LST",   "SECTORS.LST", "WEARLOC.LST",  "WEARFLAG.LST",
};

} // namespace

void check_reference_lists() {
  list_check_mode = 0;
  for (const char *name : numbered_lists)
    check_list_file(name);
  list_check_mode = 1;
  check_list_file("SPECFUNS.LST");
  list_check_mode = 2;
  check_list_file("SPELLS.LST");
  // Back to -1, so no group's mode outlasts the check.
  list_check_mode = -1;
}
