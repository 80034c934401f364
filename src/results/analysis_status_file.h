#pragma once
// The analysis status file read back the way a host reads it: per load case and combination the
// result line of each estimation point and of the total-load analysis, per envelope its line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/analysis_id.h"

namespace korva::results {

// A result line: the code in column 5 and the text after it.
struct ResultLine {
  int code = 0;      // 1 completed, 2 partial solution, 3, 5, 6, 7 failures
  std::string text;  // "ANALYSIS COMPLETED", "SOLUTION AT    62.50 % OF THE TOTAL LOAD", ...
  std::optional<double> percent;  // code 2: the percentage of the total load reached
  int line = 0;
};

struct EstimationOutcome {
  int dof = 0, point = 0;
  ResultLine result;
};

struct AnalysisStatus {
  AnalysisId id;
  std::vector<EstimationOutcome> estimation;
  // The total-load analysis; absent when the run stopped before its result line.
  std::optional<ResultLine> total_load;
  // An envelope: its "CALCULATED AND PRINTED" line.
  std::optional<ResultLine> envelope;
};

struct AnalysisStatusFile {
  std::string title;
  std::vector<AnalysisStatus> analyses;
};

// Reads the text of an analysis status file; `file_name` names it in messages. A result line
// with nothing before it to belong to, or a heading the analysis does not write, throws
// FileFormatError naming the line. A file cut short gives what is complete.
AnalysisStatusFile ReadAnalysisStatusFile(std::string_view text, const std::string& file_name);

}  // namespace korva::results
