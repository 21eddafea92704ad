// What "--check" prints: the findings as text or JSON Lines, all of them
// or the errors only, and the count line where each form puts it.
#include <cstdio>
#include <string>

#include "area/world_check.h"
#include "shell/check_report.h"
#include "tests/support/test_support.h"

namespace {

// Holds the output of json_string and print_check_report to exact expected bytes. The report tests
// build a world_check_result, by checking a small area file or by hand, and pass it through
// report(), which prints into two temporary files and reads both back. So a test can tell what
// went to the output stream from what went to the error stream. One result is printed in four
// forms, text or JSON with or without the warnings, and a last test looks at the notes alone.
TEST(check_report, json_strings_are_utf8) {
  struct {
    std::string text;
    // The expected text includes the enclosing quotes, so an empty string gives two quote
    // characters. Bytes that already form UTF-8 stay as they are, while a lone 0x82 is not valid
    // UTF-8 and is read as code page 437, giving the two bytes C3 A9.
    const char *json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
      {"tab\tline\nend\r\x01", "\"tab\\tline\\nend\\r\\u0001\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},               // UTF-8 already
      {"caf\x82 \xb0", "\"caf\xc3\xa9 \xe2\x96\x91\""}, // code page 437
      {"", "\"\""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(json_string(c.text), c.json) << c.text;
}

// Runs the report into two temporary files and gives what each holds.
struct report_output {
  // Bytes as printed, with no conversion, so code page 437 bytes in the text form can be compared
  // directly.
  std::string out, err;
};
report_output report(const world_check_result &result,
                     const check_report_form &form) {
  FILE *out = tmpfile();
  FILE *err = tmpfile();
  print_check_report(result, form, out, err);
  report_output printed;
  // Pairs each stream with the string it fills, so one loop body serves both.
  for (auto stream :
       {std::make_pair(out, &printed.out), std::make_pair(err, &printed.err)}) {
    // Printing leaves the position at the end of the file, and C asks for a repositioning call
    // between writing to a stream and reading from it.
    rewind(stream.first);
    // c is an int so that EOF stays distinct from every byte value; a char could confuse it with
    // 0xFF.
    for (int c; (c = fgetc(stream.first)) != EOF;)
      stream.second->push_back(static_cast<char>(c));
    // Closing a tmpfile() stream also deletes the file, so nothing is left to clean up.
    fclose(stream.first);
  }
  return printed;
}

using check_report_test = folder_test;

// A room whose exit leads nowhere, a reset of a missing mobile, a mobile
// that no reset loads, a file that is not there.
TEST_F(check_report_test, each_form_prints_what_it_should) {
  write_file("a.are", "#AREA a~\n\n#MOBILES\n#100\nm~\nm~\nm.\n~\n~\n0 0 0 S\n"
                      "1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n\n#ROOMS\n#101\n"
                      "Hall~\nA hall \x82.\n~\n0 0 1\nD0\n~\n~\n0 0 999\nS\n#0"
                      "\n\n#RESETS\nM 0 300 1 101\nS\n\n#SPECIALS\nM 100 "
                      "spec_caf\x82\nS\n\n#$\n");
  // The special function finding needs SPECFUNS.LST; with no list the names go unchecked and a
  // note appears on standard error, which the text cases expect to be empty.
  copy_demo_lists();
  world_check_result result = check_world({"a.are", "gone.are"});
  const std::string reset_error =
      "a.are:30: error: reset loads mobile 300, which no earlier file "
      "defines\n";
  // A name the file spells in code page 437 reads as UTF-8 in JSON.
  const std::string special_error =
      "a.are:34: error: special function spec_caf\x82 is not in "
      "SPECFUNS.LST\n";
  const std::string special_json =
      "{\"file\":\"a.are\",\"line\":34,\"record\":\"special\",\"vnum\":100,"
      "\"severity\":\"error\",\"message\":\"special function spec_caf\xc3\xa9 "
      "is not in SPECFUNS.LST\"}\n";
  const std::string gone_error = "gone.are: error: no such file\n";
  const std::string exit_error =
      "a.are:22: error: exit north of room 101 leads to room 999, which no "
      "file defines\n";
  const std::string mobile_warning =
      "a.are:4: warning: mobile 100 is loaded by no reset\n";
  // The errors are the reset, the special, the missing file and the exit; the warnings are the
  // mobile and the room. The missing file counts among the 2 files.
  const std::string summary = "4 errors, 2 warnings in 2 files.\n";
  // A reset has no number of its own, so vnum is null; the missing mobile's 300 stands in the
  // message alone.
  const std::string reset_json =
      "{\"file\":\"a.are\",\"line\":30,\"record\":\"reset\",\"vnum\":null,"
      "\"severity\":\"error\",\"message\":\"reset loads mobile 300, which no "
      "earlier file defines\"}\n";
  // A file that was never read has no line or record to name, so those keys are null rather than
  // left out.
  const std::string gone_json =
      "{\"file\":\"gone.are\",\"line\":null,\"record\":null,\"vnum\":null,"
      "\"severity\":\"error\",\"message\":\"no such file\"}\n";
  const std::string exit_json =
      "{\"file\":\"a.are\",\"line\":22,\"record\":\"room\",\"vnum\":101,"
      "\"severity\":\"error\",\"message\":\"exit north of room 101 leads to "
      "room 999, which no file defines\"}\n";
  const std::string mobile_json =
      "{\"file\":\"a.are\",\"line\":4,\"record\":\"mobile\",\"vnum\":100,"
      "\"severity\":\"warning\",\"message\":\"mobile 100 is loaded by no "
      "reset\"}\n";
  const std::string room_warning =
      "a.are:17: warning: room 101 is reached by no exit\n";
  const std::string room_json =
      "{\"file\":\"a.are\",\"line\":17,\"record\":\"room\",\"vnum\":101,"
      "\"severity\":\"warning\",\"message\":\"room 101 is reached by no "
      "exit\"}\n";
  // Findings are not sorted by line: those on the reset, the special and the missing file come
  // before those on the exit, the mobile and the room. In JSON the count line moves to the error
  // stream, so the output holds nothing but JSON objects, and errors_only drops it in both forms.
  const struct {
    bool errors_only, json;
    std::string out, err;
  } cases[] = {
      {false, false,
       reset_error + special_error + gone_error + exit_error + mobile_warning +
           room_warning + summary,
       ""},
      {true, false, reset_error + special_error + gone_error + exit_error, ""},
      {false, true,
       reset_json + special_json + gone_json + exit_json + mobile_json +
           room_json,
       summary},
      {true, true, reset_json + special_json + gone_json + exit_json, ""},
  };
  for (const auto &c : cases) {
    // A failure trace of "01" means errors_only false and json true.
    SCOPED_TRACE(std::to_string(c.errors_only) + std::to_string(c.json));
    check_report_form form;
    form.errors_only = c.errors_only;
    form.json = c.json;
    report_output printed = report(result, form);
    EXPECT_EQ(printed.out, c.out);
    EXPECT_EQ(printed.err, c.err);
  }
}

// What could not be checked goes to standard error in every form.
TEST_F(check_report_test, notes_go_to_standard_error) {
  world_check_result result;
  result.notes.push_back("SPELLS.LST: no such list file; spell numbers are "
                         "not checked");
  for (bool json : {false, true}) {
    check_report_form form;
    form.json = json;
    report_output printed = report(result, form);
    // rfind with position 0 tests for a prefix. The whole stream is not compared, because the JSON
    // form can put its count line there too.
    EXPECT_EQ(printed.err.rfind("areaforge: SPELLS.LST: no such list file; "
                                "spell numbers are not checked\n",
                                0),
              0u);
  }
}

} // namespace
