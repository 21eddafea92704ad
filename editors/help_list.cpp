// The help list: "%i %s" per entry, level and keywords, in help_list
// order, which is the file's; a new entry goes last.
#include "editors/help_list.h"

#include <cstdio>

#include "area/records.h"
#include "area/texts.h"
#include "editors/area_keys.h"
#include "editors/help_editor.h"
#include "editors/record_list.h"

namespace {

// The editor of an entry that 'C' has just made may drop it again.
struct help_list_view {
  area_class &area;
  help_class *created;
};

void help_rows(help_list_view &, std::string &text) {
  help_list_text(text);
}
int help_count(help_list_view &) {
  return node_count(help_list);
}
help_class *help_at(help_list_view &, int row) {
  return node_at(help_list, row);
}
// After the entries of the file, so that a save keeps their order.
help_class *create_help(help_list_view &list) {
  help_class *help = new help_class(0); // linked at the head
  unlink_node(help_list, help);
  help->next = nullptr;
  append_node(help_list, help);
  list.created = help;
  return help;
}
int16_t edit_help(help_list_view &list, help_class &help) {
  bool is_new = &help == list.created;
  list.created = nullptr;
  return help_editor(help, is_new);
}
void destroy_help(help_list_view &, help_class *help) {
  delete help; // unlinks itself
}
// An entry is named in its changes by its keywords, as far as a row
// holds them.
void keywords_in_change(const help_class &help, std::string &label) {
  std::string keywords = on_one_line(text_or_empty(help.keywords));
  if (keywords.size() > 30)
    keywords.resize(30);
  if (!keywords.empty())
    label += " " + keywords;
}
void help_area_key(help_list_view &list, int16_t key) {
  act_on_area_key(list.area, key);
}

list_rules<help_class, help_list_view> help_rules() {
  list_rules<help_class, help_list_view> rules;
  // As wide as the reset lists: keywords run long.
  rules.window = {11, 70, 5, 13, "Press 'C' to Create a Help Entry", 25};
  // Found by their words; their levels are no vnums, so digits do nothing.
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = help_area_key;
  rules.build_text = help_rows;
  rules.row_count = help_count;
  rules.at_row = help_at;
  rules.create = create_help;
  rules.edit = edit_help;
  // The editor asks before it gives back a delete.
  rules.destroy = destroy_help;
  rules.change_kind = "Help Entry";
  rules.name_in_change = keywords_in_change;
  return rules;
}

} // namespace

void help_list_text(std::string &text) {
  char level[16];
  for (const help_class *help = help_list; help != nullptr; help = help->next) {
    if (help != help_list)
      text.push_back('\n');
    snprintf(level, sizeof level, "%i ", help->level);
    text += level;
    text += on_one_line(text_or_empty(help->keywords));
  }
}

void help_list_screen(area_class &area) {
  help_list_view list = {area, nullptr};
  run_record_list(list, help_rules());
}
