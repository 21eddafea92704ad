// A load and save keeps what the file holds: the numbers the editor does
// not show, and every record, even where names hold line breaks.
#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/records.h"
#include "tests/area/area_dump.h"
#include "tests/area/area_fixture.h"

namespace {

using round_trip_test = area_test;

// One mobile, one object and one reset of each letter whose kept numbers
// are filled in from the case.
std::string kept_numbers_area(const std::string &mobile_numbers,
                              const std::string &object_numbers,
                              const std::string &reset_first) {
  // The mobile and object numbers are pasted in front of "#0", so they have to end with their own
  // line break. The resets' first number goes into the middle of a line and must bring none.
  return "#AREA x~\n#MOBILES\n#500\nm~\ns~\nl\n~\nd\n~\n0 0 0 S\n" +
         mobile_numbers +
         "#0\n#OBJECTS\n#501\no~\ns~\nl~\nthe action~\n13 0 1\n0 0 0 0\n" +
         object_numbers + "#0\n#ROOMS\n#502\nr~\nd\n~\n5 0 1\nS\n#0\n" +
         "#RESETS\nM " + reset_first + " 500 1 502\nG " + reset_first +
         " 501 1\nE " + reset_first + " 501 1 3\nO " + reset_first +
         " 501 1 502\nP " + reset_first + " 501 1 501\nD " + reset_first +
         " 502 0 1\nR " + reset_first + " 502 4\nS\n#$\n";
}

// The first texts are pasted into the area as they are; the fields after reset_first are what the
// reader must make of them. Dice stay texts on both sides and are compared letter by letter.
struct kept_case {
  const char *name;
  const char *mobile; // level, hitroll, armour, dice; gold, exp; positions
  const char *object; // weight, cost, cost per day
  const char *reset_first;
  int hitroll, armor;
  const char *hit_dice, *damage_dice;
  int gold, experience, position, default_position;
  int cost, cost_per_day, if_flag;
};

// Numbers joined by bars are added: "-4|8" gives 4 and "65536|65536" gives 131072. At 32 bits
// 2147483648 wraps to the smallest number, written here as -2147483647 - 1 because the positive
// literal does not fit an int. In 16 bits the hitroll 70000 would have come out as 4464.
const kept_case kept_cases[] = {
    {"stock values", "30 -10 -20 1d1+29999 2d4+30\n0 -99000\n8 8 1\n",
     "1 10 2\n", "1", -10, -20, "1d1+29999", "2d4+30", 0, -99000, 8, 8, 10, 2,
     1},
    {"beyond 16 bits", "5 70000 -40000 10d10+100 1d8+2\n100000 80000\n4 6 2\n",
     "7 250000 -1\n", "0", 70000, -40000, "10d10+100", "1d8+2", 100000, 80000,
     4, 6, 250000, -1, 0},
    {"joined by bars", "1 1|2 -4|8 1d1+0 1d1+0\n65536|65536 3\n8 8 0\n",
     "1 1000|24 0\n", "2|1", 3, 4, "1d1+0", "1d1+0", 131072, 3, 8, 8, 1024, 0,
     3},
    {"the largest and smallest",
     "1 2147483647 -2147483648 1d1+0 1d1+0\n2147483648 0\n8 8 0\n",
     "1 -2147483647 0\n", "-7", 2147483647, -2147483647 - 1, "1d1+0", "1d1+0",
     -2147483647 - 1, 0, 8, 8, -2147483647, 0, -7},
};

TEST_F(round_trip_test, kept_numbers_read_write_and_read_back) {
  for (const kept_case &c : kept_cases) {
    SCOPED_TRACE(c.name);
    // Round 0 reads the text of the case, round 1 reads what the writer made of the records from
    // round 0. Both must give the same values, though a number joined by bars need not be spelled
    // the same way again.
    for (int round = 0; round < 2; round++) {
      if (round == 0) {
        read_area_text(kept_numbers_area(c.mobile, c.object, c.reset_first));
      } else {
        // The text has to be taken before close_area empties the lists it is written from.
        std::string file = written();
        area.close_area();
        read_area_text(file);
      }
      // This has to be an ASSERT, since the lines after it go through the pointer.
      ASSERT_NE(mob_list, nullptr);
      EXPECT_EQ(mob_list->hitroll, c.hitroll);
      EXPECT_EQ(mob_list->armor, c.armor);
      EXPECT_STREQ(mob_list->hit_dice, c.hit_dice);
      EXPECT_STREQ(mob_list->damage_dice, c.damage_dice);
      EXPECT_EQ(mob_list->gold, c.gold);
      EXPECT_EQ(mob_list->experience, c.experience);
      EXPECT_EQ(mob_list->position, c.position);
      EXPECT_EQ(mob_list->default_position, c.default_position);
      ASSERT_NE(obj_list, nullptr);
      EXPECT_STREQ(obj_list->action_description, "the action");
      EXPECT_EQ(obj_list->cost, c.cost);
      EXPECT_EQ(obj_list->cost_per_day, c.cost_per_day);
      // The flag is checked in all five reset lists, and the letter printed on a mismatch tells
      // which reset lost its number.
      for (reset_class *list :
           {mob_resets, obj_resets, put_resets, door_resets, random_resets})
        for (reset_class *reset = list; reset != nullptr; reset = reset->next)
          EXPECT_EQ(reset->if_flag, c.if_flag) << reset->command;
    }
    // Round 0 of the next case reads without closing first, so the records of this one must go
    // here.
    area.close_area();
  }
}

TEST_F(round_trip_test, kept_numbers_stand_where_the_fixed_values_stood) {
  read_area_text(kept_numbers_area(
      "30 -10 -20 1d1+29999 2d4+30\n0 -99000\n8 8 1\n", "1 10 2\n", "1"));
  std::string file = written();
  // Matching across the line breaks proves the order and the place of the numbers, not just that
  // they occur somewhere in the file.
  EXPECT_NE(file.find("0 0 0 S\n30 -10 -20 1d1+29999 2d4+30\n0 -99000\n8 8 "
                      "1\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("l~\nthe action~\n13 0 1\n0 0 0 0\n1 10 2\n"),
            std::string::npos)
      << file;
  // The first number must come out as the 1 that was read, not the 0 that a new reset gets. The
  // comment is built from the mobile's short description and the room's name.
  EXPECT_NE(file.find("M 1 500 1 502  * s -> r\n"), std::string::npos);
  EXPECT_NE(file.find("G 1 501 1  * s\n"), std::string::npos);
  EXPECT_NE(file.find("D 1 502 0 1  * r\n"), std::string::npos);
}

TEST_F(round_trip_test, records_made_here_get_the_fixed_values) {
  area.area_number = 5;
  new mob_class(500);
  obj_class *obj = new obj_class(501);
  obj->short_description = copy_text("a stone");
  // Only arg1 is set, so the last number is written as 0. No room has that vnum, and the comment
  // shows question marks in place of a name.
  append_reset('O')->arg1 = 501;
  append_reset('G')->arg1 = 501;
  std::string file = written();
  EXPECT_NE(file.find("0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("a stone~\n~\n~\n5 0 1\n0 0 0 0\n5 1000 0\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("O 0 501 1 0  * a stone -> ??????\n"), std::string::npos);
  EXPECT_NE(file.find("G 0 501 1  * a stone\n"), std::string::npos);
}

// Names with line breaks, as an editor or a hand-made file can give them,
// end up in the reset, shop and special comments.
const char *broken_names =
    "#AREA Names~\n"
    "#MOBILES\n#600\nkeeper~\nthe keeper\nof the gate~\nl\n~\nd\n~\n"
    "0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n"
    "#601\nwarden~\nthe warden\r\nwith keys~\nl\n~\nd\n~\n"
    "0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n#0\n"
    "#OBJECTS\n#602\nbox~\na box\nS\nwith a lid~\nl~\n~\n15 0 1\n0 0 0 0\n"
    "1 0 0\n#603\nkey~\na key\rM 1 2 3~\nl~\n~\n18 0 1\n0 0 0 0\n1 0 0\n#0\n"
    "#ROOMS\n#604\nThe Gate\n#$~\nd\n~\n6 0 1\nS\n"
    "#605\nThe Hall\r\nS~\nd\n~\n6 0 1\nS\n#0\n"
    "#RESETS\nM 0 600 1 604\nE 0 603 1 17\nG 0 602 1\nM 0 601 1 605\n"
    "O 0 602 1 605\nP 0 603 1 602\nD 0 604 0 1\nR 0 605 6\nS\n"
    "#SHOPS\n600 1 2 3 4 5 100 100 6 20\n601 0 0 0 0 0 90 110 0 23\n0\n"
    "#SPECIALS\nM 600 spec_guard\nM 601 spec_thief\nS\n#$\n";

TEST_F(round_trip_test, comments_with_line_breaks_read_back) {
  read_area_text(broken_names);
  // New records go to the head of their lists, so a reading can change their order. Sorting before
  // both dumps leaves only the contents to compare.
  sort_lists();
  std::string first = dump_area(area);
  std::string file = written();
  // Every comment stays on its line.
  EXPECT_NE(file.find("M 0 600 1 604  * the keeper of the gate -> The Gate "
                      "#$\n"),
            std::string::npos)
      << file;
  // CR LF reads as one line break; a CR of its own is a blank too.
  EXPECT_NE(file.find("M 0 601 1 605  * the warden with keys -> The Hall S\n"),
            std::string::npos)
      << file;
  // The CR on its own stays in the name but becomes a blank in the comment. Were it a line break
  // there, "M 1 2 3" would stand at the start of a line and look like another reset.
  EXPECT_NE(file.find("E 0 603 1 17  * a key M 1 2 3\n"), std::string::npos);
  // Both names are flattened here. Left broken, the box's name would put an "S" on a line of its
  // own, which is how the list of resets ends.
  EXPECT_NE(file.find("P 0 603 1 602  * a key M 1 2 3 -> a box S with a "
                      "lid\n"),
            std::string::npos);
  EXPECT_NE(file.find("23  * the warden with keys\n"), std::string::npos);
  area.close_area();
  read_area_text(file);
  sort_lists();
  // Only the comments are flattened: the names in the records must come back with their line
  // breaks, or the dumps would differ.
  EXPECT_EQ(dump_area(area), first);
}

// Whatever the reader accepts reads back, from what the writer made of it,
// as the same records.
void expect_reads_back(round_trip_test &test, area_class &area,
                       const std::string &written_file) {
  // The caller must have sorted the lists and written them already, because the records are
  // dropped right after this dump.
  std::string first = dump_area(area);
  area.close_area();
  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  fputs(written_file.c_str(), stream);
  // Besides going back to the start, this is what allows the stream to be read after it was
  // written to.
  rewind(stream);
  read_area_file(area, stream);
  fclose(stream);
  // The same order has to be made again before the second dump, or equal records in another order
  // would count as a difference.
  sort_by_vnum(mob_list);
  sort_by_vnum(obj_list);
  sort_by_vnum(room_list);
  EXPECT_EQ(dump_area(area), first);
  (void)test;
}

TEST_F(round_trip_test, the_corpus_and_the_demo_read_back_as_they_were) {
  // The demo area is part of the project, so at least one file is read back even where the shared
  // corpus is absent.
  std::vector<std::string> files = {std::string(AREAFORGE_SOURCE_DIR) +
                                    "/demo/HARBOUR.ARE"};
  std::string shared = shared_folder();
  if (shared.empty())
    std::printf("[ NOTE ] no shared corpus next to the project; only the "
                "demo area is read\n");
  else
    for (const std::string &name : corpus_files(shared + "/corpus"))
      files.push_back(name);
  for (const std::string &path : files) {
    SCOPED_TRACE(path);
    read_area_named(path);
    sort_lists();
    // written() runs before the function is entered, so the text comes from the records that the
    // function then drops.
    expect_reads_back(*this, area, written());
    area.close_area();
  }
}

TEST_F(round_trip_test, the_corpus_keeps_its_numbers) {
  std::string shared = shared_folder();
  if (shared.empty())
    GTEST_SKIP() << "no shared corpus next to the project";
  read_area_named(shared + "/corpus/school.are");
  sort_lists();
  std::string file = written();
  // The acolyte's numbers and a stock reset's first number survive.
  EXPECT_NE(file.find("30 -10 -20 1d1+29999 2d4+30\n0 -99000\n8 8 1\n"),
            std::string::npos);
  // The blank at the end keeps the 3 from matching the start of a longer number such as 30.
  EXPECT_NE(file.find("E 1 3705 99 3 "), std::string::npos);
}

} // namespace
