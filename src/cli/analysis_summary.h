#pragma once
// The outcome of each analysis of a run, read back from the analysis status file the way a host
// reads it: the result line that follows the total-load analysis of every load case and load
// combination.

#include <string>
#include <vector>

namespace korva::cli {

struct AnalysisOutcome {
  std::string analysis;  // "load case 2", "load combination 1"
  int code = 0;          // 1 completed, 2 stopped early, 3, 5, 6, 7 failures
  std::string result;    // the text after the code: "ANALYSIS COMPLETED", ...
};

// The total-load outcomes in the order the file gives them (envelopes are not analyses of their
// own; an analysis the run did not finish has no outcome). Throws results::FileFormatError when
// the file holds lines the analysis does not write.
std::vector<AnalysisOutcome> ReadAnalysisOutcomes(const std::string& status_file_text);

}  // namespace korva::cli
