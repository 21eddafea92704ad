// The world check: a fixture world with one case of every finding, the
// order in which the server reads, the reader's log, the lists of an open
// area left alone, and the shared corpus.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/reading_log.h"
#include "area/records.h"
#include "area/tokenizer.h"
#include "area/world.h"
#include "area/world_check.h"
#include "tests/support/test_support.h"
#include "ui/list_file.h"

namespace {

// Writes small area files into the test's own folder, runs the world check on them and compares
// its findings as printed lines. check_folder_world takes its files from area.lst, or finds the
// area files itself when there is none; check_world takes the names it is given, in that order,
// and does not ask for what the server's code needs. The order of files and of lines within them
// decides the results, since a reset may use just what was read before it. Other tests look at the
// reader's log, the string space and the area open in the editor, whose lists are global and so
// are closed again at the end.
class world_check_test : public folder_test {
protected:
  void copy_fixture_world() {
    std::string command =
        "cp " AREAFORGE_SOURCE_DIR "/tests/area/check_world/* .";
    ASSERT_EQ(system(command.c_str()), 0);
    // The list files go in too, as the fixture has findings on spells and special functions that
    // are looked up in SPELLS.LST and SPECFUNS.LST.
    copy_demo_lists();
  }
  // Every line the check prints, the count line last.
  static std::vector<std::string> lines(const world_check_result &result) {
    std::vector<std::string> text;
    for (const check_finding &finding : result.findings)
      text.push_back(finding_line(result, finding));
    text.push_back(check_summary(result));
    return text;
  }
  // The same without what the server's own code needs (area.lst, no line,
  // "no ..."), for worlds that are about something else.
  static std::vector<std::string>
  lines_besides_needs(world_check_result result) {
    // All three signs are needed together: area.lst also has findings with a line, and other
    // findings without a line belong to other files.
    auto is_need = [&result](const check_finding &finding) {
      return finding_file(result, finding) == "area.lst" &&
             finding.line == 0 &&
             finding_text(result, finding).compare(0, 3, "no ") == 0;
    };
    // The counts are lowered in a pass of its own, before the erase, while the findings are still
    // there to tell errors from warnings. Left as they were, the count line would not agree with
    // the findings that remain. The result came by value, so the caller's copy keeps its counts.
    for (const check_finding &finding : result.findings)
      if (is_need(finding))
        (finding.error ? result.errors : result.warnings)--;
    result.findings.erase(
        std::remove_if(result.findings.begin(), result.findings.end(), is_need),
        result.findings.end());
    return lines(result);
  }
  static std::vector<std::string> folder_names() {
    std::vector<std::string> names;
    DIR *dir = opendir(".");
    while (struct dirent *entry = readdir(dir))
      names.push_back(entry->d_name);
    closedir(dir);
    // readdir promises no order, so the names are sorted to let two listings be compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A mobile record of the vnum with the two dice words.
std::string mobile(int vnum, const std::string &hit = "1d1+1",
                   const std::string &damage = "1d2+0") {
  return "#" + std::to_string(vnum) +
         "\nm~\nthe m~\nAn m is here.\n~\n~\n0 0 0 S\n1 0 0 " + hit + " " +
         damage + "\n0 0\n8 8 1\n";
}

TEST_F(world_check_test, the_fixture_world_gives_every_finding_in_order) {
  copy_fixture_world();
  // Taken before the check and compared after it, to show that a check adds and removes no file.
  std::vector<std::string> before = folder_names();
  world_check_result result = check_folder_world();
  // The errors in the order the server meets them: while it reads, file
  // by file; then the exits, room by room along its hash; then what its
  // code needs. The warnings last, by file and line.
  std::vector<std::string> expected = {
      "early.are:1: error: #ROOMS comes before any #AREA of the world",
      "errors.are:4: error: mobile 100 is defined twice; first at "
      "clean.are:4",
      "errors.are:14: error: mobile 200 has hit dice \"1d\", not of the form "
      "NdN+N",
      "errors.are:24: error: mobile 201 has damage dice \"d6+2\", not of the "
      "form NdN+N",
      "errors.are:37: error: scroll 200 has spell 999 in value 1, which "
      "SPELLS.LST does not list",
      "errors.are:45: error: wand 201 has spell 888 in value 3, which "
      "SPELLS.LST does not list",
      "errors.are:53: error: object 201 is defined twice; first at "
      "errors.are:45",
      "errors.are:64: error: reset puts mobile 200 in room 210, which no "
      "earlier file defines (it comes later, at errors.are:68)",
      "errors.are:92: error: room 210 is defined twice; first at "
      "errors.are:68",
      "errors.are:101: error: reset loads mobile 299, which no earlier file "
      "defines",
      "errors.are:102: error: reset puts mobile 201 in room 298, which no "
      "earlier file defines",
      "errors.are:103: error: reset loads object 297, which no earlier file "
      "defines",
      "errors.are:104: error: reset puts object 200 in room 296, which no "
      "earlier file defines",
      "errors.are:105: error: reset loads object 295, which no earlier file "
      "defines",
      "errors.are:106: error: reset puts object 201 into container 294, "
      "which no earlier file defines",
      "errors.are:107: error: reset loads object 293, which no earlier file "
      "defines",
      "errors.are:108: error: door reset names room 292, which no earlier "
      "file defines",
      "errors.are:109: error: door reset has direction 7, not 0 to 5",
      "errors.are:110: error: door reset sets exit north of room 211, which "
      "the room does not have",
      "errors.are:111: error: door reset sets exit west of room 210, which is "
      "no door (door type 5)",
      "errors.are:112: error: door reset has state 3, not 0 to 2",
      "errors.are:113: error: random exits reset names room 291, which no "
      "earlier file defines",
      "errors.are:114: error: random exits reset has count 7, not 0 to 6",
      "errors.are:118: error: shop names keeper 290, which no earlier file "
      "defines",
      "errors.are:122: error: special function spec_fido names mobile 289, "
      "which no earlier file defines",
      "errors.are:123: error: special function spec_nothing is not in "
      "SPECFUNS.LST",
      "errors.are:124: error: special function line begins with 'X', not M, "
      "S or *",
      "errors.are:128: error: potion 202 has spell 65551 in value 1, which "
      "SPELLS.LST does not list",
      "errors.are:156: error: special name of 161 characters: the server "
      "stops",
      "area.lst:5: error: names missing.are, which does not exist",
      "broken.are:4: error: Unknown Reset Type",
      "area.lst:8: error: clean.are is listed twice: the server stops at its "
      "first record",
      // Room 1234 shares the bucket of room 210 and was read after it.
      "errors.are:148: error: exit east of room 1234 leads to room 9997, "
      "which no file defines",
      "errors.are:144: error: exit west of room 1234 leads to room 9996, "
      "which no file defines",
      "errors.are:73: error: exit east of room 210 leads to room 9999, which "
      "no file defines",
      "area.lst: error: no help \"greeting\": the server crashes at the first "
      "login",
      "area.lst: error: no room 3700 (school): new players are put in no room",
      "errors.are:87: warning: door east of room 211 is no door from room "
      "210 (exit west)",
      "errors.are:128: warning: object 202 is loaded by no reset",
      "errors.are:139: warning: room 1234 is reached by no exit",
      "warnings.are:4: warning: mobile 300 is loaded by no reset",
      "warnings.are:27: warning: object 300 is loaded by no reset",
      "warnings.are:35: warning: container 301 needs key 399, which no reset "
      "loads",
      "warnings.are:51: warning: door north of room 300 has no keywords",
      "warnings.are:51: warning: door north of room 300 needs key 398, which "
      "no reset loads",
      "warnings.are:55: warning: exit east of room 300 leads to room 302, "
      "whose exit west does not lead back",
      "warnings.are:76: warning: room 303 is reached by no exit",
      "warnings.are:85: warning: 'G' reset of object 301 comes before any "
      "'M' reset of its file",
      "warnings.are:90: warning: shop keeper 300 is loaded by no reset",
      // The shop of mobile 201 (errors.are) on line 94 is no error.
      "warnings.are:95: warning: second shop for mobile 100: the server uses "
      "the last",
      "warnings.are:99: warning: second special for mobile 100: the server "
      "uses the last",
      "extra.are: warning: area.lst does not name this file",
      "37 errors, 15 warnings in 7 files.",
  };
  // Compared as one list, so a finding too many, one too few or two in the wrong order fails the
  // test, not just a wrong text.
  EXPECT_EQ(lines(result), expected);
  EXPECT_EQ(result.errors, 37);
  EXPECT_EQ(result.warnings, 15);
  // A list file that cannot be read would leave a note here and its names unchecked. No notes
  // means that spells and special functions were really looked up.
  EXPECT_TRUE(result.notes.empty());
  EXPECT_EQ(folder_names(), before); // nothing written
}

TEST_F(world_check_test, the_clean_file_alone_is_clean) {
  copy_fixture_world();
  // Named directly, the file is met once and without area.lst, so neither the double listing of
  // the fixture's area.lst nor the needs of the server's code show up.
  EXPECT_EQ(lines(check_world({"clean.are"})),
            std::vector<std::string>{"0 errors, 0 warnings in 1 file."});
}

TEST_F(world_check_test, references_count_only_after_what_they_name) {
  // The server resolves resets, shops and specials as it reads them, and
  // exits once every file is read.
  write_file("a.are", "#AREA a~\n#MOBILES\n" + mobile(5) +
                          "#0\n#RESETS\nM 0 5 1 9\nO 0 7 1 9\nS\n"
                          "#ROOMS\n#9\nHere~\n~\n0 0 1\nD0\n~\n~\n0 0 8\nS\n"
                          "#0\n#$\n");
  // Room 9 leads north to room 8 in this file, and room 8 leads south back to room 9. Neither exit
  // may give a finding in either order of the files, as exits wait until the last file is read.
  write_file("b.are", "#AREA b~\n#OBJECTS\n#7\nrock~\na rock~\nA rock.~\n~\n"
                      "13 0 1\n0 0 0 0\n1 0 0\n#0\n#ROOMS\n#8\nThere~\n~\n"
                      "0 0 1\nD2\n~\n~\n0 0 9\nS\n#0\n#RESETS\nO 0 7 1 9\n"
                      "M 0 5 1 8\nS\n#SHOPS\n5 0 0 0 0 0 100 100 0 23\n0\n"
                      "#$\n");
  EXPECT_EQ(lines(check_world({"a.are", "b.are"})),
            (std::vector<std::string>{
                "a.are:15: error: reset puts mobile 5 in room 9, which no "
                "earlier file defines (it comes later, at a.are:19)",
                "a.are:16: error: reset loads object 7, which no earlier file "
                "defines (it comes later, at b.are:3)",
                "a.are:16: error: reset puts object 7 in room 9, which no "
                "earlier file defines (it comes later, at a.are:19)",
                "3 errors, 0 warnings in 2 files."}));
  // Turned round, b.are's resets know object 7 and room 8 but not room 9 or mobile 5, and its shop
  // has no keeper yet. In a.are object 7 is now known, so the two errors left are about room 9,
  // which still stands below the resets.
  EXPECT_EQ(lines(check_world({"b.are", "a.are"})),
            (std::vector<std::string>{
                "b.are:24: error: reset puts object 7 in room 9, which no "
                "earlier file defines (it comes later, at a.are:19)",
                "b.are:25: error: reset loads mobile 5, which no earlier file "
                "defines (it comes later, at a.are:3)",
                "b.are:28: error: shop names keeper 5, which no earlier file "
                "defines (it comes later, at a.are:3)",
                "a.are:15: error: reset puts mobile 5 in room 9, which no "
                "earlier file defines (it comes later, at a.are:19)",
                "a.are:16: error: reset puts object 7 in room 9, which no "
                "earlier file defines (it comes later, at a.are:19)",
                "5 errors, 0 warnings in 2 files."}));
}

TEST_F(world_check_test, dice_words_the_server_cannot_read) {
  // The server reads a number, any one character, a number, any one
  // character and a number; a word that is more or less puts it off.
  struct {
    const char *word;
    // Whether the server can read the word. "+1d-1+0" passes because a number may have a sign, and
    // "1|2d4+0" because "1|2" is read as one number; "1dd+1" fails as the second "d" stands where
    // a number must begin.
    bool boots;
  } cases[] = {
      {"2d8+110", true}, {"1D4-2", true},  {"+1d-1+0", true},
      {"1|2d4+0", true}, {"1d1", false},   {"d6+2", false},
      {"1d1+1x", false}, {"1dd+1", false}, {"1d1+", false},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.word);
    // The word is the hit dice of mobile 5 and the damage dice of mobile 6, so a bad word has to
    // be found in both places.
    write_file("m.are", "#AREA m~\n#MOBILES\n" + mobile(5, c.word) +
                            mobile(6, "1d1+1", c.word) +
                            "#0\n#RESETS\nM 0 5 1 0\nM 0 6 1 0\nS\n#$\n");
    world_check_result result = check_world({"m.are"});
    // Counts the findings about dice alone: 2 for a bad word, 0 for a good one. The file defines
    // no room for its resets, and what the check says about that is of no interest here.
    int dice = 0;
    for (const check_finding &finding : result.findings)
      dice += finding_text(result, finding).find(" dice \"") !=
              std::string::npos;
    EXPECT_EQ(dice, c.boots ? 0 : 2);
  }
}

TEST_F(world_check_test, area_list_names_exactly_up_to_the_dollar) {
  write_file("Zone.are", "#AREA z~\n#$\n");
  write_file("two words.are", "#AREA t~\n#$\n");
  write_file("area.lst", "'two words.are'\n\n  zone.are\n$ ignored.are\n");
  EXPECT_EQ(lines_besides_needs(check_folder_world()),
            (std::vector<std::string>{
                "area.lst:3: error: names zone.are, which does not exist "
                "(there is Zone.are; the server matches names exactly)",
                "Zone.are: warning: area.lst does not name this file",
                "1 error, 1 warning in 2 files."}));
  write_file("area.lst", "Zone.are\n");
  EXPECT_EQ(lines_besides_needs(check_folder_world()),
            (std::vector<std::string>{
                "area.lst:2: error: ends without \"$\"; the server cannot boot "
                "without it",
                "two words.are: warning: area.lst does not name this file",
                "1 error, 1 warning in 1 file."}));
}

TEST_F(world_check_test, a_file_listed_twice_is_read_once) {
  // Read again, its first record would be a vnum the server has.
  write_file("a.are", "#AREA a~\n#ROOMS\n#5\nHere~\n~\n0 0 1\nS\n#0\n#$\n");
  // Has no record at all, so the second reading of b.are runs into nothing and is a warning, while
  // the one of a.are, with its room 5, is an error.
  write_file("b.are", "#AREA b~\n#$\n");
  // "./a.are" and ".//b.are" are other spellings of the same two files. They must be known as such
  // and reported by the plain name, and the count line still says 2 files.
  write_file("area.lst", "a.are b.are\n./a.are\n.//b.are\n$\n");
  EXPECT_EQ(lines_besides_needs(check_folder_world()),
            (std::vector<std::string>{
                "area.lst:2: error: a.are is listed twice: the server stops "
                "at its first record",
                "a.are:3: warning: room 5 is reached by no exit",
                "area.lst:3: warning: b.are is listed twice: the server reads "
                "it twice",
                "1 error, 2 warnings in 2 files."}));
}

TEST_F(world_check_test, words_the_server_cannot_read) {
  // The server's fread_word stops at a word of 160 characters or more.
  struct {
    size_t length;
    const char *expected;
  } cases[] = {
      {159, "m.are:14: error: Unknown Block Type"},
      {160, "m.are:14: error: block name of 160 characters: the server stops"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.length);
    // The "#" is not part of the word, so the name alone has the length. At 159 characters it is
    // read and merely unknown; at 160 it cannot be read.
    std::string name(c.length, 'B');
    write_file("m.are",
               "#AREA m~\n#MOBILES\n" + mobile(5) + "#0\n#" + name + " \n#$\n");
    world_check_result result = check_world({"m.are"});
    // Must hold before findings[0] is used. Errors come before warnings, so with one error the
    // first finding is that error and not the warning about mobile 5, which no reset loads.
    ASSERT_EQ(result.errors, 1);
    EXPECT_EQ(finding_line(result, result.findings[0]), c.expected);
  }
  // SPECFUNS.LST is needed from here on: the name of 159 characters is to be looked up in it and
  // not found.
  copy_demo_lists();
  for (size_t length : {159, 160}) {
    SCOPED_TRACE(length);
    // "spec_" makes up five of the characters, so the whole name has the length under test.
    std::string name = "spec_" + std::string(length - 5, 'x');
    write_file("m.are", "#AREA m~\n#MOBILES\n" + mobile(5) +
                            "#0\n#SPECIALS\nM 5 " + name + "\nS\n#$\n");
    world_check_result result = check_world({"m.are"});
    ASSERT_EQ(result.errors, 1);
    EXPECT_EQ(finding_line(result, result.findings[0]),
              length < 160 ? "m.are:15: error: special function " + name +
                                 " is not in SPECFUNS.LST"
                           : "m.are:15: error: special name of 160 "
                             "characters: the server stops");
  }
  // Left in the folder, the file would bring a warning of its own, as the area.lst below does not
  // name it.
  remove("m.are");
  // 156 letters and ".are" make 160 characters, one too many. The second line of the list drops
  // the first letter: 159 characters can be read, and the error is just that no such file exists.
  std::string long_name = std::string(156, 'f') + ".are";
  write_file("area.lst",
             "'" + long_name + "'\n" + long_name.substr(1) + "\n$\n");
  EXPECT_EQ(lines_besides_needs(check_folder_world()),
            (std::vector<std::string>{
                "area.lst:1: error: file name of 160 characters: the server "
                "stops",
                "area.lst:2: error: names " + long_name.substr(1) +
                    ", which does not exist",
                "2 errors, 0 warnings in 2 files."}));
}

TEST_F(world_check_test, what_the_servers_code_needs) {
  // A list that ends at once gives a world without a single record, so all the needs that hold for
  // any world are reported, and nothing else is.
  write_file("area.lst", "$\n");
  world_check_result result = check_folder_world();
  EXPECT_EQ(result.errors, 22);
  EXPECT_EQ(result.warnings, 3);
  for (const check_finding &finding : result.findings) {
    // These lines are kept to the width of an 80 column screen.
    EXPECT_LE(finding_line(result, finding).size(), 80u)
        << finding_line(result, finding);
    EXPECT_EQ(finding_file(result, finding), "area.lst");
  }
  EXPECT_EQ(finding_line(result, result.findings[0]),
            "area.lst: error: no help \"greeting\": the server crashes at "
            "the first login");
  // The last of the 22 errors, counted from 0; the three warnings follow it.
  EXPECT_EQ(finding_line(result, result.findings[21]),
            "area.lst: error: no room 3700 (school): new players are put in "
            "no room");
  // The greeting in any case; the cityguard once an executioner needs it.
  // Without area.lst no world is known, and nothing is needed.
  write_file("a.are", "#AREA a~\n#HELPS\n0 GREETING~\nHello.\n~\n0 $~\n"
                      "#MOBILES\n" +
                          mobile(5) +
                          "#0\n#ROOMS\n#2\nLimbo~\n~\n0 0 1\nS\n#0\n"
                          "#RESETS\nM 0 5 1 2\nS\n#SPECIALS\n"
                          "M 5 spec_executioner\nS\n#$\n");
  write_file("area.lst", "a.are\n$\n");
  result = check_folder_world();
  // Of the 22 errors above two go, with the greeting and room 2 now there, and one comes, as
  // spec_executioner asks for a cityguard: 22 - 2 + 1 = 21.
  EXPECT_EQ(result.errors, 21);
  std::vector<std::string> all = lines(result);
  EXPECT_EQ(std::count(all.begin(), all.end(),
                       "area.lst: error: no mobile 3060 (cityguard): "
                       "spec_executioner stops the server"),
            1);
  // The same file named directly gives nothing: the needs belong to a whole world, which area.lst
  // stands for.
  EXPECT_EQ(lines(check_world({"a.are"})),
            (std::vector<std::string>{"0 errors, 0 warnings in 1 file."}));
}

TEST_F(world_check_test, without_area_list_every_area_file_in_name_order) {
  write_file("b.are", "#AREA b~\n#MOBILES\n" + mobile(5) + "#0\n#$\n");
  // The ending counts in capitals too, and the name sorts before b.are, so this file holds the
  // first mobile 5 and b.are the second. "notes.txt" is passed over.
  write_file("A.ARE", "#AREA a~\n#MOBILES\n" + mobile(5) + "#0\n#$\n");
  write_file("notes.txt", "not an area");
  EXPECT_EQ(lines(check_folder_world()),
            (std::vector<std::string>{
                "b.are:3: error: mobile 5 is defined twice; first at A.ARE:3",
                "A.ARE:3: warning: mobile 5 is loaded by no reset",
                "b.are:3: warning: mobile 5 is loaded by no reset",
                "1 error, 2 warnings in 2 files."}));
  // A name that cannot be opened as a file is an error without a line, and still adds to the
  // number of files.
  EXPECT_EQ(lines(check_world({"none.are", "."})),
            (std::vector<std::string>{"none.are: error: no such file",
                                      ".: error: not a regular file",
                                      "2 errors, 0 warnings in 2 files."}));
}

TEST_F(world_check_test, list_files_that_cannot_be_read_are_not_checked) {
  // No list files here and no defaults: names and spells go unchecked.
  std::string defaults = default_list_folder();
  // An empty folder name turns off the fallback for list files the test's folder lacks. The
  // setting outlives the test, so the old one is put back on the last line.
  set_default_list_folder("");
  // The file has one unknown spell, 999 in the potion, and one special function. Neither may be
  // reported until its list can be read.
  write_file("m.are", "#AREA m~\n#MOBILES\n" + mobile(5) +
                          "#0\n#OBJECTS\n#5\np~\na p~\nA p.~\n~\n10 0 1\n"
                          "1 999 0 0\n1 0 0\n#0\n#ROOMS\n#9\nHere~\n~\n"
                          "0 0 1\nS\n#0\n#RESETS\nM 0 5 1 9\nO 0 5 1 9\nS\n"
                          "#SPECIALS\nM 5 spec_none\nS\n#$\n");
  world_check_result result = check_world({"m.are"});
  EXPECT_EQ(result.notes,
            (std::vector<std::string>{
                "SPECFUNS.LST: no such list file; special function names are "
                "not checked",
                "SPELLS.LST: no such list file; spell numbers are not "
                "checked"}));
  EXPECT_EQ(result.errors, 0);
  write_file("SPECFUNS.LST", "spec_none~\n");
  write_file("SPELLS.LST", "S Armor~ 1\nS Broken~ x\nX\n");
  result = check_world({"m.are"});
  EXPECT_EQ(result.notes,
            (std::vector<std::string>{
                "SPECFUNS.LST:2: End of File in Text('~' Expected); special "
                "function names are not checked",
                "SPELLS.LST:2: Integer Expected; spell numbers are not "
                "checked"}));
  // Now both lists are whole. "SPEC_None" matches spec_none, so case does not count, and spell 999
  // is the one error left.
  write_file("SPECFUNS.LST", "SPEC_None~\nEND~\n");
  write_file("SPELLS.LST", "S Armor~ 1\nX\n");
  result = check_world({"m.are"});
  EXPECT_TRUE(result.notes.empty());
  ASSERT_EQ(result.errors, 1);
  EXPECT_EQ(finding_line(result, result.findings[0]),
            "m.are:15: error: potion 5 has spell 999 in value 1, which "
            "SPELLS.LST does not list");
  // Put back for the tests that run after this one in the same process.
  set_default_list_folder(defaults);
}

TEST_F(world_check_test, the_open_area_is_left_as_it_was) {
  copy_fixture_world();
  area_class area;
  // One record in each of three lists and an odd line number make up the open area. The check
  // reads its files with the world of the fixture, and none of that may end up in these lists.
  mob_class *mob = new mob_class(42);
  room_class *room = new room_class(43);
  reset_class *reset = append_reset('M');
  current_line = 77;
  check_folder_world();
  EXPECT_EQ(mob_list, mob);
  // No successor means that no record of the world was hung on behind the area's own; the pointer
  // compared before it shows that none was put in front.
  EXPECT_EQ(mob->next, nullptr);
  EXPECT_EQ(room_list, room);
  EXPECT_EQ(room->next, nullptr);
  EXPECT_EQ(mob_resets, reset);
  EXPECT_EQ(reset->next, nullptr);
  // Lists that were empty have to be empty again, although the world has objects of its own.
  EXPECT_EQ(obj_list, nullptr);
  EXPECT_EQ(help_list, nullptr);
  EXPECT_EQ(current_line, 77);
  area.close_area();
}

TEST_F(world_check_test, the_reader_notes_what_it_read_where) {
  write_file("n.are", "#AREA n~\n#MOBILES\n" + mobile(5) +
                          "#0\n#ROOMS\n#9\nHere~\n~\n0 0 1\nD0\n~\n~\n0 0 8\n"
                          "D0\n~\n~\n0 0 7\nD5\n~\n~\n0 0 6\nS\n#0\n"
                          "#RESETS\n* note\nM 0 5 1 9\nS\n#SHOPS\n"
                          "5 0 0 0 0 0 100 100 0 23\n6 0 0 0 0 0\n100 100 0 "
                          "23\n5 0 0 0 0 0 100 100 0 23\n0\n"
                          "#SPECIALS\nM 5 spec_a\nQ 5 spec_b\nS\n#$\n");
  area_class area;
  reading_log log;
  // Three stale entries, which would shift all the others if the reader added to the log without
  // emptying it.
  log.entries.resize(3); // emptied first
  FILE *stream = fopen("n.are", "r");
  // The reader counts lines in this global, so it has to be set to 1 before a file is read; the
  // lines in the log are taken from it.
  current_line = 1;
  read_area_file(area, stream, &log);
  fclose(stream);
  using kind = read_entry::kind;
  struct {
    kind what;
    int32_t line;
    int16_t vnum;
    // False for what was read but not put into the area: the shop without a mobile, the second
    // shop of mobile 5, where the first one stays, and the special line with an unknown letter.
    // The log has an entry for them all the same.
    bool kept;
  } expected[] = {
      {kind::block, 1, 0, true},    {kind::block, 2, 0, true},
      {kind::mobile, 3, 5, true},   {kind::block, 14, 0, true},
      {kind::room, 15, 9, true},    {kind::block, 33, 0, true},
      {kind::reset, 35, 0, true},   {kind::block, 37, 0, true},
      {kind::shop, 38, 5, true},    {kind::shop, 39, 6, false},
      {kind::shop, 41, 5, false},   {kind::block, 43, 0, true},
      {kind::special, 44, 5, true}, {kind::special, 45, 5, false},
      {kind::block, 47, 0, true},
  };
  // Checked first, as the loop below uses the same index on both arrays.
  ASSERT_EQ(log.entries.size(), sizeof expected / sizeof expected[0]);
  for (size_t i = 0; i < log.entries.size(); i++) {
    SCOPED_TRACE(i);
    const read_entry &entry = log.entries[i];
    EXPECT_EQ(entry.what, expected[i].what);
    EXPECT_EQ(entry.line, expected[i].line);
    EXPECT_EQ(entry.vnum, expected[i].vnum);
    EXPECT_EQ(entry.kept, expected[i].kept);
  }
  EXPECT_EQ(log.entries[0].word, "AREA");
  EXPECT_EQ(log.entries[2].mobile, mob_list);
  EXPECT_EQ(log.entries[4].room, room_list);
  // The second "D0" overwrote the first; directions not read stay 0.
  const int32_t exits[6] = {23, 0, 0, 0, 0, 27};
  for (int d = 0; d < 6; d++)
    EXPECT_EQ(log.entries[4].exit_lines[d], exits[d]) << d;
  EXPECT_EQ(log.entries[6].reset, mob_resets);
  EXPECT_EQ(log.entries[13].letter, 'Q');
  // Every text from its first byte that is not a blank to its "~".
  ASSERT_EQ(log.texts.size(),
            13u); // "n", 4 of the mobile, 2 of the room, 6 of its exits
  // "#AREA" and the blank after it are bytes 0 to 5, so the "n" is byte 6.
  EXPECT_EQ(log.texts[0].start, 6);
  EXPECT_EQ(log.texts[0].length, 1u);
  EXPECT_EQ(log.texts[0].line, 1);
  using text = text_span::kind;
  const text kinds[] = {text::plain, text::plain, text::mobile_long,
                        text::mobile_look};
  // texts[0] is the area's own text, so the four of the mobile begin at index 1. The last two have
  // kinds of their own because the server changes their first letters.
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(log.texts[1 + i].what, kinds[i]) << i;
  EXPECT_EQ(log.texts[3].line, 6); // "An m is here." and its line break
  // 13 characters and the line break. The file's line break is one byte here; the server's two
  // bytes for it are reckoned later, by the string space.
  EXPECT_EQ(log.texts[3].length, 14u);
  EXPECT_EQ(log.texts[4].length, 0u); // "~" alone
  EXPECT_EQ(log.entries[13].word, "spec_b");
  // The line that was kept has reached the mobile, and the "Q" line after it has not replaced it.
  EXPECT_STREQ(mob_list->special_function, "spec_a");
  area.close_area();

  // A file that does not parse leaves the log empty with the lists.
  write_file("bad.are", "#AREA b~\n#MOBILES\n" + mobile(5) +
                            "#0\n#RESETS\n"
                            "Q\n");
  stream = fopen("bad.are", "r");
  parse_failure failure;
  // This form reports the failure through its return value. The log still holds the entries of
  // n.are and gets new ones before the "Q" is met, and all of them have to go.
  EXPECT_FALSE(read_area_file(area, stream, failure, &log));
  fclose(stream);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(mob_list, nullptr);
}

// A file whose help text of n bytes on one line costs the server's string
// space n + 43 bytes: "a" 10, "BIG" 12, the text n + 11 (its line break
// is two bytes), "$" 10. The help text stands on line 4, "$" on line 6.
std::string big_help(size_t n) {
  return "#AREA a~\n#HELPS\n0 BIG~\n" + std::string(n, 'x') + "\n~\n0 $~\n#$\n";
}

// Three texts of 10 bytes each: "b" on line 1, "R" on 4 and "D" on 5.
const char *const small_room =
    "#AREA b~\n#ROOMS\n#1\nR~\nD~\n0 0 1\nS\n#0\n#$\n";

// Keeps the findings about string space and drops the rest, such as the warning that no exit
// reaches room 1.
std::vector<std::string> space_findings(const world_check_result &result) {
  std::vector<std::string> found;
  for (const check_finding &finding : result.findings)
    if (finding_text(result, finding).find("string space") !=
        std::string::npos)
      found.push_back(finding_line(result, finding));
  return found;
}

TEST_F(world_check_test, the_servers_string_space_as_it_reads_the_texts) {
  // Before each text the server stops once more than 1,044,472 bytes are
  // used; b.are's texts are checked at n + 43, n + 53 and n + 63 bytes.
  const std::string stops =
      " bytes): it stops before this one (\"Fread_string: MAX_STRING "
      "1048576 exceeded.\")";
  struct {
    // The x's in the help text. b.are adds 10 bytes three times, so all texts use n + 73: with
    // 1,044,399 that is 1,044,472, still within the limit, and with 1,044,400 one byte beyond it,
    // but with no text left to stop at.
    size_t n;
    // With n at 1,044,410 the limit is passed before "D" (n + 63), at 1,044,420 before "R" (n +
    // 53) and at 1,044,440 before "$" in a.are (n + 33). At 1,048,553 the help text itself ends at
    // n + 33 = 1,048,586, which is 10 bytes past the block. The warning starts where the share
    // rounds to 90 %: 938,476 bytes are just over 89.5 %.
    std::vector<std::string> expected;
  } cases[] = {
      {1044399,
       {"b.are: warning: texts use 1,044,472 of the server's 1,048,576 bytes "
        "of string space (99 %)"}},
      {1044400, // the last text fills it: nothing is read after it at boot
       {"b.are:5: error: texts fill the server's string space (1,044,473 of "
        "1,048,576 bytes): it boots, but stops at the next text it reads (a "
        "player's login)"}},
      {1044409,
       {"b.are:5: error: texts fill the server's string space (1,044,482 of "
        "1,048,576 bytes): it boots, but stops at the next text it reads (a "
        "player's login)"}},
      {1044410,
       {"b.are:5: error: texts fill the server's string space (1,044,473 of "
        "1,048,576" +
        stops}},
      {1044420,
       {"b.are:4: error: texts fill the server's string space (1,044,473 of "
        "1,048,576" +
        stops}},
      {1044440,
       {"a.are:6: error: texts fill the server's string space (1,044,473 of "
        "1,048,576" +
        stops}},
      {1048553, // written into the block as it is read
       {"a.are:4: error: this text runs 10 bytes past the end of the server's "
        "1,048,576 bytes of string space: it writes beyond them and crashes "
        "(or stops at the next text)"}},
      {943167,
       {"b.are: warning: texts use 943,240 of the server's 1,048,576 bytes of "
        "string space (90 %)"}},
      {938402, // 938,475 bytes are 89.49 %
       {}},
      {938403,
       {"b.are: warning: texts use 938,476 of the server's 1,048,576 bytes of "
        "string space (90 %)"}},
  };
  write_file("b.are", small_room);
  for (auto &c : cases) {
    SCOPED_TRACE(c.n);
    write_file("a.are", big_help(c.n));
    EXPECT_EQ(space_findings(check_world({"a.are", "b.are"})), c.expected);
  }
  // With an area.lst the figure is the world's.
  write_file("area.lst", "a.are\n$\n");
  // Without b.are the world uses n + 43 = 943,210 bytes, and the warning is given on area.lst and
  // not on the last file read.
  write_file("a.are", big_help(943167));
  EXPECT_EQ(space_findings(check_folder_world()),
            (std::vector<std::string>{
                "area.lst: warning: texts use 943,210 of the server's "
                "1,048,576 bytes of string space (90 %)"}));
}

TEST_F(world_check_test, first_letters_the_server_changes_decide_what_shares) {
  // The server makes a mobile's long description start with a capital
  // once it is read: a later "a guard" is a text of its own (18 bytes), a
  // later "A guard" shares it.
  auto world = [](const char *description) {
    // The area's name, the mobile's names, its short and long descriptions and the room's title
    // cost 10 + 10 + 14 + 18 + 13 = 65 bytes, and the empty text nothing. The room's description
    // is the one that may share.
    return "#AREA c~\n#MOBILES\n#5\nm~\nthe m~\na guard\n~\n~\n0 0 0 S\n"
           "1 0 0 1d1+1 1d2+0\n0 0\n8 8 1\n#0\n#ROOMS\n#9\nHere~\n" +
           std::string(description) + "\n~\n0 0 1\nS\n#0\n#$\n";
  };
  // 943,043 + 65 = 943,108 when the description shares the changed "A guard", and 18 bytes more,
  // 943,126, when it does not. The large help text is there to lift the figure above the warning's
  // threshold, as the check is silent below it.
  write_file("a.are", big_help(943000)); // 943,043 bytes
  struct {
    const char *description;
    const char *used;
  } cases[] = {{"A guard", "943,108"}, {"a guard", "943,126"}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.description);
    write_file("c.are", world(c.description));
    EXPECT_EQ(space_findings(check_world({"a.are", "c.are"})),
              (std::vector<std::string>{
                  std::string("c.are: warning: texts use ") + c.used +
                  " of the server's 1,048,576 bytes of string space (90 %)"}));
  }
}

TEST_F(world_check_test, the_open_area_counts_as_the_writer_would_save_it) {
  // b.are open: the stop falls on its room's title, named by its record.
  write_file("area.lst", "a.are\nb.are\n$\n");
  // b.are begins at n + 43 bytes, and its name brings the figure to n + 53 = 1,044,473, one above
  // the limit, just before the room's title.
  write_file("a.are", big_help(1044420));
  write_file("b.are", small_room);
  area_class area;
  FILE *stream = fopen("b.are", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_opened_area(area, "b.are", stream, failure));
  const std::string fill =
      ": error: texts fill the server's string space (1,044,473 of 1,048,576 "
      "bytes): it stops before this one (\"Fread_string: MAX_STRING 1048576 "
      "exceeded.\")";
  EXPECT_EQ(space_findings(check_folder_world()),
            std::vector<std::string>{"b.are:4" + fill});
  // The same world with the open area taken from memory. Its records have no line, so the finding
  // names the room instead, and the byte count has to come out the same.
  EXPECT_EQ(space_findings(check_open_area(area)),
            std::vector<std::string>{"b.are: room #1" + fill});
  clear_world();
  area.close_area();
}

TEST_F(world_check_test, what_else_the_server_refuses_as_it_reads) {
  copy_demo_lists();
  // A vnum is cut to 16 bits with a sign: 40000 - 65536 = -25536 and 100000 - 131072 = -31072. -1
  // fits, so its error has no "reads it as" part, and 32767 is the highest that passes. A number
  // ends at the first character that is not a digit, so "1000S" reads well, but "30S" leaves an
  // "S" where the next number is due.
  struct {
    const char *name;
    std::string file;
    std::vector<std::string> expected;
  } cases[] = {
      {"a help keyword that starts with $",
       "#AREA a~\n#HELPS\n0 $MONEY~\nMoney.\n~\n0 $~\n#$\n",
       {"a.are:3: error: help keywords \"$MONEY\" start with \"$\", which "
        "ends #HELPS for the server (\"Boot_db: # not found.\")"}},
      {"vnums of 16 bits",
       "#AREA a~\n#ROOMS\n#40000\nR~\n~\n0 0 1\nS\n#-1\nR~\n~\n0 0 1\nS\n"
       "#32767\nR~\n~\n0 0 1\nS\n#0\n#MOBILES\n" +
           mobile(100000) + "#0\n#$\n",
       {"a.are:3: error: room vnum 40000 is outside 1 to 32767: the server "
        "reads it as -25536",
        "a.are:8: error: room vnum -1 is outside 1 to 32767",
        "a.are:20: error: mobile vnum 100000 is outside 1 to 32767: the "
        "server reads it as -31072"}},
      {"nothing after #$",
       "#AREA a~\n#$",
       {"a.are:2: error: nothing follows \"#$\", not even a line break: the "
        "server's boot hangs"}},
      {"block names in any case, quoted words",
       "#area a~\n#Mobiles\n" + mobile(5) +
           "#0\n#'specials'\nM 5 'spec_fido'\nS\n#$ \n",
       {}},
      {"a number glued to the letter after it",
       "#AREA a~\n#MOBILES\n#5\nm~\nthe m~\nAn m.\n~\n~\n0 0 1000S\n"
       "30 0 0 24d24+240 1d2+0\n0 0\n8 8 1\n#0\n#$\n",
       {}},
      {"a level glued to a letter",
       "#AREA a~\n#MOBILES\n#5\nm~\nthe m~\nAn m.\n~\n~\n0 0 1000S\n"
       "30S 0 0 24d24+240 1d2+0\n0 0\n8 8 1\n#0\n#$\n",
       {"a.are:10: error: Integer Expected"}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    write_file("a.are", c.file);
    world_check_result result = check_world({"a.are"});
    // Errors alone are compared. These small files also bring warnings, as their rooms and mobiles
    // are used by nothing.
    std::vector<std::string> errors;
    for (const check_finding &finding : result.findings)
      if (finding.error)
        errors.push_back(finding_line(result, finding));
    EXPECT_EQ(errors, c.expected);
  }
}

TEST_F(world_check_test, area_list_as_the_server_opens_and_reads_it) {
  write_file("a.are", "#AREA a~\n#$\n");
  struct {
    // A word ends at the blank behind it, and that blank has to be there: "$" as the last byte of
    // the file cannot be read, "$ " can. A quoted word ends at its closing quote and needs nothing
    // after it, while an opened quote runs on to the end of the file.
    const char *list;
    std::vector<std::string> expected;
  } cases[] = {
      {"a.are\n$",
       {"area.lst:2: error: nothing follows \"$\", not even a line break: "
        "the server stops (\"Fread_word: word too long\")"}},
      {"a.are $ ", {}},
      {"'a.are' '$'", {}}, // a quote ends a word as a blank does
      {"a.are",
       {"area.lst:1: error: nothing follows a.are, not even a line break: "
        "the server stops (\"Fread_word: word too long\")",
        "area.lst:1: error: ends without \"$\"; the server cannot boot "
        "without it"}},
      {"a.are\n'$",
       {"area.lst:2: error: the quote before \"$\" is never closed: the "
        "server stops (\"Fread_word: word too long\")"}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.list);
    write_file("area.lst", c.list);
    world_check_result result = check_folder_world();
    std::vector<std::string> errors;
    for (const check_finding &finding : result.findings)
      if (finding.error && finding.line != 0)
        errors.push_back(finding_line(result, finding));
    EXPECT_EQ(errors, c.expected);
  }
  // The server opens "area.lst" and no other name.
  remove("area.lst");
  write_file("AREA.LST", "a.are\n$\n");
  // The misnamed list is not read, and the check does not fall back on the area files in the
  // folder as it does without any list: 0 files.
  EXPECT_EQ(lines(check_folder_world()),
            (std::vector<std::string>{
                "AREA.LST: error: the server opens area.lst; this folder has "
                "AREA.LST",
                "1 error, 0 warnings in 0 files."}));
  // The editor checks its open area alone, and says so too.
  world_check_result open = check_open_area("a.are");
  // Keeps findings[0] below from reading an empty list.
  ASSERT_FALSE(open.findings.empty());
  EXPECT_EQ(finding_line(open, open.findings[0]),
            "AREA.LST: error: the server opens area.lst; this folder has "
            "AREA.LST");
}

// A container record of the vnum.
std::string container(int vnum) {
  return "#" + std::to_string(vnum) +
         "\nchest~\na chest~\nA chest.~\n~\n15 0 1\n0 0 0 0\n1 0 0\n";
}

TEST_F(world_check_test, a_put_reset_fills_only_a_container_lying_in_a_room) {
  // The server fills the newest copy of the container in the world, and
  // only when it lies on a room's floor: not one a mobile carries, not
  // one inside another container, not one never made.
  write_file("area.lst", "a.are\nb.are\n$\n");
  write_file("a.are", "#AREA a~\n#MOBILES\n" + mobile(5) + "#0\n#OBJECTS\n" +
                          container(3130) + container(3131) + container(3132) +
                          "#0\n#ROOMS\n#9\nHere~\n~\n0 0 1\nS\n#0\n"
                          "#RESETS\n"
                          "P 0 3131 1 3132\n" // line 48: none made yet
                          "O 0 3130 1 9\n"
                          "P 0 3131 1 3130\n"
                          "P 0 3132 1 3131\n" // 51: inside the chest
                          "M 0 5 1 9\n"
                          "G 1 3130 1\n"
                          "P 0 3132 1 3130\n" // 54: the mobile carries it
                          "S\n#$\n");
  // A new 3130 on the floor is the newest copy again, so this file's put reset works. It also
  // shows that the copies are followed across files, in the order of area.lst.
  write_file("b.are", "#AREA b~\n#RESETS\nO 0 3130 1 9\nP 0 3132 1 3130\n"
                      "S\n#$\n");
  auto put_warnings = [](const world_check_result &result) {
    std::vector<std::string> found;
    // "put reset " is 10 characters long. The text has to begin with it, which leaves out other
    // findings that speak of resets.
    for (const check_finding &finding : result.findings)
      if (finding_text(result, finding).compare(0, 10, "put reset ") == 0)
        found.push_back(finding_line(result, finding));
    return found;
  };
  const std::string nothing =
      ", which lies in no room when it runs: the server puts nothing";
  EXPECT_EQ(
      put_warnings(check_folder_world()),
      (std::vector<std::string>{
          "a.are:48: warning: put reset of object 3131 into 3132" + nothing,
          "a.are:51: warning: put reset of object 3132 into 3131" + nothing,
          "a.are:54: warning: put reset of object 3132 into 3130" + nothing}));

  // Open, the area's resets are checked in the order they are written:
  // the file's own.
  area_class area;
  FILE *stream = fopen("a.are", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_opened_area(area, "a.are", stream, failure));
  // The same three findings, named by letter and vnums because records in memory have no line.
  EXPECT_EQ(
      put_warnings(check_open_world("a.are")),
      (std::vector<std::string>{
          "a.are: 'P' reset of object #3131 into object #3132: warning: put "
          "reset of object 3131 into 3132" +
              nothing,
          "a.are: 'P' reset of object #3132 into object #3131: warning: put "
          "reset of object 3132 into 3131" +
              nothing,
          "a.are: 'P' reset of object #3132 into object #3130: warning: put "
          "reset of object 3132 into 3130" +
              nothing}));
  clear_world();
  area.close_area();
}

// A door on one side only: a closed door there is walked through from the
// other side. Said at the door's side, in its own file or across files.
TEST_F(world_check_test, a_door_on_one_side_only_is_a_warning) {
  auto room = [](int vnum, const std::string &exits) {
    return "#" + std::to_string(vnum) + "\nR~\n~\n0 0 1\n" + exits + "S\n";
  };
  // locks is 1 for a door and 0 for an open way. The directions used are 0 north, 1 east, 2 south
  // and 3 west.
  auto exit = [](int direction, int locks, int to) {
    return "D" + std::to_string(direction) + "\n~\ndoor~\n" +
           std::to_string(locks) + " 0 " + std::to_string(to) + "\n";
  };
  write_file("area.lst", "a.are\nb.are\n$\n");
  write_file("a.are", "#AREA a~\n#ROOMS\n" +
                          room(3702, exit(0, 1, 3703)) + // line 3
                          room(3703, exit(2, 0, 3702)) +
                          room(3704, exit(0, 1, 3705)) + // both sides
                          room(3705, exit(2, 1, 3704)) +
                          room(3706, exit(1, 1, 3800)) + // across files
                          "#0\n#$\n");
  // Room 3800 leads back to room 3706 without a door, which is reported in a.are, where the door
  // is. Room 3801 has a door to room 3706, but no exit leads back through it, so there is no other
  // side to compare.
  write_file("b.are", "#AREA b~\n#ROOMS\n" + room(3800, exit(3, 0, 3706)) +
                          room(3801, exit(0, 1, 3706)) + // no way back
                          "#0\n#$\n");
  std::vector<std::string> found;
  world_check_result result = check_folder_world();
  // Picks this one kind of finding; what else the check says about these rooms does not matter
  // here.
  for (const check_finding &finding : result.findings)
    if (finding_text(result, finding).find(" is no door from ") !=
        std::string::npos)
      found.push_back(finding_line(result, finding));
  EXPECT_EQ(found, (std::vector<std::string>{
                       "a.are:7: warning: door north of room 3702 is no door "
                       "from room 3703 (exit south)",
                       "a.are:43: warning: door east of room 3706 is no door "
                       "from room 3800 (exit west)"}));
}

TEST_F(world_check_test, the_corpus_lacks_only_midgaard) {
  std::string shared = shared_folder();
  if (shared.empty())
    GTEST_SKIP() << "no corpus folder next to the project; nothing to check";
  copy_demo_lists();
  std::string command = "cp '" + shared + "/corpus/limbo.are' '" + shared +
                        "/corpus/school.are' '" + shared +
                        "/corpus/smurf.are' .";
  ASSERT_EQ(system(command.c_str()), 0);
  // The order given is the order read. The exits are still reported by the room hash, so
  // smurf.are, read last, comes before school.are among them.
  world_check_result result =
      check_world({"limbo.are", "school.are", "smurf.are"});
  std::vector<std::string> errors;
  // Warnings are left out, as the test is about what the three files refer to and do not hold.
  for (const check_finding &finding : result.findings)
    if (finding.error)
      errors.push_back(finding_line(result, finding));
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "school.are:1983: error: reset loads object 3138, which no "
                "earlier file defines",
                "school.are:1984: error: reset loads object 3031, which no "
                "earlier file defines",
                // The exits by the server's room hash: 101, 3700, 3760.
                "smurf.are:254: error: exit south of room 101 leads to room "
                "3040, which no file defines",
                "school.are:489: error: exit down of room 3700 leads to room "
                "3001, which no file defines",
                "school.are:1953: error: exit up of room 3760 leads to room "
                "3001, which no file defines",
            }));
  EXPECT_EQ(result.errors, 5);
  EXPECT_EQ(result.files, 3);
  // Shows that the list files were read, so no spell or special function went unchecked.
  EXPECT_TRUE(result.notes.empty());
}

TEST_F(world_check_test, limbo_alone_holds_what_the_server_makes) {
  // Its objects are the ones the server's code creates, and room 2 is
  // where it puts idle players: none is a record nothing uses.
  std::string shared = shared_folder();
  // An empty name means that there is no shared folder; the test is then skipped and not failed.
  if (shared.empty())
    GTEST_SKIP() << "no corpus folder next to the project; nothing to check";
  copy_demo_lists();
  std::string command = "cp '" + shared + "/corpus/limbo.are' .";
  ASSERT_EQ(system(command.c_str()), 0);
  // Named directly, so the server's needs are not asked for. Room 1 has no such exception as room
  // 2 and is the one record reported.
  EXPECT_EQ(lines(check_world({"limbo.are"})),
            (std::vector<std::string>{
                "limbo.are:123: warning: room 1 is reached by no exit",
                "0 errors, 1 warning in 1 file."}));
}

} // namespace
