/*
 * Saves the open area and the files that must change with it as one set. The world's updates, the
 * optional byte copy, the area's own file and the caller's extras are collected in that order and
 * handed to write_save_set together. Its outcome points at members by their index in that list,
 * which failure_message turns into the text of the box.
 */
#include "area/area_save.h"

#include <cstdio>

#include "area/area_file.h"
#include "area/world_updates.h"
#include "console/files.h"
#include "console/save_journal.h"

namespace {

const char *not_opened = "\n File Couldn't be Opened.  Not Saved.";
const char *not_written = "\n File Couldn't be Written.  Not Saved.";

// The message for a failed set; the area's own file keeps the writer's
// words.
std::string failure_message(const std::vector<save_member> &members, size_t own,
                            const save_outcome &outcome) {
  // Looked up for every kind of failure, so outcome.member must be a valid index even where the
  // message names no member.
  const save_member &member = members[outcome.member];
  switch (outcome.failure) {
  case save_failure::not_begun:
    return outcome.member == own ? not_opened : cannot_be_written(member.name);
  case save_failure::not_written:
    return outcome.member == own ? not_written : cannot_be_written(member.name);
  case save_failure::same_target: {
    const save_member &other = members[outcome.other];
    // The message names the backup of the two; when both are backups, it names the first.
    if (member.backup || other.backup)
      return "\n   Two Files Share the Backup\n   " +
             fitted_name(member.backup ? member.name : other.name, 20) +
             ". Nothing Saved.";
    return "\n   Two Names for One File:\n   " + fitted_name(member.name, 20) +
           ". Nothing Saved.";
  }
  case save_failure::journal:
    return cannot_be_written(save_journal_name);
  case save_failure::busy:
    return "\n   Another Save Runs in this\n   Folder. Nothing Saved.";
  case save_failure::renamed_part:
    return "\n   " + fitted_name(member.name, 18) +
           " Not in Place Yet:\n   Restart to Finish the Save.";
  case save_failure::none:
    break;
  }
  return std::string();
}

} // namespace

std::string fitted_name(const std::string &name, size_t room) {
  if (name.size() <= room)
    return name;
  // The two dots count towards the room: with room 17, a name of 20 characters keeps its first 15.
  // A room below 2 would wrap around in the subtraction and cut nothing.
  return name.substr(0, room - 2) + "..";
}

std::string cannot_be_written(const std::string &name) {
  return "\n   " + fitted_name(name, 17) +
         " Cannot be Written.\n   Nothing Saved.";
}

bool write_area_save_set(area_class &area, bool keep_copy,
                         std::vector<save_member> extra) {
  if (area.file_name == nullptr) {
    area.message_box(not_opened);
    return false;
  }
  std::vector<save_member> members;
  if (!add_world_update_members(area, members))
    return false;
  if (keep_copy) {
    save_member copy;
    copy.name = backup_name(area.file_name);
    copy.links = link_handling::replace;
    copy.backup = true;
    FILE *stream = file_open_regular(area.file_name);
    // The old bytes are held in memory before the set is written, because the same set replaces
    // the file they come from.
    bool read = stream != nullptr && file_read_all(stream, copy.bytes);
    if (stream != nullptr)
      fclose(stream);
    if (!read) {
      area.message_box(cannot_be_written(copy.name).c_str());
      return false;
    }
    members.push_back(std::move(copy));
  }
  // Taken just before the area's file is added, so it is that file's index: 3 after two world
  // members and a kept copy. The extras follow it and do not shift it.
  size_t own = members.size();
  save_member file;
  file.name = area.file_name;
  // The area is written out only when this function is called, straight from the records, so no
  // bytes are stored in the member.
  file.write = [&area](FILE *stream) {
    return write_area_stream(area, stream);
  };
  members.push_back(std::move(file));
  for (save_member &member : extra)
    members.push_back(std::move(member));
  save_outcome outcome = write_save_set(members);
  if (outcome.failure == save_failure::none)
    return true;
  area.message_box(failure_message(members, own, outcome).c_str());
  // A rename that failed once the journal stood decided the save all the
  // same: the next run puts the rest in place.
  return outcome.failure == save_failure::renamed_part;
}
