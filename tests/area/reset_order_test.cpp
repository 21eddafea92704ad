// The order of the resets written: a file's own keep its order across the
// letters (the server runs them so), new ones go where they change
// nothing of it, and undo, re-vnum and a second save keep it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/revnum.h"
#include "area/undo_history.h"
#include "tests/area/area_fixture.h"

namespace {

const std::string interleaved =
    AREAFORGE_SOURCE_DIR "/tests/area/reset_order/interleaved.are";

// The reset lines of an area file, comments and spacing gone: "M 0 3001 1
// 3005", "G 1 3031 1".
std::vector<std::string> reset_lines(const std::string &file) {
  std::vector<std::string> lines;
  // A text without the section gives an empty list, which the test over whole files checks for
  // before it compares.
  size_t start = file.find("#RESETS");
  if (start == std::string::npos)
    return lines;
  std::istringstream in(file.substr(start));
  std::string line;
  // Drops the rest of the heading line, so that the loop starts at the first reset.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string letter;
    if (!(words >> letter) || letter[0] == '*')
      continue;
    if (letter[0] == 'S')
      break;
    // G and R lines are compared by three numbers, the others by four. Whatever follows them on
    // the line, such as a remark, is left out.
    int numbers = letter[0] == 'G' || letter[0] == 'R' ? 3 : 4;
    std::string kept = letter.substr(0, 1);
    long number = 0;
    // Going through a number evens out the spelling, so 007 and 7 compare equal. A line that runs
    // out of numbers early just gives a shorter entry.
    for (int i = 0; i < numbers && words >> number; i++)
      kept += " " + std::to_string(number);
    lines.push_back(kept);
  }
  return lines;
}

// Read as binary so that line ends arrive unchanged. A file that can't be opened gives an empty
// string.
std::string file_bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Without a reset to follow, the new one is appended; otherwise it goes directly behind that one.
// Only the three arguments are set here, and the expected lines show 0 as the first number of such
// a reset.
reset_class *made(char letter, int16_t arg1, int16_t arg2, int16_t arg3,
                  reset_class *after = nullptr) {
  reset_class *reset = after == nullptr ? append_reset(letter)
                                        : insert_reset_after(letter, after);
  reset->arg1 = arg1;
  reset->arg2 = arg2;
  reset->arg3 = arg3;
  return reset;
}

// The first reset of the list with the letter and first argument.
reset_class *find_reset(reset_class *list, char letter, int16_t arg1) {
  for (; list != nullptr; list = list->next)
    if (list->command == letter && list->arg1 == arg1)
      return list;
  return nullptr;
}

class reset_order_test : public area_test {
protected:
  // Sorts the lists after reading, so the tests also show that the order written doesn't suffer
  // from the sorting.
  void load(const std::string &path) {
    read_area_named(path);
    sort_lists();
  }
};

// The G near the middle belongs to the first mobile although an O, a P and a D stand between them.
// Writing one list after the other would pull these lines apart.
TEST_F(reset_order_test, a_file_keeps_its_order_across_the_letters) {
  load(interleaved);
  EXPECT_EQ(
      reset_lines(written()),
      (std::vector<std::string>{
          "M 0 3001 1 3005", "E 1 3010 1 16", "O 0 3030 1 3005",
          "P 1 3031 1 3030", "D 0 3005 0 1", "G 1 3031 1", "M 0 3002 2 3006",
          "R 0 3006 4", "O 0 3010 1 3006", "G 1 3010 1", "D 0 3006 2 1"}));
}

TEST_F(reset_order_test, real_areas_keep_their_order) {
  std::vector<std::string> files = {interleaved,
                                    AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE"};
  std::string shared = shared_folder();
  if (shared.empty())
    std::printf("[ NOTE ] no shared corpus next to the project; only the "
                "fixture and the demo area are read\n");
  else
    for (const std::string &name : corpus_files(shared + "/corpus"))
      files.push_back(name);
  for (const std::string &path : files) {
    SCOPED_TRACE(path);
    // The expected lines come from the raw bytes, not from the loaded records, so a reset lost in
    // reading shows up as well.
    std::vector<std::string> read = reset_lines(file_bytes(path));
    EXPECT_FALSE(read.empty());
    load(path);
    EXPECT_EQ(reset_lines(written()), read);
    // Empties the lists, so that the next file isn't added to this one.
    area.close_area();
  }
}

TEST_F(reset_order_test, new_resets_go_where_they_change_nothing) {
  load(interleaved);
  // Both are looked up before anything is added, because a second M for 3002 is made below.
  reset_class *guard = find_reset(mob_resets, 'M', 3001);
  reset_class *rat = find_reset(mob_resets, 'M', 3002);
  // The inner call runs first and appends the M, then the G is put behind it. They come out as the
  // last two lines, M 0 3002 3 3005 and G 0 3031 1; the third argument of a G isn't written.
  made('G', 3031, 1, 0, made('M', 3002, 3, 3005));
  made('P', 3010, 1, 3030);            // its chest lies in the hall
  // In the expected lines it stands right behind the new O for 3031, ahead of the first M, and not
  // beside the other P lines.
  made('P', 3010, 1, 3031);            // no O lays a coin down
  made('O', 3031, 1, 3006);            // at level 0, before any M
  made('E', 3010, 1, 12, guard->next); // behind the guard's sword
  made('G', 3010, 1, 0, rat);          // first of the rat's group
  made('R', 3005, 2, -1);
  // Made after the R but expected before it: the new resets ahead of the first M come out as D, R,
  // O, P, not in the order they were made. The eleven lines read from the file keep their order
  // among the nine new ones.
  made('D', 3005, 0, 2);
  std::string first = written();
  EXPECT_EQ(reset_lines(first),
            (std::vector<std::string>{
                "D 0 3005 0 2",    "R 0 3005 2",      "O 0 3031 1 3006",
                "P 0 3010 1 3031", "M 0 3001 1 3005", "E 1 3010 1 16",
                "E 0 3010 1 12",   "O 0 3030 1 3005", "P 0 3010 1 3030",
                "P 1 3031 1 3030", "D 0 3005 0 1",    "G 1 3031 1",
                "M 0 3002 2 3006", "G 0 3010 1",      "R 0 3006 4",
                "O 0 3010 1 3006", "G 1 3010 1",      "D 0 3006 2 1",
                "M 0 3002 3 3005", "G 0 3031 1"}));

  // Saved again, and read back: the same file.
  EXPECT_EQ(written(), first);
  // The lists are emptied before the text is read back, so the last comparison rests on the file
  // alone and not on what the records held in memory.
  area.close_area();
  read_area_text(first);
  sort_lists();
  EXPECT_EQ(written(), first);
}

TEST_F(reset_order_test, undo_puts_a_deleted_reset_back_in_its_place) {
  const struct {
    const char *name;
    // Each removal looks its reset up anew, because the area is loaded again for every case and
    // pointers from the last one are gone.
    void (*remove)();
  } cases[] = {
      {"an object reset", [] { delete find_reset(obj_resets, 'O', 3030); }},
      {"a mob reset with its group",
       [] { delete_mob_reset_group(find_reset(mob_resets, 'M', 3001)); }},
      {"a give reset", [] { delete find_reset(mob_resets, 'G', 3031); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(interleaved);
    area.file_name = copy_text("INTERLEAVED.ARE");
    // History starts once the area is loaded and sorted, so undoing the one change leads back to
    // the state written into before.
    start_area_history(area, true);
    std::string before = written();
    EXPECT_EQ(reset_lines(before), reset_lines(file_bytes(interleaved)));
    c.remove();
    // The deletion has to be noted as a change, or there would be no step to undo.
    ASSERT_TRUE(note_area_change("Delete"));
    EXPECT_NE(written(), before);
    std::string label;
    ASSERT_TRUE(undo_area_change(label));
    EXPECT_EQ(written(), before);
    // A second round through redo and undo shows that the place in the order is kept in the
    // history and not just restored once.
    ASSERT_TRUE(redo_area_change(label));
    ASSERT_TRUE(undo_area_change(label));
    EXPECT_EQ(written(), before);
    // The history is dropped before its area is closed, so the next case starts with neither.
    forget_area_history();
    area.close_area();
  }
}

TEST_F(reset_order_test, revnum_keeps_the_order) {
  load(interleaved);
  revnum_table table;
  collect_hundreds(table);
  // All vnums in the fixture lie in hundred 30, so one entry moves them all: 3001 becomes 4201 and
  // 3030 becomes 4230. Counts, the wear location 16 and door states stay as they are.
  ASSERT_EQ(table.count, 1);
  table.new_hundreds[0] = 42;
  apply_revnum(area, table);
  EXPECT_EQ(
      reset_lines(written()),
      (std::vector<std::string>{
          "M 0 4201 1 4205", "E 1 4210 1 16", "O 0 4230 1 4205",
          "P 1 4231 1 4230", "D 0 4205 0 1", "G 1 4231 1", "M 0 4202 2 4206",
          "R 0 4206 4", "O 0 4210 1 4206", "G 1 4210 1", "D 0 4206 2 1"}));
}

} // namespace
