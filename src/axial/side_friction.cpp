#include "axial/side_friction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "axial/axial_messages.h"
#include "axial/strength_table.h"
#include "model/project_model.h"
#include "run/run.h"

namespace korva::axial {
namespace {

// A user value below this counts as not given.
constexpr double kNoValue = 1e-10;

// Driven pile: below the ground surface the depth is never taken as zero.
constexpr double kMinDepth = 1e-10;
constexpr double kSurfaceDepth = 1.0;

// Adhesion factor: a soft clay whose formula value falls below 0.5 takes full adhesion.
constexpr double kMinPsi = 1e-10;
constexpr double kSoftAlpha = 0.5;
constexpr double kSoftClayCohesionPsi = 3.47;
constexpr double kSoftClayCohesionKpa = 24.0;

// Sand: lateral earth pressure coefficient and the pile-soil friction angle below phi (rad).
constexpr double kSandEarthPressure = 0.8;
constexpr double kPileSoilAngleLoss = 0.087;

constexpr double kRockFrictionFactor = 0.1;
constexpr double kDrilledClayFactor = 0.55;

// Drilled shaft beta method; depth in feet.
constexpr double kInchesPerFoot = 12.0;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMinBetaDepthFeet = 1e-7;

// Tip.
constexpr double kCohesiveTipStrength = 0.1;
constexpr double kCohesiveTipMaxPhi = 1e-4;
constexpr double kClayBearingFactor = 9.0;
constexpr double kDegreesPerRadian = 57.296;
constexpr double kDrilledLooseSandPhi = 0.5236;  // 30 degrees
constexpr double kDrilledDenseSandPhi = 0.628;   // 36 degrees
constexpr double kDrilledLooseSandTipForce = 0.1;
constexpr double kDrilledMediumSandTipPsi = 222.2;
constexpr double kDrilledMediumSandTipKpa = 1530.0;
constexpr double kDrilledDenseSandTipPsi = 555.56;
constexpr double kDrilledDenseSandTipKpa = 3830.0;

bool IsClay(int32_t t) { return t == 1 || t == 2 || t == 3 || t == 10 || t == 11; }
bool IsRock(int32_t t) { return t == 6 || t == 9; }
bool IsSand(int32_t t) { return t == 4 || t == 8; }

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4G", v);
  return buf;
}

// With user-defined units the default rules that need a unit-dependent constant are not
// guessed: the engineer is asked for the strengths instead.
[[noreturn]] void UserUnitsNeedValues(AxialContext& ctx, const char* what, const char* name,
                                      int value, double x) {
  const int layer = LayerAt(ctx.soil, x);
  const std::string values = LayerValuesText(ctx, layer, value, name);
  StopGeneration(ctx, run::kStatusUserUnitsNeedValues,
                 std::string("THE DEFAULT ") + what + " AT X = " + Number(x) + ", IN " +
                     LayerText(ctx, layer) + ", WHICH GIVES NO " + name +
                     (values.empty() ? "" : " (" + values + ")") +
                     ", IS DEFINED FOR ENGLISH AND SI UNITS ONLY. WITH USER-DEFINED UNITS GIVE"
                     " THE ULTIMATE UNIT SIDE FRICTION AND THE ULTIMATE UNIT TIP RESISTANCE OF"
                     " EVERY SOIL LAYER.");
}

[[noreturn]] void UserUnitsNeedSideFriction(AxialContext& ctx, double x) {
  UserUnitsNeedValues(ctx, "ULTIMATE UNIT SIDE FRICTION", "FMAX", model::kFMAX, x);
}

// Depth of `x` below the ground surface of the profile.
double DepthBelowGround(const AxialContext& ctx, double x) { return x - ctx.soil.GroundSurface(); }

double SandFriction(double overburden, double phi) {
  // A friction angle below the pile-soil angle loss gives no friction, never a negative one.
  return kSandEarthPressure * overburden * std::tan(std::max(phi - kPileSoilAngleLoss, 0.0));
}

// Adhesion factor with the soft-clay override, for a driven pile.
double DrivenAlpha(AxialContext& ctx, double c, double overburden, double x) {
  double alpha = AdhesionFactor(c, overburden);
  if (alpha < kSoftAlpha) {
    double threshold = 0.0;
    switch (ctx.units) {
      case UnitSystem::kEnglish:
        threshold = kSoftClayCohesionPsi;
        break;
      case UnitSystem::kSI:
        threshold = kSoftClayCohesionKpa;
        break;
      case UnitSystem::kUser:
        UserUnitsNeedSideFriction(ctx, x);
    }
    if (c < threshold) alpha = 1.0;
  }
  return alpha;
}

double DrilledBetaAt(AxialContext& ctx, double depth, double x) {
  double feet = 0.0;
  switch (ctx.units) {
    case UnitSystem::kEnglish:
      feet = depth / kInchesPerFoot;
      break;
    case UnitSystem::kSI:
      feet = depth / kMetresPerFoot;
      break;
    case UnitSystem::kUser:
      UserUnitsNeedSideFriction(ctx, x);
  }
  return DrilledShaftBeta(feet);
}

}  // namespace

double AdhesionFactor(double cohesion, double overburden) {
  double psi;
  if (overburden > 0.0) {
    psi = cohesion / overburden;
  } else {
    // No overburden (a zero unit weight): a cohesive soil counts as heavily overconsolidated.
    psi = cohesion > 0.0 ? HUGE_VAL : kMinPsi;
  }
  if (psi < kMinPsi) psi = kMinPsi;
  return psi <= 1.0 ? 0.5 * std::pow(psi, -0.5) : 0.5 * std::pow(psi, -0.25);
}

double DrilledShaftBeta(double depth_feet) {
  const double z = std::max(depth_feet, kMinBetaDepthFeet);
  return std::clamp(1.5 - 0.135 * std::sqrt(z), 0.25, 1.2);
}

double BearingFactorNq(double phi_degrees) {
  static constexpr std::array<double, 5> kPhi = {20.0, 25.0, 30.0, 35.0, 40.0};
  static constexpr std::array<double, 5> kNq = {8.0, 12.0, 20.0, 40.0, 50.0};
  if (phi_degrees <= kPhi.front()) return kNq.front();
  for (size_t i = 1; i < kPhi.size(); ++i) {
    if (phi_degrees <= kPhi[i]) {
      return kNq[i - 1] +
             (kNq[i] - kNq[i - 1]) * (phi_degrees - kPhi[i - 1]) / (kPhi[i] - kPhi[i - 1]);
    }
  }
  return kNq.back();
}

double UnitSideFriction(AxialContext& ctx, double x, int32_t pile_type, int32_t soil_type) {
  const double f = SideFrictionAt(ctx, x);
  if (f >= kNoValue) return f;
  const int32_t t = AxialSoilType(soil_type);
  // A layer with user p-y curves has no default; a negative value counts as none.
  if (t == 5) return std::max(f, 0.0);

  AxialSoil& soil = ctx.soil;
  const double gamma = soil.AverageUnitWeightAbove(x);
  const double phi = soil.FrictionAngleAt(x);
  double depth = DepthBelowGround(ctx, x);
  if (pile_type == model::kDrilledShaft) {
    const double c = soil.StrengthAt(x);
    if (IsClay(t)) return kDrilledClayFactor * c;
    if (IsRock(t)) return kRockFrictionFactor * c;
    const double beta_friction = DrilledBetaAt(ctx, depth, x) * gamma * depth;
    if (IsSand(t)) return beta_friction;
    return beta_friction + kDrilledClayFactor * c;  // silt
  }
  if (depth < kMinDepth) depth = kSurfaceDepth;
  const double overburden = gamma * depth;
  const double c = soil.StrengthAt(x);
  if (IsClay(t)) return DrivenAlpha(ctx, c, overburden, x) * c;
  if (IsRock(t)) return kRockFrictionFactor * c;
  if (IsSand(t)) return SandFriction(overburden, phi);
  return SandFriction(overburden, phi) + DrivenAlpha(ctx, c, overburden, x) * c;  // silt
}

int32_t TipSoilType(const AxialSoil& soil, double x) {
  const int n = soil.LayerCount();
  for (int layer = 1; layer <= n; ++layer) {
    if (soil.LayerBottom(layer) > x) return AxialSoilType(soil.LayerSoilType(layer));
  }
  return AxialSoilType(soil.LayerSoilType(n));
}

TipCapacityResult TipCapacity(AxialContext& ctx, double x, int32_t pile_type, double area) {
  AxialSoil& soil = ctx.soil;
  int32_t t = TipSoilType(soil, x);
  const double c = soil.StrengthAt(x);
  double q = TipResistanceAt(ctx, x) * area;
  if (c > kCohesiveTipStrength && soil.FrictionAngleAt(x) < kCohesiveTipMaxPhi) t = 3;

  if (t == 1 || t == 2 || t == 3 || t == 10) {
    if (q < kNoValue) q = kClayBearingFactor * c * area;
    return {q, t};
  }
  if (t == 5 || t == 6 || t == 9 || t == 11) {
    // Rock, liquefied sand and user-curve layers bear on the user's value or on 9 c.
    q = TipResistanceAt(ctx, x) * area;
    if (q < kNoValue) q = kClayBearingFactor * c * area;
    return {q, t};
  }
  // Sand, silt and API sand.
  if (q >= kNoValue) return {q, t};
  const double phi = soil.FrictionAngleAt(x);
  if (pile_type != model::kDrilledShaft) {
    const double nq = BearingFactorNq(phi * kDegreesPerRadian);
    return {DepthBelowGround(ctx, x) * soil.AverageUnitWeightAbove(x) * nq * area, t};
  }
  if (phi < kDrilledLooseSandPhi) return {kDrilledLooseSandTipForce, t};
  const bool dense = phi >= kDrilledDenseSandPhi;
  switch (ctx.units) {
    case UnitSystem::kEnglish:
      return {(dense ? kDrilledDenseSandTipPsi : kDrilledMediumSandTipPsi) * area, t};
    case UnitSystem::kSI:
      return {(dense ? kDrilledDenseSandTipKpa : kDrilledMediumSandTipKpa) * area, t};
    case UnitSystem::kUser:
      break;
  }
  UserUnitsNeedValues(ctx, "ULTIMATE UNIT TIP RESISTANCE", "TIPMAX", model::kTIPMAX, x);
}

}  // namespace korva::axial
