// A new area beside the other files of area.lst: the question for a
// hundred another file uses, and the line its first save may add.
#include <cstdlib>
#include <string>

#include "area/world.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

const char *const used_by_city =
    "\n   Area 30 is Used by\n   city.are. Use Anyway(Y/N)?";
const char *const add_newtown = "\n   Add NEWTOWN.ARE\n   to area.lst(Y/N)?";

class world_numbers_test : public lifecycle_test {
protected:
  void SetUp() override {
    lifecycle_test::SetUp();
    std::string command =
        "cp " AREAFORGE_SOURCE_DIR "/tests/area/world/city.are .";
    ASSERT_EQ(system(command.c_str()), 0);
  }
  void TearDown() override {
    clear_world();
    lifecycle_test::TearDown();
  }
};

TEST_F(world_numbers_test, create_asks_for_a_hundred_another_file_uses) {
  struct {
    const char *keys; // in the create window, before its Esc
    int asked;
    int16_t number;
  } cases[] = {
      {"130\rn2newtown\r", 1, -1},
      {"130\rn160\r2newtown\r", 1, 60}, // the window stays
      {"130\ry2newtown\r", 1, 30},
      {"131\r2newtown\r", 0, 31},
      // The file the new area replaces uses the hundred for nobody else.
      {"2city\ry130\r", 0, 30},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    write_file("area.lst", "city.are\n$\n");
    choose(lifecycle::create);
    type(std::string(c.keys) + "\x1b");
    if (c.number < 0)
      type(" "); // "Area not Created."
    leave(c.number < 0 ? "" : "n");
    run();
    EXPECT_EQ(times_shown(used_by_city), c.asked);
    EXPECT_EQ(area.area_number, c.number);
    area.close_area();
    clear_world();
  }
}

TEST_F(world_numbers_test, the_first_save_offers_the_area_lst_line) {
  struct {
    const char *list; // null: no area.lst
    const char *answer;
    int asked;
    const char *list_after;
    bool listed;
  } cases[] = {
      {"city.are\n$\n", "y", 1, "city.are\nNEWTOWN.ARE\n$\n", true},
      {"city.are\n$\n", "n", 1, "city.are\n$\n", false},
      {"city.are\nnewtown.are\n$\n", "", 0, "city.are\nnewtown.are\n$\n", true},
      {nullptr, "", 0, nullptr, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.answer);
    unlink("area.lst");
    unlink("NEWTOWN.ARE");
    if (c.list != nullptr)
      write_file("area.lst", c.list);
    create_with("60", "newtown");
    // Asked at the first save only, whatever the answer.
    choose(lifecycle::save);
    type(c.answer);
    choose(lifecycle::save);
    // The server needs rooms and objects that this small world lacks: the
    // check after the save finds them, and Exit asks about them.
    leave(c.list != nullptr ? "y" : "");
    run();
    EXPECT_EQ(times_shown(add_newtown), c.asked);
    if (c.list_after != nullptr) {
      EXPECT_EQ(read_file("area.lst"), c.list_after);
      EXPECT_EQ(world.open_listed, c.listed);
      EXPECT_EQ(world.open_index, c.listed ? 1u : world.files.size() - 1);
    } else {
      EXPECT_TRUE(world.files.empty());
    }
    for (const std::string &name : lifecycle::folder_entries())
      EXPECT_NE(name[0], '.') << name; // no new file left beside
    area.close_area();
    clear_world();
  }
}

} // namespace
