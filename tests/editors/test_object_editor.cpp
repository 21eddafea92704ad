// The object editor: its screen by cells and colours, every key, the
// apply and extra description rows, the question about unknown spells,
// and the object list that opens it and asks before a delete.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editors/delete_question.h"
#include "editors/editor_screen.h"
#include "editors/object_editor.h"
#include "editors/record_lists.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/object_checks.h"
#include "ui/s_menu.h"

namespace {

// Runs object_editor and object_list_screen on queued keys, then checks the record, the screen
// cells and the message texts. Keys have to be queued before the screen runs. A script that ends
// by leaving the editor gives a result to compare, while one run through leave_waiting stops
// inside a window whose cells can then be read. Tests with several cases begin each with
// fresh_screen. The list tests carry more from step to step: the objects, resets and area they set
// up stay in place, so a later script depends on what an earlier one left or deleted.
const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

// Compared as a whole with what messages() holds, so the leading line break and the spaces count
// too.
const char *const spell_question =
    "\n   Unknown Spell Numbers will be\n   Set to None.  Continue(Y/N)?";

// The old text is freed before the new one is copied, so text must not point into the field's own
// string. The field is taken by reference, so the member itself gets the new pointer.
void set_text(char *&field, const char *text) {
  free(field);
  field = copy_text(text);
}

class object_editor_test : public editor_test {
protected:
  // The keys come by value, so the closing Escape is added to a copy: {'5', '0', enter} runs as
  // '5', '0', Enter, Escape. That Escape must be the one that leaves the editor, so a script has
  // to close each window it opened. A key left over means the editor returned too early.
  int16_t edit(obj_class &object, std::vector<int> keys) {
    keys.push_back(esc);
    press(keys);
    int16_t result = object_editor(object);
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
  // Keys queued before the call are used up first: after press({'4'}) the run stops in the type
  // list, and with none queued it stops on the editor's own screen.
  void show(obj_class &object) {
    leave_waiting([&] { object_editor(object); });
  }
  // The walk holds the address of a pointer, not an entry, so an empty list and a filled one take
  // the same path. Entries go on the end, which makes the order of calls the order of the rows
  // shown.
  void add_apply(obj_class &object, int16_t location, int16_t modifier) {
    apply_entry **link = &object.applies;
    while (*link != nullptr)
      link = &(*link)->next;
    *link = new apply_entry;
    (*link)->location = location;
    (*link)->modifier = modifier;
  }
  // Appends in the same way as add_apply. The keywords are copied, so a caller may pass the text
  // of a temporary string. The description is not set here.
  void add_extra(obj_class &object, const char *keywords) {
    extra_desc **link = &object.extra_descriptions;
    while (*link != nullptr)
      link = &(*link)->next;
    *link = new extra_desc;
    (*link)->keywords = copy_text(keywords);
  }
};

TEST_F(object_editor_test, a_new_object_shows_labels_and_defaults) {
  obj_class *object = new obj_class(300);
  show(*object);
  expect_label(50, 1, 80, "'~!' to Copy, '~*' to Delete");
  expect_label(1, 2, 5, "Vnum:");
  // The tildes take no cell: "1. Names:" has nine characters and fills columns 1 to 9.
  expect_label(1, 4, 9, "~1~. Names:");
  expect_label(1, 6, 21, "~2~. Short Description:");
  expect_label(1, 8, 20, "~3~. Long Description:");
  expect_label(1, 11, 13, "~4~. Item Type:");
  expect_label(41, 11, 50, "~5~. Weight:");
  expect_label(1, 13, 8, "~6~. Flags");
  expect_label(27, 13, 39, "~7~. Wear Flags");
  expect_label(54, 13, 62, "~8~. Values");
  expect_label(1, 16, 40, "~9~. Applies");
  expect_label(41, 16, 80, "~0~. Extra Descriptions");

  // These values start two columns after their label ends, leaving one blank between: "Vnum:" ends
  // in column 5 and its number begins in 7.
  expect_value(7, 2, 13, "300");
  expect_value(11, 4, 80, "");
  expect_value(23, 6, 80, "");
  expect_value(15, 11, 39, "Weapon");
  expect_value(52, 11, 57, "5");
  // Rows 9 and 10 belong to the long description, rows 17 to 25 to the applies and extra
  // descriptions. A new object has nothing in either.
  for (int row : {9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25})
    expect_value(1, row, 80, "");
  for (int row : {3, 5, 7, 12, 14, 15})
    EXPECT_EQ(headless_row_text(row), std::string(80, ' ')) << row;
  // Row 1 is checked only as far as column 49, because the copy and delete label begins at 50.
  EXPECT_EQ(headless_text_at(1, 1, 49), std::string(49, ' '));
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(object_editor_test, values_are_cut_to_their_columns) {
  // -32768 is the longest number 16 bits can give. Its six characters fill columns 7 to 12, and
  // the seventh cell read below must be blank.
  obj_class *object = new obj_class(-32768);
  std::string long_line(100, 'n');
  set_text(object->names, long_line.c_str());
  set_text(object->short_description, long_line.c_str());
  // Only two rows are there for three lines. The third would land on row 11, so the check below
  // that row 11 still starts with the item type label shows that it was dropped.
  set_text(object->long_description,
           (long_line + "\nsecond line\nthird line").c_str());
  object->item_type = 99;
  object->weight = -32768;
  show(*object);
  EXPECT_EQ(headless_text_at(7, 2, 7), "-32768 ");
  // Names start in column 11, which leaves 70 cells up to column 80; the short description starts
  // in 23 and has 58. substr counts from 0, hence 10 and 22.
  EXPECT_EQ(headless_row_text(4).substr(10), long_line.substr(0, 70));
  EXPECT_EQ(headless_row_text(6).substr(22), long_line.substr(0, 58));
  EXPECT_EQ(headless_row_text(9), long_line.substr(0, 80));
  EXPECT_EQ(headless_text_at(1, 10, 12), "second line ");
  EXPECT_EQ(headless_text_at(1, 11, 15), "4. Item Type: (");
  expect_value(15, 11, 39, "(Unknown)");
  expect_value(52, 11, 57, "-32768");
}

TEST_F(object_editor_test, leaving_keys_give_their_results_on_a_clear_screen) {
  struct {
    std::vector<int> keys;
    int16_t result;
  } cases[] = {
      {{'*'}, editor_delete},
      {{esc}, editor_keep},
      {{'!'}, editor_copy},
      {{'x', ' ', up, extended(key_home), '*'}, editor_delete},
  };
  // The last case puts keys without a row of their own before '*': they must be passed over
  // without leaving the editor or changing the object.
  for (const auto &c : cases) {
    fresh_screen();
    obj_class object(301);
    set_text(object.names, "sword");
    // Queued without edit, since each script already ends with a key that leaves. One more Escape
    // would stay in the queue and fail the count below.
    press(c.keys);
    EXPECT_EQ(object_editor(object), c.result);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_TRUE(screen_is_blank());
    // Even after '*' the object is still there with its names. The editor only returns the choice,
    // and the object list acts on it.
    EXPECT_STREQ(object.names, "sword");
  }
}

TEST_F(object_editor_test, text_keys_go_through_the_text_editor) {
  struct {
    int key;
    const char *old_text;
    const char *typed;
    char *obj_class::*field;
    const char *expected;
    const char *caption;
  } cases[] = {
      {'1', nullptr, "sword long\x1b", &obj_class::names, "sword long",
       " Editting Names..."},
      {'2', "a sord", "\x1b", &obj_class::short_description, "a sord",
       " Editting Short Description..."},
      {'3', nullptr, "A sword lies here.\r\x1b", &obj_class::long_description,
       "A sword lies here.", " Editting Long Description..."},
  };
  // Each case runs twice on one object. The first run stops in the text editor to read its caption
  // and types nothing, so the second starts from the same text. The \x1b in typed closes the text
  // editor, and the Escape from edit leaves the object editor. In the third case the line break
  // typed last is not kept in the field.
  for (const auto &c : cases) {
    fresh_screen();
    obj_class *object = new obj_class(302);
    set_text(object->*c.field, c.old_text);
    headless_key(c.key);
    leave_waiting([&] { object_editor(*object); });
    EXPECT_EQ(headless_text_at(2, 8, static_cast<int>(strlen(c.caption))),
              c.caption);
    EXPECT_EQ(character_at(1, 11), 205); // one line
    fresh_screen();
    headless_key(c.key);
    headless_keys(c.typed);
    EXPECT_EQ(edit(*object, {}), editor_keep);
    EXPECT_STREQ(object->*c.field, c.expected) << char(c.key);
    delete object;
  }
}

TEST_F(object_editor_test, item_type_and_weight) {
  struct {
    std::vector<int> keys;
    int16_t type, weight;
  } cases[] = {
      {{'4', down, enter}, 8, 5}, // Weapon, then Treasure
      {{'4', up, up, enter}, 3, 5},
      {{'4', esc}, 5, 5},
      {{'5', '1', '2', '3', '4', '5', enter}, 5, 1234}, // four digits
      {{'5', enter}, 5, 5},
      {{'5', '0', enter}, 5, 0},
      {{'5', '-', '2', enter}, 5, 2},
  };
  // The bar starts on the current type, and the number stored comes from the entry, not its row:
  // one step down from 5 gives 8. A fifth weight digit is refused, so 12345 ends as 1234, and a
  // minus sign is passed over, so "-2" gives 2.
  for (const auto &c : cases) {
    fresh_screen();
    obj_class object(301);
    EXPECT_EQ(edit(object, c.keys), editor_keep);
    EXPECT_EQ(object.item_type, c.type);
    EXPECT_EQ(object.weight, c.weight);
  }
  // The type list in grey and white, on the current type; the weight is
  // typed in place.
  fresh_screen();
  obj_class *object = new obj_class(301);
  object->item_type = 15;
  press({'4'});
  show(*object);
  EXPECT_TRUE(window_at(28, 6, 52, 20, 8));
  EXPECT_EQ(headless_text_at(30, 8, 6), "Light ");
  // The list starts on row 8, so the eleventh entry stands on row 8 + 10 = 18.
  EXPECT_EQ(bar_row(30, 8, 18), 18); // Container, the eleventh entry
  fresh_screen();
  // No Enter follows, so the entry is still open: two digits typed from column 52 leave the cursor
  // in column 54.
  press({'5', '4', '2'});
  show(*object);
  EXPECT_EQ(headless_text_at(52, 11, 7), "42     ");
  EXPECT_EQ(console_cursor_column(), 54);
  EXPECT_EQ(console_cursor_row(), 11);
  // The values keep their numbers when the type changes.
  fresh_screen();
  obj_class other(303);
  other.item_type = 15;
  other.values[2] = 3100;
  edit(other, {'4', extended(key_page_up), enter});
  EXPECT_EQ(other.item_type, 1);
  EXPECT_EQ(other.values[2], 3100);
}

TEST_F(object_editor_test, flag_keys_open_their_lists_in_grey) {
  obj_class *object = new obj_class(301);
  // 4 is the bit of the third entry, so its mark is on row 10; the entries start on row 8 with bit
  // 1.
  object->object_flags = 4;
  press({'6'});
  show(*object);
  EXPECT_TRUE(window_at(29, 6, 52, 20, 8));
  EXPECT_EQ(headless_text_at(33, 8, 4), "Glow");
  EXPECT_EQ(character_at(31, 10), check_mark); // Dark
  fresh_screen();
  press({'7'});
  show(*object);
  EXPECT_EQ(headless_text_at(33, 8, 4), "Take");
  EXPECT_EQ(character_at(31, 8), check_mark); // the new object's Take

  struct {
    int key;
    std::vector<int> picks;
    uint32_t flags, wear;
  } cases[] = {
      {'6', {enter, esc}, 1 | 4, 1},
      {'6', {down, down, enter, esc}, 0, 1},
      {'7', {enter, down, enter, esc}, 4, 2},
      {'7', {esc}, 4, 1},
  };
  // Enter switches the bit under the bar. From 4, Enter on the first row gives 1 | 4 = 5, and on
  // the third row gives 0. From wear flags 1, clearing the first and setting the second gives 2.
  // Both fields are compared each time, so a list that wrote to the other field would show.
  for (const auto &c : cases) {
    fresh_screen();
    obj_class other(302);
    other.object_flags = 4;
    std::vector<int> keys = {c.key};
    keys.insert(keys.end(), c.picks.begin(), c.picks.end());
    EXPECT_EQ(edit(other, keys), editor_keep);
    EXPECT_EQ(other.object_flags, c.flags) << char(c.key);
    EXPECT_EQ(other.wear_flags, c.wear) << char(c.key);
  }
}

TEST_F(object_editor_test, values_key_opens_the_window_of_the_type) {
  obj_class *object = new obj_class(301);
  object->item_type = 20;
  press({'8'});
  show(*object);
  EXPECT_TRUE(window_at(25, 10, 55, 14, 8));
  EXPECT_EQ(headless_text_at(27, 12, 20), "1. Number of Coins: ");
  // The window closes back onto the editor.
  fresh_screen();
  // The one Escape closes the values window only, so show stops on the editor's screen with the 7
  // already stored.
  press({'8', '1', '7', enter, esc});
  show(*object);
  EXPECT_EQ(object->values[0], 7);
  // The window reached column 55 and covered the start of this label, so the editor has to draw it
  // again.
  expect_label(54, 13, 62, "~8~. Values");
  EXPECT_EQ(headless_text_at(25, 12, 10), std::string(10, ' '));
  // A type without values says so; an unlisted type opens the generic
  // window.
  fresh_screen();
  // The space after '8' answers the message box; the Escape from edit then leaves the editor.
  object->item_type = 18;
  edit(*object, {'8', ' '});
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "\nNo Values necessary for this Item Type"});
  fresh_screen();
  object->item_type = 300;
  press({'8'});
  show(*object);
  EXPECT_TRUE(window_at(29, 9, 52, 16, 8));
  // This is the 7 typed above as the number of coins: values[0] is the same slot under either
  // type.
  EXPECT_EQ(headless_text_at(43, 11, 1), "7");
}

TEST_F(object_editor_test, applies_and_extra_descriptions_show_below) {
  obj_class *object = new obj_class(301);
  // One step down in the apply list gives location 1, and the second '2' is the modifier. Enter
  // has already closed that entry, so two Escapes are enough, for the apply and its list. The
  // keywords below need three, as their text editor is closed by Escape too.
  press({'9', 'C', '1', down, enter, '2', '2', enter, esc, esc});
  show(*object);
  expect_value(1, 17, 80, "Strength by 2");
  EXPECT_EQ(object->applies->location, 1);
  EXPECT_EQ(object->applies->modifier, 2);

  fresh_screen();
  press({'0', 'C', '1', 's', 'i', 'g', 'n', esc, esc, esc});
  show(*object);
  expect_value(41, 17, 80, "sign");
  ASSERT_NE(object->extra_descriptions, nullptr);
  EXPECT_STREQ(object->extra_descriptions->keywords, "sign");
  // The extra description list is in the object's colours.
  fresh_screen();
  press({'0'});
  show(*object);
  EXPECT_TRUE(window_at(21, 6, 59, 22, 8));
  EXPECT_EQ(attribute_at(22, 21), 15);
  // Deleting the only one leaves none.
  fresh_screen();
  // Enter opens the only row and '*' deletes it. The Escape after each '*' closes the list that is
  // then empty.
  edit(*object, {'0', enter, '*', esc, '9', enter, '*', esc});
  EXPECT_EQ(object->extra_descriptions, nullptr);
  EXPECT_EQ(object->applies, nullptr);
  press({});
  show(*object);
  expect_value(1, 17, 80, "");
}

TEST_F(object_editor_test, nine_of_each_fit_and_nothing_passes_row_25) {
  obj_class *object = new obj_class(301);
  // Twelve of each are three more than rows 17 to 25 can hold, so the last ones must be left out
  // rather than run past the screen.
  for (int i = 1; i <= 12; i++) {
    add_apply(*object, static_cast<int16_t>(i), static_cast<int16_t>(-i));
    add_extra(*object, ("word" + std::to_string(i)).c_str());
  }
  std::vector<std::string> names = {"Strength", "Dexterity",    "Intelligence",
                                    "Wisdom",   "Constitution", "Sex",
                                    "Class",    "Level",        "Age"};
  show(*object);
  for (int i = 1; i <= 9; i++) {
    expect_value(1, 16 + i, 40,
                 names[static_cast<size_t>(i - 1)] + " by -" +
                     std::to_string(i));
    // Column 40 stays blank to keep the applies apart from the extra descriptions, which start in
    // 41.
    EXPECT_EQ(headless_text_at(40, 16 + i, 1), " ");
    expect_value(41, 16 + i, 80, "word" + std::to_string(i));
  }
  // The tenth is searched for because "word1" on row 17 would match any search for the shorter
  // word.
  EXPECT_EQ(headless_screen_text().find("word10"), std::string::npos);
  EXPECT_EQ(headless_screen_text().find("Height"), std::string::npos);
  // A long apply text and keywords stay in their columns.
  fresh_screen();
  obj_class *other = new obj_class(302);
  // Replaces the list, so that location 1 has a name of 50 letters. The row is cut to 39 cells,
  // which loses the " by 5" as well, and column 40 stays blank.
  write_file("APPLIES.LST", std::string(50, 'A') + "~ 1\nEND~\n");
  add_apply(*other, 1, 5);
  add_extra(*other, std::string(60, 'k').c_str());
  // A line break inside keywords is shown as a space, so the entry stays on its one row.
  add_extra(*other, "read\nfrom a file");
  show(*other);
  EXPECT_EQ(headless_text_at(1, 17, 40), std::string(39, 'A') + " ");
  EXPECT_EQ(headless_text_at(41, 17, 40), std::string(40, 'k'));
  expect_value(41, 18, 80, "read from a file");
}

TEST_F(object_editor_test, unknown_spells_are_asked_about_on_the_way_out) {
  struct {
    int16_t type;
    std::vector<int32_t> values;
    int leave, answer; // answer 0: no question
    std::vector<int32_t> expected;
  } cases[] = {
      {10, {10, 3, 999, 5000}, esc, 'Y', {10, 3, -1, -1}},
      {10, {10, 3, 999, 5000}, esc, 'y', {10, 3, -1, -1}},
      {10, {10, 3, 999, 5000}, esc, 'N', {10, 3, 999, 5000}},
      {10, {10, 3, 999, 5000}, esc, ' ', {10, 3, 999, 5000}},
      {2, {999, 70, 0, -1}, esc, 0, {999, 70, 0, -1}}, // level not a spell
      {26, {1, 1, 1, 3100}, '*', 'Y', {1, 1, 1, -1}},
      {2, {5, 999, 3, 3}, '!', 'Y', {5, -1, 3, 3}},      // before the copy
      {3, {5, 999, 999, 36}, esc, 0, {5, 999, 999, 36}}, // charges
      {4, {5, 5, 5, 777}, esc, 'Y', {5, 5, 5, -1}},
      {15, {0, 15, 3100, 3100}, esc, 0, {0, 15, 3100, 3100}},
      {5, {0, 999, 999, 999}, esc, 0, {0, 999, 999, 999}},
      // Cut to 16 bits, 65539 would be the known spell 3.
      {10, {10, 65539, 3, INT32_MIN}, esc, 'Y', {10, -1, 3, INT32_MIN}},
      {3, {5, 5, 5, INT32_MAX}, esc, 'Y', {5, 5, 5, -1}},
  };
  // Which values count as spells depends on the type: the last three for 2, 10 and 26, only the
  // last for 3 and 4, none for 15 and 5. Negative numbers are left as they are, even INT32_MIN
  // when the answer is Y.
  for (const auto &c : cases) {
    fresh_screen();
    obj_class object(301);
    object.item_type = c.type;
    // Each case must list four values, since indexes 0 to 3 are read.
    for (size_t i = 0; i < 4; i++)
      object.values[i] = c.values[i];
    std::vector<int> keys = {c.leave};
    if (c.answer != 0)
      keys.push_back(c.answer);
    // The answer has to come after the key that leaves, so edit, which puts its Escape last,
    // cannot be used.
    press(keys);
    // The result follows from the leaving key alone. N keeps the numbers but does not bring the
    // user back into the editor.
    EXPECT_EQ(object_editor(object), c.leave == '*'   ? editor_delete
                                     : c.leave == '!' ? editor_copy
                                                      : editor_keep);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_TRUE(screen_is_blank());
    std::vector<std::string> asked;
    if (c.answer != 0)
      asked.push_back(spell_question);
    EXPECT_EQ(messages(), asked) << c.type;
    EXPECT_EQ(std::vector<int32_t>(object.values, object.values + 4),
              c.expected)
        << c.type;
  }
  // A type changed into a potion is looked at as a potion.
  fresh_screen();
  obj_class container(302);
  container.item_type = 15;
  container.values[2] = 3100;
  // Three steps up from Container reach type 10. There the third value is a spell number, so 3100,
  // a key's vnum until now, is unknown and becomes -1.
  press({'4', up, up, up, enter, esc, 'Y'}); // Potion
  EXPECT_EQ(object_editor(container), editor_keep);
  EXPECT_EQ(container.item_type, 10);
  EXPECT_EQ(container.values[2], -1);
  // Without the spell list nothing is known to be wrong.
  fresh_screen();
  remove("SPELLS.LST");
  obj_class potion(303);
  potion.item_type = 10;
  potion.values[1] = 999;
  EXPECT_EQ(edit(potion, {}), editor_keep);
  // The missing file is not reported here either, unlike in the pickers, which name it in a
  // message box.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(potion.values[1], 999);
}

TEST_F(object_editor_test, a_container_key_beyond_16_bits_names_no_object) {
  obj_class *key = add_object(3100, "a key");
  obj_class *chest = add_object(3101, "a chest");
  chest->item_type = 15;
  struct {
    int32_t key;
    int references;
  } cases[] = {{3100, 1}, {3100 + 65536, 0}, {3100 - 65536, 0}};
  // 3100 + 65536 = 68636 and 3100 - 65536 = -62436 both become 3100 when cut to 16 bits. The
  // comparison has to use the full 32 bits, or the chest would count as naming the key.
  for (const auto &c : cases) {
    chest->values[2] = c.key;
    EXPECT_EQ(object_references(*key), c.references) << c.key;
  }
}

TEST_F(object_editor_test, a_missing_list_is_named_and_the_field_stays) {
  // Each picker names the file as the editor spells it; the field keeps
  // its number and shows as not listed.
  struct {
    const char *file;
    int16_t type;
    std::vector<int> keys; // up to the answer to the message box
    const char *spelled;
    int left, row, right; // the field afterwards; left 0: not shown
  } cases[] = {
      {"ITYPES.LST", 5, {'4', ' '}, "itypes.lst", 15, 11, 39},
      {"OBJFLAGS.LST", 5, {'6', ' '}, "objflags.lst", 0, 0, 0},
      {"WEARFLAG.LST", 5, {'7', ' '}, "wearflag.lst", 0, 0, 0},
      {"DAMTYPES.LST", 5, {'8', '3', ' '}, "damtypes.lst", 44, 13, 54},
      {"LIQTYPES.LST", 17, {'8', '3', ' '}, "liqtypes.lst", 43, 13, 58},
      {"APPLIES.LST", 5, {'9', enter, '1', ' '}, "applies.lst", 34, 11, 58},
  };
  for (const auto &c : cases) {
    fresh_screen();
    // Puts back the file that the case before removed, so just one list is missing at a time.
    copy_demo_lists();
    remove(c.file);
    obj_class *object = new obj_class(301);
    object->item_type = c.type;
    object->object_flags = 4;
    // Both slots get a number, so whichever one the picker works on has something to lose.
    object->values[2] = object->values[3] = 3;
    object->applies = new apply_entry;
    object->applies->location = 1;
    press(c.keys);
    show(*object);
    // Exactly one message is expected: showing the field as "(Unknown)" must not report the
    // missing file a second time.
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  std::string("\n   Couldn't open file: ") + c.spelled})
        << c.file;
    EXPECT_EQ(object->item_type, c.type) << c.file;
    EXPECT_EQ(object->object_flags, 4u) << c.file;
    EXPECT_EQ(object->wear_flags, 1u) << c.file;
    EXPECT_EQ(object->values[2], 3) << c.file;
    EXPECT_EQ(object->values[3], 3) << c.file;
    EXPECT_EQ(object->applies->location, 1) << c.file;
    if (c.left != 0)
      expect_value(c.left, c.row, c.right, "(Unknown)");
  }
}

TEST_F(object_editor_test, the_object_list_opens_it_and_asks_before_delete) {
  // Four things name object 301: the 'O' reset, the 'P' reset, the chest's third value and the key
  // of the room's exit. They make up the 4 in the question below. The list runs by vnum, so 301 is
  // one step down from 300.
  obj_class *key = add_object(301, "a key");
  add_object(300, "a chest")->item_type = 15;
  find_obj(300)->values[2] = 301;
  add_reset('O', 301, 3001);
  add_reset('P', 300, 301);
  room_class *room = add_room(3001, "A Room");
  room->exits[0].key = 301;
  (void)key;

  // Enter opens the editor on the row's object; its changes stay.
  press({down, enter, '1', 'k', 'e', 'y', esc, esc, esc});
  object_list_screen(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_STREQ(find_obj(301)->names, "key");

  // '*' asks in a window that lists what names the object; N keeps it. Y
  // asks whether to remove the references too (here: N).
  const std::vector<std::string> remove_four = {
      "\n   Remove the 4 References\n   in This Area(Y/N)?"};
  struct {
    int answer;
    bool kept;
  } cases[] = {{'N', true}, {' ', true}, {'y', false}};
  // The case that deletes must come last, as the others need 301 still in the list. It also has
  // one more question to answer, hence the extra 'n'.
  for (const auto &c : cases) {
    fresh_screen();
    if (c.kept)
      press({down, enter, '*', c.answer, esc});
    else
      press({down, enter, '*', c.answer, 'n', esc});
    object_list_screen(area);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(messages(), c.kept ? std::vector<std::string>{} : remove_four);
    EXPECT_EQ(find_obj(301) != nullptr, c.kept);
  }
  // The references stay; without any the question has no count.
  EXPECT_EQ(count_resets(obj_resets), 1);
  EXPECT_EQ(count_resets(put_resets), 1);
  fresh_screen();
  // Only the chest is left, so Enter needs no step down. The one reference to it is the 'P' reset,
  // which stayed because the question about 301 was answered with n.
  press({enter, '*', 'Y', 'n', esc});
  object_list_screen(area);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n   Remove the 1 References\n   in This "
                                     "Area(Y/N)?"});
  EXPECT_EQ(obj_list, nullptr);

  // 'C' opens the editor on a new object with the area's first vnum.
  fresh_screen();
  area.area_number = 4;
  press({'C'});
  // The new object is already in the list when the run stops in its editor, so the script below
  // finds it on the first row and deletes it.
  leave_waiting([&] { object_list_screen(area); });
  expect_value(7, 2, 13, "400");
  expect_value(15, 11, 39, "Weapon");
  fresh_screen();
  // Nothing refers to 400, so one answer is enough and no question about references follows.
  press({enter, '*', 'Y', esc});
  object_list_screen(area);
  EXPECT_EQ(obj_list, nullptr);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n      Delete Object #400(Y/N)?"});
}

TEST_F(object_editor_test, bang_in_the_list_copies_the_object) {
  obj_class *edited = add_object(303, "a brass lamp");
  set_text(edited->names, "lamp brass");
  set_text(edited->long_description, "A brass lamp is here.");
  // This text and the two costs below have no row on the editor's screen, so the copy must take
  // them from the record and not from what is shown.
  set_text(edited->action_description, "It hums.");
  edited->object_flags = 0x41;
  edited->wear_flags = 0x4001;
  edited->item_type = 1;
  const int32_t values[4] = {0, 0, -1, 100000};
  for (int i = 0; i < 4; i++)
    edited->values[i] = values[i];
  edited->weight = 7;
  edited->cost = 250;
  edited->cost_per_day = 12;
  add_apply(*edited, 1, 2);
  add_apply(*edited, 18, -3);
  add_extra(*edited, "lamp");
  edited->extra_descriptions->description = copy_text("Brass, dented.");
  add_extra(*edited, "dent");
  add_object(300, "a box");
  add_reset('O', 303, 3001);
  add_reset('P', 303, 300);

  // Row 1 is 303; the copy takes 301, the first free vnum, and the bar
  // stays on row 1, where the copy now stands.
  press({down, enter, '!'});
  leave_waiting([&] { object_list_screen(area); });
  std::vector<int16_t> vnums;
  for (const obj_class *p = obj_list; p != nullptr; p = p->next)
    vnums.push_back(p->vnum);
  EXPECT_EQ(vnums, (std::vector<int16_t>{300, 301, 303}));
  // The entries start on row 8, so the second one, 301, is on row 9.
  EXPECT_EQ(bar_row(23, 8, 18), 9);
  EXPECT_EQ(headless_text_at(23, 9, 20), "#301: a brass lamp  ");

  obj_class *copy = find_obj(301);
  ASSERT_NE(copy, nullptr);
  for (char *obj_class::*text :
       {&obj_class::names, &obj_class::short_description,
        &obj_class::long_description, &obj_class::action_description}) {
    EXPECT_STREQ(copy->*text, edited->*text);
    EXPECT_NE(copy->*text, edited->*text); // a copy of its own
  }
  EXPECT_EQ(copy->object_flags, 0x41u);
  EXPECT_EQ(copy->wear_flags, 0x4001u);
  EXPECT_EQ(copy->item_type, 1);
  EXPECT_EQ(std::vector<int32_t>(copy->values, copy->values + 4),
            std::vector<int32_t>(values, values + 4));
  EXPECT_EQ(copy->weight, 7);
  EXPECT_EQ(copy->cost, 250);
  EXPECT_EQ(copy->cost_per_day, 12);

  const apply_entry *apply = copy->applies;
  // Both lists are walked in step. The assert stops the test before a copy that is too short is
  // read, and the check for null after the loop catches one that is too long.
  for (const apply_entry *own = edited->applies; own != nullptr;
       own = own->next, apply = apply->next) {
    ASSERT_NE(apply, nullptr);
    EXPECT_NE(apply, own);
    EXPECT_EQ(apply->location, own->location);
    EXPECT_EQ(apply->modifier, own->modifier);
  }
  EXPECT_EQ(apply, nullptr);
  const extra_desc *extra = copy->extra_descriptions;
  for (const extra_desc *own = edited->extra_descriptions; own != nullptr;
       own = own->next, extra = extra->next) {
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(extra, own);
    EXPECT_STREQ(extra->keywords, own->keywords);
    EXPECT_NE(extra->keywords, own->keywords);
    EXPECT_STREQ(extra->description, own->description);
  }
  EXPECT_EQ(extra, nullptr);
  // Checked for the first entry only, since "dent" was given no description.
  EXPECT_NE(copy->extra_descriptions->description,
            edited->extra_descriptions->description);
  // No reset comes with it.
  EXPECT_EQ(count_resets(obj_resets), 1);
  EXPECT_EQ(count_resets(put_resets), 1);
  EXPECT_EQ(obj_resets->arg1, 303);
  EXPECT_EQ(put_resets->arg1, 303);

  // Editing the copy leaves the original alone.
  fresh_screen();
  // The bar goes down to 301. The text editor starts in front of the old text, so the x comes
  // before "lamp".
  press({down, enter, '1', 'x', esc, esc, esc});
  object_list_screen(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_STREQ(copy->names, "xlamp brass");
  EXPECT_STREQ(edited->names, "lamp brass");
}

} // namespace
