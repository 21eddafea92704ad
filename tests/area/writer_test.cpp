// The writer: exact bytes, comments, the exit rule and failed writes.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "area/area_file.h"
#include "area/records.h"
#include "console/files.h"
#include "tests/area/area_fixture.h"

namespace {

class writer_test : public area_test {
protected:
  // A small area with every record kind, every reset letter, missing
  // references and null texts. Records are made tail first, since each
  // constructor links at the head.
  void build_golden_area() {
    area.area_string = copy_text("Golden Area");
    area.area_number = 30;
    area.file_name = copy_text("GOLDEN.ARE");

    // Help -2 is made first and so ends up behind help 1, the order golden_bytes expects. Its text
    // stays null and is written as an empty line before the tilde.
    new help_class(-2);
    help_list->keywords = copy_text("TWO");
    new help_class(1);
    help_list->keywords = copy_text("ONE");
    help_list->text = copy_text("First help.");

    // A shop left at its defaults is written as "0 0 0 0 0  100 100  0 23".
    mob_class *plain = new mob_class(3002); // every text null
    plain->new_shop();
    mob_class *guard = new mob_class(3001);
    guard->names = copy_text("guard");
    guard->short_description = copy_text("the guard");
    guard->long_description = copy_text("A guard stands here.");
    guard->look_description = copy_text("He is big.\nVery big.");
    guard->action_flags = 65;
    guard->affect_flags = 10;
    guard->alignment = -350;
    guard->level = 12;
    guard->sex = 2;
    guard->special_function = copy_text("spec_guard");
    shop_entry *shop = guard->new_shop();
    for (int i = 0; i < 5; i++)
      shop->buy_types[i] = static_cast<int16_t>(i + 1);
    shop->profit_buy = 105;
    shop->profit_sell = 15;
    shop->open_hour = 6;
    shop->close_hour = 22;

    new obj_class(3011); // defaults, null texts
    obj_class *sword = new obj_class(3010);
    sword->names = copy_text("sword");
    sword->short_description = copy_text("a sword");
    sword->long_description = copy_text("A sword is here.");
    // The largest 32-bit unsigned value: written through a signed type it would come out as -1.
    sword->object_flags = 4294967295u;
    sword->wear_flags = 8193;
    // values[0] is left alone, so the line reads "0 2 -6 3".
    sword->values[1] = 2;
    sword->values[2] = -6;
    sword->values[3] = 3;
    sword->weight = 12;
    sword->applies = new apply_entry{nullptr, 18, 2};
    sword->applies->next = new apply_entry{nullptr, 19, -1};
    sword->extra_descriptions =
        new extra_desc{nullptr, copy_text("blade"), copy_text("Sharp.")};
    sword->extra_descriptions->next =
        new extra_desc{nullptr, copy_text("hilt"), nullptr};

    new room_class(3006); // null title
    room_class *temple = new room_class(3005);
    temple->title = copy_text("The Temple");
    temple->description = copy_text("Big.");
    temple->room_flags = 12;
    temple->sector_type = 0;
    // The numbers are written in the reverse of this order, as "1 3010 3006", with the destination
    // last.
    temple->exits[0] =
        exit_entry{3006, 3010, 1, copy_text("door"), copy_text("North.")};
    // The description alone is enough for this exit to be written, with destination 0.
    temple->exits[1].description = copy_text("A wall."); // no destination
    // Keywords do not count: with neither a destination nor a description, no "D2" appears in the
    // bytes.
    temple->exits[2].to_room = -1; // no destination, no description
    temple->exits[2].keywords = copy_text("x");
    temple->exits[5].to_room = 3005;
    temple->extra_descriptions =
        new extra_desc{nullptr, copy_text("altar"), copy_text("An altar.")};
    // The first number of a room's flag line follows the vnum and not the area number: 99 / 100
    // gives 0 here although the area is number 30, while 3005 gives 30.
    room_class *tiny = new room_class(99);
    tiny->title = copy_text("Tiny");

    // The order here is deliberately not the order of golden_bytes. There D, R, O and P come first
    // and the M resets last, each followed by its own G and E, while resets of one letter keep the
    // order in which they were added. G and E refer to the mobile before them, so they must not be
    // parted from it.
    add_reset('M', 3001, 1, 3005);
    add_reset('G', 3010, 1, -1);
    add_reset('E', 3011, 1, 16);
    add_reset('M', 9999, 2, 3006);
    add_reset('O', 3010, 1, 3006);
    add_reset('O', 3011, 1, 4000);
    add_reset('P', 3010, 1, 3011);
    add_reset('P', 3010, 1, 5555);
    add_reset('D', 3005, 0, 1);
    add_reset('R', 3005, 6, -1);
    add_reset('R', 7777, 3, -1);
  }

  // Callers pass -1 as arg3 for letters that do not use it; the G and R lines of golden_bytes show
  // no such number.
  void add_reset(char letter, int16_t arg1, int16_t arg2, int16_t arg3) {
    reset_class *reset = append_reset(letter);
    reset->arg1 = arg1;
    reset->arg2 = arg2;
    reset->arg3 = arg3;
  }
};

// Written by hand from the record layouts of the format.
const char *const golden_bytes =
    "\n#AREA Golden Area~\n"
    "\n\n#HELPS\n"
    "1 ONE~\nFirst help.\n~\n"
    "-2 TWO~\n\n~\n"
    "0 $~\n"
    "\n\n#MOBILES\n"
    "#3001\nguard~\nthe guard~\nA guard stands here.\n~\n"
    "He is big.\nVery big.\n~\n"
    "65 10 -350 S\n12 0 0 0d0+0 0d0+0\n0 0\n8 8 2\n"
    "#3002\n~\n~\n\n~\n\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n"
    "#0\n\n\n#OBJECTS\n"
    "#3010\nsword~\na sword~\nA sword is here.~\n~\n"
    "5 4294967295 8193\n0 2 -6 3\n12 1000 0\n"
    "A\n18 2\nA\n19 -1\n"
    "E\nblade~\nSharp.\n~\nE\nhilt~\n\n~\n"
    "#3011\n~\n~\n~\n~\n5 0 1\n0 0 0 0\n5 1000 0\n"
    "#0\n\n\n#ROOMS\n"
    "#99\nTiny~\n\n~\n0 0 1\nS\n"
    "#3005\nThe Temple~\nBig.\n~\n30 12 0\n"
    "D0\nNorth.\n~\ndoor~\n1 3010 3006\n"
    "D1\nA wall.\n~\n~\n0 0 0\n"
    "D5\n\n~\n~\n0 0 3005\n"
    "E\naltar~\nAn altar.\n~\n"
    "S\n"
    "#3006\n~\n\n~\n30 0 1\nS\n"
    "#0\n\n\n#RESETS\n"
    "D 0 3005 0 1  * The Temple\n"
    "R 0 3005 6  * The Temple\n"
    "R 0 7777 3  * ??????\n"
    "O 0 3010 1 3006  * a sword -> \n"
    "O 0 3011 1 4000  *  -> ??????\n"
    "P 0 3010 1 3011  * a sword -> \n"
    "P 0 3010 1 5555  * a sword -> ??????\n"
    "M 0 3001 1 3005  * the guard -> The Temple\n"
    "G 0 3010 1  * a sword\n"
    "E 0 3011 1 16  * \n"
    "M 0 9999 2 3006  * ?????? -> \n"
    "S\n\n\n#SHOPS\n"
    "3001  1 2 3 4 5  105 15  6 22  * the guard\n"
    "3002  0 0 0 0 0  100 100  0 23  * \n"
    "0\n\n\n#SPECIALS\n"
    "M 3001 spec_guard  * the guard\n"
    "S\n\n#$\n\n";

// Only the HELPS block is left out when it has no records. The others are written with just their
// end mark, which is "#0" for records, "S" for resets and specials, and a bare "0" for shops.
const char *const empty_area_bytes = "\n#AREA ~\n"
                                     "\n\n#MOBILES\n#0\n"
                                     "\n\n#OBJECTS\n#0\n"
                                     "\n\n#ROOMS\n#0\n"
                                     "\n\n#RESETS\nS\n"
                                     "\n\n#SHOPS\n0\n"
                                     "\n\n#SPECIALS\nS\n"
                                     "\n#$\n\n";

TEST_F(writer_test, golden_area_is_written_byte_for_byte) {
  build_golden_area();
  EXPECT_EQ(written(), golden_bytes);
}

// Closing the area between the two writes makes the second depend on nothing but what was read.
// The lists must be sorted before it, because the writer follows list order and does not sort. The
// shop price is checked against the value set by hand, since a field lost by writer and reader
// alike would leave both texts equal.
TEST_F(writer_test, golden_area_survives_write_read_write) {
  build_golden_area();
  std::string first = written();
  area.close_area();
  read_area_text(first);
  sort_lists();
  EXPECT_EQ(written(), first);
  EXPECT_EQ(find_mob(3001)->shop->profit_buy, 105);
}

// The area string is not set before the first write and is "" after the reading; both must give
// the same "#AREA ~".
TEST_F(writer_test, empty_area_has_every_block_but_helps) {
  EXPECT_EQ(written(), empty_area_bytes);
  read_area_text(empty_area_bytes);
  EXPECT_STREQ(area.area_string, "");
  EXPECT_EQ(written(), empty_area_bytes);
}

// With two mobiles 5, the one made last stands at the head and gives the name. A record found
// without a name ends the search: room 8 at the head has a null title, so the comment stays empty
// and does not fall back on "far room".
TEST_F(writer_test, comments_name_the_record_nearer_the_head) {
  new mob_class(5);
  mob_list->short_description = copy_text("far mobile");
  new mob_class(5);
  mob_list->short_description = copy_text("near mobile");
  new room_class(8); // the one found has a null title
  new room_class(8);
  new room_class(8);
  room_list->title = nullptr;
  room_list->next->title = copy_text("far room");
  new obj_class(6);
  obj_list->short_description = copy_text("far object");
  new obj_class(6);
  obj_list->short_description = nullptr;
  add_reset('M', 5, 1, 8);
  // Object and container are the same vnum, so both halves of the comment come from the head
  // object, whose short description is null.
  add_reset('P', 6, 1, 6);
  std::string bytes = written();
  EXPECT_NE(bytes.find("M 0 5 1 8  * near mobile -> \n"), std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("P 0 6 1 6  *  -> \n"), std::string::npos) << bytes;
}

// An exit is written when its destination is above 0 or its description is not null. An empty
// description still counts, so {0, "", nullptr} is written, while {0, nullptr, "door"} is not.
TEST_F(writer_test, exits_are_written_by_destination_or_description) {
  struct exit_case {
    int16_t to_room;
    const char *description;
    const char *keywords;
    bool written;
  } cases[] = {
      {1, nullptr, nullptr, true},   {0, nullptr, "door", false},
      {-5, nullptr, nullptr, false}, {0, "", nullptr, true},
      {-1, "view", "gate", true},    {32767, "far", "", true},
  };
  room_class *room = new room_class(10);
  for (int direction = 0; direction < 6; direction++) {
    exit_entry &exit = room->exits[direction];
    exit.to_room = cases[direction].to_room;
    exit.description = copy_text(cases[direction].description);
    exit.keywords = copy_text(cases[direction].keywords);
  }
  std::string bytes = written();
  for (int direction = 0; direction < 6; direction++) {
    SCOPED_TRACE(direction);
    // The line breaks on both sides make this match a whole "D" line and not the same letters
    // inside some text.
    std::string line = "\nD" + std::to_string(direction) + "\n";
    EXPECT_EQ(bytes.find(line) != std::string::npos, cases[direction].written);
  }
  // A negative destination is written as it stands once the description has earned the exit its
  // place.
  EXPECT_NE(bytes.find("D4\nview\n~\ngate~\n0 0 -1\n"), std::string::npos);
}

// The expected text spans the whole block from its heading to the "S", so a line for mobile 4
// before or after that of mobile 5 would break the match.
TEST_F(writer_test, an_empty_special_function_counts_as_none) {
  new mob_class(4);
  mob_list->special_function = copy_text("");
  new mob_class(5);
  mob_list->special_function = copy_text("spec_x");
  std::string bytes = written();
  EXPECT_NE(bytes.find("#SPECIALS\nM 5 spec_x  * \nS\n"), std::string::npos)
      << bytes;
  area.close_area();
  read_area_text(bytes);
  EXPECT_EQ(find_mob(4)->special_function, nullptr);
}

// Made in the order 1, 3, 2, the list runs 2, 3, 1 from its head, and the bytes must show that
// same order.
TEST_F(writer_test, a_new_record_is_written_where_it_stands) {
  new mob_class(1);
  new mob_class(3);
  new mob_class(2); // at the head until the next sort
  std::string bytes = written();
  size_t two = bytes.find("#2\n"), three = bytes.find("#3\n"),
         one = bytes.find("#1\n");
  ASSERT_NE(two, std::string::npos);
  EXPECT_LT(two, three);
  EXPECT_LT(three, one);
}

TEST_F(writer_test, write_area_stream_reports_a_failed_stream) {
  build_golden_area();
  // Each write to this device fails as if the disk were full. The text may sit in the stream's
  // buffer until a flush, so the failure need not show at the first call that prints.
  FILE *full = fopen("/dev/full", "w");
  if (full == nullptr)
    GTEST_SKIP() << "no /dev/full on this host";
  EXPECT_FALSE(write_area_stream(area, full));
  // The stream still belongs to the caller after a failed write.
  fclose(full);
}

TEST_F(writer_test, write_area_file_writes_the_named_file_silently) {
  build_golden_area();
  ASSERT_TRUE(write_area_file(area, "OUT.ARE")); // a box would throw
  EXPECT_EQ(read_file("OUT.ARE"), golden_bytes);
  // These contents must be gone completely after the save, which takes its file name from the
  // area.
  write_file("GOLDEN.ARE", "old contents that are longer than nothing");
  ASSERT_TRUE(save_area(area));
  EXPECT_EQ(read_file("GOLDEN.ARE"), golden_bytes);
  EXPECT_EQ(headless_keys_left(), 0);
}

// Three keys are queued and each box reads one, so the count left tells that exactly one box was
// shown per failure: 2, then 1, then 0.
TEST_F(writer_test, failures_show_a_box_and_return_false) {
  build_golden_area();
  headless_keys("xyz");
  files_fail_next_open_write();
  EXPECT_FALSE(write_area_file(area, "A.ARE"));
  EXPECT_EQ(headless_keys_left(), 2); // one key for the box
  EXPECT_FALSE(file_exists("A.ARE"));

  // The failed open above was good for one call only, so this time the file opens and the failure
  // comes after 100 bytes.
  files_fail_writes_after(100);
  EXPECT_FALSE(write_area_file(area, "B.ARE"));
  EXPECT_EQ(headless_keys_left(), 1);

  free(area.file_name);
  area.file_name = nullptr;
  EXPECT_FALSE(save_area(area));
  EXPECT_EQ(headless_keys_left(), 0);
  // The C library may print a null string as "(null)", so a file of that name would mean the
  // missing name had been used as one.
  EXPECT_FALSE(file_exists("(null)"));
}

// The box's text, caught from the screen dump that a box without a key
// to read throws; in a child process, which ends before the window
// left behind by the throw could count as a leak.
void expect_box_text(area_class &area, void (*arrange)(area_class &),
                     const char *text) {
  // The arrangement runs inside the child too, so a freed file name or a failure set up there
  // never reaches the parent, and one golden area can serve several calls. Exit code 5 means a box
  // was thrown and 0 means the save ended without one. The text goes to stderr because that is
  // what the pattern is matched against, and it is quoted since its dots would otherwise match any
  // character.
  EXPECT_EXIT(
      {
        arrange(area);
        try {
          save_area(area);
        } catch (const headless_script_exhausted &e) {
          fputs(e.what(), stderr);
          // Ends the child at once, without running exit handlers or static destructors.
          _exit(5);
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(5), regex_quote(text));
}

// An area without a file name gives the same message as a file that cannot be opened; only a
// failure after the opening, here past 10 bytes, says "Written".
TEST_F(writer_test, failure_boxes_say_what_failed) {
  build_golden_area();
  expect_box_text(
      area, [](area_class &) { files_fail_next_open_write(); },
      "File Couldn't be Opened.  Not Saved.");
  expect_box_text(
      area, [](area_class &) { files_fail_writes_after(10); },
      "File Couldn't be Written.  Not Saved.");
  expect_box_text(
      area,
      [](area_class &a) {
        free(a.file_name);
        a.file_name = nullptr;
      },
      "File Couldn't be Opened.  Not Saved.");
}

} // namespace
