// Records, the nine lists, lookups, vnum allocation, sorting and closing.
#include <random>
#include <vector>

#include "area/records.h"
#include "area/tokenizer.h"
#include "tests/area/area_fixture.h"

namespace {

using records_test = area_test;

// Gives the node pointers in list order, so that comparing two results checks identity and order,
// not just equal contents. It is a snapshot: later relinking does not change it, which the sorting
// tests use to rebuild a list.
template <typename record> std::vector<record *> nodes_of(record *head) {
  std::vector<record *> nodes;
  for (record *p = head; p != nullptr; p = p->next)
    nodes.push_back(p);
  return nodes;
}

std::vector<char> letters_of(reset_class *head) {
  std::vector<char> letters;
  for (reset_class *p = head; p != nullptr; p = p->next)
    letters.push_back(p->command);
  return letters;
}

// The sorting procedure of the original program, quadratic but plainly
// right: the first smallest record to the head, then swap the first
// adjacent pair whose second vnum is strictly smaller, from the start,
// until there is none.
template <typename record> void slow_sort(record *&list) {
  // The loops below read list->next without a check, so an empty list has to leave here.
  if (list == nullptr)
    return;
  record *smallest = list;
  // Stays null when the head is already the smallest, and then nothing is moved.
  record *before_smallest = nullptr;
  for (record *before = list; before->next != nullptr; before = before->next)
    if (before->next->vnum < smallest->vnum) {
      smallest = before->next;
      before_smallest = before;
    }
  // With vnums 5 3 4 3 the first 3 is unlinked and put in front, giving 3 5 4 3. The strict
  // comparison above passes over the second 3, which keeps equal vnums in their order.
  if (before_smallest != nullptr) {
    before_smallest->next = smallest->next;
    smallest->next = list;
    list = smallest;
  }
  // The head is already smallest, so pairs are looked at from the second node on and each has a
  // node before it to relink. From 3 5 4 3 the passes give 3 4 5 3, then 3 4 3 5, then 3 3 4 5,
  // and one more pass without a swap ends the loop.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (record *before = list;
         before->next != nullptr && before->next->next != nullptr;
         before = before->next) {
      record *first = before->next;
      record *second = first->next;
      if (second->vnum < first->vnum) {
        // first must take over the rest of the list before second->next is overwritten, or the
        // nodes behind the pair would be lost.
        first->next = second->next;
        second->next = first;
        before->next = second;
        swapped = true;
        break;
      }
    }
  }
}

// The candidate loop of the original program with the bounds of this one.
template <typename record>
int16_t slow_first_free(record *list, int16_t area_number) {
  // An int, because the values leave the range of int16_t: area 328 starts at 32800 and must fail
  // the loop test at once, and the step past 32767 must end the loop, not wrap.
  int candidate = area_number * 100;
  if (candidate < 1)
    candidate = 1;
  for (; candidate <= 32767; candidate++) {
    bool taken = false;
    for (record *p = list; p != nullptr; p = p->next)
      if (p->vnum == candidate)
        taken = true;
    if (!taken)
      return static_cast<int16_t>(candidate);
  }
  return -1;
}

TEST_F(records_test, new_records_have_their_defaults_at_the_head) {
  mob_class *first = new mob_class(7);
  // Constructing a record is enough to link it; no separate insert call is made.
  mob_class *mob = new mob_class(8);
  EXPECT_EQ(mob_list, mob);
  EXPECT_EQ(mob->next, first);
  EXPECT_EQ(mob->names, nullptr);
  EXPECT_EQ(mob->look_description, nullptr);
  EXPECT_EQ(mob->affect_flags, 0u);
  EXPECT_EQ(mob->action_flags, 0u);
  EXPECT_EQ(mob->level, 1);
  EXPECT_EQ(mob->alignment, 0);
  EXPECT_EQ(mob->sex, 1);
  EXPECT_EQ(mob->special_function, nullptr);
  EXPECT_EQ(mob->shop, nullptr);

  obj_class *obj = new obj_class(9);
  EXPECT_EQ(obj_list, obj);
  EXPECT_EQ(obj->next, nullptr);
  EXPECT_EQ(obj->object_flags, 0u);
  EXPECT_EQ(obj->wear_flags, 1u);
  EXPECT_EQ(obj->item_type, 5);
  EXPECT_EQ(obj->weight, 5);
  for (int16_t value : obj->values)
    EXPECT_EQ(value, 0);
  EXPECT_EQ(obj->applies, nullptr);
  EXPECT_EQ(obj->extra_descriptions, nullptr);

  room_class *room = new room_class(10);
  EXPECT_EQ(room_list, room);
  EXPECT_EQ(room->room_flags, 0u);
  EXPECT_EQ(room->sector_type, 1);
  for (const exit_entry &exit : room->exits) {
    EXPECT_EQ(exit.to_room, 0);
    EXPECT_EQ(exit.key, 0);
    EXPECT_EQ(exit.door_type, 0);
    EXPECT_EQ(exit.keywords, nullptr);
    EXPECT_EQ(exit.description, nullptr);
  }

  help_class *help = new help_class(3);
  EXPECT_EQ(help_list, help);
  EXPECT_EQ(help->level, 3);

  shop_entry *shop = mob->new_shop();
  EXPECT_EQ(mob->shop, shop);
  for (int16_t type : shop->buy_types)
    EXPECT_EQ(type, 0);
  EXPECT_EQ(shop->profit_buy, 100);
  EXPECT_EQ(shop->profit_sell, 100);
  EXPECT_EQ(shop->open_hour, 0);
  EXPECT_EQ(shop->close_hour, 23);
  // Moved away from its default so that a second call handing back the same shop would show 6
  // here, not 0.
  shop->open_hour = 6;
  EXPECT_EQ(mob->new_shop()->open_hour, 0); // the old one is replaced
}

TEST_F(records_test, destructors_unlink_from_head_middle_and_tail) {
  for (int16_t vnum = 1; vnum <= 4; vnum++)
    new room_class(vnum); // list 4 3 2 1
  delete find_room(3);
  EXPECT_EQ(
      nodes_of(room_list),
      (std::vector<room_class *>{find_room(4), find_room(2), find_room(1)}));
  // In the remaining 4 2 1 these are the tail and the head. The 2 must end up as the head with a
  // null next, so both removals have to mend the links around it.
  delete find_room(1);
  delete find_room(4);
  ASSERT_NE(room_list, nullptr);
  EXPECT_EQ(room_list->vnum, 2);
  EXPECT_EQ(room_list->next, nullptr);

  mob_class *mob = new mob_class(5);
  mob->names = copy_text("guard");
  mob->special_function = copy_text("spec_guard");
  mob->new_shop();
  delete mob; // the shop goes with it; the sanitizer run checks the frees
  EXPECT_EQ(mob_list, nullptr);
}

TEST_F(records_test, resets_go_to_the_list_of_their_letter) {
  struct case_t {
    char letter;
    reset_class **list;
  } cases[] = {{'M', &mob_resets},   {'G', &mob_resets}, {'E', &mob_resets},
               {'O', &obj_resets},   {'P', &put_resets}, {'D', &door_resets},
               {'R', &random_resets}};
  for (const case_t &c : cases) {
    // The result is the address of the head variable, not the first node, so a caller can also
    // append to an empty list by changing the head.
    EXPECT_EQ(reset_list_of(c.letter), c.list) << c.letter;
    reset_class *reset = append_reset(c.letter);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->command, c.letter);
    EXPECT_EQ(reset->arg1, 0);
    EXPECT_EQ(reset->arg2, 1);
    EXPECT_EQ(reset->arg3, 0);
    // M, G and E share one list, so for the later letters this shows that the reset went behind
    // the earlier ones.
    EXPECT_EQ(nodes_of(*c.list).back(), reset) << c.letter;
  }
  EXPECT_EQ(letters_of(mob_resets), (std::vector<char>{'M', 'G', 'E'}));
  EXPECT_EQ(reset_list_of('X'), nullptr);
  EXPECT_EQ(append_reset('X'), nullptr);
  // An unknown letter gives null even with a valid node to insert after.
  EXPECT_EQ(insert_reset_after('x', mob_resets), nullptr);

  // The destructor changes the head variable itself, so door_resets can be read again right after
  // the delete.
  delete door_resets;
  EXPECT_EQ(door_resets, nullptr);
  delete mob_resets->next; // the G in the middle
  EXPECT_EQ(letters_of(mob_resets), (std::vector<char>{'M', 'E'}));
}

TEST_F(records_test, insert_after_joins_the_group_and_append_the_last) {
  reset_class *first_m = append_reset('M');
  reset_class *second_m = append_reset('M');
  // Goes directly behind first_m, giving M G M, where an append would have put it behind second_m.
  reset_class *g = insert_reset_after('G', first_m);
  EXPECT_EQ(nodes_of(mob_resets),
            (std::vector<reset_class *>{first_m, g, second_m}));
  reset_class *e = append_reset('E');
  EXPECT_EQ(nodes_of(mob_resets).back(), e);
  // A reset of another list is no place for an M group member.
  reset_class *o = append_reset('O');
  // o is in obj_resets, while a G belongs in mob_resets. The new reset is therefore appended to
  // its own list, and o keeps its null next.
  reset_class *stray = insert_reset_after('G', o);
  EXPECT_EQ(nodes_of(mob_resets).back(), stray);
  EXPECT_EQ(o->next, nullptr);
  // With no node to insert after, the call acts as an append to the list of the letter.
  reset_class *null_after = insert_reset_after('D', nullptr);
  EXPECT_EQ(door_resets, null_after);
}

TEST_F(records_test, deleting_an_m_takes_its_group_only) {
  reset_class *loose_g = append_reset('G'); // before any M: no group
  reset_class *m1 = append_reset('M');
  append_reset('G');
  append_reset('E');
  reset_class *m2 = append_reset('M');
  reset_class *m2_e = append_reset('E');
  reset_class *m3 = append_reset('M');
  append_reset('G');
  append_reset('G');

  // A group runs from its M up to the next M, so m1 goes with the G and E behind it while m2 and
  // its E stay.
  delete_mob_reset_group(m1);
  EXPECT_EQ(nodes_of(mob_resets),
            (std::vector<reset_class *>{loose_g, m2, m2_e, m3, m3->next,
                                        m3->next->next}));
  delete_mob_reset_group(m3); // the last M: everything to the end
  EXPECT_EQ(nodes_of(mob_resets),
            (std::vector<reset_class *>{loose_g, m2, m2_e}));
  delete_mob_reset_group(m2_e); // a single E goes alone
  EXPECT_EQ(nodes_of(mob_resets), (std::vector<reset_class *>{loose_g, m2}));
  // Null is accepted and changes nothing.
  delete_mob_reset_group(nullptr);
  // m2 lost its E above, so it goes alone, and the G in front of it is still not counted as part
  // of its group.
  delete_mob_reset_group(m2);
  EXPECT_EQ(nodes_of(mob_resets), (std::vector<reset_class *>{loose_g}));
}

TEST_F(records_test, find_gives_the_record_nearer_the_head) {
  // Duplicate vnums are allowed. Records are linked at the head, so the one made last hides the
  // older one until it is deleted.
  mob_class *older = new mob_class(3001);
  mob_class *newer = new mob_class(3001);
  EXPECT_EQ(find_mob(3001), newer);
  EXPECT_EQ(find_mob(3002), nullptr);
  sort_by_vnum(mob_list);
  EXPECT_EQ(find_mob(3001), newer); // stable: still first
  delete newer;
  EXPECT_EQ(find_mob(3001), older);

  // Negative vnums are looked up as they stand, and -5 does not match 5.
  obj_class *obj = new obj_class(-5);
  EXPECT_EQ(find_obj(-5), obj);
  EXPECT_EQ(find_obj(5), nullptr);
  room_class *room = new room_class(1);
  new room_class(1);
  EXPECT_NE(find_room(1), room);
  EXPECT_EQ(find_room(2), nullptr);
}

TEST_F(records_test, first_free_vnum_skips_taken_and_zero_and_stops_at_limit) {
  // The search starts at the area number times 100, here 3000, and an empty list leaves that first
  // number free.
  EXPECT_EQ(first_free_vnum(mob_list, 30), 3000);
  EXPECT_EQ(first_free_vnum(mob_list, 0), 1); // never 0: "#0" ends a block
  EXPECT_EQ(first_free_vnum(mob_list, -1), 1);
  for (int16_t vnum = 3000; vnum < 3100; vnum++)
    new mob_class(vnum);
  EXPECT_EQ(first_free_vnum(mob_list, 30), 3100); // next hundred
  new obj_class(3000);
  EXPECT_EQ(first_free_vnum(obj_list, 30), 3001); // own kind only
  EXPECT_EQ(first_free_vnum(room_list, 30), 3000);

  // The search for area 0 starts at 1, so the taken 0 plays no part; 1 and 2 are taken and 3 is
  // the answer.
  new room_class(1);
  new room_class(2);
  new room_class(0);
  EXPECT_EQ(first_free_vnum(room_list, 0), 3);

  // The counter is an int because an int16_t can never exceed 32767 and the loop would not end.
  for (int vnum = 32700; vnum <= 32767; vnum++)
    new obj_class(static_cast<int16_t>(vnum));
  EXPECT_EQ(first_free_vnum(obj_list, 327), -1); // all of 32700..32767
  // Freeing the highest vnum shows that the limit itself may still be given out.
  delete find_obj(32767);
  EXPECT_EQ(first_free_vnum(obj_list, 327), 32767);
  EXPECT_EQ(first_free_vnum(obj_list, 328), -1); // 32800 is past the limit
}

TEST_F(records_test, first_free_vnum_equals_the_candidate_loop) {
  // A fixed seed gives the same sequence on each run, so the round number in a failure message is
  // enough to find the case again.
  std::mt19937 random(4711);
  for (int round = 0; round < 200; round++) {
    // Empties the lists, so that each round sees only its own records.
    area.close_area();
    int16_t area_number = static_cast<int16_t>(random() % 4);
    int count = static_cast<int>(random() % 120);
    // For area 2 the vnums fall in 190 to 319, on both sides of the starting number 200. For area
    // 0 they run from -10 to 119, which also covers the start at 1.
    for (int i = 0; i < count; i++) {
      // Dense around the area's vnums, with duplicates, zeros, negatives.
      int vnum = area_number * 100 + static_cast<int>(random() % 130) - 10;
      new mob_class(static_cast<int16_t>(vnum));
    }
    ASSERT_EQ(first_free_vnum(mob_list, area_number),
              slow_first_free(mob_list, area_number))
        << "round " << round;
  }
  area.close_area();
  // The only gap in this block is 32760. Area 327 starts inside it at 32700 and has to reach the
  // gap; area 326 starts at 32600, below the block, and gets that number at once.
  for (int vnum = 32650; vnum <= 32767; vnum++)
    if (vnum != 32760)
      new room_class(static_cast<int16_t>(vnum));
  for (int16_t area_number : {326, 327})
    EXPECT_EQ(first_free_vnum(room_list, area_number),
              slow_first_free(room_list, area_number));
}

TEST_F(records_test, sort_by_vnum_matches_the_swap_procedure) {
  std::mt19937 random(1234);
  for (int round = 0; round < 300; round++) {
    area.close_area();
    int count = static_cast<int>(random() % 60);
    int spread = 1 + static_cast<int>(random() % 8); // many equal vnums
    for (int i = 0; i < count; i++) {
      // A spread of 5 gives vnums from -2 to 2. The subtraction is done unsigned and may wrap, and
      // the cast to int16_t brings back the small negative number.
      new obj_class(static_cast<int16_t>(random() % spread - spread / 2));
      new room_class(static_cast<int16_t>(random() % spread));
    }
    // Both sorts relink the same nodes, so this is the only record of the order they started from.
    std::vector<obj_class *> before = nodes_of(obj_list);
    sort_by_vnum(obj_list);
    std::vector<obj_class *> fast = nodes_of(obj_list);
    // Back to the order before, then the slow procedure.
    obj_list = nullptr;
    // Pushing the nodes at the head from last to first restores the saved order without making new
    // records.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      (*it)->next = obj_list;
      obj_list = *it;
    }
    slow_sort(obj_list);
    // Pointers are compared, so two records of equal vnum in exchanged order fail the test
    // although their numbers look sorted.
    ASSERT_EQ(fast, nodes_of(obj_list)) << "round " << round;

    std::vector<room_class *> rooms_before = nodes_of(room_list);
    // For rooms the slow procedure runs first, so each of the two sorts gets a list just as the
    // constructors linked it.
    slow_sort(room_list);
    std::vector<room_class *> slow_rooms = nodes_of(room_list);
    room_list = nullptr;
    for (auto it = rooms_before.rbegin(); it != rooms_before.rend(); ++it) {
      (*it)->next = room_list;
      room_list = *it;
    }
    sort_by_vnum(room_list);
    ASSERT_EQ(slow_rooms, nodes_of(room_list)) << "round " << round;
  }
}

TEST_F(records_test, sort_by_vnum_handles_long_lists) {
  std::mt19937 random(99);
  // With 5000 records on 700 possible vnums many are equal, so stability matters here too. A
  // stable sort of the saved pointers is the reference, as the swap procedure starts again from
  // the head after each swap.
  for (int i = 0; i < 5000; i++)
    new mob_class(static_cast<int16_t>(random() % 700));
  std::vector<mob_class *> before = nodes_of(mob_list);
  sort_by_vnum(mob_list);
  std::vector<mob_class *> after = nodes_of(mob_list);
  ASSERT_EQ(after.size(), before.size());
  std::vector<mob_class *> expected = before;
  std::stable_sort(
      expected.begin(), expected.end(),
      [](const mob_class *a, const mob_class *b) { return a->vnum < b->vnum; });
  EXPECT_EQ(after, expected);
  // An empty list must be accepted, and the head may be a local variable as well as one of the
  // global lists.
  mob_class *empty = nullptr;
  sort_by_vnum(empty);
  EXPECT_EQ(empty, nullptr);
}

TEST_F(records_test, close_area_restores_the_closed_state) {
  area.area_number = 30;
  area.area_string = copy_text("{ 1 10} Test");
  area.file_name = copy_text("TEST.ARE");
  // current_line is kept outside the area object, yet closing has to set it back to 1.
  current_line = 77;
  mob_class *mob = new mob_class(1);
  mob->new_shop();
  mob->names = copy_text("a");
  obj_class *obj = new obj_class(2);
  // The records get chained and nested parts so that closing has more than plain nodes to release.
  // The checks below look only at the list heads; a part left behind would show only under a leak
  // checker.
  obj->applies = new apply_entry();
  obj->applies->next = new apply_entry();
  obj->extra_descriptions = new extra_desc();
  obj->extra_descriptions->keywords = copy_text("k");
  room_class *room = new room_class(3);
  room->exits[2].description = copy_text("south");
  room->extra_descriptions = new extra_desc();
  room->extra_descriptions->description = copy_text("d");
  new help_class(0);
  // These letters put at least one reset in each of the five reset lists.
  for (char letter : std::string("MGEOPDR"))
    append_reset(letter);

  area.close_area();
  EXPECT_EQ(current_line, 1);
  EXPECT_EQ(area.area_number, -1);
  EXPECT_FALSE(area.is_open());
  EXPECT_EQ(area.area_string, nullptr);
  EXPECT_EQ(area.file_name, nullptr);
  // The heads have different types, and the casts to void * let them share one initializer list.
  for (void *head :
       {(void *)mob_list, (void *)obj_list, (void *)room_list,
        (void *)help_list, (void *)mob_resets, (void *)obj_resets,
        (void *)put_resets, (void *)door_resets, (void *)random_resets})
    EXPECT_EQ(head, nullptr);
}

TEST_F(records_test, copy_text_copies_and_keeps_null) {
  EXPECT_EQ(copy_text(nullptr), nullptr);
  // An array, not a pointer to a literal, because it is written to below to show that the copy has
  // its own storage.
  char original[] = "sword";
  char *copy = copy_text(original);
  original[0] = 'S';
  EXPECT_STREQ(copy, "sword");
  // Text from copy_text is released with free, not delete.
  free(copy);
  EXPECT_TRUE(text_absent(nullptr));
  EXPECT_TRUE(text_absent(""));
  EXPECT_FALSE(text_absent("x"));
  EXPECT_STREQ(text_or_empty(nullptr), "");
}

} // namespace
