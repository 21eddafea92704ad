// The shared screen operations. util_class is the empty base of the area,
// of every record and of the text editor, so that each calls these as its
// own; none of them uses the object it is called on.
#ifndef AREAFORGE_UTIL_CLASS_H
#define AREAFORGE_UTIL_CLASS_H

#include <cstddef>
#include <cstdint>
#include <string>

// One program-wide working buffer: the tokenizer delivers texts in it, list
// screens build their texts in it, the text editor edits in it. Its content
// lasts only until the next operation that uses it.
const int scratch_buffer_size = 12000;
extern char scratch_buffer[scratch_buffer_size];

// The answer to a "(Y/N)?" question: Y or y is yes, any other key is not.
inline bool is_yes(char key) {
  return key == 'Y' || key == 'y';
}

// What a picked record is for, which decides the files of the world it may
// come from: the server checks a reset's records and a shop's or special's
// keeper while it reads the area, so those must be read by then.
enum class record_use : uint8_t {
  any_file,         // an exit's destination, a key
  read_before_open, // the open area or a file before it in area.lst
};

// What a picker adds to the row of another file's record of this vnum, or
// null for nothing.
using row_mark = const char *(*)(int16_t vnum);

class util_class {
public:
  // Prompts and message boxes.
  char message_box(const char *text);
  void paint_rows(const char *text, int16_t first_row, int16_t last_row,
                  int16_t attribute);
  void clear_screen();

  // Field entry.
  void put_line(const char *text, int16_t left, int16_t row, int16_t right,
                int16_t attribute);
  void put_number(int16_t value, int16_t left, int16_t row, int16_t right,
                  int16_t attribute);
  // Esc and Enter both keep what was typed; left_by_escape, when given,
  // tells which one ended the entry.
  char *enter_text(int16_t column, int16_t row, char *old_text,
                   int16_t max_length, bool *left_by_escape = nullptr);
  // What enter_text and the text editor say when a text is longer than
  // their buffer holds (they leave it as it is).
  void too_long_to_edit(size_t length);
  // The typed value in full: a field limits it to what it can store.
  int32_t enter_signed(int16_t column, int16_t row, int16_t old_value,
                       int16_t width);
  int32_t enter_unsigned(int16_t column, int16_t row, int16_t old_value,
                         int16_t width);

  // The multi-line text editor: takes the old text over (null is empty),
  // returns the edited one, never null.
  char *edit_text(char *old_text, int16_t max_lines, const char *field_name);
  // edit_text on a record's field, which gets the edited text; while the
  // editor runs, the field is known to the emergency copy.
  void edit_field(char *&field, int16_t max_lines, const char *field_name);

  // Pickers over the reference list files.
  int16_t pick_value(int16_t current, const char *file_name,
                     int16_t frame_colour, int16_t hilite_colour,
                     bool with_none);
  void show_value_name(int16_t value, const char *file_name, int16_t left,
                       int16_t row, int16_t right, int16_t attribute);
  char *pick_name(char *current, const char *file_name, int16_t frame_colour,
                  int16_t hilite_colour);
  uint32_t pick_flags(uint32_t flags, const char *file_name,
                      int16_t frame_colour, int16_t hilite_colour);

  // Record pickers. List texts grow in a buffer of the caller's, since an
  // area may list more records than the scratch buffer holds.
  void add_list_line(std::string &list, int16_t vnum, const char *name);
  // After the open area's records, "(Other Areas...)" offers the world's
  // files that the use allows; a vnum typed that no row has is taken from
  // the world. A mark, when given, may add to the rows of other files'
  // mobiles.
  int16_t pick_room(int16_t current, bool with_none,
                    record_use use = record_use::any_file);
  int16_t pick_object(int16_t current, bool with_none,
                      record_use use = record_use::any_file);
  int16_t pick_mobile(int16_t current, bool with_none, const char *footer,
                      int16_t footer_offset,
                      record_use use = record_use::any_file,
                      row_mark mark = nullptr);
  // A record of another file shows its name and the file's label.
  void show_room(int16_t vnum, int16_t left, int16_t row, int16_t right,
                 int16_t attribute);
  void show_object(int16_t vnum, int16_t left, int16_t row, int16_t right,
                   int16_t attribute);
  void show_mobile(int16_t vnum, int16_t left, int16_t row, int16_t right,
                   int16_t attribute);
};

#endif
