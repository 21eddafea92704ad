// The one shape of every full-screen editor: a table of labels drawn once,
// a table of values drawn before every key, a table of number fields (each
// one row that is both a value and its key), a table of keys, and one loop
// that runs them. An editor file is its tables and the few actions that
// are its own.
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
  text,  // edit_text on a text (caption, line limit)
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
  int32_t low = 0, high = 0; // cycle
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

// A number of the record that its key retypes, described once: the key,
// the member (an int16 or an int32), where it shows, the digits the entry
// takes and what it may store. It is drawn after the values and typed at
// the left of its place. Field tables are constexpr, so that a place off
// the 80 x 25 screen or limits the member cannot hold stop the build.
template <typename record> struct number_field {
  int key;
  bool with_sign;
  int16_t record::*number;      // or
  int32_t record::*wide_number; // the other
  int16_t row, left, right, digits;
  int32_t low, high;
};

namespace editor_parts {
// The cells the entry blanks at its column, after it limits the digits as
// enter_signed and enter_unsigned do.
constexpr int entry_cells(bool with_sign, int digits) {
  if (with_sign)
    return (digits < 0 ? 0 : digits > 7 ? 7 : digits) + 3;
  return (digits < 0 ? 0 : digits > 6 ? 6 : digits) + 2;
}

constexpr bool fits_screen(bool with_sign, int row, int left, int right,
                           int digits) {
  return row >= 1 && row <= screen_rows && left >= 1 && left <= right &&
         right <= screen_columns && digits >= 1 &&
         left + entry_cells(with_sign, digits) - 1 <= screen_columns;
}

// Not constexpr: a field that calls one is no constant, and so stops the
// build of its constexpr table.
inline void number_field_off_the_screen() {}
inline void number_field_limits_too_wide() {}
// enter_wide tells an untouched signed entry by a value it cannot type.
inline void signed_wide_field_over_four_digits() {}

template <typename record>
constexpr number_field<record>
checked_field(int key, bool with_sign, int16_t record::*number,
              int32_t record::*wide_number, int16_t row, int16_t left,
              int16_t right, int16_t digits, int32_t low, int32_t high) {
  if (!fits_screen(with_sign, row, left, right, digits))
    number_field_off_the_screen();
  if (low > high ||
      (number != nullptr && (low < INT16_MIN || high > INT16_MAX)))
    number_field_limits_too_wide();
  if (wide_number != nullptr && with_sign && digits > 4)
    signed_wide_field_over_four_digits();
  return {key,  with_sign, number, wide_number, row,
          left, right,     digits, low,         high};
}
} // namespace editor_parts

// An int32 field takes what an int16 field can store unless it says
// otherwise.
template <typename record>
constexpr number_field<record>
signed_field(int key, int16_t record::*number, int16_t row, int16_t left,
             int16_t right, int16_t digits, int32_t low = INT16_MIN,
             int32_t high = INT16_MAX) {
  return editor_parts::checked_field<record>(key, true, number, nullptr, row,
                                             left, right, digits, low, high);
}

template <typename record>
constexpr number_field<record>
signed_field(int key, int32_t record::*number, int16_t row, int16_t left,
             int16_t right, int16_t digits, int32_t low = INT16_MIN,
             int32_t high = INT16_MAX) {
  return editor_parts::checked_field<record>(key, true, nullptr, number, row,
                                             left, right, digits, low, high);
}

template <typename record>
constexpr number_field<record>
unsigned_field(int key, int16_t record::*number, int16_t row, int16_t left,
               int16_t right, int16_t digits, int32_t low = INT16_MIN,
               int32_t high = INT16_MAX) {
  return editor_parts::checked_field<record>(key, false, number, nullptr, row,
                                             left, right, digits, low, high);
}

template <typename record>
constexpr number_field<record>
unsigned_field(int key, int32_t record::*number, int16_t row, int16_t left,
               int16_t right, int16_t digits, int32_t low = INT16_MIN,
               int32_t high = INT16_MAX) {
  return editor_parts::checked_field<record>(key, false, nullptr, number, row,
                                             left, right, digits, low, high);
}

template <typename record> struct editor_screen {
  const label_cell *labels;
  size_t label_count;
  const value_cell<record> *values;
  size_t value_count;
  const number_field<record> *fields;
  size_t field_count;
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
  return {label_table, labels,    value_table, values,       nullptr,
          0,           key_table, keys,        frame_colour, hilite_colour};
}

template <typename record, size_t labels, size_t values, size_t fields,
          size_t keys>
editor_screen<record>
make_editor_screen(const label_cell (&label_table)[labels],
                   const value_cell<record> (&value_table)[values],
                   const number_field<record> (&field_table)[fields],
                   const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {label_table, labels,    value_table, values,       field_table,
          fields,      key_table, keys,        frame_colour, hilite_colour};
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
  for (size_t i = 0; i < screen.field_count; i++) {
    const number_field<record> &field = screen.fields[i];
    if (field.wide_number != nullptr)
      editor_parts::put_wide_number(r.*field.wide_number, field.left, field.row,
                                    field.right);
    else
      util.put_number(r.*field.number, field.left, field.row, field.right,
                      value_colour);
  }
}

// Types the field's number at its place and stores it limited.
template <typename record>
void enter_field(record &r, const number_field<record> &field) {
  if (field.wide_number != nullptr)
    r.*field.wide_number = editor_parts::enter_limited_wide(
        field.with_sign, field.left, field.row, r.*field.wide_number,
        field.digits, field.low, field.high);
  else
    r.*field.number = editor_parts::enter_limited(
        field.with_sign, field.left, field.row, r.*field.number, field.digits,
        field.low, field.high);
}

template <typename record>
const number_field<record> *field_of_key(const editor_screen<record> &screen,
                                         int key) {
  for (size_t i = 0; i < screen.field_count; i++)
    if (screen.fields[i].key == key)
      return &screen.fields[i];
  return nullptr;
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
                        void (*after_key)(record &) = nullptr,
                        int first_key = 0) {
  for (;;) {
    draw_editor_values(r, screen);
    int key = first_key != 0 ? first_key : editor_parts::read_editor_key();
    first_key = 0;
    if (key == 0)
      continue;
    if (const number_field<record> *field = field_of_key(screen, key)) {
      enter_field(r, *field);
      if (after_key != nullptr)
        after_key(r);
      continue;
    }
    for (size_t i = 0; i < screen.key_count; i++) {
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
// one leaves, the first_key (0: none) taken as if typed first. The screen
// is cleared before it returns.
template <typename record>
int16_t run_editor(record &r, const editor_screen<record> &screen,
                   int first_key = 0) {
  editor_parts::draw_labels(screen.labels, screen.label_count);
  int16_t result = run_editor_keys<record>(r, screen, nullptr, first_key);
  util_class().clear_screen();
  return result;
}

#endif
