#pragma once
// The loads of one analysis: the equivalent load at the cap origin of a load combination, the
// distributed lateral loads of a case or combination spread along the piles, and the axial part
// of global distributed loads carried to the pile heads.
//
// The distributed loads go to pile::PileLateralLoads (run.State<>), one table per pile row with a
// point at every node of the pile (depth k h below the head, loads along local y and local z),
// rewritten for every analysis.

#include <cstdint>

#include "group/case_load.h"
#include "run/run.h"

namespace korva::group {

// The equivalent load at the origin of combination `number` (from 1): the sum over its terms of
// factor times the equivalent load of the term's case (its scale factor included).
CapLoad CombinationLoadAtOrigin(const model::ProjectModel& model, int32_t number);

// The value of distributed load set `set` (from 1) at depth d below the pile head: 0 for a set of
// fewer than two points or a depth outside the set, the end point's load within 1.0E-8 of either
// end, linear between the two points around d otherwise.
double DistributedLoadAt(const model::ProjectModel& model, int32_t set, double d);

// Clears the distributed loads of every pile (and their axial components).
void ClearDistributedLoads(run::Run& run);

// Adds the distributed-load lines of case `case_number` with multiplier `s` to the piles they
// name. A line's range runs from its first to its last pile by its increment (a last pile of 0
// is the first; a last pile below the first swaps them; an increment of 0 is their difference,
// or 1 when they are equal). AXIS 0 loads are along the pile's local y and z; AXIS 1 loads along
// global Y and Z are turned into the pile's axes, and when the case asks for it their component
// along the pile is summed (trapezoidal rule) as the pile's axial component. In a plane analysis
// only SET_Y and FACTOR_Y count.
void AddCaseDistributedLoads(run::Run& run, int32_t case_number, double s);

// CaseDistributedLoads: the case's loads with multiplier s, alone.
void CaseDistributedLoads(run::Run& run, int32_t case_number, double s);
// CombinationDistributedLoads: the loads of every term's case with multiplier scale times factor.
void CombinationDistributedLoads(run::Run& run, int32_t number);

// Adds the axial components of the distributed loads, as concentrated forces along each pile's
// axis at its head, to the load at the origin (with their moments), when any pile has one.
void AxialLoadsAtHeads(run::Run& run, CapLoad& load);

}  // namespace korva::group
