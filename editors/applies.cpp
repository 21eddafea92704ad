// The apply list of an object and its editor window.
#include "editors/applies.h"

#include "area/tokenizer.h"
#include "editors/record_list.h"
#include "editors/window_screen.h"
#include "ui/list_file.h"

namespace {

const char applies_file[] = "applies.lst";

const window_layout apply_window = {
    22, 9, 59, 16, "~1~. Apply:\n~2~. By:\n\n~*~. Delete this Apply"};

void show_location(apply_entry &apply, const value_cell<apply_entry> &cell) {
  util_class().put_line(apply_location_names().name_of(apply.location).c_str(),
                        cell.left, cell.row, cell.right, value_colour);
}

const value_cell<apply_entry> apply_values[] = {
    custom_value(11, 34, 58, show_location),
    number_value(12, 31, 58, &apply_entry::modifier),
};

const key_action<apply_entry> apply_keys[] = {
    value_key('1', &apply_entry::location, applies_file, false),
    number_key('2', key_kind::signed_number, &apply_entry::modifier, 31, 12, 3),
    leave_key<apply_entry>('*', editor_delete),
    leave_key<apply_entry>(key_escape, editor_keep),
};

const editor_screen<apply_entry> apply_screen =
    make_window_screen(apply_values, apply_keys, 8, 15);

const list_window apply_list_window = {
    21, 59, 8, 15, "Press 'C' to Add a New Apply", 26};

apply_entry *apply_at(apply_entry *head, int row) {
  apply_entry *p = head;
  for (int i = 0; p != nullptr && i < row; i++)
    p = p->next;
  return p;
}

void unlink_apply(apply_entry *&head, apply_entry *apply) {
  apply_entry **link = &head;
  while (*link != nullptr && *link != apply)
    link = &(*link)->next;
  if (*link == nullptr)
    return;
  *link = apply->next;
  delete apply;
}

} // namespace

apply_location_names::apply_location_names() {
  FILE *stream = open_list_file(applies_file);
  if (stream == nullptr)
    return;
  parse_failure failure;
  // A file broken part way still names the locations before the break.
  read_list_file(stream, failure, [&](FILE *file) {
    for (;;) {
      read_text(file);
      if (strcmp(scratch_buffer, "END") == 0)
        return;
      std::string name = scratch_buffer;
      entries.emplace_back(read_integer(file), name);
    }
  });
}

std::string apply_location_names::name_of(int16_t location) const {
  for (const auto &entry : entries)
    if (entry.first == location)
      return entry.second.empty() ? "(Unknown)" : entry.second;
  return "(Unknown)";
}

std::string apply_location_names::text_of(const apply_entry &apply) const {
  return name_of(apply.location) + " by " + std::to_string(apply.modifier);
}

void apply_rows(std::string &rows, const apply_entry *head) {
  apply_location_names names;
  for (const apply_entry *p = head; p != nullptr; p = p->next) {
    if (p != head)
      rows.push_back('\n');
    // A name with a line break would take two rows.
    for (char c : names.text_of(*p))
      rows.push_back(c == '\n' || c == '\r' ? ' ' : c);
  }
}

int16_t apply_editor(apply_entry &apply) {
  return run_in_window(apply, apply_window, apply_screen);
}

void apply_list(obj_class &object) {
  std::string rows;
  for (;;) {
    rows.clear();
    apply_rows(rows, object.applies);
    int16_t bar;
    int16_t result = list_parts::show_rows(apply_list_window, rows, 0, bar);
    if (result == -1)
      return;
    apply_entry *target;
    if (result == -2) {
      target = new apply_entry;
      target->location = 0;
      target->modifier = 1;
      apply_entry **link = &object.applies;
      while (*link != nullptr)
        link = &(*link)->next;
      *link = target;
    } else {
      target = apply_at(object.applies, result);
      if (target == nullptr)
        continue;
    }
    if (apply_editor(*target) == editor_delete)
      unlink_apply(object.applies, target);
  }
}
