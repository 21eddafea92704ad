// The pickers over the records of the area and the lines that show a
// record reference: list lines, where the bar starts, "(None)", footers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "area/records.h"
#include "tests/support/test_support.h"
#include "ui/util_class.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int page_down = extended(key_page_down);
const int enter = key_enter;
const int esc = key_escape;

using record_rows = std::vector<std::pair<int16_t, const char *>>;

// Records are linked at the head, so they are made last first to stand in
// the lists in the order given.
void make_rooms(const record_rows &rows) {
  // The new pointer is not kept: the constructor links the record into its global list, and
  // TearDown frees it from there.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    (new room_class(it->first))->title = copy_text(it->second);
}
void make_objects(const record_rows &rows) {
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    (new obj_class(it->first))->short_description = copy_text(it->second);
}
void make_mobiles(const record_rows &rows) {
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    (new mob_class(it->first))->short_description = copy_text(it->second);
}

// The row of the list on which the bar stands, or 0.
int bar_row() {
  // A second bright row turns the result into -1, and it stays -1 because only 0 is replaced by a
  // row. A bar drawn twice thus never passes for a single one.
  int found = 0;
  for (int row = 8; row <= 18; row++)
    if (attribute_at(23, row) == 15)
      found = found == 0 ? row : -1;
  return found;
}

enum record_kind { rooms, objects, mobiles };

// Runs the same cases over rooms, objects and mobiles. The records hang in global lists that
// outlive the fixture, so each test has to leave all three lists empty for the next.
class record_pickers_test : public ::testing::Test {
protected:
  void SetUp() override { headless_reset(); }
  void TearDown() override {
    // Deleting the head must also unlink it and move the list pointer on; the loop relies on this
    // to end.
    while (room_list != nullptr)
      delete room_list;
    while (obj_list != nullptr)
      delete obj_list;
    while (mob_list != nullptr)
      delete mob_list;
  }
  // The three kinds share the vnums 3001 to 3003 in the same order, so one table of keys and
  // results fits every picker.
  void make_all_three() {
    make_rooms(
        {{3001, "The Temple"}, {3002, "The Square"}, {3003, "The Gate"}});
    make_objects({{3001, "a torch"}, {3002, "a sword"}, {3003, "a shield"}});
    make_mobiles({{3001, "the mayor"}, {3002, "a guard"}, {3003, "a dog"}});
  }
  // Gives the three pickers one signature. The footer reaches the mobile picker only; for rooms
  // and objects it is ignored.
  int16_t pick(record_kind kind, int16_t current, bool with_none,
               const char *footer = nullptr) {
    switch (kind) {
    case rooms:
      return util.pick_room(current, with_none);
    case objects:
      return util.pick_object(current, with_none);
    default:
      return util.pick_mobile(current, with_none, footer, 9);
    }
  }
  util_class util;
};

TEST_F(record_pickers_test, add_list_line_appends_lines) {
  // The line break goes in front of a new line, and only when the list already has text. This is
  // why a list can begin with "(None)" and never ends in an empty row.
  std::string list;
  util.add_list_line(list, 3001, "The Temple");
  EXPECT_EQ(list, "#3001: The Temple");
  util.add_list_line(list, 5, nullptr);
  EXPECT_EQ(list, "#3001: The Temple\n#5: ");
  util.add_list_line(list, -7, "");
  EXPECT_EQ(list, "#3001: The Temple\n#5: \n#-7: ");
  // A line break in a name would split its line.
  list = "(None)";
  util.add_list_line(list, 9, "Two\nLines");
  EXPECT_EQ(list, "(None)\n#9: Two Lines");
}

TEST_F(record_pickers_test, add_list_line_grows_past_the_scratch_buffer) {
  std::string list;
  std::string name(200, 'n');
  for (int16_t vnum = 1; vnum <= 100; vnum++)
    util.add_list_line(list, vnum, name.c_str());
  // Checks the premise of the test: if the list fitted in the scratch buffer, the next check would
  // say nothing about growing past it.
  EXPECT_GT(list.size(), static_cast<size_t>(scratch_buffer_size));
  // The last line is 206 characters long: 6 for "#100: " and 200 for the name.
  EXPECT_EQ(list.substr(list.size() - 206), "#100: " + name);
}

// One run of a picker: the vnum it is given, the keys pressed and the vnum it must return. With
// with_none set, a "(None)" row that returns -1 stands above the records.
struct pick_case {
  int16_t current;
  bool with_none;
  std::vector<int> keys;
  int16_t expected;
};

TEST_F(record_pickers_test, results_of_the_three_pickers) {
  make_all_three();
  // With "(None)" the rows are "(None)", 3001, 3002, 3003. Starting on 3002, one Up gives 3001 and
  // two give -1.
  const pick_case cases[] = {
      {3003, false, {enter}, 3003}, // the bar starts on the current record
      {3003, true, {enter}, 3003},
      {3002, false, {down, enter}, 3003},
      {3002, true, {up, enter}, 3001},
      {3002, true, {up, up, enter}, -1}, // "(None)"
      {4000, true, {enter}, -1},         // no such record: the first line
      {4000, false, {enter}, 3001},
      {3002, false, {esc}, 3002},
      {3002, true, {'c'}, 3002},
      {-1, true, {enter}, -1},
  };
  for (record_kind kind : {rooms, objects, mobiles})
    for (const pick_case &c : cases) {
      headless_reset();
      press(c.keys);
      EXPECT_EQ(pick(kind, c.current, c.with_none), c.expected)
          << "kind " << kind << " current " << c.current << " with none "
          << c.with_none;
      // No key may be left over, which proves that the picker read on to the last key and did not
      // return early.
      EXPECT_EQ(headless_keys_left(), 0);
    }
}

TEST_F(record_pickers_test, the_bar_starts_on_the_current_record) {
  make_all_three();
  // The list starts on row 8, so 3003, the third record, is on row 10, or on row 11 when "(None)"
  // pushes it down. The unknown 4000 falls back to row 8 either way.
  struct {
    int16_t current;
    bool with_none;
    int row;
  } cases[] = {{3003, true, 11},
               {3003, false, 10},
               {4000, true, 8},
               {4000, false, 8},
               {3001, true, 9}};
  for (record_kind kind : {rooms, objects, mobiles})
    for (const auto &c : cases) {
      headless_reset();
      leave_waiting([&] { pick(kind, c.current, c.with_none); });
      EXPECT_EQ(bar_row(), c.row) << kind << " " << c.current;
    }
}

TEST_F(record_pickers_test, windows_colours_and_lines) {
  make_all_three();
  struct {
    record_kind kind;
    int frame;
    const char *first_line;
  } cases[] = {{rooms, 2, "#3001: The Temple "},
               {objects, 8, "#3001: a torch "},
               {mobiles, 4, "#3001: the mayor "}};
  for (const auto &c : cases) {
    headless_reset();
    leave_waiting([&] { pick(c.kind, 3001, false); });
    EXPECT_EQ(character_at(21, 6), 201);
    EXPECT_EQ(attribute_at(21, 6), c.frame);
    EXPECT_EQ(character_at(59, 20), 188);
    // Each expected line ends in a blank, so leftover text right after the name would fail here.
    EXPECT_EQ(headless_text_at(23, 8, static_cast<int>(strlen(c.first_line))),
              c.first_line);
    EXPECT_EQ(character_at(21, 21), ' '); // no footer box
  }
}

TEST_F(record_pickers_test, titles_without_text_too_long_or_on_two_lines) {
  make_rooms({{10, nullptr},
              {11, "A title that is much longer than the list is wide"},
              {12, "Two\nLines"},
              {13, "After"}});
  leave_waiting([&] { util.pick_room(13, false); });
  // The 36 columns read are the 35 a line may fill and one more, which must stay blank even after
  // a cut title.
  EXPECT_EQ(headless_text_at(23, 8, 36), "#10: " + std::string(31, ' '));
  // Cut to 35 characters.
  EXPECT_EQ(headless_text_at(23, 9, 36),
            "#11: A title that is much longer th ");
  EXPECT_EQ(headless_text_at(23, 10, 15), "#12: Two Lines ");
  // Had the break in "Two\nLines" been kept, "After" would stand one row lower and the bar would
  // no longer match its record.
  EXPECT_EQ(headless_text_at(23, 11, 10), "#13: After");
  EXPECT_EQ(bar_row(), 11);
}

TEST_F(record_pickers_test, empty_lists) {
  for (record_kind kind : {rooms, objects, mobiles}) {
    headless_reset();
    press({enter});
    EXPECT_EQ(pick(kind, 55, true), -1);
    press({enter});
    // Without "(None)" there is no row to choose, so Enter gives back the current vnum, even
    // though no record has it.
    EXPECT_EQ(pick(kind, 55, false), 55);
    if (kind == mobiles) {
      press({esc});
      // With a footer, leaving the list means no choice and gives -1 in place of the current 55.
      EXPECT_EQ(pick(kind, 55, false, "Pick a Shopkeeper"), -1);
    }
    leave_waiting([&] { pick(kind, 55, true); });
    EXPECT_EQ(headless_text_at(23, 8, 7), "(None) ");
    EXPECT_EQ(headless_text_at(23, 9, 7), "       ");
  }
}

TEST_F(record_pickers_test, any_vnum_can_be_chosen) {
  // A file may give records vnums below 1; choosing one returns it, and
  // only leaving the list keeps the current vnum.
  make_rooms({{-2, "Minus two"}, {3001, "The Temple"}});
  make_objects({{-2, "minus two"}, {3001, "a torch"}});
  make_mobiles({{-2, "minus two"}, {3001, "the mayor"}});
  for (record_kind kind : {rooms, objects, mobiles}) {
    headless_reset();
    // The bar goes from 3001 up to the record -2. A picker that took every negative vnum for
    // "none" would return something else.
    press({up, enter});
    EXPECT_EQ(pick(kind, 3001, false), -2) << kind;
    press({down, enter});
    // No record has vnum 0, so the bar starts on "(None)" and one Down reaches -2.
    EXPECT_EQ(pick(kind, 0, true), -2) << kind;
    press({esc});
    EXPECT_EQ(pick(kind, -2, false), -2) << kind;
    press({esc});
    EXPECT_EQ(pick(kind, 3001, true), 3001) << kind;
  }
  press({enter});
  // With a footer -1 stands for no choice, but a record that was really chosen still returns its
  // own negative vnum.
  EXPECT_EQ(util.pick_mobile(-2, false, "Pick a Shopkeeper", 9), -2);
}

TEST_F(record_pickers_test, slash_and_n_search_the_rows) {
  make_all_three();
  // "/" opens the search, the first Enter ends its text and the second chooses the row. "/GUARD"
  // finds "a guard", so letter case is ignored, and "N" goes forward just as "n" does: from 3003
  // it wraps round to 3001, not back to 3002. In the "/cat" case the blank answers the message
  // box.
  struct {
    int16_t current;
    bool with_none;
    const char *keys;
    int16_t expected;
  } const cases[] = {
      {3001, false, "/GUARD\r\r", 3002},
      {3001, false, "/a\r\r", 3002}, // from the row after the bar
      {3001, false, "/a\rn\r", 3003},
      {3001, false, "/a\rnN\r", 3001},     // round to "the mayor"
      {3001, false, "/guard\x1b\r", 3001}, // Esc: no search, still picking
      {3001, false, "/cat\r \r", 3001},    // not found: the bar stays
      {3002, true, "/none\r\r", -1},       // "(None)" is a row like any
      {3001, false, "/#3003\r\r", 3003},
  };
  for (const auto &c : cases) {
    headless_reset();
    press_script(c.keys);
    EXPECT_EQ(pick(mobiles, c.current, c.with_none), c.expected) << c.keys;
    EXPECT_EQ(headless_keys_left(), 0);
  }
  headless_reset();
  press_script("/cat\r");
  // Stops while the message about the failed search is still waiting for its key.
  leave_waiting([&] { pick(rooms, 3001, false); });
  EXPECT_EQ(headless_text_at(21, 11, 14), "   Not Found. ");
}

TEST_F(record_pickers_test, the_mobile_picker_with_a_footer) {
  make_all_three();
  // Esc and "C" give -1 here, while the same keys without a footer keep the current vnum. Enter
  // works the same in both.
  const pick_case cases[] = {
      {3002, false, {esc}, -1}, // no choice
      {3002, false, {'c'}, -1},          {3002, false, {'C'}, -1},
      {3002, false, {enter}, 3002},      {3002, true, {up, up, enter}, -1},
      {3002, true, {down, enter}, 3003},
  };
  for (const pick_case &c : cases) {
    headless_reset();
    press(c.keys);
    EXPECT_EQ(util.pick_mobile(c.current, c.with_none, "Pick a Shopkeeper", 9),
              c.expected);
  }
  headless_reset();
  leave_waiting([&] { util.pick_mobile(3001, false, "Pick a Shopkeeper", 9); });
  EXPECT_EQ(headless_text_at(31, 21, 17), "Pick a Shopkeeper");
  EXPECT_EQ(attribute_at(31, 21), 12);
  // The lower corners of the list frame become the tees 204 and 185, so the footer box hangs from
  // it and closes on row 22.
  EXPECT_EQ(character_at(21, 20), 204);
  EXPECT_EQ(character_at(59, 20), 185);
  EXPECT_EQ(character_at(21, 22), 200);
}

TEST_F(record_pickers_test, lists_longer_than_the_scratch_buffer) {
  // The vnums run from 1000 to 2499, which fits in 16 bits.
  const int count = 1500;
  std::vector<std::string> titles;
  for (int i = 0; i < count; i++)
    titles.push_back("A long room title for room number " + std::to_string(i));
  // Counts down because records are linked at the head; this way vnum 1000 + i carries title i and
  // the list runs upwards.
  for (int i = count - 1; i >= 0; i--)
    (new room_class(static_cast<int16_t>(1000 + i)))->title =
        copy_text(titles[static_cast<size_t>(i)].c_str());
  press({enter});
  EXPECT_EQ(util.pick_room(1000 + count - 1, false), 1000 + count - 1);
  // There are 1501 rows with "(None)", about 137 windows of 11 rows, so 200 pages are more than
  // enough. The spare ones must leave the bar on the last row.
  std::vector<int> keys(200, page_down);
  keys.push_back(enter);
  press(keys);
  EXPECT_EQ(util.pick_room(-1, true), 1000 + count - 1);
  leave_waiting([&] { util.pick_room(1000 + count - 1, true); });
  EXPECT_EQ(headless_text_at(23, 18, 35),
            "#2499: A long room title for room n");
}

TEST_F(record_pickers_test, show_lines_for_vnums) {
  make_all_three();
  make_rooms({{3005, nullptr}});
  make_objects({{3005, nullptr}});
  // Made after the first guard, this second 3002 is linked ahead of it, so a search from the head
  // meets it first.
  make_mobiles({{3005, nullptr}, {3002, "an earlier guard"}});
  struct {
    int16_t vnum;
    const char *room;
    const char *object;
    const char *mobile;
  } cases[] = {
      {0, "(None)", "(None)", "(None)"},
      {-5, "(None)", "(None)", "(None)"},
      {3002, "#3002: The Square", "#3002: a sword",
       "#3002: an earlier guard"}, // the record nearest the head
      {3005, "#3005: ", "#3005: ", "#3005: "},
      {4000, "#4000: (Unknown)", "#4000: (Unknown)", "#4000: (Unknown)"},
  };
  for (const auto &c : cases) {
    const char *expected[] = {c.room, c.object, c.mobile};
    for (int kind = 0; kind < 3; kind++) {
      headless_reset();
      // The row of "x" in colour 2 shows where the field ends: columns 10 to 40 are 31 cells, so
      // the 32nd character read must still be an "x".
      util.paint_rows(std::string(80, 'x').c_str(), 5, 5, 2);
      if (kind == 0)
        util.show_room(c.vnum, 10, 5, 40, 11);
      else if (kind == 1)
        util.show_object(c.vnum, 10, 5, 40, 11);
      else
        util.show_mobile(c.vnum, 10, 5, 40, 11);
      std::string shown = expected[kind];
      shown.resize(31, ' ');
      EXPECT_EQ(headless_text_at(10, 5, 32), shown + "x")
          << kind << " " << c.vnum;
      EXPECT_EQ(attribute_at(10, 5), 11);
      EXPECT_EQ(attribute_at(40, 5), 11);
      EXPECT_EQ(attribute_at(41, 5), 2);
    }
  }
}

} // namespace
