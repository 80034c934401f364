#include "axial/tip_curve.h"

#include <cmath>

#include "model/project_model.h"

namespace korva::axial {
namespace {

using Nine = std::array<double, kTransferPoints - 1>;

// Tip movements (inches) of the driven-pile sand curve.
constexpr Nine kTipMovementInches = {0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.4, 0.8, 5.0};

// Driven pile with its tip in a user-curve layer: movement per diameter.
constexpr Nine kDrivenUserMovement = {0.002, 0.013, 0.042, 0.073, 0.1, 0.12, 0.15, 0.18, 0.2};
constexpr Nine kDrivenUserRatio = {0.25, 0.5, 0.75, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0};

// Drilled shafts: movement per diameter, in clay and in sand.
constexpr Nine kDrilledTipMovement = {0.005, 0.01, 0.015, 0.025, 0.03, 0.04, 0.05, 0.07, 0.1};
constexpr Nine kDrilledClayTipRatio = {0.395, 0.56, 0.7, 0.865, 0.9, 0.95, 0.97, 0.98, 0.99};
constexpr Nine kDrilledSandTipRatio = {0.2, 0.345, 0.485, 0.64, 0.73, 0.83, 1.015, 1.195, 1.46};

// The sand tip curve reaches the tip capacity at this movement per diameter.
constexpr double kSandTipReferenceMovement = 0.05;

bool IsCohesiveTipType(int32_t t) {
  return t == 1 || t == 2 || t == 3 || t == 5 || t == 6 || t == 10;
}

LoadTransferCurve Scaled(const Nine& movement, double d, const Nine& ratio, double qmax) {
  LoadTransferCurve c;
  for (int j = 1; j < kTransferPoints; ++j) {
    c.movement[j] = movement[j - 1] * d;
    c.resistance[j] = ratio[j - 1] * qmax;
  }
  return c;
}

}  // namespace

bool IsDrivenClayTip(int32_t pile_type, int32_t tip_soil_type) {
  const int32_t t = AxialSoilType(tip_soil_type);
  return pile_type != model::kDrilledShaft && t != 5 && IsCohesiveTipType(t);
}

double SandTipExponent(double phi_degrees) {
  if (phi_degrees <= 31.0) return 0.5;
  if (phi_degrees <= 38.0) return 0.333;
  return 0.25;
}

LoadTransferCurve TipTransferCurve(const TipCurveInput& in) {
  const int32_t t = AxialSoilType(in.tip_soil_type);
  const bool drilled = in.pile_type == model::kDrilledShaft;
  if (IsCohesiveTipType(t)) {
    if (drilled) return Scaled(kDrilledTipMovement, in.d1, kDrilledClayTipRatio, in.qmax);
    if (t == 5) return Scaled(kDrivenUserMovement, in.d1, kDrivenUserRatio, in.qmax);
    // Driven pile in clay: the tip force grows with the square root of the movement up to
    // 4 w50 and stays at the capacity beyond.
    const double w50 = 2.0 * in.dt * in.e50;
    LoadTransferCurve c;
    for (int j = 1; j <= 7; ++j) {
      c.movement[j] = j * w50 / 2.0;
      c.resistance[j] = 0.5 * in.qmax * std::sqrt(c.movement[j] / w50);
    }
    c.movement[8] = 4.0 * w50;
    c.resistance[8] = in.qmax;
    c.movement[9] = 40.0 * w50;
    c.resistance[9] = in.qmax;
    return c;
  }
  if (drilled) return Scaled(kDrilledTipMovement, in.d1, kDrilledSandTipRatio, in.qmax);
  // Driven pile in sand, silt or rock: a power curve through the capacity at 0.05 D1, not
  // limited to the capacity beyond it.
  const double n = SandTipExponent(in.phi_degrees);
  const double w_ref = kSandTipReferenceMovement * in.d1;
  LoadTransferCurve c;
  for (int j = 1; j < kTransferPoints; ++j) {
    c.movement[j] = FromInches(in.units, kTipMovementInches[j - 1]);
    c.resistance[j] = in.qmax * std::pow(c.movement[j] / w_ref, n);
  }
  return c;
}

}  // namespace korva::axial
