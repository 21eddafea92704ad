// Reads the elements of area and list files one at a time, counting lines.
#ifndef AREAFORGE_TOKENIZER_H
#define AREAFORGE_TOKENIZER_H

#include <cstdint>
#include <cstdio>

// The line the reader stands on; shown in parse error reports.
extern int16_t current_line;
// 0 while the value and flag lists are checked at start-up, 1 during the
// special function list, 2 during the spell list, -1 afterwards.
extern int16_t list_check_mode;

// The end-of-file value of next_letter matches no letter.
int next_letter(FILE *stream);
// Results in scratch_buffer, NUL-terminated.
void read_text(FILE *stream);
void read_word(FILE *stream);
int16_t read_integer(FILE *stream);
// The same in 32 bits, for the numbers kept as read and written back.
int32_t read_long_integer(FILE *stream);
uint32_t read_flag_value(FILE *stream);
void skip_rest_of_line(FILE *stream);

// Reports "%s\nLine #%i\n\n" on standard output with the full screen left
// and ends the program with status 1.
[[noreturn]] void parse_error(const char *message);

#endif
