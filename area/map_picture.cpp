/*
 * Turns a finished room layout into one SVG document held in a string. The entry at the end
 * gathers the open area's rooms, has them laid out, flags the rooms that nothing reaches and
 * passes it all to a drawing object that is used once. That object groups the rooms into panels,
 * one for each level of each part, writes the colour key, gives the panels their places and only
 * then draws, since the document's first tag needs the full size. Drawing goes from panel to room
 * to exit, each adding to one shared text buffer. Area texts are made fit for XML on their way in.
 */
#include "area/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>

#include "area/tokenizer.h"
#include "area/world.h"
#include "area/world_check.h"
#include "console/cp437.h"
#include "ui/list_file.h"
#include "ui/util_class.h"

namespace {

// Pixels. A room's box and the gaps around it leave room for the lines,
// the doors on them and the labels of stubs.
const int64_t cell_width = 220;
const int64_t cell_height = 112;
// Between two boxes this leaves 220 - 144 = 76 pixels across and 112 - 58 = 54 down, so two stubs
// of 18 pixels that face each other in one gap do not meet.
const int64_t box_width = 144;
const int64_t box_height = 58;
// Holds the stubs and labels of rooms at a panel's edge. A label to the east starts 22 pixels from
// its box, which leaves it 52 pixels before the frame.
const int64_t panel_margin = 74;
const int64_t panel_heading = 26;
const int64_t panel_gap = 24;
const int64_t stub_length = 18;
const int64_t widest_row = 2400; // where a row of parts wraps
const size_t title_length = 22;  // characters of a title in its box

// Used for the arrowheads. The lines take the same colour from the text in style(), so both have
// to change together.
const char *const stroke_line = "#444444";
const char *const door_colour = "#8b4513";
const char *const same_file_colour = "#555555";
const char *const other_file_colour = "#007b8a";
const char *const nowhere_colour = "#d00000";

// Merc's sectors in colours that say what they are; others get a hue of
// their own.
const char *const sector_colours[] = {
    "#e0e0e0", // inside
    "#d6cfe8", // city
    "#e6f2b8", // field
    "#a9d8a0", // forest
    "#e2d3a6", // hills
    "#c9b9a6", // mountain
    "#b6e0f5", // water, swimmable
    "#7fb3e0", // water, no swim
    "#f2f2f2", // unused
    "#eef7ff", // air
    "#f5e6a8", // desert
};

// Gives the table's colour for sectors 0 to 10 and a computed one for the rest, negative numbers
// included. Adding 32768 makes any int16_t non-negative, so the hue falls from 0 up to, but not
// including, 360.
std::string sector_colour(int16_t sector) {
  if (sector >= 0 && static_cast<size_t>(sector) <
                         sizeof sector_colours / sizeof *sector_colours)
    return sector_colours[sector];
  // The golden angle keeps neighbouring numbers apart.
  double hue =
      std::fmod((static_cast<double>(sector) + 32768.0) * 137.508, 360.0);
  // From hue, saturation and lightness to red, green and blue. c is the spread between the
  // strongest and weakest channel, x the middle channel and m what is added to all three. Here c
  // is 0.242 and m is 0.659, so each channel ends between 168 and 230: pale enough for dark text,
  // and two hex digits each.
  double s = 0.55, l = 0.78;
  double c = (1 - std::fabs(2 * l - 1)) * s;
  double x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1));
  double m = l - c / 2;
  double r = 0, g = 0, b = 0;
  // The sixth of the colour circle, 0 to 5, decides which channel is strongest; default takes 5.
  // Sector 11 has a hue of about 174.7, so part is 2, green is strongest and blue close behind,
  // which gives #a8e6e0.
  int part = static_cast<int>(hue / 60.0);
  switch (part) {
  case 0:
    r = c, g = x;
    break;
  case 1:
    r = x, g = c;
    break;
  case 2:
    g = c, b = x;
    break;
  case 3:
    g = x, b = c;
    break;
  case 4:
    r = x, b = c;
    break;
  default:
    r = c, b = x;
    break;
  }
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x",
           static_cast<unsigned>((r + m) * 255.0 + 0.5),
           static_cast<unsigned>((g + m) * 255.0 + 0.5),
           static_cast<unsigned>((b + m) * 255.0 + 0.5));
  return text;
}

// Rooms of the same file share one colour, whether they are next door, elsewhere or off the map.
const char *target_colour(map_target target) {
  switch (target) {
  case map_target::other_file:
    return other_file_colour;
  case map_target::nowhere:
    return nowhere_colour;
  default:
    return same_file_colour;
  }
}

// The characters of a text of the area: UTF-8 when the whole text is
// that, otherwise code page 437, as the screens show it. Control
// characters become blanks; what XML cannot hold becomes U+FFFD.
std::vector<uint32_t> characters_of(const char *text) {
  // A null text gives no characters.
  std::vector<uint32_t> characters;
  if (text == nullptr)
    return characters;
  std::vector<uint32_t> decoded = text_code_points(text, strlen(text));
  for (uint32_t code : decoded) {
    // Each replacement is one character for one, so the length that cut_title measures does not
    // change.
    if (code < 0x20 || code == 0x7f)
      code = ' ';
    else if (code == 0xfffe || code == 0xffff)
      code = 0xfffd;
    characters.push_back(code);
  }
  return characters;
}

// Escapes both kinds of quote as well, so the result fits inside an attribute as well as between
// tags. The rest is written as UTF-8, which the XML declaration in make() promises.
std::string escaped_characters(const std::vector<uint32_t> &characters) {
  std::string out;
  for (uint32_t code : characters) {
    switch (code) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    default:
      append_utf8(out, code);
    }
  }
  return out;
}

// A title cut, with an ellipsis, to what its box holds.
std::string cut_title(const char *title) {
  // Counts and cuts characters before escaping, so an ampersand counts as one and no entity or
  // UTF-8 sequence is cut in half. A title of 22 characters stays whole; one of 23 keeps 21 and
  // gets the ellipsis. The result is already escaped and must not be escaped again.
  std::vector<uint32_t> characters = characters_of(title);
  if (characters.size() > title_length) {
    characters.resize(title_length - 1);
    characters.push_back(0x2026);
  }
  return escaped_characters(characters);
}

// A growing text with printf-style adding. It escapes nothing: callers pass area texts through
// xml_escaped or cut_title first.
class svg_text {
public:
  void add(const std::string &text) { out += text; }
  void add(const char *text) { out += text; }
  // The attribute lets the compiler check arguments against the format. It counts the hidden this
  // as the first argument, so the format is 2 and the values start at 3.
  void add_format(const char *format, ...)
      __attribute__((format(printf, 2, 3)));
  std::string out;
};

void svg_text::add_format(const char *format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // A negative length is a formatting error; nothing is added then.
  if (length < 0)
    return;
  // vsnprintf gives the length the whole text needs, without the closing zero. A length of 512
  // therefore did not fit the 512 bytes, hence the strict comparison.
  if (static_cast<size_t>(length) < sizeof buffer) {
    out.append(buffer, static_cast<size_t>(length));
    return;
  }
  std::string long_text(static_cast<size_t>(length) + 1, '\0');
  // The first vsnprintf used up the argument list, so it has to be started again for the second
  // pass.
  va_start(args, format);
  vsnprintf(&long_text[0], long_text.size(), format, args);
  va_end(args);
  // Drops the extra byte that was there for vsnprintf's closing zero.
  long_text.resize(static_cast<size_t>(length));
  out += long_text;
}

// One level of one part: its rooms and where it stands in the picture.
struct panel {
  int32_t part = 0; // in the picture's order of parts
  int32_t level = 0;
  std::vector<uint32_t> rooms;
  // The outermost grid places in use, both ends included. make_panels widens the x range to that
  // of the whole part, so min_x need not belong to a room of this level.
  int32_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  int64_t left = 0, top = 0; // in the picture
  // One column is 144 + 2 * 74 = 292 pixels wide; each further column adds 220.
  int64_t width() const {
    return (max_x - min_x) * cell_width + box_width + 2 * panel_margin;
  }
  int64_t height() const {
    return panel_heading + (max_y - min_y) * cell_height + box_height +
           2 * panel_margin;
  }
};

// Parts count from 0 and are shown from 1, while level 0 is that of the part's first room. Part 0
// at level -2 gives "Region 1: 2 levels down".
std::string level_name(int32_t part, int32_t level) {
  std::string name = "Region " + std::to_string(part + 1) + ": ";
  if (level == 0)
    return name + "ground level";
  int32_t steps = level > 0 ? level : -level;
  return name + std::to_string(steps) + (steps == 1 ? " level " : " levels ") +
         (level > 0 ? "up" : "down");
}

// Makes one picture. make() moves the finished text out of body and the panels stay filled, so a
// second picture needs a new object.
class picture_maker {
public:
  explicit picture_maker(const map_picture_input &input)
      : input(input), layout(input.layout), panel_of(layout.rooms.size(), 0) {}

  std::string make() {
    // The order matters: place_panels needs the panels' extents and the row where the heading
    // ends, and both heading and place_panels may widen the picture before its width is written.
    make_panels();
    // The key and the panels' places first: the size heads the document.
    int64_t top = heading();
    int64_t bottom = place_panels(top);
    // So far body holds just the title and keys. They are set aside, and body, whose state after
    // the move is unspecified, is cleared to start the document proper.
    std::string key = std::move(body.out);
    body.out.clear();
    // An estimate that spares repeated growth; a longer text still fits, as the string grows by
    // itself.
    body.out.reserve(key.size() + 1024 + 960 * layout.rooms.size());
    body.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    body.add_format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"%lld\" height=\"%lld\" "
        "viewBox=\"0 0 %lld %lld\">\n",
        static_cast<long long>(width), static_cast<long long>(bottom),
        static_cast<long long>(width), static_cast<long long>(bottom));
    body.add(style());
    body.add_format("<rect class=\"back\" x=\"0\" y=\"0\" width=\"%lld\" "
                    "height=\"%lld\"/>\n",
                    static_cast<long long>(width),
                    static_cast<long long>(bottom));
    body.add(key);
    for (const panel &each : panels)
      draw_panel(each);
    body.add("</svg>\n");
    return std::move(body.out);
  }

private:
  // References, not copies: the input has to outlive this object.
  const map_picture_input &input;
  const map_layout &layout;
  std::vector<panel> panels;
  // For each index into layout.rooms, the index of its panel in panels; box_left and box_top find
  // their origin through it.
  std::vector<size_t> panel_of; // by room
  svg_text body;
  int64_t width = 0;

  // The order of rules counts: .unreached and .room weigh the same, so the later one wins and
  // gives an unreached room its red, thicker frame. In .label, paint-order puts the white stroke
  // behind the letters, which keeps a label readable over a line.
  static std::string style() {
    return "<style>\n"
           "text{font-family:DejaVu Sans,Verdana,sans-serif;fill:#111}\n"
           ".back{fill:#ffffff}\n"
           ".title{font-size:20px;font-weight:bold}\n"
           ".key{font-size:12px}\n"
           ".panel{fill:#fbfbf7;stroke:#b8b8b0;stroke-width:1}\n"
           ".level{font-size:13px;font-weight:bold;fill:#444}\n"
           ".room{stroke:#333333;stroke-width:1.5}\n"
           ".unreached{stroke:#d00000;stroke-width:3.5}\n"
           ".vnum{font-size:12px;font-weight:bold}\n"
           ".name{font-size:11px}\n"
           ".mark{font-size:10px}\n"
           ".line{stroke:#444444;stroke-width:2}\n"
           ".stub{stroke-width:2}\n"
           ".label{font-size:10px;paint-order:stroke;stroke:#ffffff;"
           "stroke-width:3px;stroke-linejoin:round}\n"
           "</style>\n";
  }

  void make_panels() {
    // From a part's rank and negated level to the index of its panel.
    std::map<std::pair<int32_t, int32_t>, size_t> found;
    // The biggest part first, as the area's main part; then by their first
    // vnum. In each part the levels from the top down.
    std::vector<int32_t> sizes(static_cast<size_t>(layout.parts), 0);
    // Neighbours from other files count towards a part's size too.
    for (const map_room &room : layout.rooms)
      sizes[static_cast<size_t>(room.part)]++;
    // by_size lists the parts from biggest to smallest, and rank is its inverse, from a part to
    // its place. Sizes 5, 3 and 9 give by_size 2, 0, 1 and rank 1, 2, 0. Parts of equal size keep
    // the layout's order, as the sort is stable.
    std::vector<int32_t> by_size(sizes.size());
    for (size_t i = 0; i < by_size.size(); i++)
      by_size[i] = static_cast<int32_t>(i);
    std::stable_sort(
        by_size.begin(), by_size.end(), [&sizes](int32_t a, int32_t b) {
          return sizes[static_cast<size_t>(a)] > sizes[static_cast<size_t>(b)];
        });
    std::vector<int32_t> rank(sizes.size());
    for (size_t i = 0; i < by_size.size(); i++)
      rank[static_cast<size_t>(by_size[i])] = static_cast<int32_t>(i);
    // The level is negated so that an ascending sort puts the highest level of a part first.
    // Sorting also brings a part's panels next to each other, which place_panels relies on.
    std::vector<std::pair<std::pair<int32_t, int32_t>, uint32_t>> order;
    for (uint32_t r = 0; r < layout.rooms.size(); r++)
      order.push_back({{rank[static_cast<size_t>(layout.rooms[r].part)],
                        -layout.rooms[r].at.z},
                       r});
    std::stable_sort(
        order.begin(), order.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : order) {
      const map_room &room = layout.rooms[entry.second];
      auto place = found.find(entry.first);
      // The first room of a level opens its panel and sets the extents to its own place. Starting
      // from the zeros of the struct would stretch a panel that lies away from the origin.
      if (place == found.end()) {
        place = found.emplace(entry.first, panels.size()).first;
        panel p;
        p.part = entry.first.first;
        p.level = room.at.z;
        p.min_x = p.max_x = room.at.x;
        p.min_y = p.max_y = room.at.y;
        panels.push_back(p);
      }
      // Taken after the push_back above, which may move the panels in memory.
      panel &p = panels[place->second];
      p.rooms.push_back(entry.second);
      p.min_x = std::min(p.min_x, room.at.x);
      p.max_x = std::max(p.max_x, room.at.x);
      p.min_y = std::min(p.min_y, room.at.y);
      p.max_y = std::max(p.max_y, room.at.y);
      panel_of[entry.second] = place->second;
    }
    // The levels of a part share their columns, so that a room stands
    // right above the room its down exit leads to.
    for (panel &p : panels)
      for (const panel &other : panels)
        if (other.part == p.part) {
          // Widening in place while reading the others still ends at the range of the whole part:
          // levels spanning 0 to 3 and -1 to 1 both become -1 to 3. Rows are left alone, so each
          // level is only as high as it needs.
          p.min_x = std::min(p.min_x, other.min_x);
          p.max_x = std::max(p.max_x, other.max_x);
        }
  }

  // The title and the keys to the colours and marks; gives the row below.
  int64_t heading() {
    body.add_format("<text class=\"title\" x=\"20\" y=\"34\">%s</text>\n",
                    xml_escaped(input.title.c_str()).c_str());
    int64_t x = 20, y = 58;
    // A set names each sector once and in ascending order.
    std::set<int16_t> used;
    for (const map_room &room : layout.rooms)
      used.insert(room.room->sector_type);
    for (int16_t sector : used) {
      auto name = input.sector_names.find(sector);
      std::string text = name != input.sector_names.end()
                             ? xml_escaped(name->second.c_str())
                             : "Sector " + std::to_string(sector);
      // An estimated width: 22 pixels to the text, 12 of space after it and 7 for each byte. Bytes
      // of escaped text are counted, so entities and letters beyond ASCII reserve extra room.
      int64_t step = 34 + 7 * static_cast<int64_t>(text.size());
      if (x + step > 20 + widest_row) {
        x = 20;
        y += 22;
      }
      body.add_format("<rect class=\"room\" x=\"%lld\" y=\"%lld\" width=\"16\" "
                      "height=\"16\" fill=\"%s\"/><text class=\"key\" "
                      "x=\"%lld\" y=\"%lld\">%s</text>\n",
                      static_cast<long long>(x), static_cast<long long>(y),
                      sector_colour(sector).c_str(),
                      static_cast<long long>(x + 22),
                      static_cast<long long>(y + 13), text.c_str());
      x += step;
    }
    width = std::max(width, x + 20);
    y += 30;
    marks_key(y);
    return y + 34;
  }

  // Writes one row that does not wrap; the picture is widened to hold it instead. The samples come
  // from the same functions as the real marks, so the key follows any change to those.
  void marks_key(int64_t y) {
    int64_t x = 20;
    // Captures x by reference, draws at the current x and then moves it past the text. Each sample
    // must therefore be built after the previous item() call. "door" moves x by 44 + 28 + 24 = 96.
    auto item = [&](const std::string &drawing, const char *text) {
      body.add(drawing);
      body.add_format("<text class=\"key\" x=\"%lld\" y=\"%lld\">%s</text>\n",
                      static_cast<long long>(x + 44),
                      static_cast<long long>(y + 13), text);
      x += 44 + 7 * static_cast<int64_t>(strlen(text)) + 24;
    };
    svg_text d;
    d.add_format("<line class=\"line\" x1=\"%lld\" y1=\"%lld\" x2=\"%lld\" "
                 "y2=\"%lld\"/>",
                 static_cast<long long>(x), static_cast<long long>(y + 9),
                 static_cast<long long>(x + 36), static_cast<long long>(y + 9));
    door_mark(d, x + 18, y + 9, true);
    item(d.out, "door");
    d.out.clear();
    d.add_format("<line class=\"line\" x1=\"%lld\" y1=\"%lld\" x2=\"%lld\" "
                 "y2=\"%lld\"/>",
                 static_cast<long long>(x), static_cast<long long>(y + 9),
                 static_cast<long long>(x + 36), static_cast<long long>(y + 9));
    arrowhead(d, x + 36, y + 9, 1);
    item(d.out, "one-way exit");
    // A stub to a room off the map has the same colour as the first of these.
    const struct {
      map_target target;
      const char *text;
    } stubs[] = {{map_target::elsewhere, "exit to a room drawn elsewhere"},
                 {map_target::other_file, "exit into another area"},
                 {map_target::nowhere, "exit to no room"}};
    for (const auto &stub : stubs) {
      d.out.clear();
      stub_mark(d, x + 4, y + 9, 1, target_colour(stub.target));
      item(d.out, stub.text);
    }
    d.out.clear();
    d.add_format("<rect class=\"room unreached\" x=\"%lld\" y=\"%lld\" "
                 "width=\"36\" height=\"18\" fill=\"#ffffff\"/>",
                 static_cast<long long>(x), static_cast<long long>(y));
    item(d.out, "reached by no exit");
    width = std::max(width, x + 20);
  }

  // Parts side by side, each a column of its levels, wrapping into rows;
  // gives the picture's height.
  int64_t place_panels(int64_t top) {
    int64_t x = 20, row_top = top, row_bottom = top;
    size_t p = 0;
    while (p < panels.size()) {
      size_t end = p;
      int64_t column_width = 0;
      // Takes the run of panels with one part number; its widest level sets the width of the
      // column.
      while (end < panels.size() && panels[end].part == panels[p].part) {
        column_width = std::max(column_width, panels[end].width());
        end++;
      }
      // A part that would pass the limit starts a new row. After a column 1500 wide x is 1544, and
      // one of 1000 would end at 2544, beyond 2420, so it wraps. The test x > 20 leaves a part
      // wider than the whole row where it is when it comes first.
      if (x > 20 && x + column_width > 20 + widest_row) {
        x = 20;
        row_top = row_bottom + panel_gap;
      }
      int64_t y = row_top;
      for (size_t q = p; q < end; q++) {
        panels[q].left = x;
        panels[q].top = y;
        y += panels[q].height() + panel_gap;
      }
      // y has already gone one gap past the last level, so the gap is taken off. The row ends with
      // its tallest column.
      row_bottom = std::max(row_bottom, y - panel_gap);
      x += column_width + panel_gap;
      width = std::max(width, x - panel_gap + 20);
      p = end;
    }
    return row_bottom + 20;
  }

  // The argument must be an element of layout.rooms itself, not a copy, as its index comes from
  // its address. With min_x at -1, a room at x 2 stands 74 + 3 * 220 = 734 pixels from the panel's
  // left edge.
  int64_t box_left(const map_room &room) const {
    const panel &p = panels[panel_of[&room - &layout.rooms[0]]];
    return p.left + panel_margin + (room.at.x - p.min_x) * cell_width;
  }
  int64_t box_top(const map_room &room) const {
    const panel &p = panels[panel_of[&room - &layout.rooms[0]]];
    return p.top + panel_heading + panel_margin +
           (room.at.y - p.min_y) * cell_height;
  }

  // SVG paints in document order, so the background comes before the rooms. The places from
  // place_panels must be set by now.
  void draw_panel(const panel &p) {
    body.add_format(
        "<g>\n<rect class=\"panel\" x=\"%lld\" y=\"%lld\" "
        "width=\"%lld\" height=\"%lld\"/>\n<text class=\"level\" "
        "x=\"%lld\" y=\"%lld\">%s</text>\n",
        static_cast<long long>(p.left), static_cast<long long>(p.top),
        static_cast<long long>(p.width()), static_cast<long long>(p.height()),
        static_cast<long long>(p.left + 10), static_cast<long long>(p.top + 19),
        level_name(p.part, p.level).c_str());
    for (uint32_t r : p.rooms)
      draw_room(r);
    body.add("</g>\n");
  }

  void draw_room(uint32_t r) {
    const map_room &room = layout.rooms[r];
    int64_t x = box_left(room), y = box_top(room);
    // The box gets the cut title, while the title element below, which browsers show as a tooltip,
    // gets the whole one.
    std::string title = cut_title(room.room->title);
    body.add_format("<g><title>#%d %s</title>\n", room.room->vnum,
                    xml_escaped(room.room->title).c_str());
    // The unreached flags go by index in layout.rooms. A list shorter than the rooms, or an empty
    // one, leaves the rest unmarked.
    body.add_format(
        "<rect class=\"room%s\" x=\"%lld\" y=\"%lld\" "
        "width=\"%lld\" height=\"%lld\" rx=\"6\" fill=\"%s\"/>\n",
        input.unreached.size() > r && input.unreached[r] ? " unreached" : "",
        static_cast<long long>(x), static_cast<long long>(y),
        static_cast<long long>(box_width), static_cast<long long>(box_height),
        sector_colour(room.room->sector_type).c_str());
    body.add_format("<text class=\"vnum\" x=\"%lld\" y=\"%lld\">#%d</text>\n"
                    "<text class=\"name\" x=\"%lld\" y=\"%lld\">%s</text>\n",
                    static_cast<long long>(x + 8),
                    static_cast<long long>(y + 17), room.room->vnum,
                    static_cast<long long>(x + 8),
                    static_cast<long long>(y + 33), title.c_str());
    draw_exits_of(r, x, y);
    body.add("</g>\n");
  }

  // The exits of a room follow its box in the layout's list.
  void draw_exits_of(uint32_t r, int64_t x, int64_t y) {
    // The binary search works because the layout lists exits by room. A room without exits finds
    // another room's exit or the end, and the loop does not run.
    auto first = std::lower_bound(
        layout.exits.begin(), layout.exits.end(), r,
        [](const map_exit &exit, uint32_t room) { return exit.from < room; });
    // Up and down marks share one row at the foot of the box; draw_level returns where the next
    // may start.
    int64_t mark_x = x + 8;
    for (auto e = first; e != layout.exits.end() && e->from == r; ++e) {
      switch (e->mark) {
      case map_mark::line:
        draw_line(*e, x, y);
        break;
      case map_mark::stub:
        draw_stub(*e, x, y);
        break;
      case map_mark::level:
        mark_x = draw_level(*e, mark_x, y + box_height - 9);
        break;
      }
    }
  }

  // The two texts are the UTF-8 bytes of an up and a down arrow. A question mark before the vnum
  // says that no such room exists.
  int64_t draw_level(const map_exit &exit, int64_t x, int64_t y) {
    std::string text = exit.direction == 4 ? "\xe2\x86\x91" : "\xe2\x86\x93";
    if (exit.target == map_target::nowhere)
      text += "?";
    text += std::to_string(exit.to_vnum);
    if (exit.door)
      body.add_format("<rect x=\"%lld\" y=\"%lld\" width=\"4\" "
                      "height=\"9\" fill=\"%s\"/>",
                      static_cast<long long>(x), static_cast<long long>(y - 8),
                      door_colour);
    x += exit.door ? 6 : 0;
    body.add_format("<text class=\"mark\" x=\"%lld\" y=\"%lld\" "
                    "fill=\"%s\">%s</text>\n",
                    static_cast<long long>(x), static_cast<long long>(y),
                    exit.target == map_target::next_door ||
                            exit.target == map_target::elsewhere
                        ? "#111111"
                        : target_colour(exit.target),
                    text.c_str());
    // The arrow takes three bytes but is one character, so size minus 2 is the number of
    // characters. An arrow with 3001 has 7 bytes, counts as 5 and moves x by 8 + 35 = 43.
    return x + 8 + 7 * static_cast<int64_t>(text.size() - 2);
  }

  // The point where an exit leaves the box, and its step outwards.
  void exit_point(int direction, int64_t x, int64_t y, int64_t &px, int64_t &py,
                  int &dx, int &dy) const {
    // Only 0 to 3 give a step; up or down would give the middle of the box, and neither draw_line
    // nor draw_stub is called for those. For a box at (100, 200) east gives the point (244, 229)
    // and west (100, 229).
    dx = direction == 1 ? 1 : direction == 3 ? -1 : 0;
    dy = direction == 0 ? -1 : direction == 2 ? 1 : 0;
    px = x + box_width / 2 + dx * box_width / 2;
    py = y + box_height / 2 + dy * box_height / 2;
  }

  // across says that the line runs east to west, so the bar stands upright across it, 6 wide and
  // 16 high; otherwise it lies flat. Either way its centre is the given point.
  void door_mark(svg_text &out, int64_t x, int64_t y, bool across) {
    out.add_format("<rect x=\"%lld\" y=\"%lld\" width=\"%d\" height=\"%d\" "
                   "fill=\"%s\"/>",
                   static_cast<long long>(across ? x - 3 : x - 8),
                   static_cast<long long>(across ? y - 8 : y - 3),
                   across ? 6 : 16, across ? 16 : 6, door_colour);
  }

  // Pointing along (dx, dy), its tip at the point.
  void arrowhead(svg_text &out, int64_t x, int64_t y, int dx, int dy = 0) {
    // The base lies 12 pixels behind the tip, with corners 6 to each side. As one of dx and dy is
    // 0, swapping them gives the sideways direction: a tip at (100, 50) pointing east has corners
    // (88, 56) and (88, 44).
    long long bx = static_cast<long long>(x - 12 * dx);
    long long by = static_cast<long long>(y - 12 * dy);
    out.add_format("<polygon points=\"%lld,%lld %lld,%lld %lld,%lld\" "
                   "fill=\"%s\"/>",
                   static_cast<long long>(x), static_cast<long long>(y),
                   bx + 6LL * dy, by + 6LL * dx, bx - 6LL * dy, by - 6LL * dx,
                   stroke_line);
  }

  void stub_mark(svg_text &out, int64_t x, int64_t y, int dx,
                 const char *colour, int dy = 0) {
    // A stem of stub_length with a bar of 12 pixels across its end, made sideways by the same swap
    // of dx and dy as in arrowhead.
    int64_t ex = x + stub_length * dx, ey = y + stub_length * dy;
    out.add_format("<path class=\"stub\" stroke=\"%s\" fill=\"none\" "
                   "d=\"M%lld %lldL%lld %lldM%lld %lldL%lld %lld\"/>",
                   colour, static_cast<long long>(x), static_cast<long long>(y),
                   static_cast<long long>(ex), static_cast<long long>(ey),
                   static_cast<long long>(ex - 6 * dy),
                   static_cast<long long>(ey - 6 * dx),
                   static_cast<long long>(ex + 6 * dy),
                   static_cast<long long>(ey + 6 * dx));
  }

  // A line to the room next door: drawn once, by the east or south room of
  // a pair, or by the room a one-way exit leaves.
  void draw_line(const map_exit &exit, int64_t x, int64_t y) {
    // Of a two-way pair the north and west exits are passed over, and the matching south or east
    // exit draws the line. A one-way exit is drawn whatever its direction, since no exit comes
    // back to do it.
    if (!exit.one_way && (exit.direction == 0 || exit.direction == 3))
      return;
    // A line is only given to an exit whose far room is next door on the map, so exit.to is an
    // index here and not -1.
    const map_room &far = layout.rooms[static_cast<size_t>(exit.to)];
    int64_t x1, y1, x2, y2;
    int dx, dy;
    exit_point(exit.direction, x, y, x1, y1, dx, dy);
    int back_dx, back_dy;
    exit_point(opposite_direction(exit.direction), box_left(far), box_top(far),
               x2, y2, back_dx, back_dy);
    svg_text d;
    d.add_format("<line class=\"line\" x1=\"%lld\" y1=\"%lld\" x2=\"%lld\" "
                 "y2=\"%lld\"/>",
                 static_cast<long long>(x1), static_cast<long long>(y1),
                 static_cast<long long>(x2), static_cast<long long>(y2));
    bool across = dx != 0;
    // A quarter of the gap, 19 pixels across or 13 down, puts this room's door near its own box
    // and the far room's door near the other, so the two stay apart on one line.
    int64_t gap = across ? cell_width - box_width : cell_height - box_height;
    if (exit.door)
      door_mark(d, x1 + dx * gap / 4, y1 + dy * gap / 4, across);
    // The far end shows either an arrowhead or the far room's door. On a one-way exit the far
    // room's way back does not lead here, so a door on it has no place on this line.
    if (exit.one_way) {
      arrowhead(d, x2, y2, dx, dy);
    } else if (far.room->exits[opposite_direction(exit.direction)].door_type >
               0) {
      door_mark(d, x2 - dx * gap / 4, y2 - dy * gap / 4, across);
    }
    body.add(d.out);
    body.add("\n");
  }

  void draw_stub(const map_exit &exit, int64_t x, int64_t y) {
    int64_t px, py;
    int dx, dy;
    exit_point(exit.direction, x, y, px, py, dx, dy);
    const char *colour = target_colour(exit.target);
    svg_text d;
    stub_mark(d, px, py, dx, colour, dy);
    // 9 is half of stub_length, which centres the door on the stub; the two have to change
    // together.
    if (exit.door)
      door_mark(d, px + dx * 9, py + dy * 9, dx != 0);
    std::string label = exit.target == map_target::nowhere ? "?" : "";
    label += std::to_string(exit.to_vnum);
    // Beside a stub to the east or west the label starts 4 pixels beyond its end and 5 higher; for
    // north or south it stands 8 to the right. To the west it is anchored at its end, so it runs
    // away from the box.
    int64_t lx = px + dx * (stub_length + 4) + (dx == 0 ? 8 : 0);
    int64_t ly = py + dy * (stub_length + 2) + (dx != 0 ? -5 : 4);
    const char *anchor = dx < 0 ? "end" : "start";
    d.add_format("<text class=\"label\" x=\"%lld\" y=\"%lld\" "
                 "text-anchor=\"%s\" fill=\"%s\">%s",
                 static_cast<long long>(lx), static_cast<long long>(ly), anchor,
                 colour, label.c_str());
    // The file's name goes 11 pixels below the vnum. It repeats x, as it would otherwise go on
    // from where the vnum ended.
    if (exit.file != nullptr)
      d.add_format("<tspan x=\"%lld\" dy=\"11\">%s</tspan>",
                   static_cast<long long>(lx), xml_escaped(exit.file).c_str());
    d.add("</text>\n");
    body.add(d.out);
  }
};

std::map<int16_t, std::string> read_sector_names() {
  std::map<int16_t, std::string> names;
  // Without the list the map is empty, and the key falls back to names such as "Sector 12".
  FILE *stream = open_list_file("SECTORS.LST");
  if (stream == nullptr)
    return names;
  parse_failure failure;
  // Filled apart from names and handed over only when the whole list was read, so a failure
  // halfway gives no names, not some of them.
  std::map<int16_t, std::string> read;
  if (read_list_file(stream, failure, [&](FILE *list) {
        for (;;) {
          read_text(list);
          if (strcmp(scratch_buffer, "END") == 0)
            return;
          // Copied before the number is read, so the name does not depend on what that call leaves
          // in the buffer.
          std::string name = scratch_buffer;
          int16_t number = read_integer(list);
          // emplace keeps the first name when a number comes twice.
          read.emplace(number, name);
        }
      }))
    names = read;
  return names;
}

} // namespace

// The same conversion as for titles in boxes, without the cut; null gives an empty string.
std::string xml_escaped(const char *text) {
  return escaped_characters(characters_of(text));
}

std::string map_picture(const map_picture_input &input) {
  return picture_maker(input).make();
}

std::string open_area_map_picture(const area_class &area) {
  map_picture_input input;
  // Put together from raw text; heading() escapes the title once when it writes it.
  std::string title = "Map of ";
  title += text_or_empty(area.file_name);
  if (!text_absent(area.area_string)) {
    title += ": ";
    title += area.area_string;
  }
  input.title = title;

  // start stays null and reach 0, so every room of the open area is laid out, part by part.
  map_request request;
  for (const room_class *room = room_list; room != nullptr; room = room->next)
    request.rooms.push_back(room);
  // Asked about vnums outside the open area. far.file points at the characters of the file's own
  // name, not a copy, so that name must stay as it is while the layout is in use.
  request.far = [](int16_t vnum) {
    map_far_room far;
    world_record<room_class> found = world_room(vnum);
    if (found.found != nullptr) {
      far.exists = true;
      far.room = found.found;
      far.file = found.file->name.c_str();
    }
    return far;
  };
  input.layout = lay_out_map(request);

  // Reached: by an exit of another room of any file, or by the server.
  std::vector<bool> reached(65536, false);
  // An exit of a room to itself does not count, so a room whose only way in is its own exit is
  // still flagged. Vnums of 0 or below are skipped, which also keeps the index in range.
  auto mark_exits = [&reached](const room_class *rooms) {
    for (const room_class *room = rooms; room != nullptr; room = room->next)
      for (const exit_entry &exit : room->exits)
        if (exit.to_room > 0 && exit.to_room != room->vnum)
          reached[static_cast<size_t>(exit.to_room)] = true;
  };
  mark_exits(room_list);
  // The open area is left out here because its rooms were marked from room_list just before; files
  // not yet read are left out too.
  for (const std::unique_ptr<world_area> &file : world.files)
    if (!file->open && file->read)
      mark_exits(file->lists.rooms);
  // Adds one flag for each room in the layout's order, neighbours included, so that draw_room can
  // use the room's index for both lists. The test vnum > 0 comes first, as a negative vnum would
  // turn into a huge index.
  for (const map_room &room : input.layout.rooms) {
    int16_t vnum = room.room->vnum;
    input.unreached.push_back(
        !(vnum > 0 && reached[static_cast<size_t>(vnum)]) &&
        !server_puts_players_in(vnum));
  }
  input.sector_names = read_sector_names();
  return map_picture(input);
}
