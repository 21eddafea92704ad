// The multi-line text editor that every text field of a record goes
// through: a captioned box from row 7 down, the text below it, word wrap,
// and the new text handed back on Esc.
#ifndef AREAFORGE_EDIT_CLASS_H
#define AREAFORGE_EDIT_CLASS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/console.h"
#include "ui/util_class.h"

class edit_class : public util_class {
public:
  char *caption; // owned; shown cut to the box's 78 columns
  int16_t bottom_row;
  int16_t max_lines;
  uint16_t view_start;
  uint16_t cursor;
  int16_t cursor_column;
  int16_t cursor_row;
  screen_cell *saved_screen; // rows 7 to bottom_row, full width

  // Takes the text over (null is empty) and draws the frame; the screen
  // rows it covers come back when the editor is destroyed.
  edit_class(char *text, int16_t max_lines, const char *caption);
  ~edit_class();
  edit_class(const edit_class &) = delete;
  edit_class &operator=(const edit_class &) = delete;

  // Edits until Esc; returns a new heap text, never null.
  char *run();
  // What run would give back if Esc came now, as a new heap text.
  char *current_text() const;

  // The room the editor's buffer needs for the text: its characters and
  // the line breaks the wrap would insert into lines without a blank.
  static size_t room_needed(const char *text, size_t length);

  // Moves of the cursor; each leaves the view alone, keep_cursor_in_view
  // scrolls after the key.
  void move_right();
  void move_left();
  void line_start();
  void line_end();
  void line_up();
  void line_down();

  // Breaks every line that would reach 80 characters. Returns false when
  // a line needs a break the full text has no byte for.
  bool wrap();
  int16_t line_breaks() const; // "\n" in the text as it stands

private:
  // What a "\n" of the text is: one that came with the text or was typed,
  // one the wrap put in place of a blank, or one the wrap inserted into a
  // line without a blank.
  enum break_kind : unsigned char { kept_char, wrap_blank, wrap_inserted };

  char *text;     // scratch_buffer
  size_t length;  // characters in text
  char *original; // the text handed in, given back when unchanged
  bool changed;   // a key has inserted or removed a character
  // What a one-line field holds: 79 characters, or as many as it came
  // with, so that a typo in a longer one can still be put right.
  size_t one_line_room;
  std::vector<unsigned char> kinds; // one break_kind per character

  size_t start_of_line(size_t position) const;
  size_t end_of_line(size_t position) const;
  int16_t text_rows() const { return static_cast<int16_t>(bottom_row - 10); }
  size_t content_length() const;
  void insert_at(size_t position, char c, break_kind kind);
  void erase_at(size_t position);
  void type_char(char c);
  void enter_key();
  void backspace_key();
  void delete_key();
  void clear_to_line_end(); // Ctrl-K
  bool cursor_on_last_row() const;
  void scroll_down_one();
  void keep_cursor_in_view();
  void draw_frame();
  void draw_text();
  void place_cursor();
  char *result() const;
};

// While the text editor runs on a record's field (util_class::edit_field):
// that field, else null. Only the emergency copy asks, so that a signal
// that ends the program meanwhile keeps what is in the editor.
char **field_in_editor();
// The text the editor on that field would give back on Esc, as a new heap
// text; null when no editor runs on a field.
char *text_in_editor();

#endif
