// The help entry editor: a window of three fields, row by row, and the
// rules for leaving it.
#include "editors/help_editor.h"

#include <string>

#include "area/texts.h"
#include "editors/window_screen.h"

namespace {

// Help entries belong to the area: magenta, as the area's own windows.
const int16_t help_frame_colour = 5;
const int16_t help_hilite_colour = 13;

const window_layout help_window = {
    {11, 8, 70, 16},
    "~1~. Level:\n~2~. Keywords:\n~3~. Edit Text\n\n"
    "~*~. Delete this Help Entry",
    {help_frame_colour, window_text_colour, help_hilite_colour}};

// On one row, cut at the window's frame.
void show_keywords(help_class &help, const value_cell<help_class> &cell) {
  util_class().put_line(on_one_line(text_or_empty(help.keywords)).c_str(),
                        cell.left, cell.row, cell.right, value_colour);
}

const value_cell<help_class> help_values[] = {
    custom_value(11, 26, 68, show_keywords),
};

// Signed: the server shows an entry below level 0 without its keywords
// (the greeting stands at -1).
constexpr number_field<help_class> help_fields[] = {
    signed_field('1', &help_class::level, 10, 23, 30, 5),
};

// The server splits keywords at blanks only and keeps a line break in the
// word, so the lines the editor makes (by wrap or Enter) become blanks. A
// text only looked at comes back as it was.
int16_t edit_keywords(help_class &help) {
  const std::string before = text_or_empty(help.keywords);
  util_class().edit_field(help.keywords, 3, "Keywords");
  if (before != text_or_empty(help.keywords))
    for (char *p = help.keywords; *p != '\0'; p++)
      *p = line_break_as_blank(*p);
  return editor_stay;
}

int16_t ask_delete(help_class &) {
  char key = util_class().message_box("\n      Delete this Help Entry(Y/N)?");
  return is_yes(key) ? editor_delete : editor_stay;
}

int16_t leave_entry(help_class &help) {
  if (!help_keywords_refused(help.keywords))
    return editor_keep;
  util_class().message_box(
      "\n   Keywords May not be Empty\n   or Start with $.");
  return editor_stay;
}

// A new entry that never got keywords may go again at once.
int16_t leave_new_entry(help_class &help) {
  if (!blank_text(help.keywords))
    return leave_entry(help);
  char key = util_class().message_box("\n   Drop this Help Entry(Y/N)?");
  return is_yes(key) ? editor_delete : editor_stay;
}

const key_action<help_class> kept_entry_keys[] = {
    custom_key('2', edit_keywords),
    text_key('3', &help_class::text, 200, "Help Text"),
    custom_key('*', ask_delete),
    custom_key(key_escape, leave_entry),
};

const key_action<help_class> new_entry_keys[] = {
    custom_key('2', edit_keywords),
    text_key('3', &help_class::text, 200, "Help Text"),
    custom_key('*', ask_delete),
    custom_key(key_escape, leave_new_entry),
};

} // namespace

bool help_keywords_refused(const char *keywords) {
  if (blank_text(keywords))
    return true;
  const char *p = keywords;
  while (is_blank(static_cast<unsigned char>(*p)))
    p++;
  return *p == '$';
}

int16_t help_editor(help_class &help, bool is_new) {
  const key_action<help_class>(&keys)[4] =
      is_new ? new_entry_keys : kept_entry_keys;
  return run_in_window(help, help_window,
                       make_window_screen(help_values, help_fields, keys,
                                          help_frame_colour,
                                          help_hilite_colour));
}
