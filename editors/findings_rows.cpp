/*
 * Splits the findings of a world check between the open area and the other files, counts both
 * sides and lays them out as coloured rows. open_area_findings decides whose a finding is, and
 * both count_findings and findings_rows ask it. A finding's row carries its index into
 * result.findings instead of words; findings_row_text makes the words when they are asked for.
 * Rows therefore have to be read with the same result they were built from, its findings still in
 * the same order.
 */
#include "editors/findings_rows.h"

#include "area/world.h"

namespace {

const unsigned char error_colour = 12;
const unsigned char warning_colour = 14;
const unsigned char heading_colour = 11;
const unsigned char note_colour = 7;

// One takes the singular and the rest the plural, zero included: "0 errors".
std::string counted(int n, const char *one, const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

findings_row row_of(const world_check_result &result, size_t index) {
  const check_finding &finding = result.findings[index];
  return findings_row{static_cast<int32_t>(index), std::string(),
                      finding.error ? error_colour : warning_colour};
}

} // namespace

// The result is kept by reference and must outlive this object. judged gets one slot for each file
// name, so holds can use finding.file as its index.
open_area_findings::open_area_findings(const world_check_result &result,
                                       const char *open_file_name)
    : result(result), open(open_file_name != nullptr),
      name(open_file_name != nullptr ? open_file_name : ""),
      judged(result.file_names.size(), -1) {}

bool open_area_findings::holds(const check_finding &finding) {
  if (!open)
    return false;
  if (finding.record >= 0)
    return true; // a record of the lists in memory
  // A file of the world is the open area's when it is the same file, as
  // area.lst may spell it otherwise ("./newtown.are"); asked once a name.
  if (finding.file >= judged.size())
    return named_file(finding_file(result, finding)) == named_file(name);
  // A reference into the cache: the first finding of a file turns -1 into 0 or 1, and later ones
  // of that file skip the name comparison.
  int8_t &seen = judged[finding.file];
  if (seen < 0)
    seen = named_file(finding_file(result, finding)) == named_file(name);
  return seen == 1;
}

// With no area open, holds is false throughout, so everything lands in the other_ counts.
finding_counts count_findings(const world_check_result &result,
                              const char *open_file_name) {
  finding_counts counts;
  open_area_findings mine(result, open_file_name);
  for (const check_finding &finding : result.findings) {
    bool own = mine.holds(finding);
    if (finding.error)
      (own ? counts.errors : counts.other_errors)++;
    else
      (own ? counts.warnings : counts.other_warnings)++;
  }
  return counts;
}

std::string area_heading(const char *file_name, const finding_counts &counts) {
  return std::string(file_name != nullptr ? file_name : "") + ": " +
         counted(counts.errors, "error", "errors") + ", " +
         counted(counts.warnings, "warning", "warnings");
}

std::string other_files_heading(const finding_counts &counts) {
  return "Other files: " +
         counted(counts.other_warnings, "warning", "warnings");
}

std::vector<findings_row> findings_rows(const world_check_result &result,
                                        const char *open_file_name,
                                        bool area_only) {
  std::vector<findings_row> rows;
  open_area_findings mine(result, open_file_name);
  if (!mine.any_area()) {
    for (size_t i = 0; i < result.findings.size(); i++)
      rows.push_back(row_of(result, i));
  } else {
    // One pass collects indexes, so each group keeps the check's order. If finding 0 is an own
    // warning, 1 another file's error and 2 an own error, the full list runs 1, area heading, 2,
    // 0, other files' heading.
    std::vector<uint32_t> other_errors, own_errors, own_warnings,
        other_warnings;
    for (size_t i = 0; i < result.findings.size(); i++) {
      const check_finding &finding = result.findings[i];
      bool own = mine.holds(finding);
      (finding.error ? (own ? own_errors : other_errors)
                     : (own ? own_warnings : other_warnings))
          .push_back(static_cast<uint32_t>(i));
    }
    finding_counts counts;
    counts.errors = static_cast<int>(own_errors.size());
    counts.warnings = static_cast<int>(own_warnings.size());
    counts.other_errors = static_cast<int>(other_errors.size());
    counts.other_warnings = static_cast<int>(other_warnings.size());
    rows.reserve(result.findings.size() + 2 + result.notes.size());
    auto add_all = [&](const std::vector<uint32_t> &indexes) {
      for (uint32_t i : indexes)
        rows.push_back(row_of(result, i));
    };
    auto heading = [&](const std::string &text) {
      rows.push_back(
          findings_row{findings_row::heading_row, text, heading_colour});
    };
    if (!area_only)
      add_all(other_errors);
    heading(area_heading(open_file_name, counts));
    add_all(own_errors);
    add_all(own_warnings);
    // The other files' heading stands wherever the world has any.
    if (!area_only && (result.files > 1 || !other_warnings.empty() ||
                       !other_errors.empty())) {
      // Counts warnings alone, as the other files' errors already stand at the top; several files
      // without such warnings give "Other files: 0 warnings".
      heading(other_files_heading(counts));
      add_all(other_warnings);
    }
  }
  for (const std::string &note : result.notes)
    rows.push_back(findings_row{findings_row::note_row, note, note_colour});
  return rows;
}

std::string findings_row_text(const world_check_result &result,
                              const findings_row &row) {
  // Headings and notes have negative numbers and carry their own text. An index past the findings
  // also falls back to the stored text, which row_of leaves empty.
  if (row.finding < 0 ||
      static_cast<size_t>(row.finding) >= result.findings.size())
    return row.text;
  return finding_line(result, result.findings[row.finding]);
}
