// The shop list: not sorted (it follows mob_list), a shop made for a
// mobile picked among all of them, deleted by its editor's '*'.
#include "editors/shop_list.h"

#include "area/records.h"
#include "editors/record_list.h"
#include "editors/shop_editor.h"

namespace {

void shop_rows(area_class &, std::string &text) {
  shop_list_text(text);
}

int shop_count(area_class &) {
  int count = 0;
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      count++;
  return count;
}

mob_class *keeper_at(area_class &, int row) {
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr && row-- == 0)
      return mob;
  return nullptr;
}

// The mobile that gets a new shop, or null when the user chose none or
// kept the shop the chosen one has.
mob_class *new_keeper(area_class &area) {
  int16_t vnum = area.pick_mobile(0, false, "Pick a Shopkeeper", 9);
  if (vnum == -1)
    return nullptr;
  mob_class *keeper = find_mob(vnum);
  if (keeper == nullptr)
    return nullptr;
  if (keeper->shop != nullptr) {
    char key = area.message_box("\n   This Mobile already has a Shop.\n"
                                "        Replace it(Y/N)?");
    if (!is_yes(key))
      return nullptr;
  }
  keeper->new_shop();
  drop_kept_shops(keeper->vnum);
  return keeper;
}

bool same_shop(const shop_entry &a, const shop_entry &b) {
  for (int i = 0; i < 5; i++)
    if (a.buy_types[i] != b.buy_types[i])
      return false;
  return a.profit_buy == b.profit_buy && a.profit_sell == b.profit_sell &&
         a.open_hour == b.open_hour && a.close_hour == b.close_hour;
}

// A kept shop line for this keeper would win over the builder's change in
// the server.
int16_t edit_shop(area_class &, mob_class &keeper) {
  shop_entry before = *keeper.shop;
  int16_t outcome = shop_editor(keeper);
  if (outcome != editor_delete && !same_shop(before, *keeper.shop))
    drop_kept_shops(keeper.vnum);
  return outcome;
}

// The shop goes; the mobile stays.
void destroy_shop(area_class &, mob_class *keeper) {
  delete keeper->shop;
  keeper->shop = nullptr;
  drop_kept_shops(keeper->vnum);
}

// Not sorted: the rows follow mob_list. A new shop's keeper can stand on
// any row, so the bar goes back to the first.
list_rules<mob_class, area_class> shop_rules() {
  list_rules<mob_class, area_class> rules;
  rules.window = {21, 59, 15, 12, "Press 'C' to Create a Shop", 27};
  rules.after_create = created_bar::first_row;
  rules.build_text = shop_rows;
  rules.row_count = shop_count;
  rules.at_row = keeper_at;
  rules.create = new_keeper;
  rules.edit = edit_shop;
  rules.destroy = destroy_shop;
  return rules;
}

} // namespace

void shop_list_text(std::string &text) {
  util_class util;
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      util.add_list_line(text, mob->vnum, mob->short_description);
}

void shop_list_screen(area_class &area) {
  run_record_list(area, shop_rules());
}
