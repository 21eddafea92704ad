#include "shell/status_row.h"

#include <sys/stat.h>

#include "area/world.h"
#include "console/console.h"
#include "console/files.h"
#include "shell/main_menu.h"

namespace {

const unsigned char row_colour = 7;

// The area whose row is up, for the ordinary row that follows the saved
// one at the next key.
const area_class *shown_area = nullptr;

void draw_row(const std::string &text) {
  screen_cell row[screen_columns];
  for (int column = 0; column < screen_columns; column++) {
    unsigned char c = column < static_cast<int>(text.size())
                          ? static_cast<unsigned char>(text[column])
                          : ' ';
    row[column] = screen_cell{c, row_colour};
  }
  console_write_cells(1, screen_rows, screen_columns, screen_rows, row);
}

void draw_ordinary_row() {
  if (shown_area != nullptr)
    draw_row(status_row_text(*shown_area, unsaved_work));
}

// The file name gives way, so that what is said about it always shows.
std::string around_name(const std::string &before, const char *name,
                        const std::string &after) {
  std::string text = name == nullptr ? "" : name;
  size_t used = before.size() + after.size();
  size_t room = used < screen_columns ? screen_columns - used : 0;
  if (text.size() > room)
    text.resize(room);
  return before + text + after;
}

// The size of the file as it now stands on disk, -1 when it cannot be
// found.
long long saved_size(const char *file_name) {
  if (file_name == nullptr)
    return -1;
  struct stat status;
  if (stat(file_resolve_name(file_name).c_str(), &status) != 0)
    return -1;
  return static_cast<long long>(status.st_size);
}

} // namespace

std::string with_thousands(long long number) {
  bool negative = number < 0;
  unsigned long long value =
      negative ? 0ULL - static_cast<unsigned long long>(number)
               : static_cast<unsigned long long>(number);
  std::string digits = std::to_string(value);
  std::string text;
  for (size_t i = 0; i < digits.size(); i++) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      text.push_back(',');
    text.push_back(digits[i]);
  }
  return negative ? "-" + text : text;
}

std::string status_row_text(const area_class &area, bool modified) {
  if (!area.is_open())
    return " No area open";
  std::string after = "  area " + std::to_string(area.area_number);
  if (modified)
    after += "  modified";
  // A file of area.lst that is missing or does not read is no part of the
  // world the editor sees: its names show as unknown.
  int unread = 0;
  for (const auto &file : world.files)
    if (!file->open && !file->read)
      unread++;
  if (unread > 0)
    after += "  " + std::to_string(unread) +
             (unread == 1 ? " file of area.lst not read"
                          : " files of area.lst not read");
  return around_name(" ", area.file_name, after);
}

std::string saved_row_text(const char *file_name, long long bytes) {
  std::string after;
  if (bytes >= 0)
    after = " (" + with_thousands(bytes) + " bytes)";
  return around_name(" Saved ", file_name, after);
}

status_row::status_row(const area_class &area, bool just_saved) {
  console_read_cells(1, screen_rows, screen_columns, screen_rows, under);
  shown_area = &area;
  if (just_saved && area.is_open()) {
    draw_row(saved_row_text(area.file_name, saved_size(area.file_name)));
    console_after_next_key(draw_ordinary_row);
  } else {
    draw_ordinary_row();
  }
}

status_row::~status_row() {
  // A saved row whose key never came must not draw over what follows.
  console_after_next_key(nullptr);
  shown_area = nullptr;
  console_write_cells(1, screen_rows, screen_columns, screen_rows, under);
}
