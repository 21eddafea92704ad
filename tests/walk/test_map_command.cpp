// "map" in the walk-through: the rooms around drawn on the screen, the
// current one in the middle, checked cell by cell with their colours.
#include <string>
#include <vector>

#include "area/lifecycle.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "tests/walk/walk_fixture.h"
#include "walk/command_line.h"
#include "walk/commands.h"
#include "walk/walk.h"

namespace {

const int page_up = extended(key_page_up);

// After "map" the screen holds the typed line on row 1, the 22 rows of the
// map on rows 2 to 23, an empty row and the prompt.
const int first_map_row = 2;
const int last_map_row = 23;

struct cell {
  int column, row;   // on the screen
  const char *glyph; // its code page 437 byte(s), left to right
  int colour;
};

void expect_cells(const std::vector<cell> &cells) {
  for (const cell &c : cells) {
    std::string glyph = c.glyph;
    for (size_t i = 0; i < glyph.size(); i++) {
      int column = c.column + static_cast<int>(i);
      EXPECT_EQ(character_at(column, c.row),
                static_cast<unsigned char>(glyph[i]))
          << "column " << column << " row " << c.row;
      EXPECT_EQ(attribute_at(column, c.row), c.colour)
          << "column " << column << " row " << c.row;
    }
  }
}

// Every cell of the map's rows that the cases do not name is blank.
void expect_blank_elsewhere(const std::vector<cell> &cells) {
  for (int row = first_map_row; row <= last_map_row; row++)
    for (int column = 1; column <= screen_columns; column++) {
      bool named = false;
      for (const cell &c : cells)
        named =
            named ||
            (c.row == row && column >= c.column &&
             column < c.column + static_cast<int>(std::string(c.glyph).size()));
      if (!named) {
        EXPECT_EQ(character_at(column, row), ' ')
            << "column " << column << " row " << row;
      }
    }
}

class demo_map_test : public folder_test {
protected:
  void SetUp() override {
    folder_test::SetUp();
    copy_demo_lists();
    ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE ."), 0);
    FILE *stream = fopen("HARBOUR.ARE", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "HARBOUR.ARE", stream, failure));
  }
  void TearDown() override {
    clear_world();
    area.close_area();
    folder_test::TearDown();
  }
  void walk_then_wait(const std::string &lines) {
    headless_keys(lines);
    leave_waiting([this] { walk_through_mode(area); });
  }
  area_class area;
};

// The quay (4201): the office north through its door, with a ladder up;
// the ropewalk west with its trapdoor down and the chandlery beyond; the
// fish market and the tavern east, the back room behind the tavern's
// door; the gate south.
const std::vector<cell> quay_map = {
    {38, 11, "[", 7},
    {39, 11, "\x18", 15},
    {40, 11, "  ]", 7},
    {52, 11, "[   ]", 7},
    {40, 12, "\xd7", 6},
    {54, 12, "\xd7", 6},
    {24, 13, "[   ]\xc4\xc4[  ", 7},
    {34, 13, "\x19", 15},
    {35, 13, "]\xc4\xc4[ ", 7},
    {40, 13, "@", 14},
    {41, 13, " ]\xc4\xc4[   ]\xc4\xc4[   ]", 7},
    {40, 14, "\xb3", 7},
    {38, 15, "[   ]", 7},
};

TEST_F(demo_map_test, the_current_room_in_the_middle_of_its_neighbours) {
  walk_then_wait("n\rmap\r");
  EXPECT_EQ(headless_text_at(1, 1, 28), "<1000hp 1000ma 1000mv > map ");
  expect_cells(quay_map);
  expect_blank_elsewhere(quay_map);
  EXPECT_EQ(headless_row_text(24), std::string(80, ' '));
  EXPECT_EQ(headless_text_at(1, 25, 24), "<1000hp 1000ma 1000mv > ");
  // The walk's own colour again after the map.
  EXPECT_EQ(console_colour(), 7);
}

// One step from the quay: the rooms two steps away are not drawn, and the
// exits into them are stubs with their vnums.
TEST_F(demo_map_test, the_reach_limits_the_rooms_drawn) {
  walk_then_wait("n\rmap 1\r");
  const std::vector<cell> cells = {
      {38, 11, "[", 7},
      {39, 11, "\x18", 15},
      {40, 11, "  ]", 7},
      {40, 12, "\xd7", 6},
      {26, 13, "4207\xc3", 15},
      {31, 13, "[  ", 7},
      {34, 13, "\x19", 15},
      {35, 13, "]\xc4\xc4[ ", 7},
      {40, 13, "@", 14},
      {41, 13, " ]\xc4\xc4[   ]", 7},
      {50, 13,
       "\xb4"
       "4206",
       15},
      {40, 14, "\xb3", 7},
      {38, 15, "[   ]", 7},
  };
  expect_cells(cells);
  expect_blank_elsewhere(cells);
}

TEST_F(demo_map_test, a_reach_out_of_range_asks_again) {
  const char *const arguments[] = {"0", "11", "x", "5x", "5 6", "-1", "100"};
  for (const char *argument : arguments) {
    SCOPED_TRACE(argument);
    headless_reset();
    walk_then_wait(std::string("map ") + argument + "\r");
    std::string asked =
        std::string("map ") + argument + "\nMap how far? (1 to 10)\n" + prompt;
    const std::string &printed = headless_transcript();
    ASSERT_GE(printed.size(), asked.size());
    EXPECT_EQ(printed.substr(printed.size() - asked.size()), asked);
  }
}

// The map is output like any other: it scrolls away and PgUp brings it
// back.
TEST_F(demo_map_test, the_scroll_back_keeps_the_map) {
  walk_then_wait("n\rmap\rhelp\r");
  for (int row = 1; row <= 25; row++)
    EXPECT_NE(character_at(40, row), '@') << row;
  headless_reset();
  headless_keys("n\rmap\rhelp\r");
  press({page_up});
  leave_waiting([this] { walk_through_mode(area); });
  // The page ends with the line above the live screen: the map's rows
  // come just before it, the current room's on row 12.
  EXPECT_EQ(headless_text_at(31, 12, 15), "[  \x19]\xc4\xc4[ @ ]\xc4\xc4[");
  EXPECT_EQ(attribute_at(40, 12), 14);
}

// The walk fixture's gate (300): a door both ways north; a door south
// into a room without a way back; a way west to a room no file has; up
// to the hall, which is the room north, and down to 303.
TEST_F(walk_test, doors_one_way_exits_and_exits_into_nothing) {
  headless_keys("map\r");
  leave_waiting([this] { walk_through_mode(area); });
  const std::vector<cell> cells = {
      {38, 11, "[   ]", 7}, {40, 12, "\xd7", 6},  {33, 13, "?399\xc3", 12},
      {38, 13, "[", 7},     {39, 13, "\x18", 15}, {40, 13, "@", 14},
      {41, 13, "\x19", 15}, {42, 13, "]", 7},     {40, 14, "\x1f", 6},
      {38, 15, "[   ]", 7},
  };
  expect_cells(cells);
  expect_blank_elsewhere(cells);
}

// The small world of three files: the harbour's quay leads north into
// the city; in the city the map is of the city's rooms.
class world_map_test : public folder_test {
protected:
  void SetUp() override {
    folder_test::SetUp();
    copy_demo_lists();
    copy_world_fixture();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  }
  void TearDown() override {
    clear_world();
    area.close_area();
    folder_test::TearDown();
  }
  area_class area;
};

// The temple of the city stands north of the quay as a cyan box; its way
// south leads elsewhere, so the quay's door north is one way.
TEST_F(world_map_test, a_room_of_another_file_stands_one_step_out) {
  headless_keys("map\r");
  leave_waiting([this] { walk_through_mode(area); });
  const std::vector<cell> cells = {
      {38, 11, "[", 3},
      {39, 11, "   ", 7},
      {42, 11, "]", 3},
      {40, 12, "\x1e", 6},
      {38, 13, "[ ", 7},
      {40, 13, "@", 14},
      {41, 13, " ]\xc4\xc4[   ]", 7},
  };
  expect_cells(cells);
  expect_blank_elsewhere(cells);
}

TEST_F(world_map_test, in_another_files_room_it_maps_that_file) {
  headless_keys("goto 3001\rmap\r");
  leave_waiting([this] { walk_through_mode(area); });
  const std::vector<cell> cells = {
      {38, 13, "[ ", 7},   {40, 13, "@", 14},    {41, 13, " ]", 7},
      {40, 14, "\xb3", 7}, {38, 15, "[   ]", 7},
  };
  expect_cells(cells);
  expect_blank_elsewhere(cells);
}

// The pier's exit north into the city's street, one way until the way
// back is planned: the world's copy of the city holds the planned exit,
// so the map draws a line where it drew a one-way exit. (--map reads the
// files on disk, which hold no plan before the save.)
TEST_F(world_map_test, a_planned_way_back_draws_as_a_line) {
  find_room(4201)->exits[0].to_room = 3002;
  auto map_of_pier = [this] {
    headless_keys("goto 4201\rmap\r");
    leave_waiting([this] { walk_through_mode(area); });
  };
  map_of_pier();
  EXPECT_EQ(character_at(40, 12), 0x1e); // one way north, in white
  EXPECT_EQ(attribute_at(40, 12), 15);
  planned_edit way_back;
  way_back.kind = edit_kind::add_exit;
  way_back.room = 3002;
  way_back.direction = 2;
  way_back.to_room = 4201;
  plan_edits("city.are", {way_back});
  map_of_pier();
  EXPECT_EQ(character_at(40, 12), 0xb3);
  EXPECT_EQ(attribute_at(40, 12), 7);
  EXPECT_EQ(character_at(40, 13), '@');
  EXPECT_EQ(character_at(38, 11), '['); // the street, in the city's cyan
  EXPECT_EQ(attribute_at(38, 11), 3);
}

// Rooms built for the test in a closed area of the number 5; the walk
// starts in the last one made, the head of room_list.
class built_map_test : public folder_test {
protected:
  void SetUp() override {
    folder_test::SetUp();
    copy_demo_lists();
    area.area_number = 5;
    area.file_name = copy_text("ROW.ARE");
  }
  void TearDown() override {
    area.close_area();
    folder_test::TearDown();
  }
  room_class *make(int16_t vnum) {
    room_class *room = new room_class(vnum);
    room->title = copy_text("A Room");
    return room;
  }
  void map() {
    headless_keys("map\r");
    leave_waiting([this] { walk_through_mode(area); });
  }
  area_class area;
};

// A row: 497 west of 500 without a way back, 501 east through a door on
// 500's side only, 502 east of 501 one way; 503 south of 501, both ways,
// and 500's way south leads to it too.
TEST_F(built_map_test, lines_say_which_way_and_whose_door) {
  make(503)->exits[0].to_room = 501;
  make(502);
  room_class *r501 = make(501);
  r501->exits[1].to_room = 502;
  r501->exits[2].to_room = 503;
  r501->exits[3].to_room = 500;
  make(497);
  room_class *r500 = make(500);
  r500->exits[1].to_room = 501;
  r500->exits[1].door_type = 1;
  r500->exits[2].to_room = 503;
  r500->exits[3].to_room = 497;
  map();
  const std::vector<cell> cells = {
      {31, 13, "[   ]", 7},
      {36, 13, "\x11", 15}, // the arrowhead at 497, which has no way back
      {37, 13, "\xc4[ ", 7},
      {40, 13, "@", 14},
      {41, 13, " ]", 7},
      {43, 13, "\xd8", 6}, // 500's door
      {44, 13, "\xc4[   ]\xc4", 7},
      {51, 13, "\x10", 15}, // at 502
      {52, 13, "[   ]", 7},
      {40, 14,
       "\xc1"
       "503",
       15},
      {47, 14, "\xb3", 7},
      {45, 15, "[   ]", 7},
  };
  expect_cells(cells);
  expect_blank_elsewhere(cells);
}

// The map keeps what it knows of the rooms while the walk goes on, and
// forgets it with a change: the room made east shows on the next map.
TEST_F(built_map_test, a_room_made_shows_on_the_next_map) {
  make(500);
  headless_keys("map\rrcreate east\rmap\r");
  leave_waiting([this] { walk_through_mode(area); });
  expect_cells({{40, 13, "@", 14}, {41, 13, " ]\xc4\xc4[   ]", 7}});
}

// Three sides of a square, 500 east to 501, south to 502, west to 503:
// 500's way south and 503's way north, both to no room, meet in the one
// cell between the two; the second stands beside the first, and each
// label keeps to its own stub.
TEST_F(built_map_test, stubs_in_one_cell_keep_their_labels_apart) {
  room_class *r503 = make(503);
  r503->exits[0].to_room = 398;
  r503->exits[1].to_room = 502;
  room_class *r502 = make(502);
  r502->exits[0].to_room = 501;
  r502->exits[3].to_room = 503;
  room_class *r501 = make(501);
  r501->exits[2].to_room = 502;
  r501->exits[3].to_room = 500;
  room_class *r500 = make(500);
  r500->exits[1].to_room = 501;
  r500->exits[2].to_room = 399;
  map();
  const std::vector<cell> cells = {
      {38, 13, "[ ", 7},
      {40, 13, "@", 14},
      {41, 13, " ]\xc4\xc4[   ]", 7},
      {36, 14, "?399\xc1", 12},
      {41, 14, "\xc2?398", 12},
      {47, 14, "\xb3", 7},
      {38, 15, "[   ]\xc4\xc4[   ]", 7},
  };
  expect_cells(cells);
  expect_blank_elsewhere(cells);
}

TEST(walk_map_command, m_stays_medit_and_ma_is_map) {
  EXPECT_STREQ(match_command("m")->name, "medit");
  EXPECT_EQ(match_command("ma")->run, map_command);
  EXPECT_EQ(match_command("map")->run, map_command);
  EXPECT_STREQ(match_command("mp")->name, "mpurge");
  EXPECT_EQ(match_command("mapx"), nullptr);
}

} // namespace
