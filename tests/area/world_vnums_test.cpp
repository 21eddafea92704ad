// New vnums and area numbers across the world: the first vnum no file
// uses, hundreds of other files skipped, and the area.lst line of a new
// area.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "area/area_list_entry.h"
#include "area/records.h"
#include "area/world.h"
#include "area/world_vnums.h"
#include "tests/area/area_fixture.h"

namespace {

// Both ends are included: range(3000, 3099) is a full hundred.
std::vector<int> range(int first, int last) {
  std::vector<int> vnums;
  for (int vnum = first; vnum <= last; vnum++)
    vnums.push_back(vnum);
  return vnums;
}

// Text of an area file with just these objects and rooms. Both sections are written even when
// empty, each closed by its own #0, so any mix of the two lists can be read.
std::string file_with(const std::vector<int> &rooms,
                      const std::vector<int> &objects) {
  std::string text = "#AREA {1 5} Other~\n#OBJECTS\n";
  for (int vnum : objects)
    text += "#" + std::to_string(vnum) +
            "\nthing~\na thing~\nA thing.~\n~\n13 0 1\n0 0 0 0\n1 0 0\n";
  text += "#0\n#ROOMS\n";
  for (int vnum : rooms)
    text += "#" + std::to_string(vnum) + "\nRoom~\nA room.\n~\n0 0 0\nS\n";
  return text + "#0\n#$\n";
}

class world_vnums_test : public area_test {
protected:
  // The world is shared by the tests, so it is emptied here before the base class takes down the
  // rest.
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
  // The open area "open.are" listed after "other.are".
  void world_of(const std::string &other) {
    // Both the world and the open area's lists are emptied first; records left from the case
    // before would count as used vnums in this one.
    clear_world();
    area.close_area();
    write_file("other.are", other);
    write_file("area.lst", "other.are\nopen.are\n$\n");
    read_world("open.are");
    // Two places: the other file and the open area's own. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    ASSERT_EQ(world.files.size(), 2u);
    ASSERT_TRUE(world.files[0]->read) << world.files[0]->problem;
  }
};

// Area 30 begins at 3000. In its own hundred only single vnums are taken, so 3002 elsewhere gives
// 3003. A later hundred is skipped whole if another file has any record there, of whatever kind:
// with 3000 to 3099 full and 3150 elsewhere the answer is 3200. It is not skipped if the open area
// is in it too, hence 3101. In the last case 32700 blocks the final hundred and -1 says that none
// is left.
TEST_F(world_vnums_test, new_rooms_skip_what_other_files_use) {
  std::vector<int> full_and_3150 = range(3000, 3099);
  full_and_3150.push_back(3150);
  struct {
    const char *what;
    std::vector<int> other_rooms, other_objects, open_rooms;
    int16_t area_number;
    int16_t expected;
  } cases[] = {
      {"no other records: first_free_vnum", {}, {}, {3000, 3001}, 30, 3002},
      {"a room of another file", {3002}, {}, {3000, 3001}, 30, 3003},
      {"an object of another file is no room", {}, {3002}, {3000}, 30, 3001},
      {"own hundred full, the next used elsewhere",
       {3150},
       {},
       range(3000, 3099),
       30,
       3200},
      {"a hundred used by objects elsewhere",
       {},
       {3150},
       range(3000, 3099),
       30,
       3200},
      {"a hundred the open area uses too", {3100}, {}, full_and_3150, 30, 3101},
      {"the area number's hundred is always its own", {3000}, {}, {}, 30, 3001},
      {"hundreds below the area number do not count", {}, {}, {2900}, 30, 3000},
      {"area 0 never takes vnum 0", {1}, {}, {}, 0, 2},
      {"nothing left below 32768", {32700}, {}, range(32600, 32699), 326, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    world_of(file_with(c.other_rooms, c.other_objects));
    // The pointer is not kept: the constructor enters the room in room_list, where the search
    // finds it, and close_area in world_of empties the list for the next case.
    for (int vnum : c.open_rooms)
      new room_class(static_cast<int16_t>(vnum));
    EXPECT_EQ(world_free_vnum(room_list, c.area_number), c.expected);
  }
}

// Within the area's own hundred a vnum is taken only by a record of the same kind, so one file
// gives three answers: object 3000 blocks 3000 for objects, rooms 3000 and 3001 block both for
// rooms, and mobiles can start at 3000.
TEST_F(world_vnums_test, objects_and_mobiles_look_at_their_own_kind) {
  world_of(file_with({3000, 3001}, {3000}));
  EXPECT_EQ(world_free_vnum(obj_list, 30), 3001);
  EXPECT_EQ(world_free_vnum(mob_list, 30), 3000);
  EXPECT_EQ(world_free_vnum(room_list, 30), 3002);
}

TEST_F(world_vnums_test, without_other_files_it_is_first_free_vnum) {
  // The fixed seed makes each run draw the same rounds, so a failing round number can be found
  // again.
  std::mt19937 random(99);
  for (int round = 0; round < 200; round++) {
    area.close_area();
    int16_t area_number = static_cast<int16_t>(random() % 4);
    int count = static_cast<int>(random() % 250);
    // Draws run from 10 below the area's first vnum to 249 above it: for area 3, from 290 to 549.
    // That brings in vnums below the area, duplicates and full or partly used hundreds.
    for (int i = 0; i < count; i++)
      new mob_class(static_cast<int16_t>(
          area_number * 100 + static_cast<int>(random() % 260) - 10));
    ASSERT_EQ(world_free_vnum(mob_list, area_number),
              first_free_vnum(mob_list, area_number))
        << "round " << round;
  }
}

TEST_F(world_vnums_test, the_first_other_file_of_a_hundred) {
  copy_world_fixture();
  read_world("harbour.are");
  ASSERT_EQ(world.files.size(), 3u);
  struct {
    int16_t hundred;
    const char *skipped;
    const char *file; // null: none
  } cases[] = {
      {30, nullptr, "city.are"}, {50, nullptr, "forest.are"},
      {42, nullptr, nullptr},    {31, nullptr, nullptr},
      {30, "CITY.ARE", nullptr}, {50, "CITY.ARE", "forest.are"},
      {-1, nullptr, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.hundred);
    const world_area *file = hundred_used_by(c.hundred, c.skipped);
    if (c.file == nullptr) {
      EXPECT_EQ(file, nullptr);
    } else {
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(file->name, c.file);
    }
  }
}

// The new line goes before the first word that begins with a dollar, even one inside quotes:
// '$x.are' ends the list, 'a $.are' does not. Text after that word is kept, and the new line takes
// the file's own line ending. Without such a word, the name and a closing dollar line are added at
// the end.
TEST_F(world_vnums_test, the_line_of_a_new_area_goes_before_the_dollar) {
  struct {
    const char *before, *after;
  } cases[] = {
      {"a.are\n$\n", "a.are\nNEW.ARE\n$\n"},
      {"a.are $\n", "a.are \nNEW.ARE\n$\n"},
      {"a.are\r\n$\r\n", "a.are\r\nNEW.ARE\r\n$\r\n"},
      {"a.are\n$\nnotes after the end\n",
       "a.are\nNEW.ARE\n$\nnotes after the end\n"},
      {"'a $.are'\n$$\n", "'a $.are'\nNEW.ARE\n$$\n"},
      {"'$x.are' b.are\n", "NEW.ARE\n'$x.are' b.are\n"},
      {"a.are\n", "a.are\nNEW.ARE\n$\n"},
      {"a.are", "a.are\nNEW.ARE\n$\n"},
      // The server needs a blank after the word that ends the list.
      {"a.are\n$", "a.are\nNEW.ARE\n$\n"},
      {"a.are\r\n$", "a.are\r\nNEW.ARE\r\n$\r\n"},
      {"a.are\n$junk", "a.are\nNEW.ARE\n$junk\n"},
      {"a.are $junk b.are\n$\n", "a.are \nNEW.ARE\n$junk b.are\n$\n"},
      {"a.are\n'$'", "a.are\nNEW.ARE\n'$'"},
      {"", "NEW.ARE\n$\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.before);
    EXPECT_EQ(with_area_list_line(c.before, "NEW.ARE"), c.after);
  }
}

} // namespace
