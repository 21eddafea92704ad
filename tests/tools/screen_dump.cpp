// Prints the main menu as the headless backend holds it, one line per row:
// the 80 characters (UTF-8) <TAB> 80 foreground digits in hex. The tmux
// test compares the real terminal with it cell for cell.
#include <cstdio>

#include "area/area_class.h"
#include "console/cp437.h"
#include "console/headless.h"
#include "shell/main_menu.h"

namespace {

void put_utf8(uint32_t code) {
  if (code < 0x80) {
    putchar(static_cast<int>(code));
  } else if (code < 0x800) {
    putchar(static_cast<int>(0xc0 | (code >> 6)));
    putchar(static_cast<int>(0x80 | (code & 0x3f)));
  } else {
    putchar(static_cast<int>(0xe0 | (code >> 12)));
    putchar(static_cast<int>(0x80 | ((code >> 6) & 0x3f)));
    putchar(static_cast<int>(0x80 | (code & 0x3f)));
  }
}

} // namespace

int main() {
  headless_reset();
  area_class area;
  prepare_screen(area);
  try {
    run_main_menu(area); // no keys: it stops where it waits for the first
  } catch (const headless_script_exhausted &) {
  }
  for (int row = 1; row <= screen_rows; row++) {
    for (int column = 1; column <= screen_columns; column++)
      put_utf8(cp437_to_unicode(headless_cell(column, row).character));
    putchar('\t');
    for (int column = 1; column <= screen_columns; column++)
      printf("%x", headless_cell(column, row).attribute & 0x0f);
    putchar('\n');
  }
  return 0;
}
