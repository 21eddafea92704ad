// Pickers over the reference list files: one value, a value's name, one
// name, and a set of flags. Each reads its file afresh on every call.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/texts.h"
#include "area/tokenizer.h"
#include "console/files.h"
#include "ui/list_file.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

// A list shows at most this many values, "(None)" included.
const int most_values = 80;
// A flag word has room for one entry per bit.
const int most_flags = 32;

bool is_end_marker() {
  return strcmp(scratch_buffer, "END") == 0;
}

// A name with a line break (a missing "~" in the file) would take two rows
// of a list and shift every later entry off its value; it shows on one.
void append_list_name(std::string &list, const char *name) {
  list += on_one_line(name);
}

// A chosen name is written to the area file as one word and read back up
// to the first white space, so a name with a blank (or an empty one) would
// come back as another name; such entries are not offered.
bool storable_word(const char *name) {
  if (*name == '\0')
    return false;
  for (const char *p = name; *p != '\0'; p++)
    if (is_blank(static_cast<unsigned char>(*p)))
      return false;
  return true;
}

FILE *open_list(util_class &util, const char *file_name) {
  FILE *stream = open_list_file(file_name);
  if (stream == nullptr) {
    std::string message = "\n   Couldn't open file: ";
    message += file_name;
    util.message_box(message.c_str());
  }
  return stream;
}

// A list file that does not parse leaves the field as it was.
void report_broken(util_class &util, const char *file_name,
                   const parse_failure &failure) {
  std::string message = "\n   File '";
  message += file_name;
  message += "'\n   is Broken(Line #" + std::to_string(failure.line) + ").";
  util.message_box(message.c_str());
}

int16_t run_list(std::string &list, int16_t x1, int16_t x2,
                 int16_t frame_colour, int16_t hilite_colour, int16_t start) {
  // The window cuts its text in place and its construction uses the
  // scratch buffer, so the list gets a heap copy of its own.
  std::vector<char> text(list.begin(), list.end());
  text.push_back('\0');
  std::unique_ptr<s_menu> window(new s_menu(
      text.data(), x1, 6, x2, 20, frame_colour, 7, hilite_colour, nullptr, 0));
  window->draw();
  return window->run(start);
}

} // namespace

int16_t util_class::pick_value(int16_t current, const char *file_name,
                               int16_t frame_colour, int16_t hilite_colour,
                               bool with_none) {
  FILE *stream = open_list(*this, file_name);
  if (stream == nullptr)
    return current;
  int16_t selected = 0;
  std::string list;
  std::vector<int16_t> values;
  if (with_none) {
    list = "(None)\n";
    values.push_back(0);
  }
  parse_failure failure;
  if (!read_list_file(stream, failure, [&](FILE *file) {
        while (static_cast<int>(values.size()) < most_values) {
          read_text(file);
          if (is_end_marker())
            break;
          std::string name = scratch_buffer;
          int16_t value = read_integer(file);
          if (value == current)
            selected = static_cast<int16_t>(values.size());
          values.push_back(value);
          append_list_name(list, name.c_str());
          list.push_back('\n');
        }
      })) {
    report_broken(*this, file_name, failure);
    return current;
  }
  if (!list.empty())
    list.pop_back();

  int16_t result =
      run_list(list, 28, 52, frame_colour, hilite_colour, selected);
  if (result < 0 || result >= static_cast<int>(values.size()))
    return current;
  return values[static_cast<size_t>(result)];
}

void util_class::show_value_name(int16_t value, const char *file_name,
                                 int16_t left, int16_t row, int16_t right,
                                 int16_t attribute) {
  std::string name = "(Unknown)";
  FILE *stream = open_list_file(file_name);
  parse_failure failure;
  if (stream != nullptr && !read_list_file(stream, failure, [&](FILE *file) {
        for (;;) {
          read_text(file);
          if (is_end_marker())
            break;
          std::string entry = scratch_buffer;
          if (read_integer(file) == value) {
            name = entry;
            break;
          }
        }
      }))
    name = "(Unknown)"; // a broken file names nothing
  put_line(name.c_str(), left, row, right, attribute);
}

char *util_class::pick_name(char *current, const char *file_name,
                            int16_t frame_colour, int16_t hilite_colour) {
  FILE *stream = open_list(*this, file_name);
  if (stream == nullptr)
    return current;
  int16_t selected = 0;
  std::string list = "(None)";
  // The names in full: the window cuts the list's lines to its width, and
  // a long name must not come back cut.
  std::vector<std::string> names(1);
  parse_failure failure;
  if (!read_list_file(stream, failure, [&](FILE *file) {
        for (;;) {
          read_text(file);
          if (is_end_marker())
            break;
          if (!storable_word(scratch_buffer))
            continue;
          if (current != nullptr && strcmp(current, scratch_buffer) == 0)
            selected = static_cast<int16_t>(names.size());
          names.push_back(scratch_buffer);
          list.push_back('\n');
          append_list_name(list, scratch_buffer);
        }
      })) {
    report_broken(*this, file_name, failure);
    return current;
  }

  int16_t result =
      run_list(list, 26, 54, frame_colour, hilite_colour, selected);
  if (result < 0 || result >= static_cast<int>(names.size()))
    return current;
  free(current);
  if (result == 0)
    return nullptr;
  return copy_text(names[static_cast<size_t>(result)].c_str());
}

uint32_t util_class::pick_flags(uint32_t flags, const char *file_name,
                                int16_t frame_colour, int16_t hilite_colour) {
  FILE *stream = open_list(*this, file_name);
  if (stream == nullptr)
    return flags;
  std::string list;
  std::string marks;
  std::vector<uint32_t> masks;
  // Entries past the 32nd have no bit of their own left; they are not shown.
  parse_failure failure;
  if (!read_list_file(stream, failure, [&](FILE *file) {
        while (static_cast<int>(masks.size()) < most_flags) {
          read_text(file);
          if (is_end_marker())
            break;
          std::string name = scratch_buffer;
          uint32_t mask = read_list_flag_value(file);
          if (!masks.empty()) {
            list.push_back('\n');
            marks.push_back('\n');
          }
          masks.push_back(mask);
          append_list_name(list, name.c_str());
          marks.push_back((mask & flags) != 0 ? static_cast<char>(check_mark)
                                              : ' ');
        }
      })) {
    report_broken(*this, file_name, failure);
    return flags;
  }

  std::vector<char> text(list.begin(), list.end());
  text.push_back('\0');
  std::vector<char> mark_text(marks.begin(), marks.end());
  mark_text.push_back('\0');
  std::unique_ptr<flag_menu> window(new flag_menu(text.data(), mark_text.data(),
                                                  29, 6, 52, 20, frame_colour,
                                                  7, hilite_colour));
  window->draw();
  int16_t entry = 0;
  for (;;) {
    entry = window->run(entry);
    if (entry < 0 || entry >= static_cast<int>(masks.size()))
      break;
    uint32_t mask = masks[static_cast<size_t>(entry)];
    if ((flags & mask) != 0)
      flags &= ~mask;
    else
      flags |= mask;
  }
  return flags;
}
