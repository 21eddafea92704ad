// The shop list: its window, its rows in mob_list order, a new shop for a
// keeper picked among all mobiles, the question before a shop is replaced,
// deleting from the editor, and the rows after the mobile list deleted or
// copied a keeper.
#include <algorithm>
#include <string>
#include <vector>

#include "editors/record_lists.h"
#include "editors/shop_list.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/window_checks.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

const std::string replace_question =
    "\n   This Mobile already has a Shop.\n        Replace it(Y/N)?";

class shop_list_test : public editor_test {
protected:
  void look() {
    leave_waiting([&] { shop_list_screen(area); });
  }
  void run() {
    shop_list_screen(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // The rows of the list window from its first text row.
  std::vector<std::string> rows(int count) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; i++)
      shown.push_back(headless_text_at(23, 8 + i, 35));
    return shown;
  }
};

std::string padded(const std::string &text) {
  std::string shown = text;
  shown.resize(35, ' ');
  return shown;
}

TEST_F(shop_list_test, an_empty_list_shows_its_window_and_footer) {
  add_mobile(300, "the baker"); // no shop
  look();
  EXPECT_EQ(character_at(21, 6), 201);
  EXPECT_EQ(attribute_at(21, 6), 15);
  EXPECT_EQ(character_at(21, 20), 204); // the footer box hangs below
  EXPECT_EQ(attribute_at(59, 22), 15);
  std::string footer = "Press 'C' to Create a Shop";
  EXPECT_EQ(headless_text_at(27, 21, 26), footer);
  EXPECT_EQ(colours_at(27, 21, 26), std::string(26, 'c'));
  EXPECT_EQ(rows(1), std::vector<std::string>{padded("")});
  // Enter on the empty list leaves it, as Esc does.
  for (int key : {enter, esc}) {
    fresh_screen();
    press({key});
    run();
    EXPECT_TRUE(screen_is_blank());
  }
}

TEST_F(shop_list_test, c_then_esc_on_an_empty_list_makes_nothing) {
  add_mobile(300, "the baker");
  press({'C', esc});
  look();
  EXPECT_EQ(find_mob(300)->shop, nullptr);
  // The shop list again, as empty as before.
  EXPECT_EQ(attribute_at(21, 6), 15);
  EXPECT_EQ(headless_text_at(27, 21, 26), "Press 'C' to Create a Shop");
  EXPECT_EQ(rows(1), std::vector<std::string>{padded("")});
  EXPECT_TRUE(messages().empty());
}

TEST_F(shop_list_test, rows_are_the_keepers_in_list_order) {
  // mob_list: 305, 300, 301, 302, 303; not sorted by the shop list.
  add_mobile(303, "a long name that the window cuts at thirty")->new_shop();
  add_mobile(302, nullptr)->new_shop();
  add_mobile(301, "no shop here");
  add_mobile(300, "the baker")->new_shop();
  add_mobile(305, "the smith")->new_shop();
  look();
  EXPECT_EQ(rows(5),
            (std::vector<std::string>{
                padded("#305: the smith"), padded("#300: the baker"),
                padded("#302: "), padded("#303: a long name that the window c"),
                padded("")}));
  EXPECT_EQ(mobile_vnums(), (std::vector<int16_t>{305, 300, 301, 302, 303}));
  std::string text;
  shop_list_text(text);
  EXPECT_EQ(text, "#305: the smith\n#300: the baker\n#302: \n#303: a long "
                  "name that the window cuts at thirty");
}

TEST_F(shop_list_test, c_opens_the_mobile_picker_with_its_footer) {
  add_mobile(301, "the smith");
  add_mobile(300, "the baker")->new_shop();
  press({'C'});
  look();
  EXPECT_EQ(character_at(21, 6), 201);
  EXPECT_EQ(attribute_at(21, 6), 4);
  EXPECT_EQ(headless_text_at(31, 21, 17), "Pick a Shopkeeper");
  EXPECT_EQ(colours_at(31, 21, 17), std::string(17, 'c'));
  // All mobiles, the bar on the first.
  EXPECT_EQ(rows(3),
            (std::vector<std::string>{padded("#300: the baker"),
                                      padded("#301: the smith"), padded("")}));
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  // Esc or 'C' in the picker: back to the list, nothing made.
  for (int key : {esc, int('c')}) {
    fresh_screen();
    press({'C', key});
    look();
    EXPECT_EQ(rows(2), (std::vector<std::string>{padded("#300: the baker"),
                                                 padded("")}));
    EXPECT_EQ(find_mob(301)->shop, nullptr);
    EXPECT_EQ(attribute_at(21, 6), 15);
  }
}

TEST_F(shop_list_test, a_picked_mobile_gets_a_new_shop_and_its_editor) {
  add_mobile(302, "the tailor")->new_shop();
  add_mobile(301, "the smith");
  add_mobile(300, "the baker")->new_shop();
  press({down, 'C', down, enter});
  look();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(character_at(16, 7), 201); // the shop editor
  EXPECT_EQ(headless_text_at(30, 9, 15), "#301: the smith");
  shop_entry *shop = find_mob(301)->shop;
  ASSERT_NE(shop, nullptr);
  for (int16_t type : shop->buy_types)
    EXPECT_EQ(type, 0);
  EXPECT_EQ(shop->open_hour, 0);
  EXPECT_EQ(shop->close_hour, 23);
  EXPECT_EQ(shop->profit_buy, 100);
  EXPECT_EQ(shop->profit_sell, 100);

  // Esc keeps it; the list comes back with the bar on row 0.
  fresh_screen();
  find_mob(301)->shop = nullptr;
  delete shop;
  press({down, 'C', down, enter, esc});
  look();
  ASSERT_NE(find_mob(301)->shop, nullptr);
  EXPECT_EQ(rows(3), (std::vector<std::string>{padded("#300: the baker"),
                                               padded("#301: the smith"),
                                               padded("#302: the tailor")}));
  EXPECT_EQ(bar_row(23, 8, 18), 8);
}

TEST_F(shop_list_test, replacing_a_shop_asks_first) {
  struct {
    int answer;
    bool replaced;
  } cases[] = {
      {'Y', true},  {'y', true},  {'N', false},
      {'n', false}, {esc, false}, {' ', false},
  };
  for (const auto &c : cases) {
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    mob_class *keeper = add_mobile(300, "the baker");
    shop_entry *old_shop = keeper->new_shop();
    old_shop->buy_types[0] = 19;
    old_shop->profit_buy = 120;
    press({'C', enter, c.answer});
    look();
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(messages(), std::vector<std::string>{replace_question});
    ASSERT_NE(keeper->shop, nullptr);
    if (c.replaced) {
      EXPECT_EQ(keeper->shop->buy_types[0], 0);
      EXPECT_EQ(keeper->shop->profit_buy, 100);
      EXPECT_EQ(character_at(16, 7), 201); // its editor is open
      EXPECT_EQ(headless_text_at(31, 10, 6), "(None)");
    } else {
      EXPECT_EQ(keeper->shop, old_shop);
      EXPECT_EQ(old_shop->buy_types[0], 19);
      EXPECT_EQ(old_shop->profit_buy, 120);
      EXPECT_EQ(attribute_at(21, 6), 15); // back in the list
      EXPECT_EQ(rows(1), std::vector<std::string>{padded("#300: the baker")});
    }
  }
}

TEST_F(shop_list_test, a_row_opens_its_keepers_shop) {
  add_mobile(302, "the tailor")->new_shop();
  add_mobile(301, "the smith");
  add_mobile(300, "the baker")->new_shop();
  press({down, enter, '6', '9', enter});
  look();
  EXPECT_EQ(headless_text_at(30, 9, 16), "#302: the tailor");
  EXPECT_EQ(find_mob(302)->shop->open_hour, 9);
  fresh_screen();
  press({down, enter, esc});
  look();
  EXPECT_EQ(bar_row(23, 8, 18), 9); // back on the row it opened
}

TEST_F(shop_list_test, star_deletes_the_shop_and_keeps_the_mobile) {
  struct {
    int row;      // of three shops
    int bar;      // afterwards
    int16_t vnum; // whose shop goes
  } cases[] = {
      {0, 0, 300},
      {1, 0, 301},
      {2, 1, 302}, // the last row: the bar goes to the new last row
  };
  for (const auto &c : cases) {
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    for (int16_t vnum = 302; vnum >= 300; vnum--)
      add_mobile(vnum, "keeper")->new_shop();
    std::vector<int> keys(static_cast<size_t>(c.row), down);
    keys.insert(keys.end(), {enter, '*'});
    press(keys);
    look();
    SCOPED_TRACE(c.row);
    EXPECT_TRUE(messages().empty());
    ASSERT_NE(find_mob(c.vnum), nullptr);
    EXPECT_EQ(find_mob(c.vnum)->shop, nullptr);
    EXPECT_EQ(mobile_vnums().size(), 3u);
    std::string text;
    shop_list_text(text);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_EQ(bar_row(23, 8, 18), 8 + c.bar);
  }
  // The only shop: an empty list afterwards, left with Enter.
  area.close_area();
  area.area_number = 3;
  fresh_screen();
  add_mobile(300, "keeper")->new_shop();
  press({enter, '*', enter});
  run();
  EXPECT_EQ(find_mob(300)->shop, nullptr);
}

TEST_F(shop_list_test, rows_follow_mobiles_deleted_or_copied) {
  add_mobile(302, "the tailor")->new_shop();
  add_mobile(301, "the smith")->new_shop();
  add_mobile(300, "the baker");
  // The mobile list: copy 301 ('!' makes 303 without a shop), then
  // delete 302 with its shop.
  press({down, enter, '!', down, enter, '*', 'y', esc});
  mobile_list_screen(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(mobile_vnums(), (std::vector<int16_t>{300, 301, 303}));
  fresh_screen();
  look();
  EXPECT_EQ(rows(2),
            (std::vector<std::string>{padded("#301: the smith"), padded("")}));
}

} // namespace
