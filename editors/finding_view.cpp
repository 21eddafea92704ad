#include "editors/finding_view.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "area/world.h"
#include "console/console.h"
#include "console/files.h"
#include "walk/room_view.h"

namespace {

const int title_colour = 3;
const int text_colour = 7;
const unsigned char number_colour = 8;
const unsigned char error_colour = 12, warning_colour = 14;

// Rows 3 to 24 for the lines, the finding's line the ninth of them where
// the file allows.
const int first_line_row = 3, last_line_row = 24;
const int32_t lines_above = 8;

std::string title_of(const std::string &file, const check_finding &finding) {
  return " " + file + ", Line #" + std::to_string(finding.line) +
         " (read only; Esc goes back)";
}

// The whole screen as it was, given back when the owner goes.
class kept_screen {
public:
  kept_screen() : colour(console_colour()) {
    console_read_cells(1, 1, screen_columns, screen_rows, cells);
  }
  ~kept_screen() {
    console_write_cells(1, 1, screen_columns, screen_rows, cells);
    console_set_colour(colour);
  }
  kept_screen(const kept_screen &) = delete;
  kept_screen &operator=(const kept_screen &) = delete;

private:
  screen_cell cells[screen_columns * screen_rows];
  int colour;
};

void wait_for_escape() {
  for (;;) {
    int key = console_get_key();
    if (key == key_escape)
      return;
    if (key == 0)
      console_get_key(); // an extended key's scan code
  }
}

// A file of the world the editor sees, for the one view: the world's own
// when it holds the file, else the file read for as long as the view
// lasts, standing among the world's files so that the room view finds the
// records its resets name.
class viewed_file {
public:
  explicit viewed_file(const std::string &name) {
    refresh_world(); // the check read the files as they are now
    std::string wanted = plain_name(name);
    for (const auto &file : world.files)
      if (!file->open && file->read && plain_name(file->name) == wanted)
        found = file.get();
    if (found != nullptr)
      return;
    auto file = std::make_unique<world_area>();
    file->name = name;
    read_world_area(*file);
    if (!file->read)
      return;
    found = file.get();
    world.files.push_back(std::move(file));
    borrowed = true;
  }
  ~viewed_file() {
    if (borrowed)
      world.files.pop_back();
  }
  viewed_file(const viewed_file &) = delete;
  viewed_file &operator=(const viewed_file &) = delete;

  room_class *room(int16_t vnum) const {
    if (found == nullptr)
      return nullptr;
    auto room = found->rooms.find(vnum);
    return room != found->rooms.end() ? room->second : nullptr;
  }

private:
  world_area *found = nullptr;
  bool borrowed = false;
};

bool show_room(const std::string &name, const check_finding &finding) {
  viewed_file file(name);
  room_class *room = file.room(finding.vnum);
  if (room == nullptr)
    return false;
  kept_screen kept;
  console_clear();
  console_set_line_output(true, nullptr);
  console_set_colour(title_colour);
  console_print(title_of(name, finding).c_str());
  console_set_colour(text_colour);
  console_print("\n\n");
  print_room_view(*room);
  console_set_line_output(false, nullptr);
  wait_for_escape();
  return true;
}

// The file as the check read it: with changes planned for it, its bytes
// as the next save leaves them, which the finding's line counts in.
FILE *open_as_checked(const std::string &name, std::string &bytes) {
  for (const auto &file : world.files)
    if (!file->open && file->shows_plans() &&
        plain_name(file->name) == plain_name(name)) {
      bytes = file->edited.bytes;
      return bytes.empty() ? nullptr : fmemopen(&bytes[0], bytes.size(), "r");
    }
  return file_open_regular(plain_name(name).c_str());
}

// The lines of the file from first to last (fewer where it ends); false
// when it cannot be read.
bool read_lines(const std::string &name, int32_t first, int32_t last,
                std::vector<std::string> &lines) {
  std::string bytes;
  FILE *stream = open_as_checked(name, bytes);
  if (stream == nullptr)
    return false;
  std::string line;
  int32_t number = 1;
  for (int c; number <= last && (c = fgetc(stream)) != EOF;) {
    if (c != '\n') {
      if (number >= first && c != '\r')
        line.push_back(c == '\t' ? ' ' : static_cast<char>(c));
      continue;
    }
    if (number >= first)
      lines.push_back(line);
    line.clear();
    number++;
  }
  if (!line.empty() && number <= last)
    lines.push_back(line);
  fclose(stream);
  return true;
}

bool show_lines(const std::string &name, const check_finding &finding) {
  int32_t first = finding.line > lines_above ? finding.line - lines_above : 1;
  int32_t last = first + (last_line_row - first_line_row);
  std::vector<std::string> lines;
  if (!read_lines(name, first, last, lines))
    return false;
  kept_screen kept;
  console_clear();
  console_set_colour(title_colour);
  console_goto(1, 1);
  console_put_text(title_of(name, finding).c_str());
  unsigned char marked = finding.error ? error_colour : warning_colour;
  for (int row = first_line_row; row <= last_line_row; row++) {
    int32_t number = first + (row - first_line_row);
    size_t index = static_cast<size_t>(number - first);
    if (index >= lines.size() && number != finding.line)
      break;
    bool is_marked = number == finding.line;
    char label[16];
    snprintf(label, sizeof label, "%c%5ld ", is_marked ? '>' : ' ',
             static_cast<long>(number));
    std::string text = label;
    if (index < lines.size())
      text += lines[index];
    screen_cell cells[screen_columns];
    for (int column = 0; column < screen_columns; column++) {
      bool in_label = column < 7;
      unsigned char colour = is_marked ? marked
                             : in_label
                                 ? number_colour
                                 : static_cast<unsigned char>(text_colour);
      cells[column] = screen_cell{static_cast<size_t>(column) < text.size()
                                      ? static_cast<unsigned char>(text[column])
                                      : static_cast<unsigned char>(' '),
                                  colour};
    }
    console_write_cells(1, row, screen_columns, row, cells);
  }
  wait_for_escape();
  return true;
}

} // namespace

bool show_finding_read_only(const world_check_result &result,
                            const check_finding &finding) {
  if (finding.line <= 0)
    return false;
  const std::string &name = finding_file(result, finding);
  if (finding.kind == finding_kind::room && finding.has_vnum &&
      show_room(name, finding))
    return true;
  return show_lines(name, finding);
}
