// Kept shop and special lines of a mobile go once the builder changes its
// shop or special function or deletes it, since the server would use them
// instead; lines of other vnums stay, and a visit that changes nothing
// keeps them.
#include <string>
#include <vector>

#include "area/records.h"
#include "editors/editor_screen.h"
#include "editors/mobile_editor.h"
#include "editors/record_lists.h"
#include "editors/shop_list.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

class kept_lines_test : public editor_test {
protected:
  // Kept lines for the vnums, in order, one shop and one special each.
  void keep_lines(std::initializer_list<int16_t> vnums) {
    kept_shop_line **shop_end = &kept_shops;
    kept_special_line **special_end = &kept_specials;
    for (int16_t vnum : vnums) {
      kept_shop_line *shop = new kept_shop_line();
      shop->keeper = vnum;
      *shop_end = shop;
      shop_end = &shop->next;
      kept_special_line *special = new kept_special_line();
      special->vnum = vnum;
      special->name = copy_text("spec_fido");
      *special_end = special;
      special_end = &special->next;
    }
  }
  static std::vector<int16_t> shop_vnums() {
    std::vector<int16_t> vnums;
    for (kept_shop_line *kept = kept_shops; kept != nullptr; kept = kept->next)
      vnums.push_back(kept->keeper);
    return vnums;
  }
  static std::vector<int16_t> special_vnums() {
    std::vector<int16_t> vnums;
    for (kept_special_line *kept = kept_specials; kept != nullptr;
         kept = kept->next)
      vnums.push_back(kept->vnum);
    return vnums;
  }
};

using vnums = std::vector<int16_t>;

TEST_F(kept_lines_test, the_shop_list_drops_the_kept_shops_it_overrides) {
  struct {
    const char *name;
    std::vector<int> keys;
    vnums shops_left;
  } cases[] = {
      {"visited", {enter, esc, esc}, {300, 4210, 300}},
      {"edited", {enter, '6', '9', enter, esc, esc}, {4210}},
      {"deleted", {enter, '*', esc}, {4210}},
      // 'C' on mobile 301, which has none: its own kept lines go.
      {"created", {'C', down, down, enter, esc, esc}, {300, 4210, 300}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    add_mobile(301, "the smith");
    add_mobile(300, "the baker")->new_shop();
    keep_lines({300, 4210, 300});
    press(c.keys);
    shop_list_screen(area);
    EXPECT_EQ(shop_vnums(), c.shops_left);
    EXPECT_EQ(special_vnums(), (vnums{300, 4210, 300}));
  }
  // A new shop for a mobile with kept lines drops them.
  area.close_area();
  area.area_number = 3;
  fresh_screen();
  add_mobile(301, "the smith");
  add_mobile(300, "the baker")->new_shop();
  keep_lines({301, 4210});
  press({'C', down, down, enter, esc, esc});
  shop_list_screen(area);
  EXPECT_EQ(shop_vnums(), (vnums{4210}));
  EXPECT_NE(find_mob(301)->shop, nullptr);
}

TEST_F(kept_lines_test, a_changed_special_function_drops_its_kept_lines) {
  struct {
    const char *name;
    std::vector<int> keys;
    vnums specials_left;
  } cases[] = {
      {"looked at", {esc}, {300, 4210}},
      {"picker left", {'9', esc, esc}, {300, 4210}},
      {"name chosen", {'9', down, enter, esc}, {4210}},
      {"other field", {'6', esc}, {300, 4210}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    area.close_area();
    fresh_screen();
    mob_class *mobile = add_mobile(300, "the baker");
    keep_lines({300, 4210});
    press(c.keys);
    EXPECT_EQ(mobile_editor(*mobile), editor_keep);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(special_vnums(), c.specials_left);
    EXPECT_EQ(shop_vnums(), (vnums{300, 4210}));
  }
}

TEST_F(kept_lines_test, a_deleted_mobile_takes_its_kept_lines) {
  area.area_number = 3;
  add_mobile(301, "the smith");
  add_mobile(300, "the baker");
  keep_lines({301, 4210, 300, 301});
  press({down, enter, '*', 'y', esc});
  mobile_list_screen(area);
  EXPECT_EQ(find_mob(301), nullptr);
  EXPECT_EQ(shop_vnums(), (vnums{4210, 300}));
  EXPECT_EQ(special_vnums(), (vnums{4210, 300}));
}

} // namespace
