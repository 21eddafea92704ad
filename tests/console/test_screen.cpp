// The cell array: writing, plain output, keys and reading a line.
#include "tests/support/test_support.h"

namespace {

class screen_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
};

TEST_F(screen_test, put_char_writes_in_the_current_colour_and_advances) {
  console_goto(79, 3);
  console_set_colour(12);
  console_put_text("ab");
  EXPECT_EQ(character_at(79, 3), 'a');
  EXPECT_EQ(character_at(80, 3), 'b');
  EXPECT_EQ(attribute_at(80, 3), 12);
  EXPECT_EQ(console_cursor_row(), 4);
  EXPECT_EQ(console_cursor_column(), 1);
  console_goto(80, 25);
  console_put_char('z'); // the bottom right cell does not scroll
  EXPECT_EQ(character_at(80, 25), 'z');
  EXPECT_EQ(console_cursor_row(), 25);
}

TEST_F(screen_test, plain_output_breaks_lines_and_scrolls) {
  for (int i = 1; i <= 26; i++)
    console_print_format("line %d\n", i);
  // 26 lines and the final line break: the first two scrolled away.
  EXPECT_EQ(headless_row_text(1).substr(0, 7), "line 3 ");
  EXPECT_EQ(headless_row_text(24).substr(0, 8), "line 26 ");
  EXPECT_EQ(headless_row_text(25), std::string(80, ' '));
  EXPECT_EQ(console_cursor_row(), 25);
  EXPECT_EQ(console_cursor_column(), 1);
  EXPECT_EQ(headless_transcript().substr(0, 14), "line 1\nline 2\n");
  console_print(std::string(81, 'w').c_str()); // wraps at the last column
  EXPECT_EQ(headless_row_text(24), std::string(80, 'w'));
  EXPECT_EQ(headless_row_text(25).substr(0, 2), "w ");
}

TEST_F(screen_test, rectangles_round_trip) {
  screen_cell in[6] = {{'a', 1}, {'b', 2}, {'c', 3},
                       {'d', 4}, {'e', 5}, {'f', 6}};
  console_write_cells(10, 10, 12, 11, in);
  EXPECT_EQ(character_at(12, 10), 'c');
  EXPECT_EQ(character_at(10, 11), 'd');
  screen_cell out[6];
  console_read_cells(10, 10, 12, 11, out);
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(out[i].character, in[i].character);
    EXPECT_EQ(out[i].attribute, in[i].attribute);
  }
}

TEST_F(screen_test, extended_keys_arrive_as_zero_and_scan_code) {
  press({'a', extended(key_up), 13});
  EXPECT_EQ(console_get_key(), 'a');
  EXPECT_EQ(console_get_key(), 0);
  EXPECT_EQ(console_get_key(), key_up);
  EXPECT_EQ(console_get_key(), 13);
  EXPECT_THROW(console_get_key(), headless_script_exhausted);
}

// Work put off to the next wait runs once, before that wait and after the
// key before it was handed out: not for the scan code of an extended key,
// which waits for nothing, and not again at the wait after.
int waits_seen = 0;
void count_wait() {
  waits_seen++;
}

TEST_F(screen_test, work_before_the_next_wait_runs_once) {
  waits_seen = 0;
  press({extended(key_up), 'a', 'b'});
  EXPECT_EQ(console_get_key(), 0);
  console_before_next_wait(count_wait);
  EXPECT_EQ(console_get_key(), key_up);
  EXPECT_EQ(waits_seen, 0);
  EXPECT_EQ(console_get_key(), 'a');
  EXPECT_EQ(waits_seen, 1);
  EXPECT_EQ(console_get_key(), 'b');
  EXPECT_EQ(waits_seen, 1);
  // A script that runs out still does the work first; null cancels.
  console_before_next_wait(count_wait);
  EXPECT_THROW(console_get_key(), headless_script_exhausted);
  EXPECT_EQ(waits_seen, 2);
  console_before_next_wait(count_wait);
  console_before_next_wait(nullptr);
  press({'c'});
  EXPECT_EQ(console_get_key(), 'c');
  EXPECT_EQ(waits_seen, 2);
}

TEST_F(screen_test, read_line_echoes_and_edits) {
  console_print("> ");
  press({'l', 'o', 'x', 8, 'o', extended(key_left), 'k', 13});
  char line[8];
  console_read_line(line, 7);
  EXPECT_STREQ(line, "look");
  EXPECT_EQ(headless_row_text(1).substr(0, 7), "> look ");
  EXPECT_EQ(headless_transcript(), "> look");
  // Past the length, printable keys are ignored.
  headless_keys("abcdefghij\r");
  console_read_line(line, 7);
  EXPECT_STREQ(line, "abcdefg");
}

} // namespace
