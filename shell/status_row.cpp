#include "shell/status_row.h"

#include <sys/stat.h>

#include <vector>

#include "area/world.h"
#include "area/world_updates.h"
#include "console/console.h"
#include "console/files.h"
#include "shell/main_menu.h"

namespace {

const unsigned char row_colour = 7;

const unsigned char error_colour = 12;
const unsigned char warning_colour = 14;
const unsigned char world_colour = 8;

// The area whose row is up, for the ordinary row that follows the saved
// one at the next key, and the counts that follow its text.
const area_class *shown_area = nullptr;
bool shows_counts = false;
check_counts shown_counts;

struct coloured_part {
  std::string text;
  unsigned char colour;
};

std::string counted(int n, const char *one, const char *many) {
  return with_thousands(n) + (n == 1 ? one : many);
}

// The counts' text in its parts: the error count in light red, the
// warning count in yellow, the world's errors in dark grey, the rest in
// the row's colour.
std::vector<coloured_part> counts_parts(const check_counts &counts) {
  std::vector<coloured_part> parts;
  if (counts.errors <= 0 && counts.warnings <= 0 && counts.world_errors <= 0)
    return parts;
  if (counts.errors > 0 || counts.warnings > 0)
    parts.push_back({"  ", row_colour});
  if (counts.errors > 0)
    parts.push_back(
        {counted(counts.errors, " error", " errors"), error_colour});
  if (counts.errors > 0 && counts.warnings > 0)
    parts.push_back({", ", row_colour});
  if (counts.warnings > 0)
    parts.push_back(
        {counted(counts.warnings, " warning", " warnings"), warning_colour});
  parts.push_back({"  F2", row_colour});
  if (counts.world_errors > 0)
    parts.push_back(
        {"  world: " + counted(counts.world_errors, " error", " errors"),
         world_colour});
  return parts;
}

// The row's text, then the counts; the text gives way so that the counts
// always show whole.
void draw_row(std::string text, const std::vector<coloured_part> &tail) {
  size_t tail_size = 0;
  for (const coloured_part &part : tail)
    tail_size += part.text.size();
  size_t room = tail_size < screen_columns ? screen_columns - tail_size : 0;
  if (text.size() > room)
    text.resize(room);
  screen_cell row[screen_columns];
  size_t column = 0;
  auto put = [&](const std::string &part, unsigned char colour) {
    for (size_t i = 0; i < part.size() && column < screen_columns; i++)
      row[column++] = screen_cell{static_cast<unsigned char>(part[i]), colour};
  };
  put(text, row_colour);
  for (const coloured_part &part : tail)
    put(part.text, part.colour);
  while (column < screen_columns)
    row[column++] = screen_cell{' ', row_colour};
  console_write_cells(1, screen_rows, screen_columns, screen_rows, row);
}

std::vector<coloured_part> shown_tail() {
  return shows_counts ? counts_parts(shown_counts)
                      : std::vector<coloured_part>();
}
size_t tail_width() {
  size_t width = 0;
  for (const coloured_part &part : shown_tail())
    width += part.text.size();
  return width;
}
void draw_ordinary_row() {
  if (shown_area != nullptr)
    draw_row(status_row_text(*shown_area, unsaved_work, tail_width()),
             shown_tail());
}

// The file name gives way, so that what is said about it and the tail
// after the text always show.
std::string around_name(const std::string &before, const char *name,
                        const std::string &after, size_t tail) {
  std::string text = name == nullptr ? "" : name;
  size_t used = before.size() + after.size() + tail;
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

std::string status_row_text(const area_class &area, bool modified,
                            size_t tail) {
  if (!area.is_open())
    return " No area open";
  std::string number = "  area " + std::to_string(area.area_number);
  // What always shows whole: unsaved work, and the other files the next
  // save changes.
  std::string kept;
  if (modified)
    kept += "  modified";
  int files = planned_file_count();
  if (files > 0)
    kept += "  +" + std::to_string(files) + (files == 1 ? " file" : " files");
  // A file of area.lst that is missing or does not read is no part of the
  // world the editor sees: its names show as unknown.
  int unread = 0;
  for (const auto &file : world.files)
    if (!file->open && !file->read)
      unread++;
  std::string unread_text;
  if (unread > 0)
    unread_text = "  " + std::to_string(unread) +
                  (unread == 1 ? " file of area.lst not read"
                               : " files of area.lst not read");
  // The name gives way first, then what is said of unread files, then the
  // area number, each whole.
  auto too_long = [&] {
    return 1 + number.size() + kept.size() + unread_text.size() + tail >
           static_cast<size_t>(screen_columns);
  };
  if (too_long())
    unread_text.clear();
  const char *name = area.file_name;
  if (too_long()) {
    number.clear();
    name = nullptr; // gone before the number
  }
  return around_name(" ", name, number + kept + unread_text, tail);
}

std::string saved_row_text(const char *file_name, long long bytes,
                           size_t tail) {
  std::string after;
  if (bytes >= 0)
    after = " (" + with_thousands(bytes) + " bytes)";
  return around_name(" Saved ", file_name, after, tail);
}

status_row::status_row(const area_class &area, bool just_saved,
                       const check_counts *counts) {
  console_read_cells(1, screen_rows, screen_columns, screen_rows, under);
  shown_area = &area;
  shows_counts = counts != nullptr && area.is_open();
  shown_counts = counts != nullptr ? *counts : check_counts();
  shows_saved = just_saved && area.is_open();
  draw();
  if (shows_saved)
    console_after_next_key(draw_ordinary_row);
}

void status_row::draw() {
  if (shows_saved)
    draw_row(saved_row_text(shown_area->file_name,
                            saved_size(shown_area->file_name), tail_width()),
             shown_tail());
  else
    draw_ordinary_row();
}

void status_row::add_counts(const check_counts &counts) {
  if (shown_area == nullptr || !shown_area->is_open())
    return;
  shows_counts = true;
  shown_counts = counts;
  draw();
}

status_row::~status_row() {
  // A saved row whose key never came must not draw over what follows.
  console_after_next_key(nullptr);
  shown_area = nullptr;
  shows_counts = false;
  console_write_cells(1, screen_rows, screen_columns, screen_rows, under);
}
