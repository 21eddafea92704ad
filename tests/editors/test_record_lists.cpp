// The six record lists: windows, footers, rows, the sort, 'C', the row the
// bar comes back to, copy and delete with the question.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "editors/delete_question.h"
#include "editors/record_lists.h"
#include "tests/editors/editor_fixture.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

const std::string no_vnum = "\n   No Free Vnum is Left.";

void set_text(char *&field, const char *text) {
  free(field);
  field = copy_text(text);
}

// Runs a list screen until it waits, for a look at it.
void look_at(void (*screen)(area_class &), area_class &area) {
  leave_waiting([&] { screen(area); });
}

// Runs a list screen to its end; every key must be used.
void run_list(void (*screen)(area_class &), area_class &area) {
  screen(area);
  EXPECT_EQ(headless_keys_left(), 0);
}

// The rows of a list window from its first text row, as many as asked.
std::vector<std::string> rows_at(int column, int width, int count) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; i++)
    rows.push_back(headless_text_at(column, 8 + i, width));
  return rows;
}

std::string padded(const std::string &text, size_t width) {
  std::string shown = text.substr(0, width);
  shown.resize(width, ' ');
  return shown;
}

class record_list_test : public editor_test {};

struct window_case {
  const char *name;
  void (*screen)(area_class &);
  int x1, x2, frame, hilite;
  const char *footer;
  int footer_column;
};

const window_case windows[] = {
    {"mobiles", mobile_list_screen, 21, 59, 4, 12,
     "Press 'C' to Create a Mobile", 26},
    {"objects", object_list_screen, 21, 59, 8, 15,
     "Press 'C' to Create a Object", 26},
    {"rooms", room_list_screen, 21, 59, 2, 10, "Press 'C' to Create a Room",
     27},
    {"mob resets", mob_reset_list_screen, 11, 70, 1, 9,
     "Press 'C' to Create a Mob Reset", 25},
    {"object resets", object_reset_list_screen, 11, 70, 1, 9,
     "Press 'C' to Create an Object Reset", 23},
    {"put resets", put_reset_list_screen, 11, 70, 1, 9,
     "Press 'C' to Create a Put Reset", 25},
};

TEST_F(record_list_test, empty_lists_show_their_window_and_footer) {
  for (const window_case &w : windows) {
    SCOPED_TRACE(w.name);
    fresh_screen();
    look_at(w.screen, area);
    EXPECT_EQ(character_at(w.x1, 6), 201);
    EXPECT_EQ(attribute_at(w.x1, 6), w.frame);
    EXPECT_EQ(character_at(w.x2, 6), 187);
    // The footer box hangs under the window, tees at the window's corners.
    EXPECT_EQ(character_at(w.x1, 20), 204);
    EXPECT_EQ(character_at(w.x2, 20), 185);
    EXPECT_EQ(character_at(w.x1, 22), 200);
    EXPECT_EQ(character_at(w.x2, 22), 188);
    EXPECT_EQ(attribute_at(w.x2, 22), w.frame);
    std::string footer = w.footer;
    int length = static_cast<int>(footer.size());
    EXPECT_EQ(headless_text_at(w.footer_column, 21, length), footer);
    EXPECT_EQ(colours_at(w.footer_column, 21, length),
              std::string(footer.size(), "0123456789abcdef"[w.hilite]));
    for (int row = 8; row <= 18; row++)
      EXPECT_EQ(headless_text_at(w.x1 + 1, row, w.x2 - w.x1 - 1),
                std::string(static_cast<size_t>(w.x2 - w.x1 - 1), ' '))
          << row;
    // Enter on an empty list leaves it, and so does Esc.
    for (int key : {enter, esc}) {
      fresh_screen();
      press({key});
      run_list(w.screen, area);
      EXPECT_TRUE(screen_is_blank());
    }
  }
}

TEST_F(record_list_test, record_rows_are_vnum_and_name_cut_at_35) {
  std::string long_name(60, 'w');
  add_mobile(307, long_name.c_str());
  add_mobile(305, nullptr);
  add_mobile(301, "the mayor");
  add_object(300, "a sword");
  add_object(302, "");
  add_room(399, "Line\nbreak");
  add_room(300, "The Temple");
  look_at(mobile_list_screen, area);
  EXPECT_EQ(rows_at(23, 36, 4),
            (std::vector<std::string>{
                padded("#301: the mayor", 36), padded("#305: ", 36),
                padded("#307: " + long_name, 35) + " ", std::string(36, ' ')}));
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  fresh_screen();
  look_at(object_list_screen, area);
  EXPECT_EQ(
      rows_at(23, 35, 3),
      (std::vector<std::string>{padded("#300: a sword", 35),
                                padded("#302: ", 35), std::string(35, ' ')}));
  fresh_screen();
  look_at(room_list_screen, area);
  EXPECT_EQ(rows_at(23, 35, 2),
            (std::vector<std::string>{padded("#300: The Temple", 35),
                                      padded("#399: Line break", 35)}));
}

TEST_F(record_list_test, reset_rows_name_both_sides_cut_at_56) {
  std::string long_name(70, 'z');
  add_mobile(3001, "the mayor");
  add_mobile(5, nullptr);
  add_mobile(3003, long_name.c_str());
  add_object(3100, "a bag");
  add_object(3101, "a coin");
  add_room(3010, "The Temple");
  add_reset('M', 3001, 3010);
  add_reset('E', 3100, 5);
  add_reset('G', 3101, 0);
  add_reset('M', 3999, 0);
  add_reset('G', 3100, 0);
  add_reset('M', 5, 399);
  add_reset('M', 3003, 3010);
  add_reset('M', 0, -4);
  add_reset('O', 3101, 3010);
  add_reset('O', 3199, 3999);
  add_reset('O', -1, 0);
  add_reset('P', 3101, 3100);
  add_reset('P', 3100, 3101);
  add_reset('P', 3101, 7);

  look_at(mob_reset_list_screen, area);
  // Only the 'M' resets; their 'G' and 'E' resets stay out of the list.
  EXPECT_EQ(rows_at(13, 57, 6),
            (std::vector<std::string>{
                padded("#3001: the mayor -> #3010: The Temple", 57),
                padded("#3999: (Unknown) -> (None)", 57),
                padded("#5:  -> #399: (Unknown)", 57),
                padded("#3003: " + long_name, 56) + " ",
                padded("(None) -> (None)", 57), std::string(57, ' ')}));
  fresh_screen();
  look_at(object_reset_list_screen, area);
  EXPECT_EQ(rows_at(13, 56, 4),
            (std::vector<std::string>{
                padded("#3101: a coin -> #3010: The Temple", 56),
                padded("#3199: (Unknown) -> #3999: (Unknown)", 56),
                padded("(None) -> (None)", 56), std::string(56, ' ')}));
  fresh_screen();
  look_at(put_reset_list_screen, area);
  EXPECT_EQ(
      rows_at(13, 56, 3),
      (std::vector<std::string>{padded("#3101: a coin -> #3100: a bag", 56),
                                padded("#3100: a bag -> #3101: a coin", 56),
                                padded("#3101: a coin -> #7: (Unknown)", 56)}));
}

TEST_F(record_list_test, mob_reset_rows_count_only_the_m_resets) {
  add_mobile(3000, "a guard");
  add_mobile(3001, "the mayor");
  add_room(3010, "The Temple");
  add_room(3011, "The Gate");
  add_object(3100, "a sword");
  add_reset('M', 3000, 3010);
  add_reset('E', 3100, 16);
  add_reset('G', 3100, 0);
  add_reset('M', 3001, 3011);
  add_reset('G', 3100, 0);
  // Row 1 is the second 'M' reset, not the 'E' that stands second.
  press({down, enter});
  leave_waiting([&] { mob_reset_list_screen(area); });
  EXPECT_EQ(headless_text_at(12, 2, 17), "#3001: the mayor ");
  EXPECT_EQ(headless_text_at(13, 4, 15), "#3011: The Gate");
  fresh_screen();
  press({down, enter, esc});
  leave_waiting([&] { mob_reset_list_screen(area); });
  EXPECT_EQ(bar_row(13, 8, 18), 9);
  // A new reset, made whole in its editor: the bar comes back on the
  // last of the three 'M' rows, whatever the resets in between.
  fresh_screen();
  press({'C', '1', enter, '2', enter, esc});
  leave_waiting([&] { mob_reset_list_screen(area); });
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(count_resets(mob_resets), 6);
  EXPECT_EQ(bar_row(13, 8, 18), 10);
  // The pickers start on the heads of their lists.
  EXPECT_EQ(headless_text_at(13, 10, 31), "#3001: the mayor -> #3011: The ");
  EXPECT_EQ(headless_text_at(13, 11, 10), std::string(10, ' '));
}

TEST_F(record_list_test, reset_rows_name_the_record_nearest_the_head) {
  add_mobile(3001, "the later one");
  add_mobile(3001, "the first one");
  add_reset('M', 3001, 0);
  look_at(mob_reset_list_screen, area);
  EXPECT_EQ(headless_text_at(13, 8, 30), "#3001: the first one -> (None)");
}

TEST_F(record_list_test, each_showing_sorts_the_list_first) {
  add_mobile(303, "c");
  add_mobile(301, "a");
  add_mobile(305, "e");
  look_at(mobile_list_screen, area);
  EXPECT_EQ(rows_at(23, 6, 3),
            (std::vector<std::string>{"#301: ", "#303: ", "#305: "}));
  EXPECT_EQ(mobile_vnums(), (std::vector<int16_t>{301, 303, 305}));
}

TEST_F(record_list_test, rows_are_sorted_wherever_the_order_breaks) {
  // mob_list orders, head first: out of order at the start, at the end,
  // nowhere, and with equal vnums that keep their order.
  struct {
    std::vector<int16_t> order;
    std::vector<std::string> names;
    std::vector<std::string> rows;
  } cases[] = {
      {{305, 301, 303}, {"e", "a", "c"}, {"#301: a", "#303: c", "#305: e"}},
      {{301, 303, 302}, {"a", "c", "b"}, {"#301: a", "#302: b", "#303: c"}},
      {{301, 302, 303}, {"a", "b", "c"}, {"#301: a", "#302: b", "#303: c"}},
      {{302, 301, 302}, {"x", "a", "y"}, {"#301: a", "#302: x", "#302: y"}},
  };
  for (const auto &c : cases) {
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    for (size_t i = c.order.size(); i-- > 0;)
      add_mobile(c.order[i], c.names[i].c_str());
    look_at(mobile_list_screen, area);
    std::vector<std::string> shown = rows_at(23, 10, 3);
    for (std::string &row : shown)
      row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown, c.rows);
  }
}

TEST_F(record_list_test, c_creates_a_mobile_with_the_first_free_vnum) {
  struct {
    std::vector<int16_t> vnums;
    int16_t created;
  } cases[] = {
      {{}, 300},
      {{300, 301, 303}, 302},
      {{303, 301, 300}, 302},
      {{305, 300}, 301},
  };
  for (const auto &c : cases) {
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    for (int16_t vnum : c.vnums)
      add_mobile(vnum, "old");
    // 'C' opens the editor on the new mobile; Esc keeps it as it is.
    press({'C'});
    leave_waiting([&] { mobile_list_screen(area); });
    EXPECT_EQ(headless_text_at(1, 2, 12),
              padded("Vnum: " + std::to_string(c.created), 12));
    EXPECT_EQ(headless_text_at(69, 11, 4), "Male");
    EXPECT_EQ(mob_list->vnum, c.created); // at the head until the next sort
    EXPECT_EQ(mob_list->level, 1);
    EXPECT_EQ(mob_list->alignment, 0);
  }
  // The hundred is full: the next hundred.
  area.close_area();
  area.area_number = 3;
  fresh_screen();
  for (int16_t vnum = 399; vnum >= 300; vnum--)
    add_mobile(vnum, "old");
  press({'c', esc, esc});
  run_list(mobile_list_screen, area);
  EXPECT_EQ(mob_list->next->vnum, 301);
  int16_t last = 0;
  for (const mob_class *p = mob_list; p != nullptr; p = p->next)
    last = p->vnum;
  EXPECT_EQ(last, 400);
}

TEST_F(record_list_test, after_c_the_bar_stands_on_the_last_row) {
  // The new mobile 302 sorts into row 2; the bar goes to the last row,
  // which is 303.
  add_mobile(303, "c");
  add_mobile(301, "b");
  add_mobile(300, "a");
  press({'C', esc});
  leave_waiting([&] { mobile_list_screen(area); });
  EXPECT_EQ(bar_row(23, 8, 18), 11);
  EXPECT_EQ(headless_text_at(23, 11, 6), "#303: ");
  EXPECT_EQ(headless_text_at(23, 10, 6), "#302: ");
}

TEST_F(record_list_test, no_free_vnum_creates_nothing) {
  area.area_number = 327;
  for (int vnum = 32767; vnum >= 32700; vnum--)
    add_mobile(static_cast<int16_t>(vnum), "old");
  // 'C' on row 2: the message, and the bar stays on row 2.
  press({down, down, 'C', ' '});
  leave_waiting([&] { mobile_list_screen(area); });
  EXPECT_EQ(messages(), std::vector<std::string>{no_vnum});
  EXPECT_EQ(bar_row(23, 8, 18), 10);
  // '!' in the editor of row 13: the message, and the bar on that row,
  // brought to the top of the view.
  fresh_screen();
  press({down, down, 'C', ' ', extended(key_page_down), enter, '!', ' '});
  leave_waiting([&] { mobile_list_screen(area); });
  EXPECT_EQ(messages(), (std::vector<std::string>{no_vnum, no_vnum}));
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  EXPECT_EQ(headless_text_at(23, 8, 7), "#32713:");
  EXPECT_EQ(mobile_vnums().size(), 68u);
  EXPECT_EQ(mob_list->vnum, 32700);
}

TEST_F(record_list_test, enter_remembers_the_row_it_opened) {
  for (int16_t vnum = 310; vnum >= 300; vnum--)
    add_mobile(vnum, "m");
  add_mobile(311, "m");
  // Twelve rows, eleven visible: opening the last one scrolls the view.
  struct {
    std::vector<int> keys;
    int bar;
    const char *top;
  } cases[] = {
      {{enter, esc}, 8, "#300: "},
      {{down, down, enter, esc}, 10, "#300: "},
      {{down, down, enter, esc, up, enter, esc}, 9, "#300: "},
      {{extended(key_page_down), extended(key_page_down), enter, esc},
       18,
       "#301: "},
  };
  for (const auto &c : cases) {
    fresh_screen();
    press(c.keys);
    leave_waiting([&] { mobile_list_screen(area); });
    EXPECT_EQ(bar_row(23, 8, 18), c.bar);
    EXPECT_EQ(headless_text_at(23, 8, 6), c.top);
  }
}

TEST_F(record_list_test, delete_asks_first_and_names_what_is_left) {
  // With references the question is a window of its own that lists them;
  // after Y the message box asks whether to remove them (here: N).
  const std::vector<std::string> remove_two = {
      "\n   Remove the 2 References\n   in This Area(Y/N)?"};
  struct {
    int16_t row;  // of 300 to 304
    int answer;   // to the question
    bool deleted; // the mobile is gone
    int bar;      // row of the bar afterwards
    std::vector<std::string> boxes;
  } cases[] = {
      {2, 'Y', true, 1, remove_two},
      {2, 'y', true, 1, remove_two},
      {2, 'N', false, 2, {}},
      {2, esc, false, 2, {}},
      {1, 'y', true, 0, {"\n      Delete Mobile #301(Y/N)?"}},
      {1, 'n', false, 1, {"\n      Delete Mobile #301(Y/N)?"}},
      {0, 'Y', true, 0, {"\n      Delete Mobile #300(Y/N)?"}},
      {4,
       'Y',
       true,
       3,
       {"\n   Remove the 1 References\n   in This Area(Y/N)?"}},
  };
  for (const auto &c : cases) {
    area.close_area();
    area.area_number = 3;
    fresh_screen();
    for (int16_t vnum = 304; vnum >= 300; vnum--)
      add_mobile(vnum, "m");
    mob_list->next->next->new_shop(); // 302's shop goes with it
    add_reset('M', 302, 3010);
    add_reset('G', 302, 0); // an object 302, not the mobile
    add_reset('M', 302, 3011);
    add_reset('M', 304, 3010);
    std::vector<int> keys(static_cast<size_t>(c.row), down);
    keys.insert(keys.end(), {enter, '*', c.answer});
    if (!c.boxes.empty() && c.boxes[0].find("Remove") != std::string::npos)
      keys.push_back('n');
    press(keys);
    leave_waiting([&] { mobile_list_screen(area); });
    SCOPED_TRACE(c.row);
    EXPECT_EQ(messages(), c.boxes);
    EXPECT_EQ(find_mob(static_cast<int16_t>(300 + c.row)) == nullptr,
              c.deleted);
    EXPECT_EQ(mobile_vnums().size(), c.deleted ? 4u : 5u);
    EXPECT_EQ(bar_row(23, 8, 18), 8 + c.bar);
    // The resets stay: the second question was answered N.
    EXPECT_EQ(count_resets(mob_resets), 4);
  }
}

TEST_F(record_list_test, a_created_mobile_deleted_at_once) {
  add_mobile(301, "b");
  add_mobile(300, "a");
  press({'C', '*', 'y'});
  leave_waiting([&] { mobile_list_screen(area); });
  EXPECT_EQ(messages(),
            std::vector<std::string>{"\n      Delete Mobile #302(Y/N)?"});
  EXPECT_EQ(mobile_vnums(), (std::vector<int16_t>{300, 301}));
  EXPECT_EQ(bar_row(23, 8, 18), 9); // the last row, one up
}

TEST_F(record_list_test, bang_copies_the_edited_mobile) {
  mob_class *edited = add_mobile(303, "a guard");
  set_text(edited->names, "guard");
  set_text(edited->special_function, "spec_guard");
  edited->level = 20;
  edited->gold = 40000;
  edited->new_shop();
  add_mobile(300, "first");
  // Row 1 is 303; the copy takes 301 and the bar stays on row 1.
  press({down, enter, '!'});
  leave_waiting([&] { mobile_list_screen(area); });
  EXPECT_EQ(mobile_vnums(), (std::vector<int16_t>{300, 301, 303}));
  mob_class *copy = find_mob(301);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->short_description, "a guard");
  EXPECT_STREQ(copy->names, "guard");
  EXPECT_STREQ(copy->special_function, "spec_guard");
  EXPECT_EQ(copy->level, 20);
  EXPECT_EQ(copy->gold, 40000);
  EXPECT_EQ(copy->shop, nullptr);
  EXPECT_NE(find_mob(303)->shop, nullptr);
  EXPECT_EQ(bar_row(23, 8, 18), 9);
  EXPECT_EQ(headless_text_at(23, 9, 15), "#301: a guard  ");
  // Editing the copy leaves the original alone.
  fresh_screen();
  press({down, enter, '1', 'x', esc, esc, esc});
  run_list(mobile_list_screen, area);
  EXPECT_STREQ(copy->names, "xguard");
  EXPECT_STREQ(edited->names, "guard");
}

TEST_F(record_list_test, references_count_resets_exits_and_keys) {
  obj_class *key = add_object(3100, "a key");
  obj_class *chest = add_object(3101, "a chest");
  chest->item_type = 15;
  chest->values[2] = 3100;
  obj_class *box = add_object(3102, "a box");
  box->item_type = 15;
  box->values[2] = 3102; // its own key goes with it
  obj_class *not_container = add_object(3103, "a rock");
  not_container->values[2] = 3100;
  room_class *hall = add_room(3010, "Hall");
  hall->exits[0].to_room = 3011;
  hall->exits[0].key = 3100;
  hall->exits[1].to_room = 3010; // its own exit goes with it
  room_class *yard = add_room(3011, "Yard");
  yard->exits[2].to_room = 3010;
  yard->exits[3].to_room = 3010;
  yard->exits[4].key = 3100;
  add_reset('M', 3000, 3010);
  add_reset('E', 3100, 3010);
  add_reset('G', 3100, 3010);
  add_reset('M', 3100, 3011); // a mobile 3100, not the object
  add_reset('O', 3100, 3010);
  add_reset('O', 3101, 3011);
  add_reset('P', 3100, 3101);
  add_reset('P', 3102, 3100);
  add_reset('P', 3100, 3100); // one reset, counted once
  add_reset('D', 3010, 0);
  add_reset('R', 3010, 6);
  add_reset('R', 3011, 6);

  // E, G, O, three P, two exit keys, the chest.
  EXPECT_EQ(object_references(*key), 9);
  EXPECT_EQ(object_references(*chest), 2); // O and P
  EXPECT_EQ(object_references(*box), 1);
  EXPECT_EQ(object_references(*not_container), 0);
  // M, O and the yard's two exits; its own D and R go with it.
  EXPECT_EQ(room_references(*hall), 4);
  EXPECT_EQ(room_references(*yard), 3); // M, O and the hall's exit
  EXPECT_EQ(mobile_references(3000), 1);
  EXPECT_EQ(mobile_references(3100), 1);
  EXPECT_EQ(mobile_references(3999), 0);
  EXPECT_EQ(mobile_references(0), 0);
}

TEST_F(record_list_test, the_question_for_objects_and_rooms) {
  util_class util;
  struct {
    const char *kind;
    int16_t vnum;
    int references;
    int answer;
    bool yes;
    const char *shown;
  } cases[] = {
      {"Object", 3100, 0, 'y', true, "\n      Delete Object #3100(Y/N)?"},
      {"Room", 3010, 6, 'Y', true,
       "\n      Delete Room #3010(Y/N)?\n   6 References will be Left."},
      {"Room", 3010, 6, 'n', false,
       "\n      Delete Room #3010(Y/N)?\n   6 References will be Left."},
      {"Mobile", -5, 0, extended(key_up), false,
       "\n      Delete Mobile #-5(Y/N)?"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    press({c.answer});
    EXPECT_EQ(ask_delete(util, c.kind, c.vnum, c.references), c.yes);
    EXPECT_EQ(messages(), std::vector<std::string>{c.shown});
    EXPECT_TRUE(screen_is_blank()); // the box is gone again
  }
}

} // namespace
