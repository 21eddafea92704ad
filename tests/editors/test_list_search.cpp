// Searching the lists of the area edit menu: the six record and reset
// lists and the shop list take digits for a vnum and "/" for a text, "n"
// goes on, also after a record was opened, and their own keys stay.
#include <string>
#include <vector>

#include "editors/record_lists.h"
#include "editors/shop_list.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int down = extended(key_down);

struct searched_list {
  const char *name;
  void (*screen)(area_class &);
};

const searched_list lists[] = {
    {"mobiles", mobile_list_screen},
    {"objects", object_list_screen},
    {"rooms", room_list_screen},
    {"mob resets", mob_reset_list_screen},
    {"object resets", object_reset_list_screen},
    {"put resets", put_reset_list_screen},
    {"shops", shop_list_screen},
};

class list_search_test : public editor_test {
protected:
  // Three rows in every list, vnums 300 to 302; rows 1 and 2 hold "guard"
  // in some letter case, row 0 does not.
  void SetUp() override {
    editor_test::SetUp();
    const char *mobiles[] = {"the harbour master", "a city Guard",
                             "a guard dog"};
    const char *objects[] = {"a harbour map", "a Guard's badge",
                             "a guard's sword"};
    const char *rooms[] = {"The Harbour Quay", "The Guard House",
                           "A guard tower"};
    for (int i = 2; i >= 0; i--) {
      int16_t vnum = static_cast<int16_t>(300 + i);
      add_mobile(vnum, mobiles[i])->new_shop();
      add_object(vnum, objects[i]);
      add_room(vnum, rooms[i]);
    }
    for (int16_t vnum = 300; vnum <= 302; vnum++)
      for (char letter : {'M', 'O', 'P'})
        add_reset(letter, vnum, vnum);
  }
};

TEST_F(list_search_test, digits_slash_and_n_in_every_list) {
  struct {
    const char *keys;
    int row; // of the bar, from 0
    std::vector<std::string> said;
  } const cases[] = {
      {"301", 1, {}},
      {"/guard\r", 1, {}},
      {"/GUARD\rn", 2, {}},
      {"/guard\rnN", 1, {}}, // round past the last row
      {"/guard\x1b", 0, {}}, // Esc: no search
      {"n", 0, {}},          // nothing searched yet
      {"/zzz\r ", 0, {"\n   Not Found."}},
      // Kept while the list runs: an editor opened and left, then "n".
      {"/guard\r\r\x1bn", 2, {}},
  };
  for (const searched_list &list : lists)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(list.name) + " " + c.keys);
      fresh_screen();
      press_script(c.keys);
      leave_waiting([&] { list.screen(area); });
      EXPECT_EQ(bar_row(40, 8, 18), 8 + c.row);
      EXPECT_EQ(messages(), c.said);
    }
}

TEST_F(list_search_test, a_reset_row_is_found_by_its_first_vnum) {
  // The rows: "#302: ... -> #300: ...", then "#300: ... -> #302: ...".
  while (obj_resets != nullptr)
    delete obj_resets;
  add_reset('O', 302, 300);
  add_reset('O', 300, 302);
  struct {
    const char *keys;
    int row;
  } const cases[] = {
      {"300", 1},
      {"{down}302", 0},
      {"{down}/quay\r", 0}, // the right part is text of the row too
      {"/tower\r", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    fresh_screen();
    press_script(c.keys);
    leave_waiting([&] { object_reset_list_screen(area); });
    EXPECT_EQ(bar_row(40, 8, 18), 8 + c.row);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(list_search_test, c_still_creates_after_a_search) {
  press({'/', 'd', 'o', 'g', key_enter, down, 'C'});
  leave_waiting([&] { mobile_list_screen(area); });
  EXPECT_EQ(headless_text_at(1, 2, 9), "Vnum: 303");
}

} // namespace
