// The picture of a whole area's map: texts made safe for XML, rooms in
// their places and panels, the marks of doors, one-way exits, stubs and
// rooms that no exit reaches.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "area/lifecycle.h"
#include "area/map_picture.h"
#include "area/world.h"
#include "tests/area/area_fixture.h"

namespace {

TEST(map_picture, texts_are_escaped_for_xml) {
  const struct {
    const char *text;
    const char *escaped;
  } cases[] = {
      {nullptr, ""},
      {"The Quay", "The Quay"},
      {"Fish & <Chips> \"Inn\" 'n'",
       "Fish &amp; &lt;Chips&gt; &quot;Inn&quot; &apos;n&apos;"},
      {"a\tb\x01"
       "c\x7f",
       "a b c "},
      // UTF-8 stays as it is; other bytes are code page 437.
      {"Caf\xc3\xa9", "Caf\xc3\xa9"},
      {"Caf\xe9", "Caf\xce\x98"},
      {"\xc0\xaf", "\xe2\x94\x94\xc2\xbb"}, // an overlong "/" is no UTF-8
      {"\xed\xa0\x80", "\xcf\x86\xc3\xa1\xc3\x87"}, // nor a surrogate
      {"\xef\xbf\xbe", "\xef\xbf\xbd"},             // U+FFFE: no XML
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(xml_escaped(c.text), c.escaped);
  }
}

// The harbour of the small world, grown: a lane south of the pier that
// leads one way north, east to a room no file has and west through a gate
// into the forest; a café that only leads out; a loft above the pier; and
// the altar the server sends dead players to, on its own.
const char *const harbour = "#AREA {5 20} Harbour~\n"
                            "#ROOMS\n"
                            "#4200\nThe Quay~\nA quay.\n~\n42 0 1\n"
                            "D0\n~\ndoor~\n1 3020 3001\n"
                            "D1\n~\n~\n0 0 4201\nS\n"
                            "#4201\nThe Pier~\nA pier.\n~\n42 0 1\n"
                            "D3\n~\n~\n0 0 4200\n"
                            "D4\n~\n~\n0 0 4205\nS\n"
                            "#4202\nA Crooked <Lane> & \"Alley\"~\nA lane.\n~\n"
                            "42 0 2\n"
                            "D0\n~\n~\n0 0 4201\n"
                            "D1\n~\n~\n0 0 4299\n"
                            "D3\n~\ngate~\n1 0 5000\nS\n"
                            "#4203\nNobody's Caf\xe9~\nLost.\n~\n42 0 4\n"
                            "D2\n~\n~\n0 0 4202\nS\n"
                            "#4205\nThe Loft~\nHigh.\n~\n42 0 0\n"
                            "D5\n~\n~\n0 0 4201\nS\n"
                            "#3054\nThe Altar~\nHoly.\n~\n42 0 0\nS\n"
                            "#0\n#$\n";

class map_picture_test : public area_test {
protected:
  void SetUp() override {
    area_test::SetUp();
    copy_demo_lists();
    copy_world_fixture();
    write_file("harbour.are", harbour);
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
    picture = open_area_map_picture(area);
  }
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }

  // The room's group: its tooltip, then its box.
  std::string room_group(int vnum) const {
    std::string start = "<g><title>#" + std::to_string(vnum) + " ";
    size_t at = picture.find(start);
    if (at == std::string::npos)
      return "";
    return picture.substr(at, picture.find("</g>", at) - at);
  }
  // The box's corner.
  void box_at(int vnum, long &x, long &y) const {
    std::string group = room_group(vnum);
    size_t rect = group.find("<rect ");
    ASSERT_NE(rect, std::string::npos) << vnum;
    x = atol(group.c_str() + group.find(" x=\"", rect) + 4);
    y = atol(group.c_str() + group.find(" y=\"", rect) + 4);
  }
  size_t count(const std::string &text) const {
    size_t n = 0;
    for (size_t at = picture.find(text); at != std::string::npos;
         at = picture.find(text, at + 1))
      n++;
    return n;
  }
  std::string picture;
};

TEST_F(map_picture_test, rooms_stand_by_their_exits_in_panels) {
  ASSERT_EQ(
      picture.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0),
      0u);
  EXPECT_EQ(picture.substr(picture.size() - 7), "</svg>\n");
  EXPECT_EQ(count("<g>"), count("</g>"));
  EXPECT_NE(picture.find(">Map of harbour.are: {5 20} Harbour</text>"),
            std::string::npos);
  // The pier east of the quay, the lane south of the pier, the loft in
  // the panel above with the pier's column.
  long quay_x = 0, quay_y = 0, pier_x = 0, pier_y = 0, lane_x = 0, lane_y = 0,
       loft_x = 0, loft_y = 0;
  box_at(4200, quay_x, quay_y);
  box_at(4201, pier_x, pier_y);
  box_at(4202, lane_x, lane_y);
  box_at(4205, loft_x, loft_y);
  EXPECT_EQ(pier_x - quay_x, 220);
  EXPECT_EQ(pier_y, quay_y);
  EXPECT_EQ(lane_x, pier_x);
  EXPECT_EQ(lane_y - pier_y, 112);
  EXPECT_EQ(loft_x, pier_x);
  EXPECT_LT(loft_y, pier_y);
  // The up level above the ground level; the altar is a part of its own.
  size_t up = picture.find(">Region 1: 1 level up</text>");
  size_t ground = picture.find(">Region 1: ground level</text>");
  size_t altar = picture.find(">Region 2: ground level</text>");
  ASSERT_NE(up, std::string::npos);
  ASSERT_NE(ground, std::string::npos);
  ASSERT_NE(altar, std::string::npos);
  EXPECT_LT(up, ground);
  EXPECT_LT(ground, altar);
  // Titles are escaped and cut to their box, the tooltip keeps them whole.
  EXPECT_NE(room_group(4202).find("<title>#4202 A Crooked &lt;Lane&gt; &amp; "
                                  "&quot;Alley&quot;</title>"),
            std::string::npos);
  EXPECT_NE(room_group(4202).find(
                ">A Crooked &lt;Lane&gt; &amp; &quot;A\xe2\x80\xa6</text>"),
            std::string::npos);
}

TEST_F(map_picture_test, marks_what_a_builder_checks) {
  // Only the café is reached by no exit: the server itself sends players
  // to the altar.
  for (int vnum : {4200, 4201, 4202, 4205, 3054}) {
    SCOPED_TRACE(vnum);
    EXPECT_NE(room_group(vnum).find("<rect class=\"room\""), std::string::npos);
  }
  EXPECT_NE(room_group(4203).find("<rect class=\"room unreached\""),
            std::string::npos);
  EXPECT_EQ(count("class=\"room unreached\""), 2u); // and the key's sample
  // The stubs: into the city with its file, into the forest through the
  // gate, to a room no file has in red; the café's way to the lane drawn
  // elsewhere.
  EXPECT_NE(room_group(4200).find("fill=\"#007b8a\">3001<tspan"),
            std::string::npos);
  EXPECT_NE(room_group(4200).find(">city.are</tspan>"), std::string::npos);
  EXPECT_NE(room_group(4202).find(">5000<tspan"), std::string::npos);
  EXPECT_NE(room_group(4202).find(">forest.are</tspan>"), std::string::npos);
  EXPECT_NE(room_group(4202).find("fill=\"#d00000\">?4299</text>"),
            std::string::npos);
  EXPECT_NE(room_group(4203).find("fill=\"#555555\">4202</text>"),
            std::string::npos);
  // Doors: the key's, the quay's north and the lane's gate. One-way: the
  // key's and the lane's way north into the pier.
  EXPECT_EQ(count("fill=\"#8b4513\""), 3u);
  EXPECT_EQ(count("<polygon "), 2u);
  EXPECT_NE(room_group(4202).find("<polygon "), std::string::npos);
  // Up and down inside the boxes.
  EXPECT_NE(room_group(4201).find(">\xe2\x86\x91"
                                  "4205</text>"),
            std::string::npos);
  EXPECT_NE(room_group(4205).find(">\xe2\x86\x93"
                                  "4201</text>"),
            std::string::npos);
  // The key names the sectors the area uses, from SECTORS.LST.
  for (const char *name :
       {">Inside</text>", ">City</text>", ">Field</text>", ">Hills</text>"})
    EXPECT_EQ(count(name), 1u) << name;
  EXPECT_EQ(count(">Forest</text>"), 0u);
}

} // namespace
