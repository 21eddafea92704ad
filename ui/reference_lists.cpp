// The start-up check of one reference list file. The screen is not started
// yet, so the report goes to standard output as plain lines.
#include "ui/reference_lists.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "area/tokenizer.h"
#include "console/console.h"
#include "console/files.h"
#include "ui/list_file.h"
#include "ui/util_class.h"

namespace {

// Each message is on the terminal before the pause that follows it.
void report(const char *format, ...) __attribute__((format(printf, 1, 2)));
void report(const char *format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

// The reports of one file pause at most this long in all, so that a
// file full of broken names cannot hold the start for minutes.
const int longest_wait = 10;

void pause(int &waited) {
  if (waited + 2 > longest_wait)
    return;
  console_wait_seconds(2);
  waited += 2;
}

void check_entries(FILE *stream, int &waited) {
  for (;;) {
    if (list_check_mode == 2 && next_letter(stream) == 'X')
      break;
    read_text(stream);
    if (strcmp(scratch_buffer, "END") == 0)
      break;
    // A missing "~" lets a name run on into the next entries; the counter
    // still stands on the line that lacks it.
    long line = current_line;
    for (const char *p = scratch_buffer; *p != '\0'; p++) {
      if (*p != '\n')
        continue;
      report(" Newline detected(line %li): Missing '~'?\n", line);
      pause(waited);
    }
    if (list_check_mode != 1)
      read_list_flag_value(stream);
  }
}

} // namespace

void check_list_file(const char *name) {
  current_line = 0;
  int waited = 0;
  bool from_default = false;
  FILE *stream = open_list_file(name, &from_default);
  // A default needs nothing from the builder: marked, and no pause.
  report(from_default ? "Checking file: %s  (default)\n"
                      : "Checking file: %s\n",
         name);
  if (stream == nullptr) {
    report(" Could not open file.\n");
    pause(waited);
    return;
  }
  try {
    check_entries(stream, waited);
  } catch (const parse_failure &failure) {
    fclose(stream);
    end_with_parse_error(failure);
  }
  fclose(stream);
}
