#pragma once
// The rigid-cap equilibrium solver of the space analysis: the cap displacement (six degrees of
// freedom at the origin) under one load, found by Newton iterations on the tangent stiffness of
// the group, with the load applied in steps (a step that does not converge is retried from the
// last converged state with half the increment; below the smallest increment the analysis stops
// with a partial solution). After the solution it writes Table L, runs the final print pass of
// every pile (Table M), the extreme tables and the envelopes, and the completion code of the
// analysis to the analysis status file.
//
// Completion codes: 1 the full load (or an estimation point converged), 2 a partial solution,
// 3 no load step converged, 6 a pile analysis still failed at the end, 7 the group stiffness was
// still singular at the end.
//
// A partial solution reports the last load fraction that converged, with the cap displacement of
// that fraction: the load printed in Table L, the percentage of "Results are for" and of the
// analysis status file, and the displacement all belong to one solved state, whose piles are
// printed with the group reduction factors of that state.

#include <cstdint>
#include <functional>

#include "group/case_load.h"
#include "group/pile_transform.h"
#include "run/run.h"

namespace korva::group {

inline constexpr int32_t kCompletedFull = 1;
inline constexpr int32_t kCompletedPartial = 2;
inline constexpr int32_t kNoStepConverged = 3;
inline constexpr int32_t kPilesNotConverged = 6;
inline constexpr int32_t kSingularStiffness = 7;

struct CapSolution {
  Vec6 u{};  // cap displacement of the reported state
  // The foundation reaction at the origin as the force of the piles on the cap (opposite to the
  // load at equilibrium): in the space solver that of the last evaluation, in the plane solver
  // that of the last converged state (its first three components).
  Vec6 r{};
  CapLoad p{};             // the load of the reported state (fraction times the total load)
  double fraction = 0.0;   // load fraction of the reported state
  int32_t completion = 0;  // the completion code written to the analysis status file
  int32_t iterations = 0;  // iterations of the last step
  int32_t steps = 0;       // load steps made
};

// One analysis handed to the solver by the driver.
struct CapAnalysis {
  bool combination = false;  // a load combination (else a load case)
  int32_t number = 0;        // the case or combination number, from 1
  int32_t count = 0;         // the number of cases or combinations
  CapLoad load{};            // the total load at the origin
  // A flexibility estimation pass: the degree of freedom and the load point (1 and up); 0 for an
  // ordinary analysis (the total-load pass). In an estimation pass the solver writes, in place of
  // Table L and Table M, what `estimation_point` writes (before the completion code).
  int32_t estimation_dof = 0;
  int32_t estimation_dofs = 0;
  int32_t estimation_point = 0;
  std::function<void(run::Run&, const CapSolution&)> estimation_lines;
};

// Solves the cap under `analysis` with the control values in force (run.model.control.current).
// A fatal pile-analysis status stops the run (run::StopRun).
CapSolution SolveCap(run::Run& run, const CapAnalysis& analysis);

}  // namespace korva::group
