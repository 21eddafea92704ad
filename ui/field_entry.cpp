// Printing labels and values into a row segment, and typing values in place.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "area/texts.h"
#include "console/console.h"
#include "ui/util_class.h"

void util_class::put_line(const char *text, int16_t left, int16_t row,
                          int16_t right, int16_t attribute) {
  if (right < left)
    return;
  const char *p = text == nullptr ? " " : text;
  std::vector<screen_cell> cells(
      static_cast<size_t>(right - left + 1),
      screen_cell{' ', static_cast<unsigned char>(attribute)});
  for (screen_cell &cell : cells) {
    if (*p == '\0')
      break;
    if (*p == '~') {
      p++;
      if (*p == '\0')
        break;
      cell.character = static_cast<unsigned char>(*p++);
      cell.attribute = 11;
      continue;
    }
    cell.character = static_cast<unsigned char>(*p++);
  }
  console_write_cells(left, row, right, row, cells.data());
}

void util_class::put_number(int16_t value, int16_t left, int16_t row,
                            int16_t right, int16_t attribute) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  put_line(text, left, row, right, attribute);
}

namespace {

const int field_colour = 15;

bool is_digit(int key) {
  return key >= '0' && key <= '9';
}

// Writes a text at (x, y) with blanks after it over the cells of what was
// removed (at least one), in the field colour, and leaves the cursor at
// the given column.
void rewrite_field(int x, int y, const char *text, size_t length,
                   int cursor_column, size_t removed = 1) {
  console_set_colour(field_colour);
  console_goto(x, y);
  for (size_t i = 0; i < length; i++)
    console_put_char(static_cast<unsigned char>(text[i]));
  for (size_t i = 0; i < (removed > 0 ? removed : 1); i++)
    console_put_char(' ');
  console_goto(cursor_column, y);
}

// The decimal value of a digit string with an optional leading "-". Fields
// hold at most eight characters, so the value always fits 32 bits; the
// caller limits it to what its record can store.
int32_t field_value(const std::string &text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    i++;
  }
  int32_t value = 0;
  for (; i < text.size() && is_digit(text[i]); i++)
    value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

// The number fields of both kinds; a signed field also takes a leading "-".
// Typing overwrites; the text holds at most max_chars characters.
int32_t enter_number(int x, int y, int16_t old_value, size_t max_chars,
                     int blank_cells, bool with_sign) {
  console_set_colour(field_colour);
  console_goto(x, y);
  console_show_cursor(true);
  for (int i = 0; i < blank_cells; i++)
    console_put_char(' ');
  console_goto(x, y);

  int key;
  for (;;) {
    key = console_get_key();
    if (key == key_enter || key == key_escape) {
      console_show_cursor(false);
      return old_value;
    }
    if (key == 0) {
      console_get_key(); // the scan code: no extended key starts a number
      continue;
    }
    if (is_digit(key) || (with_sign && key == '-'))
      break;
  }
  std::string text(1, static_cast<char>(key));
  console_put_char(static_cast<unsigned char>(key));
  size_t pos = 1;
  console_goto(x + 1, y);

  for (;;) {
    key = console_get_key();
    if (key == key_enter || key == key_escape)
      break;
    if (key == key_backspace) {
      if (pos > 0) {
        text.erase(pos - 1, 1);
        pos--;
        rewrite_field(x, y, text.data(), text.size(),
                      x + static_cast<int>(pos));
      }
    } else if (is_digit(key) || (with_sign && key == '-')) {
      bool accepted;
      if (key == '-')
        accepted = pos == 0 && (text.empty() || text[0] != '-');
      else
        accepted = (text.empty() || text[0] != '0') && pos < max_chars;
      if (!accepted)
        continue;
      if (pos < text.size())
        text[pos] = static_cast<char>(key);
      else
        text.push_back(static_cast<char>(key));
      console_goto(x + static_cast<int>(pos), y);
      console_put_char(static_cast<unsigned char>(key));
      pos++;
      console_goto(x + static_cast<int>(pos), y);
    } else if (key == 0) {
      int scan = console_get_key();
      if (scan == key_left) {
        if (pos > 0) {
          pos--;
          console_goto(x + static_cast<int>(pos), y);
        }
      } else if (scan == key_right) {
        if (pos < text.size()) {
          pos++;
          console_goto(x + static_cast<int>(pos), y);
        }
      } else if (scan == key_delete) {
        if (pos < text.size()) {
          text.erase(pos, 1);
          rewrite_field(x, y, text.data(), text.size(),
                        x + static_cast<int>(pos));
        }
      }
    }
  }
  console_show_cursor(false);
  return field_value(text);
}

} // namespace

void util_class::too_long_to_edit(size_t length) {
  std::string message = "\n   This Text is Too Long to Edit\n   (" +
                        std::to_string(length) + " Characters).";
  message_box(message.c_str());
}

namespace {

// The old text stays where its field points until the entry returns, so
// that an emergency copy written meanwhile never meets a freed text.
struct freed_on_return {
  char *text;
  ~freed_on_return() { free(text); }
  freed_on_return(const freed_on_return &) = delete;
  freed_on_return &operator=(const freed_on_return &) = delete;
};

} // namespace

char *util_class::enter_text(int16_t column, int16_t row, char *old_text,
                             int16_t max_length, bool *left_by_escape) {
  if (left_by_escape != nullptr)
    *left_by_escape = false;
  const size_t room = scratch_buffer_size - 1;
  size_t limit = max_length < 0 ? 0 : static_cast<size_t>(max_length);
  if (limit > room)
    limit = room;

  size_t length = old_text == nullptr ? 0 : strlen(old_text);
  // Cut to the buffer, it would lose its end: it is left as it is.
  if (length > room) {
    too_long_to_edit(length);
    return old_text;
  }
  freed_on_return old{old_text};
  if (length > 0)
    memcpy(scratch_buffer, old_text, length);
  scratch_buffer[length] = '\0';

  const int x = column;
  const int y = row;
  console_set_colour(field_colour);
  console_goto(x, y);
  if (length > 0)
    console_put_char(static_cast<unsigned char>(scratch_buffer[0]));
  console_goto(x, y);
  console_show_cursor(true);
  size_t pos = 0;

  for (;;) {
    int key = console_get_key();
    if (key == key_enter || key == key_escape) {
      // Esc keeps what was typed, like Enter; a caller may take it back.
      if (left_by_escape != nullptr)
        *left_by_escape = key == key_escape;
      break;
    }
    if (key == 0) {
      int scan = console_get_key();
      if (scan == key_left) {
        if (pos > 0) {
          pos--;
          console_goto(x + static_cast<int>(pos), y);
        }
      } else if (scan == key_right) {
        if (pos < length) {
          pos++;
          console_goto(x + static_cast<int>(pos), y);
        }
      } else if (scan == key_delete) {
        if (pos < length) {
          memmove(scratch_buffer + pos, scratch_buffer + pos + 1, length - pos);
          length--;
          rewrite_field(x, y, scratch_buffer, length,
                        x + static_cast<int>(pos));
        }
      }
      continue;
    }
    if (key == key_backspace) {
      if (pos > 0) {
        pos--;
        memmove(scratch_buffer + pos, scratch_buffer + pos + 1, length - pos);
        length--;
        rewrite_field(x, y, scratch_buffer, length, x + static_cast<int>(pos));
      }
      continue;
    }
    // Ctrl-U empties the field and Ctrl-K cuts it at the cursor, as in
    // the shells.
    if (key == key_ctrl_u || key == key_ctrl_k) {
      size_t kept = key == key_ctrl_u ? 0 : pos;
      if (kept < length) {
        size_t removed = length - kept;
        length = pos = kept;
        scratch_buffer[length] = '\0';
        rewrite_field(x, y, scratch_buffer, length, x + static_cast<int>(pos),
                      removed);
      }
      continue;
    }
    // No text may hold "~": it ends texts in the area file. Control
    // characters have no place in a one-line text either.
    if (key == '~' || is_control_code(key) || length >= limit)
      continue;
    memmove(scratch_buffer + pos + 1, scratch_buffer + pos, length - pos + 1);
    scratch_buffer[pos] = static_cast<char>(key);
    length++;
    pos++;
    rewrite_field(x, y, scratch_buffer, length, x + static_cast<int>(pos));
  }

  console_show_cursor(false);
  while (length > 1 &&
         is_blank(static_cast<unsigned char>(scratch_buffer[length - 1])))
    length--;
  scratch_buffer[length] = '\0';
  char *result = static_cast<char *>(malloc(length + 1));
  memcpy(result, scratch_buffer, length + 1);
  return result;
}

int32_t util_class::enter_signed(int16_t column, int16_t row, int16_t old_value,
                                 int16_t width) {
  // Eight characters at most, so that the value fits 32 bits.
  int e = width < 0 ? 0 : width > 7 ? 7 : width;
  return enter_number(column, row, old_value, static_cast<size_t>(e) + 1, e + 3,
                      true);
}

int32_t util_class::enter_unsigned(int16_t column, int16_t row,
                                   int16_t old_value, int16_t width) {
  int d = width < 0 ? 0 : width > 6 ? 6 : width;
  return enter_number(column, row, old_value, static_cast<size_t>(d), d + 2,
                      false);
}
