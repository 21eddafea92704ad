// The spell picker and the spell name display over SPELLS.LST, and the
// spell rows of the potion, scroll and wand windows that use them.
#include <string>
#include <vector>

#include "editors/object_values.h"
#include "editors/spell_picker.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/object_checks.h"

namespace {

const int down = extended(key_down);
const int page_down = extended(key_page_down);
const int enter = key_enter;
const int esc = key_escape;

class spell_picker_test : public editor_test {
protected:
  int16_t pick(int16_t current, bool allow_n, std::vector<int> keys) {
    press(keys);
    int16_t result = pick_spell(current, allow_n);
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
  // The name the display prints for the number, cut to 30 columns.
  std::string shown(int16_t number) {
    show_spell(number, 11, 3, 40, 15);
    return headless_text_at(11, 3, 30);
  }
};

std::string padded(const std::string &text, size_t width = 30) {
  return (text + std::string(width, ' ')).substr(0, width);
}

TEST_F(spell_picker_test, the_list_in_the_object_colours) {
  press({});
  leave_waiting([] { pick_spell(-1, true); });
  EXPECT_TRUE(window_at(21, 6, 59, 20, 8));
  EXPECT_EQ(headless_text_at(23, 8, 10), "(None)    ");
  EXPECT_EQ(headless_text_at(23, 9, 10), "Acid Blast");
  EXPECT_EQ(headless_text_at(23, 10, 10), "Armor     ");
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  EXPECT_EQ(attribute_at(23, 10), 7);
}

TEST_F(spell_picker_test, spells_marked_n_are_left_out_when_not_allowed) {
  struct {
    bool allow_n;
    const char *second, *third, *fourth;
  } cases[] = {
      {true, "Acid Blast", "Armor", "Bless"},
      {false, "Armor", "Bless", "Call Lightning"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    leave_waiting([&] { pick_spell(-1, c.allow_n); });
    EXPECT_EQ(headless_text_at(23, 9, 14), padded(c.second, 14));
    EXPECT_EQ(headless_text_at(23, 10, 14), padded(c.third, 14));
    EXPECT_EQ(headless_text_at(23, 11, 14), padded(c.fourth, 14));
  }
}

TEST_F(spell_picker_test, the_bar_starts_on_the_current_spell) {
  struct {
    int16_t current;
    bool allow_n;
    int row;
  } cases[] = {
      {3, true, 11},  // (None), Acid Blast, Armor, Bless
      {3, false, 10}, // (None), Armor, Bless
      {70, true, 9},  // Acid Blast
      {70, false, 8}, // left out: "(None)"
      {-1, false, 8}, // none
      {0, true, 8},   // no such spell
      {999, true, 8},
  };
  for (const auto &c : cases) {
    fresh_screen();
    leave_waiting([&] { pick_spell(c.current, c.allow_n); });
    EXPECT_EQ(bar_row(23, 8, 18), c.row) << c.current << " " << c.allow_n;
  }
  // A number listed twice: the bar stands on the last of them.
  write_file("SPELLS.LST", "S One~ 5\nS Two~ 6\nS Again~ 5\nX\n");
  fresh_screen();
  leave_waiting([&] { pick_spell(5, true); });
  EXPECT_EQ(bar_row(23, 8, 18), 11);
}

TEST_F(spell_picker_test, what_a_choice_gives_back) {
  struct {
    int16_t current;
    bool allow_n;
    std::vector<int> keys;
    int16_t expected;
  } cases[] = {
      {3, true, {enter}, 3},
      {3, true, {down, enter}, 4},  // Blindness
      {3, false, {down, enter}, 6}, // Call Lightning
      {3, true, {extended(key_page_up), enter}, -1},
      {3, true, {esc}, 3},
      {999, true, {esc}, 999},
      {999, true, {'c'}, 999}, // no footer: 'C' closes like Esc
      {-1, false, {down, enter}, 1},
  };
  for (const auto &c : cases) {
    fresh_screen();
    EXPECT_EQ(pick(c.current, c.allow_n, c.keys), c.expected) << c.current;
    EXPECT_TRUE(screen_is_blank());
  }
}

TEST_F(spell_picker_test, the_list_stops_at_270_lines) {
  std::string file;
  for (int i = 1; i <= 300; i++)
    file += std::string(i % 2 == 0 ? "N" : "S") + " Spell " +
            std::to_string(i) + "~ " + std::to_string(i) + "\n";
  write_file("SPELLS.LST", file + "X\n");
  std::vector<int> to_the_end(40, page_down);
  to_the_end.push_back(enter);
  EXPECT_EQ(pick(-1, true, to_the_end), 269);
  fresh_screen();
  // Without the even ones, marked 'N', 150 are offered: all of them.
  EXPECT_EQ(pick(-1, false, to_the_end), 299);
  // The last line is the 270th.
  fresh_screen();
  std::vector<int> keys(40, page_down);
  press(keys);
  leave_waiting([] { pick_spell(-1, true); });
  EXPECT_EQ(headless_text_at(23, 18, 10), "Spell 269 ");
}

TEST_F(spell_picker_test, a_missing_or_broken_file_keeps_the_value) {
  struct {
    const char *content; // null: no file
    const char *message;
  } cases[] = {
      {nullptr, "\n   Couldn't open file: spells.lst"},
      {"S Armor~ 1\nS Bless~ x\nX\n",
       "\n   File 'spells.lst'\n   is Broken(Line #2)."},
  };
  for (const auto &c : cases) {
    fresh_screen();
    remove("SPELLS.LST");
    if (c.content != nullptr)
      write_file("SPELLS.LST", c.content);
    press({' '});
    EXPECT_EQ(pick_spell(3, true), 3);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(screen_is_blank());
  }
}

TEST_F(spell_picker_test, the_display_names_any_listed_spell) {
  struct {
    int16_t number;
    const char *shown;
  } cases[] = {
      {3, "Bless"},
      {70, "Acid Blast"},      // marked 'N'
      {502, "High Explosive"}, // the last entry
      {0, "(None)"},
      {-1, "(None)"},
      {-32768, "(None)"},
      {999, "(Unknown - 999)"},
      {32767, "(Unknown - 32767)"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    EXPECT_EQ(shown(c.number), padded(c.shown)) << c.number;
    EXPECT_EQ(colours_at(11, 3, 30), std::string(30, 'f'));
  }
  // Without the file every spell is unknown; none stays none.
  remove("SPELLS.LST");
  EXPECT_EQ(shown(3), padded("(Unknown - 3)"));
  EXPECT_EQ(shown(-1), padded("(None)"));
  // An entry after the end letter is not read.
  write_file("SPELLS.LST", "S Armor~ 1\nX\nS Bless~ 3\n");
  EXPECT_EQ(shown(3), padded("(Unknown - 3)"));
  EXPECT_EQ(shown(1), padded("Armor"));
}

TEST_F(spell_picker_test, potions_and_pills_leave_out_n_spells_scrolls_not) {
  struct {
    int16_t type;
    int key;
    int16_t expected; // the second line of the list
  } cases[] = {
      {2, '2', 70}, {2, '4', 70}, {10, '2', 1}, {10, '3', 1},
      {26, '4', 1}, {3, '4', 70}, {4, '4', 70},
  };
  for (const auto &c : cases) {
    fresh_screen();
    obj_class object(3000);
    object.item_type = c.type;
    press({c.key, down, enter, esc});
    edit_object_values(object);
    EXPECT_EQ(headless_keys_left(), 0);
    int index = c.key - '1';
    EXPECT_EQ(object.values[index], c.expected) << c.type << " " << c.key;
    // The other spell rows keep their value.
    for (int i = 1; i < 4; i++) {
      if (i != index) {
        EXPECT_EQ(object.values[i], 0) << c.type;
      }
    }
  }
  // A potion holding an 'N' spell shows it, and its picker starts on
  // "(None)".
  fresh_screen();
  obj_class potion(3001);
  potion.item_type = 10;
  potion.values[1] = 70;
  leave_waiting([&] { edit_object_values(potion); });
  expect_value(36, 11, 56, "Acid Blast");
  fresh_screen();
  press({'2'});
  leave_waiting([&] { edit_object_values(potion); });
  EXPECT_EQ(bar_row(23, 8, 18), 8);
  EXPECT_EQ(headless_text_at(23, 9, 6), "Armor ");
}

} // namespace
