// Shared by the area tests: a closed area per test and file round trips.
#ifndef AREAFORGE_TESTS_AREA_FIXTURE_H
#define AREAFORGE_TESTS_AREA_FIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "tests/support/test_support.h"

class area_test : public folder_test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the text as an area file through the real file helpers.
  void read_area_text(const std::string &content);
  void read_area_named(const std::string &name);
  // What write_area_stream makes of the open area; fails the test when
  // the writer reports a failed write.
  std::string written();
  // The three sorts that follow a load.
  void sort_lists();

  area_class area;
};

// The text with every character that an extended regular expression
// treats specially escaped, for matching exact death test output.
std::string regex_quote(const std::string &text);

// The report a fatal parse error gives for a message at a line.
std::string parse_report(const std::string &message, int line);

// The ".are" files of a folder, as paths, in name order.
std::vector<std::string> corpus_files(const std::string &folder);

// The read must stop with a parse error of that message and line.
void expect_parse_failure(const std::function<void()> &read,
                          const std::string &message, int line);

#endif
