#include "ui/list_file.h"

#include "console/files.h"

FILE *open_list_file(const char *name) {
  return file_open_regular(name);
}

bool read_list_file(FILE *stream, parse_failure &failure,
                    const std::function<void(FILE *)> &read) {
  int32_t line = current_line;
  current_line = 1;
  bool read_whole = true;
  try {
    read(stream);
  } catch (const parse_failure &caught) {
    failure = caught;
    read_whole = false;
  }
  fclose(stream);
  current_line = line;
  return read_whole;
}
