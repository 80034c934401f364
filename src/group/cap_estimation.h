#pragma once
// Cap stiffness and flexibility estimation: before the ordinary analysis of a load case that asks
// for it, the cap is loaded in one degree of freedom at a time at several load levels ("points"),
// each a full cap analysis. Each converged point gives a column of the secant flexibility matrix
// of the group at that level (cap displacements per unit of the force applied); after each DOF
// the report shows its load-displacement and flexibility tables, and at the total-load pass the
// flexibility matrices of every level are read back and inverted into stiffness matrices.
//
// Two cap estimation work files carry the points (one text line per record, the layout
// "(5X,I5,2X,1P,7(G18.8,3X))": a point number and up to seven reals): the first holds, DOF after
// DOF, each point's flexibility column; the second, rewritten for each DOF, each point's applied
// force and cap displacements (record 1) and its flexibility column (record 2), with -N and zeros
// for a point that reached no solution.
//
// The same passes serve the plane analysis with three degrees of freedom (vertical, horizontal,
// rotation); the solver of the analysis is handed in.

#include <cstdint>
#include <functional>

#include "group/cap_solver.h"
#include "run/run.h"

namespace korva::group {

// Solves one cap analysis (the space solver or the plane solver).
using CapSolverFunction = std::function<CapSolution(run::Run&, const CapAnalysis&)>;

// The flexibility passes of load case `case_number` (from 1), whose load at the origin is
// `case_load`, with `dofs` degrees of freedom (6 space, 3 plane). The distributed loads are
// cleared for these passes; the caller applies the case's loads again for the total-load pass.
void RunFlexibilityPasses(run::Run& run, int32_t case_number, const CapLoad& case_load,
                          int32_t dofs, const CapSolverFunction& solve);

// The stiffness matrices of every load level, written at the start of the total-load pass when
// the case's first estimation option is 1 (diagonal terms only when the second is 1). A level
// whose flexibility matrix is singular gets a line saying so in place of its matrix.
void WriteStiffnessEstimation(run::Run& run, int32_t case_number, int32_t dofs);

}  // namespace korva::group
