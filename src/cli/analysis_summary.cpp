/*
 * Parses the status file text, then keeps, in file order, each non-envelope analysis that has a
 * total-load result, named with results::AnalysisName.
 */
#include "cli/analysis_summary.h"

#include "results/analysis_status_file.h"

namespace korva::cli {

std::vector<AnalysisOutcome> ReadAnalysisOutcomes(const std::string& status_file_text) {
  std::vector<AnalysisOutcome> outcomes;
  const results::AnalysisStatusFile file =
      results::ReadAnalysisStatusFile(status_file_text, "the analysis status file");
  for (const results::AnalysisStatus& a : file.analyses) {
    // Envelopes and analyses without a total-load line are skipped.
    if (a.id.IsEnvelope() || !a.total_load) continue;
    outcomes.push_back({results::AnalysisName(a.id), a.total_load->code, a.total_load->text});
  }
  return outcomes;
}

}  // namespace korva::cli
