// The layout of rooms on the map's grid: where each room goes and what
// each exit is drawn as, over small areas written as "vnum exits".
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "area/map_layout.h"
#include "area/records.h"
#include "tests/area/area_fixture.h"

namespace {

// "300 e301 n302+": the room and its exits by letter (n e s w u d) and
// far vnum; "+" gives the exit a door.
struct room_line {
  const char *text;
};

const char directions[] = "neswud";

std::vector<const room_class *>
make_rooms(const std::vector<room_line> &lines) {
  std::vector<const room_class *> rooms;
  for (const room_line &line : lines) {
    std::istringstream words(line.text);
    int vnum = 0;
    words >> vnum;
    room_class *room = new room_class(static_cast<int16_t>(vnum));
    std::string exit;
    while (words >> exit) {
      int direction =
          static_cast<int>(strchr(directions, exit[0]) - directions);
      room->exits[direction].to_room =
          static_cast<int16_t>(atoi(exit.c_str() + 1));
      if (exit.back() == '+')
        room->exits[direction].door_type = 1;
    }
    rooms.push_back(room);
  }
  return rooms;
}

const char *const target_names[] = {"next door", "elsewhere", "off map",
                                    "other file", "nowhere"};
const char *const mark_names[] = {"line", "stub", "level"};

// "300 0,0,0" for each room in the order placed, with "/1" for a room of
// the second part and the file of a neighbour.
std::string placements(const map_layout &layout) {
  std::string text;
  for (const map_room &room : layout.rooms) {
    if (!text.empty())
      text += "; ";
    text += std::to_string(room.room->vnum) + " " + std::to_string(room.at.x) +
            "," + std::to_string(room.at.y) + "," + std::to_string(room.at.z);
    if (room.part > 0)
      text += "/" + std::to_string(room.part);
    if (room.neighbour)
      text += std::string(" ") + (room.file != nullptr ? room.file : "?");
  }
  return text;
}

// "300e301 line door one-way" for each exit drawn.
std::string drawn(const map_layout &layout) {
  std::string text;
  for (const map_exit &exit : layout.exits) {
    if (!text.empty())
      text += "; ";
    text += std::to_string(layout.rooms[exit.from].room->vnum) +
            directions[exit.direction] + std::to_string(exit.to_vnum) + " " +
            mark_names[static_cast<int>(exit.mark)];
    if (exit.mark != map_mark::line)
      text += std::string(" ") + target_names[static_cast<int>(exit.target)];
    if (exit.to >= 0 &&
        layout.rooms[static_cast<size_t>(exit.to)].room->vnum != exit.to_vnum)
      text += " WRONG ROOM";
    if (exit.file != nullptr)
      text += std::string(" ") + exit.file;
    if (exit.door)
      text += " door";
    if (exit.one_way)
      text += " one-way";
  }
  return text;
}

struct layout_case {
  const char *name;
  std::vector<room_line> rooms;
  int start;          // index into rooms; -1: every room
  int reach;          // 0: no limit
  const char *placed; // placements()
  const char *marks;  // drawn()
};

const layout_case cases[] = {
    {"a_line",
     {{"300 e301"}, {"301 w300 e302"}, {"302 w301"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 302 2,0,0",
     "300e301 line; 301e302 line; 301w300 line; 302w301 line"},
    {"a_square",
     {{"300 e301 s303"},
      {"301 w300 s302"},
      {"302 n301 w303"},
      {"303 e302 n300"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 303 0,1,0; 302 1,1,0",
     "300e301 line; 300s303 line; 301s302 line; 301w300 line; "
     "303n300 line; 303e302 line; 302n301 line; 302w303 line"},
    // East, south, west, west and north again: the fifth room cannot close
    // the loop and goes to the nearest free place.
    {"a_loop_that_does_not_close",
     {{"300 e301"}, {"301 s302"}, {"302 w303"}, {"303 w304"}, {"304 n300"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 304 0,1,0; 302 1,1,0; 303 2,1,0",
     "300e301 line one-way; 301s302 line one-way; 304n300 line one-way; "
     "302w303 stub elsewhere one-way; 303w304 stub elsewhere one-way"},
    // 301 and 302 both say they are north of 300; 301 comes first.
    {"two_rooms_on_one_place",
     {{"300 n301"}, {"301 s300"}, {"302 s300"}},
     -1,
     0,
     "300 0,0,0; 301 0,-1,0; 302 0,-2,0",
     "300n301 line; 301s300 line; 302s300 stub elsewhere one-way"},
    {"up_and_down",
     {{"300 u301 d302"}, {"301 d300 n303"}, {"302 u300"}, {"303 s301"}},
     -1,
     0,
     "300 0,0,0; 301 0,0,1; 302 0,0,-1; 303 0,-1,1",
     "300u301 level next door; 300d302 level next door; 301n303 line; "
     "301d300 level next door; 302u300 level next door; 303s301 line"},
    {"one_way_exits_and_doors",
     {{"300 e301+"}, {"301 w300 s302"}, {"302"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 302 1,1,0",
     "300e301 line door; 301s302 line one-way; 301w300 line"},
    // The other file's room stands one step out, its way back a line.
    {"exits_to_another_file_and_to_nothing",
     {{"300 n3001 e9999+ u9998"}},
     -1,
     0,
     "300 0,0,0; 3001 0,-1,0 city.are",
     "300n3001 line city.are; 300e9999 stub nowhere door; "
     "300u9998 level nowhere; 3001s300 line"},
    {"a_one_way_exit_into_another_file",
     {{"300 w3001"}},
     -1,
     0,
     "300 0,0,0; 3001 -1,0,0 city.are",
     "300w3001 line city.are one-way"},
    // Where the square's own room stands, the other file's room does not.
    {"no_neighbour_on_a_room_of_the_file",
     {{"300 e301 n3001"},
      {"301 w300 n302"},
      {"302 s301 w303"},
      {"303 e302 s300"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 302 1,-1,0; 303 0,-1,0",
     "300n3001 stub other file city.are; 300e301 line; 301n302 line; "
     "301w300 line; 302s301 line; 302w303 line; 303e302 line; "
     "303s300 line one-way"},
    // Drawn once; the second way into it, not beside it, is a stub.
    {"two_exits_into_one_neighbour",
     {{"300 e301 n3001"}, {"301 w300 n3001"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 3001 0,-1,0 city.are",
     "300n3001 line city.are; 300e301 line; 301n3001 stub other file "
     "city.are one-way; 301w300 line; 3001s300 line"},
    // The shortcut north leads one way into the row's far end: the row's
    // exits both ways place it first.
    {"two_way_exits_before_one_way",
     {{"300 n302 e301"}, {"301 w300 e302"}, {"302 w301"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 302 2,0,0",
     "300n302 stub elsewhere one-way; 300e301 line; 301e302 line; "
     "301w300 line; 302w301 line"},
    {"separate_parts",
     {{"300 e301"}, {"301 w300"}, {"400"}, {"401 n402"}, {"402"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 400 0,0,0/1; 401 0,0,0/2; 402 0,-1,0/2",
     "300e301 line; 301w300 line; 401n402 line one-way"},
    // An exit into a room found first from its far side still counts:
    // 302 is placed south of 301 back along its own north exit.
    {"reached_back_along_an_exit",
     {{"300 e301"}, {"301"}, {"302 n301"}},
     -1,
     0,
     "300 0,0,0; 301 1,0,0; 302 1,1,0",
     "300e301 line one-way; 302n301 line one-way"},
    {"the_start_and_its_reach",
     {{"300 e301"}, {"301 w300 e302"}, {"302 w301 e303"}, {"303 w302"}},
     1,
     1,
     "301 0,0,0; 302 1,0,0; 300 -1,0,0",
     "301e302 line; 301w300 line; 302e303 stub off map; 302w301 line; "
     "300e301 line"},
    {"an_exit_to_its_own_room",
     {{"300 n300"}},
     -1,
     0,
     "300 0,0,0",
     "300n300 stub elsewhere one-way"},
};

void PrintTo(const layout_case &c, std::ostream *out) {
  *out << c.name;
}

class map_layout_test : public area_test,
                        public ::testing::WithParamInterface<layout_case> {};

TEST_P(map_layout_test, places_rooms_and_marks_exits) {
  const layout_case &c = GetParam();
  map_request request;
  request.rooms = make_rooms(c.rooms);
  if (c.start >= 0)
    request.start = request.rooms[static_cast<size_t>(c.start)];
  request.reach = c.reach;
  // Outside the rooms: 3001 of city.are, which leads back south to 300.
  room_class *temple = new room_class(3001);
  temple->exits[2].to_room = 300;
  request.far = [temple](int16_t vnum) {
    map_far_room far;
    if (vnum == 3001) {
      far.exists = true;
      far.room = temple;
      far.file = "city.are";
    }
    return far;
  };
  map_layout layout = lay_out_map(request);
  EXPECT_EQ(placements(layout), c.placed);
  EXPECT_EQ(drawn(layout), c.marks);
  // Over one index kept for the rooms, twice, a layout of all the rooms
  // between: the index keeps no mark of a layout.
  map_index index;
  index_map_rooms(index, request.rooms);
  map_request whole = request;
  whole.start = nullptr;
  whole.reach = 0;
  for (int time = 0; time < 2; time++) {
    map_layout again = lay_out_map(request, index);
    EXPECT_EQ(placements(again), c.placed);
    EXPECT_EQ(drawn(again), c.marks);
    lay_out_map(whole, index);
  }
}

INSTANTIATE_TEST_SUITE_P(rooms, map_layout_test, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<layout_case> &info) {
                           return std::string(info.param.name);
                         });

// However crowded, no two rooms of one part share a place.
TEST_F(area_test, crowded_rooms_never_share_a_place) {
  // Forty rooms that all say they are north of the hub.
  std::vector<room_line> lines = {{"300"}};
  std::vector<std::string> texts;
  for (int i = 1; i <= 40; i++)
    texts.push_back(std::to_string(300 + i) + " s300");
  for (const std::string &text : texts)
    lines.push_back({text.c_str()});
  map_request request;
  request.rooms = make_rooms(lines);
  map_layout layout = lay_out_map(request);
  ASSERT_EQ(layout.rooms.size(), 41u);
  for (size_t i = 0; i < layout.rooms.size(); i++)
    for (size_t j = i + 1; j < layout.rooms.size(); j++)
      EXPECT_NE(layout.rooms[i].at, layout.rooms[j].at)
          << layout.rooms[i].room->vnum << " and "
          << layout.rooms[j].room->vnum;
  // The first claim wins the place; the others stand around it.
  EXPECT_EQ(layout.rooms[1].room->vnum, 301);
  EXPECT_EQ(layout.rooms[1].at, (map_position{0, -1, 0}));
  for (const map_room &room : layout.rooms)
    EXPECT_LE(std::abs(room.at.x) + std::abs(room.at.y), 6)
        << room.room->vnum << " went far";
}

} // namespace

// The school's arena, 3722 to 3746, has exits both ways between each room
// and the next: it lands as the 5 x 5 grid it is, though the school's
// first rooms reach it one way.
TEST_F(area_test, the_schools_arena_lands_as_a_grid) {
  std::string shared = shared_folder();
  if (shared.empty())
    GTEST_SKIP() << "no corpus folder next to the project; no school to map";
  std::string school = shared + "/corpus/school.are";
  if (access(school.c_str(), R_OK) != 0)
    GTEST_SKIP() << "the corpus has no school.are";
  read_area_named(school);
  sort_lists();
  map_request request;
  for (const room_class *room = room_list; room != nullptr; room = room->next)
    request.rooms.push_back(room);
  map_layout layout = lay_out_map(request);
  const int arena[5][5] = {{3742, 3743, 3744, 3745, 3746},
                           {3737, 3738, 3739, 3740, 3741},
                           {3732, 3733, 3734, 3735, 3736},
                           {3727, 3728, 3729, 3730, 3731},
                           {3724, 3723, 3722, 3725, 3726}};
  auto room_at = [&layout](int vnum) -> const map_room * {
    for (const map_room &room : layout.rooms)
      if (room.room->vnum == vnum && !room.neighbour)
        return &room;
    return nullptr;
  };
  const map_room *corner = room_at(arena[0][0]);
  ASSERT_NE(corner, nullptr);
  for (int row = 0; row < 5; row++)
    for (int column = 0; column < 5; column++) {
      int vnum = arena[row][column];
      const map_room *room = room_at(vnum);
      ASSERT_NE(room, nullptr) << vnum;
      EXPECT_EQ(room->part, corner->part) << vnum;
      EXPECT_EQ(room->at, (map_position{corner->at.x + column,
                                        corner->at.y + row, corner->at.z}))
          << vnum << " stands at " << room->at.x << "," << room->at.y << ","
          << room->at.z;
    }
}
