/*
 * Turns the result of a world check into output. print_check_report walks the findings and has
 * each one made into a line, either by finding_line as text or by finding_json as an object, whose
 * strings all go through json_string.
 */
#include "shell/check_report.h"

#include <cstdint>
#include <vector>

#include "console/cp437.h"

std::string json_string(const std::string &text) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (uint32_t code : text_code_points(text.data(), text.size())) {
    switch (code) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (code < 0x20) {
        out += "\\u00";
        out.push_back(hex[code >> 4]);
        out.push_back(hex[code & 0xf]);
      } else {
        append_utf8(out, code);
      }
    }
  }
  return out + "\"";
}

std::string finding_json(const world_check_result &result,
                         const check_finding &finding) {
  std::string out =
      "{\"file\":" + json_string(finding_file(result, finding)) + ",\"line\":";
  // Line numbers count from 1, so zero or less means that there is none. A vnum has its own flag
  // instead, which lets vnum 0 print as a number.
  out += finding.line > 0 ? std::to_string(finding.line) : "null";
  out += ",\"record\":";
  out += finding.kind == finding_kind::none
             ? "null"
             : json_string(finding_kind_name(finding));
  out += ",\"vnum\":";
  out += finding.has_vnum ? std::to_string(finding.vnum) : "null";
  out += ",\"severity\":";
  out += finding.error ? "\"error\"" : "\"warning\"";
  return out + ",\"message\":" + json_string(finding_text(result, finding)) +
         "}";
}

void print_check_report(const world_check_result &result,
                        const check_report_form &form, FILE *out, FILE *err) {
  for (const std::string &note : result.notes)
    fprintf(err, "areaforge: %s\n", note.c_str());
  for (const check_finding &finding : result.findings) {
    // Skipped here only for printing: the warnings stay in result.
    if (form.errors_only && !finding.error)
      continue;
    std::string line = form.json ? finding_json(result, finding)
                                 : finding_line(result, finding);
    fprintf(out, "%s\n", line.c_str());
  }
  if (!form.errors_only)
    fprintf(form.json ? err : out, "%s\n", check_summary(result).c_str());
  fflush(out);
  fflush(err);
}
