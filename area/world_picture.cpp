/*
 * Draws the map of the world as SVG text: a heading, a key, a box for each file with rooms and a
 * line for each linked pair of files. The data is gathered when the maker is constructed; make()
 * then has the boxes placed, works out the size of the picture from the places and writes the
 * elements from back to front. The methods that draw links and files read places and top, so both
 * are set before those run. The links share one label_space, which holds the boxes and the counts
 * already placed.
 */
#include "area/world_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "area/label_space.h"
#include "area/svg_text.h"
#include "area/world_layout.h"
#include "area/world_links.h"

namespace {

// Pixels.
const int64_t pitch_x = 390;
// A pitch runs from the edge of one box to the same edge of the next, which leaves gaps of 390 -
// 240 = 150 across and 180 - 100 = 80 down for lines and counts.
const int64_t pitch_y = 180;
const int64_t box_width = 240;
const int64_t box_height = 100;
const int64_t margin = 20;
const size_t name_length = 30;  // characters of a name in its box
const size_t about_length = 34; // of an area string

// Fills the arrowheads. The stroke of .link in style() repeats the value, so change both together
// or the heads no longer match their lines.
const char *const line_colour = "#555555";
const char *const unreached_colour = "#d00000";

// The text cut, with an ellipsis, to the characters given.
std::string cut(const std::string &text, size_t length) {
  std::vector<uint32_t> characters = text_characters(text.c_str());
  // Counts characters, not bytes. The ellipsis takes one of the places: a name of 35 characters
  // cut to 30 keeps its first 29. The length must be at least 1. The result goes into the picture
  // as it is, without xml_escaped.
  if (characters.size() > length) {
    characters.resize(length - 1);
    characters.push_back(0x2026);
  }
  return escaped_characters(characters);
}

std::string counted(int32_t n, const char *one, const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "12", "12 (3 one-way)"
std::string link_label(const world_map_link &link) {
  std::string text = std::to_string(link.exits());
  if (link.one_way > 0)
    text += " (" + std::to_string(link.one_way) + " one-way)";
  return text;
}

// The labels of links: DejaVu Sans of 11 pixels, at most 7 wide a
// character for digits and the words of the label.
int64_t count_width(const std::string &text) {
  // "12" gives 7 * 2 + 4 = 18, the width draw_key writes out for its sample; "12 (3 one-way)"
  // gives 102. Bytes serve as characters here because the labels are plain ASCII.
  return 7 * static_cast<int64_t>(text.size()) + 4;
}

// Makes one picture: make() adds to body and moves its text out at the end, so each picture needs
// a maker of its own. The world must have been read before one is constructed.
class world_picture_maker {
public:
  explicit world_picture_maker(const std::string &title)
      : title(title), data(world_map_of_files()) {}

  std::string make() {
    // Links name boxes by their index in data.files, so places[f] belongs to data.files[f]. The
    // number of exits is the weight, which pulls closely linked files together.
    std::vector<world_grid_link> links;
    for (const world_map_link &link : data.links)
      links.push_back({link.first, link.second, link.exits()});
    places = lay_out_world(data.files.size(), links,
                           static_cast<double>(box_width) / pitch_x,
                           static_cast<double>(box_height) / pitch_y);
    int64_t columns = 0, rows = 0;
    for (const world_grid_place &p : places) {
      columns = std::max<int64_t>(columns, p.column + 1);
      rows = std::max<int64_t>(rows, p.row + 1);
    }
    top = 104;
    // The last column has no gap to its right, so one pitch less a box is taken off: three columns
    // need 40 + 1170 - 150 = 1060. A single column needs only 280 and gets the minimum of 900.
    int64_t width = std::max<int64_t>(900, 2 * margin + columns * pitch_x -
                                               (pitch_x - box_width));
    int64_t bottom = top + rows * pitch_y - (pitch_y - box_height);
    // Without rows the sum above would give 104 - 80 = 24, which lies above top and would run the
    // notes into the heading and the key.
    if (data.files.empty())
      bottom = top;
    std::vector<std::string> notes;
    if (!data.also_read.empty())
      notes.push_back("also read: " + joined(data.also_read));
    if (!data.not_read.empty())
      notes.push_back("not read: " + joined(data.not_read));
    for (const std::string &note : notes)
      width = std::max(
          width, 2 * margin + 7 * static_cast<int64_t>(
                                      text_characters(note.c_str()).size()));
    // The first note's baseline is at bottom + 30 and each further one 20 lower, so the last stays
    // 14 pixels above the lower edge.
    int64_t height = bottom + 24 + 20 * static_cast<int64_t>(notes.size());
    // The key is drawn into a text of its own because its width must be known before the svg
    // element, which states the width, is written.
    svg_text key;
    width = std::max(width, draw_key(key) + margin);

    body.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    body.add_format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"%lld\" height=\"%lld\" "
        "viewBox=\"0 0 %lld %lld\">\n",
        static_cast<long long>(width), static_cast<long long>(height),
        static_cast<long long>(width), static_cast<long long>(height));
    body.add(style());
    body.add_format("<rect class=\"back\" x=\"0\" y=\"0\" width=\"%lld\" "
                    "height=\"%lld\"/>\n",
                    static_cast<long long>(width),
                    static_cast<long long>(height));
    body.add_format("<text class=\"title\" x=\"20\" y=\"34\">%s</text>\n",
                    xml_escaped(heading().c_str()).c_str());
    body.add(key.out);
    // The boxes are taken before any link is drawn, so that a count doesn't settle on a box, not
    // even on one whose own link comes later.
    label_space space({0, top - 20, width, bottom + 20});
    for (size_t f = 0; f < data.files.size(); f++)
      space.take(box_of(f).grown(2));
    // SVG paints in document order: the boxes come after the lines and cover the parts that run on
    // to their middles.
    for (const world_map_link &link : data.links)
      draw_link(link, space);
    for (size_t f = 0; f < data.files.size(); f++)
      draw_file(f);
    int64_t y = bottom + 30;
    for (const std::string &note : notes) {
      body.add_format("<text class=\"note\" x=\"%lld\" y=\"%lld\">%s</text>\n",
                      static_cast<long long>(margin), static_cast<long long>(y),
                      xml_escaped(note.c_str()).c_str());
      y += 20;
    }
    body.add("</svg>\n");
    // body.out is a member, so without std::move the whole text would be copied.
    return std::move(body.out);
  }

private:
  std::string title;
  world_map_data data;
  std::vector<world_grid_place> places;
  int64_t top = 0;
  svg_text body;

  static std::string style() {
    return "<style>\n"
           "text{font-family:DejaVu Sans,Verdana,sans-serif;fill:#111}\n"
           ".back{fill:#ffffff}\n"
           ".title{font-size:20px;font-weight:bold}\n"
           ".key{font-size:12px}\n"
           ".area{fill:#eef3f8;stroke:#333333;stroke-width:1.5}\n"
           ".unreached{stroke:#d00000;stroke-width:3.5}\n"
           ".name{font-size:13px;font-weight:bold}\n"
           ".about{font-size:11px}\n"
           ".nowhere{font-size:11px;fill:#d00000}\n"
           ".link{stroke:#555555}\n"
           ".count{font-size:11px;text-anchor:middle}\n"
           ".under{fill:#ffffff;opacity:0.9}\n"
           ".note{font-size:12px}\n"
           "</style>\n";
  }

  static std::string joined(const std::vector<std::string> &names) {
    std::string text;
    for (const std::string &name : names)
      text += (text.empty() ? "" : ", ") + name;
    return text;
  }

  std::string heading() const {
    return title + ": " +
           counted(static_cast<int32_t>(data.files.size()), "area with rooms",
                   "areas with rooms");
  }

  // Gives where it ends.
  int64_t draw_key(svg_text &out) {
    int64_t y = 58, x = margin;
    // Puts down a drawing with its text and moves x on past both; a text of 27 characters moves it
    // by 56 + 189 + 28 = 273. The drawings are built from x too, so each must be made after the
    // item before it is down. The text isn't escaped and must hold no markup characters.
    auto item = [&](const std::string &drawing, const char *text) {
      out.add(drawing);
      out.add_format("<text class=\"key\" x=\"%lld\" y=\"%lld\">%s</text>\n",
                     static_cast<long long>(x + 56),
                     static_cast<long long>(y + 13), text);
      x += 56 + 7 * static_cast<int64_t>(strlen(text)) + 28;
    };
    svg_text d;
    d.add_format("<line class=\"link\" stroke-width=\"2\" x1=\"%lld\" "
                 "y1=\"%lld\" x2=\"%lld\" y2=\"%lld\"/><rect class=\"under\" "
                 "x=\"%lld\" y=\"%lld\" width=\"18\" height=\"15\" "
                 "rx=\"3\"/><text class=\"count\" x=\"%lld\" "
                 "y=\"%lld\">12</text>",
                 static_cast<long long>(x), static_cast<long long>(y + 9),
                 static_cast<long long>(x + 48), static_cast<long long>(y + 9),
                 static_cast<long long>(x + 15), static_cast<long long>(y + 1),
                 static_cast<long long>(x + 24),
                 static_cast<long long>(y + 13));
    item(d.out, "exits between two areas, both ways; how many one way");
    d.out.clear();
    d.add_format("<line class=\"link\" stroke-width=\"2\" x1=\"%lld\" "
                 "y1=\"%lld\" x2=\"%lld\" y2=\"%lld\"/>",
                 static_cast<long long>(x), static_cast<long long>(y + 9),
                 static_cast<long long>(x + 48), static_cast<long long>(y + 9));
    arrowhead(d, x + 48, y + 9, 1, 0);
    item(d.out, "exits that all lead one way");
    d.out.clear();
    d.add_format("<rect class=\"area unreached\" x=\"%lld\" y=\"%lld\" "
                 "width=\"40\" height=\"18\"/>",
                 static_cast<long long>(x), static_cast<long long>(y));
    item(d.out, "reached by no exit of another area");
    return x;
  }

  label_box box_of(size_t f) const {
    // Column 2, row 1 gives x = 20 + 780 = 800 and y = 104 + 180 = 284.
    int64_t x = margin + places[f].column * pitch_x;
    int64_t y = top + places[f].row * pitch_y;
    return {x, y, x + box_width, y + box_height};
  }

  void arrowhead(svg_text &out, double x, double y, double dx, double dy) {
    // (x, y) is the tip and (dx, dy) the direction, which must have length 1 to keep the size. The
    // base lies 13 back, with corners 6 to each side: a tip at (100, 50) pointing right has them
    // at (87, 44) and (87, 56).
    double bx = x - 13 * dx, by = y - 13 * dy;
    out.add_format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\" "
                   "fill=\"%s\"/>",
                   x, y, bx + 6 * dy, by - 6 * dx, bx - 6 * dy, by + 6 * dx,
                   line_colour);
  }

  // The line between the two boxes' middles, under the boxes; its count
  // where it finds room along it.
  void draw_link(const world_map_link &link, label_space &space) {
    label_box a = box_of(link.first), b = box_of(link.second);
    double ax = (a.left + a.right) / 2.0, ay = (a.top + a.bottom) / 2.0;
    double bx = (b.left + b.right) / 2.0, by = (b.top + b.bottom) / 2.0;
    const world_map_file &first = data.files[link.first];
    const world_map_file &second = data.files[link.second];
    // Grows with the logarithm, so that busy links don't swamp the rest: 1 exit gives 1.5, 4 give
    // 3.5, and 16 or more stay at 5.5. A link has at least one exit, so the logarithm isn't taken
    // of 0.
    double stroke = 1.5 + std::min(4.0, std::log2(link.exits()));
    std::string label = link_label(link);
    std::string about = counted(link.exits(), "exit", "exits");
    if (link.one_way > 0)
      about += ", " + std::to_string(link.one_way) + " one-way";
    body.add_format("<g><title>%s and %s: %s</title>\n",
                    xml_escaped(first.name.c_str()).c_str(),
                    xml_escaped(second.name.c_str()).c_str(), about.c_str());
    body.add_format("<line class=\"link\" stroke-width=\"%.1f\" x1=\"%.1f\" "
                    "y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n",
                    stroke, ax, ay, bx, by);
    // Exits that all lead one way point at the box they lead into.
    if (link.forward == 0 || link.backward == 0) {
      bool forward = link.backward == 0;
      // t is the end pointed at and f the other one.
      double tx = forward ? bx : ax, ty = forward ? by : ay;
      double fx = forward ? ax : bx, fy = forward ? ay : by;
      double dx = tx - fx, dy = ty - fy, size = std::sqrt(dx * dx + dy * dy);
      // Guards the divisions by size. reach is the share of the line that lies inside the far box,
      // set by whichever edge is met first: for dx = 390 and dy = 180 it is the smaller of 120 /
      // 390 and 50 / 180, so the tip sits on the top edge. 1e9 rules out an edge the line runs
      // parallel to.
      if (size > 0) {
        // Where the line enters the far box.
        double reach =
            std::min(dx != 0 ? (box_width / 2.0) / std::fabs(dx) : 1e9,
                     dy != 0 ? (box_height / 2.0) / std::fabs(dy) : 1e9);
        svg_text d;
        arrowhead(d, tx - dx * reach, ty - dy * reach, dx / size, dy / size);
        body.add(d.out);
        body.add("\n");
      }
    }
    int64_t width = count_width(label);
    // Tried from the middle outwards, to either side in turn. If none is free, the count is drawn
    // at the middle all the same and takes no space.
    const double along[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
    double lx = (ax + bx) / 2, ly = (ay + by) / 2;
    for (double t : along) {
      double x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
      label_box box{
          static_cast<int64_t>(x) - width / 2, static_cast<int64_t>(y) - 8,
          static_cast<int64_t>(x) + width / 2, static_cast<int64_t>(y) + 6};
      if (space.free(box, 0, false)) {
        // Keeps the counts of later links off this one, so links early in the order get the better
        // spots.
        space.take(box);
        lx = x;
        ly = y;
        break;
      }
    }
    body.add_format("<rect class=\"under\" x=\"%.1f\" y=\"%.1f\" "
                    "width=\"%lld\" height=\"15\" rx=\"3\"/>\n"
                    "<text class=\"count\" x=\"%.1f\" y=\"%.1f\">%s</text>\n"
                    "</g>\n",
                    lx - width / 2.0, ly - 8, static_cast<long long>(width), lx,
                    ly + 4, label.c_str());
  }

  void draw_file(size_t f) {
    const world_map_file &file = data.files[f];
    label_box box = box_of(f);
    long long x = static_cast<long long>(box.left) + 10;
    long long y = static_cast<long long>(box.top);
    body.add_format("<g><title>%s: %s</title>\n",
                    xml_escaped(file.name.c_str()).c_str(),
                    xml_escaped(file.area_string.c_str()).c_str());
    body.add_format(
        "<rect class=\"area%s\" x=\"%lld\" y=\"%lld\" "
        "width=\"%lld\" height=\"%lld\" rx=\"8\"/>\n",
        file.reached ? "" : " unreached", static_cast<long long>(box.left), y,
        static_cast<long long>(box_width), static_cast<long long>(box_height));
    body.add_format("<text class=\"name\" x=\"%lld\" y=\"%lld\">%s</text>\n", x,
                    y + 20, cut(file.name, name_length).c_str());
    body.add_format("<text class=\"about\" x=\"%lld\" y=\"%lld\">%s</text>\n",
                    x, y + 38, cut(file.area_string, about_length).c_str());
    body.add_format("<text class=\"about\" x=\"%lld\" y=\"%lld\">vnums %d"
                    "\xe2\x80\x93%d</text>\n",
                    x, y + 55, file.lowest, file.highest);
    body.add_format("<text class=\"about\" x=\"%lld\" y=\"%lld\">%s</text>\n",
                    x, y + 72, counted(file.rooms, "room", "rooms").c_str());
    // The fifth baseline, at 89, still fits into the box's height of 100; a further line of text
    // would need a higher box.
    if (file.exits_to_nowhere > 0)
      body.add_format(
          "<text class=\"nowhere\" x=\"%lld\" y=\"%lld\">%s</text>\n", x,
          y + 89,
          counted(file.exits_to_nowhere, "exit to no room", "exits to no room")
              .c_str());
    body.add("</g>\n");
  }
};

} // namespace

std::string world_map_picture(const std::string &title) {
  return world_picture_maker(title).make();
}
