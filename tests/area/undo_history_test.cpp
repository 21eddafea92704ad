// The history of changes without any screen: every kind of record, the
// header and the kept lines come back byte for byte, a change without a
// name joins its neighbours, the depth, the redo stack and the saved
// state.
#include <functional>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/undo_history.h"
#include "tests/area/area_fixture.h"

namespace {

// Changes the open area's records directly through their global lists, then compares the whole
// area as text from written() before and after each step of the history. SetUp starts the history
// on the loaded and sorted area, so that state is the saved one and the earliest an undo can
// reach. A test changes records, notes the change under a name, and walks back and forth with undo
// and redo, which hand the name back in label. TearDown drops the history before the base class
// cleans up.
class undo_history_test : public area_test {
protected:
  // The demo area as a load leaves it, its history started.
  void SetUp() override {
    area_test::SetUp();
    read_area_named(AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE");
    sort_lists();
    area.area_number = 42;
    area.file_name = copy_text("HARBOUR.ARE");
    // Started last, so that the sorted order, the number and the file name belong to the first
    // state and are not taken for a change.
    start_area_history(area, true);
  }
  void TearDown() override {
    forget_area_history();
    area_test::TearDown();
  }
};

// The constructor links the room into room_list itself, so callers may drop the returned pointer.
room_class *new_room_at_head(int16_t vnum) {
  room_class *room = new room_class(vnum);
  room->title = copy_text("A Room");
  return room;
}

TEST_F(undo_history_test, each_kind_of_change_is_undone_and_redone) {
  struct {
    const char *name;
    std::function<void()> change;
  } const cases[] = {
      {"a mobile's field", [] { mob_list->next->level = 77; }},
      {"a mobile's shop",
       [] {
         // Takes the first mobile that has a shop. Without one the case would change nothing and
         // fail at the ASSERT_NE below.
         for (mob_class *m = mob_list; m != nullptr; m = m->next)
           if (m->shop != nullptr) {
             m->shop->buy_types[4] = 9;
             return;
           }
       }},
      {"an object gone", [] { delete obj_list->next->next; }},
      {"an object's apply",
       [] {
         for (obj_class *o = obj_list; o != nullptr; o = o->next)
           if (o->applies != nullptr) {
             o->applies->modifier = -3;
             return;
           }
       }},
      {"a room's exit text",
       [] { replace_text(room_list->exits[0].description, ""); }},
      {"a room made at the head", [] { new_room_at_head(4299); }},
      {"a help text", [] { replace_text(help_list->text, "Changed.\n"); }},
      {"a mob reset group gone", [] { delete_mob_reset_group(mob_resets); }},
      {"a door reset's state", [] { door_resets->arg3 = 0; }},
      {"a kept shop line",
       [] {
         kept_shops = new kept_shop_line();
         kept_shops->keeper = 3010;
       }},
      {"a kept special line",
       [] {
         kept_specials = new kept_special_line();
         kept_specials->vnum = 3011;
         kept_specials->name = copy_text("spec_fido");
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one area. A fresh history for each keeps the depth and the saved state of
    // one case out of the next.
    start_area_history(area, true);
    std::string before = written();
    c.change();
    std::string after = written();
    ASSERT_NE(before, after);
    EXPECT_TRUE(area_change_under_way());
    ASSERT_TRUE(note_area_change("Edit It"));
    EXPECT_FALSE(area_as_saved());

    std::string label;
    ASSERT_TRUE(undo_area_change(label));
    EXPECT_EQ(label, "Edit It");
    EXPECT_EQ(written(), before);
    EXPECT_TRUE(area_as_saved());
    ASSERT_TRUE(redo_area_change(label));
    EXPECT_EQ(written(), after);
    EXPECT_FALSE(area_as_saved());
    // Undone once more, which also hands the next case the area as it was loaded.
    ASSERT_TRUE(undo_area_change(label));
    EXPECT_EQ(written(), before);
  }
}

TEST_F(undo_history_test, the_header_comes_back_with_its_change) {
  std::string before = written();
  replace_text(area.area_string, "{ 1 9} New Name");
  area.area_number = 43;
  replace_text(area.file_name, "OTHER.ARE");
  // One note covers all three header changes, so the single undo below has to bring back all
  // three.
  ASSERT_TRUE(note_area_change("Edit Area Header"));
  std::string label;
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(written(), before);
  EXPECT_EQ(area.area_number, 42);
  EXPECT_STREQ(area.file_name, "HARBOUR.ARE");
  ASSERT_TRUE(redo_area_change(label));
  EXPECT_STREQ(area.area_string, "{ 1 9} New Name");
  EXPECT_STREQ(area.file_name, "OTHER.ARE");
}

TEST_F(undo_history_test, a_look_that_changed_nothing_is_no_change) {
  replace_text(mob_list->names, mob_list->names); // a new copy, same text
  EXPECT_FALSE(note_area_change("Edit Mobile"));
  EXPECT_FALSE(area_change_under_way());
  EXPECT_EQ(undo_depth(), 0u);
  // A failed undo or redo must leave label alone, which the word set here shows.
  std::string label = "untouched";
  EXPECT_FALSE(undo_area_change(label));
  EXPECT_FALSE(redo_area_change(label));
  EXPECT_EQ(label, "untouched");
  EXPECT_TRUE(area_as_saved());

  // No text and an empty one are written alike.
  free(area.area_string);
  area.area_string = nullptr;
  replace_text(mob_list->names, "");
  // The history starts with a null header text and empty names. The lines below swap the two, so
  // null to empty and empty to null are both tried.
  start_area_history(area, true);
  area.area_string = copy_text("");
  free(mob_list->names);
  mob_list->names = nullptr;
  EXPECT_FALSE(note_area_change("Edit Area Header"));
}

// Rooms made at the head and then put in vnum order as a list shows them:
// the order joins the change before it, and the one that can be redone.
TEST_F(undo_history_test, a_change_without_a_name_joins_its_neighbours) {
  std::string loaded = written();
  new_room_at_head(4290);
  ASSERT_TRUE(note_area_change("Rcreate north"));
  std::string one_made = written();
  new_room_at_head(4291);
  ASSERT_TRUE(note_area_change("Rcreate east"));
  sort_by_vnum(room_list);
  // The empty name adds no step: the depth stays 2, and the undo below takes the second room and
  // the sorting back together.
  ASSERT_TRUE(note_area_change(""));
  EXPECT_EQ(undo_depth(), 2u);
  std::string both_sorted = written();

  std::string label;
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(label, "Rcreate east");
  EXPECT_EQ(written(), one_made);
  sort_by_vnum(room_list);
  // Noted while "Rcreate east" can still be redone. The unnamed change joins "Rcreate north" and
  // must not empty the redo stack, so both depths are 1.
  ASSERT_TRUE(note_area_change(""));
  std::string one_sorted = written();
  EXPECT_NE(one_sorted, one_made);
  EXPECT_EQ(undo_depth(), 1u);
  EXPECT_EQ(redo_depth(), 1u);

  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(written(), loaded);
  EXPECT_TRUE(area_as_saved());
  ASSERT_TRUE(redo_area_change(label));
  EXPECT_EQ(written(), one_sorted);
  ASSERT_TRUE(redo_area_change(label));
  EXPECT_EQ(label, "Rcreate east");
  EXPECT_EQ(written(), both_sorted);
}

// A change under way (not noted) joins the last change before an undo.
TEST_F(undo_history_test, an_undo_takes_what_was_not_noted_with_it) {
  std::string loaded = written();
  mob_list->level = 50;
  ASSERT_TRUE(note_area_change("Edit Mobile #4200"));
  mob_list->alignment = 900;
  EXPECT_TRUE(area_change_under_way());
  std::string label;
  // The one undo takes back the noted level and the alignment that was never noted.
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(written(), loaded);
  EXPECT_FALSE(area_change_under_way());
}

TEST_F(undo_history_test, the_oldest_changes_drop_off) {
  std::vector<std::string> states = {written()};
  // Five changes more than the history holds, so "Level 1" to "Level 5" drop off. The last undo
  // that works is of "Level 6" and ends at states[5], the area after the fifth change.
  for (int i = 1; i <= static_cast<int>(history_depth) + 5; i++) {
    mob_list->level = static_cast<int16_t>(i);
    ASSERT_TRUE(note_area_change("Level " + std::to_string(i)));
    states.push_back(written());
  }
  EXPECT_EQ(undo_depth(), history_depth);
  std::string label;
  for (size_t i = 0; i < history_depth; i++)
    ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(label, "Level 6");
  EXPECT_EQ(written(), states[5]);
  EXPECT_FALSE(undo_area_change(label));
  // The loaded state was the saved one and has dropped off, so no undo can reach it.
  EXPECT_FALSE(area_as_saved());
}

TEST_F(undo_history_test, a_new_change_empties_what_could_be_redone) {
  mob_list->level = 50;
  ASSERT_TRUE(note_area_change("First"));
  std::string label;
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(redo_depth(), 1u);
  // A named change after an undo starts a new branch: "First" can no longer be redone.
  obj_list->weight = 99;
  ASSERT_TRUE(note_area_change("Second"));
  EXPECT_EQ(redo_depth(), 0u);
  EXPECT_FALSE(redo_area_change(label));
}

TEST_F(undo_history_test, a_save_makes_its_state_the_saved_one) {
  mob_list->level = 50;
  ASSERT_TRUE(note_area_change("First"));
  note_area_saved();
  EXPECT_TRUE(area_as_saved());
  std::string label;
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_FALSE(area_as_saved()); // the loaded state is no longer the file's
  ASSERT_TRUE(redo_area_change(label));
  EXPECT_TRUE(area_as_saved());
}

TEST_F(undo_history_test, closing_the_area_forgets_its_history) {
  mob_list->level = 50;
  ASSERT_TRUE(note_area_change("First"));
  area.close_area();
  EXPECT_EQ(undo_depth(), 0u);
  // With the history forgotten a new record is no change to note, although the lists differ from
  // before.
  new mob_class(7);
  EXPECT_FALSE(note_area_change("Unwatched"));
}

} // namespace
