// The places of a world's files on the grid: linked files stand near each
// other and their lines seldom cross or pass through a box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/world_layout.h"

namespace {

const double box_width = 240.0 / 390;
const double box_height = 100.0 / 180;

// The links of a graph given as "0-1 1-2", the boxes numbered as listed
// after a fixed shuffle, so that the layout cannot take their order.
struct graph_case {
  const char *name;
  size_t boxes;
  const char *links;
};

std::vector<world_grid_link> links_of(const graph_case &c,
                                      std::vector<size_t> &shuffled) {
  shuffled.resize(c.boxes);
  for (size_t i = 0; i < c.boxes; i++)
    shuffled[i] = (i * 7 + 3) % c.boxes;
  std::vector<world_grid_link> links;
  const char *p = c.links;
  while (*p != '\0') {
    char *end = nullptr;
    size_t a = strtoul(p, &end, 10);
    size_t b = strtoul(end + 1, &end, 10);
    links.push_back({shuffled[a], shuffled[b], 1});
    p = end;
    while (*p == ' ')
      p++;
  }
  return links;
}

class world_layout_test : public ::testing::TestWithParam<graph_case> {};

TEST_P(world_layout_test, planar_worlds_lay_out_without_crossings) {
  const graph_case &c = GetParam();
  std::vector<size_t> shuffled;
  std::vector<world_grid_link> links = links_of(c, shuffled);
  std::vector<world_grid_place> places =
      lay_out_world(c.boxes, links, box_width, box_height);
  ASSERT_EQ(places.size(), c.boxes);
  for (size_t i = 0; i < c.boxes; i++)
    for (size_t j = i + 1; j < c.boxes; j++)
      EXPECT_FALSE(places[i] == places[j]) << i << " and " << j;
  world_grid_faults faults = faults_of(places, links, box_width, box_height);
  EXPECT_EQ(faults.crossings, 0);
  EXPECT_EQ(faults.through_boxes, 0);
  for (const world_grid_link &link : links) {
    double dx = places[link.a].column - places[link.b].column;
    double dy = places[link.a].row - places[link.b].row;
    EXPECT_LE(std::sqrt(dx * dx + dy * dy), 2.3) << link.a << "-" << link.b;
  }
}

const graph_case cases[] = {
    {"a_chain", 10, "0-1 1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9"},
    {"a_ring", 8, "0-1 1-2 2-3 3-4 4-5 5-6 6-7 7-0"},
    {"a_star", 9, "0-1 0-2 0-3 0-4 0-5 0-6 0-7 0-8"},
    {"a_grid_of_nine", 9, "0-1 1-2 3-4 4-5 6-7 7-8 0-3 3-6 1-4 4-7 2-5 5-8"},
    {"a_city_and_its_roads", 12,
     "0-1 0-2 0-3 0-4 1-5 2-6 3-7 4-8 5-9 6-10 7-11 1-2"},
    {"two_worlds", 8, "0-1 1-2 2-3 4-5 5-6 6-7"},
};

INSTANTIATE_TEST_SUITE_P(graphs, world_layout_test, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<graph_case> &info) {
                           return std::string(info.param.name);
                         });

// Files that no exit links stand in rows below the others.
TEST(world_layout, unlinked_files_stand_below) {
  std::vector<world_grid_link> links = {{1, 3, 2}, {3, 4, 1}};
  std::vector<world_grid_place> places =
      lay_out_world(6, links, box_width, box_height);
  int32_t lowest_linked = 0;
  for (size_t box : {1u, 3u, 4u})
    lowest_linked = std::max(lowest_linked, places[box].row);
  for (size_t box : {0u, 2u, 5u})
    EXPECT_GT(places[box].row, lowest_linked) << box;
  EXPECT_EQ(places[0].column, 0);
  EXPECT_EQ(places[2].column, 1);
}

} // namespace
