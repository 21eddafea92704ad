// The help list: its window, rows in file order, opening, creating,
// dropping and deleting entries, and a load, edit and save that keeps the
// file's order with a new entry last.
#include <cstdio>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "editors/area_edit_menu.h"
#include "editors/help_list.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/help_entries.h"
#include "tests/editors/object_checks.h"

namespace {

// The cursor keys go through extended(), while Enter and Esc are queued as they are; the key lists
// below mix both with plain characters.
const int down = extended(key_down);
const int end = extended(key_end);
const int enter = key_enter;
const int esc = key_escape;

using texts = std::vector<std::string>;

// look() and run() differ in how the list ends. look() stops it while it still waits for a key, so
// its window stays on the screen to be read. run() needs keys that really leave the list.
class help_list_test : public editor_test {
protected:
  void look() {
    leave_waiting([&] { help_list_screen(area); });
  }
  void run(const std::vector<int> &keys) {
    // The last key has to be the one that closes the list. A key left over means that a screen
    // closed sooner than the script expects.
    press(keys);
    help_list_screen(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // The bar between the list's rows, judged at the rows' first column.
  int bar() { return bar_row(13, 8, 18); }
};

// Cuts or pads a row to the 56 columns from 13 to 68. "-1 GREETING" has 11 characters and gets 45
// blanks, so leftovers behind a short row fail the comparison too.
std::string row(const std::string &text) {
  std::string shown = text;
  shown.resize(56, ' ');
  return shown;
}

TEST_F(help_list_test, rows_in_file_order_and_the_footer) {
  // Ten words of 7 characters and five of 8, TOPIC0 to TOPIC14 with their blanks, make 110
  // characters, well past the 56 a row can show.
  std::string long_keywords;
  for (int i = 0; long_keywords.size() < 110; i++)
    long_keywords += "TOPIC" + std::to_string(i) + " ";
  add_help(0, "SALTMERE HARBOUR", "a harbour");
  add_help(-1, "GREETING");
  add_help(30, long_keywords.c_str());
  add_help(5, "TWO\nLINES");
  // Without keywords the row still has its level and the blank after it, "0 ".
  add_help(0, nullptr);
  look();
  EXPECT_TRUE(window_at(11, 6, 70, 22, 5));
  EXPECT_EQ(character_at(11, 20), 204); // the footer box hangs below
  EXPECT_EQ(headless_text_at(25, 21, 32), "Press 'C' to Create a Help Entry");
  EXPECT_EQ(colours_at(25, 21, 32), std::string(32, 'd'));
  // The sixth, empty row shows that nothing follows the five entries.
  const texts expected = {
      row("0 SALTMERE HARBOUR"), row("-1 GREETING"), row("30 " + long_keywords),
      row("5 TWO LINES"),        row("0 "),          row("")};
  for (size_t i = 0; i < expected.size(); i++)
    EXPECT_EQ(headless_text_at(13, 8 + static_cast<int>(i), 56), expected[i])
        << i;
  EXPECT_EQ(character_at(69, 10), ' '); // cut at the window
  EXPECT_EQ(bar(), 8);

  std::string text;
  // The text form keeps the long keywords whole where the window cuts them. Line breaks inside
  // keywords are blanks here too, so one line stays one entry, and no line break follows the last.
  help_list_text(text);
  EXPECT_EQ(text, "0 SALTMERE HARBOUR\n-1 GREETING\n30 " + long_keywords +
                      "\n5 TWO LINES\n0 ");
}

TEST_F(help_list_test, slash_searches_and_digits_do_nothing) {
  add_help(0, "SALTMERE HARBOUR");
  add_help(0, "TRAPDOOR CELLAR");
  add_help(10, "CELLAR KEY");
  // Levels are no vnums, so digits must not move the bar. The entries have levels 0, 0 and 10: a
  // number search would take "{down}01" or "{down}10" off row 1. The slash search ignores case and
  // finds CELLAR in row 1, then "n" goes on to row 2.
  struct {
    const char *keys;
    int row; // of the bar, from 0
  } const cases[] = {
      {"{down}01", 1}, {"/cellar\r", 1}, {"/cellar\rn", 2}, {"{down}10", 1}};
  for (const auto &c : cases) {
    fresh_screen();
    press_script(c.keys);
    look();
    EXPECT_EQ(bar(), 8 + c.row) << c.keys;
    EXPECT_EQ(headless_row_text(25), std::string(80, ' ')) << c.keys;
  }
}

TEST_F(help_list_test, enter_opens_the_entry_and_the_bar_stays_on_it) {
  add_help(0, "ONE");
  add_help(0, "TWO");
  add_help(0, "THREE");
  // Two downs reach THREE, Enter opens it, '1' asks for the level and the last Esc leaves the
  // editor, not the list. The bar is then at 8 + 2 = 10.
  press({down, down, enter, '1', '9', enter, esc});
  look();
  EXPECT_EQ(help_entries(), (texts{"0 ONE", "0 TWO", "9 THREE"}));
  EXPECT_EQ(bar(), 10);
  EXPECT_EQ(headless_text_at(13, 10, 8), "9 THREE ");
}

TEST_F(help_list_test, c_makes_an_entry_after_the_others) {
  add_help(3, "ONE");
  add_help(4, "TWO");
  // The first Esc closes the keyword text, the second the entry editor. The list stays open, with
  // the new entry at its default level 0.
  press({'C', '2', 'N', 'E', 'W', esc, esc});
  look();
  EXPECT_EQ(help_entries(), (texts{"3 ONE", "4 TWO", "0 NEW"}));
  EXPECT_EQ(bar(), 10);
  EXPECT_TRUE(messages().empty());

  // In an empty list too; Enter there leaves.
  fresh_screen();
  // Closing the area takes the two old entries and NEW away, so the list opens empty.
  area.close_area();
  area.area_number = 3;
  run({enter});
  run({'c', '2', 'A', esc, esc, esc});
  EXPECT_EQ(help_entries(), texts{"0 A"});
}

TEST_F(help_list_test, a_new_entry_left_without_keywords_is_asked_about) {
  add_help(0, "ONE");
  // Y drops it: the list is as it was, the bar back where it stood.
  for (int answer : {'Y', 'y'}) {
    fresh_screen();
    // Esc without keywords raises the drop question, and the answer goes straight to it.
    press({'C', esc, answer});
    look();
    EXPECT_EQ(help_entries(), texts{"0 ONE"});
    EXPECT_EQ(messages(), texts{"\n   Drop this Help Entry(Y/N)?"});
    EXPECT_EQ(bar(), 8);
  }
  // N stays in the editor, where keywords can still be given.
  fresh_screen();
  // Of the three Esc at the end, one closes the keyword text, one the entry and one the list.
  run({'C', esc, 'N', '2', 'T', 'W', 'O', esc, esc, esc});
  EXPECT_EQ(help_entries(), (texts{"0 ONE", "0 TWO"}));
  // Opened again later, it is an entry like the others.
  fresh_screen();
  // Three backspaces take TWO away. The entry is no longer new, so leaving it is refused instead
  // of offering the drop; the blank closes that message, and X makes the entry fit to leave.
  run({down, enter, '2', end, key_backspace, key_backspace, key_backspace, esc,
       esc, ' ', '2', 'X', esc, esc, esc});
  EXPECT_EQ(messages(),
            texts{"\n   Keywords May not be Empty\n   or Start with $."});
  EXPECT_EQ(help_entries(), (texts{"0 ONE", "0 X"}));
}

TEST_F(help_list_test, star_deletes_after_the_question) {
  add_help(0, "ONE");
  add_help(0, "TWO");
  add_help(0, "THREE");
  // After 'n' the entry is still open, so Esc goes back to the list. The bar has stayed on THREE,
  // and Enter opens the same entry for the second question.
  press({down, down, enter, '*', 'n', esc, enter, '*', 'Y'});
  look();
  EXPECT_EQ(help_entries(), (texts{"0 ONE", "0 TWO"}));
  EXPECT_EQ(messages(), (texts{"\n      Delete this Help Entry(Y/N)?",
                               "\n      Delete this Help Entry(Y/N)?"}));
  EXPECT_EQ(bar(), 9); // one up from the row deleted
}

TEST_F(help_list_test, the_area_edit_menu_opens_it) {
  add_help(2, "SALTMERE");
  // One step up from where the menu starts stands the help list.
  press({extended(key_up), enter});
  leave_waiting([&] { area_edit_menu(area); });
  EXPECT_EQ(headless_text_at(13, 8, 11), "2 SALTMERE ");
  EXPECT_EQ(headless_text_at(25, 21, 32), "Press 'C' to Create a Help Entry");
}

TEST_F(help_list_test, a_load_edit_and_save_keeps_the_files_order) {
  const std::string file_start = "\n#AREA {All} Tester  The Helps~\n";
  const std::string blocks_after =
      "\n\n#MOBILES\n#0\n\n\n#OBJECTS\n#0\n\n\n#ROOMS\n#0\n\n\n#RESETS\nS\n"
      "\n\n#SHOPS\n0\n\n\n#SPECIALS\nS\n\n#$\n\n";
  write_file("helps.are",
             file_start +
                 "\n\n#HELPS\n1 FIRST~\nfirst\n~\n-1 SECOND~\nsecond\n~\n"
                 "3 THIRD~\nthird\n~\n0 $~\n" +
                 blocks_after);
  area.close_area();
  FILE *stream = fopen("helps.are", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_opened_area(area, "helps.are", stream, failure));
  // The closing "0 $~" ends the section and makes no entry.
  EXPECT_EQ(help_entries(), (texts{"1 FIRST", "-1 SECOND", "3 THIRD"}));

  // The second's text gets a line; a new entry is made.
  run({down, enter, '3', end, enter, 'n', 'e', 'w', esc, esc,
       'C',  '1',   '1', '5', enter, '2', 'L', 'A', 'S', 'T',
       esc,  '3',   'l', 'a', 's',   't', esc, esc, esc});
  ASSERT_TRUE(save_current_area(area));
  // The whole file is compared, so the untouched header and the empty sections after the helps
  // must come back unchanged as well.
  EXPECT_EQ(read_file("helps.are"),
            file_start +
                "\n\n#HELPS\n1 FIRST~\nfirst\n~\n-1 SECOND~\nsecond\nnew\n~\n"
                "3 THIRD~\nthird\n~\n15 LAST~\nlast\n~\n0 $~\n" +
                blocks_after);

  // Read once more from an emptied area, the order can come from nothing but the saved file.
  area.close_area();
  stream = fopen("helps.are", "r");
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(read_opened_area(area, "helps.are", stream, failure));
  EXPECT_EQ(help_entries(),
            (texts{"1 FIRST", "-1 SECOND", "3 THIRD", "15 LAST"}));
}

} // namespace
