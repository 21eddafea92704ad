// "map": the rooms around the current one, drawn on the 80 columns by the
// layout of area/map_layout.h and printed as ordinary walk-through output,
// so that the scroll-back keeps it.
//
// Each room is a box of five cells, "[ @ ]" with the "@" for the room the
// builder stands in, seven columns and two rows from the next, so that the
// default reach of five steps fits each way; a room of another file that
// an exit leads into is a cyan box one step out. Between two boxes stand
// the lines of their exits; a stub and its label are what an exit draws
// when its room is not the one next door.
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "area/map_layout.h"
#include "area/world.h"
#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/world_rooms.h"

namespace {

const int map_rows = 22; // the prompt and its empty row fit below
const int map_columns = screen_columns;
const int pitch_columns = 7;
const int pitch_rows = 2;
// The current room's box: its first column (from 0) and its row.
const int centre_left = 37;
const int centre_row = 11;

const int default_reach = 5;
const int longest_reach = 10;

// Code page 437.
const unsigned char across = 196;      // ─
const unsigned char down = 179;        // │
const unsigned char door_across = 216; // ╪
const unsigned char door_down = 215;   // ╫
const unsigned char arrow_east = 16;   // ►
const unsigned char arrow_west = 17;   // ◄
const unsigned char arrow_north = 30;  // ▲
const unsigned char arrow_south = 31;  // ▼
const unsigned char up_mark = 24;      // ↑
const unsigned char down_mark = 25;    // ↓
// A stub's end is capped, so that it never reads as a line to the room
// beyond it: ┬ north, ┤ east, ┴ south, ├ west.
const unsigned char stub_end[4] = {194, 180, 193, 195};

const unsigned char box_colour = 7;
const unsigned char you_colour = 14;
const unsigned char line_colour = 7;
const unsigned char door_colour = 6;
const unsigned char arrow_colour = 15;
const unsigned char this_file_colour = 15;
const unsigned char other_file_colour = 3;
const unsigned char nowhere_colour = 12;
const unsigned char walk_colour = 7;

class map_canvas {
public:
  map_canvas() {
    for (int row = 0; row < map_rows; row++)
      for (int column = 0; column < map_columns; column++) {
        cells[row][column] = screen_cell{' ', walk_colour};
        boxed[row][column] = false;
        stub_of[row][column] = -1;
      }
  }

  bool inside(int column, int row) const {
    return column >= 0 && column < map_columns && row >= 0 && row < map_rows;
  }
  bool blank(int column, int row) const {
    return inside(column, row) && cells[row][column].character == ' ' &&
           !boxed[row][column];
  }
  void put(int column, int row, unsigned char character, unsigned char colour) {
    if (inside(column, row))
      cells[row][column] = screen_cell{character, colour};
  }
  void put_box(int left, int row, bool here, unsigned char colour) {
    for (int column = left; column < left + 5; column++)
      if (inside(column, row))
        boxed[row][column] = true;
    put(left, row, '[', colour);
    put(left + 4, row, ']', colour);
    if (here)
      put(left + 2, row, '@', you_colour);
  }

  // The end of the stub of that number.
  void put_stub_end(int column, int row, int stub, unsigned char character,
                    unsigned char colour) {
    put(column, row, character, colour);
    if (inside(column, row))
      stub_of[row][column] = stub;
  }
  // Whose stub ends on the cell: -1 for none.
  int stub_at(int column, int row) const {
    return inside(column, row) ? stub_of[row][column] : -1;
  }

  // Whether the stub's label fits from the column: on blank cells, with a
  // blank or the edge on either side, or the stub's own end. Its end's
  // place counts as its own unless another stub's end stands there, so
  // that a label never runs into another.
  bool fits(int column, int row, int length, int stub, int end_column,
            int end_row) const {
    for (int c = column; c < column + length; c++)
      if (!blank(c, row))
        return false;
    for (int c : {column - 1, column + length}) {
      if (!inside(c, row) || blank(c, row))
        continue;
      int owner = stub_at(c, row);
      bool own_end =
          c == end_column && row == end_row && (owner == stub || owner == -1);
      if (!own_end)
        return false;
    }
    return true;
  }
  void write(int column, int row, const std::string &text,
             unsigned char colour) {
    for (size_t i = 0; i < text.size(); i++)
      put(column + static_cast<int>(i), row,
          static_cast<unsigned char>(text[i]), colour);
  }

  // Each row up to its last mark, as plain output; blanks, and the rows
  // that scroll in, stay in the walk's own colour.
  void print() const {
    for (int row = 0; row < map_rows; row++) {
      int end = map_columns;
      while (end > 0 && cells[row][end - 1].character == ' ')
        end--;
      std::string run;
      int colour = walk_colour;
      for (int column = 0; column < end; column++) {
        const screen_cell &cell = cells[row][column];
        if (cell.attribute != colour) {
          console_print(run.c_str());
          run.clear();
          colour = cell.attribute;
          console_set_colour(colour);
        }
        run.push_back(static_cast<char>(cell.character));
      }
      console_print(run.c_str());
      console_set_colour(walk_colour);
      console_print("\n");
    }
  }

private:
  screen_cell cells[map_rows][map_columns];
  bool boxed[map_rows][map_columns];
  int stub_of[map_rows][map_columns];
};

unsigned char target_colour(map_target target) {
  switch (target) {
  case map_target::other_file:
    return other_file_colour;
  case map_target::nowhere:
    return nowhere_colour;
  default:
    return this_file_colour;
  }
}

// Two boxes side by side and what their exits across the gap say: the
// first is the west or north one.
struct map_link {
  bool forward = false;  // the first room's exit to the second
  bool backward = false; // the second room's exit to the first
  bool door_first = false;
  bool door_second = false;
};

class map_drawing {
public:
  explicit map_drawing(const map_layout &layout)
      : layout(layout), origin(layout.rooms[0].at), ends(layout.exits.size()) {}

  void draw() {
    for (size_t r = 0; r < layout.rooms.size(); r++)
      if (shown(layout.rooms[r]))
        canvas.put_box(
            left_of(layout.rooms[r].at), row_of(layout.rooms[r].at), r == 0,
            layout.rooms[r].neighbour ? other_file_colour : box_colour);
    std::map<std::tuple<int32_t, int32_t, bool>, map_link> links;
    for (const map_exit &exit : layout.exits) {
      const map_room &from = layout.rooms[exit.from];
      if (from.at.z != origin.z)
        continue;
      if (exit.mark == map_mark::line)
        add_link(links, exit);
      else if (exit.mark == map_mark::level && shown(from))
        draw_level_mark(exit);
    }
    for (const auto &link : links)
      draw_link(std::get<0>(link.first), std::get<1>(link.first),
                std::get<2>(link.first), link.second);
    // Every stub's end first, so that no label covers one.
    for (size_t e = 0; e < layout.exits.size(); e++)
      if (is_stub(e))
        draw_stub_end(e);
    for (size_t e = 0; e < layout.exits.size(); e++)
      if (is_stub(e))
        draw_stub_label(e);
    canvas.print();
  }

private:
  struct cell_place {
    int column = 0, row = 0;
  };

  const map_layout &layout;
  map_position origin;
  map_canvas canvas;
  std::vector<cell_place> ends; // of each stub, where its end stands

  bool is_stub(size_t e) const {
    return layout.exits[e].mark == map_mark::stub &&
           shown(layout.rooms[layout.exits[e].from]);
  }

  int left_of(const map_position &at) const {
    return centre_left + pitch_columns * (at.x - origin.x);
  }
  int row_of(const map_position &at) const {
    return centre_row + pitch_rows * (at.y - origin.y);
  }
  // A room of the current level whose whole box is on the screen.
  bool shown(const map_room &room) const {
    int left = left_of(room.at);
    return room.at.z == origin.z && canvas.inside(left, row_of(room.at)) &&
           canvas.inside(left + 4, row_of(room.at));
  }

  void add_link(std::map<std::tuple<int32_t, int32_t, bool>, map_link> &links,
                const map_exit &exit) {
    const map_position &from = layout.rooms[exit.from].at;
    const map_position &to = layout.rooms[static_cast<size_t>(exit.to)].at;
    bool across_link = exit.direction == 1 || exit.direction == 3;
    bool from_first = exit.direction == 1 || exit.direction == 2;
    const map_position &first = from_first ? from : to;
    map_link &link = links[std::make_tuple(first.x, first.y, across_link)];
    if (from_first) {
      link.forward = true;
      link.door_first = exit.door;
    } else {
      link.backward = true;
      link.door_second = exit.door;
    }
  }

  void draw_link(int32_t x, int32_t y, bool across_link, const map_link &link) {
    map_position first{x, y, origin.z};
    int left = left_of(first);
    int row = row_of(first);
    if (across_link) {
      // Each room's half of the gap: its door, or the arrowhead of an
      // exit that comes one way from the other room.
      if (link.backward && !link.forward)
        canvas.put(left + 5, row, arrow_west, arrow_colour);
      else
        canvas.put(left + 5, row, link.door_first ? door_across : across,
                   link.door_first ? door_colour : line_colour);
      if (link.forward && !link.backward)
        canvas.put(left + 6, row, arrow_east, arrow_colour);
      else
        canvas.put(left + 6, row, link.door_second ? door_across : across,
                   link.door_second ? door_colour : line_colour);
      return;
    }
    // One cell between the rows: a one-way arrow wins over the door, and
    // shows the door by its colour.
    bool door = link.door_first || link.door_second;
    unsigned char glyph = !link.backward  ? arrow_south
                          : !link.forward ? arrow_north
                          : door          ? door_down
                                          : down;
    unsigned char colour = door                            ? door_colour
                           : link.forward && link.backward ? line_colour
                                                           : arrow_colour;
    canvas.put(left + 2, row + 1, glyph, colour);
  }

  void draw_level_mark(const map_exit &exit) {
    const map_position &at = layout.rooms[exit.from].at;
    canvas.put(left_of(at) + (exit.direction == 4 ? 1 : 3), row_of(at),
               exit.direction == 4 ? up_mark : down_mark,
               target_colour(exit.target));
  }

  // The cell of the stub's end: the room's own half of the gap.
  void stub_cell(const map_exit &exit, int &column, int &row) const {
    const map_position &at = layout.rooms[exit.from].at;
    column = left_of(at);
    row = row_of(at);
    switch (exit.direction) {
    case 0:
      column += 2;
      row--;
      break;
    case 1:
      column += 5;
      break;
    case 2:
      column += 2;
      row++;
      break;
    default:
      column--;
      break;
    }
  }

  void draw_stub_end(size_t e) {
    const map_exit &exit = layout.exits[e];
    int column, row;
    stub_cell(exit, column, row);
    ends[e] = {column, row};
    // The rows between two boxes have one cell for the south stub of the
    // one and the north stub of the other: the second stands beside it.
    // A line between the rows may hold the cell; the label still tells.
    if (!canvas.blank(column, row) && canvas.stub_at(column, row) >= 0 &&
        (exit.direction == 0 || exit.direction == 2)) {
      for (int beside : {column + 1, column - 1})
        if (canvas.blank(beside, row)) {
          column = beside;
          ends[e] = {column, row};
          break;
        }
    }
    if (canvas.blank(column, row))
      canvas.put_stub_end(column, row, static_cast<int>(e),
                          stub_end[exit.direction], target_colour(exit.target));
  }

  // Beside the stub's end, where the label finds blank cells: along its
  // direction first, then on the rows between the boxes.
  void draw_stub_label(size_t e) {
    const map_exit &exit = layout.exits[e];
    std::string label = std::to_string(exit.to_vnum);
    if (exit.target == map_target::nowhere)
      label = "?" + label;
    int length = static_cast<int>(label.size());
    int column = ends[e].column, row = ends[e].row;
    struct place {
      int column, row;
    };
    place places[3];
    switch (exit.direction) {
    case 0:
    case 2:
      places[0] = {column + 1, row};
      places[1] = {column - length, row};
      places[2] = {column + 1, row + (exit.direction == 0 ? -1 : 1)};
      break;
    case 1:
      places[0] = {column + 1, row};
      places[1] = {column, row + 1};
      places[2] = {column, row - 1};
      break;
    default:
      places[0] = {column - length, row};
      places[1] = {column - length + 1, row + 1};
      places[2] = {column - length + 1, row - 1};
      break;
    }
    for (const place &p : places)
      if (canvas.fits(p.column, p.row, length, static_cast<int>(e), column,
                      row)) {
        canvas.write(p.column, p.row, label, target_colour(exit.target));
        return;
      }
  }
};

// The index of the rooms of the file the walk last mapped.
struct kept_index {
  bool made = false;
  const world_area *file = nullptr; // null: the open area
  map_index index;
};
kept_index kept;

map_index &index_of_file(world_area *file) {
  if (!kept.made || kept.file != file) {
    std::vector<const room_class *> rooms;
    for (const room_class *r = file == nullptr ? room_list : file->lists.rooms;
         r != nullptr; r = r->next)
      rooms.push_back(r);
    index_map_rooms(kept.index, std::move(rooms));
    kept.made = true;
    kept.file = file;
  }
  return kept.index;
}

// What lies outside the rooms of the room's file.
map_request request_for(area_class &area, const room_class &room) {
  map_request request;
  world_area *file = file_of_room(room);
  request.start = &room;
  const char *open_name = area.file_name;
  request.far = [file, open_name](int16_t vnum) {
    map_far_room far;
    // The walk goes to the open area's rooms first, as its exits do.
    if (file != nullptr) {
      if (const room_class *home = find_room(vnum)) {
        far.exists = true;
        far.room = home;
        far.file = open_name;
        return far;
      }
    }
    world_record<room_class> found = world_room(vnum);
    if (found.found != nullptr) {
      far.exists = true;
      far.room = found.found;
      far.file = found.file->name.c_str();
    }
    return far;
  };
  return request;
}

// The whole argument as a reach of 1 to 10; false for anything else.
bool typed_reach(const char *text, int &reach) {
  if (*text == '\0') {
    reach = default_reach;
    return true;
  }
  int value = 0;
  for (const char *p = text; *p != '\0'; p++) {
    if (*p < '0' || *p > '9')
      return false;
    value = value * 10 + (*p - '0');
    if (value > longest_reach)
      return false;
  }
  reach = value;
  return value >= 1;
}

} // namespace

void forget_map_index() {
  kept = kept_index();
}

room_class *map_command(area_class &area, room_class &room) {
  int reach = 0;
  bool typed = typed_reach(argument_text(), reach);
  empty_argument();
  if (!typed) {
    console_print("Map how far? (1 to 10)\n");
    return &room;
  }
  map_request request = request_for(area, room);
  request.reach = reach;
  map_layout layout = lay_out_map(request, index_of_file(file_of_room(room)));
  if (!layout.rooms.empty())
    map_drawing(layout).draw();
  return &room;
}
