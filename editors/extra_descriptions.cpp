// The extra description list and its editor window.
#include "editors/extra_descriptions.h"

#include <cstdlib>
#include <string>

#include "area/texts.h"
#include "editors/record_list.h"
#include "editors/window_screen.h"

namespace {

// In the colours of the record the descriptions belong to.
window_layout extra_window(int16_t frame_colour, int16_t hilite_colour) {
  return {{18, 9, 63, 16},
          "~1~. Edit Keywords:\n~2~. Edit Description\n\n"
          "~*~. Delete this Extra Desciption",
          {frame_colour, window_text_colour, hilite_colour}};
}

const value_cell<extra_desc> extra_values[] = {
    text_value(11, 38, 62, &extra_desc::keywords),
};

// A description without keywords can never be looked at, and the server
// reads blank keywords as none; leaving without them deletes it.
int16_t leave_extra(extra_desc &extra) {
  if (!blank_text(extra.keywords))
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

// The list runs over a record's own extra descriptions, in list order,
// in its caller's colours; every showing starts on the first row.
struct extra_list_view {
  extra_desc *head;
  int16_t frame_colour, hilite_colour;
};

void rows_of_extras(extra_list_view &list, std::string &rows) {
  extra_description_rows(rows, list.head);
}
int extra_count(extra_list_view &list) {
  return node_count(list.head);
}
extra_desc *extra_at(extra_list_view &list, int row) {
  return node_at(list.head, row);
}
// A new one goes last.
extra_desc *add_extra(extra_list_view &list) {
  extra_desc *extra = new extra_desc;
  append_node(list.head, extra);
  return extra;
}
int16_t edit_extra(extra_list_view &list, extra_desc &extra) {
  return extra_description_editor(extra, list.frame_colour, list.hilite_colour);
}
void destroy_extra(extra_list_view &list, extra_desc *extra) {
  unlink_node(list.head, extra);
  free(extra->keywords);
  free(extra->description);
  delete extra;
}

list_rules<extra_desc, extra_list_view> extra_rules(int16_t frame_colour,
                                                    int16_t hilite_colour) {
  list_rules<extra_desc, extra_list_view> rules;
  rules.window = {21,
                  59,
                  frame_colour,
                  hilite_colour,
                  "Press 'C' to Add an Extra Description",
                  22};
  rules.remembers_row = false;
  rules.build_text = rows_of_extras;
  rules.row_count = extra_count;
  rules.at_row = extra_at;
  rules.create = add_extra;
  rules.edit = edit_extra;
  rules.destroy = destroy_extra;
  return rules;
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
    rows += on_one_line(text_or_empty(p->keywords));
  }
}

int16_t extra_description_editor(extra_desc &extra, int16_t frame_colour,
                                 int16_t hilite_colour) {
  return run_in_window(extra, extra_window(frame_colour, hilite_colour),
                       make_window_screen(extra_values, extra_keys,
                                          frame_colour, hilite_colour));
}

extra_desc *extra_description_list(extra_desc *head, int16_t frame_colour,
                                   int16_t hilite_colour) {
  extra_list_view list = {head, frame_colour, hilite_colour};
  run_record_list(list, extra_rules(frame_colour, hilite_colour));
  return list.head;
}
