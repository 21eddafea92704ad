// The mob, object and put reset editors, the equipment and inventory of a
// mob reset with their windows, and the question on leaving a reset that
// names no record where the game needs one.
#include <functional>
#include <string>
#include <vector>

#include "editors/editor_screen.h"
#include "editors/reset_editors.h"
#include "tests/editors/room_reset_checks.h"

namespace {

// Cursor keys need extended() before they go into a key script, while Enter and Esc are used as
// they stand.
const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

// Compared whole with what messages() returns, so the line breaks and the three leading spaces on
// each line count.
const std::string incomplete =
    "\n   The Reset is not Complete and\n   will be Deleted.  Continue(Y/N)?";

// Rows of the group without a member are blank.
void expect_blank(int left, int row, int right) {
  EXPECT_EQ(headless_text_at(left, row, right - left + 1),
            std::string(static_cast<size_t>(right - left + 1), ' '))
      << row << ":" << left;
}

// An empty text stands for a row that must be blank, so a table of cases can hold both kinds of
// row in one string.
void expect_group_row(int left, int row, int right, const std::string &text) {
  if (text.empty())
    expect_blank(left, row, right);
  else
    expect_value(left, row, right, text);
}

// Every test starts from the same four objects, two mobiles and two rooms. They are added highest
// vnum first, but the tests count on lists that run upwards: in an object picker row 0 is 3100 and
// row 1 is 3101. A record added here shifts those rows and with them the key scripts.
class reset_editor_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    add_object(3103, "a helmet");
    add_object(3102, "a shield");
    add_object(3101, "a loaf of bread");
    add_object(3100, "a sword");
    add_mobile(3001, "the captain");
    add_mobile(3000, "a city guard");
    add_room(301, "A Hall");
    add_room(300, "The Gate");
  }
  // An 'M' reset of the guard in the gate with the letters of its group,
  // objects 3100, 3101, ... in turn.
  reset_class *mob_with_group(const std::string &letters) {
    // add_reset puts each reset behind the last one, so the group is whatever follows this 'M'.
    // "EGE" gives E3100, G3101 and E3102, each with count 1 and arg3 0, which for equipment is the
    // location "Light". A test that adds another 'M' afterwards closes the group.
    reset_class *m = add_reset('M', 3000, 300);
    int16_t object = 3100;
    for (char letter : letters)
      add_reset(letter, object++, 0);
    return m;
  }
  // For key scripts that do not end the editor: the checks then see its screen or window still
  // standing. Where the return value matters, the tests call the editor directly with a script
  // that ends in Esc or '*'.
  void show(const std::function<void()> &run) { leave_waiting(run); }
};

TEST_F(reset_editor_test, a_new_mob_reset_shows_none_and_count_one) {
  reset_class *m = append_reset('M');
  show([&] { mob_reset_editor(*m); });
  // The tildes in a label are marks for the helper and are not on the screen: "~2~. To Room:" is
  // read there as "2. To Room:". The numbers are the first column, the row and the label's last
  // column.
  expect_label(63, 1, 80, "'~*' to Delete");
  expect_label(1, 2, 10, "~1~. Mobile:");
  expect_label(1, 4, 11, "~2~. To Room:");
  expect_label(1, 6, 9, "~3~. Count:");
  expect_label(1, 8, 12, "~4~. Equipment");
  expect_label(41, 8, 80, "~5~. Inventory");
  expect_value(12, 2, 80, "(None)");
  expect_value(13, 4, 80, "(None)");
  expect_value(11, 6, 80, "1");
  // The rows 9 to 25 are where a group would stand. A new reset has none, so both columns must be
  // empty across the full width.
  for (int row = 9; row <= 25; row++)
    EXPECT_EQ(headless_row_text(row), std::string(80, ' ')) << row;
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(reset_editor_test, the_group_stands_equipment_left_inventory_right) {
  // E1, G1, E2, then the next mobile's equipment.
  reset_class *m = mob_with_group("EGE");
  // Added as an 'E' and turned into a 'G' afterwards, so it keeps an arg3 of 5. It must still
  // stand on the right: the command letter decides the column.
  add_reset('E', 3199, 5)->command = 'G'; // an object the area lacks
  // The second 'M' ends the group. The helmet behind it belongs to 3001 and must not turn up on
  // row 11 of the left column.
  add_reset('M', 3001, 301);
  add_reset('E', 3103, 0);
  show([&] { mob_reset_editor(*m); });
  expect_value(12, 2, 80, "#3000: a city guard");
  expect_value(13, 4, 80, "#300: The Gate");
  expect_value(1, 9, 39, "#3100: a sword");
  expect_value(1, 10, 39, "#3102: a shield");
  expect_blank(1, 11, 39);
  expect_value(41, 9, 80, "#3101: a loaf of bread");
  expect_value(41, 10, 80, "#3199: (Unknown)");
  expect_blank(41, 11, 80);
  EXPECT_EQ(headless_row_text(12), std::string(80, ' '));
}

// A column has 17 rows, 9 to 25. Up to 17 members fit; with more, the first 16 are shown and row
// 25 gives the rest: 18 leaves 18 - 16 = 2, and 40 leaves 24. The two columns are cut
// independently, so one may be full while the other is short.
TEST_F(reset_editor_test, a_group_too_long_for_the_screen_says_how_many_more) {
  struct {
    int equipment, inventory;
    const char *left_last, *right_last; // row 25
  } cases[] = {
      {17, 0, "#3100: a sword", ""},
      {18, 1, "+ 2 more", ""},
      {3, 17, "", "#3100: a sword"},
      {0, 40, "", "+ 24 more"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.equipment) + "/" +
                 std::to_string(c.inventory));
    fresh_screen();
    reset_class *m = add_reset('M', 3000, 300);
    for (int i = 0; i < c.equipment; i++)
      add_reset('E', 3100, 0);
    for (int i = 0; i < c.inventory; i++)
      add_reset('G', 3100, 0);
    show([&] { mob_reset_editor(*m); });
    expect_group_row(1, 25, 39, c.left_last);
    expect_group_row(41, 25, 80, c.right_last);
    // At 18 members row 25 holds the "more" line, so only 16 rows show an object; at 17 the last
    // row is still an object.
    int left_rows = c.equipment > 17 ? 16 : c.equipment;
    for (int row = 9; row < 9 + left_rows; row++)
      expect_value(1, row, 39, "#3100: a sword");
    // Deleting a reset takes it out of its list and moves the head on, which is what ends this
    // loop. The next case then starts with an empty list.
    while (mob_resets != nullptr)
      delete mob_resets;
  }
}

TEST_F(reset_editor_test, mob_reset_keys) {
  reset_class *m = add_reset('M', 3000, 300);
  // The keys are queued before the editor runs and read by it one after another, so a script has
  // to be complete before the call.
  press({'1'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_TRUE(window_corners(21, 6, 59, 20, 4)); // no "(None)" line
  EXPECT_EQ(headless_text_at(23, 8, 19), "#3000: a city guard");
  EXPECT_EQ(attribute_at(23, 8), 15);

  fresh_screen();
  // '1' moves from 3000 to 3001 and '2' from 300 to 301, as each picker opens with its bar on the
  // current record. The first digit of the count replaces the old 1: had the digits been added
  // behind it, three places would give 110 and not 100.
  press({'1', down, enter, '2', down, enter, '3', '1', '0', '0', '0', enter,
         esc});
  EXPECT_EQ(mob_reset_editor(*m), editor_keep);
  EXPECT_EQ(m->arg1, 3001);
  EXPECT_EQ(m->arg3, 301);
  EXPECT_EQ(m->arg2, 100); // the fourth digit is refused
  EXPECT_TRUE(screen_is_blank());

  // Esc in a picker or the count keeps the value.
  fresh_screen();
  // The bar is moved up before Esc, so a picker that stored the row under the bar on leaving would
  // be caught. The last Esc leaves the editor itself.
  press({'1', up, esc, '2', esc, '3', esc, esc});
  EXPECT_EQ(mob_reset_editor(*m), editor_keep);
  EXPECT_EQ(m->arg1, 3001);
  EXPECT_EQ(m->arg3, 301);
  EXPECT_EQ(m->arg2, 100);

  fresh_screen();
  // 'x' and '6' mean nothing here and are passed over; '*' then ends the editor with a request to
  // delete, while the reset stays in the list.
  press({'x', '6', '*'});
  EXPECT_EQ(mob_reset_editor(*m), editor_delete);
  EXPECT_TRUE(screen_is_blank());
  EXPECT_EQ(mob_resets, m); // the caller deletes
}

TEST_F(reset_editor_test, object_and_put_reset_screens) {
  reset_class *o = add_reset('O', 3100, 300);
  o->arg2 = 3;
  show([&] { object_reset_editor(*o); });
  expect_label(63, 1, 80, "'~*' to Delete");
  expect_label(1, 2, 10, "~1~. Object:");
  expect_label(1, 4, 11, "~2~. To Room:");
  expect_label(1, 6, 9, "~3~. Count:");
  expect_value(12, 2, 80, "#3100: a sword");
  expect_value(13, 4, 80, "#300: The Gate");
  expect_value(11, 6, 80, "3");
  // An object reset has no group, so row 8, which holds the two headings in the mob editor, stays
  // empty.
  EXPECT_EQ(headless_row_text(8), std::string(80, ' '));

  fresh_screen();
  // In a put reset arg3 is the vnum of the object to put into, not a room. Its label is two
  // columns longer, so the value starts at column 15 and not 13.
  reset_class *p = add_reset('P', 3101, 3199);
  show([&] { put_reset_editor(*p); });
  expect_label(1, 2, 10, "~1~. Object:");
  expect_label(1, 4, 13, "~2~. To Object:");
  expect_value(12, 2, 80, "#3101: a loaf of bread");
  expect_value(15, 4, 80, "#3199: (Unknown)");
  expect_value(11, 6, 80, "1");

  // Objects: 3100 .. 3103 in list order.
  fresh_screen();
  press({'1', down, enter, '2', down, enter, '3', '4', '2', enter, esc});
  EXPECT_EQ(object_reset_editor(*o), editor_keep);
  EXPECT_EQ(o->arg1, 3101);
  EXPECT_EQ(o->arg3, 301);
  EXPECT_EQ(o->arg2, 42);
  fresh_screen();
  // The container 3199 is unknown, so the bar starts on row 0 and Up leaves it there: 3100 is
  // chosen, not 3103 from the other end. The choice is kept in the reset although the editor ends
  // with '*'.
  press({'2', up, enter, '1', esc, '*'});
  EXPECT_EQ(put_reset_editor(*p), editor_delete);
  EXPECT_EQ(p->arg3, 3100); // an unknown vnum starts the bar on row 0
  EXPECT_EQ(p->arg1, 3101);
}

// The lists behind '4' and '5' each show one letter of the group and close up over the other, so
// the shield of the third member stands on row 1 of the equipment.
TEST_F(reset_editor_test, the_equipment_list_shows_only_equipment) {
  reset_class *m = mob_with_group("EGE");
  press({'4'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_TRUE(window_corners(21, 6, 59, 22, 8));
  EXPECT_EQ(headless_text_at(23, 21, 35),
            "Press 'C' to Add an Equipment Reset");
  EXPECT_EQ(attribute_at(23, 21), 15);
  EXPECT_EQ(headless_text_at(23, 8, 16), "#3100: a sword  ");
  EXPECT_EQ(headless_text_at(23, 9, 16), "#3102: a shield ");
  EXPECT_EQ(headless_text_at(23, 10, 16), std::string(16, ' '));
  EXPECT_EQ(attribute_at(23, 8), 15); // the bar on row 0

  fresh_screen();
  press({'5'});
  show([&] { mob_reset_editor(*m); });
  // The shorter line is centred in the same 35 columns: (35 - 29) / 2 = 3, so it starts at 26 and
  // not 23.
  EXPECT_EQ(headless_text_at(26, 21, 29), "Press 'C' to Add a Give Reset");
  EXPECT_EQ(headless_text_at(23, 8, 22), "#3101: a loaf of bread");
  EXPECT_EQ(headless_text_at(23, 9, 6), "      ");
}

// A row of the list is not a position in the group: row 1 is the third member, because the 'G'
// between the two is skipped. Taking the row as a position would edit G3101.
TEST_F(reset_editor_test, row_one_of_the_equipment_edits_the_second_e) {
  reset_class *m = mob_with_group("EGE");
  press({'4', down, enter});
  show([&] { mob_reset_editor(*m); });
  EXPECT_TRUE(window_corners(21, 8, 60, 16, 8));
  expect_marked(23, 10, "~1~. Object:", '7', '9');
  expect_marked(23, 11, "~2~. Wear Location:", '7', '9');
  expect_marked(23, 12, "~3~. Count:", '7', '9');
  expect_marked(23, 14, "~*~. Delete this Equipment Reset", '7', '9');
  expect_value(34, 10, 58, "#3102: a shield");
  expect_value(41, 11, 58, "Light");
  expect_value(33, 12, 58, "1");
  // The value fields run to column 58; the right side of the window at column 60 must be untouched
  // by them.
  EXPECT_EQ(character_at(60, 10), 186);

  fresh_screen();
  // The count becomes 5 and two steps down from location 0 give location 2. The three Escs leave
  // the window, the equipment list and the mob editor, in that order.
  press({'4', down, enter, '3', '5', enter, '2', down, down, enter, esc, esc,
         esc});
  EXPECT_EQ(mob_reset_editor(*m), editor_keep);
  EXPECT_EQ(reset_list_text(mob_resets),
            "M3000,1,300 E3100,1,0 G3101,1,0 E3102,5,2");
}

TEST_F(reset_editor_test, the_wear_locations_open_in_blue) {
  // The window works on the reset alone and needs no 'M' in front of it.
  reset_class *e = add_reset('E', 3100, 3);
  press({'2'});
  show([&] { equipment_reset_editor(*e); });
  EXPECT_TRUE(window_corners(28, 6, 52, 20, 1));
  // Location 0 is on row 8, so location 3 is on row 8 + 3 = 11.
  EXPECT_EQ(headless_text_at(30, 11, 6), "Neck 1");
  EXPECT_EQ(attribute_at(30, 11), 15); // the bar on the current location
  fresh_screen();
  // A location beyond the known ones must be shown as unknown rather than looked up.
  e->arg3 = 99;
  show([&] { equipment_reset_editor(*e); });
  expect_value(41, 11, 58, "(Unknown)");
}

TEST_F(reset_editor_test, the_give_window) {
  reset_class *g = add_reset('G', 3199, 0);
  g->arg2 = 12;
  show([&] { give_reset_editor(*g); });
  EXPECT_TRUE(window_corners(21, 9, 60, 16, 8));
  expect_marked(23, 11, "~1~. Object:", '7', '9');
  expect_marked(23, 12, "~2~. Count:", '7', '9');
  expect_marked(23, 14, "~*~. Delete this Give Reset", '7', '9');
  expect_value(34, 11, 58, "#3199: (Unknown)");
  expect_value(33, 12, 58, "12");

  fresh_screen();
  // With a pattern behind the window, a cell that is not put back on leaving shows up; on a blank
  // screen it could go unnoticed.
  paint_pattern();
  std::string before = screen_cells();
  // Four nines are typed and the count takes three, so it ends at 999.
  press({'1', down, enter, '2', '9', '9', '9', '9', enter, esc});
  EXPECT_EQ(give_reset_editor(*g), editor_keep);
  EXPECT_EQ(g->arg1, 3101);
  EXPECT_EQ(g->arg2, 999);
  EXPECT_EQ(screen_cells(), before);
  press({'*'});
  EXPECT_EQ(give_reset_editor(*g), editor_delete);
}

TEST_F(reset_editor_test, a_mobile_without_equipment_gets_its_first) {
  reset_class *m = mob_with_group("G");
  add_reset('M', 3001, 301);
  press({'4'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_TRUE(window_corners(21, 6, 59, 22, 8));
  for (int row = 8; row <= 18; row++)
    EXPECT_EQ(headless_text_at(22, row, 37), std::string(37, ' ')) << row;
  EXPECT_EQ(attribute_at(37, 7), 0); // nothing hidden above or below
  EXPECT_EQ(attribute_at(37, 19), 0);
  EXPECT_EQ(headless_text_at(23, 21, 35),
            "Press 'C' to Add an Equipment Reset");
  EXPECT_EQ(colours_at(23, 21, 35), std::string(35, 'f'));

  // Enter on the empty list leaves it; 'C' opens the new reset's window.
  fresh_screen();
  press({'4', enter, '4', 'C'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_TRUE(window_corners(21, 8, 60, 16, 8));
  expect_value(34, 10, 58, "(None)");
  expect_value(41, 11, 58, "Light");
  expect_value(33, 12, 58, "1");
  // The new 'E' goes right behind its 'M', in front of the 'G'. Put at the end of the whole list
  // it would belong to 3001.
  EXPECT_EQ(reset_list_text(mob_resets),
            "M3000,1,300 E0,1,0 G3100,1,0 M3001,1,301");
}

TEST_F(reset_editor_test, c_adds_the_first_of_the_group) {
  reset_class *m = mob_with_group("EG");
  add_reset('M', 3001, 301);
  press({'4', 'C'});
  show([&] { mob_reset_editor(*m); });
  expect_value(34, 10, 58, "(None)");
  expect_value(41, 11, 58, "Light");
  expect_value(33, 12, 58, "1");
  EXPECT_EQ(reset_list_text(mob_resets),
            "M3000,1,300 E0,1,0 E3100,1,0 G3101,1,0 M3001,1,301");

  // Given an object, it is the list's first row; a give reset likewise.
  fresh_screen();
  // The 'M' of 3001 behind the group is what stops this loop, so it has to stay in the list.
  while (m->next->command != 'M')
    delete m->next;
  // This 'G' now belongs to 3001 and must come out unchanged, with neither new reset placed behind
  // it.
  add_reset('G', 3101, 0);
  // First 'c' adds equipment, which takes 3100 from row 0, and two Escs return to the mob editor.
  // Then 'C' adds a give reset with 3101 from row 1. One Esc returns to the give list, which is
  // still up for the check below. The give reset was added last, so it stands before the
  // equipment.
  press({'4', 'c', '1', enter, esc, esc, '5', 'C', '1', down, enter, esc, '5'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_EQ(reset_list_text(mob_resets),
            "M3000,1,300 G3101,1,0 E3100,1,0 M3001,1,301 G3101,1,0");
  EXPECT_EQ(headless_text_at(23, 8, 22), "#3101: a loaf of bread");
  EXPECT_TRUE(messages().empty());
}

TEST_F(reset_editor_test, star_in_a_window_deletes_that_one_reset) {
  reset_class *m = mob_with_group("GGG");
  // Row 2 is G3102. A single member goes at once, without a question, and the bar moves to the row
  // above.
  press({'5', down, down, enter, '*'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_EQ(reset_list_text(mob_resets), "M3000,1,300 G3100,1,0 G3101,1,0");
  EXPECT_EQ(bar_row(23, 8, 18), 9); // row 2 deleted, back on row 1
  EXPECT_EQ(headless_text_at(23, 9, 22), "#3101: a loaf of bread");

  // The screen behind the list shows the group as it is now.
  fresh_screen();
  press({'5', enter, '*', esc});
  show([&] { mob_reset_editor(*m); });
  expect_value(41, 9, 80, "#3101: a loaf of bread");
  expect_blank(41, 10, 80);
  EXPECT_TRUE(messages().empty());
}

// One way to leave an editor: the reset's letter and values, the editor to run on it, and whether
// Esc has to ask first.
struct leaving_case {
  const char *name;
  char letter;
  int16_t arg1, arg3;
  int16_t (*editor)(reset_class &);
  bool asks;
};

// Only a vnum of 0 or below counts as naming nothing; 3999 and 399 are not in the area but are
// still complete. For equipment arg3 is a wear location, where 0 is valid, and a give reset is
// judged by its object alone.
const leaving_case leaving_cases[] = {
    {"mob without mobile", 'M', 0, 300, mob_reset_editor, true},
    {"mob without room", 'M', 3000, -1, mob_reset_editor, true},
    {"mob complete", 'M', 3000, 300, mob_reset_editor, false},
    {"mob of an unknown mobile", 'M', 3999, 399, mob_reset_editor, false},
    {"object without object", 'O', 0, 300, object_reset_editor, true},
    {"object without room", 'O', 3100, 0, object_reset_editor, true},
    {"object complete", 'O', 3100, 300, object_reset_editor, false},
    {"put without object", 'P', -4, 3102, put_reset_editor, true},
    {"put without container", 'P', 3100, 0, put_reset_editor, true},
    {"put complete", 'P', 3100, 3102, put_reset_editor, false},
    {"equipment without object", 'E', 0, 5, equipment_reset_editor, true},
    {"equipment at location 0", 'E', 3100, 0, equipment_reset_editor, false},
    {"give without object", 'G', 0, 0, give_reset_editor, true},
    {"give complete", 'G', 3100, 0, give_reset_editor, false},
};

TEST_F(reset_editor_test, leaving_an_incomplete_reset_asks_first) {
  for (const leaving_case &c : leaving_cases) {
    for (int answer : {'Y', 'y', 'N', 'x'}) {
      SCOPED_TRACE(std::string(c.name) + " " + char(answer));
      fresh_screen();
      reset_class *owner = nullptr;
      // Equipment and give resets stand in the mob list, so they get an 'M' to belong to. It must
      // outlive them.
      if (c.letter == 'E' || c.letter == 'G')
        owner = add_reset('M', 3000, 300);
      reset_class *reset = add_reset(c.letter, c.arg1, c.arg3);
      // The address of the list's head is taken rather than the reset, because the reset may be
      // gone when the editor returns.
      reset_class **list = reset_list_of(c.letter);
      if (c.letter == 'M') {
        add_reset('E', 3100, 0); // its group
        add_reset('G', 3101, 0);
      }
      add_reset('M', 3001, 301); // not its group
      bool yes = answer == 'Y' || answer == 'y';
      // Without a question Esc leaves at once; after any answer but yes
      // the editor is still there, and '*' asks the same question again,
      // answered yes.
      press({esc});
      if (c.asks)
        press({answer});
      if (c.asks && !yes)
        press({'*', 'y'});
      int16_t result = c.editor(*reset);
      EXPECT_EQ(headless_keys_left(), 0);
      if (!c.asks) {
        EXPECT_EQ(result, editor_keep);
        EXPECT_TRUE(messages().empty());
      } else {
        // A yes at once leaves one question on record; any other answer leaves two, the second
        // from '*'.
        std::vector<std::string> asked(yes ? 1 : 2, incomplete);
        EXPECT_EQ(messages(), asked);
        EXPECT_EQ(result, editor_deleted_itself);
      }
      int count = count_resets(*list);
      // A mob case holds four resets: itself, its two members and M3001. An object or put reset is
      // alone in its list. Equipment and give cases hold three: the owner, the reset and M3001.
      int expected = c.letter == 'M'                      ? 4
                     : c.letter == 'O' || c.letter == 'P' ? 1
                                                          : 3;
      if (c.asks) {
        // An 'M' reset goes with its group, nothing beyond it.
        expected = c.letter == 'M' ? 1 : expected - 1;
        if (c.letter == 'M') {
          EXPECT_EQ(reset_list_text(mob_resets), "M3001,1,301");
        }
      }
      EXPECT_EQ(count, expected);
      if (owner != nullptr) {
        EXPECT_EQ(mob_resets, owner);
      }
      // The counts above hold only for lists that start empty, so all three are cleared after each
      // answer.
      while (mob_resets != nullptr)
        delete mob_resets;
      while (obj_resets != nullptr)
        delete obj_resets;
      while (put_resets != nullptr)
        delete put_resets;
    }
  }
}

TEST_F(reset_editor_test, the_question_stands_over_the_editor) {
  reset_class *o = append_reset('O');
  press({esc});
  show([&] { object_reset_editor(*o); });
  EXPECT_TRUE(window_corners(19, 8, 61, 14, 4));
  // The text's leading newline leaves one row empty, so the two lines stand on rows 11 and 12 of a
  // window that begins on row 8.
  EXPECT_EQ(headless_text_at(21, 11, 32), "   The Reset is not Complete and");
  EXPECT_EQ(headless_text_at(21, 12, 35),
            "   will be Deleted.  Continue(Y/N)?");
  expect_label(1, 2, 10, "~1~. Object:");
}

TEST_F(reset_editor_test, an_incomplete_member_deleted_from_its_list) {
  reset_class *m = mob_with_group("EE");
  // 'C', then Esc at once: the new reset names no object.
  press({'4', down, 'C', esc, 'y'});
  show([&] { mob_reset_editor(*m); });
  EXPECT_EQ(messages(), std::vector<std::string>{incomplete});
  EXPECT_EQ(reset_list_text(mob_resets), "M3000,1,300 E3100,1,0 E3101,1,0");
  EXPECT_EQ(bar_row(23, 8, 18), 8);

  // One made incomplete on row 1: the bar comes back one up.
  fresh_screen();
  // Esc leaves the object picker without a choice, the next Esc asks, 'n' returns to the window,
  // and Esc with 'Y' deletes. That makes two questions.
  press({'4', down, enter, '1', esc, esc, 'n', esc, 'Y'});
  // The keys are only queued so far, so the second 'E' can still be changed before the editor
  // opens it.
  m->next->next->arg1 = 0;
  show([&] { mob_reset_editor(*m); });
  EXPECT_EQ(messages(), (std::vector<std::string>{incomplete, incomplete}));
  EXPECT_EQ(reset_list_text(mob_resets), "M3000,1,300 E3100,1,0");
  EXPECT_EQ(bar_row(23, 8, 18), 8);
}

} // namespace
