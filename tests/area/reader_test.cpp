// Reading area files: every block, the lenient corners, every message.
#include <unistd.h>

#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/records.h"
#include "area/tokenizer.h"
#include "tests/area/area_dump.h"
#include "tests/area/area_fixture.h"
#include "tests/support/block_area.h"

namespace {

using reader_test = area_test;

// Twelve lines, which matters where a test counts lines. Flags may be sums written with "|": 1|64
// reads as 65 and 8|2 as 10. After the "S" come the level, 12, and, as the very last number, the
// sex, 2.
const char *const mobile_3001 = "#3001\n"
                                "guard cityguard~\n"
                                "the cityguard~\n"
                                "A cityguard stands here.\n~\n"
                                "He looks\nvery strong.\n~\n"
                                "1|64 8|2 -350 S\n"
                                "12 0 2 2d8+110 1d8+2\n"
                                "500 0\n"
                                "8 8 2\n";

TEST_F(reader_test, reads_every_field_of_every_block) {
  read_area_text("\n#AREA\t{ 1 10} Midgaard~\n"
                 "\n#HELPS\n"
                 "1 MIDGAARD~\nThe city.\n~\n"
                 "-1 'SECOND ENTRY'~\nSecond.\n~\n"
                 "0 $~\n"
                 "\n#MOBILES\n" +
                 std::string(mobile_3001) +
                 "#0\n"
                 "\n#OBJECTS\n"
                 "#3010\n"
                 "sword long~\n"
                 "a long sword~\n"
                 "A long sword lies here.~\n"
                 "ignored action~\n"
                 "5 1|64 8193\n"
                 "0 2 -6 3\n"
                 "12 1000 0\n"
                 "A\n18 2\n"
                 "E\nsword blade~\nSharp.\n~\n"
                 "A\n19 -1\n"
                 "#0\n"
                 "\n#ROOMS\n"
                 "#3005\n"
                 "The Temple~\n"
                 "A big temple.\n~\n"
                 "30 8|4 1\n"
                 "D0\nNorth is the square.\n~\ndoor~\n1 3010 3014\n"
                 "E\naltar~\nAn altar.\n~\n"
                 "D5\n~\n~\n0 -1 3001\n"
                 "S\n"
                 "#0\n"
                 "\n#RESETS\n"
                 "* comment line\n"
                 "M 0 3001 2 3005   * the guard\n"
                 "G 1 3010 1\n"
                 "E 1 3010 1 16\n"
                 "O 0 3010 1 3005\n"
                 "P 0 3010 1 3010\n"
                 "D 0 3005 0 2\n"
                 "R 0 3005 6\n"
                 "S\n"
                 "\n#SHOPS\n"
                 "3001 2 3 4 5 6 105 15 6 22 ; the guard\n"
                 "0\n"
                 "\n#SPECIALS\n"
                 "M 3001 spec_guard * the guard\n"
                 "S\n"
                 "\n#$\n");
  // The blanks after the block's name are skipped, the tab here, and the closing "~" is not part
  // of the text.
  EXPECT_STREQ(area.area_string, "{ 1 10} Midgaard");

  ASSERT_NE(help_list, nullptr);
  EXPECT_EQ(help_list->level, 1);
  EXPECT_STREQ(help_list->keywords, "MIDGAARD");
  // The line break before the closing "~" is dropped, while one inside a text stays, as in the
  // mobile's "He looks\nvery strong."
  EXPECT_STREQ(help_list->text, "The city.");
  ASSERT_NE(help_list->next, nullptr);
  EXPECT_EQ(help_list->next->level, -1);
  EXPECT_STREQ(help_list->next->keywords, "'SECOND ENTRY'");
  // "0 $~" closes the block and leaves no record of its own, so the list ends after the second
  // help.
  EXPECT_EQ(help_list->next->next, nullptr);

  mob_class *mob = mob_list;
  ASSERT_NE(mob, nullptr);
  EXPECT_EQ(mob->next, nullptr);
  EXPECT_EQ(mob->vnum, 3001);
  EXPECT_STREQ(mob->names, "guard cityguard");
  EXPECT_STREQ(mob->short_description, "the cityguard");
  EXPECT_STREQ(mob->long_description, "A cityguard stands here.");
  EXPECT_STREQ(mob->look_description, "He looks\nvery strong.");
  EXPECT_EQ(mob->action_flags, 65u);
  EXPECT_EQ(mob->affect_flags, 10u);
  EXPECT_EQ(mob->alignment, -350);
  EXPECT_EQ(mob->level, 12);
  EXPECT_EQ(mob->sex, 2);
  // The special and the shop come from blocks further down the file and are hung on the mobile
  // that was read before them.
  EXPECT_STREQ(mob->special_function, "spec_guard");
  ASSERT_NE(mob->shop, nullptr);
  EXPECT_EQ(mob->shop->buy_types[0], 2);
  EXPECT_EQ(mob->shop->buy_types[4], 6);
  EXPECT_EQ(mob->shop->profit_buy, 105);
  EXPECT_EQ(mob->shop->profit_sell, 15);
  EXPECT_EQ(mob->shop->open_hour, 6);
  EXPECT_EQ(mob->shop->close_hour, 22);

  obj_class *obj = obj_list;
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->vnum, 3010);
  EXPECT_STREQ(obj->names, "sword long");
  EXPECT_STREQ(obj->short_description, "a long sword");
  EXPECT_STREQ(obj->long_description, "A long sword lies here.");
  EXPECT_EQ(obj->item_type, 5);
  EXPECT_EQ(obj->object_flags, 65u);
  EXPECT_EQ(obj->wear_flags, 8193u);
  EXPECT_EQ(obj->values[0], 0);
  EXPECT_EQ(obj->values[1], 2);
  EXPECT_EQ(obj->values[2], -6);
  EXPECT_EQ(obj->values[3], 3);
  EXPECT_EQ(obj->weight, 12);
  // 'A' and 'E' parts may be mixed. The two applies keep the order of the file, 18 before 19,
  // although an extra description stands between them.
  ASSERT_NE(obj->applies, nullptr);
  EXPECT_EQ(obj->applies->location, 18);
  EXPECT_EQ(obj->applies->modifier, 2);
  ASSERT_NE(obj->applies->next, nullptr);
  EXPECT_EQ(obj->applies->next->location, 19);
  EXPECT_EQ(obj->applies->next->modifier, -1);
  ASSERT_NE(obj->extra_descriptions, nullptr);
  EXPECT_STREQ(obj->extra_descriptions->keywords, "sword blade");
  EXPECT_STREQ(obj->extra_descriptions->description, "Sharp.");
  EXPECT_EQ(obj->extra_descriptions->next, nullptr);

  room_class *room = room_list;
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->vnum, 3005);
  EXPECT_STREQ(room->title, "The Temple");
  EXPECT_STREQ(room->description, "A big temple.");
  // 8|4 adds up to 12.
  EXPECT_EQ(room->room_flags, 12u);
  EXPECT_EQ(room->sector_type, 1);
  // The index in exits is the number behind the 'D', so D0 fills exits[0] and D5 fills exits[5];
  // the order in the file plays no part.
  EXPECT_STREQ(room->exits[0].description, "North is the square.");
  EXPECT_STREQ(room->exits[0].keywords, "door");
  EXPECT_EQ(room->exits[0].door_type, 1);
  EXPECT_EQ(room->exits[0].key, 3010);
  EXPECT_EQ(room->exits[0].to_room, 3014);
  EXPECT_STREQ(room->exits[5].description, ""); // allocated, not null
  EXPECT_EQ(room->exits[5].key, -1);
  EXPECT_EQ(room->exits[5].to_room, 3001);
  // A direction without a 'D' part keeps a null description. That tells it from exits[5], whose
  // text was given but is empty.
  EXPECT_EQ(room->exits[1].description, nullptr);
  ASSERT_NE(room->extra_descriptions, nullptr);
  EXPECT_STREQ(room->extra_descriptions->keywords, "altar");

  // 'M', 'G' and 'E' share one list in file order, so a mobile's things stay behind it; the other
  // letters have lists of their own. The number right after the letter is not kept: "G 1 3010 1"
  // gives 3010 and 1, and its missing third argument becomes -1.
  struct expected_reset {
    reset_class *reset;
    char command;
    int arg1, arg2, arg3;
  } resets[] = {
      {mob_resets, 'M', 3001, 2, 3005},
      {mob_resets->next, 'G', 3010, 1, -1},
      {mob_resets->next->next, 'E', 3010, 1, 16},
      {obj_resets, 'O', 3010, 1, 3005},
      {put_resets, 'P', 3010, 1, 3010},
      {door_resets, 'D', 3005, 0, 2},
      {random_resets, 'R', 3005, 6, -1},
  };
  for (const expected_reset &r : resets) {
    SCOPED_TRACE(r.command);
    ASSERT_NE(r.reset, nullptr);
    EXPECT_EQ(r.reset->command, r.command);
    EXPECT_EQ(r.reset->arg1, r.arg1);
    EXPECT_EQ(r.reset->arg2, r.arg2);
    EXPECT_EQ(r.reset->arg3, r.arg3);
  }
  // The list ends after the 'E', so none of the 'O', 'P', 'D' and 'R' lines got in.
  EXPECT_EQ(mob_resets->next->next->next, nullptr);
}

TEST_F(reader_test, records_stand_in_reverse_and_helps_in_file_order) {
  read_area_text("#HELPS\n1 A~\na\n~\n2 B~\nb\n~\n3 C~\nc\n~\n0 $~\n"
                 "#ROOMS\n#1\nr1~\n~\n0 0 0\nS\n#2\nr2~\n~\n0 0 0\nS\n"
                 "#3\nr3~\n~\n0 0 0\nS\n#0\n#$\n");
  // Each room goes in at the head of the list, so rooms 1, 2 and 3 of the file are met as 3, 2, 1.
  std::vector<int> rooms;
  for (room_class *room = room_list; room != nullptr; room = room->next)
    rooms.push_back(room->vnum);
  EXPECT_EQ(rooms, (std::vector<int>{3, 2, 1}));
  // Helps are added at the tail instead, which keeps them in the order of the file.
  std::string keywords;
  for (help_class *help = help_list; help != nullptr; help = help->next)
    keywords += help->keywords;
  EXPECT_EQ(keywords, "ABC");
}

TEST_F(reader_test, blocks_in_any_order_repeated_and_added_up) {
  read_area_text("#RESETS\nO 0 1 1 1\nS\n"
                 "#HELPS\n5 ONE~\none\n~\n99 $~\n"
                 "#AREA first~\n"
                 "#MOBILES\n#1\na~\nb~\nc\n~\nd\n~\n0 0 0 S\n1 0 0 0d0+0 "
                 "0d0+0\n0 0\n8 8 1\n#0\n"
                 "#HELPS\n6 TWO~\ntwo\n~\n0 $~\n"
                 "#AREA second~\n"
                 "#RESETS\nO 0 2 1 1\nS\n"
                 "#MOBILES\n#2\na~\nb~\nc\n~\nd\n~\n0 0 0 S\n1 0 0 0d0+0 "
                 "0d0+0\n0 0\n8 8 1\n#0\n"
                 "#$\n");
  // A later #AREA replaces the text of the earlier one; the other blocks add to what is there.
  EXPECT_STREQ(area.area_string, "second");
  ASSERT_NE(help_list, nullptr);
  EXPECT_STREQ(help_list->keywords, "ONE");
  ASSERT_NE(help_list->next, nullptr);
  EXPECT_STREQ(help_list->next->keywords, "TWO");
  ASSERT_NE(obj_resets, nullptr);
  ASSERT_NE(obj_resets->next, nullptr);
  // Resets of the second block follow those of the first, while the second block's mobile stands
  // before the first one's, as within a single block.
  EXPECT_EQ(obj_resets->arg1, 1);
  EXPECT_EQ(obj_resets->next->arg1, 2);
  ASSERT_NE(mob_list, nullptr);
  EXPECT_EQ(mob_list->vnum, 2);
  ASSERT_NE(mob_list->next, nullptr);
  EXPECT_EQ(mob_list->next->vnum, 1);
}

TEST_F(reader_test, reset_lines_skip_extra_numbers_and_comments) {
  // Each letter takes a fixed count of numbers, and the rest of the line is passed over, be it
  // numbers or a comment. "M 0 10 1 20 99 98" keeps 10, 1 and 20.
  read_area_text("#RESETS\n"
                 "M 0 10 1 20 99 98 * extra numbers\n"
                 "G 0 11 2 77 * a third number is skipped\n"
                 "R 0 20 4 5\n"
                 "* a comment\n"
                 "E 0 12 1 16\n"
                 "G 0 13 -1\n"
                 "M 0 14 3 21\n"
                 "D 0 20 5 1\n"
                 "S\n#$");
  std::string letters;
  for (reset_class *r = mob_resets; r != nullptr; r = r->next)
    letters += r->command;
  EXPECT_EQ(letters, "MGEGM");
  reset_class *g = mob_resets->next;
  EXPECT_EQ(g->arg1, 11);
  EXPECT_EQ(g->arg2, 2);
  // The 77 in the file is dropped, and the argument a 'G' does not have is -1.
  EXPECT_EQ(g->arg3, -1);
  EXPECT_EQ(g->next->arg3, 16);
  // This -1 was read from the file, from "G 0 13 -1", unlike the one filled in for a missing
  // argument.
  EXPECT_EQ(g->next->next->arg2, -1);
  ASSERT_NE(random_resets, nullptr);
  EXPECT_EQ(random_resets->arg2, 4);
  // 'R' takes two numbers, so the 5 at the end of "R 0 20 4 5" is passed over like the third of a
  // 'G'.
  EXPECT_EQ(random_resets->arg3, -1);
  ASSERT_NE(door_resets, nullptr);
  EXPECT_EQ(door_resets->arg2, 5);
  EXPECT_EQ(door_resets->arg3, 1);
}

TEST_F(reader_test, shops_and_specials_attach_only_to_loaded_unserved_mobiles) {
  // A line is matched against the mobiles read so far, so the first shop and special for 7 find
  // nobody and are dropped without an error. The letter before a special's number is not checked
  // beyond '*' and 'S': "Q" and "x" work like "M".
  read_area_text("#SHOPS\n7 1 1 1 1 1 100 100 0 23\n0\n" // before the mobile
                 "#SPECIALS\nM 7 spec_early\nS\n"
                 "#MOBILES\n" +
                 std::string(mobile_3001) +
                 "#7\na~\nb~\nc\n~\nd\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n"
                 "8 8 1\n#0\n"
                 "#SHOPS\n"
                 "9999 1 2 3 4 5 100 100 0 23\n" // no such mobile
                 "3001 1 2 3 4 5\n 110 90\n 7 19 * spread over lines\n"
                 "3001 9 9 9 9 9 100 100 0 23\n" // a second shop
                 "0\n"
                 "#SPECIALS\n"
                 "* comment\n"
                 "Q 3001 spec_first   trailing words\n"
                 "M 3001 spec_second\n"
                 "M 4242 spec_missing\n"
                 "S\n"
                 "#SPECIALS\nx 7 spec_late\nS\n"
                 "#$\n");
  mob_class *guard = find_mob(3001);
  ASSERT_NE(guard, nullptr);
  ASSERT_NE(guard->shop, nullptr);
  // The first shop line for 3001 wins, and the one full of 9s is dropped. Its numbers are read
  // across line breaks, so "110 90" and "7 19" on lines of their own still belong to it.
  EXPECT_EQ(guard->shop->buy_types[0], 1);
  EXPECT_EQ(guard->shop->profit_buy, 110);
  EXPECT_EQ(guard->shop->profit_sell, 90);
  EXPECT_EQ(guard->shop->open_hour, 7);
  EXPECT_EQ(guard->shop->close_hour, 19);
  // As with shops, the first special stays; spec_second finds the place taken.
  EXPECT_STREQ(guard->special_function, "spec_first");
  mob_class *seven = find_mob(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->shop, nullptr);
  // The early special was dropped before mobile 7 existed, which leaves the place free for this
  // one.
  EXPECT_STREQ(seven->special_function, "spec_late");
}

TEST_F(reader_test, second_exit_of_a_direction_overwrites_the_first) {
  // A blank between the 'D' and its number is allowed, so "D 2" and "D2" are the same exit.
  read_area_text("#ROOMS\n#5\nRoom~\nDesc\n~\n0 0 2\n"
                 "D 2\nfirst\n~\nfirst~\n1 2 3\n"
                 "D2\nsecond\n~\nsecond~\n4 5 6\n"
                 "S\n#0\n#$\n");
  ASSERT_NE(room_list, nullptr);
  // All five fields come from the second part; nothing of the first is left, not even where it had
  // a text.
  const exit_entry &south = room_list->exits[2];
  EXPECT_STREQ(south.description, "second");
  EXPECT_STREQ(south.keywords, "second");
  EXPECT_EQ(south.door_type, 4);
  EXPECT_EQ(south.key, 5);
  EXPECT_EQ(south.to_room, 6);
}

TEST_F(reader_test, help_dollar_ends_the_block_whatever_its_level) {
  // The level before the "$" can be any number, as -7 here and 99 in another test, and the next
  // block is read as usual.
  read_area_text("#HELPS\n5 KEEP~\nkept\n~\n-7   $~\n#AREA x~\n#$");
  ASSERT_NE(help_list, nullptr);
  EXPECT_EQ(help_list->next, nullptr);
  EXPECT_STREQ(area.area_string, "x");
}

TEST_F(reader_test, nothing_after_the_end_block_is_read) {
  // The last line would be an unknown block if it were read, so the test passes just because
  // reading stops at "#$".
  read_area_text("#AREA a~\n#$\n#GARBAGE ~~~ not read\n");
  EXPECT_STREQ(area.area_string, "a");
}

TEST_F(reader_test, crlf_file_reads_to_the_same_records_as_lf) {
  std::string lf = "\n#AREA crlf~\n#HELPS\n1 K~\nline one\nline two\n~\n0 $~\n"
                   "#MOBILES\n" +
                   std::string(mobile_3001) +
                   "#0\n#ROOMS\n#1\nT~\nfirst\nsecond\n~\n0 0 1\n"
                   "D1\nto the east\n~\ndoor~\n1 0 2\nS\n#0\n"
                   "#RESETS\nM 0 3001 1 1 * c\nS\n"
                   "#SPECIALS\nM 3001 spec_x\nS\n#$\n";
  read_area_text(lf);
  sort_lists();
  std::string from_lf = written();
  // Kept before the second read, since current_line is shared by all reads and the next one
  // changes it.
  int lf_lines = current_line;
  // Reading adds to the lists that are there, so the records of the first read must go before the
  // second; otherwise the written text would hold both.
  area.close_area();

  std::string crlf;
  for (char c : lf) {
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  read_area_text(crlf);
  sort_lists();
  // A CR LF pair counts as one line, or the line given in an error would be wrong for such files.
  EXPECT_EQ(current_line, lf_lines);
  EXPECT_EQ(written(), from_lf);
  // Checked apart from the written text: no CR may be left inside a text or at the end of a word.
  EXPECT_STREQ(room_list->description, "first\nsecond");
  EXPECT_STREQ(help_list->text, "line one\nline two");
  EXPECT_STREQ(mob_list->special_function, "spec_x");
}

TEST_F(reader_test, block_names_and_quoted_words_read_as_the_server_reads) {
  // Block names in any letter case, a quoted word as the word (its blanks
  // and line breaks kept), and any name that starts with "$" ends the file.
  read_area_text("#area 'x'~\n#Mobiles\n" + std::string(mobile_3001) +
                 "#0\n#'SPECIALS'\nM 3001 'spec_cast_mage'  * quoted\n"
                 "M 3001 spec_second\nS\n#\"rooms\"\n#1\nt~\n~\n0 0 0\nS\n#0\n"
                 "#$end\n#GARBAGE\n");
  ASSERT_NE(mob_list, nullptr);
  // The quotes are not part of the word, and as the first special for the mobile it is not
  // replaced by spec_second.
  EXPECT_STREQ(mob_list->special_function, "spec_cast_mage");
  EXPECT_STREQ(area.area_string, "'x'"); // a text is no word
  ASSERT_NE(room_list, nullptr);
  EXPECT_EQ(room_list->vnum, 1);
  // Without this, the second read would add another mobile to the lists, and the checks below
  // could meet records of both.
  area.close_area();
  read_area_text("#AREA q~\n#MOBILES\n" + std::string(mobile_3001) +
                 "#0\n#SPECIALS\nM 3001 \"cast\nmage\"\nS\n#$\n");
  EXPECT_STREQ(mob_list->special_function, "cast\nmage");
  EXPECT_EQ(current_line, 20); // "#$" on 20: the word's line break counts
}

TEST_F(reader_test, last_end_block_without_line_break_loads) {
  // The file stops right after the "$", so the end of the file has to end the name just as a blank
  // would.
  read_area_text("#AREA tail~\n#SPECIALS\nS\n#$");
  EXPECT_STREQ(area.area_string, "tail");
}

// The line counts from 1 and is where the reader stood when it gave up, which may be far below the
// start of the faulty record.
struct error_case {
  const char *name;
  std::string input;
  const char *message;
  int line;
};

TEST_F(reader_test, each_parse_error_gives_its_message_line_and_status) {
  // These heads are valid up to where each case goes wrong, and their lengths give the expected
  // lines. The mobile's has eight lines, so its flags are on 9; the object's has nine and the
  // room's six.
  const std::string mobile_head = "#MOBILES\n#1\nn~\ns~\nl\n~\nd\n~\n";
  const std::string object_head =
      "#OBJECTS\n#1\nn~\ns~\nl~\n~\n1 0 0\n0 0 0 0\n1 0 0\n";
  const std::string room_head = "#ROOMS\n#1\nt~\nd\n~\n0 0 0\n";
  const error_case cases[] = {
      {"no hash", "\n\nAREA x~\n", "'#' Expected(Looking for Block)", 3},
      {"end before #$", "#AREA x~\n\n", "'#' Expected(Looking for Block)", 3},
      {"empty file", "", "'#' Expected(Looking for Block)", 1},
      {"block name cut short", "#AREA x~\n#mobile\n#0\n", "Unknown Block Type",
       2},
      {"quote never closed", "#SPECIALS\nM 1 'spec_x\nS\n#$\n",
       "End of File in Word(Closing Quote Expected)", 5},
      {"unknown block", "\n#FOO\n", "Unknown Block Type", 2},
      {"hash alone", "#", "Unknown Block Type", 1},
      {"mob vnum", "#MOBILES\n3001\n", "'#' Expected(Looking for Mob Vnum)", 2},
      {"object vnum", "#OBJECTS\n\n\nx1\n",
       "'#' Expected(Looking for Object Vnum)", 4},
      {"room vnum", "#ROOMS\n#1\nt~\nd\n~\n0 0 0\nS\n1\n",
       "'#' Expected(Looking for Room Vnum)", 8},
      {"mob S", mobile_head + "0 0 0\nX\n", "'S' Expected in Mob", 10},
      {"mob S at end", mobile_head + "0 0 0", "'S' Expected in Mob", 9},
      {"mob flag sign alone", mobile_head + "- 0 0 S\n", "Flag Value Expected",
       9},
      {"mob level", mobile_head + "0 0 0 S\nx", "Integer Expected", 10},
      {"object letter", object_head + "A\n1 2\nX\n",
       "Unknown Obj Letter(Looking for 'E' or 'A')", 12},
      {"object at end", object_head,
       "Unknown Obj Letter(Looking for 'E' or "
       "'A')",
       10},
      {"door low", room_head + "D-1\n", "Door Number Out of Range", 7},
      {"door high", room_head + "\nD 6\n", "Door Number Out of Range", 8},
      {"room letter", room_head + "X\n",
       "Unknown Room Letter(Looking for "
       "'D' or 'E')",
       7},
      {"reset letter", "#RESETS\n* ok\nM 0 1 1 1\nX 0 1 1 1\n",
       "Unknown Reset Type", 4},
      {"reset at end", "#RESETS\nM 0 1 1 1\n", "Unknown Reset Type", 3},
      {"reset number", "#RESETS\nM 0 1 - 1\n", "Integer Expected", 2},
      {"shop number", "#SHOPS\n1 2 3\n\nx\n", "Integer Expected", 4},
      {"special vnum", "#SPECIALS\nM\n spec_x\n", "Integer Expected", 3},
      {"text to end", "#AREA no tilde\n\n",
       "End of File in Text('~' "
       "Expected)",
       3},
  };
  for (const error_case &c : cases) {
    // CR LF line ends must not move the reported line.
    std::string crlf;
    // Inputs without a line break, such as "#" alone, come out the same, and their second pass
    // simply repeats the first.
    for (char ch : c.input) {
      if (ch == '\n')
        crlf += '\r';
      crlf += ch;
    }
    for (const std::string &input : {c.input, crlf}) {
      SCOPED_TRACE(std::string(c.name) + (input == c.input ? "" : " (CR LF)"));
      // What was there before the read is all that is there after it.
      read_area_text(
          "#AREA kept~\n#MOBILES\n#7\nm~\ns~\nl\n~\nd\n~\n0 0 0 S\n1 0 "
          "0 0d0+0 0d0+0\n0 0\n8 8 1\n#0\n#RESETS\nM 0 7 1 2\nS\n#$\n");
      // Taken after a good read with a mobile and a reset, so there is something that a failed
      // read could damage.
      const std::string before = dump_area(area);
      write_file("bad.are", input);
      FILE *stream = file_open_read("bad.are");
      ASSERT_NE(stream, nullptr);
      // The good read above left the counter at its own last line, and the expected lines count
      // from the start of the bad file.
      current_line = 1;
      expect_parse_failure([&] { read_area_file(area, stream); }, c.message,
                           c.line);
      fclose(stream);
      EXPECT_EQ(dump_area(area), before);
      // Each pass reads the kept area anew, so the old one has to go or its mobile and reset would
      // pile up.
      area.close_area();
    }
  }
}

TEST_F(reader_test, the_error_can_be_taken_back_as_a_result) {
  write_file("bad.are", "#AREA x~\n#MOBILES\n#5\nm~\n\n#FOO\n");
  FILE *stream = file_open_read("bad.are");
  ASSERT_NE(stream, nullptr);
  parse_failure failure{"", 0};
  // This form returns false and fills in the failure. The stream stays the caller's to close,
  // whatever the result.
  EXPECT_FALSE(read_area_file(area, stream, failure));
  fclose(stream);
  EXPECT_EQ(failure.message, "End of File in Text('~' Expected)");
  EXPECT_EQ(failure.line, 7);
  EXPECT_EQ(mob_list, nullptr);
  // "x" had been read in full before the error came, but the area does not get it.
  EXPECT_EQ(area.area_string, nullptr);
}

} // namespace

namespace {

TEST_F(reader_test, many_small_blocks_read_as_one_block_of_each_kind) {
  read_area_text(block_area(60, false));
  const std::string one_block = dump_area(area);
  // These two checks show that the dump holds the last mobile's special and shop; two dumps that
  // lacked them could be equal and prove nothing.
  EXPECT_NE(one_block.find("spec_60"), std::string::npos);
  EXPECT_NE(one_block.find(" shop 60 2 3 4 5"), std::string::npos);
  area.close_area();
  read_area_text(block_area(60, true));
  // The dump includes the order of the lists, so splitting the records over many blocks may not
  // change where they stand.
  EXPECT_EQ(dump_area(area), one_block);
}

// A later block's mobile of the same vnum stands nearer the head, so the
// shops and specials read after it go to it, as find_mob would say.
TEST_F(reader_test, shops_and_specials_go_to_the_mobile_nearest_the_head) {
  // The first #SHOPS is read when just the first mobile exists, the second when both do. Number 5
  // therefore means another mobile each time.
  read_area_text("#MOBILES\n#5\na~\nfirst~\nl\n~\n~\n0 0 0 S\n1 0 0 1d1+1 "
                 "1d1+1\n0 0\n8 8 1\n#0\n#SHOPS\n5 1 0 0 0 0 100 100 0 23\n0\n"
                 "#MOBILES\n#5\nb~\nsecond~\nl\n~\n~\n0 0 0 S\n1 0 0 1d1+1 "
                 "1d1+1\n0 0\n8 8 1\n#0\n#SHOPS\n5 2 0 0 0 0 100 100 0 23\n0\n"
                 "#SPECIALS\nM 5 spec_second\nS\n#$\n");
  // The mobile read last is at the head, so the list starts with the second one.
  mob_class *second = mob_list;
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->next, nullptr);
  mob_class *first = second->next;
  EXPECT_STREQ(second->short_description, "second");
  ASSERT_NE(first->shop, nullptr);
  EXPECT_EQ(first->shop->buy_types[0], 1);
  ASSERT_NE(second->shop, nullptr);
  EXPECT_EQ(second->shop->buy_types[0], 2);
  EXPECT_STREQ(second->special_function, "spec_second");
  // The special was read after both mobiles and went to the one at the head; the first is not
  // tried as well, though it too has none.
  EXPECT_EQ(first->special_function, nullptr);
}

} // namespace
