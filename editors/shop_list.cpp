// The shop list: not sorted (it follows mob_list), a shop made for a
// mobile picked among all of them, deleted by its editor's '*'.
#include "editors/shop_list.h"

#include "area/records.h"
#include "editors/record_list.h"
#include "editors/shop_editor.h"

namespace {

const list_window shop_window = {21, 59, 15, 12, "Press 'C' to Create a Shop",
                                 27};

int shop_count() {
  int count = 0;
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      count++;
  return count;
}

mob_class *keeper_at(int row) {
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

} // namespace

void shop_list_text(std::string &text) {
  util_class util;
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      util.add_list_line(text, mob->vnum, mob->short_description);
}

void shop_list_screen(area_class &area) {
  int16_t remembered = 0;
  std::string rows;
  for (;;) {
    rows.clear();
    shop_list_text(rows);
    int count = shop_count();
    if (remembered >= count)
      remembered = static_cast<int16_t>(count > 0 ? count - 1 : 0);
    int16_t bar = remembered;
    int16_t result = list_parts::show_rows(shop_window, rows, remembered, bar);
    if (result == -1)
      return;
    mob_class *keeper;
    if (result == -2) {
      remembered = 0;
      keeper = new_keeper(area);
    } else {
      remembered = result;
      keeper = keeper_at(result);
    }
    if (keeper == nullptr)
      continue;
    shop_entry before = *keeper->shop;
    // A kept shop line for this keeper would win over the builder's change
    // in the server.
    if (shop_editor(*keeper) == editor_delete) {
      delete keeper->shop;
      keeper->shop = nullptr;
      drop_kept_shops(keeper->vnum);
      if (remembered > 0)
        remembered--;
    } else if (!same_shop(before, *keeper->shop)) {
      drop_kept_shops(keeper->vnum);
    }
  }
}
