/*
 * Ends a cap analysis. CompletionCode ranks what the step loop left into a single code, and
 * FinishAnalysis writes the status line for a failed code or an estimation point. Otherwise
 * FinishAnalysis hands a solved ordinary analysis to the caller's results writer, which is
 * expected to call WriteSolvedStatus.
 */
#include "group/cap_completion.h"

#include "group/cap_errors.h"
#include "group/group_layouts.h"

namespace korva::group {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kPilesNotConvergedStatus = "('    6 NO CONVERGENCE ON PILES   ')";
constexpr std::string_view kSingularStiffnessStatus = "('    7 SINGULAR STIFFNESS MATRIX ')";
constexpr std::string_view kNoStepConvergedStatus = "('    3 NO CONVERGENCE ON PILE CAP')";
constexpr std::string_view kCompletedStatus = "('    1 ANALYSIS COMPLETED')";
constexpr std::string_view kPartialSolutionWarning =
    "(/,5X,'  Warning:',/,5X,'  Korva could not get a solution for 100% for the load',/,/,"
    "5X,'  Results are for ',F8.2,'% of the total load',/)";
constexpr std::string_view kPartialSolutionStatus =
    "('    2 SOLUTION AT ',F8.2,' % OF THE TOTAL LOAD')";

constexpr std::string_view kLayouts[] = {kPilesNotConvergedStatus, kSingularStiffnessStatus,
                                         kNoStepConvergedStatus,   kCompletedStatus,
                                         kPartialSolutionWarning,  kPartialSolutionStatus};

}  // namespace

text::LayoutSpan CapCompletionLayouts() { return kLayouts; }

int32_t CompletionCode(int32_t error_state, bool any_step_converged, bool estimation_point,
                       double fraction) {
  // The tests run in order of precedence, so a pile failure gives 6 even when load steps
  // converged, and a singular stiffness gives 7 before the step test is reached.
  if (error_state == kCapErrorPileNotConverged) return kPilesNotConverged;
  if (error_state == kCapErrorSingularStiffness) return kSingularStiffness;
  if (!any_step_converged) return kNoStepConverged;
  // An estimation point counts as complete at any fraction; an ordinary analysis at fraction 0.6
  // gets code 2.
  if (estimation_point) return kCompletedFull;
  return fraction >= 1.0 ? kCompletedFull : kCompletedPartial;
}

void FinishAnalysis(run::Run& run, const CapAnalysis& analysis, const CapSolution& sol,
                    const std::function<void()>& write_results) {
  const bool estimation_point = analysis.estimation_dof > 0;
  // The estimation lines are written before the status switch, so a failed estimation point still
  // gets its entry.
  if (estimation_point && analysis.estimation_lines) analysis.estimation_lines(run, sol);
  switch (sol.completion) {
    case kPilesNotConverged:
      run.analysis_status.Write(kPilesNotConvergedStatus);
      break;
    case kSingularStiffness:
      run.analysis_status.Write(kSingularStiffnessStatus);
      break;
    case kNoStepConverged:
      run.analysis_status.Write(kNoStepConvergedStatus);
      break;
    // Codes 1 and 2 both land here; only an ordinary analysis writes its results.
    default:
      if (estimation_point) {
        run.analysis_status.Write(kCompletedStatus);
      } else {
        write_results();
      }
  }
}

void WriteSolvedStatus(run::Run& run, double fraction) {
  if (fraction >= 1.0) {
    run.analysis_status.Write(kCompletedStatus);
    return;
  }
  // For example, a fraction of 0.75 is written as 75.00 under the F8.2 layouts, in both the
  // warning and the code 2 status line.
  const double percent = 100.0 * fraction;
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    out->Write(kPartialSolutionWarning, percent);
  }
  run.analysis_status.Write(kPartialSolutionStatus, percent);
}

}  // namespace korva::group
