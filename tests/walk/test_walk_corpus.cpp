// A few steps through a real area file, read by the area reader.
#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "console/files.h"
#include "tests/walk/walk_fixture.h"

namespace {

// Holds the area that the test reads from a file, in place of the fixture area of the other walk
// tests.
class walk_corpus_test : public folder_test {
protected:
  void TearDown() override {
    // The records hang on global lists, not on the area object, so they have to be emptied here or
    // the next test would find them. The folder is taken down last.
    clear_records();
    area.close_area();
    folder_test::TearDown();
  }
  area_class area;
};

TEST_F(walk_corpus_test, walks_the_mud_school_entrance) {
  // The corpus is not needed to build or run the other tests, so its absence skips this one
  // instead of failing it.
  if (shared_folder().empty())
    GTEST_SKIP() << "the shared corpus is not here";
  // Flag, sector and door names are looked up in these list files during the walk.
  copy_demo_lists();
  std::string copy = "cp '" + shared_folder() + "/corpus/school.are' .";
  ASSERT_EQ(system(copy.c_str()), 0);
  FILE *stream = file_open_read("school.are");
  ASSERT_NE(stream, nullptr);
  read_area_file(area, stream);
  fclose(stream);
  // Vnums are the area number times a hundred and up: 37 gives 3700.
  area.area_number = 37;
  // The walk starts at the head of the list, which after sorting is room 3700, the entrance.
  sort_by_vnum(room_list); // as a load leaves it

  const std::string entrance =
      " [3700] Entrance to Mud School [NO MOB] [INDOORS] <inside>\n"
      "[Exits: north south down]\n"
      "This is the entrance to the Merc Mud School.  Go north to go through "
      "mud\nschool.  If you have been here before and want to go directly to "
      "the arena,\ngo south.\n";
  const std::string arena =
      " [3744] North Wall of Arena [INDOORS] <inside>\n"
      "[Exits: east south west up]\n"
      "You are in the Arena.  Remember, if you wish to get out of this Arena, "
      "just\ngo up.  Ceilings can barely be seen in this huge Arena.  You "
      "feel as if you are\nbeing watched by some divine being.\n";
  // The steps depend on each other. "down" leads to a room of another area and leaves the walker
  // at the entrance, so "south" still starts from there; "look east" is then asked in the arena,
  // and "goto 3700" returns.
  std::vector<walk_step> steps = {
      {"look s", "You see the one way door into the Arena of Mud School.\n"},
      {"down", "Can't go there, Room #3001 not in area.\n"},
      {"south", "* You just passed through a door of type Door.\n"
                "* It had been reset to Closed.\n" +
                    arena},
      {"look east", "Nothing special there.\n"},
      {"goto 3700", entrance},
      {"poke acolyte", "They aren't here.\n"},
  };
  std::vector<std::string> lines;
  for (const walk_step &step : steps)
    lines.push_back(step.line);
  EXPECT_EQ(walk_lines(area, lines), walk_transcript(entrance, steps));
}

} // namespace
