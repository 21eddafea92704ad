// Pickers over the records of the open area and of the world beside it,
// and the lines that show a record reference in a field.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

struct picker_style {
  int16_t frame_colour;
  int16_t hilite_colour;
};

const int16_t picker_x1 = 21;
const char *const other_areas = "(Other Areas...)";

// What the pickers and the print operations need of each kind of record.
struct room_kind {
  using record = room_class;
  static constexpr picker_style style = {2, 10};
  static record *head() { return room_list; }
  static record *head(const world_area &file) { return file.lists.rooms; }
  static const char *name(const record *room) { return room->title; }
  static record *find(int16_t vnum) { return find_room(vnum); }
  static world_record<record> in_world(int16_t vnum) {
    return world_room(vnum);
  }
};
struct object_kind {
  using record = obj_class;
  static constexpr picker_style style = {8, 15};
  static record *head() { return obj_list; }
  static record *head(const world_area &file) { return file.lists.objs; }
  static const char *name(const record *object) {
    return object->short_description;
  }
  static record *find(int16_t vnum) { return find_obj(vnum); }
  static world_record<record> in_world(int16_t vnum) {
    return world_object(vnum);
  }
};
struct mobile_kind {
  using record = mob_class;
  static constexpr picker_style style = {4, 12};
  static record *head() { return mob_list; }
  static record *head(const world_area &file) { return file.lists.mobs; }
  static const char *name(const record *mobile) {
    return mobile->short_description;
  }
  static record *find(int16_t vnum) { return find_mob(vnum); }
  static world_record<record> in_world(int16_t vnum) {
    return world_mobile(vnum);
  }
};

// Shows a list in the pickers' window and gives back its result; the bar
// and the searched text end as the list leaves them.
int16_t run_picker_list(const std::string &list, const picker_style &style,
                        const char *footer, int16_t footer_offset, int16_t &bar,
                        int32_t &gathered, std::string &searched) {
  // The window cuts its text in place, so it gets a heap copy.
  std::vector<char> text(list.begin(), list.end());
  text.push_back('\0');
  int16_t footer_column = static_cast<int16_t>(picker_x1 + 1 + footer_offset);
  std::unique_ptr<s_menu> window(
      new s_menu(text.data(), picker_x1, 6, 59, 20, style.frame_colour, 7,
                 style.hilite_colour, footer, footer_column));
  window->gathers_vnums = true;
  window->reports_unlisted = true;
  window->searches_rows = true;
  window->searched = searched;
  window->draw();
  int16_t result = window->run(bar);
  bar = window->current;
  gathered = window->gathered;
  searched = window->searched;
  return result;
}

// The files of the world a record of the kind may come from for the use.
template <typename kind>
std::vector<const world_area *> offered_files(record_use use) {
  std::vector<const world_area *> files;
  for (size_t i = 0; i < world.files.size(); i++) {
    const world_area &file = *world.files[i];
    if (file.open || !file.read || kind::head(file) == nullptr)
      continue;
    if (use == record_use::read_before_open && i >= world.open_index)
      continue;
    files.push_back(&file);
  }
  return files;
}

// A vnum typed that no row has: the open area's record, or the world's if
// the use allows it; otherwise says why not.
template <typename kind>
bool take_typed_vnum(util_class &util, int32_t vnum, record_use use,
                     int16_t &chosen) {
  char message[64];
  if (vnum > 0 && vnum <= INT16_MAX) {
    int16_t v = static_cast<int16_t>(vnum);
    world_record<typename kind::record> found;
    if (kind::find(v) == nullptr)
      found = kind::in_world(v);
    if (kind::find(v) != nullptr ||
        (found.found != nullptr &&
         (use == record_use::any_file || read_before_open(found.file)))) {
      chosen = v;
      return true;
    }
    if (found.found != nullptr) {
      snprintf(message, sizeof message, "\n   #%i is Read after\n   This Area.",
               vnum);
      util.message_box(message);
      return false;
    }
  }
  snprintf(message, sizeof message, "\n   No #%i in the World.", vnum);
  util.message_box(message);
  return false;
}

// The rows of a list of records, each with its mark if any, and the row of
// the current vnum.
template <typename kind>
void record_rows(util_class &util, typename kind::record *head, int16_t current,
                 int first, row_mark mark, std::string &list,
                 std::vector<int16_t> &vnums, int &selected) {
  for (typename kind::record *p = head; p != nullptr; p = p->next) {
    if (selected < 0 && p->vnum == current)
      selected = first + static_cast<int>(vnums.size());
    vnums.push_back(p->vnum);
    util.add_list_line(list, p->vnum, kind::name(p));
    if (const char *added = mark != nullptr ? mark(p->vnum) : nullptr)
      list += added;
  }
}

// One file's records; false when the user went back.
template <typename kind>
bool pick_in_file(util_class &util, const world_area &file, int16_t current,
                  record_use use, row_mark mark, int16_t &chosen) {
  std::string list;
  std::vector<int16_t> vnums;
  int selected = -1;
  record_rows<kind>(util, kind::head(file), current, 0, mark, list, vnums,
                    selected);
  int16_t bar = static_cast<int16_t>(selected < 0 ? 0 : selected);
  std::string searched;
  for (;;) {
    int32_t gathered;
    int16_t result =
        run_picker_list(list, kind::style, nullptr, 0, bar, gathered, searched);
    if (result == list_unlisted_vnum) {
      if (take_typed_vnum<kind>(util, gathered, use, chosen))
        return true;
      continue;
    }
    if (result < 0 || result >= static_cast<int>(vnums.size()))
      return false;
    chosen = vnums[static_cast<size_t>(result)];
    return true;
  }
}

// The world's files, then one file's records; false when the user went
// back.
template <typename kind>
bool pick_in_world(util_class &util,
                   const std::vector<const world_area *> &files,
                   int16_t current, record_use use, row_mark mark,
                   int16_t &chosen) {
  size_t width = 0;
  for (const world_area *file : files)
    width = std::max(width, file->label.size());
  std::string list;
  int16_t bar = 0;
  world_record<typename kind::record> at = kind::in_world(current);
  for (size_t i = 0; i < files.size(); i++) {
    if (!list.empty())
      list.push_back('\n');
    std::string label = files[i]->label;
    label.resize(width + 2, ' ');
    list += label + files[i]->area_string;
    if (files[i] == at.file)
      bar = static_cast<int16_t>(i);
  }
  std::string searched;
  for (;;) {
    int32_t gathered;
    int16_t result =
        run_picker_list(list, kind::style, nullptr, 0, bar, gathered, searched);
    if (result < 0 || result >= static_cast<int>(files.size()))
      return false;
    if (pick_in_file<kind>(util, *files[static_cast<size_t>(result)], current,
                           use, mark, chosen))
      return true;
  }
}

// The list of one kind of record, the bar on the record of the current
// vnum (the one nearest the head). False when nothing was chosen;
// otherwise the chosen vnum, -1 for "(None)". Any vnum may be a record's,
// so no vnum can stand for "nothing chosen". The mark goes to the rows of
// other files' records alone.
template <typename kind>
bool pick_record(util_class &util, int16_t current, bool with_none,
                 record_use use, const char *footer, int16_t footer_offset,
                 row_mark mark, int16_t &chosen) {
  std::string list;
  if (with_none)
    list = "(None)";
  std::vector<int16_t> vnums;
  int selected = -1;
  int first = with_none ? 1 : 0;
  record_rows<kind>(util, kind::head(), current, first, nullptr, list, vnums,
                    selected);
  std::vector<const world_area *> files = offered_files<kind>(use);
  int other_row = first + static_cast<int>(vnums.size());
  if (!files.empty()) {
    if (!list.empty())
      list.push_back('\n');
    list += other_areas;
    if (selected < 0 && current > 0 && kind::in_world(current).found != nullptr)
      selected = other_row;
  }
  int16_t bar = static_cast<int16_t>(selected < 0 ? 0 : selected);

  std::string searched;
  for (;;) {
    int32_t gathered;
    int16_t result = run_picker_list(list, kind::style, footer, footer_offset,
                                     bar, gathered, searched);
    if (result == list_unlisted_vnum) {
      if (take_typed_vnum<kind>(util, gathered, use, chosen))
        return true;
      continue;
    }
    if (result < 0)
      return false;
    if (with_none && result == 0) {
      chosen = -1;
      return true;
    }
    if (!files.empty() && result == other_row) {
      if (pick_in_world<kind>(util, files, current, use, mark, chosen))
        return true;
      continue;
    }
    result = static_cast<int16_t>(result - first);
    if (result >= static_cast<int>(vnums.size()))
      return false;
    chosen = vnums[static_cast<size_t>(result)];
    return true;
  }
}

// "(None)", "#%i: " and the name, "#%i: (Unknown)", or for a record of
// another file its name cut to leave room for the file's label.
template <typename kind>
void show_record_line(util_class &util, int16_t vnum, int16_t left, int16_t row,
                      int16_t right, int16_t attribute) {
  std::string line;
  if (vnum <= 0) {
    line = "(None)";
  } else {
    char number[16];
    snprintf(number, sizeof number, "#%i: ", vnum);
    line = number;
    typename kind::record *own = kind::find(vnum);
    world_record<typename kind::record> other;
    if (own == nullptr)
      other = kind::in_world(vnum);
    if (own != nullptr) {
      line += text_or_empty(kind::name(own));
    } else if (other.found != nullptr) {
      int width = right - left + 1 - static_cast<int>(line.size());
      line += name_with_file(kind::name(other.found), *other.file,
                             static_cast<size_t>(width > 0 ? width : 0));
    } else {
      line += "(Unknown)";
    }
  }
  util.put_line(line.c_str(), left, row, right, attribute);
}

} // namespace

void util_class::add_list_line(std::string &list, int16_t vnum,
                               const char *name) {
  if (!list.empty())
    list.push_back('\n');
  // Built in place: a list of a hundred thousand rows is built again at
  // every showing.
  char number[16];
  char *end = std::to_chars(number, number + sizeof number, vnum).ptr;
  list.push_back('#');
  list.append(number, end);
  list.append(": ");
  // A line break in a name would split its line in two and put every
  // later record on the wrong line.
  for (const char *c = text_or_empty(name); *c != '\0'; c++)
    list.push_back(line_break_as_blank(*c));
}

int16_t util_class::pick_room(int16_t current, bool with_none, record_use use) {
  int16_t chosen;
  if (!pick_record<room_kind>(*this, current, with_none, use, nullptr, 0,
                              nullptr, chosen))
    return current;
  return chosen;
}

int16_t util_class::pick_object(int16_t current, bool with_none,
                                record_use use) {
  int16_t chosen;
  if (!pick_record<object_kind>(*this, current, with_none, use, nullptr, 0,
                                nullptr, chosen))
    return current;
  return chosen;
}

int16_t util_class::pick_mobile(int16_t current, bool with_none,
                                const char *footer, int16_t footer_offset,
                                record_use use, row_mark mark) {
  int16_t chosen;
  // Leaving a list with a footer is no choice at all: its caller reads -1.
  if (!pick_record<mobile_kind>(*this, current, with_none, use, footer,
                                footer_offset, mark, chosen))
    return footer != nullptr ? -1 : current;
  return chosen;
}

void util_class::show_room(int16_t vnum, int16_t left, int16_t row,
                           int16_t right, int16_t attribute) {
  show_record_line<room_kind>(*this, vnum, left, row, right, attribute);
}

void util_class::show_object(int16_t vnum, int16_t left, int16_t row,
                             int16_t right, int16_t attribute) {
  show_record_line<object_kind>(*this, vnum, left, row, right, attribute);
}

void util_class::show_mobile(int16_t vnum, int16_t left, int16_t row,
                             int16_t right, int16_t attribute) {
  show_record_line<mobile_kind>(*this, vnum, left, row, right, attribute);
}
