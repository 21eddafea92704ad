// The one shape of every full-screen editor: a table of labels drawn once,
// a table of values drawn before every key, a table of keys, and one loop
// that runs them. An editor file is its three tables and the few actions
// that are its own.
#ifndef AREAFORGE_EDITOR_SCREEN_H
#define AREAFORGE_EDITOR_SCREEN_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "console/console.h"
#include "ui/util_class.h"

// What an editor gives back to the list that opened it.
const int16_t editor_keep = 0;
const int16_t editor_copy = 1;
const int16_t editor_delete = -1;
// What a key's own action gives back when the editor goes on.
const int16_t editor_stay = 2;
// The editor deleted its own record (a reset left incomplete): the list
// acts as after a delete and asks nothing more.
const int16_t editor_deleted_itself = -2;

const int16_t label_colour = 3;
const int16_t value_colour = 15;

struct label_cell {
  int16_t row, left, right;
  const char *text; // with "~" before the hot-key characters
};

enum class value_kind {
  text,              // a text of the record on one row
  text_or_none,      // the same, "(None)" when missing
  rows,              // a text over whole rows, each line cut at column 80
  number,            // an int16 of the record
  wide_number,       // an int32 of the record
  word,              // a fixed word chosen by an int16
  list_name,         // the name of an int16 in a reference list file
  list_name_or_none, // the same, "(None)" for 0 or below
  room,              // a record reference: "(None)", "#%i: ..." or "(Unknown)"
  object,
  mobile,
  custom,
};

template <typename record> struct value_cell {
  value_kind kind;
  int16_t row, left, right;
  int16_t last_row = 0;                   // rows: the last row painted
  char *record::*text = nullptr;          // text, text_or_none, rows
  int16_t record::*number = nullptr;      // number, word, list_name, references
  int32_t record::*wide_number = nullptr; // wide_number, custom
  // word: words[value] for 0 <= value < word_count, else words[0]
  const char *const *words = nullptr;
  int16_t word_count = 0;
  const char *file_name = nullptr;                      // list_name
  void (*show)(record &, const value_cell &) = nullptr; // custom
};

template <typename record>
value_cell<record> text_value(int16_t row, int16_t left, int16_t right,
                              char *record::*text) {
  value_cell<record> cell{value_kind::text, row, left, right};
  cell.text = text;
  return cell;
}

template <typename record>
value_cell<record> text_or_none_value(int16_t row, int16_t left, int16_t right,
                                      char *record::*text) {
  value_cell<record> cell = text_value(row, left, right, text);
  cell.kind = value_kind::text_or_none;
  return cell;
}

template <typename record>
value_cell<record> rows_value(int16_t first_row, int16_t last_row,
                              char *record::*text) {
  value_cell<record> cell{value_kind::rows, first_row, 1, screen_columns};
  cell.last_row = last_row;
  cell.text = text;
  return cell;
}

template <typename record>
value_cell<record> number_value(int16_t row, int16_t left, int16_t right,
                                int16_t record::*number) {
  value_cell<record> cell{value_kind::number, row, left, right};
  cell.number = number;
  return cell;
}

template <typename record>
value_cell<record> wide_number_value(int16_t row, int16_t left, int16_t right,
                                     int32_t record::*number) {
  value_cell<record> cell{value_kind::wide_number, row, left, right};
  cell.wide_number = number;
  return cell;
}

template <typename record, size_t count>
value_cell<record> word_value(int16_t row, int16_t left, int16_t right,
                              int16_t record::*number,
                              const char *const (&words)[count]) {
  value_cell<record> cell = number_value(row, left, right, number);
  cell.kind = value_kind::word;
  cell.words = words;
  cell.word_count = static_cast<int16_t>(count);
  return cell;
}

template <typename record>
value_cell<record> list_name_value(int16_t row, int16_t left, int16_t right,
                                   int16_t record::*number,
                                   const char *file_name) {
  value_cell<record> cell = number_value(row, left, right, number);
  cell.kind = value_kind::list_name;
  cell.file_name = file_name;
  return cell;
}

template <typename record>
value_cell<record>
list_name_or_none_value(int16_t row, int16_t left, int16_t right,
                        int16_t record::*number, const char *file_name) {
  value_cell<record> cell =
      list_name_value(row, left, right, number, file_name);
  cell.kind = value_kind::list_name_or_none;
  return cell;
}

template <typename record>
value_cell<record> reference_value(value_kind kind, int16_t row, int16_t left,
                                   int16_t right, int16_t record::*number) {
  value_cell<record> cell = number_value(row, left, right, number);
  cell.kind = kind;
  return cell;
}

template <typename record>
value_cell<record> custom_value(int16_t row, int16_t left, int16_t right,
                                void (*show)(record &,
                                             const value_cell<record> &)) {
  value_cell<record> cell{value_kind::custom, row, left, right};
  cell.show = show;
  return cell;
}

enum class key_kind {
  text,          // edit_text on a text (caption, line limit)
  signed_number, // enter_signed at a place, then limited
  unsigned_number,
  cycle, // an int16 steps through low..high, anything else to low
  flags, // pick_flags over a list file
  name,  // pick_name over a list file
  value, // pick_value over a list file
  room,  // a record picker
  object,
  mobile,
  leave,  // leave with a result
  custom, // an action of the editor's own
};

template <typename record> struct key_action {
  int key;
  key_kind kind;
  char *record::*text = nullptr;
  int16_t max_lines = 1;
  const char *caption = nullptr;
  int16_t record::*number = nullptr;
  int32_t record::*wide_number = nullptr; // a number key on an int32
  int16_t column = 0, row = 0, digits = 0;
  int32_t low = -32768, high = 32767; // what an int16 field can store
  uint32_t record::*flags = nullptr;
  const char *file_name = nullptr;
  bool with_none = false;
  int16_t result = editor_keep;
  int16_t (*act)(record &) = nullptr; // editor_stay or a result
};

template <typename record>
key_action<record> text_key(int key, char *record::*text, int16_t max_lines,
                            const char *caption) {
  key_action<record> action{key, key_kind::text};
  action.text = text;
  action.max_lines = max_lines;
  action.caption = caption;
  return action;
}

// Where a number key types its number, and what it takes.
template <typename record>
key_action<record> number_entry(int key, key_kind kind, int16_t column,
                                int16_t row, int16_t digits, int32_t low,
                                int32_t high) {
  key_action<record> action{key, kind};
  action.column = column;
  action.row = row;
  action.digits = digits;
  action.low = low;
  action.high = high;
  return action;
}

template <typename record>
key_action<record> number_key(int key, key_kind kind, int16_t record::*number,
                              int16_t column, int16_t row, int16_t digits,
                              int32_t low = -32768, int32_t high = 32767) {
  key_action<record> action =
      number_entry<record>(key, kind, column, row, digits, low, high);
  action.number = number;
  return action;
}

// A number key on an int32 field; what can be typed is limited as for an
// int16 field unless the key says otherwise.
template <typename record>
key_action<record> wide_number_key(int key, key_kind kind,
                                   int32_t record::*number, int16_t column,
                                   int16_t row, int16_t digits,
                                   int32_t low = -32768, int32_t high = 32767) {
  key_action<record> action =
      number_entry<record>(key, kind, column, row, digits, low, high);
  action.wide_number = number;
  return action;
}

template <typename record>
key_action<record> cycle_key(int key, int16_t record::*number, int16_t low,
                             int16_t high) {
  key_action<record> action{key, key_kind::cycle};
  action.number = number;
  action.low = low;
  action.high = high;
  return action;
}

template <typename record>
key_action<record> flags_key(int key, uint32_t record::*flags,
                             const char *file_name) {
  key_action<record> action{key, key_kind::flags};
  action.flags = flags;
  action.file_name = file_name;
  return action;
}

template <typename record>
key_action<record> name_key(int key, char *record::*text,
                            const char *file_name) {
  key_action<record> action{key, key_kind::name};
  action.text = text;
  action.file_name = file_name;
  return action;
}

template <typename record>
key_action<record> value_key(int key, int16_t record::*number,
                             const char *file_name, bool with_none) {
  key_action<record> action{key, key_kind::value};
  action.number = number;
  action.file_name = file_name;
  action.with_none = with_none;
  return action;
}

// A record picker in its own colours; "(None)" stores -1.
template <typename record>
key_action<record> record_key(int key, key_kind kind, int16_t record::*number,
                              bool with_none) {
  key_action<record> action{key, kind};
  action.number = number;
  action.with_none = with_none;
  return action;
}

template <typename record>
key_action<record> leave_key(int key, int16_t result) {
  key_action<record> action{key, key_kind::leave};
  action.result = result;
  return action;
}

template <typename record>
key_action<record> custom_key(int key, int16_t (*act)(record &)) {
  key_action<record> action{key, key_kind::custom};
  action.act = act;
  return action;
}

template <typename record> struct editor_screen {
  const label_cell *labels;
  size_t label_count;
  const value_cell<record> *values;
  size_t value_count;
  const key_action<record> *keys;
  size_t key_count;
  // The kind's colour pair, shared by its pickers.
  int16_t frame_colour;
  int16_t hilite_colour;
};

template <typename record, size_t labels, size_t values, size_t keys>
editor_screen<record>
make_editor_screen(const label_cell (&label_table)[labels],
                   const value_cell<record> (&value_table)[values],
                   const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {label_table, labels, value_table,  values,
          key_table,   keys,   frame_colour, hilite_colour};
}

// The shared pieces of the loop that do not depend on the record.
namespace editor_parts {
void draw_labels(const label_cell *labels, size_t count);
// Paints whole rows with every line of the text cut at column 80, so that
// a long line never runs on into the next row.
void paint_cut_rows(const char *text, int16_t first_row, int16_t last_row);
void show_word(int16_t value, const char *const *words, int16_t count,
               int16_t row, int16_t left, int16_t right);
// enter_signed or enter_unsigned, the typed value limited to low..high.
int16_t enter_limited(bool with_sign, int16_t column, int16_t row,
                      int16_t old_value, int16_t digits, int32_t low,
                      int32_t high);
int16_t next_in_cycle(int16_t value, int32_t low, int32_t high);

// An int32 printed as put_number prints an int16: all its digits, cut at
// the right column.
inline void put_wide_number(int32_t value, int16_t left, int16_t row,
                            int16_t right) {
  char text[16];
  snprintf(text, sizeof text, "%i", static_cast<int>(value));
  util_class().put_line(text, left, row, right, value_colour);
}

// enter_signed or enter_unsigned on an int32 field. The entry hands back
// its int16 old value when left at once, so it gets one that typing cannot
// give: a digit string has no sign, and a sign with at most four digits
// (the widest signed int32 field) cannot reach -32768. A value read from
// the file, however wide, then stays as it is. True with the typed value,
// false when nothing was typed.
inline bool enter_wide(bool with_sign, int16_t column, int16_t row,
                       int16_t digits, int32_t &typed) {
  util_class util;
  const int16_t untypable = with_sign ? INT16_MIN : -1;
  typed = with_sign ? util.enter_signed(column, row, untypable, digits)
                    : util.enter_unsigned(column, row, untypable, digits);
  return typed != untypable;
}

// The typed value limited to low..high, or the old one when none.
inline int32_t enter_limited_wide(bool with_sign, int16_t column, int16_t row,
                                  int32_t old_value, int16_t digits,
                                  int32_t low, int32_t high) {
  int32_t typed;
  if (!enter_wide(with_sign, column, row, digits, typed))
    return old_value;
  return typed < low ? low : typed > high ? high : typed;
}

// Reads a key; an extended key gives 0 with its scan code dropped, since
// no editor key is an extended one.
int read_editor_key();
} // namespace editor_parts

template <typename record>
void draw_editor_values(record &r, const editor_screen<record> &screen) {
  util_class util;
  for (size_t i = 0; i < screen.value_count; i++) {
    const value_cell<record> &cell = screen.values[i];
    switch (cell.kind) {
    case value_kind::text:
      util.put_line(r.*cell.text, cell.left, cell.row, cell.right,
                    value_colour);
      break;
    case value_kind::text_or_none: {
      const char *text = r.*cell.text;
      util.put_line(text == nullptr || *text == '\0' ? "(None)" : text,
                    cell.left, cell.row, cell.right, value_colour);
      break;
    }
    case value_kind::rows:
      editor_parts::paint_cut_rows(r.*cell.text, cell.row, cell.last_row);
      break;
    case value_kind::number:
      util.put_number(r.*cell.number, cell.left, cell.row, cell.right,
                      value_colour);
      break;
    case value_kind::wide_number:
      editor_parts::put_wide_number(r.*cell.wide_number, cell.left, cell.row,
                                    cell.right);
      break;
    case value_kind::word:
      editor_parts::show_word(r.*cell.number, cell.words, cell.word_count,
                              cell.row, cell.left, cell.right);
      break;
    case value_kind::list_name:
      util.show_value_name(r.*cell.number, cell.file_name, cell.left, cell.row,
                           cell.right, value_colour);
      break;
    case value_kind::list_name_or_none:
      if (r.*cell.number <= 0)
        util.put_line("(None)", cell.left, cell.row, cell.right, value_colour);
      else
        util.show_value_name(r.*cell.number, cell.file_name, cell.left,
                             cell.row, cell.right, value_colour);
      break;
    case value_kind::room:
      util.show_room(r.*cell.number, cell.left, cell.row, cell.right,
                     value_colour);
      break;
    case value_kind::object:
      util.show_object(r.*cell.number, cell.left, cell.row, cell.right,
                       value_colour);
      break;
    case value_kind::mobile:
      util.show_mobile(r.*cell.number, cell.left, cell.row, cell.right,
                       value_colour);
      break;
    case value_kind::custom:
      cell.show(r, cell);
      break;
    }
  }
}

// Does what the key's table entry says; editor_stay unless it leaves.
template <typename record>
int16_t act_on_key(record &r, const key_action<record> &action,
                   const editor_screen<record> &screen) {
  util_class util;
  switch (action.kind) {
  case key_kind::text:
    // On the field itself, so that an emergency copy keeps what is typed.
    util.edit_field(r.*action.text, action.max_lines, action.caption);
    break;
  case key_kind::signed_number:
  case key_kind::unsigned_number:
    if (action.wide_number != nullptr) {
      r.*action.wide_number = editor_parts::enter_limited_wide(
          action.kind == key_kind::signed_number, action.column, action.row,
          r.*action.wide_number, action.digits, action.low, action.high);
      break;
    }
    r.*action.number = editor_parts::enter_limited(
        action.kind == key_kind::signed_number, action.column, action.row,
        r.*action.number, action.digits, action.low, action.high);
    break;
  case key_kind::cycle:
    r.*action.number =
        editor_parts::next_in_cycle(r.*action.number, action.low, action.high);
    break;
  case key_kind::flags:
    r.*action.flags =
        util.pick_flags(r.*action.flags, action.file_name, screen.frame_colour,
                        screen.hilite_colour);
    break;
  case key_kind::name:
    r.*action.text = util.pick_name(r.*action.text, action.file_name,
                                    screen.frame_colour, screen.hilite_colour);
    break;
  case key_kind::value:
    r.*action.number =
        util.pick_value(r.*action.number, action.file_name, screen.frame_colour,
                        screen.hilite_colour, action.with_none);
    break;
  case key_kind::room:
  case key_kind::object:
  case key_kind::mobile: {
    int16_t old = r.*action.number;
    int16_t chosen = action.kind == key_kind::room
                         ? util.pick_room(old, action.with_none)
                     : action.kind == key_kind::object
                         ? util.pick_object(old, action.with_none)
                         : util.pick_mobile(old, action.with_none, nullptr, 0);
    r.*action.number = chosen;
    break;
  }
  case key_kind::leave:
    return action.result;
  case key_kind::custom:
    return action.act(r);
  }
  return editor_stay;
}

// Values and one key at a time until a key leaves; gives back what that
// key gave. An editor that edits copies of some fields stores them back
// with after_key, which runs after every key that acted. Nothing is drawn
// besides the values and nothing is cleared: the caller owns the screen
// or window around them.
template <typename record>
int16_t run_editor_keys(record &r, const editor_screen<record> &screen,
                        void (*after_key)(record &) = nullptr) {
  for (;;) {
    draw_editor_values(r, screen);
    int key = editor_parts::read_editor_key();
    for (size_t i = 0; key != 0 && i < screen.key_count; i++) {
      if (screen.keys[i].key != key)
        continue;
      int16_t result = act_on_key(r, screen.keys[i], screen);
      if (after_key != nullptr)
        after_key(r);
      if (result != editor_stay)
        return result;
      break;
    }
  }
}

// The loop of every full-screen editor: labels once, then the keys until
// one leaves. The screen is cleared before it returns.
template <typename record>
int16_t run_editor(record &r, const editor_screen<record> &screen) {
  editor_parts::draw_labels(screen.labels, screen.label_count);
  int16_t result = run_editor_keys(r, screen);
  util_class().clear_screen();
  return result;
}

#endif
