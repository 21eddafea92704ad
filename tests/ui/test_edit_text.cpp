// The multi-line text editor, driven by key scripts: what it shows, where
// the cursor stands, and what text comes back on Esc.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "area/area_file.h"
#include "area/records.h"
#include "console/files.h"
#include "tests/support/test_support.h"
#include "ui/edit_class.h"
#include "ui/util_class.h"

namespace {

std::string times(int n, const std::string &part) {
  std::string out;
  for (int i = 0; i < n; i++)
    out += part;
  return out;
}

// The editor's result is released with free, and a text may come back as the very pointer that
// went in, so texts are handed over in malloc memory. The extra byte copies the closing zero.
char *heap_text(const std::string &text) {
  char *copy = static_cast<char *>(malloc(text.size() + 1));
  memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Brings a text to the 80 columns of a screen row, so that a comparison also catches characters
// left over to the right of it.
std::string padded(const std::string &text) {
  std::string row = text.substr(0, 80);
  row.resize(80, ' ');
  return row;
}

const std::string esc = "\x1b";

// An 81-character long description, as stock areas have: the wrap breaks
// it before "eyes." (after 75 characters), and a one-line field shows one
// line at a time.
const std::string long_81 = "A sleek black panther is stalking its prey "
                            "here, watching you with its grey eyes.\n";
// A long description over two lines, as some stock mobiles have.
const std::string two_lines = "A city guard stands here, leaning on his "
                              "halberd.\nHe looks bored.\n";

// Drives the editor in two ways. edited adds Esc and looks at the text that comes back; waiting
// stops before Esc and looks at the screen and the cursor. Both reset the console first, so keys
// or cells of one run cannot reach the next.
class edit_text_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }

  // Edits the text with the keys and Esc after them; returns the result.
  std::string edited(const char *old_text, int16_t max_lines,
                     const std::string &keys) {
    headless_reset();
    press_script(keys + esc);
    char *result =
        util.edit_text(old_text == nullptr ? nullptr : heap_text(old_text),
                       max_lines, "Room Description");
    // A null result is reported here and then read as an empty text below, so one failure does not
    // crash the whole test program.
    EXPECT_NE(result, nullptr);
    // A key left over means the editor returned before it reached the Esc.
    EXPECT_EQ(headless_keys_left(), 0);
    std::string text = result == nullptr ? "" : result;
    free(result);
    return text;
  }

  // Runs the keys and leaves the editor waiting for the next one.
  void waiting(const char *old_text, int16_t max_lines, const std::string &keys,
               const char *name = "Long Desc") {
    headless_reset();
    press_script(keys);
    // The editor takes the text over only when it returns.
    char *handed = old_text == nullptr ? nullptr : heap_text(old_text);
    // With no Esc in the script the editor asks for one key too many and is left by the exception,
    // so there is no result to take and the copy is still ours to free.
    leave_waiting([&] { util.edit_text(handed, max_lines, name); });
    free(handed);
  }

  util_class util;
};

// One script with its outcome, used for a run that stops before Esc and for one that goes through
// it. The result is the stored text, while the rows are what the wrap shows, so the two may break
// lines in different places.
struct edit_case {
  const char *what;
  std::string old_text;
  int16_t max_lines;
  std::string keys; // Esc follows them
  std::string result;
  int column, row;                               // of the cursor before Esc
  // Screen row and expected text, without the blanks that fill the row. An empty list leaves the
  // cursor and the result as the checks.
  std::vector<std::pair<int, std::string>> rows; // what stands on them
};

// The texts below are built around the editor's measures. The text area starts on row 10 and shows
// up to eleven lines, down to row 20. A line holds 79 characters, and the cursor may stand behind
// the last of them in column 80.
std::vector<edit_case> edit_cases() {
  // The names give the letter and the count. a40, a blank and b40 make 81 characters, too many for
  // one line, so the wrap has to break them at the blank.
  const std::string a70(70, 'a'), b8(8, 'b'), a40(40, 'a'), b40(40, 'b');
  // 79 characters fill a line and 78 leave room for one more. In a one-line field x78 therefore
  // takes the y and refuses the z, while x79 refuses both.
  const std::string a79(79, 'a'), a78(78, 'a'), x79(79, 'x'), x78(78, 'x');
  // 70 + 1 + 8 = 79 characters. Typing a "c" at the end makes 80, so the blank in column 71
  // becomes a break; the b's and the c, nine characters, move to row 11 and the cursor follows to
  // column 10.
  const std::string line_79 = a70 + " " + b8; // a blank in column 71
  // 99 breaks make 100 lines, the limit of these fields, so Enter is refused here but accepted on
  // 98 breaks. The limit binds Enter and not the wrap: a40 and b40 typed on the first line end
  // with 100 breaks.
  const std::string breaks_99(99, '\n');
  // Four lines more than the view holds. Ten Downs reach L11 on row 20, and the eleventh scrolls
  // so that L02 stands on row 10. Two PgDn stop at L15 on row 20, which leaves L05 on row 10.
  std::string fifteen;
  for (int i = 1; i <= 15; i++) {
    char line[8];
    // Two digits keep each line at four bytes with its break, so offsets can be counted: the first
    // 40 bytes are ten lines, and substr(7) starts at the break after L02.
    snprintf(line, sizeof line, "L%02d\n", i);
    fifteen += line;
  }
  // Without its last break the text ends on L15 itself, with no empty line after it for the cursor
  // to reach.
  fifteen.pop_back();
  // With line_79 after it the full line is the eleventh, on row 20 after ten Downs. An X typed
  // there pushes the b's into a twelfth line; the view scrolls by one to show them, and the
  // cursor's line moves up to row 19.
  const std::string ten = fifteen.substr(0, 40); // L01 to L10, each ended
  // The first line of two_lines without its break, 49 characters long. After End and Delete the
  // cursor therefore stands in column 50, where the second line now begins.
  const std::string guard = "A city guard stands here, leaning on his halberd.";
  // clang-format off
  return {
      // what; old text, lines, keys; result, cursor column and row; rows
      {"typing into an empty text",
       "", 100, "abc", "abc", 4, 10, {{10, "abc"}, {11, ""}}},
      {"Enter starts a new line",
       "", 100, "ab\rc", "ab\nc", 2, 11, {{10, "ab"}, {11, "c"}}},
      {"a 79-character line is not wrapped",
       line_79, 100, "{end}", line_79, 80, 10, {{10, line_79}, {11, ""}}},
      {"the 80th character wraps the last word and the cursor",
       line_79, 100, "{end}c",
       a70 + "\n" + b8 + "c", 10, 11, {{10, a70}, {11, b8 + "c"}}},
      {"typing early in a full line wraps its tail, the cursor stays",
       line_79, 100, "X",
       "X" + a70 + "\n" + b8, 2, 10, {{10, "X" + a70}, {11, b8}}},
      {"a paragraph typed as one line wraps line by line",
       "", 100, times(30, "word "),
       times(14, "word ") + "word\n" + times(15, "word "), 76, 11,
       {{10, times(14, "word ") + "word"}, {11, times(15, "word ")}}},
      {"a line without a blank breaks after its 79th character",
       a79, 100, "{end}b", a79 + "\nb", 2, 11, {{10, a79}, {11, "b"}}},
      {"Backspace over that break takes the character before it",
       a79, 100, "{end}bc{home}\b",
       a78 + "b\nc", 79, 10, {{10, a78 + "b"}, {11, "c"}}},
      {"one-line field: the 80th character is refused",
       x79, 1, "{end}yz", x79, 80, 10, {{10, x79}}},
      {"one-line field: the 79th character is taken",
       x78, 1, "{end}yz", x78 + "y", 80, 10, {{10, x78 + "y"}}},
      {"one-line field: Enter does nothing",
       "name", 1, "\r\r", "name", 1, 10, {{10, "name"}}},
      {"Enter is refused at 99 line breaks, wrapping still adds a line",
       breaks_99, 100, "\r" + a40 + " " + b40,
       a40 + "\n" + b40 + breaks_99, 41, 11, {{10, a40}, {11, b40}}},
      {"Enter below the limit",
       std::string(98, '\n'), 100, "\r", breaks_99, 1, 11, {}},
      {"Backspace in column 1 joins the line above",
       "one\ntwo", 100, "{down}\b", "onetwo", 4, 10,
       {{10, "onetwo"}, {11, ""}}},
      {"Delete at a line's end joins the next",
       "one\ntwo", 100, "{end}{del}", "onetwo", 4, 10,
       {{10, "onetwo"}, {11, ""}}},
      {"Delete at the end of the text does nothing",
       "one", 100, "{end}{del}", "one", 4, 10, {{10, "one"}}},
      {"Backspace at the start does nothing",
       "one", 100, "\b", "one", 1, 10, {}},
      {"Right at a line's end goes to column 1 below",
       "one\ntwo", 100, "{end}{right}X", "one\nXtwo", 2, 11, {{11, "Xtwo"}}},
      {"Left in column 1 goes to the end above",
       "one\ntwo", 100, "{down}{left}X", "oneX\ntwo", 5, 10, {{10, "oneX"}}},
      {"Left at the start and Right at the end do nothing",
       "ab", 100, "{left}{end}{right}{right}X", "abX", 4, 10, {}},
      {"Up on the first line does nothing",
       "one\ntwo", 100, "{right}{up}", "one\ntwo", 2, 10, {}},
      {"Down on the last line does nothing",
       "one\ntwo", 100, "{down}{right}{down}", "one\ntwo", 2, 11, {}},
      {"Down keeps the column or goes to a shorter line's end",
       "abcdef\nab\nabcdef", 100, "{end}{down}",
       "abcdef\nab\nabcdef", 3, 11, {}},
      {"the column shortened by a short line stays short",
       "abcdef\nab\nabcdef", 100, "{end}{down}{down}",
       "abcdef\nab\nabcdef", 3, 12, {}},
      {"Home and End",
       "abc\ndef", 100, "{down}{end}X{home}Y", "abc\nYdefX", 2, 11,
       {{11, "YdefX"}}},
      {"Down to row 20 does not scroll",
       fifteen, 100, times(10, "{down}"), fifteen, 1, 20,
       {{10, "L01"}, {20, "L11"}}},
      {"Down from row 20 scrolls by one line",
       fifteen, 100, times(11, "{down}"), fifteen, 1, 20,
       {{10, "L02"}, {20, "L12"}}},
      {"Up from row 10 scrolls back",
       fifteen, 100, times(11, "{down}") + times(11, "{up}"), fifteen, 1, 10,
       {{10, "L01"}, {20, "L11"}}},
      {"PgDn moves ten lines",
       fifteen, 100, "{pgdn}", fifteen, 1, 20, {{10, "L01"}, {20, "L11"}}},
      {"PgDn stops at the last line, scrolling as it goes",
       fifteen, 100, "{pgdn}{pgdn}", fifteen, 1, 20,
       {{10, "L05"}, {20, "L15"}}},
      {"PgUp moves ten lines back",
       fifteen, 100, "{pgdn}{pgdn}{pgup}", fifteen, 1, 10, {{10, "L05"}}},
      {"typing on row 20 wraps the tail below it into view",
       ten + line_79, 100, times(10, "{down}") + "X",
       ten + "X" + a70 + "\n" + b8, 2, 19,
       {{10, "L02"}, {19, "X" + a70}, {20, b8}}},
      {"the 80th character on row 20 takes the cursor and the view down",
       ten + line_79, 100, times(10, "{down}") + "{end}c",
       ten + a70 + "\n" + b8 + "c", 10, 20, {{10, "L02"}, {20, b8 + "c"}}},
      {"Backspace on row 10 goes up a line and shows it",
       fifteen, 100, times(11, "{down}") + times(10, "{up}") + "\b",
       "L01L02" + fifteen.substr(7), 4, 10, {{10, "L01L02"}, {11, "L03"}}},
      {"a loaded long line shows wrapped and comes back as it was",
       long_81, 100, "", long_81, 1, 10,
       {{10, long_81.substr(0, 75)}, {11, "eyes."}}},
      {"a typed and taken character leaves it as it was",
       long_81, 100, "{end}!\b", long_81, 76, 10, {}},
      {"once changed, a long field keeps the lines it shows",
       long_81, 100, "{end}!", long_81.substr(0, 75) + "!\neyes.\n", 77, 10,
       {{10, long_81.substr(0, 75) + "!"}}},
      {"a break the wrap inserted goes when its line has room again",
       a79, 100, "{end}b\b", a79, 80, 10, {{10, a79}, {11, ""}}},
      {"Delete on an inserted break takes the character after it",
       a79, 100, "{end}bc{up}{end}{del}", a79 + "\nc", 80, 10,
       {{10, a79}, {11, "c"}}},
      {"a blank typed into a broken word lets the wrap break there",
       a79, 100, "{end}b{up}{home}{right} ", "a\n" + a78 + "b", 1, 11,
       {{10, "a"}, {11, a78 + "b"}, {12, ""}}},
      {"Ctrl-K clears to the end of the line, its break stays",
       "one two\nthree", 100, "{right}{right}{right}\x0b", "one\nthree", 4, 10,
       {{10, "one"}, {11, "three"}}},
      {"Ctrl-K at a line's end does nothing",
       "one\ntwo", 100, "{end}\x0b", "one\ntwo", 4, 10,
       {{10, "one"}, {11, "two"}}},
      {"Ctrl-K on the last line",
       "one two", 100, "{end}{left}{left}{left}\x0b", "one ", 5, 10,
       {{10, "one"}}},
      {"Ctrl-K clears a line as the wrap shows it",
       line_79 + "c", 100, times(10, "{right}") + "\x0b",
       std::string(10, 'a') + "\n" + b8 + "c", 11, 10,
       {{10, std::string(10, 'a')}, {11, b8 + "c"}}},
      {"one-line field: the line Ctrl-K cleared ends in its blank again",
       line_79 + "c", 1, times(10, "{right}") + "\x0b",
       std::string(10, 'a') + " " + b8 + "c", 11, 10,
       {{10, std::string(10, 'a')}}},
      {"Ctrl-K before a break the wrap inserted joins the word's rest",
       a79 + "bc", 100, times(10, "{right}") + "\x0b",
       std::string(10, 'a') + "bc", 11, 10, {{10, std::string(10, 'a') + "bc"}}},
      {"Ctrl-Z, Ctrl-Y and Ctrl-U put nothing into a text",
       "ab", 100, "\x1a\x19\x15x", "xab", 2, 10, {{10, "xab"}}},
      {"a five-line field shows five rows",
       fifteen, 5, times(6, "{down}"), fifteen, 1, 14,
       {{10, "L03"}, {14, "L07"}}},
      {"a blank is taken, a tilde and control codes are not",
       "", 100, "a b~\x01\x7f\x82\t", "a b", 4, 10, {{10, "a b"}}},
      // A text that comes in whole goes out whole.
      {"81 characters in a one-line field: Esc gives them back",
       long_81, 1, "", long_81, 1, 10, {{10, long_81.substr(0, 75)}}},
      {"81 characters: a typo fixed in the first line",
       long_81, 1, "{right}{right}{del}S",
       "A Sleek" + long_81.substr(7), 4, 10,
       {{10, "A Sleek" + long_81.substr(7, 68)}}},
      {"81 characters: a character typed in place of one taken",
       long_81, 1, "{end}\bS",
       "A sleek black panther is stalking its prey here, watching you with "
       "its greS eyes.\n", 76, 10, {}},
      {"81 characters: the cursor's line stays on row 10",
       long_81, 1, "{down}", long_81, 1, 10, {{10, "eyes."}}},
      {"81 characters: End on the wrapped line",
       long_81, 1, "{down}{end}", long_81, 6, 10, {{10, "eyes."}}},
      {"81 characters: Backspace joins the wrapped line like a blank",
       long_81, 1, "{down}\b",
       "A sleek black panther is stalking its prey here, watching you with "
       "its greyeyes.\n", 5, 10, {{10, "greyeyes."}}},
      {"two lines in a one-line field: Esc gives both back",
       two_lines, 1, "", two_lines, 1, 10, {{10, guard}}},
      {"two lines: a typo fixed in the first line keeps the second",
       two_lines, 1, "{right}{right}{del}C",
       "A City" + two_lines.substr(6), 4, 10, {}},
      {"two lines: Down shows the second on row 10",
       two_lines, 1, "{down}{end}", two_lines, 16, 10,
       {{10, "He looks bored."}}},
      {"two lines: Delete at the first line's end joins them",
       two_lines, 1, "{end}{del}", guard + "He looks bored.\n", 50, 10, {}},
      {"one-line field without a blank: Esc gives it back whole",
       std::string(85, 'a'), 1, "{end}", std::string(85, 'a'), 80, 10,
       {{10, a79}}},
      {"one-line field without a blank: the inserted break goes again",
       std::string(85, 'a'), 1, "{down}{end}\b", std::string(84, 'a'), 6, 10,
       {{10, std::string(5, 'a')}}},
  };
  // clang-format on
}

TEST_F(edit_text_test, key_scripts) {
  for (const edit_case &c : edit_cases()) {
    SCOPED_TRACE(c.what);
    const std::string &keys = c.keys;
    // First run: the editor is stopped while it waits for the next key, so the cursor and rows are
    // seen as the builder would see them.
    waiting(c.old_text.c_str(), c.max_lines, keys);
    EXPECT_EQ(console_cursor_column(), c.column);
    EXPECT_EQ(console_cursor_row(), c.row);
    EXPECT_TRUE(console_cursor_visible());
    for (const auto &row : c.rows) {
      EXPECT_EQ(headless_row_text(row.first), padded(row.second))
          << "row " << row.first;
      // The first and the last column are both checked, so a row that is short or empty must still
      // have the text colour out to its edge.
      EXPECT_EQ(attribute_at(1, row.first), 7);
      EXPECT_EQ(attribute_at(80, row.first), 7);
    }
    // Second run from the same start, since the first one ended without a result.
    EXPECT_EQ(edited(c.old_text.c_str(), c.max_lines, keys), c.result);
  }
}

TEST_F(edit_text_test, other_extended_keys_do_nothing) {
  // press is used because press_script has no names for these keys. The x after them comes out in
  // front of "ab", which shows that they neither moved the cursor nor put in a character.
  press({extended(key_insert), extended(59), extended(134), 'x', key_escape});
  char *result = util.edit_text(heap_text("ab"), 100, "Names");
  EXPECT_STREQ(result, "xab");
  free(result);
}

TEST_F(edit_text_test, null_text_starts_empty_and_comes_back_empty) {
  waiting(nullptr, 100, "");
  EXPECT_EQ(console_cursor_column(), 1);
  EXPECT_EQ(console_cursor_row(), 10);
  EXPECT_EQ(headless_row_text(10), padded(""));
  // edited also fails on a null result, so a null text has to come back as an allocated empty one,
  // in both kinds of field.
  EXPECT_EQ(edited(nullptr, 100, ""), "");
  EXPECT_EQ(edited(nullptr, 1, ""), "");
}

TEST_F(edit_text_test, frame_caption_and_colours) {
  struct layout {
    int16_t max_lines;
    int bottom_row;
  };
  // The lower border stands right under the shown lines, on row 10 plus their number: 11 for one
  // line, 15 for five. Eleven lines reach row 21, and a field of 100 stays there because the view
  // does not grow further.
  for (layout l :
       {layout{1, 11}, layout{5, 15}, layout{11, 21}, layout{100, 21}}) {
    SCOPED_TRACE(l.max_lines);
    waiting("text", l.max_lines, "", "Room Description");
    // Rows 7 to 9 hold the caption box: four different corner characters, 205 along its upper and
    // lower edge, and 186 at both sides of the caption.
    EXPECT_EQ(character_at(1, 7), 201);
    EXPECT_EQ(character_at(80, 7), 187);
    EXPECT_EQ(character_at(40, 7), 205);
    EXPECT_EQ(character_at(1, 8), 186);
    EXPECT_EQ(character_at(80, 8), 186);
    EXPECT_EQ(character_at(1, 9), 200);
    EXPECT_EQ(character_at(80, 9), 188);
    EXPECT_EQ(character_at(40, 9), 205);
    // The lower border is a plain line over the full width, without corners, in the same colour as
    // the box.
    for (int column = 1; column <= 80; column++) {
      EXPECT_EQ(character_at(column, l.bottom_row), 205) << column;
      EXPECT_EQ(attribute_at(column, l.bottom_row), 5) << column;
      EXPECT_EQ(attribute_at(column, 7), 5) << column;
      EXPECT_EQ(attribute_at(column, 9), 5) << column;
    }
    // The caption has the 78 columns between the two sides, so the 80 that padded gives are cut to
    // that.
    EXPECT_EQ(headless_text_at(2, 8, 78),
              padded(" Editting Room Description...").substr(0, 78));
    EXPECT_EQ(attribute_at(2, 8), 13);
    EXPECT_EQ(attribute_at(79, 8), 13);
    EXPECT_EQ(attribute_at(1, 8), 5);
    EXPECT_EQ(headless_row_text(10), padded("text"));
    EXPECT_EQ(attribute_at(1, 10), 7);
    // Below the lower border the screen is as it was.
    if (l.bottom_row < 25) {
      EXPECT_EQ(attribute_at(1, l.bottom_row + 1), 7);
    }
  }
}

TEST_F(edit_text_test, a_long_field_name_is_cut_to_the_box) {
  std::string name(200, 'N');
  waiting("x", 1, "", name.c_str());
  // " Editting " takes 10 of the 78 inner columns, which leaves 68 for the name; the dots after it
  // are cut off as well.
  EXPECT_EQ(headless_text_at(2, 8, 78), " Editting " + std::string(68, 'N'));
  // The right side and the corner below must still stand: a name written past its room would have
  // run over them.
  EXPECT_EQ(character_at(80, 8), 186);
  EXPECT_EQ(attribute_at(80, 8), 5);
  EXPECT_EQ(character_at(1, 9), 200);
}

TEST_F(edit_text_test, rows_come_back_and_the_cursor_hides_after_esc) {
  // Rows differ in text, and neighbouring rows in colour, so a row that is restored in the wrong
  // place or without its attributes shows up below.
  for (int row = 1; row <= 25; row++) {
    std::string line = "under " + std::to_string(row);
    util.paint_rows(line.c_str(), static_cast<int16_t>(row),
                    static_cast<int16_t>(row), static_cast<int16_t>(row % 16));
  }
  std::vector<screen_cell> before(80 * 25);
  headless_read_screen(before.data());
  // The Enter makes a second line, so more than one row of the text area has changed by the time
  // Esc puts the old screen back.
  press_script("typed\r more" + esc);
  char *result = util.edit_text(heap_text("old"), 100, "Look Description");
  EXPECT_STREQ(result, "typed\n moreold");
  free(result);
  std::vector<screen_cell> after(80 * 25);
  headless_read_screen(after.data());
  // Compared cell by cell over the whole screen, so a remnant of the frame counts as much as one
  // of the text.
  for (size_t i = 0; i < before.size(); i++) {
    EXPECT_EQ(before[i].character, after[i].character) << i;
    EXPECT_EQ(before[i].attribute, after[i].attribute) << i;
  }
  EXPECT_FALSE(console_cursor_visible());
}

// A text that fills the buffer: fillers of short lines after a first line.
std::string full_text(const std::string &first_line, size_t total) {
  std::string text = first_line + "\n";
  // Lines of five bytes are added while they fit, and the rest, at most four bytes, is filled with
  // c's to meet the total exactly. For "short" and 11999 that is 6 bytes, 2398 lines and "ccc".
  // The total must not be smaller than the first line with its break, or the subtraction below
  // would wrap around.
  while (text.size() + 5 <= total)
    text += "bbbb\n";
  text += std::string(total - text.size(), 'c');
  return text;
}

// The message box that refuses a text, as it stands at its key: red frame,
// the two lines in light red on rows 11 and 12.
void expect_too_long_box(size_t length) {
  // Two opposite corners fix the place and the size of the box.
  EXPECT_EQ(character_at(19, 8), 201);
  EXPECT_EQ(attribute_at(19, 8), 4);
  EXPECT_EQ(character_at(61, 14), 188);
  EXPECT_EQ(headless_text_at(21, 10, 39), std::string(39, ' '));
  EXPECT_EQ(headless_text_at(21, 11, 39),
            padded("   This Text is Too Long to Edit").substr(0, 39));
  // The number shown is the length of the whole text, its line breaks included.
  EXPECT_EQ(
      headless_text_at(21, 12, 39),
      padded("   (" + std::to_string(length) + " Characters).").substr(0, 39));
  // The lines begin in column 21 with three blanks, so column 24 holds the first visible character
  // of both.
  EXPECT_EQ(attribute_at(24, 11), 12);
  EXPECT_EQ(attribute_at(24, 12), 12);
}

// What the buffer holds is the text with the breaks the wrap inserts into
// lines without a blank: a text that needs all 11999 characters opens, one
// character more is refused whole.
TEST_F(edit_text_test, a_text_that_just_fits_opens_one_more_is_refused) {
  // One byte of the buffer is kept for the closing zero: 12000 gives room for 11999 characters.
  const size_t room = scratch_buffer_size - 1;
  const std::string a100(100, 'a');
  // Inserted breaks use up room although they are not part of the text. The 100 a's need one break
  // after the 79th, so that text is one byte shorter than the room. The field without a blank
  // holds 11999 - 149 = 11850 characters, which is 150 lines of 79 with 149 breaks between them.
  struct {
    const char *what;
    std::string fits; // needs exactly the room
    int16_t max_lines;
    std::vector<std::pair<int, std::string>> rows; // shown once open
  } const cases[] = {
      {"short lines",
       full_text("short", room),
       100,
       {{10, "short"}, {11, "bbbb"}}},
      {"an unbreakable line, its break counted",
       full_text(a100, room - 1),
       100,
       {{10, std::string(79, 'a')}, {11, std::string(21, 'a')}, {12, "bbbb"}}},
      {"a one-line field without a blank: 149 breaks",
       std::string(room - 149, 'a'),
       1,
       {{10, std::string(79, 'a')}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    waiting(c.fits.c_str(), c.max_lines, "");
    EXPECT_EQ(character_at(1, 7), 201); // the editor's frame
    for (const auto &row : c.rows)
      EXPECT_EQ(headless_row_text(row.first), padded(row.second))
          << "row " << row.first;
    // The inserted breaks must be gone again from the text that comes back.
    EXPECT_EQ(edited(c.fits.c_str(), c.max_lines, ""), c.fits);

    // Refused in either kind of field.
    std::string longer = c.fits + "a";
    // The length decides and not the line limit, so the longer text is tried with both limits
    // whatever field the case itself is about.
    for (int16_t lines : {int16_t(1), int16_t(100)}) {
      SCOPED_TRACE(lines);
      headless_reset();
      // Row 7 is where the editor's frame would begin. The painted word still standing there shows
      // that the box came up in place of the editor.
      util.paint_rows("under", 7, 7, 3);
      char *handed = heap_text(longer);
      leave_waiting([&] { util.edit_text(handed, lines, "Look Description"); });
      free(handed);
      expect_too_long_box(longer.size());
      EXPECT_EQ(headless_row_text(7), padded("under")); // no editor frame
      EXPECT_FALSE(console_cursor_visible());
      // Any key closes the box; the very text comes back.
      headless_reset();
      // This one key has to close the box and end the call; a second request for a key would throw
      // and fail the test.
      headless_key('x');
      char *text = heap_text(longer);
      char *result = util.edit_text(text, lines, "Look Description");
      // Compares the pointers: the refused text is handed back itself and not as a copy, so it is
      // freed once, through result. The next check compares the characters.
      EXPECT_EQ(result, text);
      EXPECT_EQ(result, longer);
      EXPECT_EQ(headless_keys_left(), 0);
      EXPECT_EQ(headless_row_text(11), padded(""));
      free(result);
    }
  }
}

TEST_F(edit_text_test, the_break_a_key_would_need_counts_against_the_limit) {
  const size_t room = scratch_buffer_size - 1;
  std::string a79(79, 'a');
  // One byte free: the character fits, its break would not.
  std::string almost = full_text(a79, room - 1);
  // As the 80th character the x would need two bytes, its own and one for the break, and one is
  // free. The key is refused whole: the line and the cursor stay as they were.
  waiting(almost.c_str(), 100, "{end}x");
  EXPECT_EQ(headless_row_text(10), padded(a79));
  EXPECT_EQ(console_cursor_column(), 80);
  EXPECT_EQ(edited(almost.c_str(), 100, "{end}x"), almost);
  // Two bytes free: both fit, and the text is full.
  std::string roomy = full_text(a79, room - 2);
  // Byte 79 of the text is the break that ends the a's, so the tail begins with it and the x
  // stands alone on its new line.
  std::string expected = a79 + "\nx" + roomy.substr(79);
  EXPECT_EQ(edited(roomy.c_str(), 100, "{end}x"), expected);
  EXPECT_EQ(expected.size(), room);
  // A blank makes the break for free.
  std::string with_blank = full_text("a " + std::string(77, 'a'), room - 1);
  // 2 + 77 characters fill the line. The x makes 80, and the wrap turns the blank in column 2 into
  // the break, so the one free byte is enough.
  EXPECT_EQ(edited(with_blank.c_str(), 100, "{end}x"),
            "a\n" + std::string(77, 'a') + "x" + with_blank.substr(79));
}

TEST_F(edit_text_test, a_full_text_refuses_every_key_that_adds) {
  const size_t room = scratch_buffer_size - 1;
  std::string text = full_text("short", room);
  // Neither a character nor Enter finds room, at the start or at a line's end, and the text stays
  // as it was.
  EXPECT_EQ(edited(text.c_str(), 100, "x\r{end}y"), text);
  std::string deleted = text.substr(1);
  // Delete frees a single byte: the x takes it, the y is refused, and "short" becomes "xhort".
  EXPECT_EQ(edited(text.c_str(), 100, "{del}xy"), "x" + deleted);
}

// Every text of the stock areas goes through its field unchanged when the
// builder only looks, and takes a typed character where it has room.
TEST_F(edit_text_test, corpus_texts_come_back_unchanged) {
  if (shared_folder().empty())
    GTEST_SKIP() << "the shared corpus is not here; no stock texts to edit";
  int checked = 0;
  for (const char *file : {"school.are", "smurf.are", "limbo.are"}) {
    std::string path = shared_folder() + "/corpus/" + file;
    FILE *stream = fopen(path.c_str(), "r");
    ASSERT_NE(stream, nullptr) << path;
    area_class area;
    // Reading fills the lists mob_list, obj_list and room_list, which the loops below walk.
    read_area_file(area, stream);
    fclose(stream);

    // Pairs of a text and the line limit of its field. The pointers belong to the records, so the
    // texts are checked before close_area.
    std::vector<std::pair<const char *, int16_t>> fields;
    for (mob_class *m = mob_list; m != nullptr; m = m->next) {
      fields.push_back({m->names, 1});
      fields.push_back({m->short_description, 1});
      fields.push_back({m->long_description, 1});
      fields.push_back({m->look_description, 100});
    }
    for (obj_class *o = obj_list; o != nullptr; o = o->next) {
      fields.push_back({o->short_description, 1});
      fields.push_back({o->long_description, 1});
      for (extra_desc *e = o->extra_descriptions; e != nullptr; e = e->next)
        fields.push_back({e->description, 100});
    }
    for (room_class *r = room_list; r != nullptr; r = r->next) {
      fields.push_back({r->title, 1});
      fields.push_back({r->description, 100});
      for (const exit_entry &x : r->exits)
        fields.push_back({x.description, 100});
    }
    for (const auto &field : fields) {
      // A record may have no text at all; that counts as an empty one.
      std::string text = field.first == nullptr ? "" : field.first;
      SCOPED_TRACE(text);
      EXPECT_EQ(edited(text.c_str(), field.second, ""), text);
      // Where a full one-line field refuses the X, the Backspace stands at the start of the text
      // and does nothing, so the text comes back unchanged either way.
      EXPECT_EQ(edited(text.c_str(), field.second, "X\b"), text);
      size_t first_line = text.find('\n');
      if (first_line == std::string::npos)
        first_line = text.size();
      // The X is tried where it changes nothing but its own place. A first line of 78 characters
      // grows to 79 and still fits, while one of 79 would wrap. In a one-line field the whole text
      // must be shorter than 79, or the character might be refused.
      if (first_line < 79 && (field.second > 1 || text.size() < 79)) {
        EXPECT_EQ(edited(text.c_str(), field.second, "X"), "X" + text);
      }
      checked++;
    }
    area.close_area();
  }
  // Lists that came out empty would pass the loops without a single check; this count makes that a
  // failure.
  EXPECT_GT(checked, 100);
}

} // namespace
