#pragma once
// How a cap analysis ends, the same for the space and the plane solver: the completion code from
// what the step loop left, the estimation lines of an estimation point, and the line of the
// analysis status file (with the partial-solution warning of a solution short of the full load).

#include <cstdint>
#include <functional>

#include "group/cap_solver.h"
#include "run/run.h"

namespace korva::group {

// The completion code: 6 when a pile analysis still failed at the end, 7 when the stiffness was
// still singular, 3 when no load step converged; otherwise 1 for an estimation point or the full
// load, 2 for a partial solution.
int32_t CompletionCode(int32_t error_state, bool any_step_converged, bool estimation_point,
                       double fraction);

// Ends the analysis `analysis` with solution `sol` (its completion code set): an estimation point
// writes its estimation lines whatever became of it (so that the estimation tables keep one entry
// per point) and its status line; an ordinary analysis without a solution its status line; an
// ordinary analysis with one calls `write_results` (its tables, WriteSolvedStatus, the print pass).
void FinishAnalysis(run::Run& run, const CapAnalysis& analysis, const CapSolution& sol,
                    const std::function<void()>& write_results);

// The status line of a solved ordinary analysis: code 1, or for a partial solution the warning
// "Results are for ...% of the total load" (output report and summary) and code 2.
void WriteSolvedStatus(run::Run& run, double fraction);

}  // namespace korva::group
