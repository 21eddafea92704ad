/*
 * Turns a number or a flag word into names by reading a reference list file, a run of names each
 * followed by its number, up to the name "END". Both printing functions open the list, collect
 * what matches while read_list_file runs their lambda, and print only after the whole read has
 * succeeded. A file that fails to open or to parse therefore gives only the error text, never half
 * a result.
 */
#include "walk/list_names.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "area/tokenizer.h"
#include "console/console.h"
#include "console/files.h"
#include "ui/list_file.h"
#include "ui/util_class.h"

namespace {

void cannot_open(const char *file_name) {
  console_print_format(" *File '%s' couldn't be opened*", file_name);
}

// A null result has already been reported to the user, so callers just return.
FILE *open_list(const char *file_name) {
  FILE *stream = open_list_file(file_name);
  if (stream == nullptr)
    cannot_open(file_name);
  return stream;
}

// read_text leaves the name in scratch_buffer; the number read next may
// not, so the name is taken out first.
bool read_entry_name(FILE *stream, std::string &name) {
  // After true the caller must read the entry's number before calling again, or that number would
  // be taken for the next name. "END" has no number to read.
  read_text(stream);
  if (strcmp(scratch_buffer, "END") == 0)
    return false;
  name = scratch_buffer;
  return true;
}

std::string changed_case(const std::string &name, bool upper) {
  std::string result = name;
  for (char &c : result) {
    // toupper and tolower are undefined for negative values, which a plain char above 127 can be.
    unsigned char u = static_cast<unsigned char>(c);
    c = static_cast<char>(upper ? toupper(u) : tolower(u));
  }
  return result;
}

// Finishes a sentence, and a quotation, that the caller has begun. Three names give "are A, B, and
// C'."; two also keep the comma, "are A, and B'."
void print_flag_sentence(const std::vector<std::string> &names) {
  if (names.empty()) {
    console_print("are... oh, I don't have any of those. *sniff*'.\n");
    return;
  }
  if (names.size() == 1) {
    console_print_format("consist of only %s'.\n", names[0].c_str());
    return;
  }
  std::string text;
  for (size_t i = 0; i < names.size(); i++) {
    if (i > 0)
      text += ", ";
    if (i + 1 == names.size())
      text += "and ";
    text += names[i];
  }
  console_print_format("are %s'.\n", text.c_str());
}

} // namespace

void print_value_name(int16_t value, const char *file_name, name_style style) {
  FILE *stream = open_list(file_name);
  if (stream == nullptr)
    return;
  std::string name;
  bool found = false;
  parse_failure failure;
  if (!read_list_file(stream, failure, [&](FILE *list) {
        while (read_entry_name(list, name)) {
          // The first entry with the value wins. Without a match, name still holds the last entry
          // read, so found must decide below.
          if (read_integer(list) == value) {
            found = true;
            break;
          }
        }
      })) {
    cannot_open(file_name); // a broken file counts as none
    return;
  }
  if (style == name_style::as_tag) {
    if (found)
      console_print_format(" <%s>", changed_case(name, false).c_str());
    else
      console_print(" <UNKNOWN>");
  } else {
    console_print(found ? name.c_str() : "unknown");
  }
}

void print_flag_names(uint32_t flags, const char *file_name, name_style style) {
  FILE *stream = open_list(file_name);
  if (stream == nullptr)
    return;
  std::vector<std::string> names;
  std::string name;
  parse_failure failure;
  if (!read_list_file(stream, failure, [&](FILE *list) {
        // The number is read for matching and other entries alike, to keep the place in the file.
        // With flags 6, entries of 2 and 4 are kept and one of 8 is not.
        while (read_entry_name(list, name))
          if ((read_list_flag_value(list) & flags) != 0)
            names.push_back(name);
      })) {
    cannot_open(file_name);
    return;
  }
  if (style == name_style::as_tag) {
    for (const std::string &each : names)
      console_print_format(" [%s]", changed_case(each, true).c_str());
  } else {
    print_flag_sentence(names);
  }
}
