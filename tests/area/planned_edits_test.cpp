// Changes of another file's lines, made in its bytes: an exit among the
// room's exits in direction order, a door reset at the head of #RESETS or
// after a 'D' line outside any mobile's group, a #RESETS block of its own,
// the file's line ends; what no longer fits; and each change taken back
// by its reverse, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/planned_edits.h"

namespace {

// Replaces the first "from" after the text "after" with "to".
std::string replaced(std::string text, const std::string &after,
                     const std::string &from, const std::string &to) {
  // The search for "from" starts where "after" is first found, so "after" picks the part of the
  // file: with "#3002" the "S" line that matches is the end of that room, not of #3001. A missing
  // "after" gives npos as the start, and nothing is found from there.
  size_t at = text.find(from, text.find(after));
  // ASSERT macros need a void function, so a miss is recorded here and the text goes back
  // unchanged. Without the check below, replace() at npos would throw.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// Two rooms as builders write them, a comment in the resets and a mobile
// with its inventory.
const std::string town = "#AREA {5 20} Town~\n"
                         "\n"
                         "#ROOMS\n"
                         "#3001\n"
                         "The Temple~\n"
                         "A temple.\n"
                         "~\n"
                         "30 0 0\n"
                         "D0\n"
                         "~\n"
                         "~\n"
                         "0 0 3002\n"
                         "D2\n"
                         "~\n"
                         "~\n"
                         "0 0 3003\n"
                         "E\n"
                         "altar~\n"
                         "An altar.\n"
                         "~\n"
                         "S\n"
                         "#3002\n"
                         "A Street~\n"
                         "A street.\n"
                         "~\n"
                         "30 0 1\n"
                         "S\n"
                         "#0\n"
                         "\n"
                         "#RESETS\n"
                         "* the town\n"
                         "M 0 3010 1 3002\n"
                         "G 0 3020 1\n"
                         "S\n"
                         "\n"
                         "#$\n";

// Door type, key and keywords keep their defaults, which come out in the file as an empty keyword
// text and zeros: exit_edit(3001, 1, 4201) gives "D1", an empty description, "~" and "0 0 4201".
planned_edit exit_edit(int16_t room, int16_t direction, int16_t to) {
  planned_edit edit;
  edit.kind = edit_kind::add_exit;
  edit.room = room;
  edit.direction = direction;
  edit.to_room = to;
  return edit;
}

// The three numbers are those of the 'D' line after its leading 0: door_edit(3001, 3, 2) stands
// for "D 0 3001 3 2".
planned_edit door_edit(int16_t room, int16_t direction, int16_t state) {
  planned_edit edit;
  edit.kind = edit_kind::add_door_reset;
  edit.room = room;
  edit.direction = direction;
  edit.state = state;
  return edit;
}

// What with_edits must write for west_gate(): the direction, an empty description closed by "~",
// the keywords, then door type 1, key 3020 and target 4201. The expected texts put it together
// with the line that follows it.
const std::string west_door = "D3\n\n~\ngate~\n1 3020 4201\n";

// Room 3001 has exits 0 and 2, so direction 3 is free and goes after both. The door type must not
// be 0, since a door reset planned after this exit is refused when the exit has no door.
planned_edit west_gate() {
  planned_edit edit = exit_edit(3001, 3, 4201);
  edit.door_type = 1;
  edit.key = 3020;
  edit.keywords = "gate";
  return edit;
}

TEST(planned_edits_test, each_change_lands_where_builders_write_it) {
  // The room's title goes behind the numbers as a comment, so the expected line depends on the
  // title of #3001 in the town.
  const std::string locked = "D 0 3001 3 2  * The Temple\n";
  // Each case compares the whole file, so a stray change anywhere fails it. In the case with two
  // 'D' lines, the second stands between "M 0 3011" and its 'G'; a line put there would be inside
  // the mobile's group, so the new one goes after the first. An exit to -1 counts as free, and its
  // old lines, keywords included, are replaced.
  const struct {
    const char *what;
    std::string bytes;
    std::vector<planned_edit> edits;
    std::string expected;
  } cases[] = {
      {"after the last exit, before the extra description",
       town,
       {west_gate()},
       replaced(town, "#3001", "E\n", west_door + "E\n")},
      {"before the first exit of a higher direction",
       town,
       {exit_edit(3001, 1, 4201)},
       replaced(town, "#3001", "D2\n", "D1\n\n~\n~\n0 0 4201\nD2\n")},
      {"a room without exits: before its S",
       town,
       {exit_edit(3002, 4, 3001)},
       replaced(town, "#3002", "S\n", "D4\n\n~\n~\n0 0 3001\nS\n")},
      {"a door reset at the head of #RESETS",
       town,
       {west_gate(), door_edit(3001, 3, 2)},
       replaced(replaced(town, "#3001", "E\n", west_door + "E\n"), "#RESETS",
                "* the town", locked + "* the town")},
      {"a door reset after a 'D' line that no 'G' or 'E' follows",
       replaced(town, "#RESETS", "S\n\n#$",
                "D 0 3001 0 1\nM 0 3011 1 3001\nD 0 3001 2 1\nG 0 3021 1\n"
                "S\n\n#$"),
       {west_gate(), door_edit(3001, 3, 2)},
       replaced(replaced(town, "#3001", "E\n", west_door + "E\n"), "#RESETS",
                "S\n\n#$",
                "D 0 3001 0 1\n" + locked +
                    "M 0 3011 1 3001\nD 0 3001 2 1\nG 0 3021 1\nS\n\n#$")},
      {"a #RESETS of its own after the #ROOMS",
       replaced(town, "#0",
                "\n#RESETS\n* the town\nM 0 3010 1 3002\n"
                "G 0 3020 1\nS\n",
                ""),
       {west_gate(), door_edit(3001, 3, 2)},
       replaced(replaced(town, "#3001", "E\n", west_door + "E\n"), "#0\n",
                "\n#RESETS\n* the town\nM 0 3010 1 3002\nG 0 3020 1\nS\n",
                "\n\n#RESETS\n" + locked + "S\n")},
      {"lines that lead nowhere give their place",
       replaced(town, "#3002", "S\n", "D1\n~\nold~\n0 0 -1\nS\n"),
       {exit_edit(3002, 1, 3001)},
       replaced(town, "#3002", "S\n", "D1\n\n~\n~\n0 0 3001\nS\n")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The edits are applied in the order of the list, and a later one sees what an earlier one
    // did: the door reset on exit 3 of #3001 fits because west_gate() comes before it.
    edited_bytes edited = with_edits(c.bytes, c.edits);
    EXPECT_EQ(edited.bytes, c.expected);
    EXPECT_EQ(edited.made.size(), c.edits.size());
    EXPECT_TRUE(edited.skipped.empty());
  }
}

TEST(planned_edits_test, the_files_line_ends_are_kept) {
  std::string crlf;
  // Each LF of the town becomes CR LF, so that any line end the edits add must follow the file and
  // not their own habit.
  for (char c : town) {
    if (c == '\n')
      crlf += "\r\n";
    else
      crlf.push_back(c);
  }
  edited_bytes edited = with_edits(crlf, {west_gate(), door_edit(3001, 3, 2)});
  EXPECT_NE(edited.bytes.find("E\r\naltar~\r\n"), std::string::npos);
  EXPECT_NE(edited.bytes.find("0 0 3003\r\nD3\r\n\r\n~\r\ngate~\r\n"
                              "1 3020 4201\r\nE\r\n"),
            std::string::npos);
  // The text ends in the star of "* the town", which proves that the reset went in above the
  // comment, directly under the block's name.
  EXPECT_NE(edited.bytes.find("#RESETS\r\nD 0 3001 3 2  * The Temple\r\n* "),
            std::string::npos);
  // In a CR LF file two LFs can touch only where a blank line was added without its CR. The empty
  // description of the west door adds such a blank line, so the check has something to catch.
  EXPECT_EQ(edited.bytes.find("\n\n"), std::string::npos); // no bare LF
}

TEST(planned_edits_test, a_change_that_no_longer_fits_is_left_out) {
  // The same fields as the added exit, but asked to come out of a town that has no exit 3 in that
  // room.
  planned_edit removal = west_gate();
  removal.kind = edit_kind::remove_exit;
  // Exit 0 of #3001 is there, but the town has no 'D' line for it, so the missing reset is what
  // must be reported.
  planned_edit unset = door_edit(3001, 0, 1);
  unset.kind = edit_kind::remove_door_reset;
  // The town decides each reason: #3099 is no room of it, exit 2 of #3001 already leads to 3003,
  // and that exit has door type 0, so a door reset has nothing to act on.
  const struct {
    const char *what;
    planned_edit edit;
    const char *why;
  } cases[] = {
      {"the room is gone", exit_edit(3099, 3, 4201), "Room Gone"},
      {"the exit leads somewhere now", exit_edit(3001, 2, 4201),
       "Exit Used Now"},
      {"a door reset for an exit the room lacks", door_edit(3001, 3, 0),
       "Exit Gone"},
      {"a door reset for an exit without a door", door_edit(3001, 2, 0),
       "Exit Has No Door"},
      {"the exit to take out is not there", removal, "Exit Gone"},
      {"the door reset to take out is not there", unset, "Door Reset Gone"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters. With west_gate() first, the room would have its west exit, and both the
    // door reset and the removal on direction 3 would fit instead of being left out.
    edited_bytes edited = with_edits(town, {c.edit, west_gate()});
    // The change after it is still made.
    EXPECT_EQ(edited.bytes, replaced(town, "#3001", "E\n", west_door + "E\n"));
    ASSERT_EQ(edited.skipped.size(), 1u);
    EXPECT_EQ(edited.skipped[0].why, c.why);
    // The skipped entry carries the edit itself, so a caller can tell which of several changes was
    // left out.
    EXPECT_TRUE(same_edit(edited.skipped[0].edit, c.edit));
    ASSERT_EQ(edited.made.size(), 1u);
  }
  // Bytes that do not read take no change.
  edited_bytes broken = with_edits("#ROOMS\n#3001\n", {west_gate()});
  EXPECT_EQ(broken.bytes, "#ROOMS\n#3001\n");
  ASSERT_EQ(broken.skipped.size(), 1u);
  EXPECT_EQ(broken.skipped[0].why, "File Does not Read");
}

TEST(planned_edits_test, the_reverse_takes_each_change_back_byte_for_byte) {
  // The first plan has two changes that depend on each other, the second adds the first exit of a
  // room that had none.
  const std::vector<planned_edit> plans[] = {
      {west_gate(), door_edit(3001, 3, 2)},
      {exit_edit(3002, 4, 3001)},
  };
  for (const auto &plan : plans) {
    edited_bytes made = with_edits(town, plan);
    ASSERT_EQ(made.made.size(), plan.size());
    std::vector<planned_edit> back;
    // The changes are taken back last first, as the later ones rest on the earlier: the door reset
    // goes before its exit. The reverses are built from the edits in "made", not from the plan.
    for (auto edit = made.made.rbegin(); edit != made.made.rend(); ++edit)
      back.push_back(reverse_edit(*edit));
    edited_bytes undone = with_edits(made.bytes, back);
    EXPECT_EQ(undone.bytes, town);
    ASSERT_EQ(undone.made.size(), plan.size());
    // And the removals' reverses put the very lines back.
    std::vector<planned_edit> again;
    // Turning the order again gives the exit first and its door reset second. Left in the order of
    // the removals, the door reset would come first and be skipped with "Exit Gone".
    for (auto edit = undone.made.rbegin(); edit != undone.made.rend(); ++edit)
      again.push_back(reverse_edit(*edit));
    EXPECT_EQ(with_edits(town, again).bytes, made.bytes);
  }
  // A removal leaves an exit that someone changed since.
  edited_bytes made = with_edits(town, {west_gate()});
  // The removal remembers the exit as it was made, with the keyword "gate". The file below says
  // "portcullis" in that place, so the exit is no longer the one that was added and has to stay.
  planned_edit removal = reverse_edit(made.made[0]);
  std::string changed = replaced(made.bytes, "D3", "gate~", "portcullis~");
  edited_bytes kept = with_edits(changed, {removal});
  EXPECT_EQ(kept.bytes, changed);
  ASSERT_EQ(kept.skipped.size(), 1u);
  EXPECT_EQ(kept.skipped[0].why, "Exit Changed");
}

TEST(planned_edits_test, words_for_a_change) {
  EXPECT_EQ(edit_words(west_gate()), "the Exit West of #3001");
  EXPECT_EQ(edit_words(door_edit(3001, 4, 0)), "the Door Reset of #3001 Up");
  // One edit is used for three kinds, and the values of the earlier ones stay in it. At the end
  // object is still 3021, yet the words name room 3002, so each kind has to pick its own fields.
  planned_edit line;
  line.kind = edit_kind::remove_reset;
  line.letter = 'M';
  line.arg1 = 3010;
  EXPECT_EQ(edit_words(line), "the M Reset of #3010");
  line.kind = edit_kind::key_to_nowhere;
  line.object = 3021;
  EXPECT_EQ(edit_words(line), "the Key of #3021");
  line.kind = edit_kind::set_exit_door;
  line.room = 3002;
  line.direction = 2;
  EXPECT_EQ(edit_words(line), "the Door South of #3002");
}

// A village with what other files name: a door with its reset, a
// container's key, mobiles with their groups, shop and special lines.
const std::string village = "#AREA {5 20} Village~\n"
                            "\n"
                            "#OBJECTS\n"
                            "#3021\n"
                            "chest~\n"
                            "a chest~\n"
                            "A chest stands here.~\n"
                            "~\n"
                            "15 0 1\n"
                            "0 0 3020 0\n"
                            "1 10 0\n"
                            "#0\n"
                            "\n"
                            "#ROOMS\n"
                            "#3001\n"
                            "The Temple~\n"
                            "A temple.\n"
                            "~\n"
                            "30 0 0\n"
                            "D0\n"
                            "~\n"
                            "door~\n"
                            "1 3020 3002\n"
                            "D2\n"
                            "~\n"
                            "~\n"
                            "0 0 3003\n"
                            "S\n"
                            "#3002\n"
                            "A Street~\n"
                            "A street.\n"
                            "~\n"
                            "30 0 1\n"
                            "D2\n"
                            "~\n"
                            "~\n"
                            "0 0 3001\n"
                            "S\n"
                            "#0\n"
                            "\n"
                            "#RESETS\n"
                            "D 0 3001 0 1\n"
                            "M 0 3010 1 3002\n"
                            "O 0 3021 1 3002\n"
                            "G 0 3020 1\n"
                            "E 0 3022 1 5\n"
                            "M 0 3011 1 3001\n"
                            "G 0 3020 1\n"
                            "S\n"
                            "\n"
                            "#SHOPS\n"
                            "3010 1 0 0 0 0 100 100 0 23 ; the baker\n"
                            "3011 2 0 0 0 0 100 100\n"
                            "  0 23\n"
                            "0\n"
                            "\n"
                            "#SPECIALS\n"
                            "M 3010 spec_cast_mage\n"
                            "M 3011 spec_thief\n"
                            "S\n"
                            "\n"
                            "#$\n";

// Room 0 and direction 0 are left as they are for kinds that name no exit. Direction 0 is also a
// real one, "D0", so it is the room that tells whether an exit is meant.
planned_edit change(edit_kind kind, int16_t room = 0, int16_t direction = 0) {
  planned_edit edit;
  edit.kind = kind;
  edit.room = room;
  edit.direction = direction;
  return edit;
}

// The target is not a new value but what the exit must lead to now; 3005 in place of 3001 gives
// "Exit Changed". Door type and key are written over the old ones, while the keywords are used
// just when the exit has none: "door" stays although "gate" is given.
planned_edit door_change(int16_t room, int16_t direction, int16_t to,
                         int16_t door_type, int16_t key, const char *words) {
  planned_edit edit = change(edit_kind::set_exit_door, room, direction);
  edit.to_room = to;
  edit.door_type = door_type;
  edit.key = key;
  edit.keywords = words;
  return edit;
}

// The line is found by its letter and its numbers together: 'M' 3010 with 2 in place of 1 is
// "Reset Gone". A 'G' line has two numbers, so its third is given as -1.
planned_edit reset_removal(char letter, int16_t arg1, int16_t arg2,
                           int16_t arg3) {
  planned_edit edit = change(edit_kind::remove_reset);
  edit.letter = letter;
  edit.arg1 = arg1;
  edit.arg2 = arg2;
  edit.arg3 = arg3;
  return edit;
}

// The mobile's number is enough to find its shop or special line; the rest of the line need not be
// known.
planned_edit line_removal(edit_kind kind, int16_t mobile) {
  planned_edit edit = change(kind);
  edit.mobile = mobile;
  return edit;
}

// Room and direction find the 'D' line, and the state is the new value to write there.
planned_edit state_change(int16_t room, int16_t direction, int16_t state) {
  planned_edit edit = change(edit_kind::set_door_reset_state, room, direction);
  edit.state = state;
  return edit;
}

// The target given is the present one, checked before -1 is written: 3004 for an exit that leads
// to 3003 is refused.
planned_edit to_nowhere(int16_t room, int16_t direction, int16_t to) {
  planned_edit edit = change(edit_kind::exit_to_nowhere, room, direction);
  edit.to_room = to;
  return edit;
}

// The key given is the one that must be there now, and -1 takes its place. An exit is named by
// room and direction with object 0, a container by its object with room 0; for the chest the key
// is the third number of "0 0 3020 0".
planned_edit key_gone(int16_t room, int16_t direction, int16_t object,
                      int16_t key) {
  planned_edit edit = change(edit_kind::key_to_nowhere, room, direction);
  edit.object = object;
  edit.key = key;
  return edit;
}

// The whole change, made, taken back by its reverse and made again by
// the reverse of that.
TEST(planned_edits_test, doors_numbers_and_lines_change_in_place_and_back) {
  // The group of 'M' 3010 is the 'G' and 'E' after the 'O' line, up to the next 'M'; the 'O'
  // between them stays. "G 0 3020 1" stands twice in the village, and the removal takes the first.
  const struct {
    const char *what;
    planned_edit edit;
    std::string expected;
  } cases[] = {
      {"a door for an exit without keywords",
       door_change(3002, 2, 3001, 1, 3020, "gate"),
       replaced(village, "#3002", "~\n~\n0 0 3001", "~\ngate~\n1 3020 3001")},
      {"a door for an exit with keywords keeps them",
       door_change(3001, 0, 3002, 2, 3099, "gate"),
       replaced(village, "#3001", "1 3020 3002", "2 3099 3002")},
      {"the state of a door reset", state_change(3001, 0, 2),
       replaced(village, "#RESETS", "D 0 3001 0 1", "D 0 3001 0 2")},
      {"an exit to nowhere", to_nowhere(3001, 2, 3003),
       replaced(village, "#3001", "0 0 3003", "0 0 -1")},
      {"an exit's key", key_gone(3001, 0, 0, 3020),
       replaced(village, "#3001", "1 3020 3002", "1 -1 3002")},
      {"a container's key", key_gone(0, 0, 3021, 3020),
       replaced(village, "#3021", "0 0 3020 0", "0 0 -1 0")},
      {"an M with its group, not the O between",
       reset_removal('M', 3010, 1, 3002),
       replaced(replaced(village, "#RESETS", "M 0 3010 1 3002\n", ""),
                "#RESETS", "G 0 3020 1\nE 0 3022 1 5\n", "")},
      {"a G line alone", reset_removal('G', 3020, 1, -1),
       replaced(village, "#RESETS", "G 0 3020 1\n", "")},
      {"an O line", reset_removal('O', 3021, 1, 3002),
       replaced(village, "#RESETS", "O 0 3021 1 3002\n", "")},
      {"a shop line over two lines",
       line_removal(edit_kind::remove_shop_line, 3011),
       replaced(village, "#SHOPS", "3011 2 0 0 0 0 100 100\n  0 23\n", "")},
      {"a special line", line_removal(edit_kind::remove_special_line, 3010),
       replaced(village, "#SPECIALS", "M 3010 spec_cast_mage\n", "")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    edited_bytes made = with_edits(village, {c.edit});
    EXPECT_EQ(made.bytes, c.expected);
    ASSERT_EQ(made.made.size(), 1u);
    // The edit in "made" counts as the same as the one asked for, though it must also hold what
    // the change replaced.
    EXPECT_TRUE(same_edit(made.made[0], c.edit));
    // The reverse has to come from the made edit. For "1 3020 3002" changed to "2 3099 3002", the
    // asked edit knows nothing of the 1 and the 3020 that must return.
    edited_bytes undone = with_edits(made.bytes, {reverse_edit(made.made[0])});
    EXPECT_EQ(undone.bytes, village);
    ASSERT_EQ(undone.made.size(), 1u);
    EXPECT_EQ(with_edits(village, {reverse_edit(undone.made[0])}).bytes,
              made.bytes);
  }
}

// A comment before a line, or after it, stays on its side when the line
// comes out and goes back.
TEST(planned_edits_test, removed_lines_go_back_beside_their_comments) {
  // One comment stands before the 'M' line and one after the 'O' line. With the line gone, the
  // place left is next to a comment, and going back on its wrong side would still read the same
  // but differ in bytes.
  const std::string commented = replaced(
      replaced(village, "#RESETS", "M 0 3010 1 3002\n",
               "* the baker\nM 0 3010 1 3002\n"),
      "#RESETS", "O 0 3021 1 3002\n", "O 0 3021 1 3002\n* in the street\n");
  // The expected texts take out the reset lines alone, so both comments stay. The last special has
  // no line of its kind after it, just the closing "S", which it must come back in front of.
  const struct {
    const char *what;
    planned_edit edit;
    std::string expected;
  } cases[] = {
      {"an M after its comment, its group across an O",
       reset_removal('M', 3010, 1, 3002),
       replaced(replaced(commented, "#RESETS", "M 0 3010 1 3002\n", ""),
                "#RESETS", "G 0 3020 1\nE 0 3022 1 5\n", "")},
      {"an O before its comment", reset_removal('O', 3021, 1, 3002),
       replaced(commented, "#RESETS", "O 0 3021 1 3002\n", "")},
      {"the last special", line_removal(edit_kind::remove_special_line, 3011),
       replaced(commented, "#SPECIALS", "M 3011 spec_thief\n", "")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    edited_bytes made = with_edits(commented, {c.edit});
    EXPECT_EQ(made.bytes, c.expected);
    ASSERT_EQ(made.made.size(), 1u);
    // Comparing bytes is what shows the side: 'M' 3010 has to return below "* the baker", and 'O'
    // 3021 above "* in the street".
    EXPECT_EQ(with_edits(made.bytes, {reverse_edit(made.made[0])}).bytes,
              commented);
  }
}

TEST(planned_edits_test, a_change_of_what_changed_since_is_left_out) {
  // This door is made in a copy of the village. Its reverse is then tried on the village itself,
  // where exit 2 of #3002 still has no door.
  planned_edit made_door =
      with_edits(village, {door_change(3002, 2, 3001, 1, 3020, "gate")})
          .made[0];
  // Each edit misses by one thing: exit 2 of #3002 leads to 3001 and not 3005, the key of exit 0
  // is 3020 and not 3099, and no shop line is for 3012.
  const struct {
    const char *what;
    planned_edit edit;
    const char *why;
  } cases[] = {
      {"a door on an exit that leads elsewhere",
       door_change(3002, 2, 3005, 1, 0, ""), "Exit Changed"},
      {"a door on an exit the room lacks", door_change(3002, 0, 3001, 1, 0, ""),
       "Exit Gone"},
      // Its reverse finds the exit without the door it gave.
      {"a door taken back that is not there", reverse_edit(made_door),
       "Door Changed"},
      {"the state of a door reset not there", state_change(3002, 2, 1),
       "Door Reset Gone"},
      {"an exit that leads elsewhere now", to_nowhere(3001, 2, 3004),
       "Exit Changed"},
      {"a key changed since", key_gone(3001, 0, 0, 3099), "Key Changed"},
      {"a container gone", key_gone(0, 0, 3029, 3020), "Object Gone"},
      {"a reset gone", reset_removal('M', 3010, 2, 3002), "Reset Gone"},
      {"a shop line gone", line_removal(edit_kind::remove_shop_line, 3012),
       "Line Gone"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    edited_bytes edited = with_edits(village, {c.edit});
    EXPECT_EQ(edited.bytes, village);
    ASSERT_EQ(edited.skipped.size(), 1u);
    EXPECT_EQ(edited.skipped[0].why, c.why);
  }
}

} // namespace
