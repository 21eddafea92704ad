#include "editors/revnum_window.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "area/world.h"
#include "area/world_updates.h"
#include "area/world_vnums.h"
#include "console/console.h"
#include "editors/editor_screen.h"
#include "editors/revnum_marks.h"
#include "ui/textwin.h"

namespace {

const int16_t highest_hundred = 326;

// Beside other files the window widens for each hundred's mark.
const int16_t narrow_left = 20, wide_left = 4, wide_right = 77;

// A hundred the area does not define keeps its label but not its key.
std::string window_text(const revnum_table &table, const hundred_marks &marks) {
  std::string text;
  char line[64];
  for (int j = 0; j < table.count; j++) {
    const char *format = marks.movable(j)
                             ? "~%c~. Change Area Number \"%i\" to:\n"
                             : "%c. Change Area Number \"%i\" to:\n";
    snprintf(line, sizeof line, format, revnum_key(j), table.old_hundreds[j]);
    text += line;
  }
  return text + "~V~. Do Re-Vnum";
}

int16_t row_of(int entry) {
  return static_cast<int16_t>(5 + entry);
}

int16_t shift(const hundred_marks &marks) {
  return marks.shown ? wide_left - narrow_left : 0;
}

int16_t column_of(const revnum_table &table, const hundred_marks &marks,
                  int entry) {
  return static_cast<int16_t>(revnum_column(table.old_hundreds[entry]) +
                              shift(marks));
}

void show_new_hundreds(util_class &util, const revnum_table &table,
                       const hundred_marks &marks) {
  for (int j = 0; j < table.count; j++)
    util.put_number(table.new_hundreds[j], column_of(table, marks, j),
                    row_of(j), static_cast<int16_t>(59 + shift(marks)),
                    value_colour);
}

void show_marks(util_class &util, const hundred_marks &marks) {
  for (size_t j = 0; j < marks.texts.size(); j++)
    util.put_line(marks.texts[j].c_str(),
                  static_cast<int16_t>(61 + shift(marks)),
                  row_of(static_cast<int>(j)), wide_right - 2, 7);
}

void type_new_hundred(util_class &util, revnum_table &table,
                      const hundred_marks &marks, int entry) {
  int32_t typed =
      util.enter_unsigned(column_of(table, marks, entry), row_of(entry),
                          table.new_hundreds[entry], 3);
  if (typed < 0 || typed > highest_hundred)
    typed = highest_hundred;
  int16_t hundred = static_cast<int16_t>(typed);
  // Moving into another file's hundred gives two records one vnum.
  if (hundred != table.new_hundreds[entry] &&
      hundred != table.old_hundreds[entry] && !may_use_area_number(hundred))
    return;
  table.new_hundreds[entry] = hundred;
}

// The entry whose key it is, or -1.
int entry_of_key(const revnum_table &table, int key) {
  for (int j = 0; j < table.count; j++)
    if (key == revnum_key(j))
      return j;
  return -1;
}

// True when the renumbering may go ahead; the window stays otherwise.
bool may_renumber(util_class &util, const revnum_table &table,
                  const revnum_kept &kept) {
  if (revnum_makes_vnum_zero(table, kept)) {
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

screen_cell under_status[screen_columns];
// How many references of other files a renumbering left naming nothing;
// -1 when it asked nothing of them.
int nowhere_after_revnum = -1;

void give_status_row_back() {
  console_write_cells(1, screen_rows, screen_columns, screen_rows,
                      under_status);
}

// The bottom row says it until the next key, then shows what it did.
void say_on_status_row(const std::string &text) {
  console_read_cells(1, screen_rows, screen_columns, screen_rows, under_status);
  screen_cell row[screen_columns];
  for (int column = 0; column < screen_columns; column++) {
    unsigned char c = column < static_cast<int>(text.size())
                          ? static_cast<unsigned char>(text[column])
                          : ' ';
    row[column] = screen_cell{c, 7};
  }
  console_write_cells(1, screen_rows, screen_columns, screen_rows, row);
  console_after_next_key(give_status_row_back);
}

// "16 Files", "1 File".
std::string counted(int count, const char *word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// A line of the message box, its three leading blanks included.
const size_t box_line = 39;

// As many of the names as fit the line, then how many more there are.
std::string names_line(const std::vector<std::string> &names) {
  const std::string indent = "   ";
  for (size_t shown = names.size(); shown > 0; shown--) {
    std::string line = indent;
    for (size_t i = 0; i < shown; i++)
      line += (i == 0 ? "" : ", ") + names[i];
    if (shown < names.size())
      line += ", +" + std::to_string(names.size() - shown) + " more";
    if (line.size() <= box_line)
      return line;
  }
  // Not even the first name fits: it is cut before what follows it.
  std::string more = names.size() > 1
                         ? ", +" + std::to_string(names.size() - 1) + " more"
                         : std::string();
  size_t room = box_line - indent.size() - more.size();
  return indent + names[0].substr(0, room) + more;
}

// Three lines fill the box: no blank line above them.
std::string update_question(const moving_references &moving) {
  return "   Update " + counted(moving.references, "Reference") + " in " +
         counted(moving.files, "File") + "\n" + names_line(moving.file_names) +
         "\n   Update Them(Y/N)?";
}

// Other files' references into the moved records: updated at the next
// save (Y), left behind (N), or the window stays (any other key). False
// when the window stays. The area's references to other files' records
// stay as they are.
bool renumber_with_world(util_class &util, area_class &area,
                         const revnum_table &table, const revnum_kept &kept) {
  moving_references moving = world_references_moving(table);
  if (moving.references == 0) {
    apply_revnum(area, table, kept);
    return true;
  }
  char key = util.message_box(update_question(moving).c_str());
  if (is_yes(key)) {
    plan_world_updates(table);
    apply_revnum(area, table, kept);
    return true;
  }
  if (key != 'N' && key != 'n')
    return false;
  apply_revnum(area, table, kept);
  nowhere_after_revnum = references_pointing_nowhere(moving);
  return true;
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
  // The marks and the references of other files as the files now stand.
  refresh_world();
  revnum_table table;
  collect_hundreds(table);
  if (table.count == 0) {
    area.message_box("\n           No Vnums to Change.");
    return;
  }
  hundred_marks marks = mark_hundreds(table);
  revnum_kept kept;
  if (marks.shown)
    kept = references_kept_beside_world();
  nowhere_after_revnum = -1;
  std::string built = window_text(table, marks);
  // The window cuts its text in place and keeps it while it lives.
  std::vector<char> text(built.begin(), built.end());
  text.push_back('\0');
  std::unique_ptr<textwin> window(
      new textwin(text.data(), marks.shown ? wide_left : narrow_left, 3,
                  marks.shown ? wide_right : 61,
                  static_cast<int16_t>(table.count + 7), 3, 7, 11));
  window->draw();
  show_marks(area, marks);
  for (;;) {
    show_new_hundreds(area, table, marks);
    int key = editor_parts::read_editor_key();
    if (key == key_escape)
      break;
    if (key == 'V' || key == 'v') {
      // The other files as they are now: one may have changed while the
      // window was open.
      refresh_world();
      if (marks.shown)
        kept = references_kept_beside_world();
      if (may_renumber(area, table, kept)) {
        if (!marks.shown) {
          apply_revnum(area, table);
          break;
        }
        if (renumber_with_world(area, area, table, kept))
          break;
      }
      continue;
    }
    int entry = entry_of_key(table, key);
    if (entry >= 0 && marks.movable(entry))
      type_new_hundred(area, table, marks, entry);
  }
  window.reset();
  if (nowhere_after_revnum >= 0)
    say_on_status_row(" " + std::to_string(nowhere_after_revnum) +
                      " References Now Point Nowhere");
}
