/*
 * Reads the analysis status file line by line. The first line must be "COMPUTATION RESULTS" and
 * the second holds the title; each heading line after that opens a new AnalysisStatus. A DOF,
 * total-load or envelope line sets `due`, which decides where the next result line goes, and each
 * result line clears it, so one marker claims exactly one result line. Any unknown line, or a
 * result line with nothing due, throws through ThrowFormatError with the line number counted from
 * 1.
 */
#include "results/analysis_status_file.h"

#include "results/text_fields.h"

namespace korva::results {
namespace {

constexpr std::string_view kComputationResults = "COMPUTATION RESULTS";
constexpr std::string_view kCaseResults = "LOAD CASES RESULTS";
constexpr std::string_view kCombinationResults = "LOAD COMBINATIONS RESULTS";
constexpr std::string_view kTotalLoad = "ANALYSIS DUE TO TOTAL LOAD";
constexpr std::string_view kDof = "DOF :";
constexpr std::string_view kPoint = "POINT :";
constexpr std::string_view kMinimumEnvelopeLine = "MINIMUM ENVELOPE";
constexpr std::string_view kMaximumEnvelopeLine = "MAXIMUM ENVELOPE";
constexpr std::string_view kSolutionAt = "SOLUTION AT";
constexpr double kMostDofs = 6.0;
// The points of an estimation are counted in an I5 field.
constexpr double kMostPoints = 99999.0;
// The code stands in column 5 of a result line, after four blanks.
constexpr size_t kCodeColumn = 4;

// A result line has four blanks, a digit in column 5 and a blank after it, as in "    1 ANALYSIS
// COMPLETED".
bool IsResultLine(std::string_view line) {
  return line.size() > kCodeColumn + 1 && line.substr(0, kCodeColumn) == "    " &&
         line[kCodeColumn] >= '0' && line[kCodeColumn] <= '9' && line[kCodeColumn + 1] == ' ';
}

}  // namespace

AnalysisStatusFile ReadAnalysisStatusFile(std::string_view text, const std::string& file_name) {
  AnalysisStatusFile file;
  const std::vector<std::string_view> lines = SplitLines(text);
  // Empty text gives an empty file with no title.
  if (lines.empty()) return file;
  if (Trimmed(lines[0]) != kComputationResults) {
    ThrowFormatError(file_name, 1, "\"COMPUTATION RESULTS\"", lines[0]);
  }
  if (lines.size() >= 2) {
    // Trailing blanks and carriage returns are cut off. An all-blank line gives npos + 1, which
    // wraps to 0, so the title is empty.
    file.title = std::string(lines[1].substr(0, lines[1].find_last_not_of(" \r") + 1));
  }
  // What the next result line belongs to.
  enum class Due { kNothing, kEstimationPoint, kTotalLoad, kEnvelope };
  Due due = Due::kNothing;
  int dof = 0, point = 0;
  for (size_t n = 2; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const std::string_view t = Trimmed(line);
    const auto fail = [&](const std::string& what) {
      ThrowFormatError(file_name, n + 1, what, line);
    };
    // Blank lines and the section lines are skipped without clearing `due`.
    if (t.empty() || t == kCaseResults || t == kCombinationResults) continue;
    if (const std::optional<AnalysisId> id = AnalysisHeading(line)) {
      file.analyses.push_back({});
      file.analyses.back().id = *id;
      due = Due::kNothing;
      continue;
    }
    // Every line from here on belongs to the last analysis, so one must already be open.
    if (file.analyses.empty()) fail("a load case or load combination heading");
    AnalysisStatus& a = file.analyses.back();
    if (t == kMinimumEnvelopeLine || t == kMaximumEnvelopeLine) {
      const int extreme = t == kMinimumEnvelopeLine ? kMinimumEnvelope : kMaximumEnvelope;
      // The envelope line must match its heading's kind and number, so "MINIMUM ENVELOPE" under
      // "LOAD CASE ENV : 2" fails.
      if (!a.id.IsEnvelope() || a.id.number != extreme) fail("the line of the envelope heading");
      due = Due::kEnvelope;
    } else if (t == kTotalLoad) {
      if (a.id.IsEnvelope()) fail("the line of an envelope");
      due = Due::kTotalLoad;
    } else if (StartsWith(t, kDof)) {
      // The degree of freedom and the point share one line, as in "DOF : 3 POINT : 12"; without
      // "POINT :" both are absent and the line fails.
      const size_t at = t.find(kPoint);
      const std::optional<double> d =
          at == t.npos ? std::nullopt : FieldNumber(t.substr(kDof.size(), at - kDof.size()));
      const std::optional<double> p =
          at == t.npos ? std::nullopt : FieldNumber(t.substr(at + kPoint.size()));
      // Whole numbers of a few digits (asterisks read as NaN, a huge value fits no int).
      const auto usable = [](const std::optional<double>& v, double most) {
        return v && *v >= 1.0 && *v <= most && *v == static_cast<double>(static_cast<int>(*v));
      };
      if (!usable(d, kMostDofs) || !usable(p, kMostPoints)) {
        fail("\"DOF : \" with a degree of freedom from 1 to 6 and a point");
      }
      dof = static_cast<int>(*d);
      point = static_cast<int>(*p);
      due = Due::kEstimationPoint;
    } else if (IsResultLine(line)) {
      ResultLine r;
      r.code = line[kCodeColumn] - '0';
      r.text = std::string(Trimmed(line.substr(kCodeColumn + 1)));
      r.line = static_cast<int>(n + 1);
      // The percentage is read from the text up to '%', so "SOLUTION AT    62.50 % OF THE TOTAL
      // LOAD" gives 62.50; with no '%' the whole rest is read.
      if (r.code == 2 && StartsWith(r.text, kSolutionAt)) {
        const std::string_view rest = std::string_view(r.text).substr(kSolutionAt.size());
        r.percent = FieldNumber(rest.substr(0, rest.find('%')));
      }
      switch (due) {
        case Due::kNothing:
          fail("a DOF, total-load or envelope line before the result line");
          break;
        case Due::kEstimationPoint:
          a.estimation.push_back({dof, point, r});
          break;
        case Due::kTotalLoad:
          // A second total-load result in the same analysis replaces the first.
          a.total_load = r;
          break;
        case Due::kEnvelope:
          a.envelope = r;
          break;
      }
      due = Due::kNothing;
    } else {
      fail("a line of the analysis status file");
    }
  }
  return file;
}

}  // namespace korva::results
