// The shop editor: the keeper, five item types the shop buys, its hours,
// and the profits it was read with, row by row.
#include "editors/shop_editor.h"

#include <cstdio>
#include <string>

#include "editors/window_screen.h"

namespace {

const char *const item_types = "itypes.lst";
const int16_t first_buy_type_row = 10;

// The shop's own mobile, even where another one shares its vnum.
void show_keeper(mob_class &keeper, const value_cell<mob_class> &cell) {
  char line[16];
  snprintf(line, sizeof line, "#%i: ", keeper.vnum);
  std::string text = line;
  text += text_or_empty(keeper.short_description);
  keeper.put_line(text.c_str(), cell.left, cell.row, cell.right, value_colour);
}

void show_buy_type(mob_class &keeper, const value_cell<mob_class> &cell) {
  int16_t type = keeper.shop->buy_types[cell.row - first_buy_type_row];
  if (type <= 0)
    keeper.put_line("(None)", cell.left, cell.row, cell.right, value_colour);
  else
    keeper.show_value_name(type, item_types, cell.left, cell.row, cell.right,
                           value_colour);
}

void show_open_hour(mob_class &keeper, const value_cell<mob_class> &cell) {
  keeper.put_number(keeper.shop->open_hour, cell.left, cell.row, cell.right,
                    value_colour);
}

void show_close_hour(mob_class &keeper, const value_cell<mob_class> &cell) {
  keeper.put_number(keeper.shop->close_hour, cell.left, cell.row, cell.right,
                    value_colour);
}

// The editor does not change them, but the game prices trade with them,
// so the builder sees what the file holds.
void show_profits(mob_class &keeper, const value_cell<mob_class> &cell) {
  char line[48];
  snprintf(line, sizeof line, "Profit: Buy %i%%  Sell %i%%",
           keeper.shop->profit_buy, keeper.shop->profit_sell);
  keeper.put_line(line, cell.left, cell.row, cell.right, 7);
}

template <int slot> int16_t pick_buy_type(mob_class &keeper) {
  int16_t &type = keeper.shop->buy_types[slot];
  type = keeper.pick_value(type, item_types, 15, 12, true);
  return editor_stay;
}

int16_t enter_open_hour(mob_class &keeper) {
  int16_t &hour = keeper.shop->open_hour;
  hour = editor_parts::enter_limited(false, 32, 15, hour, 2, 0, 99);
  return editor_stay;
}

int16_t enter_close_hour(mob_class &keeper) {
  int16_t &hour = keeper.shop->close_hour;
  hour = editor_parts::enter_limited(false, 33, 16, hour, 2, 0, 99);
  return editor_stay;
}

const value_cell<mob_class> shop_values[] = {
    custom_value(9, 30, 63, show_keeper),
    custom_value(10, 31, 63, show_buy_type),
    custom_value(11, 31, 63, show_buy_type),
    custom_value(12, 31, 63, show_buy_type),
    custom_value(13, 31, 63, show_buy_type),
    custom_value(14, 31, 63, show_buy_type),
    custom_value(15, 32, 58, show_open_hour),
    custom_value(16, 33, 58, show_close_hour),
    custom_value(18, 18, 63, show_profits),
};

const key_action<mob_class> shop_keys[] = {
    custom_key('1', pick_buy_type<0>),
    custom_key('2', pick_buy_type<1>),
    custom_key('3', pick_buy_type<2>),
    custom_key('4', pick_buy_type<3>),
    custom_key('5', pick_buy_type<4>),
    custom_key('6', enter_open_hour),
    custom_key('7', enter_close_hour),
    leave_key<mob_class>('*', editor_delete),
    leave_key<mob_class>(key_escape, editor_keep),
};

const editor_screen<mob_class> shop_screen =
    make_window_screen(shop_values, shop_keys, 15, 12);

const window_layout shop_window = {
    16, 7, 65, 19,
    "Shopkeeper:\n~1~. Buy Type:\n~2~. Buy Type:\n~3~. Buy Type:\n~4~. Buy "
    "Type:\n~5~. Buy Type:\n~6~. Open Hour:\n~7~. Close Hour:\n~*~. Delete "
    "this Shop"};

} // namespace

int16_t shop_editor(mob_class &keeper) {
  return run_in_window(keeper, shop_window, shop_screen);
}
