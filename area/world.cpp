#include "area/world.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/texts.h"
#include "area/world_updates.h"

area_world world;

namespace {

const char area_list_name[] = "area.lst"; // as the server opens it

// "./a.are" is the file a.are.
std::string plain_name(std::string name) {
  while (name.size() > 2 && name.compare(0, 2, "./") == 0)
    name.erase(0, 2);
  return name;
}

std::string label_of(const std::string &name) {
  std::string label = plain_name(name);
  size_t slash = label.rfind('/');
  if (slash != std::string::npos)
    label.erase(0, slash + 1);
  if (label.size() > 4 &&
      strcasecmp(label.c_str() + label.size() - 4, ".are") == 0)
    label.erase(label.size() - 4);
  return label;
}

template <typename record>
void index_list(record *head, std::unordered_map<int16_t, record *> &index) {
  for (record *p = head; p != nullptr; p = p->next)
    index.emplace(p->vnum, p); // the one nearer the head stays
}

void forget_records(world_area &file) {
  file.mobiles.clear();
  file.objects.clear();
  file.rooms.clear();
  file.log.entries.clear();
  open_area_aside aside; // destroys what the lists hold at its end
  file.lists.give_back();
}

// Reads the file into its own lists, the open area waiting aside.
void read_world_area(world_area &file) {
  forget_records(file);
  file.read = false;
  file.problem.clear();
  file.area_string.clear();
  std::string name = plain_name(file.name);
  file.identity = disk_identity_of(name.c_str());
  struct stat info;
  if (stat(name.c_str(), &info) != 0) {
    file.problem = "does not exist";
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    file.problem = "is not a regular file";
    return;
  }
  FILE *stream = file_open_regular(name.c_str());
  if (stream == nullptr) {
    file.problem = "cannot be opened";
    return;
  }
  {
    open_area_aside aside;
    area_class header;
    parse_failure failure;
    current_line = 1;
    file.read = read_area_file(header, stream, failure, &file.log);
    if (!file.read)
      file.problem = failure.message + " (line " +
                     std::to_string(static_cast<long>(failure.line)) + ")";
    file.area_string = text_or_empty(header.area_string);
    file.lists.take();
    header.close_area(); // its texts; the lists are empty now
  }
  fclose(stream);
  index_list(file.lists.mobs, file.mobiles);
  index_list(file.lists.objs, file.objects);
  index_list(file.lists.rooms, file.rooms);
}

bool same_name(const std::string &a, const char *b) {
  return b != nullptr && strcasecmp(plain_name(a).c_str(), b) == 0;
}

std::unique_ptr<world_area> open_entry(const char *file_name) {
  auto entry = std::make_unique<world_area>();
  entry->open = true;
  entry->name = file_name == nullptr ? "" : file_name;
  entry->label = label_of(entry->name);
  return entry;
}

template <typename record>
world_record<record>
find_in_world(std::unordered_map<int16_t, record *> world_area::*index,
              int16_t vnum) {
  for (const auto &file : world.files) {
    if (file->open)
      continue;
    auto it = ((*file).*index).find(vnum);
    if (it != ((*file).*index).end())
      return {it->second, file.get()};
  }
  return {};
}

} // namespace

world_area::~world_area() {
  forget_records(*this);
}

void clear_world() {
  drop_world_updates(); // they go with the area they came from
  world.files.clear();
  world.open_index = 0;
  world.open_listed = false;
}

void read_world(const char *open_file_name) {
  clear_world();
  struct stat info;
  if (stat(area_list_name, &info) != 0 || !S_ISREG(info.st_mode))
    return;
  FILE *list = fopen(area_list_name, "r");
  if (list == nullptr)
    return;
  int32_t line = 1, word_line = 1;
  std::string word;
  while (read_list_word(list, line, word_line, word)) {
    if (!word.empty() && word[0] == '$')
      break;
    bool twice = false;
    for (const auto &file : world.files)
      if (plain_name(file->name) == plain_name(word))
        twice = true; // the server stops at its first record
    if (twice)
      continue;
    if (!world.open_listed && same_name(word, open_file_name)) {
      world.open_index = world.files.size();
      world.open_listed = true;
      auto entry = open_entry(open_file_name);
      entry->name = word;
      world.files.push_back(std::move(entry));
      continue;
    }
    auto file = std::make_unique<world_area>();
    file->name = word;
    file->label = label_of(word);
    read_world_area(*file);
    world.files.push_back(std::move(file));
  }
  fclose(list);
  if (!world.open_listed) {
    world.open_index = world.files.size();
    world.files.push_back(open_entry(open_file_name));
  }
}

void refresh_world() {
  for (auto &file : world.files)
    if (!file->open &&
        !same_disk_identity(file->identity,
                            disk_identity_of(plain_name(file->name).c_str())))
      read_world_area(*file);
}

void rename_open_area(const char *file_name) {
  if (world.files.empty())
    return;
  world_area &open = *world.files[world.open_index];
  if (!world.open_listed)
    open.name = file_name == nullptr ? "" : file_name;
  open.label = label_of(file_name == nullptr ? "" : file_name);
}

world_record<mob_class> world_mobile(int16_t vnum) {
  return find_in_world(&world_area::mobiles, vnum);
}
world_record<obj_class> world_object(int16_t vnum) {
  return find_in_world(&world_area::objects, vnum);
}
world_record<room_class> world_room(int16_t vnum) {
  return find_in_world(&world_area::rooms, vnum);
}

bool read_before_open(const world_area *file) {
  for (size_t i = 0; i < world.files.size() && i < world.open_index; i++)
    if (world.files[i].get() == file)
      return true;
  return false;
}

std::string name_with_file(const char *name, const world_area &file,
                           size_t width) {
  std::string tail = " (" + file.label + ")";
  std::string text = on_one_line(text_or_empty(name));
  if (tail.size() >= width)
    return tail.substr(1);
  if (text.size() + tail.size() > width)
    text.resize(width - tail.size());
  return text + tail;
}
