#include "cli/analysis_summary.h"

#include <sstream>

namespace korva::cli {
namespace {

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \r");
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(" \r");
  return s.substr(first, last + 1 - first);
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::vector<AnalysisOutcome> ReadAnalysisOutcomes(const std::string& status_file_text) {
  std::vector<AnalysisOutcome> outcomes;
  std::istringstream lines(status_file_text);
  std::string line;
  std::string analysis;     // the load case or combination being read
  bool total_load = false;  // the next result line belongs to the total-load analysis
  bool result_due = false;  // a DOF or total-load line was read: a result line follows
  while (std::getline(lines, line)) {
    const std::string text = Trimmed(line);
    if (StartsWith(text, "LOAD CASE :")) {
      analysis = "load case " + Trimmed(text.substr(11));
    } else if (StartsWith(text, "LOAD COMB. :")) {
      analysis = "load combination " + Trimmed(text.substr(12));
    } else if (text == "ANALYSIS DUE TO TOTAL LOAD") {
      total_load = result_due = true;
    } else if (StartsWith(text, "DOF :")) {
      total_load = false;
      result_due = true;
    } else if (result_due && line.size() > 5 && line.compare(0, 4, "    ") == 0 && line[4] >= '0' &&
               line[4] <= '9') {
      // The code stands in column 5 of a result line.
      if (total_load && !analysis.empty()) {
        outcomes.push_back({analysis, line[4] - '0', Trimmed(line.substr(5))});
      }
      total_load = result_due = false;
    }
  }
  return outcomes;
}

}  // namespace korva::cli
