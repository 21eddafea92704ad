// The room editor: what stands where on the screen and what each key
// does, row by row.
#include "editors/room_editor.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "area/record_copies.h"
#include "area/texts.h"
#include "editors/editor_screen.h"
#include "editors/exit_editor.h"
#include "editors/extra_descriptions.h"

namespace {

// Row, first and last column, then the text; a pair of tildes marks the key within a label. Rows
// and columns must agree with room_values below: "Vnum:" ends in column 5 and its number starts in
// column 7.
const label_cell room_labels[] = {
    {1, 50, 80, "'~!' to Copy, '~*' to Delete"},
    {2, 1, 5, "Vnum:"},
    {4, 1, 16, "~1~. Room Title:"},
    {6, 1, 22, "~2~. Room Description:"},
    {13, 1, 16, "~3~. Sector Type:"},
    {13, 38, 45, "~4~. Flags"},
    {13, 56, 76, "~5~. Extra Descriptions"},
    {15, 1, 6, "Exits:"},
    {16, 1, 11, "~N~. North ->"},
    {17, 1, 11, "~E~.  East ->"},
    {18, 1, 11, "~S~. South ->"},
    {19, 1, 11, "~W~.  West ->"},
    {20, 1, 11, "~U~.    Up ->"},
    {21, 1, 11, "~D~.  Down ->"},
};

// Row of direction 0; the six exits fill rows 16 to 21, so direction 3 (west) lands on row 19,
// beside its label.
const int16_t first_exit_row = 16;
const int16_t first_keyword_row = 14;

// Lines longer than a row go on in the next one, as far as row 11.
void show_description(room_class &room, const value_cell<room_class> &cell) {
  util_class().paint_rows(room.description, cell.row, cell.last_row,
                          value_colour);
}

// Where each exit leads: a room, "(Nowhere)" for a description without a
// way through, or "(None)".
void show_exits(room_class &room, const value_cell<room_class> &cell) {
  util_class util;
  for (int16_t direction = 0; direction < 6; direction++) {
    const exit_entry &exit = room.exits[direction];
    int16_t row = static_cast<int16_t>(first_exit_row + direction);
    // Only a positive vnum counts as a destination. With zero or less the exit's description
    // decides between the two texts.
    if (exit.to_room > 0)
      util.show_room(exit.to_room, cell.left, row, cell.right, value_colour);
    else
      util.put_line(text_absent(exit.description) ? "(None)" : "(Nowhere)",
                    cell.left, row, cell.right, value_colour);
  }
}

// One keyword line per row down to row 25; a list too long for that ends
// with a row that says how many more there are.
void show_keywords(room_class &room, const value_cell<room_class> &cell) {
  util_class util;
  int count = 0;
  for (const extra_desc *e = room.extra_descriptions; e != nullptr; e = e->next)
    count++;
  int rows = screen_rows - first_keyword_row + 1;
  // When the list is too long, its last row is given up for the count. With 25 screen rows there
  // are 12 rows here: 12 entries all show, while 13 show 11 and then "+ 2 more".
  int shown = count > rows ? rows - 1 : count;
  const extra_desc *e = room.extra_descriptions;
  // Runs over every row, not just the filled ones: rows past the list are put with an empty text,
  // so that a deleted entry does not linger there.
  for (int i = 0; i < rows; i++) {
    int16_t row = static_cast<int16_t>(first_keyword_row + i);
    std::string text;
    if (i < shown) {
      // Keywords read from a file may hold a line break; it shows as a
      // blank.
      text = on_one_line(text_or_empty(e->keywords));
      // Safe to follow without a null test, since shown is never more than the number of entries
      // counted.
      e = e->next;
    } else if (i == shown && count > shown) {
      char more[32];
      snprintf(more, sizeof more, "+ %i more", count - shown);
      text = more;
    }
    util.put_line(text.c_str(), cell.left, row, cell.right, value_colour);
  }
}

// The description needs a last row besides its first, which custom_value does not take, so the
// cell is completed here before it goes into the table.
value_cell<room_class> description_rows() {
  value_cell<room_class> cell =
      custom_value(7, 1, screen_columns, show_description);
  cell.last_row = 11;
  return cell;
}

const value_cell<room_class> room_values[] = {
    number_value(2, 7, 13, &room_class::vnum),
    text_value(4, 16, 80, &room_class::title),
    description_rows(),
    list_name_value(13, 17, 36, &room_class::sector_type, "sectors.lst"),
    custom_value(first_keyword_row, 56, 80, show_keywords),
    custom_value(first_exit_row, 13, 54, show_exits),
};

// The list may come back with another first entry, or none, so the room must take the returned
// head.
int16_t edit_extra_descriptions(room_class &room) {
  room.extra_descriptions =
      extra_description_list(room.extra_descriptions, 2, 10);
  return editor_stay;
}

// A key's action receives only the room, so the direction is fixed at compile time and each exit
// gets a function of its own.
template <int16_t direction> int16_t edit_exit(room_class &room) {
  exit_editor(room, direction);
  return editor_stay;
}

// Letters are listed in both cases because each entry matches one character. The number in
// edit_exit is the index into room.exits, in the same order as the exit labels.
const key_action<room_class> room_keys[] = {
    text_key('1', &room_class::title, 1, "Room Title"),
    text_key('2', &room_class::description, 100, "Room Description"),
    value_key('3', &room_class::sector_type, "sectors.lst", false),
    flags_key('4', &room_class::room_flags, "rflags.lst"),
    custom_key('5', edit_extra_descriptions),
    custom_key('N', edit_exit<0>),
    custom_key('n', edit_exit<0>),
    custom_key('E', edit_exit<1>),
    custom_key('e', edit_exit<1>),
    custom_key('S', edit_exit<2>),
    custom_key('s', edit_exit<2>),
    custom_key('W', edit_exit<3>),
    custom_key('w', edit_exit<3>),
    custom_key('U', edit_exit<4>),
    custom_key('u', edit_exit<4>),
    custom_key('D', edit_exit<5>),
    custom_key('d', edit_exit<5>),
    leave_key<room_class>('!', editor_copy),
    leave_key<room_class>('*', editor_delete),
    leave_key<room_class>(key_escape, editor_keep),
};

const editor_screen<room_class> room_screen =
    make_editor_screen(room_labels, room_values, room_keys, 2, 10);

} // namespace

int16_t room_editor(room_class &room, int16_t exit_direction) {
  static const char exit_keys[6] = {'N', 'E', 'S', 'W', 'U', 'D'};
  // The exit opens as if its key had been typed first: direction 2 gives 'S', which room_keys
  // sends to edit_exit<2>. Anything outside 0 to 5, such as the default -1, gives 0, meaning no
  // key.
  int first_key =
      exit_direction >= 0 && exit_direction < 6 ? exit_keys[exit_direction] : 0;
  return run_editor(room, room_screen, first_key);
}

// The vnum is left as the copy has it.
void copy_room(room_class &copy, const room_class &edited) {
  replace_text(copy.title, edited.title);
  replace_text(copy.description, edited.description);
  copy.room_flags = edited.room_flags;
  copy.sector_type = edited.sector_type;
  // Appends rather than replaces, so a copy that already had extra descriptions would keep them in
  // front of the new ones.
  append_node(copy.extra_descriptions,
              copy_extra_descriptions(edited.extra_descriptions));
}
