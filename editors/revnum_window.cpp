#include "editors/revnum_window.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editors/editor_screen.h"
#include "ui/textwin.h"

namespace {

const int16_t highest_hundred = 326;

std::string window_text(const revnum_table &table) {
  std::string text;
  char line[64];
  for (int j = 0; j < table.count; j++) {
    snprintf(line, sizeof line, "~%c~. Change Area Number \"%i\" to:\n",
             revnum_key(j), table.old_hundreds[j]);
    text += line;
  }
  return text + "~V~. Do Re-Vnum";
}

int16_t row_of(int entry) {
  return static_cast<int16_t>(5 + entry);
}

void show_new_hundreds(util_class &util, const revnum_table &table) {
  for (int j = 0; j < table.count; j++)
    util.put_number(table.new_hundreds[j], revnum_column(table.old_hundreds[j]),
                    row_of(j), 59, value_colour);
}

void type_new_hundred(util_class &util, revnum_table &table, int entry) {
  int32_t typed =
      util.enter_unsigned(revnum_column(table.old_hundreds[entry]),
                          row_of(entry), table.new_hundreds[entry], 3);
  if (typed < 0 || typed > highest_hundred)
    typed = highest_hundred;
  table.new_hundreds[entry] = static_cast<int16_t>(typed);
}

// The entry whose key it is, or -1.
int entry_of_key(const revnum_table &table, int key) {
  for (int j = 0; j < table.count; j++)
    if (key == revnum_key(j))
      return j;
  return -1;
}

// True when the renumbering may go ahead; the window stays otherwise.
bool may_renumber(util_class &util, const revnum_table &table) {
  if (revnum_makes_vnum_zero(table)) {
    util.message_box("\n   A Vnum would become 0.\n      Nothing Changed.");
    return false;
  }
  if (table.count == 1)
    return true;
  char key = util.message_box(" *WARNING*: The Area Numbers you are\n"
                              " Re-Vnumming to must be Unique or Bad\n"
                              " Things may happen. Continue(Y/N)?");
  return is_yes(key);
}

} // namespace

char revnum_key(int entry) {
  return static_cast<char>('1' + entry);
}

int16_t revnum_column(int16_t old_hundred) {
  // The label ends in "\"%i\" to:" from column 22; one blank after it.
  return static_cast<int16_t>(51 + std::to_string(old_hundred).size());
}

void revnum_window(area_class &area) {
  revnum_table table;
  collect_hundreds(table);
  if (table.count == 0) {
    area.message_box("\n           No Vnums to Change.");
    return;
  }
  std::string built = window_text(table);
  // The window cuts its text in place and keeps it while it lives.
  std::vector<char> text(built.begin(), built.end());
  text.push_back('\0');
  std::unique_ptr<textwin> window(new textwin(
      text.data(), 20, 3, 61, static_cast<int16_t>(table.count + 7), 3, 7, 11));
  window->draw();
  for (;;) {
    show_new_hundreds(area, table);
    int key = editor_parts::read_editor_key();
    if (key == key_escape)
      break;
    if (key == 'V' || key == 'v') {
      if (may_renumber(area, table)) {
        apply_revnum(area, table);
        break;
      }
      continue;
    }
    int entry = entry_of_key(table, key);
    if (entry >= 0)
      type_new_hundred(area, table, entry);
  }
}
