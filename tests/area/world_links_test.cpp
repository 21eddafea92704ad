// What the map of a world counts: the files with rooms, the exits between
// each pair of files, the exits to no room and the files no exit reaches,
// over the world of tests/area/world_map.
#include <string>

#include "area/world.h"
#include "area/world_links.h"
#include "tests/area/area_fixture.h"

namespace {

class world_links_test : public area_test {
protected:
  void SetUp() override {
    area_test::SetUp();
    ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR "/tests/area/world_map/* ."),
              0);
    read_world(nullptr);
  }
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
};

TEST_F(world_links_test, counts_the_exits_between_files) {
  world_map_data data = world_map_of_files();
  ASSERT_EQ(data.files.size(), 4u);
  const struct {
    const char *name;
    int rooms, lowest, highest, nowhere;
    bool reached;
  } files[] = {{"town.are", 2, 100, 150, 0, true},
               {"fields.are", 2, 200, 201, 0, true},
               {"woods.are", 2, 300, 301, 1, true},
               {"island.are", 2, 400, 401, 0, false}};
  for (size_t i = 0; i < 4; i++) {
    SCOPED_TRACE(files[i].name);
    EXPECT_EQ(data.files[i].name, files[i].name);
    EXPECT_EQ(data.files[i].rooms, files[i].rooms);
    EXPECT_EQ(data.files[i].lowest, files[i].lowest);
    EXPECT_EQ(data.files[i].highest, files[i].highest);
    EXPECT_EQ(data.files[i].exits_to_nowhere, files[i].nowhere);
    EXPECT_EQ(data.files[i].reached, files[i].reached);
  }
  EXPECT_EQ(data.files[0].area_string, "{1 9} Town");
  // The square and the meadow lead to each other; the hill leads one way
  // into the town's gate, whose way south is the square. The gate and the
  // glade lead to each other.
  ASSERT_EQ(data.links.size(), 2u);
  EXPECT_EQ(data.links[0].first, 0u);
  EXPECT_EQ(data.links[0].second, 1u);
  EXPECT_EQ(data.links[0].forward, 1);
  EXPECT_EQ(data.links[0].backward, 2);
  EXPECT_EQ(data.links[0].one_way, 1);
  EXPECT_EQ(data.links[1].first, 0u);
  EXPECT_EQ(data.links[1].second, 2u);
  EXPECT_EQ(data.links[1].forward, 1);
  EXPECT_EQ(data.links[1].backward, 1);
  EXPECT_EQ(data.links[1].one_way, 0);
  ASSERT_EQ(data.also_read.size(), 1u);
  EXPECT_EQ(data.also_read[0], "helps.are");
  ASSERT_EQ(data.not_read.size(), 1u);
  EXPECT_EQ(data.not_read[0], "gone.are (does not exist)");
}

// The server's own rooms count as reached: the island holds its temple.
TEST_F(world_links_test, the_servers_rooms_count_as_reached) {
  write_file("island.are", "#AREA {1 9} Island~\n#ROOMS\n#3001\nThe "
                           "Temple~\nHoly.\n~\n0 0 0\nS\n#0\n#$\n");
  read_world(nullptr);
  world_map_data data = world_map_of_files();
  ASSERT_EQ(data.files.size(), 4u);
  EXPECT_TRUE(data.files[3].reached);
}

} // namespace
