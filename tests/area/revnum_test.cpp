// Re-vnum without its window: which hundreds are collected and in what
// order, the mapping of a value, every place a vnum stands, the area
// number, shops and specials with their mobile, and the refusal of 0.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "area/records.h"
#include "area/revnum.h"
#include "tests/area/area_fixture.h"

namespace {

using revnum_test = area_test;

// Copies just the entries in use, since the arrays are larger than count, and gives a vector that
// can be compared whole.
std::vector<int16_t> old_hundreds(const revnum_table &table) {
  return std::vector<int16_t>(table.old_hundreds,
                              table.old_hundreds + table.count);
}

// Takes pairs of old and new hundred. It doesn't check the size of the table, so the callers must
// stay within its sixteen entries.
revnum_table table_of(const std::vector<std::pair<int16_t, int16_t>> &moves) {
  revnum_table table;
  for (const auto &move : moves) {
    table.old_hundreds[table.count] = move.first;
    table.new_hundreds[table.count] = move.second;
    table.count++;
  }
  return table;
}

// Appends, so resets stand in the order they are made, while new records go to the head of their
// list.
reset_class *reset(char command, int16_t arg1, int16_t arg2, int16_t arg3) {
  reset_class *r = append_reset(command);
  r->arg1 = arg1;
  r->arg2 = arg2;
  r->arg3 = arg3;
  return r;
}

// Item type 15 is what makes the third value count as a key; a plain object with the same value is
// left alone.
obj_class *container(int16_t vnum, int16_t key) {
  obj_class *object = new obj_class(vnum);
  object->item_type = 15;
  object->values[2] = key;
  return object;
}

TEST_F(revnum_test, hundreds_are_collected_in_the_order_first_met) {
  area.area_number = 99; // not offered
  // Each list is built from its tail, since records go to the head.
  new mob_class(705);
  // Hundreds are cut toward zero, so -150 belongs to hundred -1. The mobiles are met as 700, -150,
  // 705, which gives 7 and -1, and the second 7 is dropped.
  new mob_class(-150);
  new mob_class(700);
  obj_class *plain = new obj_class(140);
  plain->values[2] = 910; // not a container: no key
  container(130, 0);
  // This object is met first among the three and gives 1 for its vnum and then 3 for its key. The
  // other two add nothing: their hundred is known, one has no key and the other isn't a container.
  container(120, 350);
  room_class *room = new room_class(200);
  room->exits[0].to_room = 1200;
  // The destination isn't offered, but the key of the same exit still is: the two are judged
  // separately, and 460 adds hundred 4.
  room->exits[1].to_room = -5;
  room->exits[1].key = 460;
  // From here each reset adds one hundred, in the order of the expected list: 8 from the room,
  // then 13 to 17, with 15 coming from the third argument of the P.
  reset('M', 0, 1, 820);
  reset('G', -3, 1, -1);
  reset('E', 1300, 1, 21); // a wear location, not a vnum
  reset('O', 1400, 1, 0);
  reset('P', 0, 1, 1500);
  reset('D', 1600, 5, 2); // direction and state are no vnums
  reset('R', 1700, 1800, -1);

  revnum_table table;
  collect_hundreds(table);
  // No hundred 0: resets at 0 or less, the wear location, direction,
  // state and the R reset's second number are not offered.
  EXPECT_EQ(old_hundreds(table), (std::vector<int16_t>{7, -1, 1, 3, 2, 12, 4, 8,
                                                       13, 14, 15, 16, 17}));
  // Each new hundred starts out equal to the old one, so a table applied without edits moves
  // nothing.
  for (int i = 0; i < table.count; i++)
    EXPECT_EQ(table.new_hundreds[i], table.old_hundreds[i]);
}

// Neither the area number nor resets at 0 or less add a hundred by themselves.
TEST_F(revnum_test, an_empty_area_has_no_hundreds) {
  area.area_number = 3;
  reset('M', 0, 1, 0);
  reset('O', -1, 1, 0);
  revnum_table table;
  collect_hundreds(table);
  EXPECT_EQ(table.count, 0);
}

TEST_F(revnum_test, only_the_first_sixteen_hundreds_are_taken) {
  // Counts down because each mobile goes to the head: the list then runs from 107 up to 2007, and
  // hundreds 1 to 16 are met first.
  for (int16_t hundred = 20; hundred >= 1; hundred--)
    new mob_class(static_cast<int16_t>(hundred * 100 + 7));
  new obj_class(1); // hundred 0 comes after the twenty mobiles
  revnum_table table;
  collect_hundreds(table);
  ASSERT_EQ(table.count, 16);
  for (int i = 0; i < 16; i++) {
    EXPECT_EQ(table.old_hundreds[i], i + 1);
    // The new hundreds are 101 to 116, so 107 becomes 10107 and 1607 becomes 11607, which still
    // fits in 16 bits.
    table.new_hundreds[i] = static_cast<int16_t>(i + 101);
  }
  apply_revnum(area, table);
  std::vector<int16_t> vnums;
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    vnums.push_back(mob->vnum);
  std::vector<int16_t> expected;
  for (int i = 1; i <= 16; i++)
    expected.push_back(static_cast<int16_t>((i + 100) * 100 + 7));
  // Hundreds 17 to 20 found no room in the table, so their mobiles keep their vnums.
  for (int i = 17; i <= 20; i++)
    expected.push_back(static_cast<int16_t>(i * 100 + 7));
  EXPECT_EQ(vnums, expected);
  EXPECT_EQ(obj_list->vnum, 1);
}

// The result is the new hundred times 100 plus the remainder, which keeps the sign of the value:
// -50 is in hundred 0, so it becomes 700 - 50 = 650, and -150 becomes 200 - 50 = 150. Values whose
// hundred isn't in the table, such as -350 or 32767, come back unchanged. Zero is mapped like any
// other value here, to 700, so leaving empty references alone is up to the caller.
TEST_F(revnum_test, a_value_keeps_its_last_two_digits_and_sign) {
  revnum_table table = table_of({{3, 5}, {0, 7}, {-1, 2}, {326, 326}});
  struct {
    int16_t value, expected;
  } cases[] = {
      {350, 550},     {300, 500},     {399, 599},       {5, 705},
      {0, 700},       {99, 799},      {-50, 650},       {-99, 601},
      {-150, 150},    {-100, 200},    {-350, -350},     {420, 420},
      {32699, 32699}, {32767, 32767}, {-32768, -32768}, {100, 100},
  };
  for (const auto &c : cases)
    EXPECT_EQ(map_vnum(table, c.value), c.expected) << c.value;
  EXPECT_EQ(vnum_hundred(-150), -1);
  // -50 shares hundred 0 with 50, because the division cuts toward zero instead of rounding down.
  EXPECT_EQ(vnum_hundred(-50), 0);
  EXPECT_EQ(vnum_hundred(32767), 327);
}

// Almost every number that isn't a vnum is given a value the table would move, so a field mapped
// by mistake shows up as a wrong number.
TEST_F(revnum_test, every_place_of_a_vnum_moves_and_nothing_else) {
  mob_class *keeper = new mob_class(350);
  keeper->new_shop()->buy_types[0] = 19;
  keeper->special_function = copy_text("spec_guard");
  obj_class *keyed = container(301, 302);
  // Were these taken for vnums, 305 would become 505.
  keyed->values[0] = keyed->values[1] = keyed->values[3] = 305;
  obj_class *keyless = container(302, 0);
  obj_class *negative_key = container(303, -4);
  obj_class *plain = new obj_class(304);
  plain->values[2] = 310;
  obj_class *wide_key = container(305, 0);
  wide_key->values[2] = 40301; // no vnum: it stays
  // Beyond 16 bits on purpose: squeezed through an int16_t, 70305 would come back as 4769.
  wide_key->values[0] = 70305;
  room_class *room = new room_class(300);
  exit_entry *exits = room->exits;
  exits[0].to_room = 301;
  exits[0].key = 302;
  exits[1].to_room = 1205; // another area's room, in a hundred kept
  exits[2].key = -1;
  exits[3].to_room = -7;
  exits[3].key = 40;
  exits[4].door_type = 301; // not a vnum
  // The first argument names a record for all seven letters, the third only for M, O and P. The
  // resets ending in _none hold 0 or less, where nothing may move.
  reset_class *m = reset('M', 350, 3, 300);
  reset_class *g = reset('G', 301, 1, -1);
  reset_class *e = reset('E', 302, 1, 5);
  reset_class *m_none = reset('M', 0, 1, 0);
  reset_class *o = reset('O', 303, 2, 300);
  reset_class *o_none = reset('O', 0, 1, -2);
  reset_class *p = reset('P', 304, 1, 301);
  reset_class *p_none = reset('P', -1, 1, 0);
  reset_class *d = reset('D', 300, 3, 2);
  reset_class *d_none = reset('D', 0, 1, 1);
  reset_class *r = reset('R', 300, 4, -1);
  m->if_flag = 301;

  // Keeps the addresses of the fields and reads them again after the move, so apply_revnum has to
  // change the records in place. A failure names the position in this list.
  std::vector<std::pair<int16_t *, int16_t>> places = {
      {&keeper->vnum, 550},
      {&keyed->vnum, 501},
      {&keyless->vnum, 502},
      {&negative_key->vnum, 503},
      {&plain->vnum, 504},
      {&room->vnum, 500},
      {&exits[0].to_room, 501},
      {&exits[0].key, 502},
      {&exits[1].to_room, 1205},
      {&exits[1].key, 0},
      {&exits[2].to_room, 0},
      {&exits[2].key, -1},
      {&exits[3].to_room, -7},
      {&exits[3].key, 740}, // hundred 0 moves too
      {&exits[4].door_type, 301},
      {&m->arg1, 550},
      {&m->arg2, 3},
      {&m->arg3, 500},
      {&g->arg1, 501},
      {&g->arg3, -1},
      {&e->arg1, 502},
      {&e->arg3, 5},
      {&m_none->arg1, 0}, // "(None)" stays "(None)"
      {&m_none->arg3, 0},
      {&o->arg1, 503},
      {&o->arg2, 2},
      {&o->arg3, 500},
      {&o_none->arg1, 0},
      {&o_none->arg3, -2},
      {&p->arg1, 504},
      {&p->arg3, 501},
      {&p_none->arg1, -1},
      {&p_none->arg3, 0},
      {&d->arg1, 500},
      {&d->arg2, 3},
      {&d->arg3, 2},
      {&d_none->arg1, 0},
      {&r->arg1, 500},
      {&r->arg2, 4},
      {&r->arg3, -1},
  };
  // Object values are 32 bits; only a container key of 1 to 32767 is a
  // vnum.
  std::vector<std::pair<int32_t *, int32_t>> value_places = {
      {&keyed->values[2], 502},      {&keyed->values[0], 305},
      {&keyed->values[1], 305},      {&keyed->values[3], 305},
      {&keyless->values[2], 0},      {&negative_key->values[2], -4},
      {&plain->values[2], 310},      {&wide_key->values[2], 40301},
      {&wide_key->values[0], 70305},
  };
  // Hundred 0 is moved to 7 so that an empty reference mapped by mistake would turn from 0 into
  // 700. Hundred 12 is listed but maps to itself, as for an entry left unedited.
  revnum_table table = table_of({{3, 5}, {0, 7}, {12, 12}});
  EXPECT_FALSE(revnum_makes_vnum_zero(table));
  apply_revnum(area, table);
  for (size_t i = 0; i < places.size(); i++)
    EXPECT_EQ(*places[i].first, places[i].second) << "place " << i;
  for (size_t i = 0; i < value_places.size(); i++)
    EXPECT_EQ(*value_places[i].first, value_places[i].second)
        << "value place " << i;
  EXPECT_EQ(m->if_flag, 301);
  // The shop and the special function are the mobile's own.
  ASSERT_NE(keeper->shop, nullptr);
  // Hundred 0 moves in this table, so a type mistaken for a vnum would now be 719.
  EXPECT_EQ(keeper->shop->buy_types[0], 19);
  EXPECT_STREQ(keeper->special_function, "spec_guard");
}

TEST_F(revnum_test, shops_and_specials_are_written_and_read_with_the_new_vnum) {
  // The text names the shop by 350 and the special by 351, in sections apart from the mobiles.
  // Once read, both hang on their mobile, and the new numbers have to come from there when the
  // file is written.
  read_area_text("#AREA x~\n#MOBILES\n#350\nkeeper~\nthe keeper~\n~\n~\n"
                 "0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n#351\ncat~\na "
                 "cat~\n~\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n#0\n"
                 "#SHOPS\n350 19 1 0 0 0 110 90 5 14\n0\n"
                 "#SPECIALS\nM 351 spec_fido\nS\n#$\n");
  revnum_table table;
  collect_hundreds(table);
  ASSERT_EQ(table.count, 1);
  table.new_hundreds[0] = 42;
  apply_revnum(area, table);
  std::string file = written();
  EXPECT_NE(file.find("\n4250  19 1 0 0 0  110 90  5 14  * the keeper\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("\nM 4251 spec_fido  * a cat\n"), std::string::npos)
      << file;

  // The lists are emptied first, so the mobiles found below come from the written text alone.
  area.close_area();
  read_area_text(file);
  mob_class *keeper = find_mob(4250);
  ASSERT_NE(keeper, nullptr);
  ASSERT_NE(keeper->shop, nullptr);
  EXPECT_EQ(keeper->shop->open_hour, 5);
  EXPECT_EQ(keeper->shop->profit_sell, 90);
  ASSERT_NE(find_mob(4251), nullptr);
  EXPECT_STREQ(find_mob(4251)->special_function, "spec_fido");
  EXPECT_EQ(find_mob(350), nullptr);
}

TEST_F(revnum_test, the_area_number_follows_its_hundred) {
  struct {
    int16_t area_number;
    int16_t expected;
  } cases[] = {
      {3, 5}, // its hundred moves
      {4, 4}, // no vnum uses it: it stays
      {0, 2}, // hundred 0 moves
      {326, 326},
  };
  // The area has no records here, so the number moves by the table alone. Unlike a reference, an
  // area number of 0 does move, here to 2.
  for (const auto &c : cases) {
    area.area_number = c.area_number;
    apply_revnum(area, table_of({{3, 5}, {0, 2}}));
    EXPECT_EQ(area.area_number, c.expected) << c.area_number;
  }
}

TEST_F(revnum_test, moving_onto_used_vnums_is_allowed_and_nothing_is_sorted) {
  new mob_class(401);
  new mob_class(301);
  new mob_class(305);
  // The list stands as 305, 301, 401 and becomes 405, 401, 401: its order is untouched and the two
  // mobiles with the same vnum both stay.
  apply_revnum(area, table_of({{3, 4}, {4, 4}}));
  std::vector<int16_t> vnums;
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    vnums.push_back(mob->vnum);
  EXPECT_EQ(vnums, (std::vector<int16_t>{405, 401, 401}));
}

TEST_F(revnum_test, a_vnum_that_would_become_zero_is_found) {
  struct {
    const char *what;
    // Makes the records of one case, in an area that was closed just before.
    void (*make)();
    // Pairs of old and new hundred, as table_of takes them. Hundreds not listed stay, which is why
    // the container 450 doesn't move when its key 300 does.
    std::vector<std::pair<int16_t, int16_t>> moves;
    // True when a moved value ends at 0, and also for -150, which ends at -50. It stays false for
    // -50 when hundred 0 keeps its place, as nothing changes there.
    bool zero;
  } cases[] = {
      {"room 300 to hundred 0", [] { new room_class(300); }, {{3, 0}}, true},
      {"mobile 300", [] { new mob_class(300); }, {{3, 0}}, true},
      {"object 300", [] { new obj_class(300); }, {{3, 0}}, true},
      {"room 350 becomes 50", [] { new room_class(350); }, {{3, 0}}, false},
      {"hundred 3 kept", [] { new room_class(300); }, {{3, 3}}, false},
      {"an exit into another area's room 300",
       [] { (new room_class(450))->exits[0].to_room = 300; },
       {{3, 0}, {4, 4}},
       true},
      {"a container key 300", [] { container(450, 300); }, {{3, 0}}, true},
      {"a reset naming room 300",
       [] { reset('O', 450, 1, 300); },
       {{3, 0}},
       true},
      {"a reset at (None) is not moved",
       [] { reset('M', 0, 1, 0); },
       {{0, 5}},
       false},
      {"mobile -150 to hundred 0 becomes -50",
       [] { new mob_class(-150); },
       {{-1, 0}},
       true},
      {"mobile -50 staying where it is",
       [] { new mob_class(-50); },
       {{0, 0}},
       false},
      {"mobile -50 moving to 650", [] { new mob_class(-50); }, {{0, 7}}, false},
  };
  for (const auto &c : cases) {
    // Drops the records of the last case, which would otherwise count toward this one.
    area.close_area();
    c.make();
    EXPECT_EQ(revnum_makes_vnum_zero(table_of(c.moves)), c.zero) << c.what;
  }
}

// Beside other files, a reference to another file's record stays; which
// record a value names depends on where it stands.
TEST_F(revnum_test, kept_references_stay_by_the_kind_they_name) {
  // One set of vnums for each kind of reference. The same three numbers are used below in places
  // of each kind, so a value found in the wrong set would be kept when it should move.
  revnum_kept kept;
  kept.vnums[static_cast<int>(reference_kind::mobile)] = {4402};
  kept.vnums[static_cast<int>(reference_kind::object)] = {4401};
  kept.vnums[static_cast<int>(reference_kind::room)] = {4400};
  mob_class *own_mobile = new mob_class(4402); // a record's own always moves
  // A key names an object: 4401 is kept as one and stays, while 4400 is kept only as a room, so
  // the key of the box moves to 4500.
  obj_class *chest = container(4450, 4401);
  obj_class *box = container(4451, 4400);
  room_class *room = new room_class(4450);
  // The two exits mirror each other. As a destination 4400 stays and 4401 moves to 4501; as a key
  // 4400 moves to 4500 and 4401 stays.
  room->exits[0].to_room = 4400;
  room->exits[0].key = 4400;
  room->exits[1].to_room = 4401;
  room->exits[1].key = 4401;
  reset_class *m = reset('M', 4402, 1, 4400);
  reset_class *g = reset('G', 4401, 1, -1);
  // An E names an object, so 4402, kept only as a mobile, moves to 4502, while the M above keeps
  // the same number.
  reset_class *e = reset('E', 4402, 1, 5);
  // One number, two results in one reset: 4400 moves to 4500 as the object and stays as the room.
  reset_class *o = reset('O', 4400, 1, 4400);
  reset_class *p = reset('P', 4401, 1, 4401);
  reset_class *d = reset('D', 4400, 1, 1);
  reset_class *r = reset('R', 4401, 4, -1);
  const std::pair<int16_t *, int16_t> places[] = {
      {&own_mobile->vnum, 4502},
      {&room->vnum, 4550},
      {&room->exits[0].to_room, 4400},
      {&room->exits[0].key, 4500},
      {&room->exits[1].to_room, 4501},
      {&room->exits[1].key, 4401},
      {&m->arg1, 4402},
      {&m->arg3, 4400},
      {&g->arg1, 4401},
      {&e->arg1, 4502},
      {&o->arg1, 4500},
      {&o->arg3, 4400},
      {&p->arg1, 4401},
      {&p->arg3, 4401},
      {&d->arg1, 4400},
      {&r->arg1, 4501},
  };
  apply_revnum(area, table_of({{44, 45}}), kept);
  for (size_t i = 0; i < sizeof places / sizeof places[0]; i++)
    EXPECT_EQ(*places[i].first, places[i].second) << "place " << i;
  EXPECT_EQ(chest->values[2], 4401);
  EXPECT_EQ(box->values[2], 4500);

  // A kept reference that the move would turn into 0 is no refusal.
  area.close_area();
  (new room_class(4450))->exits[0].to_room = 4400;
  // The room itself goes from 4450 to 50 and is no obstacle. The exit to 4400 would become 0,
  // which counts without the kept set and no longer does with it.
  EXPECT_TRUE(revnum_makes_vnum_zero(table_of({{44, 0}})));
  EXPECT_FALSE(revnum_makes_vnum_zero(table_of({{44, 0}}), kept));
}

} // namespace
