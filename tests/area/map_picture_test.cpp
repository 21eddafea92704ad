// The picture of a whole area's map: texts made safe for XML, rooms in
// their places and panels, the marks of doors, one-way exits, stubs and
// rooms that no exit reaches.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    return count_in(picture, text);
  }
  static size_t count_in(const std::string &in, const std::string &text) {
    size_t n = 0;
    for (size_t at = in.find(text); at != std::string::npos;
         at = in.find(text, at + 1))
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
  // The rooms of other files one step out, faded, with their files: the
  // city's temple north of the quay, the forest's clearing west of the
  // lane through the gate.
  long quay_x = 0, quay_y = 0, lane_x = 0, lane_y = 0, temple_x = 0,
       temple_y = 0, clearing_x = 0, clearing_y = 0;
  box_at(4200, quay_x, quay_y);
  box_at(4202, lane_x, lane_y);
  box_at(3001, temple_x, temple_y);
  box_at(5000, clearing_x, clearing_y);
  EXPECT_EQ(temple_x, quay_x);
  EXPECT_EQ(quay_y - temple_y, 112);
  EXPECT_EQ(lane_x - clearing_x, 220);
  EXPECT_EQ(clearing_y, lane_y);
  EXPECT_NE(room_group(3001).find("<title>#3001 The Temple Of Mota "
                                  "(city.are)</title>\n<rect "
                                  "class=\"neighbour\""),
            std::string::npos);
  EXPECT_NE(room_group(3001).find(">city.are</text>"), std::string::npos);
  EXPECT_NE(room_group(5000).find(">forest.are</text>"), std::string::npos);
  EXPECT_EQ(count("<rect class=\"neighbour\""), 3u); // and the key's
  // The stubs: to a room no file has in red; the café's way to the lane
  // drawn elsewhere.
  EXPECT_NE(room_group(4202).find("fill=\"#d00000\">?4299</text>"),
            std::string::npos);
  EXPECT_NE(room_group(4203).find("fill=\"#555555\">4202</text>"),
            std::string::npos);
  // Doors: the key's, the quay's north and the lane's gate. One-way: the
  // key's, the lane's way north into the pier, and the ways into the
  // temple and the clearing, which lead elsewhere.
  EXPECT_EQ(count("fill=\"#8b4513\""), 3u);
  EXPECT_EQ(count("<polygon "), 4u);
  EXPECT_EQ(count_in(room_group(4202), "<polygon "), 2u);
  EXPECT_EQ(count_in(room_group(4200), "<polygon "), 1u);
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

// What a renderer draws of the picture's labels, as boxes: the labels of
// stubs and of the keys, in DejaVu Sans Mono of 10 pixels (6.02 wide a
// character, 7.6 above the baseline and 2.4 below), one box a line; and
// the numbered markers.
struct drawn_box {
  double left, top, right, bottom;
  std::string what;
};

double attribute_of(const std::string &tag, const char *name,
                    double otherwise = 0) {
  std::string key = std::string(" ") + name + "=\"";
  size_t at = tag.find(key);
  return at == std::string::npos ? otherwise
                                 : atof(tag.c_str() + at + key.size());
}

// Characters as shown: an entity or a UTF-8 sequence is one.
size_t shown_length(const std::string &text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); i++) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '&')
      i = text.find(';', i);
    if ((c & 0xc0) != 0x80)
      n++;
  }
  return n;
}

std::vector<drawn_box> label_boxes(const std::string &svg) {
  std::vector<drawn_box> boxes;
  const std::string label = "<text class=\"label\"";
  for (size_t at = svg.find(label); at != std::string::npos;
       at = svg.find(label, at + 1)) {
    size_t end = svg.find("</text>", at);
    std::string text = svg.substr(at, end - at);
    size_t open_end = text.find('>');
    std::string tag = text.substr(0, open_end);
    double x = attribute_of(tag, "x"), y = attribute_of(tag, "y");
    bool to_left = tag.find("text-anchor=\"end\"") != std::string::npos;
    std::vector<std::pair<double, std::string>> lines;
    size_t span = text.find("<tspan", open_end);
    lines.push_back({y, text.substr(open_end + 1, span == std::string::npos
                                                      ? std::string::npos
                                                      : span - open_end - 1)});
    while (span != std::string::npos) {
      size_t span_open = text.find('>', span);
      y += attribute_of(text.substr(span, span_open - span), "dy");
      size_t span_end = text.find("</tspan>", span_open);
      lines.push_back(
          {y, text.substr(span_open + 1, span_end - span_open - 1)});
      span = text.find("<tspan", span_end);
    }
    for (const auto &line : lines) {
      double width = 6.02 * static_cast<double>(shown_length(line.second));
      double left = to_left ? x - width : x;
      boxes.push_back({left, line.first - 7.6, left + width, line.first + 2.4,
                       line.second});
    }
  }
  const std::string marker = "<rect class=\"marker\"";
  for (size_t at = svg.find(marker); at != std::string::npos;
       at = svg.find(marker, at + 1)) {
    std::string tag = svg.substr(at, svg.find('>', at) - at);
    double x = attribute_of(tag, "x"), y = attribute_of(tag, "y");
    boxes.push_back({x, y, x + attribute_of(tag, "width"),
                     y + attribute_of(tag, "height"), "a marker"});
  }
  return boxes;
}

// Every pair of labels that meet, "3723 and 3724".
std::string labels_that_meet(const std::string &svg) {
  std::vector<drawn_box> boxes = label_boxes(svg);
  std::string met;
  for (size_t i = 0; i < boxes.size(); i++)
    for (size_t j = i + 1; j < boxes.size(); j++) {
      const drawn_box &a = boxes[i], &b = boxes[j];
      if (a.left < b.right && b.left < a.right && a.top < b.bottom &&
          b.top < a.bottom)
        met += (met.empty() ? "" : "; ") + a.what + " and " + b.what;
    }
  return met;
}

// The .are files in and below a folder.
void find_areas(const std::string &folder, std::vector<std::string> &found) {
  DIR *dir = opendir(folder.c_str());
  if (dir == nullptr)
    return;
  while (struct dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    std::string path = folder + "/" + name;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
      continue;
    if (S_ISDIR(info.st_mode))
      find_areas(path, found);
    else if (name.size() > 4 &&
             strcasecmp(name.c_str() + name.size() - 4, ".are") == 0)
      found.push_back(path);
  }
  closedir(dir);
  std::sort(found.begin(), found.end());
}

class label_test : public area_test {
protected:
  void TearDown() override {
    clear_world();
    area_test::TearDown();
  }
  // Each area read as the editor opens it, beside the other files of its
  // folder; gives how many read, and counts their labels.
  int expect_labels_apart(const std::vector<std::string> &paths) {
    int pictures = 0;
    labels = 0;
    for (const std::string &path : paths) {
      SCOPED_TRACE(path);
      EXPECT_EQ(system("rm -rf ./*"), 0);
      std::string folder = path.substr(0, path.rfind('/'));
      std::string name = path.substr(path.rfind('/') + 1);
      EXPECT_EQ(system(("cp '" + folder + "'/* . 2>/dev/null; true").c_str()),
                0);
      copy_demo_lists();
      FILE *stream = fopen(name.c_str(), "r");
      if (stream == nullptr)
        continue;
      parse_failure failure;
      if (read_opened_area(area, name.c_str(), stream, failure)) {
        std::string picture = open_area_map_picture(area);
        EXPECT_EQ(labels_that_meet(picture), "");
        labels += label_boxes(picture).size();
        pictures++;
      }
      clear_world();
      area.close_area();
    }
    return pictures;
  }
  size_t labels = 0;
};

// Rooms crowded with exits into a file of a long name: the labels that
// find no place are numbered markers, and the key below the panel names
// each number's room and file.
TEST_F(label_test, labels_without_a_place_are_numbered_in_a_key) {
  copy_demo_lists();
  ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR "/tests/area/crowded/* ."), 0);
  FILE *stream = fopen("crowded.are", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_opened_area(area, "crowded.are", stream, failure));
  std::string picture = open_area_map_picture(area);
  EXPECT_EQ(labels_that_meet(picture), "");
  // The ways of 601 and 602 south and of 621 and 622 north lead into the
  // bridges, which stand elsewhere; their labels of two lines find no
  // place beside those of 611 and 612. Each number stands at its stub and
  // in the key.
  std::string numbers;
  for (int n = 1;; n++) {
    std::string number = "\">" + std::to_string(n) + "</text>";
    size_t first = picture.find(number), last = picture.rfind(number);
    if (first == std::string::npos)
      break;
    EXPECT_LT(first, last) << n;
    numbers += std::to_string(n);
  }
  EXPECT_EQ(numbers, "1234");
  const char *const far_rooms[] = {"7001", "7002", "7003", "7004"};
  for (const char *vnum : far_rooms)
    EXPECT_NE(picture.find(std::string(">") + vnum +
                           " the_old_city_of_the_seven_bridges.are</text>"),
              std::string::npos)
        << vnum;
}

TEST_F(label_test, no_two_labels_meet_in_the_demo_or_the_test_areas) {
  std::vector<std::string> paths = {AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE"};
  find_areas(AREAFORGE_SOURCE_DIR "/tests", paths);
  ASSERT_GT(paths.size(), 10u);
  EXPECT_GT(expect_labels_apart(paths), 10);
  EXPECT_GT(labels, 20u);
}

TEST_F(label_test, no_two_labels_meet_in_the_corpus) {
  std::string shared = shared_folder();
  if (shared.empty())
    GTEST_SKIP() << "no corpus folder next to the project; no corpus areas";
  std::vector<std::string> paths = corpus_files(shared + "/corpus");
  if (paths.empty())
    GTEST_SKIP() << "the corpus folder holds no .are file";
  EXPECT_EQ(expect_labels_apart(paths), static_cast<int>(paths.size()));
  EXPECT_GT(labels, 0u);
}

} // namespace
