// The equipment and inventory lists of a mob reset: the 'E' or the 'G'
// resets of its group in list order, 'C' to add one as the group's first.
#include <string>

#include "editors/editor_screen.h"
#include "editors/record_list.h"
#include "editors/reset_editors.h"

namespace {

const list_window equipment_window = {
    21, 59, 8, 15, "Press 'C' to Add an Equipment Reset", 23};
const list_window inventory_window = {
    21, 59, 8, 15, "Press 'C' to Add a Give Reset", 26};

int member_rows(reset_class &m_reset, char letter, std::string &rows) {
  util_class util;
  int count = 0;
  for (reset_class *p = m_reset.next; p != nullptr && p->command != 'M';
       p = p->next) {
    if (p->command != letter)
      continue;
    const obj_class *object = find_obj(p->arg1);
    util.add_list_line(rows, p->arg1,
                       object == nullptr ? "(Unknown)"
                                         : object->short_description);
    count++;
  }
  return count;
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
  const list_window &window =
      letter == 'E' ? equipment_window : inventory_window;
  int16_t remembered = 0;
  std::string rows;
  for (;;) {
    rows.clear();
    int count = member_rows(m_reset, letter, rows);
    if (remembered >= count)
      remembered = static_cast<int16_t>(count > 0 ? count - 1 : 0);
    int16_t bar = remembered;
    int16_t result = list_parts::show_rows(window, rows, remembered, bar);
    if (result == -1)
      return;
    reset_class *member;
    if (result == -2) {
      member = insert_reset_after(letter, &m_reset);
      remembered = 0;
    } else {
      remembered = result;
      member = group_member(m_reset, letter, result);
      if (member == nullptr)
        continue;
    }
    int16_t outcome = letter == 'E' ? equipment_reset_editor(*member)
                                    : give_reset_editor(*member);
    if (outcome == editor_delete)
      delete member;
    if ((outcome == editor_delete || outcome == editor_deleted_itself) &&
        remembered > 0)
      remembered--;
  }
}
