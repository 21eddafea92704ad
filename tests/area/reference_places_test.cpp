// Where the reader finds each number that names another record: the bytes
// at every noted place spell that number, whatever blanks, signs, joins
// and line ends stand around it.
#include <cstdio>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/reading_log.h"
#include "area/world_updates.h"
#include "tests/area/area_fixture.h"

namespace {

// Feeds area texts held in memory to read_area_file and checks the places noted in the reading log
// for numbers that name other records. references_of turns the log into references, whose offset
// and length are used to cut the number's spelling back out of the text. The stream is closed
// before that happens, so the log has to hold all that is needed by itself.
class reference_places_test : public area_test {};

// Indexed by the numeric value of reference.kind, so the order must follow that enumeration.
const char *const kind_names[] = {"mobile", "object", "room"};

// "room 3001 '3001'" per reference, in file order.
std::vector<std::string> places_of(const std::string &content) {
  // fmemopen wants a writable pointer, but mode "r" only reads. The text must outlive the stream.
  FILE *stream =
      fmemopen(const_cast<char *>(content.data()), content.size(), "r");
  reading_log log;
  area_class area;
  read_area_file(area, stream, &log);
  fclose(stream);
  std::vector<std::string> seen;
  // A negative offset becomes "?" and shows up as a mismatch; converted to size_t it would make
  // substr throw.
  for (const world_reference &reference : references_of(log)) {
    std::string text =
        reference.place.offset < 0
            ? "?"
            : content.substr(static_cast<size_t>(reference.place.offset),
                             static_cast<size_t>(reference.place.length));
    seen.push_back(std::string(kind_names[static_cast<int>(reference.kind)]) +
                   " " + std::to_string(reference.vnum) + " '" + text + "'");
  }
  area.close_area();
  return seen;
}

TEST_F(reference_places_test, each_reference_number_is_where_the_log_says) {
  const std::string objects = "#OBJECTS\n"
                              "#3020\nbox~\na box~\nA box.~\n~\n"
                              "15 0 1\n0 0 +3021 0\n1 10 0\nE\nbox~\nA box.~\n"
                              "#0\n\n";
  // The second D1 stands last in the text, yet its 3003 is expected first, ahead of the D2
  // numbers. The place of 3002 covers the whole joined spelling '3000|2', six bytes.
  const std::string rooms = "#ROOMS\n#3001\nA~\nB\n~\n30 0 0\n"
                            "D1\n~\n~\n0 0 3005\n"
                            "D2\r\n~\r\n~\r\n1   3020\t3000|2\r\n"
                            "D1\n~\n~\n0 -1 3003\nS\n#0\n\n";
  // The 9999 in the note line must not be reported. The P line names two objects and gives two
  // references.
  const std::string resets = "#RESETS\n* note 9999\n"
                             "M 0 3010 1 3001 the baker\n"
                             "G 1 3020 1\nE 0 3021 1 16\n"
                             "O 0 3020 0 3002\nP 0 3021 0 3020\n"
                             "D 0 3001 2 1\nR 0 3002 6\nS\n\n";
  const std::string tail = "#SHOPS\n 3010 1 0 0 0 0 100 100 0 23\n0\n\n"
                           "#SPECIALS\nM 3011 spec_cast_mage\nS\n\n#$\n";
  struct {
    std::string content;
    std::vector<std::string> places;
  } cases[] = {
      {objects + "#$\n", {"object 3021 '+3021'"}},
      // The last "D" of a direction is the one read, a key of -1 names
      // nothing; CR LF ends and joins count as bytes.
      {rooms + "#$\n",
       {"room 3003 '3003'", "object 3020 '3020'", "room 3002 '3000|2'"}},
      {resets + tail,
       {"mobile 3010 '3010'", "room 3001 '3001'", "object 3020 '3020'",
        "object 3021 '3021'", "object 3020 '3020'", "room 3002 '3002'",
        "object 3021 '3021'", "object 3020 '3020'", "room 3001 '3001'",
        "room 3002 '3002'", "mobile 3010 '3010'", "mobile 3011 '3011'"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(places_of(c.content), c.places) << c.content;
}

TEST_F(reference_places_test, places_count_from_where_the_stream_stood) {
  std::string content = "#RESETS\nD 0 3001 2 1\nS\n\n#$\n";
  std::string file = "ignored" + content;
  FILE *stream = fmemopen(const_cast<char *>(file.data()), file.size(), "r");
  // Skips the seven bytes of "ignored", so reading begins at "#RESETS".
  fseek(stream, 7, SEEK_SET);
  reading_log log;
  area_class area;
  read_area_file(area, stream, &log);
  fclose(stream);
  std::vector<world_reference> found = references_of(log);
  ASSERT_EQ(found.size(), 1u);
  // The offset indexes the whole buffer, skipped bytes included: 7, then 8 for the "#RESETS" line
  // and 4 for "D 0 ", make 19.
  EXPECT_EQ(file.substr(static_cast<size_t>(found[0].place.offset), 4), "3001");
  area.close_area();
}

} // namespace
