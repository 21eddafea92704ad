#include "area/world_layout.h"

#include <algorithm>
#include <cmath>

namespace {

const size_t nowhere = SIZE_MAX;

// What a crossing and a line through a box cost, in cells of line.
const double crossing_cost = 6.0;
const double through_cost = 8.0;
// Rounds of moves at most; each is a few moves per box.
const int rounds = 24;

int64_t orientation(const world_grid_place &a, const world_grid_place &b,
                    const world_grid_place &c) {
  int64_t value = static_cast<int64_t>(b.column - a.column) * (c.row - a.row) -
                  static_cast<int64_t>(b.row - a.row) * (c.column - a.column);
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

bool on_segment(const world_grid_place &a, const world_grid_place &b,
                const world_grid_place &c) {
  return std::min(a.column, b.column) <= c.column &&
         c.column <= std::max(a.column, b.column) &&
         std::min(a.row, b.row) <= c.row && c.row <= std::max(a.row, b.row);
}

// Whether the lines cross or lie on each other; lines that share an end
// never do.
// Most pairs of lines lie apart: the spans of their places tell at once.
inline bool spans_meet(const world_grid_place &a, const world_grid_place &b,
                       const world_grid_place &c, const world_grid_place &d) {
  return std::max(a.column, b.column) >= std::min(c.column, d.column) &&
         std::max(c.column, d.column) >= std::min(a.column, b.column) &&
         std::max(a.row, b.row) >= std::min(c.row, d.row) &&
         std::max(c.row, d.row) >= std::min(a.row, b.row);
}

bool cross(const world_grid_place &a, const world_grid_place &b,
           const world_grid_place &c, const world_grid_place &d) {
  if (!spans_meet(a, b, c, d))
    return false;
  int64_t o1 = orientation(a, b, c), o2 = orientation(a, b, d);
  int64_t o3 = orientation(c, d, a), o4 = orientation(c, d, b);
  if (o1 != o2 && o3 != o4 && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0)
    return true;
  // Collinear: they overlap when an end of one lies inside the other.
  if (o1 == 0 && o2 == 0)
    return (on_segment(a, b, c) && !(c == a) && !(c == b)) ||
           (on_segment(a, b, d) && !(d == a) && !(d == b)) ||
           (on_segment(c, d, a) && !(a == c) && !(a == d));
  return false;
}

// Whether the line from a to b passes through the box around c.
bool through(const world_grid_place &a, const world_grid_place &b,
             const world_grid_place &c, double half_width, double half_height) {
  // Boxes are smaller than a cell: only those within the line's span of
  // places can meet it.
  if (c.column < std::min(a.column, b.column) ||
      c.column > std::max(a.column, b.column) ||
      c.row < std::min(a.row, b.row) || c.row > std::max(a.row, b.row))
    return false;
  double x0 = a.column - c.column, y0 = a.row - c.row;
  double dx = b.column - a.column, dy = b.row - a.row;
  double low = 0, high = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + half_width, half_width - x0, y0 + half_height,
                       half_height - y0};
  for (int i = 0; i < 4; i++) {
    if (p[i] == 0) {
      if (q[i] <= 0)
        return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0)
      low = std::max(low, t);
    else
      high = std::min(high, t);
    if (low >= high)
      return false;
  }
  return true;
}

class world_grid {
public:
  world_grid(size_t boxes, const std::vector<world_grid_link> &links,
             double box_width, double box_height)
      : boxes(boxes), links(links), half_width(box_width * 0.48),
        half_height(box_height * 0.48), links_of(boxes) {
    for (size_t l = 0; l < links.size(); l++) {
      links_of[links[l].a].push_back(l);
      links_of[links[l].b].push_back(l);
    }
  }

  std::vector<world_grid_place> lay_out() {
    std::vector<size_t> order = linked_order();
    size_t linked = order.size();
    columns = std::max<int32_t>(
        1, static_cast<int32_t>(std::ceil(std::sqrt(1.5 * linked))));
    rows = std::max<int32_t>(
               1, static_cast<int32_t>((linked + columns - 1) / columns)) +
           1;
    columns++;
    places.assign(boxes, world_grid_place());
    at.assign(static_cast<size_t>(columns * rows), nowhere);
    placed.assign(boxes, false);
    for (size_t box : order)
      put(box, first_place(box));
    for (int round = 0; round < rounds; round++)
      if (!improve())
        break;
    trim();
    place_unlinked();
    return places;
  }

private:
  size_t boxes;
  const std::vector<world_grid_link> &links;
  double half_width, half_height;
  std::vector<std::vector<size_t>> links_of;
  int32_t columns = 1, rows = 1;
  std::vector<world_grid_place> places;
  std::vector<size_t> at; // the box on each place of the grid, by row
  std::vector<bool> placed;

  size_t &box_at(const world_grid_place &p) {
    return at[static_cast<size_t>(p.row * columns + p.column)];
  }

  void put(size_t box, const world_grid_place &p) {
    places[box] = p;
    box_at(p) = box;
    placed[box] = true;
  }

  int32_t weight_of(size_t box) const {
    int32_t sum = 0;
    for (size_t l : links_of[box])
      sum += links[l].weight;
    return sum;
  }

  // The linked boxes, each group by its links: the most linked first, then
  // its neighbours by the weight of their links, one after another.
  std::vector<size_t> linked_order() const {
    std::vector<size_t> by_weight;
    for (size_t box = 0; box < boxes; box++)
      if (!links_of[box].empty())
        by_weight.push_back(box);
    std::stable_sort(
        by_weight.begin(), by_weight.end(),
        [this](size_t a, size_t b) { return weight_of(a) > weight_of(b); });
    std::vector<bool> seen(boxes, false);
    std::vector<size_t> order;
    for (size_t start : by_weight) {
      if (seen[start])
        continue;
      seen[start] = true;
      order.push_back(start);
      for (size_t next = order.size() - 1; next < order.size(); next++) {
        size_t box = order[next];
        std::vector<std::pair<int32_t, size_t>> near;
        for (size_t l : links_of[box]) {
          size_t other = links[l].a == box ? links[l].b : links[l].a;
          if (!seen[other])
            near.push_back({-links[l].weight, other});
        }
        std::sort(near.begin(), near.end());
        for (const auto &n : near)
          if (!seen[n.second]) {
            seen[n.second] = true;
            order.push_back(n.second);
          }
      }
    }
    return order;
  }

  double length(size_t l) const {
    const world_grid_place &a = places[links[l].a], &b = places[links[l].b];
    double dx = a.column - b.column, dy = a.row - b.row;
    return links[l].weight * std::sqrt(dx * dx + dy * dy);
  }

  // The free place nearest to the placed boxes it links to, weighted; the
  // first goes in the middle.
  world_grid_place first_place(size_t box) const {
    world_grid_place best;
    double best_cost = -1;
    for (int32_t row = 0; row < rows; row++)
      for (int32_t column = 0; column < columns; column++) {
        if (at[static_cast<size_t>(row * columns + column)] != nowhere)
          continue;
        double cost = 0;
        bool any = false;
        for (size_t l : links_of[box]) {
          size_t other = links[l].a == box ? links[l].b : links[l].a;
          if (!placed[other])
            continue;
          any = true;
          double dx = places[other].column - column,
                 dy = places[other].row - row;
          cost += links[l].weight * (dx * dx + dy * dy);
        }
        if (!any) {
          double dx = column - (columns - 1) / 2.0, dy = row - (rows - 1) / 2.0;
          cost = dx * dx + dy * dy;
        }
        if (best_cost < 0 || cost < best_cost) {
          best_cost = cost;
          best = {column, row};
        }
      }
    return best;
  }

  // What the lines of the boxes cost where they stand: their lengths, their
  // crossings, the boxes they pass through and the other lines that pass
  // through the boxes. Past the limit it stops, since that cost is too
  // high whatever follows.
  double local_cost(size_t first, size_t second, double limit) const {
    double cost = 0;
    auto counted = [&](size_t box, size_t l) {
      // A line between the two is met from both; counted once.
      return box == first || (links[l].a != first && links[l].b != first);
    };
    for (size_t box : {first, second})
      if (box != nowhere)
        for (size_t l : links_of[box])
          if (counted(box, l))
            cost += length(l);
    if (cost > limit)
      return cost;
    for (size_t box : {first, second}) {
      if (box == nowhere)
        continue;
      for (size_t l : links_of[box]) {
        if (!counted(box, l))
          continue;
        const world_grid_place &a = places[links[l].a], &b = places[links[l].b];
        for (int32_t row = std::min(a.row, b.row);
             row <= std::max(a.row, b.row); row++)
          for (int32_t column = std::min(a.column, b.column);
               column <= std::max(a.column, b.column); column++) {
            size_t other = at[static_cast<size_t>(row * columns + column)];
            if (other != nowhere && other != links[l].a &&
                other != links[l].b &&
                through(a, b, places[other], half_width, half_height))
              cost += through_cost;
          }
        for (size_t m = 0; m < links.size(); m++) {
          if (m == l || links[m].a == links[l].a || links[m].a == links[l].b ||
              links[m].b == links[l].a || links[m].b == links[l].b)
            continue;
          const world_grid_place &c = places[links[m].a],
                                 &d = places[links[m].b];
          if (spans_meet(a, b, c, d) && cross(a, b, c, d))
            cost += crossing_cost;
        }
        if (cost > limit)
          return cost;
      }
    }
    for (size_t m = 0; m < links.size(); m++) {
      if (links[m].a == first || links[m].b == first ||
          (second != nowhere && (links[m].a == second || links[m].b == second)))
        continue;
      for (size_t box : {first, second})
        if (box != nowhere && through(places[links[m].a], places[links[m].b],
                                      places[box], half_width, half_height))
          cost += through_cost;
    }
    return cost;
  }

  // The places a box may move to: those around it and around the boxes it
  // links to, so that a large world costs no more per box than a small.
  std::vector<world_grid_place> candidates(size_t box) const {
    std::vector<world_grid_place> found;
    std::vector<bool> taken(at.size(), false);
    auto around = [&](const world_grid_place &centre, int32_t reach) {
      for (int32_t row = centre.row - reach; row <= centre.row + reach; row++)
        for (int32_t column = centre.column - reach;
             column <= centre.column + reach; column++) {
          if (row < 0 || row >= rows || column < 0 || column >= columns)
            continue;
          size_t cell = static_cast<size_t>(row * columns + column);
          if (!taken[cell]) {
            taken[cell] = true;
            found.push_back({column, row});
          }
        }
    };
    around(places[box], 2);
    for (size_t l : links_of[box])
      around(places[links[l].a == box ? links[l].b : links[l].a], 1);
    return found;
  }

  // Moves each box to the place, free or another box's, where the lines
  // cost least; false when no move helped.
  bool improve() {
    bool better = false;
    for (size_t box = 0; box < boxes; box++) {
      if (!placed[box])
        continue;
      world_grid_place from = places[box];
      world_grid_place best = from;
      double best_gain = 1e-9;
      const double unlimited = 1e300;
      double alone = local_cost(box, nowhere, unlimited);
      for (const world_grid_place &to : candidates(box)) {
        if (to == from)
          continue;
        size_t other = box_at(to);
        double before =
            other == nowhere ? alone : local_cost(box, other, unlimited);
        move(box, other, from, to);
        double after = local_cost(box, other, before - best_gain);
        move(box, other, to, from);
        if (before - after > best_gain) {
          best_gain = before - after;
          best = to;
        }
      }
      if (!(best == from)) {
        move(box, box_at(best), from, best);
        better = true;
      }
    }
    return better;
  }

  // The box from one place to the other, and the other's box, if any, the
  // other way.
  void move(size_t box, size_t other, const world_grid_place &from,
            const world_grid_place &to) {
    box_at(from) = other;
    box_at(to) = box;
    places[box] = to;
    if (other != nowhere)
      places[other] = from;
  }

  // No empty rows or columns around the boxes.
  void trim() {
    int32_t left = columns, top = rows;
    for (size_t box = 0; box < boxes; box++)
      if (placed[box]) {
        left = std::min(left, places[box].column);
        top = std::min(top, places[box].row);
      }
    if (left == columns)
      left = top = 0;
    for (size_t box = 0; box < boxes; box++)
      if (placed[box]) {
        places[box].column -= left;
        places[box].row -= top;
      }
    int32_t right = 0;
    for (size_t box = 0; box < boxes; box++)
      if (placed[box])
        right = std::max(right, places[box].column);
    columns = right + 1;
  }

  // The boxes without links in rows below the others, as wide as those.
  void place_unlinked() {
    int32_t below = 0;
    bool any = false;
    for (size_t box = 0; box < boxes; box++)
      if (placed[box]) {
        below = std::max(below, places[box].row + 1);
        any = true;
      }
    int32_t width =
        any ? columns
            : std::max<int32_t>(1, static_cast<int32_t>(std::ceil(
                                       std::sqrt(static_cast<double>(boxes)))));
    int32_t next = 0;
    for (size_t box = 0; box < boxes; box++)
      if (!placed[box]) {
        places[box] = {next % width, below + next / width};
        next++;
      }
  }
};

} // namespace

std::vector<world_grid_place>
lay_out_world(size_t boxes, const std::vector<world_grid_link> &links,
              double box_width, double box_height) {
  return world_grid(boxes, links, box_width, box_height).lay_out();
}

world_grid_faults faults_of(const std::vector<world_grid_place> &places,
                            const std::vector<world_grid_link> &links,
                            double box_width, double box_height) {
  world_grid_faults faults;
  for (size_t l = 0; l < links.size(); l++) {
    const world_grid_place &a = places[links[l].a], &b = places[links[l].b];
    for (size_t m = l + 1; m < links.size(); m++)
      if (links[m].a != links[l].a && links[m].a != links[l].b &&
          links[m].b != links[l].a && links[m].b != links[l].b &&
          cross(a, b, places[links[m].a], places[links[m].b]))
        faults.crossings++;
    for (size_t box = 0; box < places.size(); box++)
      if (box != links[l].a && box != links[l].b &&
          through(a, b, places[box], box_width * 0.48, box_height * 0.48))
        faults.through_boxes++;
  }
  return faults;
}
