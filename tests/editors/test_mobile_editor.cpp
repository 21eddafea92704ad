// The mobile editor: its screen by cells and colours, every key, the
// limits of its numbers, its pickers, and the copy rule.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editors/editor_screen.h"
#include "editors/mobile_editor.h"
#include "tests/editors/editor_fixture.h"
#include "ui/s_menu.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

// Takes the pointer by reference, so the mobile's own field is replaced. The old text is freed
// first: it must be null or from the heap, and the new text must not point into it.
void set_text(char *&field, const char *text) {
  free(field);
  field = copy_text(text);
}

// edit() runs the editor to its end and serves the checks on stored values. show() stops it while
// it waits for a key, so the screen, the colours and the cursor can be read as the builder would
// see them.
class mobile_editor_test : public editor_test {
protected:
  // Runs the editor with the keys and Esc after them; gives its result.
  int16_t edit(mob_class &mobile, std::vector<int> keys) {
    // The keys are passed by value, so this Esc does not get into the case tables of the tests.
    keys.push_back(esc);
    press(keys);
    int16_t result = mobile_editor(mobile);
    // A leftover key means that the editor ended before the final Esc, or that a key expected to
    // be used up by a list or an entry was not.
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
  void show(mob_class &mobile) {
    // Keys queued before the call are played first. If they open a list or a text, the editor
    // stops inside it, with that window still on the screen.
    leave_waiting([&] { mobile_editor(mobile); });
  }
};

TEST_F(mobile_editor_test, a_new_mobile_shows_labels_and_defaults) {
  mob_class *mobile = new mob_class(300);
  show(*mobile);
  expect_label(50, 1, 80, "'~!' to Copy, '~*' to Delete");
  expect_label(1, 2, 5, "Vnum:");
  expect_label(1, 4, 9, "~1~. Names:");
  expect_label(1, 6, 21, "~2~. Short Description:");
  expect_label(1, 8, 20, "~3~. Long Description:");
  expect_label(1, 11, 9, "~4~. Level:");
  expect_label(30, 11, 42, "~5~. Alignment:");
  expect_label(61, 11, 67, "~6~. Sex:");
  expect_label(1, 13, 15, "~7~. Affect Flags");
  expect_label(40, 13, 54, "~8~. Action Flags");
  expect_label(1, 15, 20, "~9~. Special Function:");
  expect_label(1, 17, 20, "~0~. Look Description:");

  // A new mobile is of level 1, alignment 0 and male, and has no special function, which is shown
  // as "(None)" instead of an empty field.
  expect_value(7, 2, 13, "300");
  expect_value(11, 4, 80, "");
  expect_value(23, 6, 80, "");
  expect_value(11, 11, 14, "1");
  expect_value(44, 11, 48, "0");
  expect_value(69, 11, 75, "Male");
  expect_value(22, 15, 80, "(None)");
  // Rows 9 and 10 belong to the long description, rows 18 to 25 to the look description; without
  // texts they are empty.
  for (int row : {9, 10, 18, 19, 20, 21, 22, 23, 24, 25})
    expect_value(1, row, 80, "");
  for (int row : {3, 5, 7, 12, 14, 16})
    EXPECT_EQ(headless_row_text(row), std::string(80, ' ')) << row;
  // The cursor shows during an entry, not while the editor waits for a field key.
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(mobile_editor_test, values_are_cut_to_their_columns) {
  // The largest int16 has five digits and fits its field; the other values here are picked to be
  // too long or out of range.
  mob_class *mobile = new mob_class(32767);
  std::string long_line(100, 'n');
  // The X marks the 80th character, the last that a full row can show, so a cut one column too
  // early is noticed.
  long_line[79] = 'X';
  set_text(mobile->names, long_line.c_str());
  set_text(mobile->short_description, long_line.c_str());
  set_text(mobile->long_description,
           (long_line + "\nsecond line\nthird line").c_str());
  std::string look;
  // Ten lines for a field of eight rows: the last two must not appear.
  for (int i = 1; i <= 10; i++)
    look += "look " + std::to_string(i) + " " + long_line + "\n";
  set_text(mobile->look_description, look.c_str());
  set_text(mobile->special_function, long_line.c_str());
  mobile->level = -32768;
  mobile->alignment = -1000;
  // Sex knows 0 to 2, so 7 is a value that could come from a file but has no name.
  mobile->sex = 7;
  show(*mobile);

  EXPECT_EQ(headless_text_at(7, 2, 7), "32767  ");
  // The widths follow from the columns where the fields begin: names at 11 leave 70 up to column
  // 80, the short description at 23 leaves 58, and the special function at 22 leaves 59.
  EXPECT_EQ(headless_row_text(4).substr(10), long_line.substr(0, 70));
  EXPECT_EQ(headless_row_text(6).substr(22), long_line.substr(0, 58));
  // The first line takes row 9 only; its rest does not push the second
  // line off row 10.
  EXPECT_EQ(headless_row_text(9), long_line.substr(0, 80));
  EXPECT_EQ(headless_text_at(1, 10, 12), "second line ");
  EXPECT_EQ(headless_text_at(1, 11, 9), "4. Level:"); // no third line
  EXPECT_EQ(headless_text_at(11, 11, 6), "-327  ");   // cut at column 14
  EXPECT_EQ(headless_text_at(44, 11, 6), "-1000 ");
  EXPECT_EQ(headless_text_at(69, 11, 8), "None    "); // 7 shows as none
  EXPECT_EQ(headless_row_text(15).substr(21), long_line.substr(0, 59));
  for (int i = 1; i <= 8; i++) {
    std::string line = "look " + std::to_string(i) + " " + long_line;
    EXPECT_EQ(headless_row_text(17 + i), line.substr(0, 80)) << i;
  }
}

TEST_F(mobile_editor_test, leaving_keys_give_their_results_on_a_clear_screen) {
  struct {
    // In the last case x, blank, Up and Home belong to no field: they are passed over, and the
    // star after them still gives its result.
    std::vector<int> keys;
    int16_t result;
  } cases[] = {
      {{'!'}, editor_copy},
      {{'*'}, editor_delete},
      {{esc}, editor_keep},
      {{'x', ' ', up, extended(key_home), '*'}, editor_delete},
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class mobile(301);
    set_text(mobile.names, "guard");
    press(c.keys);
    EXPECT_EQ(mobile_editor(mobile), c.result);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_TRUE(screen_is_blank());
    // The editor reports copy or delete and leaves the mobile itself alone. It lives on the stack
    // here and is read after the call, so acting on the result is the caller's work.
    EXPECT_STREQ(mobile.names, "guard");
  }
}

TEST_F(mobile_editor_test, number_keys_and_their_limits) {
  // The level takes up to three digits and no sign, so "1234" gives 123 and "-5" gives 5. The
  // alignment takes a sign and is then held to -1000 to 1000. The number must be limited before it
  // is stored as int16: 65535 stored first would become -1, which lies within the limits and would
  // pass unnoticed.
  struct {
    int key;
    int16_t old_value;
    const char *typed;
    int16_t expected;
  } cases[] = {
      {'4', 1, "25\r", 25},
      {'4', 7, "\r", 7}, // Enter at once keeps the value
      {'4', 7, "\x1b", 7},
      {'4', 1, "1234\r", 123}, // three digits
      {'4', 1, "999\r", 999},
      {'4', 1, "-5\r", 5}, // no sign
      {'5', 0, "-350\r", -350},
      {'5', 0, "1000\r", 1000},
      {'5', 0, "1001\r", 1000},
      {'5', 0, "-1001\r", -1000},
      {'5', 0, "-9999\r", -1000},
      {'5', 0, "40000\r", 1000}, // not wrapped to -25536 first
      {'5', 0, "99999\r", 1000}, // not wrapped to -31073 first
      {'5', 0, "65535\r", 1000},
      {'5', 500, "\x1b", 500},
      {'5', -200, "\r", -200},
      {'5', 3000, "\r", 1000}, // the limit holds for a value kept
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class mobile(301);
    // One reference serves for setting the old value and for checking the result, so the case's
    // key decides the field in both places.
    int16_t &field = c.key == '4' ? mobile.level : mobile.alignment;
    field = c.old_value;
    // The field key goes into the queue before the typed text, and edit() adds its Esc last. An
    // Esc inside the typed text ends the number entry, and the added one leaves the editor.
    headless_key(c.key);
    headless_keys(c.typed);
    EXPECT_EQ(edit(mobile, {}), editor_keep);
    EXPECT_EQ(field, c.expected) << char(c.key) << " " << c.typed;
  }
}

TEST_F(mobile_editor_test, number_entry_stands_in_its_field) {
  mob_class *mobile = new mob_class(301);
  mobile->alignment = 777;
  // No Enter follows, so the entry is still open when the screen is read. The first key typed has
  // cleared the old 777.
  press({'5', '-', '4'});
  show(*mobile);
  EXPECT_EQ(headless_text_at(44, 11, 8), "-4      ");
  // The entry colours all seven columns of the field, 44 to 50, not just the two characters typed.
  // The cursor stands behind them, at 44 + 2 = 46.
  EXPECT_EQ(colours_at(44, 11, 7), "fffffff");
  EXPECT_TRUE(console_cursor_visible());
  EXPECT_EQ(console_cursor_column(), 46);
  EXPECT_EQ(console_cursor_row(), 11);
  fresh_screen();
  press({'4', '9'});
  show(*mobile);
  EXPECT_EQ(headless_text_at(11, 11, 6), "9     ");
  EXPECT_EQ(console_cursor_column(), 12);
}

TEST_F(mobile_editor_test, sex_cycles_from_any_stored_value) {
  // The cycle runs 1, 2, 0 and back to 1, and a value outside it goes to 0 first. A plain (sex +
  // 1) % 3 would not do: it turns 7 into 2 and -3 into -2.
  struct {
    int16_t old_sex;
    int presses;
    int16_t expected;
    const char *shown;
  } cases[] = {
      {1, 1, 2, "Female"}, {1, 2, 0, "None"},  {1, 3, 1, "Male"},
      {0, 1, 1, "Male"},   {2, 1, 0, "None"},  {7, 1, 0, "None"},
      {-3, 1, 0, "None"},  {-3, 2, 1, "Male"}, {32767, 1, 0, "None"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class *mobile = new mob_class(301);
    mobile->sex = c.old_sex;
    for (int i = 0; i < c.presses; i++)
      headless_key('6');
    show(*mobile);
    EXPECT_EQ(mobile->sex, c.expected) << c.old_sex << " x" << c.presses;
    // Padding to seven characters also catches the end of a longer word left behind, such as "le"
    // of "Female" after "None".
    EXPECT_EQ(headless_text_at(69, 11, 7),
              (c.shown + std::string(7, ' ')).substr(0, 7));
    // Each case has a mobile of its own, so a sex stored by one case cannot reach the next.
    delete mobile;
  }
}

TEST_F(mobile_editor_test, flag_keys_open_their_lists_in_red) {
  mob_class *mobile = new mob_class(301);
  // 4 is the third bit, and its flag stands in the third row of the list, two below Blind.
  mobile->affect_flags = 4;
  press({'7'});
  show(*mobile);
  EXPECT_EQ(character_at(29, 6), 201);
  EXPECT_EQ(attribute_at(29, 6), 4);
  EXPECT_EQ(headless_text_at(33, 8, 5), "Blind");
  EXPECT_EQ(character_at(31, 10), check_mark); // Detect Evil is set

  // Enter turns the flag under the bar over: the first row adds 1 to the 4 already set, and the
  // third row takes the 4 away. Rows are not bit numbers in the action list, where the fourth row
  // sets 32 and not 8.
  struct {
    int key;
    std::vector<int> picks;
    uint32_t affects, actions;
  } cases[] = {
      {'7', {enter, esc}, 1 | 4, 0},
      {'7', {down, down, enter, esc}, 0, 0},
      {'7', {esc}, 4, 0},
      {'8', {down, enter, esc}, 4, 2},
      {'8', {down, down, down, enter, esc}, 4, 32},
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class other(302);
    other.affect_flags = 4;
    std::vector<int> keys = {c.key};
    keys.insert(keys.end(), c.picks.begin(), c.picks.end());
    EXPECT_EQ(edit(other, keys), editor_keep);
    // Both flag words are checked in each case, so a list that writes into the other's word is
    // found.
    EXPECT_EQ(other.affect_flags, c.affects) << char(c.key);
    EXPECT_EQ(other.action_flags, c.actions) << char(c.key);
  }
}

TEST_F(mobile_editor_test, special_function_key) {
  // The picker opens on the current name. Without one it opens on "(None)", so one step down gives
  // the first name. Choosing "(None)" must leave a null pointer, not that text, while Esc keeps
  // the old name.
  struct {
    const char *old_name;
    std::vector<int> picks;
    const char *expected; // null: none
  } cases[] = {
      {nullptr, {down, enter}, "spec_breath_any"},
      {"spec_guard", {down, enter}, "spec_janitor"},
      {"spec_guard", {esc}, "spec_guard"},
      {"spec_guard",
       {extended(key_page_up), extended(key_page_up), enter},
       nullptr}, // "(None)"
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class mobile(301);
    set_text(mobile.special_function, c.old_name);
    std::vector<int> keys = {'9'};
    keys.insert(keys.end(), c.picks.begin(), c.picks.end());
    EXPECT_EQ(edit(mobile, keys), editor_keep);
    if (c.expected == nullptr)
      EXPECT_EQ(mobile.special_function, nullptr);
    else
      EXPECT_STREQ(mobile.special_function, c.expected);
  }
  // The picker in the mobile's colours, on the current name; the field
  // shows the name once chosen.
  fresh_screen();
  mob_class *mobile = new mob_class(301);
  // spec_guard is entry 14 of 19, counted from 0. The eleven rows 8 to 18 can begin no later than
  // entry 19 - 11 = 8, which puts the bar on row 8 + 14 - 8 = 14.
  set_text(mobile->special_function, "spec_guard");
  press({'9'});
  show(*mobile);
  EXPECT_EQ(attribute_at(26, 6), 4);
  // "(None)" and 18 names: the view scrolls as far as the end allows, and
  // the 15th entry stands on the seventh row.
  EXPECT_EQ(bar_row(28, 8, 18), 14);
  fresh_screen();
  // The run before stopped inside the picker with nothing chosen, so spec_guard is still set and
  // one step down is spec_janitor.
  press({'9', down, enter});
  show(*mobile);
  EXPECT_EQ(headless_text_at(22, 15, 14), "spec_janitor  ");
}

TEST_F(mobile_editor_test, text_keys_go_through_the_text_editor) {
  mob_class *mobile = new mob_class(301);
  press({'1'});
  show(*mobile);
  EXPECT_EQ(headless_text_at(2, 8, 20), " Editting Names...  ");

  // The pointer to member lets one loop set and check a different field in each case. The Esc in
  // the typed text closes the text editor; the one edit() adds leaves the mobile editor. Enter
  // gives a line break in the look description.
  struct {
    int key;
    const char *old_text;
    const char *typed;
    char *mob_class::*field;
    const char *expected;
  } cases[] = {
      {'1', nullptr, "city guard\x1b", &mob_class::names, "city guard"},
      {'2', nullptr, "a guard\x1b", &mob_class::short_description, "a guard"},
      // A line break that came with a one-line text stays.
      {'3', "Stands here.\nSecond line.", "\x1b", &mob_class::long_description,
       "Stands here.\nSecond line."},
      {'0', nullptr, "He looks\rbored.\x1b", &mob_class::look_description,
       "He looks\nbored."},
  };
  for (const auto &c : cases) {
    fresh_screen();
    mob_class other(302);
    set_text(other.*c.field, c.old_text);
    headless_key(c.key);
    headless_keys(c.typed);
    EXPECT_EQ(edit(other, {}), editor_keep);
    EXPECT_STREQ(other.*c.field, c.expected) << char(c.key);
  }
  // The captions of the other fields.
  struct {
    int key;
    const char *caption;
  } captions[] = {{'2', " Editting Short Description..."},
                  {'3', " Editting Long Description..."},
                  {'0', " Editting Look..."}};
  // Nothing is typed after the key, so the same mobile can serve for each caption.
  for (const auto &c : captions) {
    fresh_screen();
    press({c.key});
    show(*mobile);
    EXPECT_EQ(headless_text_at(2, 8, static_cast<int>(strlen(c.caption))),
              c.caption);
  }
  // The edited text stands in its field once the editor has closed, and
  // the labels are back.
  fresh_screen();
  // This Esc closes just the text editor, so the mobile editor is waiting again and must have
  // drawn its own screen over the text window.
  press({'1', 'r', 'a', 't', esc});
  show(*mobile);
  EXPECT_EQ(headless_text_at(1, 4, 14), "1. Names: rat ");
  EXPECT_EQ(headless_text_at(1, 8, 5), "3. Lo");
}

// Each copied field gets a value other than a new mobile's default, since a field the copy forgets
// would otherwise look right by chance. The shop and the vnum are the two that must not come
// along.
TEST_F(mobile_editor_test,
       the_copy_takes_texts_numbers_and_flags_not_the_shop) {
  mob_class *edited = new mob_class(301);
  set_text(edited->names, "guard");
  set_text(edited->short_description, "a guard");
  set_text(edited->long_description, "A guard stands here.\n");
  set_text(edited->look_description, "Tough.\n");
  set_text(edited->special_function, "spec_guard");
  // The highest and the lowest bit together show that the full 32 bits are copied; a 16-bit step
  // on the way would leave 1.
  edited->affect_flags = 0x80000001u;
  edited->action_flags = 0x22;
  edited->level = 12;
  edited->alignment = -500;
  edited->sex = 2;
  edited->hitroll = 3;
  edited->armor = -40;
  set_text(edited->hit_dice, "2d8+20");
  set_text(edited->damage_dice, "1d6+2");
  // Gold is wider than int16: cut to 16 bits, 70000 would become 4464.
  edited->gold = 70000;
  edited->experience = 1200;
  edited->position = 6;
  edited->default_position = 5;
  // The shop has to exist here, or the null shop of the copy would prove nothing.
  edited->new_shop()->buy_types[0] = 5;

  mob_class *copy = new mob_class(302);
  copy_mobile(*copy, *edited);
  EXPECT_EQ(copy->vnum, 302);
  EXPECT_EQ(copy->shop, nullptr);
  // The texts a copy takes over, listed once for both halves of the test. A new text field of the
  // mobile has to be added here to be covered.
  char *mob_class::*texts[] = {&mob_class::names,
                               &mob_class::short_description,
                               &mob_class::long_description,
                               &mob_class::look_description,
                               &mob_class::special_function,
                               &mob_class::hit_dice,
                               &mob_class::damage_dice};
  for (char *mob_class::*text : texts) {
    EXPECT_STREQ(copy->*text, edited->*text);
    // A shared pointer would pass the comparison of the texts, but replacing the text of one
    // mobile would then free it under the other.
    EXPECT_NE(copy->*text, edited->*text); // a copy of its own
  }
  EXPECT_EQ(copy->affect_flags, 0x80000001u);
  EXPECT_EQ(copy->action_flags, 0x22u);
  EXPECT_EQ(copy->level, 12);
  EXPECT_EQ(copy->alignment, -500);
  EXPECT_EQ(copy->sex, 2);
  EXPECT_EQ(copy->hitroll, 3);
  EXPECT_EQ(copy->armor, -40);
  EXPECT_EQ(copy->gold, 70000);
  EXPECT_EQ(copy->experience, 1200);
  EXPECT_EQ(copy->position, 6);
  EXPECT_EQ(copy->default_position, 5);

  // Missing texts stay missing.
  mob_class *bare = new mob_class(303);
  mob_class *second = new mob_class(304);
  // A null text must be copied as null and not as an empty string.
  copy_mobile(*second, *bare);
  for (char *mob_class::*text : texts)
    EXPECT_EQ(second->*text, nullptr);
}

} // namespace
