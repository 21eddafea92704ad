// The one loop of every list of records: the six lists of the area edit
// menu, the shop list, an object's applies, the extra descriptions and the
// equipment and inventory of a mob reset. Sort, build the rows, show them,
// then create, open, delete or copy; each list is its rules and the few
// operations that are its own.
#ifndef AREAFORGE_RECORD_LIST_H
#define AREAFORGE_RECORD_LIST_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "area/area_class.h"
#include "area/undo_history.h"
#include "console/memory_return.h"
#include "editors/editor_screen.h"
#include "ui/row_menu.h"
#include "ui/s_menu.h"

struct list_window {
  int16_t x1, x2;
  int16_t frame_colour, hilite_colour;
  const char *footer;
  int16_t footer_column;
  // Rows of "#vnum: ": typed digits move the bar to the first row whose
  // vnum begins with them.
  bool gathers_vnums = false;
  // F2, Ctrl-Z and Ctrl-Y come back from the rows (the lists of the area
  // edit menu; not those inside an editor, whose change is under way).
  bool passes_area_keys = false;
  // "/" searches the text of the rows, "n" goes on to the next found.
  bool searches_rows = false;
};

// Where the bar stands after 'C'.
enum class created_bar : uint8_t {
  // On the new record, the list's last row; a 'C' that made nothing leaves
  // it where it was.
  last_row,
  // On the first row, whether 'C' made a record or not.
  first_row,
};

// What a list shows and does. The context is what the list runs over (the
// area, an object whose applies it shows, an 'M' reset's group); every
// operation but sort and copy gets it. Sort, copy and confirm_delete may be
// left null; a list fills the others.
template <typename record, typename context> struct list_rules {
  list_window window = {};
  // False: every showing starts with the bar on the first row.
  bool remembers_row = true;
  created_bar after_create = created_bar::last_row;
  void (*sort)() = nullptr; // null: shown in list order
  // One row per record, never empty, no final "\n": the rows are counted
  // from the text, which saves a walk of a long list at every showing.
  void (*build_text)(context &, std::string &) = nullptr;
  // Or, for the long lists, rows made as the window shows them: gather
  // (once a showing) notes the records and gives their number; row_text
  // appends a row's text, row_vnum gives the vnum a row begins with (-1:
  // none).
  int32_t (*gather_rows)(context &) = nullptr;
  void (*row_text)(context &, int32_t row, std::string &text) = nullptr;
  int32_t (*row_vnum)(context &, int32_t row) = nullptr;
  // The rows after 'C', when the text is not built yet.
  int32_t (*row_count)(context &) = nullptr;
  record *(*at_row)(context &, int32_t row) = nullptr;
  // A new record as 'C' makes it, or null (after saying why).
  record *(*create)(context &) = nullptr;
  // The record's editor.
  int16_t (*edit)(context &, record &r) = nullptr;
  // Fills a new record from the edited one; null when the list has no copy.
  void (*copy)(record &copy, const record &edited) = nullptr;
  // Asks before a delete; null: the editor's key is the decision.
  bool (*confirm_delete)(context &, const record &r) = nullptr;
  void (*destroy)(context &, record *r) = nullptr;
  // F2, Ctrl-Z or Ctrl-Y (window.passes_area_keys); the rows are built
  // again afterwards.
  void (*area_key)(context &, int16_t key) = nullptr;
  // Each visit of a record's editor is one change of the area, named by
  // what was done and this kind ("Edit Mobile #3001"); null for the lists
  // inside an editor, whose changes are the editor's.
  const char *change_kind = nullptr;
  // Appends what names the record in its change (" #3001"); may be null.
  void (*name_in_change)(const record &r, std::string &label) = nullptr;
  // True when building the rows last had to put the list in vnum order,
  // which moved records: a change, though no editor made it. Null for a
  // list shown as it stands.
  bool (*put_in_order)() = nullptr;
};

// Shared by the lists and their tests.
namespace list_parts {
// "\n   No Free Vnum is Left." in a message box.
void no_free_vnum(util_class &util);
// Shows the rows in the list's window from the start row; gives back the
// result of the list and, through bar, the row the bar stood on. The
// searched text, when given, goes in and comes back as the list leaves it.
int16_t show_rows(const list_window &window, const std::string &rows,
                  int16_t start, int16_t &bar, std::string *searched = nullptr);
// The same for rows made as the window shows them.
int32_t show_gathered_rows(const list_window &window, int32_t count,
                           const row_menu::row_text &text_of,
                           const row_menu::row_vnum &vnum_of, int32_t start,
                           int32_t &bar, std::string *searched = nullptr);
// The rows of a list text: none when it is empty.
int rows_in(const std::string &rows);
} // namespace list_parts

// What a list does with its editor's outcome: a delete (asked first when
// the list asks) or a copy. True when the record is gone.
template <typename record, typename context>
bool finish_edit(context &list, const list_rules<record, context> &rules,
                 record *target, int16_t outcome) {
  if (outcome == editor_delete) {
    if (rules.confirm_delete != nullptr && !rules.confirm_delete(list, *target))
      return false;
    rules.destroy(list, target);
    return true;
  }
  if (outcome == editor_deleted_itself)
    return true;
  if (outcome == editor_copy && rules.copy != nullptr) {
    record *copy = rules.create(list);
    if (copy != nullptr)
      rules.copy(*copy, *target);
  }
  return false;
}

// Runs the record's editor and does what the list does after it; gives
// the name of the visit as a change of the area, and whether the record
// is gone. A record its editor deletes is named as it was before.
template <typename record, typename context>
bool visit_record(context &list, const list_rules<record, context> &rules,
                  record *target, bool created, std::string &change) {
  std::string named;
  if (rules.name_in_change != nullptr)
    rules.name_in_change(*target, named);
  int16_t outcome = rules.edit(list, *target);
  if (outcome != editor_deleted_itself && rules.name_in_change != nullptr) {
    named.clear();
    rules.name_in_change(*target, named);
  }
  bool gone = finish_edit(list, rules, target, outcome);
  const char *verb = created                  ? "Create"
                     : gone                   ? "Delete"
                     : outcome == editor_copy ? "Copy"
                                              : "Edit";
  change.clear();
  if (rules.change_kind != nullptr)
    change = std::string(verb) + " " + rules.change_kind + named;
  return gone;
}

// Runs a list until Esc (or Enter on an empty list). The bar starts on
// row 0; a list that remembers its row keeps it on the row last opened,
// created (as after_create says) or copied from, one up after a delete.
template <typename record, typename context>
void run_record_list(context &list, const list_rules<record, context> &rules) {
  int32_t remembered = 0;
  std::string rows;
  // Kept while the list runs, so that "n" goes on from a record opened.
  std::string searched;
  // The visit of an editor that has just ended, not noted yet.
  std::string change;
  bool gathered = rules.gather_rows != nullptr;
  for (;;) {
    if (rules.sort != nullptr)
      rules.sort();
    rows.clear();
    int32_t count = 0;
    if (gathered)
      count = rules.gather_rows(list);
    else
      rules.build_text(list, rows);
    // Noted once the list stands in the order it shows, so that a record
    // moved to its place goes with its change; an order made without an
    // editor (a list's first showing) joins the change before it. Only a
    // visit or an order can have changed the area since the last note.
    bool ordered = rules.put_in_order != nullptr && rules.put_in_order();
    if (rules.change_kind != nullptr && (!change.empty() || ordered))
      note_area_change_later(change);
    change.clear();
    if (!gathered)
      count = list_parts::rows_in(rows);
    if (!rules.remembers_row)
      remembered = 0;
    else if (remembered >= count)
      remembered = count > 0 ? count - 1 : 0;
    int32_t bar = remembered;
    int32_t result;
    if (gathered) {
      result = list_parts::show_gathered_rows(
          rules.window, count,
          [&](int32_t row, std::string &text) {
            rules.row_text(list, row, text);
          },
          rules.row_vnum == nullptr ? row_menu::row_vnum()
                                    : [&](int32_t row) {
                                        return rules.row_vnum(list, row);
                                      },
          remembered, bar, &searched);
    } else {
      int16_t shown_bar = static_cast<int16_t>(bar);
      result = list_parts::show_rows(rules.window, rows,
                                     static_cast<int16_t>(remembered),
                                     shown_bar, &searched);
      bar = shown_bar;
    }
    if (result == -1) {
      std::string().swap(rows);
      give_memory_back();
      return;
    }
    if (result == menu_check_key || result == menu_undo_key ||
        result == menu_redo_key) {
      remembered = bar;
      if (rules.area_key != nullptr)
        rules.area_key(list, result);
      continue;
    }

    record *target;
    if (result == -2) {
      target = rules.create(list);
      if (rules.after_create == created_bar::first_row)
        remembered = 0;
      else if (target == nullptr)
        remembered = bar;
      else
        remembered = rules.row_count(list) - 1;
      if (target == nullptr)
        continue;
    } else {
      remembered = result;
      target = rules.at_row(list, result);
      if (target == nullptr)
        continue;
    }

    if (visit_record(list, rules, target, result == -2, change) &&
        remembered > 0)
      remembered--;
  }
}

// A record's editor opened from outside its list (the findings of the
// check), doing what the list does after it: a delete (asking first) or a
// copy. True when the record is gone.
template <typename record, typename context>
bool edit_as_listed(context &list, const list_rules<record, context> &rules,
                    record &target) {
  std::string change;
  bool gone = visit_record(list, rules, &target, false, change);
  if (rules.change_kind != nullptr)
    note_area_change(change);
  return gone;
}

#endif
