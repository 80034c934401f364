#pragma once
// The composite unit labels of the results tables, as the separate pieces their layouts take:
// a moment is written as ForceUnit3, "-", LengthUnit in the fields A3,A1,A2, a stress as
// ForceUnit3, "/", LengthUnit, "**", "2" in A3,A1,A2,A2,A1, and so on.

#include <array>
#include <string>

#include "model/units.h"

namespace korva::report {

using Label3 = std::array<std::string, 3>;
using Label5 = std::array<std::string, 5>;

// Force times length, force first: LBS-IN.
inline Label3 MomentPieces(const model::UnitLabels& u) {
  return {u.ForceUnit3, model::kLabelDash, u.LengthUnit};
}
// Length times force, length first (the moments of Table L): IN-LBS.
inline Label3 LengthForcePieces(const model::UnitLabels& u) {
  return {u.LengthUnit, model::kLabelDash, u.ForceUnit3};
}
// Force per length (soil reaction): LBS/IN.
inline Label3 PerLengthPieces(const model::UnitLabels& u) {
  return {u.ForceUnit3, model::kLabelSlash, u.LengthUnit};
}
// Force per area (stress): LBS/IN**2.
inline Label5 StressPieces(const model::UnitLabels& u) {
  return {u.ForceUnit3, model::kLabelSlash, u.LengthUnit, model::kLabelPower, model::kLabelTwo};
}
// Force times area (flexural rigidity): LBS-IN**2.
inline Label5 RigidityPieces(const model::UnitLabels& u) {
  return {u.ForceUnit3, model::kLabelDash, u.LengthUnit, model::kLabelPower, model::kLabelTwo};
}

}  // namespace korva::report
