// The apply list of an object and its editor window.
#include "editors/applies.h"

#include "area/texts.h"
#include "area/tokenizer.h"
#include "editors/record_list.h"
#include "editors/window_screen.h"
#include "ui/list_file.h"

namespace {

const char applies_file[] = "applies.lst";

const window_layout apply_window = {
    {22, 9, 59, 16},
    "~1~. Apply:\n~2~. By:\n\n~*~. Delete this Apply",
    {8, window_text_colour, 15}};

// The temporary reads the list file, so each drawing of this cell shows the names as the file
// stands then. The string from name_of lives until put_line returns, which keeps the c_str pointer
// valid.
void show_location(apply_entry &apply, const value_cell<apply_entry> &cell) {
  util_class().put_line(apply_location_names().name_of(apply.location).c_str(),
                        cell.left, cell.row, cell.right, value_colour);
}

const value_cell<apply_entry> apply_values[] = {
    custom_value(11, 34, 58, show_location),
};

// Signed entry lets an apply lower a value as well as raise it.
constexpr number_field<apply_entry> apply_fields[] = {
    signed_field('2', &apply_entry::modifier, 12, 31, 58, 3),
};

// Key 2 is missing because the number field above carries its own key.
const key_action<apply_entry> apply_keys[] = {
    value_key('1', &apply_entry::location, applies_file, false),
    leave_key<apply_entry>('*', editor_delete),
    leave_key<apply_entry>(key_escape, editor_keep),
};

// The 8 and 15 repeat the first and last colours of apply_window, so change both places together.
const editor_screen<apply_entry> apply_screen =
    make_window_screen(apply_values, apply_fields, apply_keys, 8, 15);

// The list runs over the object's own applies, in list order; every
// showing starts on the first row.
void rows_of_applies(obj_class &object, std::string &rows) {
  apply_rows(rows, object.applies);
}
int apply_count(obj_class &object) {
  return node_count(object.applies);
}
// The row finds the right node because apply_rows writes one line per node in this same order.
apply_entry *apply_at(obj_class &object, int row) {
  return node_at(object.applies, row);
}
// A new apply goes last: location 0, by 1.
apply_entry *add_apply(obj_class &object) {
  apply_entry *apply = new apply_entry;
  apply->location = 0;
  apply->modifier = 1;
  append_node(object.applies, apply);
  return apply;
}
int16_t edit_apply(obj_class &, apply_entry &apply) {
  return apply_editor(apply);
}
// Unlinking comes first; otherwise the object's list would still point at freed memory.
void destroy_apply(obj_class &object, apply_entry *apply) {
  unlink_node(object.applies, apply);
  delete apply;
}

list_rules<apply_entry, obj_class> apply_rules() {
  list_rules<apply_entry, obj_class> rules;
  rules.window = {21, 59, 8, 15, "Press 'C' to Add a New Apply", 26};
  rules.remembers_row = false;
  rules.build_text = rows_of_applies;
  rules.row_count = apply_count;
  rules.at_row = apply_at;
  rules.create = add_apply;
  rules.edit = edit_apply;
  rules.destroy = destroy_apply;
  return rules;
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
      // END stands where a name would and has no number after it, so it is tested before
      // read_integer is called.
      read_text(file);
      if (strcmp(scratch_buffer, "END") == 0)
        return;
      // Each read_text refills scratch_buffer, so the name needs its own copy.
      std::string name = scratch_buffer;
      entries.emplace_back(read_integer(file), name);
    }
  });
}

// A linear search in file order: if two records carry the same number, the first one wins.
std::string apply_location_names::name_of(int16_t location) const {
  for (const auto &entry : entries)
    if (entry.first == location)
      return entry.second.empty() ? "(Unknown)" : entry.second;
  return "(Unknown)";
}

std::string apply_location_names::text_of(const apply_entry &apply) const {
  return name_of(apply.location) + " by " + std::to_string(apply.modifier);
}

// Appends to rows without clearing it. Breaks go only between applies, so three applies give two
// breaks and three rows, and an empty list adds nothing.
void apply_rows(std::string &rows, const apply_entry *head) {
  apply_location_names names;
  for (const apply_entry *p = head; p != nullptr; p = p->next) {
    if (p != head)
      rows.push_back('\n');
    // A name with a line break would take two rows.
    rows += on_one_line(names.text_of(*p));
  }
}

int16_t apply_editor(apply_entry &apply) {
  return run_in_window(apply, apply_window, apply_screen);
}

void apply_list(obj_class &object) {
  run_record_list(object, apply_rules());
}
