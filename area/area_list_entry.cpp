// The area.lst line of a new area, written as safely as a save.
#include "area/area_list_entry.h"

#include <sys/stat.h>

#include <cstdio>
#include <set>

#include "area/texts.h"
#include "area/world.h"
#include "console/files.h"
#include "ui/util_class.h"

namespace {

const char list_name[] = "area.lst";

// The names the user declined to add in this run.
std::set<std::string> &declined_names() {
  static std::set<std::string> names;
  return names;
}

// Where the word that ends the list starts, as the server reads words:
// blanks between them, a quote running to its mate.
size_t end_of_list(const std::string &content) {
  size_t at = 0;
  while (at < content.size()) {
    while (at < content.size() &&
           is_blank(static_cast<unsigned char>(content[at])))
      at++;
    if (at == content.size())
      break;
    size_t start = at;
    char quote = content[at] == '\'' || content[at] == '"' ? content[at] : 0;
    size_t first = quote != 0 ? at + 1 : at;
    if (first < content.size() && content[first] == '$')
      return start;
    at = first;
    while (at < content.size() &&
           (quote != 0 ? content[at] != quote
                       : !is_blank(static_cast<unsigned char>(content[at]))))
      at++;
    if (at < content.size())
      at++;
  }
  return std::string::npos;
}

bool read_whole(const char *name, std::string &content) {
  FILE *stream = file_open_regular(name);
  if (stream == nullptr)
    return false;
  bool read = file_read_all(stream, content);
  fclose(stream);
  return read;
}

bool write_list(const std::string &content) {
  file_replacement replacement;
  if (!file_replace_begin(replacement, list_name))
    return false;
  if (fwrite(content.data(), 1, content.size(), replacement.stream) !=
      content.size()) {
    file_replace_abort(replacement);
    return false;
  }
  return file_replace_commit(replacement);
}

} // namespace

std::string with_area_list_line(const std::string &content,
                                const std::string &name) {
  // A list written with CR LF keeps its line ends.
  const char *line_end =
      content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  size_t at = end_of_list(content);
  if (at == std::string::npos) {
    std::string result = content;
    if (!result.empty() && result.back() != '\n')
      result += line_end;
    return result + name + line_end + "$" + line_end;
  }
  std::string line = name + line_end;
  if (at > 0 && content[at - 1] != '\n')
    line = line_end + line;
  return content.substr(0, at) + line + content.substr(at);
}

void offer_area_list_entry(area_class &area) {
  if (world.files.empty() || world.open_listed || area.file_name == nullptr)
    return;
  struct stat info;
  if (stat(list_name, &info) != 0 || !S_ISREG(info.st_mode))
    return;
  std::string name = area.file_name;
  if (declined_names().count(name) != 0)
    return;
  std::string question = "\n   Add " + name + "\n   to area.lst(Y/N)?";
  if (!is_yes(area.message_box(question.c_str()))) {
    declined_names().insert(name);
    return;
  }
  std::string content;
  if (!read_whole(list_name, content) ||
      !write_list(with_area_list_line(content, name))) {
    area.message_box("\n   area.lst Couldn't be Written.");
    return;
  }
  // The open area's entry stands last already: just before the "$".
  rename_open_area(area.file_name);
  world.open_listed = true;
}
