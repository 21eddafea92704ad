// The main menu's bottom row: which area is open and whether a save
// worked. It stands on row 25, outside every window, only while the main
// menu is up.
#ifndef AREAFORGE_STATUS_ROW_H
#define AREAFORGE_STATUS_ROW_H

#include <cstddef>
#include <string>

#include "area/area_class.h"
#include "console/console.h"

// The row's texts, each at most 80 characters less the tail that follows
// (the file name gives way): the open file, its area number and
// "  modified" while there is unsaved work, or "No area open"; after a
// save, the file and its size.
std::string status_row_text(const area_class &area, bool modified,
                            size_t tail = 0);
std::string saved_row_text(const char *file_name, long long bytes,
                           size_t tail = 0);

// What the check after the last save found, for the row's tail while the
// area stays as saved: the area's own findings, "  2 errors, 5 warnings
// F2" ("1 error", a count of none left out), then the other files' errors
// when there are any, "  world: 1 error"; nothing when all are none.
struct check_counts {
  int errors = 0;
  int warnings = 0;
  int world_errors = 0; // of the other files and area.lst
};

// "9,454" for 9454.
std::string with_thousands(long long number);

// Covers row 25 for as long as it lives and, like a window, gives the row
// back when it is destroyed, so that whatever the menu's choice opens
// starts on the screen as it was. With just_saved it shows the saved file and
// its size (taken from the file on disk) until the next key, then the ordinary
// row.
// The counts, when given, follow the row's text, the errors in light red,
// the warnings in yellow and the world's errors in dark grey.
class status_row {
public:
  status_row(const area_class &area, bool just_saved,
             const check_counts *counts = nullptr);
  ~status_row();
  // The counts follow the row's text from now on (a check that ends
  // after the row is up).
  void add_counts(const check_counts &counts);
  status_row(const status_row &) = delete;
  status_row &operator=(const status_row &) = delete;

private:
  void draw();
  screen_cell under[screen_columns];
  bool shows_saved = false;
};

#endif
