// The multi-line text editor. The text lives in the scratch buffer while it
// is edited; beside it runs one mark per character telling the line breaks
// the wrap made from those of the text, so that a one-line field can give
// its text back whole and an untouched text comes back as it came.
#include "ui/edit_class.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const int box_top = 7;
const int caption_row = 8;
const int box_bottom = 9;
const int first_text_row = 10;
const int last_bottom_row = 21;
const int frame_colour = 5;
const int caption_colour = 13;
const int text_colour = 7;

const unsigned char line_horizontal = 205;
const unsigned char line_vertical = 186;
const unsigned char corner_top_left = 201;
const unsigned char corner_top_right = 187;
const unsigned char corner_bottom_left = 200;
const unsigned char corner_bottom_right = 188;

const size_t text_room = scratch_buffer_size - 1;
// The wrap leaves at most this many characters on a line, and a one-line
// field holds no more.
const size_t line_room = 79;

char *heap_copy(const char *text, size_t length) {
  char *copy = static_cast<char *>(malloc(length + 1));
  memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

screen_cell cell(unsigned char c, int attribute) {
  return screen_cell{c, static_cast<unsigned char>(attribute)};
}

// The editor running on a record's field, for the emergency copy.
char **running_field = nullptr;
const edit_class *running_editor = nullptr;

// Known from the start of the editing to its end, however it ends.
struct running_registration {
  running_registration(char **field, const edit_class *editor) {
    running_field = field;
    running_editor = editor;
  }
  ~running_registration() {
    running_field = nullptr;
    running_editor = nullptr;
  }
  running_registration(const running_registration &) = delete;
  running_registration &operator=(const running_registration &) = delete;
};

// A text the buffer cannot hold is refused whole rather than cut: the
// same text comes back, and the user is told.
char *edit_in_editor(util_class &util, char *old_text, int16_t max_lines,
                     const char *field_name, char **field) {
  if (old_text != nullptr) {
    size_t length = strlen(old_text);
    if (length > text_room ||
        edit_class::room_needed(old_text, length) > text_room) {
      util.too_long_to_edit(length);
      return old_text;
    }
  }
  std::string caption = " Editting ";
  caption += field_name == nullptr ? "" : field_name;
  caption += "...";
  std::unique_ptr<edit_class> editor(
      new edit_class(old_text, max_lines, caption.c_str()));
  running_registration running(field,
                               field == nullptr ? nullptr : editor.get());
  char *result = editor->run();
  // The old text stays the caller's until the new one is there, also when
  // the editor is left by an exception.
  free(old_text);
  return result;
}

} // namespace

char *util_class::edit_text(char *old_text, int16_t max_lines,
                            const char *field_name) {
  return edit_in_editor(*this, old_text, max_lines, field_name, nullptr);
}

void util_class::edit_field(char *&field, int16_t max_lines,
                            const char *field_name) {
  field = edit_in_editor(*this, field, max_lines, field_name, &field);
}

char **field_in_editor() {
  return running_field;
}

char *text_in_editor() {
  return running_editor == nullptr ? nullptr : running_editor->current_text();
}

// The wrap's own scan without changing anything: a blank it turns into a
// break lies before the line it goes on with, so it is never looked at
// again.
size_t edit_class::room_needed(const char *text, size_t length) {
  size_t needed = length;
  size_t line = 0;
  size_t i = 0;
  while (i < length) {
    if (text[i] == '\n') {
      line = ++i;
      continue;
    }
    if (i - line < line_room) {
      i++;
      continue;
    }
    size_t blank = i - 1;
    while (blank > line && text[blank] != ' ')
      blank--;
    if (blank > line) {
      line = i = blank + 1;
      continue;
    }
    needed++; // a break before text[i], which starts the next line
    line = i++;
  }
  return needed;
}

edit_class::edit_class(char *old_text, int16_t lines, const char *caption_text)
    : caption(nullptr), bottom_row(0), max_lines(lines < 1 ? 1 : lines),
      view_start(0), cursor(0), cursor_column(1), cursor_row(first_text_row),
      saved_screen(nullptr), text(scratch_buffer), length(0),
      original(old_text), changed(false), one_line_room(line_room),
      kinds(scratch_buffer_size, kept_char) {
  int bottom = max_lines + first_text_row;
  bottom_row =
      static_cast<int16_t>(bottom > last_bottom_row ? last_bottom_row : bottom);
  // The caption first: the text is about to fill the scratch buffer.
  const char *shown = caption_text == nullptr ? "" : caption_text;
  caption = heap_copy(shown, strlen(shown));
  draw_frame();
  if (old_text != nullptr) {
    length = strlen(old_text);
    if (length > text_room)
      length = text_room;
    memcpy(text, old_text, length);
  }
  text[length] = '\0';
  if (length > one_line_room)
    one_line_room = length;
}

edit_class::~edit_class() {
  console_write_cells(1, box_top, screen_columns, bottom_row, saved_screen);
  delete[] saved_screen;
  free(caption);
}

void edit_class::draw_frame() {
  saved_screen = new screen_cell[screen_columns * (bottom_row - box_top + 1)];
  console_read_cells(1, box_top, screen_columns, bottom_row, saved_screen);

  screen_cell box[3 * screen_columns];
  for (int column = 0; column < screen_columns; column++) {
    box[column] = cell(line_horizontal, frame_colour);
    box[screen_columns + column] = cell(' ', frame_colour);
    box[2 * screen_columns + column] = cell(line_horizontal, frame_colour);
  }
  box[0] = cell(corner_top_left, frame_colour);
  box[screen_columns - 1] = cell(corner_top_right, frame_colour);
  box[screen_columns] = cell(line_vertical, frame_colour);
  box[2 * screen_columns - 1] = cell(line_vertical, frame_colour);
  box[2 * screen_columns] = cell(corner_bottom_left, frame_colour);
  box[3 * screen_columns - 1] = cell(corner_bottom_right, frame_colour);
  console_write_cells(1, box_top, screen_columns, box_bottom, box);

  screen_cell border[screen_columns];
  for (screen_cell &c : border)
    c = cell(line_horizontal, frame_colour);
  console_write_cells(1, bottom_row, screen_columns, bottom_row, border);

  put_line(caption, 2, caption_row, screen_columns - 1, caption_colour);
}

char *edit_class::run() {
  console_show_cursor(true);
  for (;;) {
    wrap();
    keep_cursor_in_view();
    draw_text();
    place_cursor();

    int key = console_get_key();
    if (key == key_escape)
      break;
    if (key == 0) {
      switch (console_get_key()) {
      case key_home:
        line_start();
        break;
      case key_up:
        line_up();
        break;
      case key_page_up:
        for (int i = 0; i < 10; i++)
          line_up();
        break;
      case key_left:
        move_left();
        break;
      case key_right:
        move_right();
        break;
      case key_end:
        line_end();
        break;
      case key_down:
        line_down();
        break;
      case key_page_down:
        for (int i = 0; i < 10; i++)
          line_down();
        break;
      case key_delete:
        delete_key();
        break;
      default:
        break;
      }
    } else if (key == key_enter) {
      enter_key();
    } else if (key == key_backspace) {
      backspace_key();
    } else if (key == key_ctrl_k) {
      clear_to_line_end();
    } else if (key >= 32 && key <= 125) {
      type_char(static_cast<char>(key));
    }
    keep_cursor_in_view();
  }
  console_show_cursor(false);
  return result();
}

size_t edit_class::start_of_line(size_t position) const {
  while (position > 0 && text[position - 1] != '\n')
    position--;
  return position;
}

size_t edit_class::end_of_line(size_t position) const {
  while (position < length && text[position] != '\n')
    position++;
  return position;
}

size_t edit_class::content_length() const {
  size_t count = 0;
  for (size_t i = 0; i < length; i++)
    if (kinds[i] != wrap_inserted)
      count++;
  return count;
}

int16_t edit_class::line_breaks() const {
  int count = 0;
  for (size_t i = 0; i < length; i++)
    if (text[i] == '\n')
      count++;
  return static_cast<int16_t>(count);
}

// The view follows the text: a character put in or taken out before its
// first line moves it along.
void edit_class::insert_at(size_t position, char c, break_kind kind) {
  memmove(text + position + 1, text + position, length - position + 1);
  memmove(&kinds[position + 1], &kinds[position], length - position);
  text[position] = c;
  kinds[position] = kind;
  length++;
  if (view_start > position)
    view_start++;
}

void edit_class::erase_at(size_t position) {
  memmove(text + position, text + position + 1, length - position);
  memmove(&kinds[position], &kinds[position + 1], length - position - 1);
  length--;
  kinds[length] = kept_char;
  if (view_start > position)
    view_start--;
}

void edit_class::move_right() {
  if (cursor < length)
    cursor++;
}

void edit_class::move_left() {
  if (cursor > 0)
    cursor--;
}

void edit_class::line_start() {
  cursor = static_cast<uint16_t>(start_of_line(cursor));
}

void edit_class::line_end() {
  cursor = static_cast<uint16_t>(end_of_line(cursor));
}

void edit_class::line_up() {
  size_t line = start_of_line(cursor);
  if (line == 0)
    return;
  size_t column = cursor - line;
  size_t previous = start_of_line(line - 1);
  size_t previous_length = line - 1 - previous;
  cursor = static_cast<uint16_t>(
      previous + (column < previous_length ? column : previous_length));
}

void edit_class::line_down() {
  size_t end = end_of_line(cursor);
  if (end >= length)
    return;
  size_t column = cursor - start_of_line(cursor);
  size_t next = end + 1;
  size_t next_length = end_of_line(next) - next;
  cursor = static_cast<uint16_t>(next +
                                 (column < next_length ? column : next_length));
}

void edit_class::type_char(char c) {
  if (length >= text_room)
    return;
  if (max_lines == 1 && content_length() >= one_line_room)
    return;
  // The character may push a line over that needs a break of its own; when
  // the text has no byte left for it, the key is refused as a whole.
  std::string saved_text(text, length);
  std::vector<unsigned char> saved_kinds = kinds;
  uint16_t saved_cursor = cursor;
  uint16_t saved_view = view_start;

  insert_at(cursor, c, kept_char);
  cursor++;
  if (!wrap()) {
    memcpy(text, saved_text.data(), saved_text.size());
    length = saved_text.size();
    text[length] = '\0';
    kinds = saved_kinds;
    cursor = saved_cursor;
    view_start = saved_view;
    return;
  }
  changed = true;
}

void edit_class::enter_key() {
  if (line_breaks() >= max_lines - 1 || length >= text_room)
    return;
  insert_at(cursor, '\n', kept_char);
  cursor++;
  changed = true;
}

// A break the wrap inserted stands for no character of the text, so
// Backspace and Delete take the character beyond it along.
void edit_class::backspace_key() {
  if (cursor == 0)
    return;
  cursor--;
  if (kinds[cursor] == wrap_inserted && cursor > 0) {
    erase_at(cursor);
    cursor--;
  }
  erase_at(cursor);
  changed = true;
}

void edit_class::delete_key() {
  if (cursor >= length)
    return;
  if (kinds[cursor] == wrap_inserted && size_t{cursor} + 1 < length)
    erase_at(cursor + 1);
  erase_at(cursor);
  changed = true;
}

// The rest of the line as shown goes, its line break stays. A break the
// wrap inserted is no character of the text: once the line has room the
// wrap takes it out, as after Delete.
void edit_class::clear_to_line_end() {
  size_t end = end_of_line(cursor);
  if (end == cursor)
    return;
  for (size_t n = end - cursor; n > 0; n--)
    erase_at(cursor);
  changed = true;
}

bool edit_class::cursor_on_last_row() const {
  if (cursor < view_start)
    return false;
  int row = first_text_row;
  for (size_t i = view_start; i < cursor; i++)
    if (text[i] == '\n')
      row++;
  return row == bottom_row - 1;
}

void edit_class::scroll_down_one() {
  size_t end = end_of_line(view_start);
  if (end < length)
    view_start = static_cast<uint16_t>(end + 1);
}

bool edit_class::wrap() {
  bool complete = true;
  size_t line = 0; // start of the line being counted
  size_t i = 0;
  while (i < length) {
    if (text[i] == '\n') {
      // An inserted break stays only where the wrap would insert it again;
      // once its line has room or a blank, the line is joined and counted
      // afresh.
      if (kinds[i] == wrap_inserted) {
        bool needed =
            i - line == line_room && i + 1 < length && text[i + 1] != '\n';
        for (size_t b = line + 1; needed && b < i; b++)
          if (text[b] == ' ')
            needed = false;
        if (!needed) {
          erase_at(i);
          if (cursor > i)
            cursor--;
          continue;
        }
      }
      line = i + 1;
      i++;
      continue;
    }
    if (i - line < line_room) {
      i++;
      continue;
    }

    // text[i] would be the 80th character of its line.
    bool cursor_here = start_of_line(cursor) == line;
    size_t blank = i - 1;
    while (blank > line && text[blank] != ' ')
      blank--;
    if (blank > line) {
      if (cursor_here && cursor_on_last_row())
        scroll_down_one();
      text[blank] = '\n';
      kinds[blank] = wrap_blank;
      line = blank + 1;
      i = blank + 1;
      continue;
    }

    // No blank: break after the 79th character. A break the wrap put at
    // the line's end earlier moves here, so that it costs no byte.
    size_t end = end_of_line(i);
    bool moved = end < length && kinds[end] == wrap_inserted;
    if (moved) {
      erase_at(end);
      if (cursor > end)
        cursor--;
    } else if (length >= text_room) {
      complete = false; // shown unbroken until a byte is free
      i = end;
      continue;
    }
    if (!moved && cursor_here && cursor_on_last_row())
      scroll_down_one();
    insert_at(i, '\n', wrap_inserted);
    if (cursor > i)
      cursor++;
    line = i + 1;
    i++;
  }
  return complete;
}

// The cursor's line always stands on one of the text rows.
void edit_class::keep_cursor_in_view() {
  if (cursor > length)
    cursor = static_cast<uint16_t>(length);
  if (view_start > length)
    view_start = static_cast<uint16_t>(length);
  view_start = static_cast<uint16_t>(start_of_line(view_start));
  size_t cursor_line = start_of_line(cursor);
  if (cursor_line < view_start) {
    view_start = static_cast<uint16_t>(cursor_line);
    return;
  }
  int rows_down = 0;
  for (size_t i = view_start; i < cursor; i++)
    if (text[i] == '\n')
      rows_down++;
  while (rows_down >= text_rows()) {
    view_start = static_cast<uint16_t>(end_of_line(view_start) + 1);
    rows_down--;
  }
}

void edit_class::draw_text() {
  const int rows = text_rows();
  std::vector<screen_cell> cells(static_cast<size_t>(rows * screen_columns),
                                 cell(' ', text_colour));
  size_t p = view_start;
  bool more = true;
  for (int row = 0; row < rows && more; row++) {
    // A line the full text could not break shows its first 80 characters.
    size_t end = end_of_line(p);
    for (size_t column = 0; column < screen_columns && p + column < end;
         column++)
      cells[static_cast<size_t>(row * screen_columns) + column].character =
          static_cast<unsigned char>(text[p + column]);
    if (end < length)
      p = end + 1;
    else
      more = false;
  }
  console_write_cells(1, first_text_row, screen_columns, bottom_row - 1,
                      cells.data());
}

void edit_class::place_cursor() {
  cursor_column = static_cast<int16_t>(cursor - start_of_line(cursor) + 1);
  int row = first_text_row;
  for (size_t i = view_start; i < cursor; i++)
    if (text[i] == '\n')
      row++;
  cursor_row = static_cast<int16_t>(row);
  console_goto(cursor_column > screen_columns ? screen_columns : cursor_column,
               cursor_row);
}

// The wrap's own breaks are not part of the text: a one-line field gives
// them back as the blanks they replaced (or drops them), and a text whose
// characters are as they came is returned exactly as it came.
char *edit_class::current_text() const {
  return result();
}

char *edit_class::result() const {
  std::string unwrapped;
  unwrapped.reserve(length);
  for (size_t i = 0; i < length; i++) {
    if (kinds[i] == wrap_inserted)
      continue;
    unwrapped.push_back(kinds[i] == wrap_blank ? ' ' : text[i]);
  }
  const char *old_text = original == nullptr ? "" : original;
  if (!changed || unwrapped == old_text)
    return heap_copy(old_text, strlen(old_text));
  if (max_lines == 1)
    return heap_copy(unwrapped.data(), unwrapped.size());
  return heap_copy(text, length);
}
