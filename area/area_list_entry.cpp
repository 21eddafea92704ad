// The area.lst line of a new or renamed area, written as safely as a save.
#include "area/area_list_entry.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <set>

#include "area/area_list_words.h"
#include "area/texts.h"
#include "area/world.h"
#include "console/files.h"
#include "ui/util_class.h"

namespace {

const char list_name[] = "area.lst";

// The questions the user answered no in this run (and the names refused),
// each by the name it offered, after the listed name for a rename.
std::set<std::string> &declined_questions() {
  static std::set<std::string> questions;
  return questions;
}

// The word that ends the list, as the server reads it; false when none.
bool end_of_list(const std::string &content, list_word &end) {
  size_t at = 0;
  int32_t line = 1;
  while (next_list_word(content, at, line, end))
    if (list_word_ends_list(end.text))
      return true;
  return false;
}

bool read_whole(const char *name, std::string &content) {
  FILE *stream = file_open_regular(name);
  if (stream == nullptr)
    return false;
  bool read = file_read_all(stream, content);
  fclose(stream);
  return read;
}

const char *fault_text(list_name_fault fault) {
  switch (fault) {
  case list_name_fault::blank:
    return "It Holds a Blank or a Line Break.";
  case list_name_fault::quote:
    return "It Starts with a Quote.";
  case list_name_fault::end:
    return "It Starts with \"$\", the List's End.";
  case list_name_fault::standard_input:
    return "It Starts with \"-\", Standard Input.";
  case list_name_fault::too_long:
    return "It Is Too Long for the Server.";
  case list_name_fault::none:
    break;
  }
  return "";
}

// The area.lst word of the open area names the file under its own name
// still (in any letter case, as the world matched it).
bool names_the_area(const std::string &listed, const char *file_name) {
  return strcasecmp(plain_name(listed).c_str(), file_name) == 0;
}

// area.lst with the change, as a member of the save's set.
bool list_member(const std::string &content,
                 std::vector<save_member> &members) {
  save_member list;
  list.name = list_name;
  list.bytes = content;
  members.push_back(std::move(list));
  return true;
}

// False, after a message, when area.lst cannot be read: the save goes on
// without it.
bool read_list(area_class &area, std::string &content) {
  if (read_whole(list_name, content))
    return true;
  area.message_box("\n   area.lst Couldn't be Written.");
  return false;
}

bool plan_addition(area_class &area, const std::string &name,
                   std::vector<save_member> &members) {
  std::string question = "\n   Add " + name + "\n   to area.lst(Y/N)?";
  if (!is_yes(area.message_box(question.c_str()))) {
    declined_questions().insert(name);
    return false;
  }
  std::string content;
  return read_list(area, content) &&
         list_member(with_area_list_line(content, name), members);
}

bool plan_rename(area_class &area, world_area &open, const std::string &name,
                 const std::string &asked, std::vector<save_member> &members) {
  std::string question = "\n   Rename " + on_one_line(open.name) + "\n   to " +
                         name + " in area.lst(Y/N)?";
  if (!is_yes(area.message_box(question.c_str()))) {
    declined_questions().insert(asked);
    return false;
  }
  std::string content;
  if (!read_list(area, content))
    return false;
  if (!rename_in_area_list(content, open.name, name)) {
    area.message_box("\n   area.lst Couldn't be Written.");
    return false;
  }
  return list_member(content, members);
}

} // namespace

std::string with_area_list_line(const std::string &content,
                                const std::string &name) {
  // A list written with CR LF keeps its line ends.
  const char *line_end =
      content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  list_word end;
  if (!end_of_list(content, end)) {
    std::string result = content;
    if (!result.empty() && result.back() != '\n')
      result += line_end;
    return result + name + line_end + "$" + line_end;
  }
  size_t at = end.quoted ? end.start - 1 : end.start;
  std::string line = name + line_end;
  if (at > 0 && content[at - 1] != '\n')
    line = line_end + line;
  std::string result = content.substr(0, at) + line + content.substr(at);
  // The server reads a word up to the blank after it: a "$" that ends the
  // file would never end.
  if (!end.quoted && end.end == content.size())
    result += line_end;
  return result;
}

bool rename_in_area_list(std::string &content, const std::string &listed,
                         const std::string &name) {
  size_t at = 0;
  int32_t line = 1;
  list_word word;
  while (next_list_word(content, at, line, word) &&
         !list_word_ends_list(word.text))
    if (word.text == listed) {
      content.replace(word.start, word.end - word.start, name);
      return true;
    }
  return false;
}

area_list_change plan_area_list_entry(area_class &area,
                                      std::vector<save_member> &members) {
  area_list_change change;
  if (world.files.empty() || area.file_name == nullptr ||
      *area.file_name == '\0')
    return change;
  struct stat info;
  if (stat(list_name, &info) != 0 || !S_ISREG(info.st_mode))
    return change;
  std::string name = area.file_name;
  world_area &open = *world.files[world.open_index];
  bool renamed = world.open_listed && !names_the_area(open.name, name.c_str());
  if (world.open_listed && !renamed)
    return change;
  std::string asked = renamed ? open.name + '\n' + name : name;
  if (declined_questions().count(asked) != 0)
    return change;
  list_name_fault fault = list_name_fault_of(name);
  if (fault != list_name_fault::none) {
    // Only a file loaded under such a name has one (a new name goes
    // through the create window's check); it is said once.
    declined_questions().insert(asked);
    std::string refusal = "   Illegal Filename for area.lst:\n   " +
                          on_one_line(name) + "\n   " + fault_text(fault);
    area.message_box(refusal.c_str());
    return change;
  }
  change.renamed = renamed;
  change.name = name;
  change.planned = renamed ? plan_rename(area, open, name, asked, members)
                           : plan_addition(area, name, members);
  return change;
}

void area_list_entry_in_place(area_class &area,
                              const area_list_change &change) {
  if (!change.planned || world.files.empty())
    return;
  if (!change.renamed) {
    // The open area's entry stands last already: just before the "$".
    rename_open_area(area.file_name);
    world.open_listed = true;
    return;
  }
  world_area &open = *world.files[world.open_index];
  for (area_listing &listing : world.listings)
    if (listing.file == world.open_index)
      listing.name = change.name;
  open.name = change.name;
}
