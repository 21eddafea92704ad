// New vnums and area numbers checked against every file of area.lst.
#include "area/world_vnums.h"

#include <strings.h>

#include <bitset>
#include <string>
#include <unordered_map>

#include "ui/util_class.h"

namespace {

const int highest_vnum = 32767;
// 328 hundreds, 0 to 327; the last is short and ends at 32767.
const int hundreds = highest_vnum / 100 + 1;

template <typename record>
void mark_hundreds(const std::unordered_map<int16_t, record *> &index,
                   std::bitset<hundreds> &used) {
  for (const auto &entry : index)
    if (entry.first >= 0)
      used.set(static_cast<size_t>(entry.first / 100));
}

// A file that was not read has no indexes to consult, so it neither blocks a vnum nor claims a
// hundred.
bool is_other_file(const world_area &file) {
  return !file.open && file.read;
}

template <typename record>
int16_t
free_in_world(const record *head, int16_t area_number,
              std::unordered_map<int16_t, record *> world_area::*index) {
  // Vnums are marked for the one kind that index selects, but hundreds of other files for all
  // three kinds: a file with only rooms in the 3100s also keeps new mobiles out of them.
  std::bitset<highest_vnum + 1> taken;
  std::bitset<hundreds> own, others;
  for (const record *p = head; p != nullptr; p = p->next)
    if (p->vnum >= 0) {
      taken.set(static_cast<size_t>(p->vnum));
      own.set(static_cast<size_t>(p->vnum / 100));
    }
  for (const auto &file : world.files) {
    if (!is_other_file(*file))
      continue;
    for (const auto &entry : (*file).*index)
      if (entry.first >= 0)
        taken.set(static_cast<size_t>(entry.first));
    mark_hundreds(file->mobiles, others);
    mark_hundreds(file->objects, others);
    mark_hundreds(file->rooms, others);
  }
  if (area_number >= 0 && area_number < hundreds)
    own.set(static_cast<size_t>(area_number));
  int candidate = static_cast<int>(area_number) * 100;
  if (candidate < 1)
    candidate = 1; // "#0" would end its block in the file
  // With area number 30 and 3000 and 3001 taken, the result is 3002. If 3000 to 3099 are full and
  // only another file uses hundred 31, the search jumps from 3100 to 3200. A jump from hundred 327
  // gives 32800, which ends the loop.
  while (candidate <= highest_vnum) {
    size_t hundred = static_cast<size_t>(candidate / 100);
    if (others.test(hundred) && !own.test(hundred))
      candidate = static_cast<int>(hundred + 1) * 100;
    else if (taken.test(static_cast<size_t>(candidate)))
      candidate++;
    else
      return static_cast<int16_t>(candidate);
  }
  return -1;
}

template <typename record>
bool has_hundred(const std::unordered_map<int16_t, record *> &index,
                 int16_t hundred) {
  // Division truncates toward zero, so without the sign test a vnum of -5 would count as hundred
  // 0.
  for (const auto &entry : index)
    if (entry.first >= 0 && entry.first / 100 == hundred)
      return true;
  return false;
}

// A null or empty name matches no file, so by default nothing is skipped.
bool names_file(const world_area &file, const char *name) {
  return name != nullptr && *name != '\0' &&
         strcasecmp(file.name.c_str(), name) == 0;
}

} // namespace

int16_t world_free_vnum(mob_class *list, int16_t area_number) {
  return free_in_world(list, area_number, &world_area::mobiles);
}
int16_t world_free_vnum(obj_class *list, int16_t area_number) {
  return free_in_world(list, area_number, &world_area::objects);
}
int16_t world_free_vnum(room_class *list, int16_t area_number) {
  return free_in_world(list, area_number, &world_area::rooms);
}

const world_area *hundred_used_by(int16_t hundred, const char *skipped_name) {
  if (hundred < 0)
    return nullptr;
  for (const auto &file : world.files) {
    if (!is_other_file(*file) || names_file(*file, skipped_name))
      continue;
    if (has_hundred(file->mobiles, hundred) ||
        has_hundred(file->objects, hundred) ||
        has_hundred(file->rooms, hundred))
      return file.get();
  }
  return nullptr;
}

// The user is asked only when some file holds the hundred; a negative number finds none and is
// accepted without a question.
bool may_use_area_number(int16_t number, const char *skipped_name) {
  const world_area *file = hundred_used_by(number, skipped_name);
  if (file == nullptr)
    return true;
  std::string question = "\n   Area " + std::to_string(number) +
                         " is Used by\n   " + file->name + ". Use Anyway(Y/N)?";
  return is_yes(util_class().message_box(question.c_str()));
}
