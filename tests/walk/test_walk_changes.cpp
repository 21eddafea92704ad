// The commands that change the area: mpurge, opurge and rcreate.
#include <string>
#include <vector>

#include "tests/walk/walk_fixture.h"

namespace {

using walk_change_test = walk_test;

// The arg1 of each reset of a list, in order.
std::vector<int> reset_vnums(const reset_class *list) {
  // The letters come from a separate walk over the same list, so equal positions in the two
  // results describe the same reset. An empty list gives an empty vector.
  std::vector<int> vnums;
  for (const reset_class *reset = list; reset != nullptr; reset = reset->next)
    vnums.push_back(reset->arg1);
  return vnums;
}

// Guards are counted in reset order, and "2.guard" picks the second M of 3000. A group is an M
// with the E and G resets that follow it, up to the next M. Of the thirteen resets two go, the M
// 3000 and the G 3102 after it.
TEST_F(walk_change_test, mpurge_numbered_deletes_that_group_only) {
  std::vector<walk_step> steps = {{"mpurge 2.guard", "Ok.\n"}};
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  // The second guard's M and G went; the captain's group before it and
  // the M after it stay.
  EXPECT_EQ(reset_letters(mob_resets), "MEEGMEMMMMM");
  // Read beside the letters: M 3000, E 3100, E 3199, G 3101 are the first guard, M 3001, E 3105
  // the captain, and the M resets from 3999 on carry nothing. The later 3000 is a guard in another
  // room.
  EXPECT_EQ(reset_vnums(mob_resets),
            (std::vector<int>{3000, 3100, 3199, 3101, 3001, 3105, 3999, 3002,
                              3003, 3000, 3004}));
  // A purge takes resets out; the mobile's own record must survive, since other resets still name
  // it.
  EXPECT_NE(find_mob(3000), nullptr);
}

// Without a number the first match goes. Its four resets 3000, 3100, 3199 and 3101 leave together,
// so no E or G is left behind to attach itself to another mobile. The second guard with its bag,
// 3000 and 3102, is now near the front.
TEST_F(walk_change_test, mpurge_first_guard_with_its_equipment) {
  std::vector<walk_step> steps = {{"mp guard", "Ok.\n"}};
  walk(steps);
  EXPECT_EQ(
      reset_vnums(mob_resets),
      (std::vector<int>{3001, 3105, 3000, 3102, 3999, 3002, 3003, 3000, 3004}));
}

// The word "all" is taken in capitals or small letters. The look between the two purges shows the
// room with its objects but no mobiles, and the second purge shows that a room with nothing left
// to delete still answers Ok.
TEST_F(walk_change_test, mpurge_all_empties_this_room_only) {
  std::vector<walk_step> steps = {
      {"mpurge ALL", "Ok.\n"},
      {"look",
       " [300] The Gate [DARK] [INDOORS] <city>\n"
       "[Exits: north south west up down]\n"
       "A big gate stands here.\n"
       "(Invis) (Red Aura) (Magical) (Glowing) (Humming) A breastplate lies "
       "here.\n"
       "A leather bag is here.\n"
       "A wooden box sits here.\n"
       "A statue of a guard stands here.\n"
       "(Object #3198 - Not in Area)\n"},
      {"mpurge all", "Ok.\n"}};
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  // Nine of the thirteen resets belonged to room 300. The four that stay load mobiles elsewhere,
  // among them one more guard.
  EXPECT_EQ(reset_vnums(mob_resets),
            (std::vector<int>{3002, 3003, 3000, 3004}));
  EXPECT_EQ(reset_letters(mob_resets), "MMMM");
  EXPECT_NE(find_mob(3001), nullptr);
}

// After the purge the bag can no longer be looked into, because its reset in the room is gone. The
// three put resets that fill it stay in their own list, and so does the object record 3102, which
// the reset left in room 301 still uses.
TEST_F(walk_change_test, opurge_all_leaves_objects_and_put_resets) {
  std::vector<walk_step> steps = {
      {"opurge all", "Ok.\n"},
      {"look in bag", "You do not see that here.\n"},
      {"opurge All", "Ok.\n"}};
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  EXPECT_EQ(reset_vnums(obj_resets), (std::vector<int>{3102, 3106}));
  EXPECT_EQ(reset_vnums(put_resets), (std::vector<int>{3105, 3106, 3197}));
  EXPECT_NE(find_obj(3102), nullptr);
}

// The count runs over the objects of the room and skips mobiles: two guards stand here, yet
// "2.guard" finds nothing, as the statue is the one object of that name. "sack" and "bag" name the
// same object, so once the first is purged the second is not found.
TEST_F(walk_change_test, opurge_numbered_object) {
  std::vector<walk_step> steps = {{"opurge 2.guard", "That isn't here.\n"},
                                  {"op sack", "Ok.\n"},
                                  {"opurge bag", "That isn't here.\n"},
                                  {"opurge guard", "Ok.\n"}};
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  // The bag of room 301 is another reset and stays.
  EXPECT_EQ(reset_vnums(obj_resets),
            (std::vector<int>{3100, 3103, 3198, 3102, 3106}));
}

// Rooms 300 to 304 exist, so the new room gets 305, the lowest free vnum. The command leaves the
// walker in room 300, which is why "east" is needed to see the new room. The output of "west" is
// filled in below, because it differs from the view at the start.
TEST_F(walk_change_test, rcreate_links_both_ways_and_stays) {
  std::vector<walk_step> steps = {
      {"rcreate e", "Ok.\n"},
      {"east", " [305] A Room <city>\n[Exits: west]\nYou see an empty room.\n"},
      {"west", ""}};
  // The view of room 300 now lists its new east exit.
  std::string view = view_300;
  // 11 is the length of "north south". Exits are listed in direction order, so east goes between
  // the two.
  view.replace(view.find("north south"), 11, "north east south");
  steps[2].output = view;
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  room_class *gate = find_room(300);
  room_class *created = find_room(305);
  ASSERT_NE(created, nullptr);
  // A new room goes to the head of the list.
  EXPECT_EQ(room_list, created);
  // Exits are indexed by direction: 1 is east and 3 is west.
  EXPECT_EQ(gate->exits[1].to_room, 305);
  // The exit had this description before it had a destination, and linking it must not wipe the
  // text.
  EXPECT_STREQ(gate->exits[1].description, "A blank wall.");
  EXPECT_EQ(created->exits[3].to_room, 300);
  // A destination of 0 means that the exit leads nowhere; the new room opens on its west side
  // alone.
  for (int d : {0, 1, 2, 4, 5})
    EXPECT_EQ(created->exits[d].to_room, 0) << d;
}

// Creating a room over an existing exit changes where the exit leads and reports the old and new
// vnums, first 301 to 305, then 305 to 306. The door type and the locked reset belong to the side
// of room 300, so walking north still prints the door text.
TEST_F(walk_change_test, rcreate_replaces_a_destination_and_keeps_the_door) {
  std::vector<walk_step> steps = {
      {"r north", "The exit north led to room #301; it now leads to room "
                  "#305.\nOk.\n"},
      {"rc north", "The exit north led to room #305; it now leads to room "
                   "#306.\nOk.\n"},
      {"north", "* You just passed through a door of type Door.\n"
                "* It had been reset to Locked.\n"
                " [306] A Room <city>\n[Exits: south]\nYou see an empty "
                "room.\n"}};
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  EXPECT_EQ(find_room(300)->exits[0].to_room, 306);
  EXPECT_EQ(find_room(300)->exits[0].door_type, 1);
  // The rooms that were replaced keep their own way back: 301 and 305 still lead south to 300,
  // although its north exit now goes to 306.
  EXPECT_EQ(find_room(305)->exits[2].to_room, 300);
  EXPECT_EQ(find_room(306)->exits[2].to_room, 300);
  EXPECT_EQ(find_room(301)->exits[2].to_room, 300);
}

// The six rooms get vnums 305 to 310 in the order of the commands. The text is not compared here,
// just the links.
TEST_F(walk_change_test, rcreate_opposites) {
  walk({{"rcreate up", "Ok.\n"},
        {"rcreate west", "Ok.\n"},
        {"rcreate s", "Ok.\n"},
        {"rcreate d", "Ok.\n"},
        {"rcreate n", "Ok.\n"},
        {"rcreate e", "Ok.\n"}});
  // Indexed north, east, south, west, up, down: 0 pairs with 2, 1 with 3, and 4 with 5.
  const int opposite[6] = {2, 3, 0, 1, 5, 4};
  // Up was typed first and so index 4 holds 305; east was typed last and index 1 holds 310.
  const int made[6] = {309, 310, 307, 306, 305, 308}; // by direction
  for (int d = 0; d < 6; d++) {
    SCOPED_TRACE(d);
    EXPECT_EQ(find_room(300)->exits[d].to_room, made[d]);
    // Stops the test before the next line would follow a null pointer.
    ASSERT_NE(find_room(made[d]), nullptr);
    EXPECT_EQ(find_room(made[d])->exits[opposite[d]].to_room, 300);
  }
}

// A direction must be in small letters and stand alone; a capital, a second word or a number is
// refused. The room count proves that no refusal left a room behind.
TEST_F(walk_change_test, rcreate_refuses_wrong_arguments) {
  std::vector<walk_step> steps = {
      {"rcreate", "Rcreate in which direction?\n"},
      {"rcreate North", "Rcreate argument must be a direction.\n"},
      {"rcreate north now", "Rcreate argument must be a direction.\n"},
      {"rcreate 2", "Rcreate argument must be a direction.\n"}};
  EXPECT_EQ(walk(steps), walk_transcript(view_300, steps));
  EXPECT_EQ(count_rooms(), 5);
}

// Area 327 owns the vnums from 32700, but a 16-bit vnum ends at 32767. That leaves 68 places
// instead of a hundred, and the loop fills them all.
TEST_F(walk_change_test, rcreate_without_a_free_vnum_creates_nothing) {
  clear_records();
  area.area_number = 327;
  // Counting down makes 32700 the last room created, which puts it at the head of the list, where
  // the walk starts. The counter is an int so that the cast is the one place where the width
  // matters.
  for (int vnum = 32767; vnum >= 32700; vnum--)
    new room_class(static_cast<int16_t>(vnum));
  std::vector<walk_step> steps = {
      {"rcreate n", "No free vnum is left for a new room.\n"}};
  std::string entry = " [32700] *No Title* <city>\n[Exits: none]\n\n";
  EXPECT_EQ(walk(steps), walk_transcript(entry, steps));
  EXPECT_EQ(count_rooms(), 68);
  // The failed command must not leave a half-made link either.
  EXPECT_EQ(find_room(32700)->exits[0].to_room, 0);
}

} // namespace
