#pragma once
// Pieces shared by the clay criteria (soft clay, stiff clay below and above the water table).

#include <cstdint>

#include "soil/criterion_protocol.h"

namespace korva::soil {

// Resistance of soft clay under cyclic loading, relative to its static ultimate.
inline constexpr double kClayCyclicFactor = double(0.72f);

// The curve of a clay scales its deflections by y50 = (factor) E50 b: a strain or a width that
// is not positive leaves no curve. Writes the warning naming the layer and X to the output report
// and the runtime file and returns kStatusClayCurveUndefined, or 0 when both are positive.
int32_t CheckClayStrain(CriterionEnv& env, const NodeSite& site, double e50);

// The composite unit labels of the printed clay blocks.
struct ClayLabels {
  const char* length;  // LengthUnit (2 characters)
  const char* force;   // ForceUnit3
};
ClayLabels ClayLabelsOf(const CriterionEnv& env);

}  // namespace korva::soil
