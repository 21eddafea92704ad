#include "area/world.h"

#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/area_list_words.h"
#include "area/texts.h"
#include "area/world_updates.h"
#include "ui/util_class.h"

area_world world;

namespace {

const char area_list_name[] = "area.lst"; // as the server opens it

// "./old/Midgaard.ARE" gives "Midgaard". A name that is just ".are" stays whole, so the label does
// not become empty.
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

// The indexes and the log go first because they point at the records. The open area must be aside
// before give_back, or the file's records would meet its lists.
void forget_records(world_area &file) {
  file.mobiles.clear();
  file.objects.clear();
  file.rooms.clear();
  file.log.entries.clear();
  open_area_aside aside; // destroys what the lists hold at its end
  file.lists.give_back();
}

} // namespace

namespace {

void reset_reading(world_area &file) {
  forget_records(file);
  file.read = false;
  file.problem.clear();
  file.area_string.clear();
  file.missing = false;
  file.irregular = false;
  file.open_error = 0;
  file.parse_failed = false;
  file.failure = parse_failure();
  file.failed_word_length = 0;
  file.edits_read.clear();
  file.edited = edited_bytes();
  file.numbers_moved = 0;
}

// The reader over the stream into the file's lists.
void read_stream(world_area &file, FILE *stream) {
  open_area_aside aside;
  area_class header;
  parse_failure failure;
  current_line = 1;
  file.read = read_area_file(header, stream, failure, &file.log);
  if (!file.read) {
    file.parse_failed = true;
    file.failure = failure;
    // The server's fread_word stops at a long block name before it
    // could find the name unknown.
    // The reader leaves the unknown name in scratch_buffer.
    if (failure.message == "Unknown Block Type")
      file.failed_word_length = strlen(scratch_buffer);
    file.problem = failure.message + " (line " +
                   std::to_string(static_cast<long>(failure.line)) + ")";
  }
  file.area_string = text_or_empty(header.area_string);
  file.lists.take();
  header.close_area(); // its texts; the lists are empty now
}

// In vnum order, as a load leaves the open area's lists, so that pickers
// list another file's records as they list the area's own. The sort is
// stable: of two records with one vnum the index keeps the same one.
void index_records(world_area &file) {
  sort_by_vnum(file.lists.mobs);
  sort_by_vnum(file.lists.objs);
  sort_by_vnum(file.lists.rooms);
  index_list(file.lists.mobs, file.mobiles);
  index_list(file.lists.objs, file.objects);
  index_list(file.lists.rooms, file.rooms);
}

// Reads the bytes through a stream of memory.
bool read_bytes(world_area &file, const std::string &bytes) {
  // A stream over no bytes is refused; a space reads as the same nothing.
  std::string content = bytes.empty() ? std::string(" ") : bytes;
  FILE *stream = fmemopen(&content[0], content.size(), "r");
  if (stream == nullptr) {
    file.problem = "cannot be opened";
    file.open_error = errno != 0 ? errno : ENOMEM;
    return false;
  }
  read_stream(file, stream);
  fclose(stream);
  index_records(file);
  return file.read;
}

} // namespace

namespace {
bool plans_ignored = false;
} // namespace

files_as_on_disk::files_as_on_disk() : before(plans_ignored) {
  plans_ignored = true;
}

files_as_on_disk::~files_as_on_disk() {
  plans_ignored = before;
}

bool read_area_bytes(world_area &file, const std::string &bytes) {
  reset_reading(file);
  return read_bytes(file, bytes);
}

void read_world_area(world_area &file) {
  reset_reading(file);
  std::string name = plain_name(file.name);
  file.identity = disk_identity_of(name.c_str());
  struct stat info;
  if (stat(name.c_str(), &info) != 0) {
    file.missing = true;
    file.problem = "does not exist";
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    file.irregular = true;
    file.problem = "is not a regular file";
    return;
  }
  errno = 0;
  FILE *stream = file_open_regular(name.c_str());
  if (stream == nullptr) {
    file.open_error = errno != 0 ? errno : EACCES;
    file.problem = "cannot be opened";
    return;
  }
  const std::vector<planned_edit> *edits =
      plans_ignored ? nullptr : edits_planned_for(file.name);
  bool edited = edits != nullptr && !edits->empty();
  bool moving = !plans_ignored && world_moves_pending();
  // Read as on disk, it shows no moves, whichever are pending.
  file.moves_read = plans_ignored ? 0 : world_moves_version();
  if (!edited && !moving) {
    read_stream(file, stream);
    fclose(stream);
    index_records(file);
    return;
  }
  // The world shows the file as the next save will leave it: the planned
  // lines changed, then the numbers moved.
  std::string bytes;
  bool whole = file_read_all(stream, bytes);
  fclose(stream);
  if (!whole) {
    file.open_error = EIO;
    file.problem = "cannot be opened";
    return;
  }
  if (edited) {
    file.edits_read = *edits;
    file.edited = with_edits(bytes, *edits);
  } else {
    file.edited.bytes.swap(bytes);
  }
  if (read_bytes(file, file.edited.bytes) && moving) {
    std::string moved;
    int32_t count = bytes_with_moves(file, file.edited.bytes, moved);
    if (count > 0) {
      forget_records(file);
      file.edited.bytes.swap(moved);
      read_bytes(file, file.edited.bytes);
      file.numbers_moved = count;
    }
  }
  if (!file.shows_plans())
    file.edited.bytes = std::string(); // the file itself: not kept
}

namespace {

// Ignores letter case, and strips a leading "./" from a only, so b has to come without one. A null
// b matches nothing.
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

// The member pointer picks the map to search. The pointers returned hold only until that file is
// read again or the world is cleared.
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
  world = area_world();
}

// ".//a.are" loses "./", then the slash left in front. "/a.are" keeps its slash, as no "./" came
// before it.
std::string plain_name(std::string name) {
  while (name.size() > 2 && name.compare(0, 2, "./") == 0) {
    name.erase(0, 2);
    while (name.size() > 1 && name[0] == '/')
      name.erase(0, 1);
  }
  return name;
}

named_file::named_file(const std::string &named) : name(plain_name(named)) {
  struct stat info;
  if (stat(named.c_str(), &info) == 0) {
    exists = true;
    device = info.st_dev;
    inode = info.st_ino;
  }
}

// Two existing names are equal when they lead to one inode, so links to a file match it. A name
// that exists never equals one that does not.
bool named_file::operator==(const named_file &other) const {
  if (exists && other.exists)
    return device == other.device && inode == other.inode;
  return exists == other.exists && name == other.name;
}

size_t named_file_hash::operator()(const named_file &file) const {
  if (!file.exists)
    return std::hash<std::string>()(file.name);
  return std::hash<uint64_t>()(static_cast<uint64_t>(file.inode) * 31u +
                               static_cast<uint64_t>(file.device));
}

void read_world(const char *open_file_name) {
  read_world(world, open_file_name);
}

void read_world(area_world &into, const char *open_file_name) {
  if (&into == &world)
    clear_world();
  else
    into = area_world();
  struct stat info;
  if (stat(area_list_name, &info) != 0 || !S_ISREG(info.st_mode))
    return;
  FILE *list = fopen(area_list_name, "r");
  if (list == nullptr)
    return;
  std::string content;
  file_read_all(list, content);
  fclose(list);
  into.list_read = true;
  folder_snapshot folder; // one reading for all the missing names
  // The first listing read of each file: a later one is the server
  // reading that file again.
  std::unordered_map<named_file, size_t, named_file_hash> first_listing;
  size_t at = 0;
  int32_t line = 1;
  list_word word;
  for (;;) {
    if (!next_list_word(content, at, line, word)) {
      into.list_end_line = line;
      break;
    }
    if (word.runs_on) {
      into.runs_on_line = word.line;
      into.runs_on_quoted = word.quoted;
    }
    if (list_word_ends_list(word.text)) {
      into.list_ended = true;
      break;
    }
    area_listing listing;
    listing.name = word.text;
    listing.line = word.line;
    listing.too_long = list_word_too_long(word.text);
    if (!listing.too_long) {
      auto found =
          first_listing.emplace(named_file(word.text), into.listings.size());
      // The server stops at the first record of a file read again.
      if (!found.second)
        listing.same_as = found.first->second;
    }
    if (listing.too_long || listing.same_as != SIZE_MAX) {
      into.listings.push_back(std::move(listing));
      continue;
    }
    listing.file = into.files.size();
    if (!into.open_listed && same_name(word.text, open_file_name)) {
      into.open_index = into.files.size();
      into.open_listed = true;
      auto entry = open_entry(open_file_name);
      entry->name = word.text;
      entry->listed_line = word.line;
      into.files.push_back(std::move(entry));
    } else {
      auto file = std::make_unique<world_area>();
      file->name = word.text;
      file->label = label_of(word.text);
      file->listed_line = word.line;
      read_world_area(*file);
      into.files.push_back(std::move(file));
    }
    into.listings.push_back(std::move(listing));
  }
  if (!into.open_listed) {
    into.open_index = into.files.size();
    into.files.push_back(open_entry(open_file_name));
  }
}

void refresh_world() {
  folder_snapshot folder;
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
  // A listed entry keeps the spelling of area.lst and takes only the new label.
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

// The open entry itself and null give false.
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
  // The tail is shorter than width here, so the subtraction cannot wrap. With width 20, "
  // (midgaard)" takes 11 and "The Temple Of Mota" is cut to 9, giving "The Templ (midgaard)".
  if (text.size() + tail.size() > width)
    text.resize(width - tail.size());
  return text + tail;
}
