// What "--check" prints of a world check: the findings in the compilers'
// form with a count line, or one JSON object a finding for tools.
#ifndef AREAFORGE_CHECK_REPORT_H
#define AREAFORGE_CHECK_REPORT_H

#include <cstdio>
#include <string>

#include "area/world_check.h"

struct check_report_form {
  bool errors_only = false; // "--quiet": the errors and nothing else
  bool json = false;        // "--format=json"
};

// The findings on out and what could not be checked on err. As text, the
// count line ends out (left out with errors_only); as JSON Lines, out holds
// the objects alone and the count line goes to err.
void print_check_report(const world_check_result &result,
                        const check_report_form &form, FILE *out, FILE *err);

// {"file":..., "line":..., "record":..., "vnum":..., "severity":...,
// "message":...}: a line, record or vnum that the finding has not is null.
std::string finding_json(const world_check_result &result,
                         const check_finding &finding);

// A text of the files as a JSON string in UTF-8: as it is when it is UTF-8
// already, otherwise read as code page 437.
std::string json_string(const std::string &text);

#endif
