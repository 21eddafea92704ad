// What a file holds that the server reads but the editor does not own:
// shop and special lines of other files' mobiles and second lines,
// 32-bit object values, signed flags and texts of any length. Each goes
// through read, write and read again and comes out the same.
#include <string>

#include "area/area_file.h"
#include "area/records.h"
#include "area/revnum.h"
#include "tests/area/area_fixture.h"

namespace {

using fidelity_test = area_test;

std::string mobile(int vnum, const char *name) {
  return "#" + std::to_string(vnum) + "\n" + name + "~\n" + name +
         "~\n~\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n";
}

// The shop and special lines as the ofcol file holds them: two for a
// keeper of another file (one with a comment, one without), one for a
// mobile of its own and a second one for it, and lines read before the
// block of their mobile.
const char other_keepers_area[] =
    "#AREA x~\n"
    "#SHOPS\n"
    "  4301\t 2 0 0 0 0\t 110 90\t 6 20\t; read before its mobile\n"
    "0\n"
    "#SPECIALS\n"
    "M 4301 spec_janitor\n"
    "S\n"
    "#MOBILES\n"
    "#4300\nthe baker~\nthe baker~\n~\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n"
    "8 8 1\n"
    "#4301\nsweeper~\nthe sweeper~\n~\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n"
    "8 8 1\n"
    "#0\n"
    "#SHOPS\n"
    "  4210\t 1 10 11 19  0\t 120   60\t 0 23\t; the ferryman   \n"
    "4300 19 0 0 0 0 100 100 0 23 * the baker\n"
    "4211 5 0 0 0 0 100 100 8\n 18\n"
    "4300 22 0 0 0 0 150 50 1 2 ; the baker's second\n"
    "0\n"
    "#SPECIALS\n"
    "M 4210 spec_fido\t* the ferryman's dog \n"
    "M 4300 spec_thief\n"
    "M 4300 spec_mayor ; second\n"
    "M 4212 spec_cast_mage\n"
    "S\n"
    "#$\n";

TEST_F(fidelity_test, shop_and_special_lines_of_other_mobiles_are_kept) {
  read_area_text(other_keepers_area);
  std::string first = written();
  // The file's own mobiles first, then the kept lines in the order read.
  const char shops[] =
      "#SHOPS\n"
      "4300  19 0 0 0 0  100 100  0 23  * the baker\n"
      "4301  2 0 0 0 0  110 90  6 20  ; read before its mobile\n"
      "4210  1 10 11 19 0  120 60  0 23  ; the ferryman\n"
      "4211  5 0 0 0 0  100 100  8 18\n"
      "4300  22 0 0 0 0  150 50  1 2  ; the baker's second\n"
      "0\n";
  const char specials[] = "#SPECIALS\n"
                          "M 4300 spec_thief  * the baker\n"
                          "M 4301 spec_janitor\n"
                          "M 4210 spec_fido  * the ferryman's dog\n"
                          "M 4300 spec_mayor  ; second\n"
                          "M 4212 spec_cast_mage\n"
                          "S\n";
  EXPECT_NE(first.find(shops), std::string::npos) << first;
  EXPECT_NE(first.find(specials), std::string::npos) << first;
  // The next read attaches the lines of its own mobile that stood before
  // its block; the rest stay kept and the file stays as it is.
  area.close_area();
  read_area_text(first);
  sort_lists(); // as a load does
  mob_class *sweeper = find_mob(4301);
  ASSERT_NE(sweeper, nullptr);
  ASSERT_NE(sweeper->shop, nullptr);
  EXPECT_EQ(sweeper->shop->buy_types[0], 2);
  EXPECT_STREQ(sweeper->special_function, "spec_janitor");
  std::string second = written();
  EXPECT_NE(second.find("4301  2 0 0 0 0  110 90  6 20  * the sweeper\n"),
            std::string::npos)
      << second;
  EXPECT_NE(second.find("M 4301 spec_janitor  * the sweeper\n"),
            std::string::npos);
  area.close_area();
  read_area_text(second);
  sort_lists();
  EXPECT_EQ(written(), second);
}

TEST_F(fidelity_test, a_failed_read_leaves_no_kept_line_behind) {
  read_area_text("#AREA x~\n#SHOPS\n4210 1 0 0 0 0 100 100 0 23\n0\n"
                 "#SPECIALS\nM 4210 spec_fido\nS\n#$\n");
  ASSERT_NE(kept_shops, nullptr);
  FILE *stream = tmpfile();
  fputs("#SHOPS\n4211 1 0 0 0 0 100 100 0 23\n0\n#SPECIALS\nM 4211 spec_x\n"
        "#NONSENSE\n",
        stream);
  rewind(stream);
  parse_failure failure;
  EXPECT_FALSE(read_area_file(area, stream, failure));
  fclose(stream);
  ASSERT_NE(kept_shops, nullptr);
  EXPECT_EQ(kept_shops->keeper, 4210);
  EXPECT_EQ(kept_shops->next, nullptr);
  ASSERT_NE(kept_specials, nullptr);
  EXPECT_EQ(kept_specials->next, nullptr);
  area.close_area();
  EXPECT_EQ(kept_shops, nullptr);
  EXPECT_EQ(kept_specials, nullptr);
}

TEST_F(fidelity_test, the_kept_lines_of_a_mobile_can_be_dropped) {
  read_area_text(other_keepers_area);
  drop_kept_shops(4300);
  drop_kept_specials(4300);
  std::string file = written();
  EXPECT_EQ(file.find("4300  22 0 0 0 0"), std::string::npos) << file;
  EXPECT_EQ(file.find("spec_mayor"), std::string::npos) << file;
  EXPECT_NE(file.find("4300  19 0 0 0 0"), std::string::npos) << file;
  EXPECT_NE(file.find("M 4300 spec_thief"), std::string::npos) << file;
  EXPECT_NE(file.find("4210  1 10 11 19 0"), std::string::npos) << file;
}

TEST_F(fidelity_test, revnum_moves_the_mobiles_of_kept_lines_last) {
  read_area_text("#AREA x~\n#MOBILES\n" + mobile(4300, "baker") +
                 "#0\n#SHOPS\n4210 1 0 0 0 0 100 100 0 23\n0\n"
                 "#SPECIALS\nM 4610 spec_fido\nM -5 spec_x\nS\n#$\n");
  revnum_table table;
  collect_hundreds(table);
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(table.old_hundreds[0], 43);
  EXPECT_EQ(table.old_hundreds[1], 42); // kept shop lines' keepers
  EXPECT_EQ(table.old_hundreds[2], 46); // then kept special lines' mobiles
  table.new_hundreds[1] = 52;
  table.new_hundreds[2] = 56;
  apply_revnum(area, table);
  EXPECT_EQ(kept_shops->keeper, 5210);
  EXPECT_EQ(kept_specials->vnum, 5610);
  EXPECT_EQ(kept_specials->next->vnum, -5); // 0 or less names nothing
}

TEST_F(fidelity_test, object_values_and_signed_flags_keep_32_bits) {
  struct value_case {
    const char *values;
    int32_t expected[4];
    const char *written;
  } cases[] = {
      {"100000 100000 0 0", {100000, 100000, 0, 0}, "100000 100000 0 0"},
      {"-2147483648 2147483647 65551 -1",
       {-2147483647 - 1, 2147483647, 65551, -1},
       "-2147483648 2147483647 65551 -1"},
      {"2147483648 1|2 -0 +7", {-2147483647 - 1, 3, 0, 7}, "-2147483648 3 0 7"},
  };
  for (const value_case &c : cases) {
    SCOPED_TRACE(c.values);
    read_area_text(std::string("#AREA x~\n#MOBILES\n#100\nm~\ns~\n~\n~\n"
                               "-1 +192 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n"
                               "#0\n#OBJECTS\n#101\no~\ns~\n~\n~\n13 -1 +1\n") +
                   c.values + "\n1 10 0\n#0\n#$\n");
    for (int round = 0; round < 2; round++) {
      ASSERT_NE(obj_list, nullptr);
      for (int i = 0; i < 4; i++)
        EXPECT_EQ(obj_list->values[i], c.expected[i]) << i;
      EXPECT_EQ(obj_list->object_flags, 4294967295u);
      EXPECT_EQ(obj_list->wear_flags, 1u);
      EXPECT_EQ(mob_list->action_flags, 4294967295u);
      EXPECT_EQ(mob_list->affect_flags, 192u);
      std::string file = written();
      EXPECT_NE(
          file.find(std::string("\n13 4294967295 1\n") + c.written + "\n"),
          std::string::npos)
          << file;
      EXPECT_NE(file.find("\n4294967295 192 0 S\n"), std::string::npos);
      area.close_area();
      read_area_text(file);
    }
    area.close_area();
  }
}

TEST_F(fidelity_test, texts_of_any_length_are_read_and_written_unchanged) {
  for (size_t length : {11998u, 11999u, 12000u, 20000u}) {
    SCOPED_TRACE(length);
    std::string description;
    for (size_t i = 0; description.size() < length; i++)
      description += (i % 80 == 79) ? '\n' : static_cast<char>('a' + i % 26);
    description.back() = 'z';
    std::string keywords(length, 'k');
    std::string file = "#AREA x~\n#HELPS\n1 " + keywords + "~\n" + description +
                       "\n~\n0 $~\n#ROOMS\n#100\n" + keywords + "~\n" +
                       description + "\n~\n0 0 1\nS\n#0\n#$\n";
    read_area_text(file);
    for (int round = 0; round < 2; round++) {
      ASSERT_NE(room_list, nullptr);
      EXPECT_EQ(std::string(room_list->title), keywords);
      EXPECT_EQ(std::string(room_list->description), description);
      ASSERT_NE(help_list, nullptr);
      EXPECT_EQ(std::string(help_list->keywords), keywords);
      EXPECT_EQ(std::string(help_list->text), description);
      std::string saved = written();
      area.close_area();
      read_area_text(saved);
      if (round == 1) {
        EXPECT_EQ(written(), saved);
      }
    }
    area.close_area();
  }
}

} // namespace
