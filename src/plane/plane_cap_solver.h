#pragma once
// The rigid-cap equilibrium solver of the plane analysis: the cap displacement (vertical,
// horizontal, rotation at the origin) under one load, found by Newton iterations on a 3 by 3
// tangent stiffness, with the load applied in steps as in the space solver (group/cap_solver.h):
// a step that does not converge is retried from the last converged state with half the
// increment, and below the smallest increment the analysis stops with a partial solution. After
// the solution it writes the plane Table L, runs the print pass of every row (Table M), the
// plane extreme tables and the envelopes, and the completion code of the analysis.
//
// Where it differs from the space solver:
//   - the rows' reaction R = sum of T(i) NPILES (Pa, V, M) has the sign of the load, and the
//     residual is r = P - R;
//   - the tangent is taken by forward differences (steps 1.0E-5, 2.54E-7 in SI units, and
//     1.0E-8 for the rotation), four group evaluations an iteration (seven with an embedded
//     cap, whose resistance is added to the load and whose tangent is taken from K);
//   - the correction solves K dU = r by cofactors; |det K| <= 1.0E-14 is a singular stiffness;
//   - translations (sqrt(dUV^2 + dUH^2)) and the rotation converge when their relative change is
//     within the tolerance or the change or the step's increment is at most 1.0E-10;
//   - "PILE CAP DISPL DOES NOT CONVERGE" is left out only after a singular stiffness, not after
//     a pile that did not converge;
//   - the reduction factors of preparation stay as they are.
//
// Completion codes, partial solutions (the last converged fraction, with its load and its
// displacement) and the estimation points are as in the space solver. The solution handed back
// keeps the space solver's convention for the reaction (CapSolution::r, the force of the rows on
// the cap, opposite to the load), so that the estimation passes read both solvers alike.

#include "group/cap_solver.h"
#include "run/run.h"

namespace korva::plane {

// Solves the plane cap under `analysis` (its load in the first three components) with the
// control values in force. A fatal row status stops the run (run::StopRun).
group::CapSolution SolveCapPlane(run::Run& run, const group::CapAnalysis& analysis);

}  // namespace korva::plane
