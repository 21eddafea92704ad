// The shop list beside the world: the shop lines the harbour keeps for the
// city's baker (and others) as rows with their keeper's file, opened in
// the shop editor and deleted by its '*', and a keeper picked in another
// file, asked about when that file gives it a shop already and marked in
// the picker.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/records.h"
#include "area/world.h"
#include "editors/reset_editors.h"
#include "editors/shop_list.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

const std::string replace_question =
    "\n   Replace the Shop\n   of the baker(Y/N)?";

class shop_list_world_test : public editor_test {
protected:
  void SetUp() override {
    editor_test::SetUp();
    copy_world_fixture();
    open_harbour();
  }
  void open_harbour() {
    area.close_area();
    FILE *stream = fopen("harbour.are", "r");
    ASSERT_NE(stream, nullptr);
    parse_failure failure;
    ASSERT_TRUE(read_opened_area(area, "harbour.are", stream, failure));
  }
  void TearDown() override {
    area.close_area();
    clear_world();
    editor_test::TearDown();
  }
  static void keep_shop(int16_t keeper) {
    kept_shop_line **end = &kept_shops;
    while (*end != nullptr)
      end = &(*end)->next;
    *end = new kept_shop_line();
    (*end)->keeper = keeper;
  }
  static std::string rows() {
    std::string text;
    shop_list_text(text);
    return text;
  }
  // A row of the picker's window, up to its frame.
  static std::string picker_row(int row) {
    std::string text = headless_text_at(23, row, 36);
    while (!text.empty() && text.back() == ' ')
      text.pop_back();
    return text;
  }
  // Keeper, first buy type and open hour of every kept line.
  static std::vector<std::vector<int>> kept_lines() {
    std::vector<std::vector<int>> lines;
    for (const kept_shop_line *kept = kept_shops; kept != nullptr;
         kept = kept->next)
      lines.push_back(
          {kept->keeper, kept->shop.buy_types[0], kept->shop.open_hour});
    return lines;
  }
};

using lines = std::vector<std::vector<int>>;

TEST_F(shop_list_world_test, kept_lines_follow_with_their_keepers_file) {
  EXPECT_EQ(rows(), "#3010: the baker (city)");
  // A second line of the file's own mobile, and a keeper no file has.
  keep_shop(4210);
  keep_shop(9999);
  find_mob(4210)->new_shop();
  EXPECT_EQ(rows(), "#4210: the ferryman\n#3010: the baker (city)\n"
                    "#4210: the ferryman\n#9999: ");
  // The file part always fits in the window's 35 columns.
  replace_text(world_mobile(3010).found->short_description,
               "the baker of the long street by the old gate");
  EXPECT_EQ(rows().substr(0, 37), "#4210: the ferryman\n#3010: the baker ");
  std::string baker = rows().substr(20, 35);
  EXPECT_EQ(baker.size(), 35u);
  EXPECT_EQ(baker.substr(baker.size() - 7), " (city)");
}

TEST_F(shop_list_world_test, a_kept_row_opens_in_the_shop_editor) {
  struct {
    const char *name;
    std::vector<int> keys;
    lines left;
  } cases[] = {
      {"looked at", {enter, esc, esc}, {{3010, 1, 0}}},
      {"edited", {enter, '6', '9', enter, esc, esc}, {{3010, 1, 9}}},
      {"deleted", {enter, '*', esc}, {}},
      {"the second of two deleted", {down, enter, '*', esc}, {{3010, 1, 0}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (std::string(c.name) == "the second of two deleted")
      keep_shop(4210);
    fresh_screen();
    press(c.keys);
    shop_list_screen(area);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(kept_lines(), c.left);
    EXPECT_TRUE(messages().empty());
  }
  // The editor names the keeper of another file.
  fresh_screen();
  press({enter});
  leave_waiting([&] { shop_list_screen(area); });
  EXPECT_EQ(headless_text_at(30, 9, 23), "#3010: the baker (city)");
}

TEST_F(shop_list_world_test, a_keeper_of_another_file_gets_a_kept_line) {
  // 'C', "(Other Areas...)", the city, the baker.
  const std::vector<int> pick_baker = {'C', down, enter, enter, enter};
  struct {
    const char *name;
    bool shop_in_city;
    std::vector<int> answer_and_edit;
    lines left;
    bool asked;
  } cases[] = {
      // The old line goes, a new one with the defaults is last and opens.
      {"no shop there",
       false,
       {'6', '7', enter, esc, esc},
       {{3010, 0, 7}},
       false},
      {"shop there, kept", true, {'N', esc}, {{3010, 1, 0}}, true},
      {"shop there, replaced", true, {'Y', esc, esc}, {{3010, 0, 0}}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EXPECT_FALSE(has_shop_elsewhere(3010));
    if (c.shop_in_city)
      world_mobile(3010).found->new_shop();
    EXPECT_EQ(has_shop_elsewhere(3010), c.shop_in_city);
    fresh_screen();
    std::vector<int> keys = pick_baker;
    keys.insert(keys.end(), c.answer_and_edit.begin(), c.answer_and_edit.end());
    press(keys);
    shop_list_screen(area);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(kept_lines(), c.left);
    EXPECT_EQ(messages(), c.asked ? std::vector<std::string>{replace_question}
                                  : std::vector<std::string>{});
    EXPECT_EQ(find_mob(4210)->shop, nullptr);
  }
  // The open area's own mobiles and vnums no file has are not elsewhere.
  EXPECT_FALSE(has_shop_elsewhere(4210));
  EXPECT_FALSE(has_shop_elsewhere(9999));
}

TEST_F(shop_list_world_test, other_files_keepers_with_a_shop_are_marked) {
  // A city whose baker has a shop line and whose guard has none.
  area.close_area();
  clear_world();
  ASSERT_EQ(system("cp " AREAFORGE_SOURCE_DIR
                   "/tests/editors/city_with_a_shop.are city.are"),
            0);
  open_harbour();
  // 'C', "(Other Areas...)", the city.
  fresh_screen();
  press({'C', down, enter, enter});
  leave_waiting([&] { shop_list_screen(area); });
  // The city's mobiles in vnum order.
  EXPECT_EQ(picker_row(8), "#3010: the baker (has a shop)");
  EXPECT_EQ(picker_row(9), "#3011: the guard");
  // A mob reset's mobile picker has no mark.
  fresh_screen();
  press({'1', down, enter, enter});
  leave_waiting([&] { mob_reset_editor(*mob_resets); });
  EXPECT_EQ(picker_row(8), "#3010: the baker");
  EXPECT_EQ(picker_row(9), "#3011: the guard");
}

} // namespace
