/*
 * Shows the credits in a framed window, printing a fixed table of lines over it and waiting for
 * one key. The window lasts until the function returns.
 */
#include "shell/main_menu.h"

#include <memory>

#include "ui/textwin.h"

namespace {

struct credit_line {
  int16_t row;
  int16_t left;
  int16_t right;
  int16_t attribute;
  const char *text;
};

// Rows and columns count from the screen's corner, not the window's, so every line has to fit the
// frame that show_credits opens from (7, 3) to (73, 22).
const credit_line credit_lines[] = {
    {5, 33, 61, 11, "TOLVAN'S AREAFORGE"},
    {6, 32, 62, 3, "For Merc2.x Areas"},
    {7, 35, 61, 3, "Version " AREAFORGE_VERSION},
    {9, 27, 66, 15, "An area editor for Merc 2.x worlds"},
    {11, 23, 63, 7, "Written by the AreaForge team."},
    {12, 18, 66, 7, "It creates, loads and saves Merc 2.x .are files,"},
    {13, 9, 72, 7,
     "with editors for mobiles, shops, objects, rooms and resets."},
    {14, 23, 66, 7, "Walk your area before your players do."},
    {16, 11, 72, 7,
     "The fourteen *.LST files name the flags, types and spells;"},
    {17, 15, 72, 7, "edit them to match the tables of your own server."},
    {18, 24, 72, 7, "Save early and save often."},
    {21, 13, 72, 7, "With thanks to the Merc authors, whose worlds it serves."},
};

} // namespace

void show_credits() {
  // A writable array, since textwin cuts its text in place; declared before the window so that it
  // outlives it.
  char blank[] = " ";
  std::unique_ptr<textwin> window(new textwin(blank, 7, 3, 73, 22, 4, 15, 15));
  window->draw();
  util_class util;
  for (const credit_line &line : credit_lines)
    util.put_line(line.text, line.left, line.row, line.right, line.attribute);
  console_get_key();
  console_drop_pending_scan();
}
