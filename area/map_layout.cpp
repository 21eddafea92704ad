/*
 * Gives rooms places on a grid by following their exits, then lists the exits with how each is to
 * be drawn. index_map_rooms prepares the lookups by vnum and by incoming exit, and layout_maker
 * works part by part on them: it measures which rooms are in reach, places them from two queues,
 * and adds neighbours from outside the rooms. Exits come last, since they need the final places. A
 * layout keeps its marks in the shared index and unsets them at its end, so one index serves many
 * layouts, one after another but not at the same time.
 */
#include "area/map_layout.h"

#include <cstdlib>
#include <unordered_map>

namespace {

const int32_t none = -1;

// Moves the range of a vnum, -32768 to 32767, onto 0 to 65535, the entries of by_vnum; vnum 0
// stands at 32768.
size_t slot(int16_t vnum) {
  return static_cast<size_t>(static_cast<int32_t>(vnum) + 32768);
}

// The products are taken unsigned, so that negative places and overflow wrap in a defined way.
struct position_hash {
  size_t operator()(const map_position &p) const {
    uint32_t h = static_cast<uint32_t>(p.x) * 73856093u;
    h ^= static_cast<uint32_t>(p.y) * 19349663u;
    h ^= static_cast<uint32_t>(p.z) * 83492791u;
    return h;
  }
};

// The level is left out: after an exit up or down the room it comes from is on another level than
// all the places compared, which would add the same to each.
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
    // A new entry starts at 0, the wanted place itself, which is known to be taken.
    if (ring < 1)
      ring = 1;
    // ring refers into first_ring, so the count is kept for the next call. It stays at the ring
    // that had room, as that ring may have more.
    for (;; ring++) {
      bool found = false;
      map_position best;
      int32_t best_wanted = 0, best_from = 0;
      for (int32_t dy = -ring; dy <= ring; dy++) {
        bool edge_row = dy == -ring || dy == ring;
        // Rows between the top and bottom edge touch the ring only at their two ends: for ring 2,
        // rows -2 and 2 visit five places, rows -1 to 1 just dx -2 and 2.
        int32_t step = edge_row ? 1 : 2 * ring;
        for (int32_t dx = -ring; dx <= ring; dx += step) {
          map_position p{wanted.x + dx, wanted.y + dy, wanted.z};
          if (taken(p))
            continue;
          int32_t to_wanted = std::abs(dx) + std::abs(dy);
          int32_t to_from = distance(p, from);
          // Only a strictly better place replaces the best, so on a full tie the first one scanned
          // stays. In ring 1 the four straight places (1 step) go before the corners (2 steps).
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

// A vnum of 0 or below leads to no room here, even if a room of the list carries it.
int32_t indexed(const map_index &index, int16_t vnum) {
  return vnum > 0 ? index.by_vnum[slot(vnum)] : none;
}

// One run of the layout. It refers to the request and the index, so both must outlive it, and
// make() may be called once, since it gives the result away.
class layout_maker {
public:
  layout_maker(const map_request &request, map_index &index)
      : request(request), rooms(index.rooms), by_vnum(index.by_vnum),
        placed(index.placed), distance(index.distance),
        first_in(index.first_in), exits_in(index.exits_in) {}
  // Only measured rooms are ever placed, so the touched list covers both marks and the whole index
  // need not be cleared.
  ~layout_maker() {
    // The marks go back to unset for the next layout.
    for (uint32_t room : touched)
      placed[room] = distance[room] = none;
  }
  // A copy would write its marks into the same index, and its end would wipe those of the other.
  layout_maker(const layout_maker &) = delete;
  layout_maker &operator=(const layout_maker &) = delete;

  map_layout make() {
    if (request.start == nullptr) {
      result.rooms.reserve(rooms.size());
      result.exits.reserve(exits_in.size());
    }
    // With a start room only its part is laid out, and a start that is not among the rooms gives
    // an empty layout. Without one, each room still unplaced begins a part, so rooms beyond the
    // reach of one part turn up in a later one.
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
    // result is a member, which a plain return would copy.
    return std::move(result);
  }

private:
  // A room to place one step from a placed one: along that room's exit,
  // or back along an exit of its own that leads into it.
  struct pending {
    uint32_t room;
    uint32_t from;
    int8_t direction;
    bool inwards;
  };

  const map_request &request;
  const std::vector<const room_class *> &rooms;
  const std::vector<int32_t> &by_vnum; // the first room of a vnum
  std::vector<int32_t> &placed;        // a room's index in the layout
  std::vector<int32_t> &distance;      // exits from its part's first room
  const std::vector<uint32_t> &first_in;
  const std::vector<std::pair<uint32_t, int8_t>> &exits_in;
  std::vector<uint32_t> touched; // the rooms this layout marks
  // Emptied for each part: every part has a grid of its own with its first room at the origin.
  grid taken;
  // First in, first out: each taken from its head, which only grows.
  struct pending_queue {
    std::vector<pending> entries;
    size_t head = 0;
    bool empty() const { return head == entries.size(); }
    void push_back(const pending &entry) { entries.push_back(entry); }
    pending take() { return entries[head++]; }
    void clear() {
      entries.clear();
      head = 0;
    }
  };
  // one_way is served only while two_way is empty, so rooms whose exits agree both ways get their
  // places before the others can take them.
  pending_queue two_way, one_way;
  std::vector<uint32_t> measured; // the queue of measure_part
  // By part, the neighbours it shows: their vnum and layout index.
  std::vector<std::unordered_map<int16_t, uint32_t>> neighbours;
  // What the far lookup said of each vnum outside the rooms.
  std::unordered_map<int16_t, map_far_room> outside;
  map_layout result;

  int32_t index_of(int16_t vnum) const {
    return vnum > 0 ? by_vnum[slot(vnum)] : none;
  }

  // Asks the lookup at most once for a vnum. The reference stays good while outside grows, since
  // an unordered_map does not move its elements.
  const map_far_room &far_room(int16_t vnum) {
    auto found = outside.find(vnum);
    if (found == outside.end()) {
      map_far_room far;
      if (request.far)
        far = request.far(vnum);
      found = outside.emplace(vnum, far).first;
    }
    return found->second;
  }

  // The fewest exits, either way, from the part's first room to each of
  // its rooms within the reach.
  void measure_part(size_t first) {
    measured.clear();
    distance[first] = 0;
    measured.push_back(static_cast<uint32_t>(first));
    touched.push_back(static_cast<uint32_t>(first));
    // The first to reach a room sets its distance. The queue runs in order of steps, so that is
    // also the shortest way; a room marked by an earlier part is left alone.
    auto reach = [&](int32_t to, int32_t steps) {
      if (to != none && distance[static_cast<size_t>(to)] == none) {
        distance[static_cast<size_t>(to)] = steps;
        measured.push_back(static_cast<uint32_t>(to));
        touched.push_back(static_cast<uint32_t>(to));
      }
    };
    // Counted by index, as reach() appends to the list while it is walked.
    for (size_t next = 0; next < measured.size(); next++) {
      size_t room = measured[next];
      int32_t steps = distance[room];
      // A room at the reach belongs to the part but passes nothing on: with a reach of 2, rooms
      // two exits away are in and those behind them are not.
      if (request.reach > 0 && steps >= request.reach)
        continue;
      for (const exit_entry &exit : rooms[room]->exits)
        reach(index_of(exit.to_room), steps + 1);
      for (uint32_t e = first_in[room]; e < first_in[room + 1]; e++)
        reach(static_cast<int32_t>(exits_in[e].first), steps + 1);
    }
  }

  // The room must have been measured, as its steps are copied here. Its index is the list's size
  // before the entry is added.
  void place(size_t room, const map_position &at) {
    placed[room] = static_cast<int32_t>(result.rooms.size());
    taken.take(at);
    map_room entry;
    entry.room = rooms[room];
    entry.at = at;
    entry.part = result.parts;
    entry.steps = distance[room];
    result.rooms.push_back(entry);
  }

  // The rooms of the part next to the room, each queued by whether its
  // exit and the way back agree.
  void expand(size_t room) {
    uint32_t from = static_cast<uint32_t>(room);
    for (int d = 0; d < 6; d++) {
      int32_t to = index_of(rooms[room]->exits[d].to_room);
      // A room without a distance is out of reach, and a placed one needs no second place.
      if (to == none || distance[static_cast<size_t>(to)] == none ||
          placed[static_cast<size_t>(to)] != none)
        continue;
      bool back = index_of(rooms[static_cast<size_t>(to)]
                               ->exits[opposite_direction(d)]
                               .to_room) == static_cast<int32_t>(room);
      (back ? two_way : one_way)
          .push_back(
              {static_cast<uint32_t>(to), from, static_cast<int8_t>(d), false});
    }
    // Here the exit belongs to the other room, so the way back is this room's opposite exit. A
    // room linked both ways is queued by both loops; the later entry is dropped when taken.
    for (uint32_t e = first_in[room]; e < first_in[room + 1]; e++) {
      uint32_t in = exits_in[e].first;
      int d = exits_in[e].second;
      if (distance[in] == none || placed[in] != none)
        continue;
      bool back = index_of(rooms[room]->exits[opposite_direction(d)].to_room) ==
                  static_cast<int32_t>(in);
      (back ? two_way : one_way)
          .push_back({in, from, static_cast<int8_t>(d), true});
    }
  }

  void lay_out_part(size_t first) {
    taken.clear();
    two_way.clear();
    one_way.clear();
    measure_part(first);
    size_t part_begin = result.rooms.size();
    place(first, map_position());
    expand(first);
    for (;;) {
      // Chosen anew each turn, since a room placed from one_way may queue two-way links, which
      // then go first.
      pending_queue &queue = !two_way.empty() ? two_way : one_way;
      if (queue.empty())
        break;
      pending next = queue.take();
      // Several placed rooms may have queued the same one; the first entry taken decides its
      // place.
      if (placed[next.room] != none)
        continue;
      // A copy: placing rooms grows the list it stands in.
      const map_position from =
          result.rooms[static_cast<size_t>(placed[next.from])].at;
      // An inward exit is followed backwards: a room whose exit 0 leads into a room at (0, 0) is
      // wanted at (0, 1), from where a step of direction 0 arrives.
      map_position wanted =
          map_step(from, next.inwards ? opposite_direction(next.direction)
                                      : next.direction);
      place(next.room, taken.nearest_free(wanted, from));
      expand(next.room);
    }
    // Only now, when all the part's own rooms stand, so that a neighbour never takes a place one
    // of them wants.
    place_neighbours(part_begin);
    result.parts++;
  }

  void place_neighbours(size_t part_begin) {
    neighbours.emplace_back();
    std::unordered_map<int16_t, uint32_t> &shown = neighbours.back();
    // Fixed before neighbours are added, so that they get no neighbours of their own.
    size_t part_end = result.rooms.size();
    for (size_t r = part_begin; r < part_end; r++) {
      // A copy, as adding a neighbour may move the list.
      const map_room from = result.rooms[r];
      if (request.reach > 0 && from.steps >= request.reach)
        continue;
      for (int d = 0; d < 4; d++) {
        int16_t vnum = from.room->exits[d].to_room;
        if (vnum <= 0 || index_of(vnum) != none || shown.count(vnum) != 0)
          continue;
        map_position at = map_step(from.at, d);
        // A neighbour stands right beside the room or not at all. It is not noted as shown here,
        // so another exit to it may still find its place free.
        if (taken.taken(at))
          continue;
        const map_far_room &far = far_room(vnum);
        if (!far.exists || far.room == nullptr)
          continue;
        shown.emplace(vnum, static_cast<uint32_t>(result.rooms.size()));
        taken.take(at);
        map_room entry;
        entry.room = far.room;
        entry.at = at;
        entry.part = result.parts;
        entry.steps = from.steps + 1;
        entry.neighbour = true;
        entry.file = far.file;
        result.rooms.push_back(entry);
      }
    }
  }

  // The layout index of the room a vnum names in the part: one of the
  // rooms, or a neighbour the part shows.
  int32_t shown_in(int32_t part, int16_t vnum) const {
    int32_t own = index_of(vnum);
    if (own != none)
      return placed[static_cast<size_t>(own)];
    const auto &shown = neighbours[static_cast<size_t>(part)];
    auto found = shown.find(vnum);
    return found == shown.end() ? none : static_cast<int32_t>(found->second);
  }

  // A neighbour's exits: those to the room next door, as lines.
  void list_neighbour_exits(size_t r) {
    // The reference holds, because listing exits adds nothing to the rooms.
    const map_room &from = result.rooms[r];
    for (int d = 0; d < 4; d++) {
      const exit_entry &exit = from.room->exits[d];
      if (exit.to_room <= 0)
        continue;
      int32_t to = shown_in(from.part, exit.to_room);
      // Other exits of a neighbour get no entry at all, not even a stub.
      if (to == none ||
          result.rooms[static_cast<size_t>(to)].at != map_step(from.at, d))
        continue;
      map_exit entry;
      entry.from = static_cast<uint32_t>(r);
      entry.to = to;
      entry.to_vnum = exit.to_room;
      entry.direction = static_cast<int8_t>(d);
      entry.target = map_target::next_door;
      entry.mark = map_mark::line;
      entry.door = exit.door_type > 0;
      entry.one_way = result.rooms[static_cast<size_t>(to)]
                          .room->exits[opposite_direction(d)]
                          .to_room != from.room->vnum;
      result.exits.push_back(entry);
    }
  }

  void list_exits() {
    for (size_t r = 0; r < result.rooms.size(); r++) {
      const map_room &from = result.rooms[r];
      if (from.neighbour) {
        list_neighbour_exits(r);
        continue;
      }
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
          const map_far_room &outside_room = far_room(exit.to_room);
          entry.target = outside_room.exists ? map_target::other_file
                                             : map_target::nowhere;
          far = outside_room.room;
          entry.file = outside_room.file;
          if (d < 4)
            entry.to = shown_in(from.part, exit.to_room);
        }
        // Without the far room's record its way back is unknown, and one_way keeps its default.
        if (far != nullptr)
          entry.one_way =
              far->exits[opposite_direction(d)].to_room != from.room->vnum;
        // Judged by place and not by target, so a room of another file that is shown as a
        // neighbour gets a line too.
        bool next_door = entry.to != none &&
                         result.rooms[static_cast<size_t>(entry.to)].at ==
                             map_step(from.at, d);
        // Exits up and down get the level mark even when their room stands exactly one level away.
        entry.mark = d >= 4      ? map_mark::level
                     : next_door ? map_mark::line
                                 : map_mark::stub;
        result.exits.push_back(entry);
      }
    }
  }
};

} // namespace

// y grows to the south and x to the east. A direction outside 0 to 5 leaves the place as it was.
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

void index_map_rooms(map_index &index, std::vector<const room_class *> rooms) {
  index.rooms = std::move(rooms);
  const std::vector<const room_class *> &all = index.rooms;
  index.by_vnum.assign(65536, none);
  // Of rooms with the same vnum the first in the list keeps the entry, and exits to that vnum lead
  // to it.
  for (size_t i = 0; i < all.size(); i++)
    if (index.by_vnum[slot(all[i]->vnum)] == none)
      index.by_vnum[slot(all[i]->vnum)] = static_cast<int32_t>(i);
  // Each count goes one entry too far on purpose, so that the sums below turn counts into
  // beginnings: rooms with 2, 0 and 1 incoming exits give 0, 2, 2, 3, and room i owns the entries
  // from first_in[i] up to first_in[i + 1].
  index.first_in.assign(all.size() + 1, 0);
  for (const room_class *room : all)
    for (const exit_entry &exit : room->exits) {
      int32_t to = indexed(index, exit.to_room);
      if (to != none)
        index.first_in[static_cast<size_t>(to) + 1]++;
    }
  for (size_t i = 1; i < index.first_in.size(); i++)
    index.first_in[i] += index.first_in[i - 1];
  index.exits_in.resize(index.first_in.back());
  // The next free entry of each room, moved on as its exits are filled in, while first_in itself
  // stays.
  std::vector<uint32_t> next(index.first_in.begin(), index.first_in.end() - 1);
  for (size_t i = 0; i < all.size(); i++)
    for (int d = 0; d < 6; d++) {
      int32_t to = indexed(index, all[i]->exits[d].to_room);
      if (to != none)
        index.exits_in[next[static_cast<size_t>(to)]++] = {
            static_cast<uint32_t>(i), static_cast<int8_t>(d)};
    }
  // Every layout expects these marks unset and leaves them so.
  index.placed.assign(all.size(), none);
  index.distance.assign(all.size(), none);
}

// For a single layout; the index is built from the request's rooms and dropped afterwards.
map_layout lay_out_map(const map_request &request) {
  map_index index;
  index_map_rooms(index, request.rooms);
  return lay_out_map(request, index);
}

// The rooms are those of the index; request.rooms is not read here, so the start room must be one
// of the index's.
map_layout lay_out_map(const map_request &request, map_index &index) {
  return layout_maker(request, index).make();
}
