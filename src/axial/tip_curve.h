#pragma once
// The tip curve (q-w): tip force against tip movement, by the soil type at the tip and the pile
// type. The clay curve of a driven pile needs the E50 at the tip; its checks (a zero E50, a zero
// tip capacity) are made by the load-settlement generator before it asks for the curve.

#include <cstdint>

#include "axial/load_transfer_curve.h"

namespace korva::axial {

struct TipCurveInput {
  UnitSystem units = UnitSystem::kEnglish;
  int32_t pile_type = 1;
  int32_t tip_soil_type = 1;  // after the cohesive-tip rule
  double qmax = 0.0;          // ultimate tip force
  double e50 = 0.0;           // strain at 50 % stress at the tip (driven pile in clay)
  double d1 = 0.0;            // pile diameter (top section)
  double dt = 0.0;            // tip diameter (last section)
  double phi_degrees = 0.0;   // friction angle at the tip, degrees (driven pile in sand)
};

// True when the tip curve is the clay curve of a driven pile, built from E50 (which must then
// be checked for zero, and the tip capacity too).
bool IsDrivenClayTip(int32_t pile_type, int32_t tip_soil_type);

LoadTransferCurve TipTransferCurve(const TipCurveInput& in);

// The exponent of the sand tip curve of a driven pile: 0.5 up to 31 degrees, 0.333 up to 38,
// 0.25 above.
double SandTipExponent(double phi_degrees);

}  // namespace korva::axial
