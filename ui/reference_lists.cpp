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

} // namespace

void check_list_file(const char *name) {
  current_line = 0;
  report("Checking file: %s\n", name);
  FILE *stream = file_open_read(name);
  if (stream == nullptr) {
    report(" Could not open file.\n");
    console_wait_seconds(2);
    return;
  }
  for (;;) {
    if (list_check_mode == 2 && next_letter(stream) == 'X')
      break;
    read_text(stream);
    if (strcmp(scratch_buffer, "END") == 0)
      break;
    // A missing "~" lets a name run on into the next entries; the counter
    // still stands on the line that lacks it.
    unsigned line = static_cast<uint16_t>(current_line);
    for (const char *p = scratch_buffer; *p != '\0'; p++) {
      if (*p != '\n')
        continue;
      report(" Newline detected(line %u): Missing '~'?\n", line);
      console_wait_seconds(2);
    }
    if (list_check_mode != 1)
      read_flag_value(stream);
  }
  fclose(stream);
}
