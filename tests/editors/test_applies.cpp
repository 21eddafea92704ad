// The apply list of an object, the apply editor window and the apply text.
#include <string>
#include <vector>

#include "editors/applies.h"
#include "editors/editor_screen.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/object_checks.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int page_down = extended(key_page_down);
const int enter = key_enter;
const int esc = key_escape;

class applies_test : public editor_test {
protected:
  // The keys must close the list themselves, since a read past the end of the script throws. The
  // count afterwards catches the opposite case, a list that closed before it had used them.
  void run_list(obj_class &object, const std::vector<int> &keys) {
    press(keys);
    apply_list(object);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  apply_entry *add_apply(obj_class &object, int16_t location,
                         int16_t modifier) {
    // Walks the links rather than the entries, so an empty list and a filled one are extended the
    // same way. The tests rely on this order: the first apply added is the first row.
    apply_entry **link = &object.applies;
    while (*link != nullptr)
      link = &(*link)->next;
    *link = new apply_entry;
    (*link)->location = location;
    (*link)->modifier = modifier;
    return *link;
  }
  std::vector<std::pair<int, int>> applies_of(const obj_class &object) {
    std::vector<std::pair<int, int>> found;
    for (const apply_entry *p = object.applies; p != nullptr; p = p->next)
      found.emplace_back(p->location, p->modifier);
    return found;
  }
};

using pairs = std::vector<std::pair<int, int>>;

TEST_F(applies_test, an_empty_list_with_its_footer) {
  obj_class object(3000);
  // No key is queued, so the list is left at its first wait with its window still on the screen to
  // be read.
  leave_waiting([&] { apply_list(object); });
  EXPECT_TRUE(window_at(21, 6, 59, 22, 8));
  EXPECT_EQ(character_at(21, 20), 204); // the footer box hangs below
  EXPECT_EQ(headless_text_at(26, 21, 28), "Press 'C' to Add a New Apply");
  EXPECT_EQ(colours_at(26, 21, 28), std::string(28, 'f'));
  for (int row = 8; row <= 18; row++)
    EXPECT_EQ(headless_text_at(23, row, 35), std::string(35, ' '));
  fresh_screen();
  run_list(object, {enter}); // Enter on an empty list leaves
  EXPECT_TRUE(screen_is_blank());
}

TEST_F(applies_test, c_adds_an_apply_and_opens_its_editor) {
  obj_class object(3000);
  press({'C'});
  leave_waiting([&] { apply_list(object); });
  ASSERT_NE(object.applies, nullptr);
  EXPECT_EQ(object.applies->location, 0);
  // A new apply starts as location 0 with modifier 1, which the editor shows as "None" and "1".
  EXPECT_EQ(object.applies->modifier, 1);
  EXPECT_TRUE(window_at(22, 9, 59, 16, 8));
  expect_window_line(24, 11, "~1~. Apply:");
  expect_window_line(24, 12, "~2~. By:");
  EXPECT_EQ(headless_text_at(24, 13, 20), std::string(20, ' '));
  expect_window_line(24, 14, "~*~. Delete this Apply");
  expect_value(34, 11, 58, "None");
  expect_value(31, 12, 58, "1");

  // Esc keeps it; the list shows its text.
  fresh_screen();
  obj_class other(3001);
  press({'c', esc});
  leave_waiting([&] { apply_list(other); });
  EXPECT_EQ(applies_of(other), (pairs{{0, 1}}));
  EXPECT_EQ(headless_text_at(23, 8, 12), "None by 1   ");
  EXPECT_EQ(bar_row(23, 8, 18), 8);
}

TEST_F(applies_test, the_editor_keys) {
  // Each case starts inside the editor of an apply {1, 4}. The first character typed replaces the
  // old modifier, so '-', '5' gives -5, while Enter alone keeps 4. Four characters fit, sign
  // included: five nines stop at 9999, and a minus with four nines stops at -999. Esc in the
  // picker keeps location 1, and Page Up goes from 1 to 0.
  struct {
    std::vector<int> keys;
    pairs expected;
  } cases[] = {
      {{'1', down, enter}, {{2, 4}}}, // Dexterity
      {{'1', esc}, {{1, 4}}},
      {{'1', extended(key_page_up), enter}, {{0, 4}}},
      {{'2', '-', '5', enter}, {{1, -5}}},
      {{'2', '9', '9', '9', '9', '9', enter}, {{1, 9999}}}, // width 3
      {{'2', '-', '9', '9', '9', '9', enter}, {{1, -999}}},
      {{'2', enter}, {{1, 4}}},
      {{'x', '!', '0'}, {{1, 4}}},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class object(3000);
    add_apply(object, 1, 4);
    // The first Enter opens the only apply; the two Esc added at the end close the editor and then
    // the list.
    std::vector<int> keys = {enter};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back(esc);
    keys.push_back(esc);
    run_list(object, keys);
    EXPECT_EQ(applies_of(object), c.expected);
  }
  // The location picker in the object colours, on the current location;
  // the editor shows the new values when it is back.
  fresh_screen();
  obj_class object(3000);
  add_apply(object, 3, 4);
  press({enter, '1'});
  leave_waiting([&] { apply_list(object); });
  EXPECT_TRUE(window_at(28, 6, 52, 20, 8));
  // Location 0 stands on row 8, so location 3 is on row 8 + 3 = 11.
  EXPECT_EQ(bar_row(30, 8, 18), 11);
  fresh_screen();
  // One step down from location 3 picks 4, Wisdom. The script ends inside the editor, so the
  // values read below are those it redrew after the picker and the number entry.
  press({enter, '1', down, enter, '2', '-', '2', enter});
  leave_waiting([&] { apply_list(object); });
  expect_value(34, 11, 58, "Wisdom");
  expect_value(31, 12, 58, "-2");
}

TEST_F(applies_test, edit_and_delete_from_the_list) {
  obj_class object(3000);
  add_apply(object, 1, 1);
  add_apply(object, 2, 2);
  add_apply(object, 3, 3);
  // After editing the third apply the bar is back on the first row.
  press({down, down, enter, '2', '7', enter, esc});
  leave_waiting([&] { apply_list(object); });
  EXPECT_EQ(applies_of(object), (pairs{{1, 1}, {2, 2}, {3, 7}}));
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  EXPECT_EQ(headless_text_at(23, 10, 20), "Intelligence by 7   ");

  // Deleting the first makes the second the head.
  fresh_screen();
  // Taken before the deletion, because the first entry is gone afterwards. Comparing pointers
  // shows that the second entry itself became the head.
  apply_entry *second = object.applies->next;
  run_list(object, {enter, '*', esc});
  EXPECT_EQ(object.applies, second);
  EXPECT_EQ(applies_of(object), (pairs{{2, 2}, {3, 7}}));
  // The last, then the only one.
  fresh_screen();
  // Two applies are left here. Down reaches the last and '*' deletes it; the next Enter must then
  // open the remaining one although the bar's old row is gone. Esc leaves the empty list.
  run_list(object, {down, enter, '*', enter, '*', esc});
  EXPECT_EQ(object.applies, nullptr);
  // 'C' appends at the end.
  fresh_screen();
  add_apply(object, 5, 5);
  // 'C' opens the new apply {0, 1} in its editor, where '2', '3' and Enter make the modifier 3.
  // One Esc closes the editor and the other the list.
  run_list(object, {'C', '2', '3', enter, esc, esc});
  EXPECT_EQ(applies_of(object), (pairs{{5, 5}, {0, 3}}));
}

TEST_F(applies_test, the_apply_text) {
  // Location 24 is a known name, while 99 and -1 lie outside the list on either side and must not
  // be looked up blindly. -32768 is the smallest int16_t and has to be printed whole.
  struct {
    int16_t location, modifier;
    const char *text;
  } cases[] = {
      {1, 2, "Strength by 2"},
      {24, -3, "Save vs Spell by -3"},
      {0, 0, "None by 0"},
      {99, 1, "(Unknown) by 1"},
      {-1, -32768, "(Unknown) by -32768"},
  };
  apply_location_names names;
  for (const auto &c : cases) {
    apply_entry apply;
    apply.location = c.location;
    apply.modifier = c.modifier;
    EXPECT_EQ(names.text_of(apply), c.text);
  }
  // A missing file or an empty name names nothing; a broken file names
  // what stands before the break.
  write_file("APPLIES.LST", "~ 1\nStrength~ 2\nBroken~ x\n");
  // A line holds a name, "~" and its location, so "Strength~ 2" answers for 2. Location 1 has an
  // empty name, and "x" is no number, so reading stops there and 3 stays unknown.
  apply_location_names broken;
  EXPECT_EQ(broken.name_of(1), "(Unknown)");
  EXPECT_EQ(broken.name_of(2), "Strength");
  EXPECT_EQ(broken.name_of(3), "(Unknown)");
  remove("APPLIES.LST");
  apply_location_names missing;
  EXPECT_EQ(missing.name_of(0), "(Unknown)");
}

TEST_F(applies_test, a_long_list_is_shown_whole) {
  obj_class object(3000);
  // Locations repeat from 0 to 24. The last entry is 399, and 399 % 25 = 24, hence "Save vs Spell
  // by 399" on the bottom row.
  for (int i = 0; i < 400; i++)
    add_apply(object, static_cast<int16_t>(i % 25), static_cast<int16_t>(i));
  // Forty pages are enough to reach the end of 400 entries with 11 rows in view, and the bar rests
  // on the last row, 18.
  std::vector<int> keys(40, page_down);
  press(keys);
  leave_waiting([&] { apply_list(object); });
  EXPECT_EQ(headless_text_at(23, 18, 20), "Save vs Spell by 399");
  EXPECT_EQ(bar_row(23, 8, 18), 18);
  // The last one opens.
  fresh_screen();
  // The vector still holds the forty Page Downs, so Enter opens the last apply and '*' deletes it.
  keys.push_back(enter);
  keys.push_back('*');
  keys.push_back(esc);
  run_list(object, keys);
  EXPECT_EQ(applies_of(object).size(), 399u);
  // Entry 398 is now the last, with location 398 % 25 = 23, which shows that only the final entry
  // went.
  EXPECT_EQ(applies_of(object).back(), std::make_pair(23, 398));
}

} // namespace
