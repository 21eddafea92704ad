// The parts of the editor loop that every editor shares.
#include "editors/editor_screen.h"

#include <string>

namespace editor_parts {

void draw_labels(const label_cell *labels, size_t count) {
  util_class util;
  for (size_t i = 0; i < count; i++)
    util.put_line(labels[i].text, labels[i].left, labels[i].row,
                  labels[i].right, label_colour);
}

void paint_cut_rows(const char *text, int16_t first_row, int16_t last_row) {
  std::string cut;
  int column = 0;
  for (const char *p = text == nullptr ? "" : text; *p != '\0'; p++) {
    if (*p == '\n') {
      cut.push_back('\n');
      column = 0;
    } else if (column < screen_columns) {
      cut.push_back(*p);
      column++;
    }
  }
  util_class().paint_rows(cut.c_str(), first_row, last_row, value_colour);
}

void show_word(int16_t value, const char *const *words, int16_t count,
               int16_t row, int16_t left, int16_t right) {
  const char *word = value >= 0 && value < count ? words[value] : words[0];
  util_class().put_line(word, left, row, right, value_colour);
}

int16_t enter_limited(bool with_sign, int16_t column, int16_t row,
                      int16_t old_value, int16_t digits, int32_t low,
                      int32_t high) {
  util_class util;
  int32_t typed = with_sign
                      ? util.enter_signed(column, row, old_value, digits)
                      : util.enter_unsigned(column, row, old_value, digits);
  if (typed < low)
    typed = low;
  if (typed > high)
    typed = high;
  return static_cast<int16_t>(typed);
}

int16_t next_in_cycle(int16_t value, int32_t low, int32_t high) {
  // A value read from a file may stand outside the cycle; it joins it at
  // the start instead of counting up through every number.
  if (value < low || value >= high)
    return static_cast<int16_t>(low);
  return static_cast<int16_t>(value + 1);
}

int read_editor_key() {
  int key = console_get_key();
  if (key == 0) {
    console_get_key();
    return 0;
  }
  return key;
}

} // namespace editor_parts
