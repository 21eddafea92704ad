/*
 * Gives the editor tests an open area in a prepared folder, helpers that make records, and a
 * record of the message boxes shown. SetUp installs keep_message as the key observer; it reads the
 * headless screen and, when a message box stands there, adds its text to one static list that
 * messages() returns. SetUp and fresh_screen both empty that list and install the observer, so
 * messages never carry over from one screen to the next.
 */
#include "tests/editors/editor_fixture.h"

#include <cstdlib>

namespace {

std::vector<std::string> &seen_messages() {
  static std::vector<std::string> seen;
  return seen;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// A message box: the red frame from (19,8) to (61,14).
void keep_message() {
  screen_cell corner = headless_cell(19, 8);
  screen_cell far_corner = headless_cell(61, 14);
  if (corner.character != 201 || corner.attribute != 4 ||
      far_corner.character != 188)
    return;
  // The first two lines are joined even when blank, and only trailing blanks are cut. A box with
  // an empty first line therefore starts with "\n", and the indent of its second line stays in the
  // text.
  std::string text = trimmed(headless_text_at(21, 10, 39)) + "\n" +
                     trimmed(headless_text_at(21, 11, 39));
  std::string last = trimmed(headless_text_at(21, 12, 39));
  if (!last.empty())
    text += "\n" + last;
  seen_messages().push_back(text);
}

} // namespace

void editor_test::SetUp() {
  folder_test::SetUp();
  copy_demo_lists();
  area.area_number = 3;
  seen_messages().clear();
  headless_set_key_observer(keep_message);
}

void editor_test::fresh_screen() {
  headless_reset();
  seen_messages().clear();
  headless_set_key_observer(keep_message);
}

void editor_test::TearDown() {
  headless_set_key_observer(nullptr);
  area.close_area();
  folder_test::TearDown();
}

mob_class *editor_test::add_mobile(int16_t vnum,
                                   const char *short_description) {
  // The constructor links the record into its list, so nothing here does. Adding 301 and then 300
  // puts 300 first.
  mob_class *mobile = new mob_class(vnum);
  mobile->short_description = copy_text(short_description);
  return mobile;
}

obj_class *editor_test::add_object(int16_t vnum,
                                   const char *short_description) {
  obj_class *object = new obj_class(vnum);
  object->short_description = copy_text(short_description);
  return object;
}

room_class *editor_test::add_room(int16_t vnum, const char *title) {
  room_class *room = new room_class(vnum);
  room->title = copy_text(title);
  return room;
}

reset_class *editor_test::add_reset(char command, int16_t arg1, int16_t arg3) {
  reset_class *reset = append_reset(command);
  reset->arg1 = arg1;
  reset->arg3 = arg3;
  return reset;
}

std::vector<int16_t> editor_test::mobile_vnums() const {
  std::vector<int16_t> vnums;
  for (const mob_class *p = mob_list; p != nullptr; p = p->next)
    vnums.push_back(p->vnum);
  return vnums;
}

int editor_test::count_resets(const reset_class *list) const {
  int count = 0;
  for (; list != nullptr; list = list->next)
    count++;
  return count;
}

const std::vector<std::string> &editor_test::messages() const {
  return seen_messages();
}

int bar_row(int column, int first_row, int last_row) {
  int found = 0;
  for (int row = first_row; row <= last_row; row++)
    if (attribute_at(column, row) == 15)
      found = found == 0 ? row : -1;
  // A second bar turns the row into -1 and a third leaves it there: rows 8 and 9 lit give 8, then
  // -1.
  return found;
}

bool screen_is_blank() {
  for (int row = 1; row <= screen_rows; row++)
    for (int column = 1; column <= screen_columns; column++) {
      screen_cell cell = headless_cell(column, row);
      if (cell.character != ' ' || cell.attribute != 7)
        return false;
    }
  return true;
}
