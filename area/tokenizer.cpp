// The lexical elements of area and list files, read one byte at a time.
#include "area/tokenizer.h"

#include <cstdlib>
#include <cstring>

#include "area/reading_log.h"
#include "area/texts.h"
#include "console/console.h"
#include "ui/util_class.h"

int32_t current_line = 1;
int16_t list_check_mode = -1;
int64_t read_offset = 0;
number_place last_number;
text_span last_text;
int64_t last_integer_written = 0;

int32_t offset_place(int64_t offset) {
  return offset >= 0 && offset <= INT32_MAX ? static_cast<int32_t>(offset) : -1;
}

namespace {

// A file of more than two thousand million lines wraps the counter.
void count_line(int step) {
  current_line = static_cast<int32_t>(static_cast<uint32_t>(current_line) +
                                      static_cast<uint32_t>(step));
}

// One byte. A CR is returned as it comes: as a blank it ends numbers and
// words and is skipped like any other blank, and read_text drops the one
// directly before an LF. Not looking past it keeps the stream at one
// pushed-back character, all that a stream promises.
int get_char(FILE *stream) {
  // The program is single-threaded: the stream's lock is only cost.
  int c = getc_unlocked(stream);
  if (c == '\n')
    count_line(1);
  // A counter rather than ftell: this runs for every byte of a file.
  read_offset++;
  return c;
}

// A pushed-back line feed is counted again when it is read again.
void unget_char(int c, FILE *stream) {
  if (c == EOF)
    return;
  if (c == '\n')
    count_line(-1);
  read_offset--;
  ungetc(c, stream);
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

int skip_blanks(FILE *stream) {
  int c;
  do
    c = get_char(stream);
  while (is_blank(c));
  return c;
}

// The largest text or word the buffer holds besides its terminator.
const int longest_element = scratch_buffer_size - 1;

int16_t from_bits(uint32_t bits) {
  bits &= 0xFFFFu;
  return static_cast<int16_t>(bits >= 0x8000u ? static_cast<int>(bits) - 0x10000
                                              : static_cast<int>(bits));
}

int32_t from_long_bits(uint32_t bits) {
  return bits >= 0x80000000u ? -static_cast<int32_t>(~bits) - 1
                             : static_cast<int32_t>(bits);
}

// The first byte of the number being read.
int64_t number_start = 0;

// The number just read as written, held within this bound.
const int64_t written_bound = 1000000000000000;
int64_t part_written = 0;

int64_t bounded(int64_t value) {
  return value > written_bound    ? written_bound
         : value < -written_bound ? -written_bound
                                  : value;
}

// From the first part's first byte to the end of the last part.
void note_number(int64_t start) {
  bool fits = start >= 0 && read_offset <= INT32_MAX;
  last_number.offset = fits ? static_cast<int32_t>(start) : -1;
  last_number.length = fits ? static_cast<int32_t>(read_offset - start) : 0;
}

// One signed number without its joins, in the bits of the mask (16 or 32),
// wrapping as such a number does.
uint32_t read_one_integer(FILE *stream, uint32_t mask) {
  int c = skip_blanks(stream);
  number_start = read_offset - 1;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = get_char(stream);
  }
  if (!is_digit(c)) {
    unget_char(c, stream); // the report names the line of this character
    parse_error("Integer Expected");
  }
  uint32_t value = 0;
  int64_t written = 0;
  while (is_digit(c)) {
    value = (value * 10u + static_cast<uint32_t>(c - '0')) & mask;
    written = bounded(written * 10 + (c - '0'));
    c = get_char(stream);
  }
  unget_char(c, stream);
  part_written = negative ? -written : written;
  return negative ? (~value + 1u) & mask : value;
}

// As the server reads a flag word: a number, in an area file with an
// optional sign, in 32 bits, so "-1" is every bit. List files hold plain
// bit numbers.
uint32_t read_one_flag(FILE *stream, bool signs) {
  int c = skip_blanks(stream);
  bool negative = false;
  if (signs && (c == '+' || c == '-')) {
    negative = c == '-';
    c = get_char(stream);
  }
  if (!is_digit(c)) {
    unget_char(c, stream);
    parse_error("Flag Value Expected");
  }
  uint32_t value = 0;
  while (is_digit(c)) {
    value = value * 10u + static_cast<uint32_t>(c - '0');
    c = get_char(stream);
  }
  unget_char(c, stream);
  return negative ? ~value + 1u : value;
}

// Consumes a "|" that directly follows a number.
bool joined(FILE *stream) {
  int c = get_char(stream);
  if (c == '|')
    return true;
  unget_char(c, stream);
  return false;
}

} // namespace

int next_letter(FILE *stream) {
  return skip_blanks(stream);
}

namespace {

// Where a text is gathered: scratch_buffer, which refuses a text it cannot
// hold, or a buffer that grows as far as memory allows.
class text_sink {
public:
  text_sink() : data(scratch_buffer), capacity(longest_element), grows(false) {}
  explicit text_sink(bool)
      : data(growing_buffer), capacity(growing_size), grows(true) {}

  void put(char c) {
    if (length == capacity)
      make_room();
    data[length++] = c;
  }
  char last() const { return data[length - 1]; }
  size_t length = 0;
  char *data;
  void finish() {
    if (grows && length == capacity)
      make_room();
    data[length] = '\0';
  }

  static char *growing_buffer;
  static size_t growing_size; // without the terminator

private:
  void make_room() {
    if (!grows)
      parse_error("Text Too Long");
    size_t size = capacity < 4096 ? 8192 : (capacity + 1) * 2;
    char *larger = static_cast<char *>(realloc(growing_buffer, size));
    if (larger == nullptr)
      parse_error("Text Too Long");
    growing_buffer = data = larger;
    capacity = growing_size = size - 1;
  }
  size_t capacity;
  bool grows;
};

char *text_sink::growing_buffer = nullptr;
size_t text_sink::growing_size = 0;

void read_text_into(text_sink &text, FILE *stream) {
  int c = skip_blanks(stream);
  last_text.start = read_offset - 1;
  last_text.line = current_line;
  // A NUL reads as a blank (below), so leading ones go with the blanks:
  // kept, they would be written as blanks that the next read skips.
  while (c == '\0' || is_blank(c))
    c = get_char(stream);
  while (c != '~') {
    if (c == EOF)
      parse_error("End of File in Text('~' Expected)");
    // A CR LF line end is one line break, as in a file with LF ends; so
    // is one whose CRs were doubled by a second conversion. Any CR left
    // before the LF would be dropped by the next read of the saved file.
    while (c == '\n' && text.length > 0 && text.last() == '\r')
      text.length--;
    // A NUL would end the text in memory and cut it silently.
    text.put(c == '\0' ? ' ' : static_cast<char>(c));
    c = get_char(stream);
  }
  int64_t length = read_offset - 1 - last_text.start;
  last_text.length = static_cast<uint32_t>(length < 0            ? 0
                                           : length > UINT32_MAX ? UINT32_MAX
                                                                 : length);
  while (text.length > 0 && is_blank(static_cast<unsigned char>(text.last())))
    text.length--;
  text.finish();
}

} // namespace

void read_text(FILE *stream) {
  text_sink text;
  read_text_into(text, stream);
}

char *read_text_copy(FILE *stream) {
  text_sink text(true);
  read_text_into(text, stream);
  char *copy = static_cast<char *>(malloc(text.length + 1));
  memcpy(copy, text.data, text.length + 1);
  return copy;
}

char *read_rest_of_line_copy(FILE *stream) {
  text_sink text(true);
  int c = get_char(stream);
  while (c != '\n' && c != EOF) {
    // A NUL would cut the comment in memory; it is a blank, and so is
    // dropped at the comment's start like one.
    if (c == '\0')
      c = ' ';
    if (text.length > 0 || !is_blank(c))
      text.put(static_cast<char>(c));
    c = get_char(stream);
  }
  while (text.length > 0 && is_blank(static_cast<unsigned char>(text.last())))
    text.length--;
  if (text.length == 0)
    return nullptr;
  text.finish();
  char *copy = static_cast<char *>(malloc(text.length + 1));
  memcpy(copy, text.data, text.length + 1);
  return copy;
}

void read_word(FILE *stream) {
  int c = skip_blanks(stream);
  int length = 0;
  while (c != EOF && !is_blank(c)) {
    if (length == longest_element)
      parse_error("Word Too Long");
    scratch_buffer[length++] = static_cast<char>(c);
    c = get_char(stream);
  }
  unget_char(c, stream);
  scratch_buffer[length] = '\0';
}

bool read_area_word(FILE *stream) {
  int c = skip_blanks(stream);
  if (c != '\'' && c != '"') {
    unget_char(c, stream);
    read_word(stream);
    // read_word pushed back what ended the word: nothing, at the end.
    int after = get_char(stream);
    unget_char(after, stream);
    return after == EOF && scratch_buffer[0] != '\0';
  }
  int quote = c;
  int length = 0;
  for (c = get_char(stream); c != quote; c = get_char(stream)) {
    if (c == EOF)
      parse_error("End of File in Word(Closing Quote Expected)");
    if (length == longest_element)
      parse_error("Word Too Long");
    scratch_buffer[length++] = static_cast<char>(c);
  }
  scratch_buffer[length] = '\0';
  return false;
}

int16_t read_integer(FILE *stream) {
  uint32_t sum = read_one_integer(stream, 0xFFFFu);
  int64_t start = number_start;
  int64_t written = part_written;
  while (joined(stream)) {
    sum = (sum + read_one_integer(stream, 0xFFFFu)) & 0xFFFFu;
    written = bounded(written + part_written);
  }
  note_number(start);
  last_integer_written = written;
  return from_bits(sum);
}

int32_t read_long_integer(FILE *stream) {
  uint32_t sum = read_one_integer(stream, 0xFFFFFFFFu);
  int64_t start = number_start;
  int64_t written = part_written;
  while (joined(stream)) {
    sum += read_one_integer(stream, 0xFFFFFFFFu);
    written = bounded(written + part_written);
  }
  note_number(start);
  last_integer_written = written;
  return from_long_bits(sum);
}

namespace {

uint32_t read_flags(FILE *stream, bool signs) {
  uint32_t sum = read_one_flag(stream, signs);
  while (joined(stream))
    sum += read_one_flag(stream, signs);
  return sum;
}

} // namespace

uint32_t read_flag_value(FILE *stream) {
  return read_flags(stream, true);
}

uint32_t read_list_flag_value(FILE *stream) {
  return read_flags(stream, false);
}

void skip_rest_of_line(FILE *stream) {
  int c;
  do
    c = get_char(stream);
  while (c != '\n' && c != EOF);
}

void parse_error(const char *message) {
  throw parse_failure{message, current_line};
}

void end_with_parse_error(const parse_failure &failure) {
  console_set_colour(7);
  console_show_cursor(true);
  if (list_check_mode == -1) {
    util_class screen;
    screen.clear_screen();
    console_clear();
  }
  console_stop();
  printf("%s\nLine #%i\n\n", failure.message.c_str(),
         static_cast<int>(failure.line));
  fflush(stdout);
  console_exit(1);
}
