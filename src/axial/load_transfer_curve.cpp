#include "axial/load_transfer_curve.h"

#include "model/project_model.h"

namespace korva::axial {
namespace {

using Nine = std::array<double, kTransferPoints - 1>;

// Driven pile in sand, silt and API sand: hyperbolic curve with an initial stiffness (pounds
// per square foot per inch of movement) that rises with the friction angle.
constexpr Nine kSandMovementInches = {0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 2.5};
constexpr double kPsfPerPsi = 144.0;
constexpr double kPsfPerKpa = 20.88;
constexpr double kTinyFriction = 1e-15;
constexpr double kSandFloorFriction = 0.001;

// Driven pile in clay and rock: friction rises to its peak at 0.08 in and softens to 0.93 of it.
constexpr Nine kClayMovementInches = {0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
constexpr Nine kClayRatio = {0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93};

// Driven pile in a layer with user p-y curves: movement per pile diameter.
constexpr Nine kNormalizedMovement = {0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.1};
constexpr Nine kNormalizedRatio = {0.3, 0.5, 0.75, 0.9, 1.0, 0.8, 0.8, 0.8, 0.8};

// Drilled shafts: movement per shaft diameter, in clay and in sand.
constexpr Nine kDrilledMovement = {0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.1};
constexpr Nine kDrilledClayRatio = {0.51, 0.72, 0.9, 0.925, 0.945, 0.955, 0.925, 0.9, 0.835};
constexpr Nine kDrilledSandRatio = {0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95};

// A drilled shaft in a user-curve layer takes the sand curve above this friction angle and the
// clay curve at it or below (the profile holds no friction angle for such a layer, so in practice
// the clay curve).
constexpr double kUserLayerSandAngle = 1.0;

double SandInitialStiffness(double phi) {
  constexpr double kSlope = 1333.3;
  if (phi <= 28.0) return 6000.0;
  if (phi <= 31.0) return 6000.0 + kSlope * (phi - 28.0);
  if (phi <= 32.0) return 10000.0;
  if (phi <= 34.0) return 10000.0 + kSlope * (phi - 32.0);
  if (phi <= 35.0) return 14000.0;
  if (phi <= 38.0) return 14000.0 + kSlope * (phi - 35.0);
  return 18000.0;
}

LoadTransferCurve Scaled(const Nine& movement, double movement_scale, const Nine& ratio,
                         double fmax) {
  LoadTransferCurve c;
  for (int j = 1; j < kTransferPoints; ++j) {
    c.movement[j] = movement[j - 1] * movement_scale;
    c.resistance[j] = ratio[j - 1] * fmax;
  }
  return c;
}

LoadTransferCurve Hyperbolic(UnitSystem units, double fmax, double phi) {
  if (fmax <= kTinyFriction) fmax = kSandFloorFriction;
  const double k = SandInitialStiffness(phi);
  LoadTransferCurve c;
  for (int j = 1; j < kTransferPoints; ++j) {
    const double z = kSandMovementInches[j - 1];
    if (units == UnitSystem::kSI) {
      // The stiffness is in psf per inch: work in psf and inches, return kPa and metres.
      const double f = fmax * kPsfPerKpa;
      c.resistance[j] = z / (1.0 / k + z / f) / kPsfPerKpa;
    } else {
      c.resistance[j] = z / (1.0 / (k / kPsfPerPsi) + z / fmax);
    }
    c.movement[j] = FromInches(units, z);
  }
  return c;
}

}  // namespace

double ResistanceAt(const LoadTransferCurve& curve, double w) {
  for (int j = 1; j < kTransferPoints; ++j) {
    if (curve.movement[j] >= w) {
      const double w0 = curve.movement[j - 1];
      const double dw = curve.movement[j] - w0;
      if (dw <= 0.0) return curve.resistance[j];
      return curve.resistance[j - 1] +
             (curve.resistance[j] - curve.resistance[j - 1]) * (w - w0) / dw;
    }
  }
  return curve.resistance[kTransferPoints - 1];
}

LoadTransferCurve SideTransferCurve(UnitSystem units, int32_t pile_type, int32_t soil_type,
                                    double fmax, double phi_degrees, double d1) {
  const int32_t type = AxialSoilType(soil_type);
  const bool sandy = type == 4 || type == 7 || type == 8;
  if (pile_type == model::kDrilledShaft) {
    const bool sand_curve = sandy || (type == 5 && phi_degrees > kUserLayerSandAngle);
    return Scaled(kDrilledMovement, d1, sand_curve ? kDrilledSandRatio : kDrilledClayRatio, fmax);
  }
  if (sandy) return Hyperbolic(units, fmax, phi_degrees);
  if (type == 5) return Scaled(kNormalizedMovement, d1, kNormalizedRatio, fmax);
  return Scaled(kClayMovementInches, FromInches(units, 1.0), kClayRatio, fmax);
}

}  // namespace korva::axial
