// The spell picker and the spell name display.
#include "editors/spell_picker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "area/texts.h"
#include "area/tokenizer.h"
#include "ui/list_file.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

const char spell_file[] = "spells.lst";

struct spell_entry {
  int letter;
  std::string name;
  int16_t number;
};

// Reads entries up to the end letter 'X' (or the end of the file), giving
// each to the visitor until it says to stop. False when the file does not
// parse; the failure says where.
template <typename visitor>
bool read_spells(FILE *stream, parse_failure &failure, visitor visit) {
  return read_list_file(stream, failure, [&](FILE *file) {
    for (;;) {
      int letter = next_letter(file);
      if (letter == 'X' || letter == EOF)
        return;
      read_text(file);
      spell_entry entry{letter, scratch_buffer, 0};
      entry.number = read_integer(file);
      if (!visit(entry))
        return;
    }
  });
}

} // namespace

int16_t pick_spell(int16_t current, bool allow_marked_n) {
  util_class util;
  FILE *stream = open_list_file(spell_file);
  if (stream == nullptr) {
    util.message_box("\n   Couldn't open file: spells.lst");
    return current;
  }
  std::string list = "(None)";
  std::vector<int16_t> numbers = {-1};
  int16_t selected = 0;
  parse_failure failure;
  bool read = read_spells(stream, failure, [&](const spell_entry &entry) {
    if (entry.letter == 'N' && !allow_marked_n)
      return true;
    if (entry.number == current)
      selected = static_cast<int16_t>(numbers.size());
    numbers.push_back(entry.number);
    list.push_back('\n');
    // A name with a line break would take two rows.
    list += on_one_line(entry.name);
    return static_cast<int>(numbers.size()) < most_spell_lines;
  });
  if (!read) {
    util.message_box(("\n   File 'spells.lst'\n   is Broken(Line #" +
                      std::to_string(failure.line) + ").")
                         .c_str());
    return current;
  }

  // The window cuts its text in place and keeps it while it lives.
  std::vector<char> text(list.begin(), list.end());
  text.push_back('\0');
  int16_t result;
  {
    std::unique_ptr<s_menu> window(
        new s_menu(text.data(), 21, 6, 59, 20, 8, 7, 15, nullptr, 0));
    window->draw();
    result = window->run(selected);
  }
  if (result < 0 || result >= static_cast<int>(numbers.size()))
    return current;
  return numbers[static_cast<size_t>(result)];
}

void show_spell(int16_t number, int16_t left, int16_t row, int16_t right,
                int16_t attribute) {
  util_class util;
  if (number <= 0) {
    util.put_line("(None)", left, row, right, attribute);
    return;
  }
  std::string name;
  bool found = false;
  FILE *stream = open_list_file(spell_file);
  parse_failure failure;
  if (stream != nullptr)
    read_spells(stream, failure, [&](const spell_entry &entry) {
      if (entry.number != number)
        return true;
      name = entry.name;
      found = true;
      return false;
    });
  if (!found)
    name = "(Unknown - " + std::to_string(number) + ")";
  util.put_line(name.c_str(), left, row, right, attribute);
}

bool read_spell_numbers(std::vector<int16_t> &numbers) {
  FILE *stream = open_list_file(spell_file);
  if (stream == nullptr)
    return false;
  parse_failure failure;
  return read_spells(stream, failure, [&](const spell_entry &entry) {
    numbers.push_back(entry.number);
    return true;
  });
}
