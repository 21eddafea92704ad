// The shop list: not sorted (it follows mob_list), a shop made for a
// mobile picked among all of them, deleted by its editor's '*'. The lines
// the file keeps for other files' keepers (and second lines) follow, in
// file order.
#include "editors/shop_list.h"

#include <cstring>

#include "area/records.h"
#include "area/world.h"
#include "editors/area_keys.h"
#include "editors/record_list.h"
#include "editors/shop_editor.h"

namespace {

// A row: the shop of one of the file's mobiles, or a kept line.
struct shop_row {
  mob_class *keeper = nullptr;
  kept_shop_line *kept = nullptr;
};

// What the list runs over; the row handed out lives here while it is
// edited.
struct shop_rows_state {
  area_class &area;
  shop_row row;
};

// The text columns of the list window.
const size_t row_width = 35;

void shop_rows(shop_rows_state &, std::string &text) {
  shop_list_text(text);
}

int shop_count(shop_rows_state &) {
  int count = 0;
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      count++;
  for (const kept_shop_line *kept = kept_shops; kept != nullptr;
       kept = kept->next)
    count++;
  return count;
}

shop_row *keeper_at(shop_rows_state &state, int row) {
  state.row = shop_row();
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr && row-- == 0) {
      state.row.keeper = mob;
      return &state.row;
    }
  for (kept_shop_line *kept = kept_shops; kept != nullptr; kept = kept->next)
    if (row-- == 0) {
      state.row.kept = kept;
      return &state.row;
    }
  return nullptr;
}

// The mobile that gets a new shop, or null when the user chose none or
// kept the shop the chosen one has.
mob_class *new_own_keeper(area_class &area, mob_class *keeper) {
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

// A new kept line for another file's mobile, last of the file's lines, so
// that the server reads it after the keeper's own file has given it one;
// null when the user kept the shop it has there.
kept_shop_line *new_kept_keeper(area_class &area, int16_t vnum) {
  world_record<mob_class> keeper = world_mobile(vnum);
  if (keeper.found == nullptr)
    return nullptr;
  if (has_shop_elsewhere(vnum)) {
    std::string question = "\n   Replace the Shop\n   of ";
    question += text_or_empty(keeper.found->short_description);
    question += "(Y/N)?";
    if (!is_yes(area.message_box(question.c_str())))
      return nullptr;
  }
  drop_kept_shops(vnum);
  kept_shop_line **end = &kept_shops;
  while (*end != nullptr)
    end = &(*end)->next;
  *end = new kept_shop_line();
  (*end)->keeper = vnum;
  return *end;
}

// Another file's mobile that its file gives a shop already.
const char *keeper_mark(int16_t vnum) {
  return has_shop_elsewhere(vnum) ? " (has a shop)" : nullptr;
}

shop_row *new_keeper(shop_rows_state &state) {
  // The server checks a shop's keeper while it reads the area.
  int16_t vnum =
      state.area.pick_mobile(0, false, "Pick a Shopkeeper", 9,
                             record_use::read_before_open, keeper_mark);
  if (vnum == -1)
    return nullptr;
  state.row = shop_row();
  if (mob_class *own = find_mob(vnum))
    state.row.keeper = new_own_keeper(state.area, own);
  else
    state.row.kept = new_kept_keeper(state.area, vnum);
  if (state.row.keeper == nullptr && state.row.kept == nullptr)
    return nullptr;
  return &state.row;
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
int16_t edit_shop(shop_rows_state &, shop_row &row) {
  if (row.kept != nullptr)
    return shop_editor(row.kept->shop, row.kept->keeper);
  mob_class &keeper = *row.keeper;
  shop_entry before = *keeper.shop;
  int16_t outcome = shop_editor(keeper);
  if (outcome != editor_delete && !same_shop(before, *keeper.shop))
    drop_kept_shops(keeper.vnum);
  return outcome;
}

// The shop goes; the mobile stays.
void destroy_shop(shop_rows_state &, shop_row *row) {
  if (row->kept != nullptr) {
    kept_shop_line **link = &kept_shops;
    while (*link != row->kept)
      link = &(*link)->next;
    *link = row->kept->next;
    delete row->kept;
    return;
  }
  mob_class *keeper = row->keeper;
  delete keeper->shop;
  keeper->shop = nullptr;
  drop_kept_shops(keeper->vnum);
}

// A shop is named in its changes by its keeper.
void keeper_in_change(const shop_row &row, std::string &label) {
  int16_t vnum = row.keeper != nullptr ? row.keeper->vnum
                 : row.kept != nullptr ? row.kept->keeper
                                       : 0;
  if (vnum > 0)
    label += " #" + std::to_string(vnum);
}

// Not sorted: the rows follow mob_list. A new shop's keeper can stand on
// any row, so the bar goes back to the first.
list_rules<shop_row, shop_rows_state> shop_rules() {
  list_rules<shop_row, shop_rows_state> rules;
  rules.window = {21, 59, 15, 12, "Press 'C' to Create a Shop", 27};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = [](shop_rows_state &state, int16_t key) {
    act_on_area_key(state.area, key);
  };
  rules.after_create = created_bar::first_row;
  rules.build_text = shop_rows;
  rules.row_count = shop_count;
  rules.at_row = keeper_at;
  rules.create = new_keeper;
  rules.edit = edit_shop;
  rules.destroy = destroy_shop;
  rules.change_kind = "Shop";
  rules.name_in_change = keeper_in_change;
  return rules;
}

} // namespace

void shop_list_text(std::string &text) {
  util_class util;
  for (const mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      util.add_list_line(text, mob->vnum, mob->short_description);
  for (const kept_shop_line *kept = kept_shops; kept != nullptr;
       kept = kept->next) {
    // A second line of the file's own mobile, or another file's keeper
    // with its file; a keeper that is nowhere shows its number alone.
    const mob_class *own = find_mob(kept->keeper);
    world_record<mob_class> other = world_mobile(kept->keeper);
    if (own != nullptr || other.found == nullptr) {
      util.add_list_line(text, kept->keeper,
                         own != nullptr ? own->short_description : nullptr);
      continue;
    }
    util.add_list_line(text, kept->keeper, nullptr);
    size_t start = text.rfind('\n');
    size_t used = text.size() - (start == std::string::npos ? 0 : start + 1);
    text += name_with_file(other.found->short_description, *other.file,
                           row_width > used ? row_width - used : 0);
  }
}

bool has_shop_elsewhere(int16_t vnum) {
  world_record<mob_class> keeper = world_mobile(vnum);
  if (keeper.found == nullptr)
    return false;
  if (keeper.found->shop != nullptr)
    return true;
  for (const kept_shop_line *kept = keeper.file->lists.shops; kept != nullptr;
       kept = kept->next)
    if (kept->keeper == vnum)
      return true;
  return false;
}

void shop_list_screen(area_class &area) {
  shop_rows_state state = {area, shop_row()};
  run_record_list(state, shop_rules());
}

bool edit_listed_shop(area_class &area, int16_t keeper) {
  shop_rows_state state = {area, shop_row()};
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->vnum == keeper && mob->shop != nullptr) {
      state.row.keeper = mob;
      edit_as_listed(state, shop_rules(), state.row);
      return true;
    }
  for (kept_shop_line *kept = kept_shops; kept != nullptr; kept = kept->next)
    if (kept->keeper == keeper) {
      state.row.kept = kept;
      edit_as_listed(state, shop_rules(), state.row);
      return true;
    }
  return false;
}
