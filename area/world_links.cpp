/*
 * Counts the exits that lead between the files that define rooms. The first loop sorts the world's
 * files into shown, roomless and unread, and keeps the index of each shown file by its address.
 * The second walks the exits and adds those that end in another shown file to the tally of their
 * pair. It can't be merged into the first, since an exit may lead into a file listed later.
 */
#include "area/world_links.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "area/world.h"
#include "area/world_check.h"

namespace {

// any carries over from call to call, so the first record of whatever kind sets both ends and the
// starting zeros aren't taken for a vnum.
template <typename record>
void widen(const record *head, bool &any, int16_t &lowest, int16_t &highest) {
  for (const record *p = head; p != nullptr; p = p->next) {
    if (!any || p->vnum < lowest)
      lowest = p->vnum;
    if (!any || p->vnum > highest)
      highest = p->vnum;
    any = true;
  }
}

} // namespace

world_map_data world_map_of_files() {
  world_map_data data;
  std::unordered_map<const world_area *, size_t> index;
  for (const std::unique_ptr<world_area> &file : world.files) {
    if (file->open)
      continue;
    if (!file->read) {
      data.not_read.push_back(file->name + " (" + file->problem + ")");
      continue;
    }
    if (file->lists.rooms == nullptr) {
      data.also_read.push_back(file->name);
      continue;
    }
    world_map_file shown;
    shown.file = file.get();
    shown.name = file->name;
    shown.area_string = file->area_string;
    bool any = false;
    widen(file->lists.mobs, any, shown.lowest, shown.highest);
    widen(file->lists.objs, any, shown.lowest, shown.highest);
    widen(file->lists.rooms, any, shown.lowest, shown.highest);
    for (const room_class *room = file->lists.rooms; room != nullptr;
         room = room->next) {
      shown.rooms++;
      if (server_puts_players_in(room->vnum))
        shown.reached = true;
    }
    // Taken before the push_back, the size is the index the entry is about to get.
    index.emplace(file.get(), data.files.size());
    data.files.push_back(shown);
  }

  std::map<std::pair<size_t, size_t>, world_map_link> links;
  for (size_t from = 0; from < data.files.size(); from++) {
    const world_area &file = *data.files[from].file;
    for (const room_class *room = file.lists.rooms; room != nullptr;
         room = room->next)
      for (int d = 0; d < 6; d++) {
        int16_t vnum = room->exits[d].to_room;
        // A file's own rooms come first, as the walk-through goes.
        if (vnum <= 0 || file.rooms.count(vnum) != 0)
          continue;
        world_record<room_class> far = world_room(vnum);
        if (far.found == nullptr) {
          data.files[from].exits_to_nowhere++;
          continue;
        }
        auto to_file = index.find(far.file);
        // A far room in a file without an entry counts neither as a link nor as an exit to
        // nowhere.
        if (to_file == index.end())
          continue;
        size_t to = to_file->second;
        data.files[to].reached = true;
        // Both directions share one entry: from 5 to 2 is filed under (2, 5) and counted as
        // backward.
        world_map_link &link =
            links[std::make_pair(std::min(from, to), std::max(from, to))];
        link.first = std::min(from, to);
        link.second = std::max(from, to);
        (from < to ? link.forward : link.backward)++;
        if (far.found->exits[opposite_direction(d)].to_room != room->vnum)
          link.one_way++;
      }
  }
  for (const auto &link : links)
    data.links.push_back(link.second);
  return data;
}
