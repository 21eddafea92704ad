// The one loop of the six record lists of the area edit menu: sort, build
// the rows, show them, then create, open, delete or copy. Each list is a
// table of what it shows and the few operations that are its own.
#ifndef AREAFORGE_RECORD_LIST_H
#define AREAFORGE_RECORD_LIST_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "area/area_class.h"
#include "editors/editor_screen.h"
#include "ui/s_menu.h"

struct list_window {
  int16_t x1, x2;
  int16_t frame_colour, hilite_colour;
  const char *footer;
  int16_t footer_column;
};

template <typename record> struct list_rules {
  list_window window;
  void (*sort)();                    // null: shown in list order
  void (*build_text)(std::string &); // one row per record, no final "\n"
  int (*row_count)();
  record *(*at_row)(int row);
  // A new record as 'C' makes it, or null (after saying why).
  record *(*create)(area_class &area);
  // The record's editor.
  int16_t (*edit)(record &r);
  // Fills a new record from the edited one; null when the list has no copy.
  void (*copy)(record &copy, const record &edited);
  // Asks before a delete; null: the editor's key is the decision.
  bool (*confirm_delete)(area_class &area, const record &r);
  void (*destroy)(record *r);
};

// Shared by the lists and their tests.
namespace list_parts {
// "\n   No Free Vnum is Left." in a message box.
void no_free_vnum(util_class &util);
// Shows the rows in the list's window from the start row; gives back the
// result of the list and, through bar, the row the bar stood on.
int16_t show_rows(const list_window &window, const std::string &rows,
                  int16_t start, int16_t &bar);
} // namespace list_parts

// Runs a list until Esc (or Enter on an empty list). The bar starts on
// row 0 and then stays on the row last opened, created or copied from,
// one up after a delete.
template <typename record>
void run_record_list(area_class &area, const list_rules<record> &rules) {
  int16_t remembered = 0;
  std::string rows;
  for (;;) {
    if (rules.sort != nullptr)
      rules.sort();
    rows.clear();
    rules.build_text(rows);
    int count = rules.row_count();
    if (remembered >= count)
      remembered = static_cast<int16_t>(count > 0 ? count - 1 : 0);
    int16_t bar = remembered;
    int16_t result = list_parts::show_rows(rules.window, rows, remembered, bar);
    if (result == -1)
      return;

    record *target;
    if (result == -2) {
      target = rules.create(area);
      if (target == nullptr) {
        remembered = bar;
        continue;
      }
      remembered = static_cast<int16_t>(rules.row_count() - 1);
    } else {
      remembered = result;
      target = rules.at_row(result);
      if (target == nullptr)
        continue;
    }

    int16_t outcome = rules.edit(*target);
    if (outcome == editor_delete) {
      if (rules.confirm_delete != nullptr &&
          !rules.confirm_delete(area, *target))
        continue;
      rules.destroy(target);
      if (remembered > 0)
        remembered--;
    } else if (outcome == editor_deleted_itself) {
      if (remembered > 0)
        remembered--;
    } else if (outcome == editor_copy && rules.copy != nullptr) {
      record *copy = rules.create(area);
      if (copy != nullptr)
        rules.copy(*copy, *target);
    }
  }
}

#endif
