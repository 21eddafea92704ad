// The shop editor: the keeper, five item types the shop buys, its hours,
// and the profits it was read with, row by row.
#include "editors/shop_editor.h"

#include <cstdio>
#include <string>

#include "editors/window_screen.h"

namespace {

const char *const item_types = "itypes.lst";

// The shop's numbers by name, so that the tables can point at each; they
// go back into the shop after every key.
struct shop_view {
  shop_entry *shop;
  // The file's own keeper; null for a kept line, whose keeper is looked
  // up by vnum (in this file or another).
  mob_class *keeper;
  int16_t keeper_vnum;
  int16_t buy_type0, buy_type1, buy_type2, buy_type3, buy_type4;
  int16_t open_hour, close_hour;
};

void store_shop(shop_view &view) {
  shop_entry &shop = *view.shop;
  shop.buy_types[0] = view.buy_type0;
  shop.buy_types[1] = view.buy_type1;
  shop.buy_types[2] = view.buy_type2;
  shop.buy_types[3] = view.buy_type3;
  shop.buy_types[4] = view.buy_type4;
  shop.open_hour = view.open_hour;
  shop.close_hour = view.close_hour;
}

// The shop's own mobile, even where another one shares its vnum.
void show_keeper(shop_view &view, const value_cell<shop_view> &cell) {
  if (view.keeper == nullptr) {
    util_class().show_mobile(view.keeper_vnum, cell.left, cell.row, cell.right,
                             value_colour);
    return;
  }
  const mob_class &keeper = *view.keeper;
  char line[16];
  snprintf(line, sizeof line, "#%i: ", keeper.vnum);
  std::string text = line;
  text += text_or_empty(keeper.short_description);
  util_class().put_line(text.c_str(), cell.left, cell.row, cell.right,
                        value_colour);
}

// The editor does not change them, but the game prices trade with them,
// so the builder sees what the file holds.
void show_profits(shop_view &view, const value_cell<shop_view> &cell) {
  const shop_entry &shop = *view.shop;
  char line[48];
  snprintf(line, sizeof line, "Profit: Buy %i%%  Sell %i%%", shop.profit_buy,
           shop.profit_sell);
  util_class().put_line(line, cell.left, cell.row, cell.right, 7);
}

const value_cell<shop_view> shop_values[] = {
    custom_value(9, 30, 63, show_keeper),
    list_name_or_none_value(10, 31, 63, &shop_view::buy_type0, item_types),
    list_name_or_none_value(11, 31, 63, &shop_view::buy_type1, item_types),
    list_name_or_none_value(12, 31, 63, &shop_view::buy_type2, item_types),
    list_name_or_none_value(13, 31, 63, &shop_view::buy_type3, item_types),
    list_name_or_none_value(14, 31, 63, &shop_view::buy_type4, item_types),
    custom_value(18, 18, 63, show_profits),
};

constexpr number_field<shop_view> shop_fields[] = {
    unsigned_field('6', &shop_view::open_hour, 15, 32, 58, 2, 0, 99),
    unsigned_field('7', &shop_view::close_hour, 16, 33, 58, 2, 0, 99),
};

const key_action<shop_view> shop_keys[] = {
    value_key('1', &shop_view::buy_type0, item_types, true),
    value_key('2', &shop_view::buy_type1, item_types, true),
    value_key('3', &shop_view::buy_type2, item_types, true),
    value_key('4', &shop_view::buy_type3, item_types, true),
    value_key('5', &shop_view::buy_type4, item_types, true),
    leave_key<shop_view>('*', editor_delete),
    leave_key<shop_view>(key_escape, editor_keep),
};

// The item types open in the shop's colours.
const editor_screen<shop_view> shop_screen =
    make_window_screen(shop_values, shop_fields, shop_keys, 15, 12);

const window_layout shop_window = {
    {16, 7, 65, 19},
    "Shopkeeper:\n~1~. Buy Type:\n~2~. Buy Type:\n~3~. Buy Type:\n~4~. Buy "
    "Type:\n~5~. Buy Type:\n~6~. Open Hour:\n~7~. Close Hour:\n~*~. Delete "
    "this Shop",
    {15, window_text_colour, 12}};

} // namespace

namespace {

int16_t edit_shop_entry(shop_entry &shop, mob_class *keeper, int16_t vnum) {
  shop_view view = {&shop,
                    keeper,
                    vnum,
                    shop.buy_types[0],
                    shop.buy_types[1],
                    shop.buy_types[2],
                    shop.buy_types[3],
                    shop.buy_types[4],
                    shop.open_hour,
                    shop.close_hour};
  return run_in_window(view, shop_window, shop_screen, store_shop);
}

} // namespace

int16_t shop_editor(mob_class &keeper) {
  return edit_shop_entry(*keeper.shop, &keeper, keeper.vnum);
}

int16_t shop_editor(shop_entry &shop, int16_t keeper_vnum) {
  return edit_shop_entry(shop, nullptr, keeper_vnum);
}
