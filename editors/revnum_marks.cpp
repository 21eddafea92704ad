/*
 * Tells, for each hundred in a renumbering table, whether the open area's lists use it and which
 * other world file does. mark_hundreds gathers one set of hundreds per file that is not open, then
 * one for the open lists, and looks up each table row in them.
 */
#include "editors/revnum_marks.h"

#include <unordered_set>

#include "area/records.h"
#include "area/world.h"

namespace {

template <typename record>
void add_hundreds(const record *head, std::unordered_set<int16_t> &hundreds) {
  for (const record *p = head; p != nullptr; p = p->next)
    hundreds.insert(vnum_hundred(p->vnum));
}

template <typename index>
void add_index_hundreds(const index &records,
                        std::unordered_set<int16_t> &hundreds) {
  for (const auto &entry : records)
    hundreds.insert(vnum_hundred(entry.first));
}

// The label of the first other file defining a record in the hundred.
const std::string *
first_definer(const std::vector<std::unordered_set<int16_t>> &files,
              const std::vector<const world_area *> &areas, int16_t hundred) {
  // The two vectors run in parallel, so an index found in one names the area in the other; later
  // files sharing the hundred go unnamed.
  for (size_t i = 0; i < files.size(); i++)
    if (files[i].count(hundred) != 0)
      return &areas[i]->label;
  return nullptr;
}

} // namespace

hundred_marks mark_hundreds(const revnum_table &table) {
  hundred_marks marks;
  std::vector<std::unordered_set<int16_t>> files;
  std::vector<const world_area *> areas;
  for (const auto &file : world.files) {
    if (file->open)
      continue;
    marks.shown = true;
    areas.push_back(file.get());
    files.emplace_back();
    add_index_hundreds(file->mobiles, files.back());
    add_index_hundreds(file->objects, files.back());
    add_index_hundreds(file->rooms, files.back());
  }
  // Without another file no row is added, so own and texts have no entry per table row.
  if (!marks.shown)
    return marks;
  std::unordered_set<int16_t> own;
  add_hundreds(mob_list, own);
  add_hundreds(obj_list, own);
  add_hundreds(room_list, own);
  for (int j = 0; j < table.count; j++) {
    int16_t hundred = table.old_hundreds[j];
    bool ours = own.count(hundred) != 0;
    const std::string *other = first_definer(files, areas, hundred);
    marks.own.push_back(ours);
    // A hundred in neither place still gets an empty text, keeping row j at index j.
    if (ours)
      marks.texts.push_back(other == nullptr ? "own" : "shared with " + *other);
    else
      marks.texts.push_back(other == nullptr ? "" : *other);
  }
  return marks;
}
