// Reads the elements of area and list files one at a time, counting lines.
#ifndef AREAFORGE_TOKENIZER_H
#define AREAFORGE_TOKENIZER_H

#include <cstdint>
#include <cstdio>
#include <string>

// The line the reader stands on; shown in parse error reports. 32 bits:
// generated worlds have files of more than 32767 lines.
extern int32_t current_line;
// 0 while the value and flag lists are checked at start-up, 1 during the
// special function list, 2 during the spell list, -1 afterwards.
extern int16_t list_check_mode;

// The end-of-file value of next_letter matches no letter.
int next_letter(FILE *stream);
// Results in scratch_buffer, NUL-terminated; a text longer than it holds
// is a parse error ("Text Too Long"). For list files.
void read_text(FILE *stream);
// The same text of any length, as a heap copy of exactly its length
// (malloc). For area files: the server reads texts of any length.
char *read_text_copy(FILE *stream);
// The rest of the line up to its line feed, blanks at its ends taken away,
// as a heap copy; null when nothing is left.
char *read_rest_of_line_copy(FILE *stream);
void read_word(FILE *stream);
// A word of an area file as the server reads it: one that starts with a
// quote runs to its mate (blanks and line breaks included), which is
// consumed; any other as read_word. A quote never closed is a parse error.
// True when the word leaves the server nothing to stop at: an unquoted
// word that the end of the file ends (the server needs a blank after it).
bool read_area_word(FILE *stream);
int16_t read_integer(FILE *stream);
// The same in 32 bits, for the numbers kept as read and written back.
int32_t read_long_integer(FILE *stream);
// The last integer as written, before it was cut to 16 or 32 bits (held
// within +-10^15, far beyond any number of interest).
extern int64_t last_integer_written;
// A flag word of an area file, read as the server reads it: a sign is
// allowed ("-1" is every bit); "|" joins add up, wrapping at 32 bits.
uint32_t read_flag_value(FILE *stream);
// The same without signs, for the bit numbers of list files.
uint32_t read_list_flag_value(FILE *stream);
void skip_rest_of_line(FILE *stream);

// What went wrong in a file and on which line. A parse error goes back to
// whoever started the read: the start-up check and the menu's load end
// the program with it, other readers report it and go on.
struct parse_failure {
  std::string message;
  int32_t line;
};

// Raises a parse error at the current line (throws parse_failure).
[[noreturn]] void parse_error(const char *message);

// Ends the program on a parse error: "%s\nLine #%i\n\n" on standard output
// (once the start-up check is over the screen is blanked first), status 1.
[[noreturn]] void end_with_parse_error(const parse_failure &failure);

#endif
