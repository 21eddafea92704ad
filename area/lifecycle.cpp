// Creating, loading and saving the one area.
#include "area/lifecycle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "area/area_file.h"
#include "area/area_list_entry.h"
#include "area/area_save.h"
#include "area/emergency_copy.h"
#include "area/interrupted_save.h"
#include "area/records.h"
#include "area/texts.h"
#include "area/undo_history.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "area/world_vnums.h"
#include "console/console.h"
#include "console/files.h"
#include "ui/s_menu.h"
#include "ui/textwin.h"

namespace {

const char *illegal_name = "\n        Illegal Filename.";

// The files (by full path, as named in the folder) that this run has
// loaded or saved: their content went through this program, so a save may
// replace them. Any other file a save would replace is copied to its
// backup name first.
std::set<std::string> &files_of_this_run() {
  static std::set<std::string> files;
  return files;
}

std::string full_path(const char *name) {
  char *folder = getcwd(nullptr, 0);
  std::string path = folder == nullptr ? "" : folder;
  free(folder);
  return path + "/" + file_resolve_name(name);
}

// The file a save of the area is about to replace, when this run never
// read or wrote it (a name taken with "Use Anyway", or typed in the
// header): its bytes go to the backup name in the same set.
bool copy_is_due(area_class &area) {
  return area.file_name != nullptr &&
         files_of_this_run().count(full_path(area.file_name)) == 0 &&
         file_exists(area.file_name);
}

// The file gets its records in the order the lists show them (a record
// made in the walk-through stands at the head until then): the saved
// state is then the one a list's next showing leaves, so that showing is
// no change, and an undo and redo come back to the file's bytes. The
// order joins the change before it, as a list's does.
template <typename record> bool in_vnum_order(const record *list) {
  for (; list != nullptr && list->next != nullptr; list = list->next)
    if (list->next->vnum < list->vnum)
      return false;
  return true;
}

void put_lists_in_order() {
  if (in_vnum_order(mob_list) && in_vnum_order(obj_list) &&
      in_vnum_order(room_list))
    return;
  sort_by_vnum(mob_list);
  sort_by_vnum(obj_list);
  sort_by_vnum(room_list);
  note_area_change("");
}

// The chosen file for reading, or null when it is gone or is no ordinary
// file any more: a folder opens for reading here and would end the program
// with a parse error after the open area was closed, and a named pipe
// would wait for a writer for ever.
FILE *open_area_file(const std::string &name) {
  if (!file_readable_ordinary(name.c_str()))
    return nullptr;
  FILE *stream = file_open_read(name.c_str());
  if (stream == nullptr)
    return nullptr;
  struct stat info;
  if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) {
    fclose(stream);
    return nullptr;
  }
  return stream;
}

// Notes the area file as it stands now under the area's own name.
void remember_area_file(area_class &area, const disk_identity &identity) {
  free(area.known_name);
  area.known_name = copy_text(area.file_name);
  area.known_file = identity;
}

// Whether a save may replace the area file: without a question unless
// the file this run last read or wrote under the same name is still there
// but no longer the same (another editor, or another copy of this
// program, saved it since). A created or renamed area, or a file that is
// gone, has nothing of anyone's to lose.
bool may_replace_area_file(area_class &area) {
  if (area.known_name == nullptr || area.file_name == nullptr ||
      strcmp(area.known_name, area.file_name) != 0 || !area.known_file.present)
    return true;
  disk_identity now = disk_identity_of(area.file_name);
  if (!now.present || same_disk_identity(now, area.known_file))
    return true;
  return is_yes(area.message_box("\n   The File Changed on Disk.\n"
                                 "   Save Anyway(Y/N)?"));
}

bool is_no(char key) {
  return key == 'N' || key == 'n';
}

// Only a plain name of the current folder may reach the file system: no
// folder part, no control character, and something before the first ".",
// since ".x" would become the hidden ".ARE" that the load list never shows.
// The game server reads its list of area files word by word: a blank would
// split the name, "$" ends the list, a quote starts a quoted word and "-"
// means its standard input, so such names could never be loaded there.
bool plain_file_name(const char *name) {
  if (*name == '.' || *name == '$' || *name == '\'' || *name == '"' ||
      *name == '-')
    return false;
  for (const char *p = name; *p != '\0'; p++) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '/' || c == ' ' || c < 32 || c == 127)
      return false;
  }
  return true;
}

// Letters only: other bytes are kept whatever the locale says of them.
char upper_case(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The answer to "Save First(Y/N)?": true when the open area may be closed,
// false when it stays (another key, or a save that failed, so that no
// unsaved work is dropped).
bool save_first(area_class &area, const char *question, bool &saved) {
  char key = area.message_box(question);
  saved = false;
  if (is_yes(key)) {
    if (!save_current_area(area))
      return false;
    saved = true;
    return true;
  }
  return is_no(key);
}

struct hundred_count {
  int16_t hundred;
  int count;
};

void count_hundred(std::vector<hundred_count> &table, int16_t vnum) {
  int16_t hundred = static_cast<int16_t>(vnum / 100);
  for (hundred_count &entry : table)
    if (entry.hundred == hundred) {
      entry.count++;
      return;
    }
  if (table.size() < 10)
    table.push_back(hundred_count{hundred, 1});
}

} // namespace

char *check_file_name(char *name) {
  util_class util;
  if (name == nullptr || *name == '\0' || !plain_file_name(name)) {
    free(name);
    util.message_box(illegal_name);
    return nullptr;
  }
  std::string checked;
  for (const char *p = name; *p != '\0' && *p != '.'; p++)
    checked.push_back(upper_case(*p));
  free(name);
  checked += ".ARE";
  if (checked.size() > 12) {
    util.message_box("\n     Illegal Filename.  Too Long.");
    return nullptr;
  }
  if (file_readable_ordinary(checked.c_str())) {
    char key = util.message_box(" A File with the Name Already Exsists.\n"
                                "           Use Anyway(Y/N)?");
    if (!is_yes(key))
      return nullptr;
  } else if (!file_try_create(checked.c_str())) {
    util.message_box("\n          Illegal Filename.");
    return nullptr;
  }
  return copy_text(checked.c_str());
}

bool most_common_hundred(int16_t &hundred) {
  std::vector<hundred_count> table;
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    count_hundred(table, mob->vnum);
  for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next)
    count_hundred(table, obj->vnum);
  for (room_class *room = room_list; room != nullptr; room = room->next)
    count_hundred(table, room->vnum);
  if (table.empty())
    return false;
  const hundred_count *best = &table[0];
  for (const hundred_count &entry : table)
    if (entry.count > best->count)
      best = &entry;
  hundred = best->hundred;
  return true;
}

bool save_current_area(area_class &area, std::vector<save_member> extra) {
  // What an interrupted save left goes in place before this one starts.
  finish_interrupted_save();
  if (!may_replace_area_file(area))
    return false;
  bool updates_planned = world_updates_pending();
  put_lists_in_order();
  // Asked first, so that area.lst goes into place with the file it names.
  area_list_change list_change = plan_area_list_entry(area, extra);
  // The area, the other files' references moved by a re-vnum and their
  // backups, area.lst: all or none.
  if (!write_area_save_set(area, copy_is_due(area), std::move(extra)))
    return false;
  area_list_entry_in_place(area, list_change);
  if (updates_planned) {
    // As made: a change that no longer fitted was not written.
    note_world_updates_written(updates_as_written());
    world_updates_in_place();
  }
  note_area_saved();
  files_of_this_run().insert(full_path(area.file_name));
  remember_area_file(area, disk_identity_of(area.file_name));
  return true;
}

void create_area(area_class &area) {
  finish_interrupted_save(); // the world the new area joins is read below
  if (area.is_open()) {
    bool saved;
    if (!save_first(area,
                    "    Area already Created or Loaded.\n"
                    "            Save First(Y/N)?",
                    saved))
      return;
    area.close_area();
    clear_world();
  }
  char text[] = "~1~. Area Number:\n~2~. Filename:";
  std::unique_ptr<textwin> window(new textwin(text, 26, 10, 55, 15, 5, 7, 13));
  window->draw();
  for (;;) {
    // A refused number is no number: its digits do not stay in the field.
    if (area.area_number >= 0)
      area.put_number(area.area_number, 44, 12, 53, 15);
    else
      area.put_line(nullptr, 44, 12, 53, 15);
    area.put_line(area.file_name, 41, 13, 53, 15);
    int key = console_get_key();
    if (key == 0) {
      console_drop_pending_scan();
      continue;
    }
    if (key == key_escape)
      break;
    if (key == '1') {
      area.area_number = area.enter_unsigned(44, 12, area.area_number, 3);
      if (area.area_number < 0 || area.area_number > 326) {
        area.message_box("\n Area Number must be between 0 and 326");
        area.area_number = -1;
      } else {
        // The world is read here already, as the question needs it; the
        // file the new area replaces is no other file.
        if (world.files.empty())
          read_world(nullptr);
        if (!may_use_area_number(area.area_number, area.file_name))
          area.area_number = -1;
      }
    } else if (key == '2') {
      char *typed = area.enter_text(41, 13, area.file_name, 12);
      area.file_name = nullptr; // enter_text took the old name over
      area.file_name = check_file_name(typed);
    }
  }
  if (area.area_number < 0 || area.area_number > 326) {
    area.area_number = -1;
    free(area.file_name);
    area.file_name = nullptr;
    area.message_box("\nIllegal Area Number. Area not Created.");
  } else if (area.file_name == nullptr) {
    area.area_number = -1;
    area.message_box("\n Illegal Filename. Area not Created.");
  }
  if (area.is_open()) {
    read_world(area.file_name);
    start_area_history(area, false);
  } else {
    clear_world();
  }
}

void load_area(area_class &area) {
  finish_interrupted_save(); // before the folder's files are listed or read
  std::vector<std::string> names = list_area_files();
  if (names.empty()) {
    area.message_box("\nNo Area(.are) File in Current Directory");
    return;
  }
  // The list is as long as the folder makes it, and the window cuts its
  // lines in place: the chosen name is taken from names, not from here. A
  // line break in a name would split its line and shift every later name.
  std::string joined;
  for (size_t i = 0; i < names.size(); i++) {
    if (i > 0)
      joined += '\n';
    joined += on_one_line(names[i]);
  }
  std::vector<char> text(joined.begin(), joined.end());
  text.push_back('\0');
  int16_t chosen;
  {
    std::unique_ptr<s_menu> list(new s_menu(
        text.data(), 21, 6, 59, 20, 5, 7, 13, "Choose Area File to Load", 28));
    list->draw();
    chosen = list->run(0);
  }
  if (chosen < 0 || static_cast<size_t>(chosen) >= names.size())
    return;
  const std::string &name = names[static_cast<size_t>(chosen)];
  FILE *stream = open_area_file(name);
  if (stream == nullptr) {
    area.message_box("\n        Couldn't open File.");
    return;
  }
  if (area.is_open()) {
    bool saved;
    if (!save_first(area,
                    "    Area already Created or Loaded.\n"
                    "           Save First(Y/N)?",
                    saved)) {
      fclose(stream);
      return;
    }
    if (saved) {
      // The save may have put a new file in the chosen one's place (the
      // open area's own file chosen again): read what is there now.
      fclose(stream);
      stream = open_area_file(name);
      if (stream == nullptr) {
        area.message_box("\n        Couldn't open File.");
        return;
      }
    }
    area.close_area();
    clear_world();
  }
  parse_failure failure;
  if (!read_opened_area(area, name.c_str(), stream, failure))
    end_with_parse_error(failure);
  write_backup_copy(area);
  report_newer_emergency_copy(area);
}

bool read_opened_area(area_class &area, const char *name, FILE *stream,
                      parse_failure &failure) {
  // Taken before reading, so that a change made while the file is read
  // still counts as one.
  disk_identity identity = disk_identity_of(stream);
  bool read = read_area_file(area, stream, failure);
  fclose(stream);
  if (!read)
    return false;
  area.file_name = copy_text(name);
  remember_area_file(area, identity);
  files_of_this_run().insert(full_path(name));
  int16_t hundred = 0;
  // A hundred below 0 would make the loaded area count as not open.
  if (!most_common_hundred(hundred) || hundred < 0)
    hundred = 0;
  area.area_number = hundred;
  sort_by_vnum(mob_list);
  sort_by_vnum(obj_list);
  sort_by_vnum(room_list);
  read_world(area.file_name);
  start_area_history(area, true);
  return true;
}

bool write_backup_copy(area_class &area) {
  return write_area_file(area, backup_name(area.file_name).c_str(),
                         link_handling::replace);
}
