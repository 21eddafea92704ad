// The program's entry: the list check, the main menu, the way out.
#include <unistd.h>

#include <cstdio>

#include "console/console.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    fprintf(stderr, "areaforge: needs a terminal on standard input and "
                    "output; start it from a terminal window.\n");
    return 1;
  }
  area_class area;
  check_reference_lists();
  prepare_screen(area);
  run_main_menu(area);
  finish_screen(area);
  console_stop();
  return 0;
}
