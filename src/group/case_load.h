#pragma once
// The equivalent load of a load case at the origin of the pile cap: every concentrated load of
// the case moved to the origin with the moments of its lever arms, then multiplied by the case's
// scale factor. The input echo prints it, the reduction factors take their direction of movement
// from it, and the load-case driver starts every analysis from it.

#include <array>
#include <cstdint>

#include "model/project_model.h"

namespace korva::group {

// A load at the cap origin in the degree-of-freedom order of the analysis:
//   space analysis: force X (vertical), force Y, force Z, moment X, moment Y, moment Z;
//   plane analysis: vertical force, horizontal force, moment about Z, then three zeros.
using CapLoad = std::array<double, 6>;

// The equivalent load of load case `case_number` (1-based). A case number that names no case
// gives a zero load (a run without load cases has nothing to move to the origin). In a plane
// analysis only the vertical force, the horizontal force and the moment about Z of each load
// count, with Z and the force along Z taken as zero.
CapLoad CaseLoadAtOrigin(const model::ProjectModel& model, int32_t case_number);

}  // namespace korva::group
