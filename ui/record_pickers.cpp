// Pickers over the records of the open area, and the lines that show a
// record reference in a field.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/texts.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

struct picker_style {
  int16_t frame_colour;
  int16_t hilite_colour;
};

const picker_style room_style = {2, 10};
const picker_style object_style = {8, 15};
const picker_style mobile_style = {4, 12};

const int16_t picker_x1 = 21;

const char *room_name(const room_class *room) {
  return room->title;
}
const char *object_name(const obj_class *object) {
  return object->short_description;
}
const char *mobile_name(const mob_class *mobile) {
  return mobile->short_description;
}

// The list of one kind of record, the bar on the record of the current
// vnum (the one nearest the head). False when nothing was chosen;
// otherwise the chosen vnum, -1 for "(None)". Any vnum may be a record's,
// so no vnum can stand for "nothing chosen".
template <typename record>
bool pick_record(util_class &util, record *head,
                 const char *(*name_of)(const record *), int16_t current,
                 bool with_none, const picker_style &style, const char *footer,
                 int16_t footer_offset, int16_t &chosen) {
  std::string list;
  if (with_none)
    list = "(None)";
  std::vector<int16_t> vnums;
  int selected = -1;
  for (record *p = head; p != nullptr; p = p->next) {
    if (selected < 0 && p->vnum == current)
      selected = static_cast<int>(vnums.size()) + (with_none ? 1 : 0);
    vnums.push_back(p->vnum);
    util.add_list_line(list, p->vnum, name_of(p));
  }
  if (selected < 0)
    selected = 0;

  // The window cuts its text in place, so it gets a heap copy.
  std::vector<char> text(list.begin(), list.end());
  text.push_back('\0');
  int16_t footer_column = static_cast<int16_t>(picker_x1 + 1 + footer_offset);
  int result;
  {
    std::unique_ptr<s_menu> window(
        new s_menu(text.data(), picker_x1, 6, 59, 20, style.frame_colour, 7,
                   style.hilite_colour, footer, footer_column));
    window->draw();
    result = window->run(static_cast<int16_t>(selected));
  }

  if (result < 0)
    return false;
  if (with_none) {
    if (result == 0) {
      chosen = -1;
      return true;
    }
    result--;
  }
  if (result >= static_cast<int>(vnums.size()))
    return false;
  chosen = vnums[static_cast<size_t>(result)];
  return true;
}

void show_record_line(util_class &util, int16_t vnum, bool exists,
                      const char *name, int16_t left, int16_t row,
                      int16_t right, int16_t attribute) {
  std::string line;
  if (vnum <= 0) {
    line = "(None)";
  } else {
    char number[16];
    snprintf(number, sizeof number, "#%i: ", vnum);
    line = number;
    line += exists ? text_or_empty(name) : "(Unknown)";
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

int16_t util_class::pick_room(int16_t current, bool with_none) {
  int16_t chosen;
  if (!pick_record<room_class>(*this, room_list, room_name, current, with_none,
                               room_style, nullptr, 0, chosen))
    return current;
  return chosen;
}

int16_t util_class::pick_object(int16_t current, bool with_none) {
  int16_t chosen;
  if (!pick_record<obj_class>(*this, obj_list, object_name, current, with_none,
                              object_style, nullptr, 0, chosen))
    return current;
  return chosen;
}

int16_t util_class::pick_mobile(int16_t current, bool with_none,
                                const char *footer, int16_t footer_offset) {
  int16_t chosen;
  // Leaving a list with a footer is no choice at all: its caller reads -1.
  if (!pick_record<mob_class>(*this, mob_list, mobile_name, current, with_none,
                              mobile_style, footer, footer_offset, chosen))
    return footer != nullptr ? -1 : current;
  return chosen;
}

void util_class::show_room(int16_t vnum, int16_t left, int16_t row,
                           int16_t right, int16_t attribute) {
  room_class *room = vnum > 0 ? find_room(vnum) : nullptr;
  show_record_line(*this, vnum, room != nullptr,
                   room != nullptr ? room->title : nullptr, left, row, right,
                   attribute);
}

void util_class::show_object(int16_t vnum, int16_t left, int16_t row,
                             int16_t right, int16_t attribute) {
  obj_class *object = vnum > 0 ? find_obj(vnum) : nullptr;
  show_record_line(*this, vnum, object != nullptr,
                   object != nullptr ? object->short_description : nullptr,
                   left, row, right, attribute);
}

void util_class::show_mobile(int16_t vnum, int16_t left, int16_t row,
                             int16_t right, int16_t attribute) {
  mob_class *mobile = vnum > 0 ? find_mob(vnum) : nullptr;
  show_record_line(*this, vnum, mobile != nullptr,
                   mobile != nullptr ? mobile->short_description : nullptr,
                   left, row, right, attribute);
}
