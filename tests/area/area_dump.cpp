/*
 * Turns the loaded records into one string by walking the global lists from their heads: helps,
 * mobiles, objects, rooms, then the five reset lists. Only the title comes from the area argument,
 * so the dump describes whatever the lists hold at the time of the call. Nothing is sorted here:
 * two dumps match only if both lists stand in the same order, so sort both sides or neither before
 * comparing.
 */
#include "tests/area/area_dump.h"

#include <sstream>

#include "area/records.h"

namespace {

// The brackets keep neighbouring texts apart: "ab" and "c" give [ab][c], while "a" and "bc" give
// [a][bc]. Without them both pairs would print as abc.
std::string text(const char *value) {
  return std::string("[") + text_or_empty(value) + "]";
}

void dump_extras(std::ostringstream &out, const extra_desc *extra) {
  for (; extra != nullptr; extra = extra->next)
    out << " E" << text(extra->keywords) << text(extra->description);
}

// An empty list still prints its name and colon, so a reset that moved from one list to another
// changes two lines of the dump.
void dump_resets(std::ostringstream &out, const char *name,
                 const reset_class *reset) {
  out << name << ":";
  for (; reset != nullptr; reset = reset->next)
    out << " " << reset->command << reset->if_flag << "," << reset->arg1 << ","
        << reset->arg2 << "," << reset->arg3;
  out << "\n";
}

} // namespace

std::string dump_area(const area_class &area) {
  std::ostringstream out;
  out << "area" << text(area.area_string) << "\n";
  for (const help_class *help = help_list; help != nullptr; help = help->next)
    out << "help " << help->level << text(help->keywords) << text(help->text)
        << "\n";
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next) {
    out << "mob " << mob->vnum << text(mob->names)
        << text(mob->short_description) << text(mob->long_description)
        << text(mob->look_description) << " " << mob->action_flags << " "
        << mob->affect_flags << " " << mob->alignment << " " << mob->level
        << " " << mob->hitroll << " " << mob->armor << text(mob->hit_dice)
        << text(mob->damage_dice) << " " << mob->gold << " " << mob->experience
        << " " << mob->position << " " << mob->default_position << " "
        << mob->sex << text(mob->special_function);
    // The word "shop" appears only for a mobile that has one, which keeps a lost shop distinct
    // from a shop whose numbers are all 0.
    if (mob->shop != nullptr) {
      const shop_entry *shop = mob->shop;
      out << " shop";
      for (int16_t type : shop->buy_types)
        out << " " << type;
      out << " " << shop->profit_buy << " " << shop->profit_sell << " "
          << shop->open_hour << " " << shop->close_hour;
    }
    out << "\n";
  }
  for (const obj_class *obj = obj_list; obj != nullptr; obj = obj->next) {
    out << "obj " << obj->vnum << text(obj->names)
        << text(obj->short_description) << text(obj->long_description)
        << text(obj->action_description) << " " << obj->item_type << " "
        << obj->object_flags << " " << obj->wear_flags;
    for (int16_t value : obj->values)
      out << " " << value;
    out << " " << obj->weight << " " << obj->cost << " " << obj->cost_per_day;
    for (const apply_entry *apply = obj->applies; apply != nullptr;
         apply = apply->next)
      out << " A" << apply->location << "," << apply->modifier;
    dump_extras(out, obj->extra_descriptions);
    out << "\n";
  }
  for (const room_class *room = room_list; room != nullptr; room = room->next) {
    out << "room " << room->vnum << text(room->title) << text(room->description)
        << " " << room->room_flags << " " << room->sector_type;
    // All six directions are printed, used or not, so an exit that moved from direction 1 to 2
    // shows up as a difference.
    for (int direction = 0; direction < 6; direction++) {
      const exit_entry &exit = room->exits[direction];
      out << " D" << direction << text(exit.description) << text(exit.keywords)
          << exit.door_type << "," << exit.key << "," << exit.to_room;
    }
    dump_extras(out, room->extra_descriptions);
    out << "\n";
  }
  // The order of resets is compared within each list only; how entries of different lists were
  // mixed in the file does not show.
  dump_resets(out, "mob", mob_resets);
  dump_resets(out, "obj", obj_resets);
  dump_resets(out, "put", put_resets);
  dump_resets(out, "door", door_resets);
  dump_resets(out, "random", random_resets);
  return out.str();
}
