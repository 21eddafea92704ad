// Copies outside the lists: equal to their records, linked nowhere, and
// told apart from them by any one field.
#include <functional>
#include <string>

#include "area/record_copies.h"
#include "area/records.h"
#include "tests/area/area_fixture.h"

namespace {

// The base fixture is set up first and the demo area read after it, so each test starts with the
// global lists filled.
class record_copies_test : public area_test {
protected:
  void SetUp() override {
    area_test::SetUp();
    read_area_named(AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE");
  }
};

// Works for any record type with a next pointer. An empty list passes without a copy being made.
// Counting the nodes before and after shows that making and destroying copies neither adds a node
// to the list nor takes one away.
template <typename record> void expect_copies_equal(record *head) {
  int before = node_count(head);
  for (record *p = head; p != nullptr; p = p->next) {
    record *copy = unlinked_copy(*p);
    EXPECT_EQ(copy->next, nullptr);
    EXPECT_TRUE(same_record(*p, *copy));
    // The copy is the test's own to release. The walk goes on safely because p points to the
    // listed record, not to the copy.
    destroy_unlinked(copy);
  }
  EXPECT_EQ(node_count(head), before);
}

TEST_F(record_copies_test, every_copy_equals_its_record_and_stands_alone) {
  expect_copies_equal(mob_list);
  expect_copies_equal(obj_list);
  expect_copies_equal(room_list);
  expect_copies_equal(help_list);
  expect_copies_equal(mob_resets);
  expect_copies_equal(door_resets);
}

// One field changed in a copy: the copy differs.
template <typename record>
void expect_field_told_apart(record &original,
                             const std::function<void(record &)> &change) {
  // The change is made to a fresh copy, so the original stays as it was and can serve for the next
  // change too.
  record *copy = unlinked_copy(original);
  change(*copy);
  EXPECT_FALSE(same_record(original, *copy));
  destroy_unlinked(copy);
}

TEST_F(record_copies_test, any_one_field_tells_a_copy_apart) {
  mob_class *keeper = nullptr;
  // The search runs to the end, so the last mobile with a shop is taken. It needs one because a
  // change below writes through the shop pointer.
  for (mob_class *m = mob_list; m != nullptr; m = m->next)
    if (m->shop != nullptr)
      keeper = m;
  ASSERT_NE(keeper, nullptr);
  // Flipping a bit gives a difference whatever the flags were, while the fixed values do so only
  // if the record holds something else. Writing through the shop also proves that the copy has its
  // own: a shared shop would change in both records and they would still compare equal.
  const std::function<void(mob_class &)> mobile_changes[] = {
      [](mob_class &m) { replace_text(m.names, "other"); },
      [](mob_class &m) { m.action_flags ^= 4; },
      [](mob_class &m) { m.shop->close_hour = 5; },
      [](mob_class &m) { replace_text(m.damage_dice, "9d9+9"); },
      [](mob_class &m) { m.default_position = 4; },
  };
  for (const auto &change : mobile_changes)
    expect_field_told_apart(*keeper, change);

  obj_class *object = nullptr;
  for (obj_class *o = obj_list; o != nullptr; o = o->next)
    if (o->applies != nullptr && o->extra_descriptions != nullptr)
      object = o;
  ASSERT_NE(object, nullptr);
  // The applies and extra descriptions are reached through pointers, so these changes too fail if
  // a copy shares them with its original.
  const std::function<void(obj_class &)> object_changes[] = {
      [](obj_class &o) { o.values[3] = 123456; },
      [](obj_class &o) { o.applies->location = 99; },
      [](obj_class &o) { replace_text(o.extra_descriptions->keywords, "x"); },
      [](obj_class &o) { o.cost_per_day = 7; },
  };
  for (const auto &change : object_changes)
    expect_field_told_apart(*object, change);

  room_class &room = *room_list;
  const std::function<void(room_class &)> room_changes[] = {
      [](room_class &r) { r.exits[5].key = 3; },
      [](room_class &r) { r.sector_type = 9; },
  };
  for (const auto &change : room_changes)
    expect_field_told_apart(room, change);

  // Its place in the file read, which the writer keeps.
  expect_field_told_apart<reset_class>(
      *obj_resets, [](reset_class &r) { r.read_order += 1; });
}

// A null text and an empty one are written alike, and so are the same;
// only an exit without destination is written with an empty description
// and left out with none.
TEST_F(record_copies_test, a_null_text_is_the_same_as_an_empty_one) {
  const struct {
    const char *name;
    // Returns a reference to the text pointer itself, so that one accessor can fill the text in
    // one copy and set it to null in the other.
    std::function<char *&(room_class &)> text;
    // Set on exit 2 in every case, but it decides the result only for the description: 4201 makes
    // null and empty alike, -1 tells them apart.
    int16_t to_room;
    bool same;
  } cases[] = {
      {"title", [](room_class &r) -> char *& { return r.title; }, 0, true},
      {"exit keywords",
       [](room_class &r) -> char *& { return r.exits[2].keywords; }, 0, true},
      {"description of an exit with destination",
       [](room_class &r) -> char *& { return r.exits[2].description; }, 4201,
       true},
      {"description of an exit without destination",
       [](room_class &r) -> char *& { return r.exits[2].description; }, -1,
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    room_class *empty = unlinked_copy(*room_list);
    empty->exits[2].to_room = c.to_room;
    replace_text(c.text(*empty), "");
    // Copied after the destination and the empty text are set, so the two rooms differ in nothing
    // but the text that is set to null next.
    room_class *none = unlinked_copy(*empty);
    free(c.text(*none));
    // Without the null, destroy_unlinked would be handed a pointer that has already been freed.
    c.text(*none) = nullptr;
    // Compared both ways round, since the result must not depend on which side holds the null.
    EXPECT_EQ(same_record(*empty, *none), c.same);
    EXPECT_EQ(same_record(*none, *empty), c.same);
    destroy_unlinked(empty);
    destroy_unlinked(none);
  }
}

} // namespace
