// The picture of a whole world, over the world of tests/area/world_map:
// a box for each file with rooms, the lines between them with their
// counts, a red outline for the file no exit reaches, and the files
// without rooms named below.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "area/world.h"
#include "area/world_picture.h"
#include "tests/area/area_fixture.h"

namespace {

class world_picture_test : public area_test {
protected:
  void SetUp() override {
    area_test::SetUp();
    ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR "/tests/area/world_map/* ."),
              0);
    read_world(nullptr);
    picture = world_map_picture("World of area.lst");
  }
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
  // A file's group: its tooltip, its box and its lines of text.
  std::string file_group(const std::string &name) const {
    size_t at = picture.find("<g><title>" + name + ": ");
    if (at == std::string::npos)
      return "";
    return picture.substr(at, picture.find("</g>", at) - at);
  }
  std::string picture;
};

TEST_F(world_picture_test, a_box_for_each_file_and_a_line_for_its_exits) {
  ASSERT_EQ(
      picture.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0),
      0u);
  EXPECT_EQ(picture.substr(picture.size() - 7), "</svg>\n");
  EXPECT_NE(picture.find(">World of area.lst: 4 areas with rooms</text>"),
            std::string::npos);
  for (const char *name : {"town.are", "fields.are", "woods.are"}) {
    SCOPED_TRACE(name);
    std::string group = file_group(name);
    EXPECT_NE(group.find("<rect class=\"area\" "), std::string::npos);
    EXPECT_NE(group.find(std::string(">") + name + "</text>"),
              std::string::npos);
    EXPECT_NE(group.find(">2 rooms</text>"), std::string::npos);
  }
  EXPECT_NE(file_group("town.are").find(">{1 9} Town</text>"),
            std::string::npos);
  EXPECT_NE(file_group("town.are")
                .find(">vnums 100\xe2\x80\x93"
                      "150</text>"),
            std::string::npos);
  EXPECT_NE(file_group("woods.are").find(">1 exit to no room</text>"),
            std::string::npos);
  // The island: reached by no exit of another file.
  EXPECT_NE(file_group("island.are").find("<rect class=\"area unreached\" "),
            std::string::npos);
  // The lines, with their counts; neither leads all one way.
  EXPECT_NE(picture.find("<g><title>town.are and fields.are: 3 exits, 1 "
                         "one-way</title>"),
            std::string::npos);
  EXPECT_NE(picture.find(">3 (1 one-way)</text>"), std::string::npos);
  EXPECT_NE(picture.find("<g><title>town.are and woods.are: 2 exits</title>"),
            std::string::npos);
  EXPECT_NE(picture.find("class=\"count\" x=\""), std::string::npos);
  size_t polygons = 0;
  for (size_t at = picture.find("<polygon "); at != std::string::npos;
       at = picture.find("<polygon ", at + 1))
    polygons++;
  EXPECT_EQ(polygons, 1u); // the key's
  EXPECT_NE(picture.find(">also read: helps.are</text>"), std::string::npos);
  EXPECT_NE(picture.find(">not read: gone.are (does not exist)</text>"),
            std::string::npos);
}

// Exits that all lead one way point at the file they lead into.
TEST_F(world_picture_test, exits_all_one_way_point_where_they_lead) {
  write_file("woods.are", "#AREA {1 9} Woods~\n#ROOMS\n#300\nA Glade~\nA "
                          "room.\n~\n0 0 1\nD1\n~\n~\n0 0 101\nS\n#0\n#$\n");
  write_file("town.are", "#AREA {1 9} Town~\n#ROOMS\n#101\nThe Gate~\nA "
                         "room.\n~\n0 0 1\nS\n#0\n#$\n");
  read_world(nullptr);
  picture = world_map_picture("World of area.lst");
  size_t link = picture.find("<g><title>town.are and woods.are: 1 exit, 1 "
                             "one-way</title>");
  ASSERT_NE(link, std::string::npos);
  std::string group = picture.substr(link, picture.find("</g>", link) - link);
  EXPECT_NE(group.find("<polygon "), std::string::npos);
  EXPECT_NE(group.find(">1 (1 one-way)</text>"), std::string::npos);
}

TEST_F(world_picture_test, renders) {
  if (system("command -v rsvg-convert > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin); the "
                    "picture was not rendered";
  write_file("world.svg", picture);
  EXPECT_EQ(system("rsvg-convert world.svg -o world.png 2> said"), 0);
  EXPECT_EQ(read_file("said"), "");
  EXPECT_GT(read_file("world.png").size(), 1000u);
}

} // namespace
