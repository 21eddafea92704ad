// The lexical elements: what each operation delivers, what it leaves in
// the stream, how it moves the line counter, and how it fails.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "area/tokenizer.h"
#include "console/files.h"
#include "tests/area/area_fixture.h"
#include "ui/util_class.h"

namespace {

// Feeds chosen bytes to the lexical readers and checks three things: the result, how far the
// shared current_line moved, and what is left in the stream. Each input goes through a real file
// opened by open_text; numbers come back as return values, while texts and words are left in
// scratch_buffer. rest() drains the stream, so it comes after the reader. Loops close the stream
// and set it to null after each case, which lets open_text replace it and keeps TearDown from
// closing it twice. Failures are caught by expect_parse_failure, and the last test ends a child
// process.
class tokenizer_test : public area_test {
protected:
  // A stream over the bytes, through a real file.
  FILE *open_text(const std::string &content) {
    // The file is rewritten for every call and the old stream pointer is overwritten, so a stream
    // still open has to be closed by the caller first.
    write_file("input.txt", content);
    stream = file_open_read("input.txt");
    EXPECT_NE(stream, nullptr);
    return stream;
  }
  // What the stream still holds.
  std::string rest() {
    std::string left;
    // An int is needed here: in a char the byte 255 could not be told from EOF, and the rest would
    // be cut short.
    int c;
    while ((c = getc(stream)) != EOF)
      left.push_back(static_cast<char>(c));
    return left;
  }
  // Closes the stream a test left open, before the fixture's own cleanup runs.
  void TearDown() override {
    if (stream != nullptr)
      fclose(stream);
    area_test::TearDown();
  }
  FILE *stream = nullptr;
};

struct integer_case {
  const char *input;
  int16_t value;
  const char *left; // what the stream holds afterwards
  int lines;        // line feeds consumed
};

TEST_F(tokenizer_test, integers_with_signs_bars_and_wrap) {
  // Values wrap at 16 bits: 70000 - 65536 gives 4464, and 32768 gives -32768. Numbers joined by
  // bars are added first, so "5|-3" is 2 and "32767|1" wraps as well. The byte that ends a number
  // stays in the stream.
  const integer_case cases[] = {
      {"42", 42, "", 0},
      {"  \t\n  17 rest", 17, " rest", 1},
      {"-3\n", -3, "\n", 0},
      {"+8x", 8, "x", 0},
      {"5|-3 ", 2, " ", 0},
      {"1|2|4\n", 7, "\n", 0},
      {"1|\n 1", 2, "", 1},  // the joined number skips its own blanks
      {"1 |2", 1, " |2", 0}, // a bar must follow the digits directly
      {"32767", 32767, "", 0},
      {"32768", -32768, "", 0},
      {"65535", -1, "", 0},
      {"65536", 0, "", 0},
      {"70000", 4464, "", 0},
      {"-32768", -32768, "", 0},
      {"-32769", 32767, "", 0},
      {"32767|1", -32768, "", 0},
      {"007~", 7, "~", 0},
      {"12\r\nX", 12, "\r\nX", 0}, // the CR is the blank that ends it
      {"12\rX", 12, "\rX", 0},
      {"3\r\n|4", 3, "\r\n|4", 0},
  };
  for (const integer_case &c : cases) {
    SCOPED_TRACE(c.input);
    // The counter is global and keeps the count of the case before, so it starts again at 1 for
    // each one.
    current_line = 1;
    open_text(c.input);
    EXPECT_EQ(read_integer(stream), c.value);
    EXPECT_EQ(current_line, 1 + c.lines);
    EXPECT_EQ(rest(), c.left);
    fclose(stream);
    stream = nullptr;
  }
}

struct flag_case {
  const char *input;
  uint32_t value;
  const char *left;
};

TEST_F(tokenizer_test, flag_values_add_and_wrap_at_32_bits) {
  // Bars add and do not combine bits: "4|4" is 8. Sums wrap at 32 bits, so "4294967297|1" gives 1
  // + 1 = 2 and "1|-1" gives 0.
  const flag_case cases[] = {
      {"0", 0, ""},
      {"1|2|4 ", 7, " "},
      {"4|4", 8, ""},
      {"1|1", 2, ""},
      {"  2147483648\n", 2147483648u, "\n"},
      {"4294967295", 4294967295u, ""},
      {"4294967296", 0, ""},
      {"4294967297|1", 2, ""},
      {"4294967295|2", 1, ""},
      {"8 S", 8, " S"},
      // A sign reads as the server reads it: "-1" is every bit.
      {"-1", 4294967295u, ""},
      {"+192 ", 192, " "},
      {"-0", 0, ""},
      {"-2147483648", 2147483648u, ""},
      {"1|-1", 0, ""},
      {"-4294967295", 1, ""},
  };
  for (const flag_case &c : cases) {
    SCOPED_TRACE(c.input);
    open_text(c.input);
    EXPECT_EQ(read_flag_value(stream), c.value);
    EXPECT_EQ(rest(), c.left);
    fclose(stream);
    stream = nullptr;
  }
}

// Used for texts and for words alike; the lines field counts the line feeds consumed, including
// those trimmed from the result.
struct text_case {
  const char *input;
  const char *text;
  const char *left;
  int lines;
};

TEST_F(tokenizer_test, texts_trim_count_lines_and_take_crlf_as_one_break) {
  // Blanks are trimmed at both ends of the whole text only; those around an inner line break stay.
  // Trimmed line feeds still count: "one\ntwo\nthree\n~" keeps two breaks but moves the counter by
  // three.
  const text_case cases[] = {
      {"hello~\n", "hello", "\n", 0},
      {"  \n  lead and trail  \t~x", "lead and trail", "x", 1},
      {"~", "", "", 0},
      {"\n~\n", "", "\n", 1},
      {"one\ntwo\nthree\n~\n", "one\ntwo\nthree", "\n", 3},
      {"one\ntwo\nthree~", "one\ntwo\nthree", "", 2},
      {"one\r\ntwo\r\n~\r\n", "one\ntwo", "\r\n", 2},
      {"a\rb~", "a\rb", "", 0}, // a lone CR is an ordinary byte
      // Every CR right before an LF goes: one left would be lost on the
      // next read of the saved file.
      {"a\r\r\nb\r~", "a\nb", "", 1},
      {"  x  \n  indented\n~", "x  \n  indented", "", 2},
      {"\xc4\xe9 ~", "\xc4\xe9", "", 0}, // bytes over 127 as they are
  };
  for (const text_case &c : cases) {
    SCOPED_TRACE(c.input);
    current_line = 1;
    open_text(c.input);
    read_text(stream);
    EXPECT_STREQ(scratch_buffer, c.text);
    EXPECT_EQ(current_line, 1 + c.lines);
    EXPECT_EQ(rest(), c.left);
    fclose(stream);
    stream = nullptr;
  }
}

TEST_F(tokenizer_test, words_push_back_their_end_and_stop_at_end_of_file) {
  // The byte after a word stays in the stream, and a line feed left there is not counted yet. At
  // the end of the file a word is simply empty, where an integer would be a failure.
  const text_case cases[] = {
      {"  spec_guard  * comment\n", "spec_guard", "  * comment\n", 0},
      {"\n\nMOBILES\n#101", "MOBILES", "\n#101", 2},
      {"$", "$", "", 0}, // "#$" without a line break
      {"0d0+0\t0d0+0", "0d0+0", "\t0d0+0", 0},
      {"word\r\nnext", "word", "\r\nnext", 0},
      {"\xa0w\x85\xff x", "\xa0w\x85\xff", " x", 0}, // high bytes are no blanks
      {"", "", "", 0},
      {"   \n", "", "", 1},
  };
  for (const text_case &c : cases) {
    SCOPED_TRACE(c.input);
    current_line = 1;
    open_text(c.input);
    read_word(stream);
    EXPECT_STREQ(scratch_buffer, c.text);
    EXPECT_EQ(current_line, 1 + c.lines);
    EXPECT_EQ(rest(), c.left);
    fclose(stream);
    stream = nullptr;
  }
}

TEST_F(tokenizer_test, pushed_back_line_feed_is_counted_once_when_consumed) {
  current_line = 1;
  open_text("spec_x\nM 7\r\n  # end");
  read_word(stream);
  // The line feed after the word was read and put back, so it must not count yet. It counts once,
  // when skip_rest_of_line takes it.
  EXPECT_EQ(current_line, 1);
  skip_rest_of_line(stream); // finds the line feed the word left behind
  EXPECT_EQ(current_line, 2);
  EXPECT_EQ(next_letter(stream), 'M');
  EXPECT_EQ(read_integer(stream), 7);
  // The number stopped at the CR, so the line break is still unread and the counter stays at 2.
  // The next letter skips CR and LF together and brings it to 3.
  EXPECT_EQ(current_line, 2);
  EXPECT_EQ(next_letter(stream), '#');
  EXPECT_EQ(current_line, 3);
  skip_rest_of_line(stream); // ended by the end of the file
  EXPECT_EQ(current_line, 3);
  EXPECT_EQ(next_letter(stream), EOF);
  // Asking again at the end of the file must give EOF again, so a caller may repeat the question.
  EXPECT_EQ(next_letter(stream), EOF);
}

TEST_F(tokenizer_test, next_letter_skips_all_six_blanks) {
  open_text(" \t\n\v\f\r\n*x");
  current_line = 1;
  EXPECT_EQ(next_letter(stream), '*');
  // Two line feeds were skipped, so 1 becomes 3; the CR in front of the second adds nothing.
  EXPECT_EQ(current_line, 3);
  EXPECT_EQ(rest(), "x");
}

TEST_F(tokenizer_test, longest_text_and_word_fit_the_buffer) {
  // One byte of the buffer is needed for the closing NUL, so this is the longest content that
  // fits; one character more is the "Too Long" case among the failures.
  std::string longest(scratch_buffer_size - 1, 'w');
  open_text(longest + "~" + longest + " ");
  read_text(stream);
  EXPECT_EQ(strlen(scratch_buffer), longest.size());
  read_word(stream);
  EXPECT_EQ(std::string(scratch_buffer), longest);
  EXPECT_EQ(rest(), " ");
}

TEST_F(tokenizer_test, the_counter_goes_past_16_bits) {
  // The first line feed takes the counter to 32768, which a 16-bit counter could not hold. The
  // second read skips another one before it meets the x, hence 32769 in the failure.
  current_line = 32767;
  open_text("\n1\nx");
  EXPECT_EQ(read_integer(stream), 1);
  EXPECT_EQ(current_line, 32768);
  expect_parse_failure([&] { read_integer(stream); }, "Integer Expected",
                       32769);
}

TEST_F(tokenizer_test, a_nul_byte_in_a_text_reads_as_a_blank) {
  // The length is given because a string made from the bare literal would end at the first NUL.
  open_text(std::string("be\0fore\0after~", 15));
  read_text(stream);
  EXPECT_EQ(std::string(scratch_buffer), "be fore after");
}

// Each failure carries its message and the line it was met on.
struct failure_case {
  const char *input;
  void (*read)(FILE *);
  const char *message;
  int line;
};

// These small wrappers drop the results, so readers with different return types fit the one
// function pointer in failure_case.
void integer(FILE *s) {
  read_integer(s);
}
void flag(FILE *s) {
  read_flag_value(s);
}
void text(FILE *s) {
  read_text(s);
}
void list_flag(FILE *s) {
  read_list_flag_value(s);
}
void word(FILE *s) {
  read_word(s);
}

TEST_F(tokenizer_test, failures_report_message_and_line) {
  // As long as the whole buffer, which leaves no place for the closing NUL. The string must
  // outlive the table, since two cases point into it.
  std::string long_text(scratch_buffer_size, 't');
  const failure_case cases[] = {
      {"x", integer, "Integer Expected", 1},
      {"", integer, "Integer Expected", 1},
      {"\n\n", integer, "Integer Expected", 3},
      {"\n- 5", integer, "Integer Expected", 2},
      {"-\n5", integer, "Integer Expected", 1}, // the line of the blank
      {"\n\n5|", integer, "Integer Expected", 3},
      {"- 1", flag, "Flag Value Expected", 1},
      {"+\n1", flag, "Flag Value Expected", 1},
      {"--1", flag, "Flag Value Expected", 1},
      // List files hold bit numbers: no sign.
      {"-1", list_flag, "Flag Value Expected", 1},
      {"+1", list_flag, "Flag Value Expected", 1},
      {"1|-1", list_flag, "Flag Value Expected", 1},
      {"\nS", flag, "Flag Value Expected", 2},
      {"", flag, "Flag Value Expected", 1},
      {"1|x", flag, "Flag Value Expected", 1},
      {"never\nclosed\n", text, "End of File in Text('~' Expected)", 3},
      {long_text.c_str(), text, "Text Too Long", 1},
      {long_text.c_str(), word, "Word Too Long", 1},
  };
  for (const failure_case &c : cases) {
    SCOPED_TRACE(c.input);
    open_text(c.input);
    // The line reported is the one reached when the reader gave up: two line feeds skipped give 3,
    // but the line feed right after a bare "-" does not count yet.
    current_line = 1;
    expect_parse_failure([&] { c.read(stream); }, c.message, c.line);
    fclose(stream);
    stream = nullptr;
  }
}

// The child's screen at exit, written to standard error for the parent.
void report_screen() {
  // Ten characters are enough to tell the two outcomes apart: "Checking A" if the row was kept,
  // ten blanks if it was cleared.
  fprintf(stderr, "[row1=%s colour=%i cursor=%i started=%i]",
          headless_row_text(1).substr(0, 10).c_str(), console_colour(),
          console_cursor_visible() ? 1 : 0, headless_started() ? 1 : 0);
}

TEST_F(tokenizer_test, parse_error_clears_the_screen_only_after_the_check) {
  open_text("oops");
  struct mode_case {
    int16_t mode;
    const char *row1;
  } modes[] = {{-1, "          "}, {0, "Checking A"}, {2, "Checking A"}};
  // Only mode -1 expects an empty row; in modes 0 and 2 the text already on the screen has to
  // stay.
  for (const mode_case &m : modes) {
    SCOPED_TRACE(m.mode);
    // The statement runs in a child process, and the match looks at its standard error alone. That
    // is why standard output is joined to it first. Colour 12 and the hidden cursor are set so
    // that their return to 7 and visible can be seen.
    EXPECT_EXIT(
        {
          dup2(2, 1);
          console_start();
          console_set_colour(12);
          console_show_cursor(false);
          console_goto(1, 1);
          console_put_text("Checking ACTIONS.LST");
          list_check_mode = m.mode;
          atexit(report_screen);
          try {
            read_integer(stream);
          } catch (const parse_failure &failure) {
            // This has to end the process with code 1. The screen report runs at exit, so it shows
            // the state after the cleanup and follows the error message in the expected output.
            end_with_parse_error(failure);
          }
        },
        ::testing::ExitedWithCode(1),
        parse_report("Integer Expected", 1) +
            regex_quote(std::string("[row1=") + m.row1 +
                        " colour=7 cursor=1 started=0]"));
  }
}

} // namespace
