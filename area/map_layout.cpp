#include "area/map_layout.h"

#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace {

const int32_t none = -1;

size_t slot(int16_t vnum) {
  return static_cast<size_t>(static_cast<int32_t>(vnum) + 32768);
}

struct position_hash {
  size_t operator()(const map_position &p) const {
    uint32_t h = static_cast<uint32_t>(p.x) * 73856093u;
    h ^= static_cast<uint32_t>(p.y) * 19349663u;
    h ^= static_cast<uint32_t>(p.z) * 83492791u;
    return h;
  }
};

int32_t distance(const map_position &a, const map_position &b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The places taken on one part's grid, and where the next free place
// around a wanted one is.
class grid {
public:
  bool taken(const map_position &p) const {
    return places.find(p) != places.end();
  }
  void take(const map_position &p) { places.emplace(p, true); }

  // The wanted place when free; otherwise, on its level, the free place
  // nearest to it (then nearest to the room the exit comes from, then
  // the first from the north-west), searched ring by ring.
  map_position nearest_free(const map_position &wanted,
                            const map_position &from) {
    if (!taken(wanted))
      return wanted;
    // Places are only ever taken, so rings found full stay full: a place
    // wanted again starts at the ring where it last found room.
    int32_t &ring = first_ring[wanted];
    if (ring < 1)
      ring = 1;
    for (;; ring++) {
      bool found = false;
      map_position best;
      int32_t best_wanted = 0, best_from = 0;
      for (int32_t dy = -ring; dy <= ring; dy++) {
        bool edge_row = dy == -ring || dy == ring;
        int32_t step = edge_row ? 1 : 2 * ring;
        for (int32_t dx = -ring; dx <= ring; dx += step) {
          map_position p{wanted.x + dx, wanted.y + dy, wanted.z};
          if (taken(p))
            continue;
          int32_t to_wanted = std::abs(dx) + std::abs(dy);
          int32_t to_from = distance(p, from);
          if (!found || to_wanted < best_wanted ||
              (to_wanted == best_wanted && to_from < best_from)) {
            found = true;
            best = p;
            best_wanted = to_wanted;
            best_from = to_from;
          }
        }
      }
      if (found)
        return best;
    }
  }

  void clear() {
    places.clear();
    first_ring.clear();
  }

private:
  std::unordered_map<map_position, bool, position_hash> places;
  std::unordered_map<map_position, int32_t, position_hash> first_ring;
};

class layout_maker {
public:
  explicit layout_maker(const map_request &request)
      : request(request), rooms(request.rooms), by_vnum(65536, none),
        placed(rooms.size(), none) {
    for (size_t i = 0; i < rooms.size(); i++)
      if (by_vnum[slot(rooms[i]->vnum)] == none)
        by_vnum[slot(rooms[i]->vnum)] = static_cast<int32_t>(i);
    index_exits_in();
  }

  map_layout make() {
    if (request.start != nullptr) {
      for (size_t i = 0; i < rooms.size(); i++)
        if (rooms[i] == request.start) {
          lay_out_part(i);
          break;
        }
    } else {
      for (size_t i = 0; i < rooms.size(); i++)
        if (placed[i] == none)
          lay_out_part(i);
    }
    list_exits();
    return std::move(result);
  }

private:
  const map_request &request;
  const std::vector<const room_class *> &rooms;
  std::vector<int32_t> by_vnum; // the index of the first room of a vnum
  std::vector<int32_t> placed;  // a room's index in the layout
  // The exits that lead into each room, as (room, direction), by room:
  // those into room i are entries first_in[i] up to first_in[i + 1].
  std::vector<uint32_t> first_in;
  std::vector<std::pair<uint32_t, int8_t>> exits_in;
  grid taken;
  map_layout result;

  int32_t index_of(int16_t vnum) const {
    return vnum > 0 ? by_vnum[slot(vnum)] : none;
  }

  void index_exits_in() {
    first_in.assign(rooms.size() + 1, 0);
    for (const room_class *room : rooms)
      for (const exit_entry &exit : room->exits) {
        int32_t to = index_of(exit.to_room);
        if (to != none)
          first_in[static_cast<size_t>(to) + 1]++;
      }
    for (size_t i = 1; i < first_in.size(); i++)
      first_in[i] += first_in[i - 1];
    exits_in.resize(first_in.back());
    std::vector<uint32_t> next(first_in.begin(), first_in.end() - 1);
    for (size_t i = 0; i < rooms.size(); i++)
      for (int d = 0; d < 6; d++) {
        int32_t to = index_of(rooms[i]->exits[d].to_room);
        if (to != none)
          exits_in[next[static_cast<size_t>(to)]++] = {static_cast<uint32_t>(i),
                                                       static_cast<int8_t>(d)};
      }
  }

  void place(size_t room, const map_position &at, int32_t steps) {
    placed[room] = static_cast<int32_t>(result.rooms.size());
    taken.take(at);
    map_room entry;
    entry.room = rooms[room];
    entry.at = at;
    entry.part = result.parts;
    entry.steps = steps;
    result.rooms.push_back(entry);
  }

  // Places the room one step from the room it is reached from: the step
  // of the exit that leads to it, or back along the exit that leads out
  // of it.
  void reach(size_t room, const map_room &from, int direction, bool inwards,
             std::deque<size_t> &queue) {
    if (placed[room] != none)
      return;
    map_position wanted =
        map_step(from.at, inwards ? opposite_direction(direction) : direction);
    place(room, taken.nearest_free(wanted, from.at), from.steps + 1);
    queue.push_back(room);
  }

  void lay_out_part(size_t first) {
    taken.clear();
    std::deque<size_t> queue;
    place(first, map_position(), 0);
    queue.push_back(first);
    while (!queue.empty()) {
      size_t room = queue.front();
      queue.pop_front();
      // A copy: placing rooms grows the list it stands in.
      const map_room from = result.rooms[static_cast<size_t>(placed[room])];
      if (request.reach > 0 && from.steps >= request.reach)
        continue;
      for (int d = 0; d < 6; d++) {
        int32_t to = index_of(rooms[room]->exits[d].to_room);
        if (to != none)
          reach(static_cast<size_t>(to), from, d, false, queue);
      }
      for (uint32_t e = first_in[room]; e < first_in[room + 1]; e++)
        reach(exits_in[e].first, from, exits_in[e].second, true, queue);
    }
    result.parts++;
  }

  void list_exits() {
    for (size_t r = 0; r < result.rooms.size(); r++) {
      const map_room &from = result.rooms[r];
      for (int d = 0; d < 6; d++) {
        const exit_entry &exit = from.room->exits[d];
        if (exit.to_room <= 0)
          continue;
        map_exit entry;
        entry.from = static_cast<uint32_t>(r);
        entry.to_vnum = exit.to_room;
        entry.direction = static_cast<int8_t>(d);
        entry.door = exit.door_type > 0;
        const room_class *far = nullptr;
        int32_t to = index_of(exit.to_room);
        if (to != none) {
          far = rooms[static_cast<size_t>(to)];
          entry.to = placed[static_cast<size_t>(to)];
          if (entry.to == none)
            entry.target = map_target::off_map;
          else if (result.rooms[static_cast<size_t>(entry.to)].at ==
                   map_step(from.at, d))
            entry.target = map_target::next_door;
          else
            entry.target = map_target::elsewhere;
        } else {
          map_far_room outside;
          if (request.far)
            outside = request.far(exit.to_room);
          entry.target =
              outside.exists ? map_target::other_file : map_target::nowhere;
          far = outside.room;
          entry.file = outside.file;
        }
        if (far != nullptr)
          entry.one_way =
              far->exits[opposite_direction(d)].to_room != from.room->vnum;
        entry.mark = d >= 4                                  ? map_mark::level
                     : entry.target == map_target::next_door ? map_mark::line
                                                             : map_mark::stub;
        result.exits.push_back(entry);
      }
    }
  }
};

} // namespace

map_position map_step(map_position from, int direction) {
  switch (direction) {
  case 0:
    from.y--;
    break;
  case 1:
    from.x++;
    break;
  case 2:
    from.y++;
    break;
  case 3:
    from.x--;
    break;
  case 4:
    from.z++;
    break;
  case 5:
    from.z--;
    break;
  }
  return from;
}

map_layout lay_out_map(const map_request &request) {
  return layout_maker(request).make();
}
