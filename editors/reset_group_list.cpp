// The equipment and inventory lists of a mob reset: the 'E' or the 'G'
// resets of its group in list order, 'C' to add one as the group's first.
#include <cstdio>
#include <string>

#include "area/world.h"

#include "editors/editor_screen.h"
#include "editors/record_list.h"
#include "editors/reset_editors.h"

namespace {

const list_window equipment_window = {
    21, 59, 8, 15, "Press 'C' to Add an Equipment Reset", 23};
const list_window inventory_window = {
    21, 59, 8, 15, "Press 'C' to Add a Give Reset", 26};

// What the list runs over: the 'E' or the 'G' resets of the group.
struct group_view {
  reset_class &m_reset;
  char letter;
};

void member_rows(group_view &group, std::string &rows) {
  util_class util;
  for (reset_class *p = group.m_reset.next; p != nullptr && p->command != 'M';
       p = p->next) {
    if (p->command != group.letter)
      continue;
    const obj_class *object = find_obj(p->arg1);
    if (object != nullptr) {
      util.add_list_line(rows, p->arg1, object->short_description);
      continue;
    }
    world_record<obj_class> other = world_object(p->arg1);
    if (other.found == nullptr) {
      util.add_list_line(rows, p->arg1, "(Unknown)");
      continue;
    }
    // The window keeps 35 characters of a row; the file's label must show.
    int width = 35 - static_cast<int>(snprintf(nullptr, 0, "#%i: ", p->arg1));
    util.add_list_line(
        rows, p->arg1,
        name_with_file(other.found->short_description, *other.file,
                       static_cast<size_t>(width > 0 ? width : 0))
            .c_str());
  }
}

int member_count(group_view &group) {
  int count = 0;
  for (const reset_class *p = group.m_reset.next;
       p != nullptr && p->command != 'M'; p = p->next)
    if (p->command == group.letter)
      count++;
  return count;
}

reset_class *member_at(group_view &group, int row) {
  return group_member(group.m_reset, group.letter, row);
}

reset_class *create_member(group_view &group) {
  return insert_reset_after(group.letter, &group.m_reset);
}

int16_t edit_member(group_view &group, reset_class &member) {
  return group.letter == 'E' ? equipment_reset_editor(member)
                             : give_reset_editor(member);
}

void destroy_member(group_view &, reset_class *member) {
  delete member;
}

// In list order, no copy; a new member is the group's first.
list_rules<reset_class, group_view> group_rules(char letter) {
  list_rules<reset_class, group_view> rules;
  rules.window = letter == 'E' ? equipment_window : inventory_window;
  rules.after_create = created_bar::first_row;
  rules.build_text = member_rows;
  rules.row_count = member_count;
  rules.at_row = member_at;
  rules.create = create_member;
  rules.edit = edit_member;
  rules.destroy = destroy_member;
  return rules;
}

} // namespace

reset_class *group_member(reset_class &m_reset, char letter, int row) {
  for (reset_class *p = m_reset.next; p != nullptr && p->command != 'M';
       p = p->next)
    if (p->command == letter && row-- == 0)
      return p;
  return nullptr;
}

int group_size(const reset_class &m_reset) {
  int count = 0;
  for (const reset_class *p = m_reset.next; p != nullptr && p->command != 'M';
       p = p->next)
    count++;
  return count;
}

void reset_group_list(reset_class &m_reset, char letter) {
  group_view group = {m_reset, letter};
  run_record_list(group, group_rules(letter));
}
