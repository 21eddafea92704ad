// The extra description list and its editor window.
#include "editors/extra_descriptions.h"

#include <cstdlib>
#include <string>

#include "editors/record_list.h"
#include "editors/window_screen.h"

namespace {

const window_layout extra_window = {
    18, 9, 63, 16,
    "~1~. Edit Keywords:\n~2~. Edit Description\n\n"
    "~*~. Delete this Extra Desciption"};

const value_cell<extra_desc> extra_values[] = {
    text_value(11, 38, 62, &extra_desc::keywords),
};

bool only_white_space(const char *text) {
  for (const char *p = text_or_empty(text); *p != '\0'; p++)
    if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
      return false;
  return true;
}

// A description without keywords can never be looked at, and the server
// reads blank keywords as none; leaving without them deletes it.
int16_t leave_extra(extra_desc &extra) {
  if (!only_white_space(extra.keywords))
    return editor_keep;
  char key = util_class().message_box(
      " Extra Description has no Keywords and\n will be Deleted.  "
      "Continue(Y/N)?");
  return is_yes(key) ? editor_delete : editor_stay;
}

const key_action<extra_desc> extra_keys[] = {
    text_key('1', &extra_desc::keywords, 1, "Keywords"),
    text_key('2', &extra_desc::description, 100, "Description"),
    leave_key<extra_desc>('*', editor_delete),
    custom_key(key_escape, leave_extra),
};

extra_desc *extra_at(extra_desc *head, int row) {
  extra_desc *p = head;
  for (int i = 0; p != nullptr && i < row; i++)
    p = p->next;
  return p;
}

void unlink_extra(extra_desc *&head, extra_desc *extra) {
  if (head == extra) {
    head = extra->next;
  } else {
    extra_desc *before = head;
    while (before != nullptr && before->next != extra)
      before = before->next;
    if (before == nullptr)
      return;
    before->next = extra->next;
  }
  free(extra->keywords);
  free(extra->description);
  delete extra;
}

} // namespace

void extra_description_rows(std::string &rows, const extra_desc *head) {
  for (const extra_desc *p = head; p != nullptr; p = p->next) {
    if (p != head)
      rows.push_back('\n');
    // Each record takes exactly one row: an empty one shows as a blank,
    // since an empty last row would not count as a row of the list, and
    // a line break would take two.
    if (text_absent(p->keywords))
      rows.push_back(' ');
    for (const char *c = text_or_empty(p->keywords); *c != '\0'; c++)
      rows.push_back(*c == '\n' || *c == '\r' ? ' ' : *c);
  }
}

int16_t extra_description_editor(extra_desc &extra, int16_t frame_colour,
                                 int16_t hilite_colour) {
  return run_in_window(extra, extra_window,
                       make_window_screen(extra_values, extra_keys,
                                          frame_colour, hilite_colour));
}

extra_desc *extra_description_list(extra_desc *head, int16_t frame_colour,
                                   int16_t hilite_colour) {
  const list_window window = {21,
                              59,
                              frame_colour,
                              hilite_colour,
                              "Press 'C' to Add an Extra Description",
                              22};
  std::string rows;
  for (;;) {
    rows.clear();
    extra_description_rows(rows, head);
    int16_t bar;
    int16_t result = list_parts::show_rows(window, rows, 0, bar);
    if (result == -1)
      return head;
    extra_desc *target;
    if (result == -2) {
      target = new extra_desc;
      if (head == nullptr) {
        head = target;
      } else {
        extra_desc *last = head;
        while (last->next != nullptr)
          last = last->next;
        last->next = target;
      }
    } else {
      target = extra_at(head, result);
      if (target == nullptr)
        continue;
    }
    if (extra_description_editor(*target, frame_colour, hilite_colour) ==
        editor_delete)
      unlink_extra(head, target);
  }
}
