// Records of the other files of area.lst: their names with their file
// wherever a vnum shows, the pickers' "(Other Areas...)" and the vnum typed
// into a list. The harbour is open, the city comes before it and the
// forest after it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/world.h"
#include "editors/record_lists.h"
#include "tests/editors/editor_fixture.h"
#include "ui/util_class.h"

namespace {

const int down = extended(key_down);
const int up = extended(key_up);
const int enter = key_enter;
const int esc = key_escape;

enum record_kind { rooms, objects, mobiles };

class world_names_test : public editor_test {
protected:
  // SetUp only puts the files of the world in place and opens none, so a test can still change
  // them, as by removing area.lst, before open_harbour reads them.
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
  }
  void TearDown() override {
    clear_world();
    editor_test::TearDown();
  }
  // Closes the open area first, so a loop can call it once per case. The open also reads the other
  // files of area.lst, which the tests then find in world.files.
  void open_harbour() {
    area.close_area();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
    fresh_screen();
  }
  // The keys are queued before the picker runs, and it takes them as it asks. With none given it
  // uses what an earlier press() left queued. The result is the vnum picked, or current again when
  // Esc leaves the picker.
  int16_t pick(record_kind kind, record_use use, int16_t current,
               const std::vector<int> &keys) {
    press(keys);
    util_class util;
    switch (kind) {
    case rooms:
      return util.pick_room(current, false, use);
    case objects:
      return util.pick_object(current, false, use);
    default:
      return util.pick_mobile(current, false, nullptr, 0, use);
    }
  }
  // The rows of the picker's window as the screen kept them when the
  // script ran out.
  std::vector<std::string> rows_left_showing(record_kind kind, record_use use) {
    // With no key queued the picker stops at its first wait, so the vnum that pick would give back
    // plays no part here.
    leave_waiting([&] { pick(kind, use, 0, {}); });
    std::vector<std::string> rows;
    for (int row = 8; row <= 18; row++) {
      std::string text = headless_text_at(23, row, 35);
      // Trailing blanks go and blank rows are skipped, so a short list gives just its own rows.
      while (!text.empty() && text.back() == ' ')
        text.pop_back();
      if (!text.empty())
        rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(world_names_test, a_record_of_another_file_shows_its_name_and_file) {
  open_harbour();
  struct show_case {
    record_kind kind;
    int16_t vnum;
    int16_t right;
    const char *shown;
  };
  // With right at 20 the value has columns 1 to 20: "#3001: " takes 7 and " (city)" another 7,
  // which leaves 6 for the name, "The Te".
  const show_case cases[] = {
      {rooms, 3001, 63, "#3001: The Temple Of Mota (city)"},
      {rooms, 3001, 20, "#3001: The Te (city)"}, // the name gives way
      {rooms, 5000, 63, "#5000: A Clearing (forest)"},
      {rooms, 4200, 63, "#4200: The Quay"}, // the open area's own
      {rooms, 9999, 63, "#9999: (Unknown)"},
      {objects, 3020, 63, "#3020: a brass key (city)"},
      {mobiles, 3010, 63, "#3010: the baker (city)"},
      {mobiles, 4210, 63, "#4210: the ferryman"},
  };
  util_class util;
  for (const show_case &c : cases) {
    SCOPED_TRACE(c.shown);
    fresh_screen();
    if (c.kind == rooms)
      util.show_room(c.vnum, 1, 3, c.right, 15);
    else if (c.kind == objects)
      util.show_object(c.vnum, 1, 3, c.right, 15);
    else
      util.show_mobile(c.vnum, 1, 3, c.right, 15);
    expect_value(1, 3, c.right, c.shown);
  }
}

TEST_F(world_names_test, reset_rows_name_the_file_of_each_side) {
  open_harbour();
  std::string text;
  mob_reset_list_text(text);
  EXPECT_EQ(text, "#4210: the ferryman -> #4200: The Quay\n"
                  "#3010: the baker (city) -> #4201: The Pier");
  // A long name gives way, the file stays.
  world.files[0]->lists.mobs->short_description = static_cast<char *>(
      realloc(world.files[0]->lists.mobs->short_description, 64));
  // The 64 bytes hold the 45 characters and their terminator. files[0] is the city, the first in
  // area.lst, so this renames its baker, in memory only.
  snprintf(world.files[0]->lists.mobs->short_description, 64, "%s",
           "the baker of the finest bread in all the city");
  text.clear();
  mob_reset_list_text(text);
  // Only the second row is compared. Without a newline, npos + 1 would be 0 and the whole text
  // would be held against it.
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            "#3010: the baker of (city) -> #4201: The Pier");
}

TEST_F(world_names_test, other_areas_lists_the_files_the_use_allows) {
  open_harbour();
  using rows = std::vector<std::string>;
  EXPECT_EQ(rows_left_showing(rooms, record_use::any_file),
            (rows{"#4200: The Quay", "#4201: The Pier", "(Other Areas...)"}));
  // The forest has no objects and no mobiles.
  EXPECT_EQ(rows_left_showing(objects, record_use::any_file),
            (rows{"(Other Areas...)"}));
  EXPECT_EQ(rows_left_showing(mobiles, record_use::read_before_open),
            (rows{"#4210: the ferryman", "(Other Areas...)"}));
  // Two Downs pass the two rooms to "(Other Areas...)" and Enter opens the list of files. The keys
  // are queued here, as pick gets none below.
  press({down, down, enter});
  leave_waiting([&] { pick(rooms, record_use::any_file, 0, {}); });
  EXPECT_EQ(headless_text_at(23, 8, 20), "city    {5 20} City ");
  EXPECT_EQ(headless_text_at(23, 9, 20), "forest  {5 20} Fores");
  press({down, down, enter});
  leave_waiting([&] { pick(rooms, record_use::read_before_open, 0, {}); });
  // The name column is as wide as the longest name listed, plus two blanks. With the forest left
  // out, as it is read after the open area, it shrinks from 8 to 6.
  EXPECT_EQ(headless_text_at(23, 8, 20), "city  {5 20} City   ");
  EXPECT_EQ(headless_text_at(23, 9, 20), std::string(20, ' '));
}

TEST_F(world_names_test, without_area_lst_the_pickers_stay_as_they_were) {
  // This must come before the open, which is what reads area.lst.
  remove("area.lst");
  open_harbour();
  EXPECT_TRUE(world.files.empty());
  using rows = std::vector<std::string>;
  EXPECT_EQ(rows_left_showing(rooms, record_use::any_file),
            (rows{"#4200: The Quay", "#4201: The Pier"}));
  // 3001 is a room of city.are, unknown without the list. After the refusal one Esc closes the
  // message and the other leaves the picker with 4201 kept.
  EXPECT_EQ(pick(rooms, record_use::any_file, 4201,
                 {'3', '0', '0', '1', enter, esc, esc}),
            4201);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n   No #3001 in the World."});
}

struct picking_case {
  const char *what;
  record_kind kind;
  record_use use;
  int16_t current;
  std::vector<int> keys;
  int16_t expected;
  // Compared as a whole, so an empty list means that the picker must have said nothing.
  std::vector<std::string> said;
};

TEST_F(world_names_test, picking_from_the_world) {
  const std::vector<std::string> none;
  // The harbour's two rooms come first, so two Downs and Enter reach the files, Down the forest,
  // and two more Enters its room 5000. Typed digits do two things: they move the bar to the first
  // row that begins with them, but Enter takes them as a whole vnum, so 42 finds nothing though
  // the bar is on 4200. After an arrow key the digits are gone and Enter takes the bar's row.
  const picking_case cases[] = {
      {"a file, then its record",
       rooms,
       record_use::any_file,
       4200,
       {down, down, enter, down, enter, enter},
       5000,
       none},
      {"Esc goes back a step",
       rooms,
       record_use::any_file,
       4200,
       {down, down, enter, down, enter, esc, esc, esc},
       4200,
       none},
      {"the bar waits on the current record's file",
       objects,
       record_use::any_file,
       3020,
       {enter, enter, enter},
       3020,
       none},
      {"typed, in the list",
       rooms,
       record_use::any_file,
       0,
       {'4', '2', '0', '1', enter},
       4201,
       none},
      {"typed, in a file before",
       mobiles,
       record_use::read_before_open,
       0,
       {'3', '0', '1', '0', enter},
       3010,
       none},
      {"typed, in a file after, for any use",
       rooms,
       record_use::any_file,
       0,
       {'5', '0', '0', '0', enter},
       5000,
       none},
      {"typed, read after the open area",
       rooms,
       record_use::read_before_open,
       4200,
       {'5', '0', '0', '0', enter, esc, esc},
       4200,
       {"\n   #5000 is Read after\n   This Area."}},
      {"typed, defined nowhere",
       rooms,
       record_use::any_file,
       4200,
       {'7', '7', enter, esc, esc},
       4200,
       {"\n   No #77 in the World."}},
      {"Backspace takes a digit back",
       rooms,
       record_use::any_file,
       0,
       {'4', '2', '0', '1', '9', key_backspace, enter},
       4201,
       none},
      {"another key starts afresh",
       rooms,
       record_use::any_file,
       0,
       {'9', down, '4', '2', '0', '0', enter},
       4200,
       none},
      {"a prefix moves the bar, Enter then looks it up",
       rooms,
       record_use::any_file,
       0,
       {'4', '2', enter, esc, esc},
       0,
       {"\n   No #42 in the World."}},
      {"the bar after a prefix is an ordinary row",
       rooms,
       record_use::any_file,
       0,
       {'4', '2', '0', '1', up, enter},
       4200,
       none},
      {"typed in a file's list",
       rooms,
       record_use::any_file,
       0,
       {down, down, enter, enter, '3', '0', '0', '2', enter},
       3002,
       none},
  };
  for (const picking_case &c : cases) {
    SCOPED_TRACE(c.what);
    open_harbour();
    EXPECT_EQ(pick(c.kind, c.use, c.current, c.keys), c.expected);
    EXPECT_EQ(messages(), c.said);
  }
}

TEST_F(world_names_test, typed_digits_show_on_the_bottom_row_and_move_the_bar) {
  open_harbour();
  // Text on row 25 beforehand shows whether the row comes back once the typing ends.
  util_class().put_line("kept", 1, 25, 80, 7);
  leave_waiting([&] {
    pick(rooms, record_use::any_file, 0, {'4', '2', '0', '1'});
  });
  EXPECT_EQ(headless_text_at(1, 25, 12), " Vnum: 4201 ");
  EXPECT_EQ(bar_row(23, 8, 18), 9);
  leave_waiting([&] {
    pick(rooms, record_use::any_file, 0, {'4', '2', '0', '1', key_backspace});
  });
  EXPECT_EQ(headless_text_at(1, 25, 12), " Vnum: 420  ");
  EXPECT_EQ(bar_row(23, 8, 18), 8); // the first row that begins with 420
  leave_waiting([&] {
    pick(rooms, record_use::any_file, 0, {'4', '2', down});
  });
  EXPECT_EQ(headless_text_at(1, 25, 5), "kept ");
  // Esc with a digit typed leaves the picker at once and still gives the row back.
  EXPECT_EQ(pick(rooms, record_use::any_file, 0, {'4', esc}), 0);
  EXPECT_EQ(headless_text_at(1, 25, 5), "kept ");
}

} // namespace

namespace {

TEST_F(world_names_test, digits_move_the_bar_of_a_record_list) {
  add_room(310, "A Cellar");
  add_room(301, "A Hall");
  add_room(300, "The Gate");
  struct bar_case {
    std::vector<int> keys;
    int row;
  };
  // The list has 300, 301 and 310 on rows 8, 9 and 10. Typing 31 goes to 310 on row 10; Backspace
  // then leaves 3, whose first match is 300 on row 8, while Up steps from row 10 to 9.
  const bar_case cases[] = {
      {{'3', '1'}, 10},    {{'3', '0', '1'}, 9}, {{'3', '1', key_backspace}, 8},
      {{'9'}, 8}, // no row begins with it
      {{'3', '1', up}, 9},
  };
  for (const bar_case &c : cases) {
    fresh_screen();
    press(c.keys);
    leave_waiting([&] { room_list_screen(area); });
    EXPECT_EQ(bar_row(23, 8, 18), c.row);
  }
}

} // namespace
