/*
 * Moves the heads of the program-wide lists into and out of a nine_lists, and destroys the records
 * that hang from them. Taking, giving back and swapping change pointers alone, so the records stay
 * where they are in memory.
 */
#include "area/world_lists.h"

#include <utility>

reset_class **nine_lists::reset_head(int i) {
  static reset_class **const heads[5] = {&mob_resets, &obj_resets, &put_resets,
                                         &door_resets, &random_resets};
  return heads[i];
}

void nine_lists::take() {
  mobs = mob_list;
  objs = obj_list;
  rooms = room_list;
  helps = help_list;
  mob_list = nullptr;
  obj_list = nullptr;
  room_list = nullptr;
  help_list = nullptr;
  for (int i = 0; i < 5; i++) {
    resets[i] = *reset_head(i);
    *reset_head(i) = nullptr;
  }
  shops = kept_shops;
  specials = kept_specials;
  kept_shops = nullptr;
  kept_specials = nullptr;
}

// The program-wide heads are overwritten, not freed; emptying this object afterwards keeps the
// records from hanging from two places.
void nine_lists::give_back() {
  mob_list = mobs;
  obj_list = objs;
  room_list = rooms;
  help_list = helps;
  for (int i = 0; i < 5; i++)
    *reset_head(i) = resets[i];
  kept_shops = shops;
  kept_specials = specials;
  *this = nine_lists();
}

void nine_lists::swap() {
  std::swap(mobs, mob_list);
  std::swap(objs, obj_list);
  std::swap(rooms, room_list);
  std::swap(helps, help_list);
  for (int i = 0; i < 5; i++)
    std::swap(resets[i], *reset_head(i));
  std::swap(shops, kept_shops);
  std::swap(specials, kept_specials);
}

namespace {

// head refers to the program-wide pointer itself: a copy would still point at the deleted record
// on the next turn.
template <typename record> void destroy_list(record *&head) {
  while (head != nullptr)
    delete head; // unlinks itself from the head
}

} // namespace

void destroy_global_lists() {
  destroy_list(mob_list);
  destroy_list(obj_list);
  destroy_list(room_list);
  destroy_list(help_list);
  for (int i = 0; i < 5; i++)
    destroy_list(*nine_lists::reset_head(i));
  destroy_kept_lines();
}
