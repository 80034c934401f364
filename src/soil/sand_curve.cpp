/*
 * Reads the frictional soil values at a node, chooses the node depth for the equivalent depth,
 * computes the wedge and flow terms of the ultimate resistance, and fits and evaluates the
 * piecewise sand curve. Fit must run before At, since At reads only the members Fit sets.
 * SandDeflections lays out the printed deflections at the same ym and yu that Fit uses.
 */
#include "soil/sand_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "soil/criterion_common.h"

namespace korva::soil {

namespace {

// A node closer to the ground line than this measures its depth from the top of the profile.
constexpr double kShallowNode = double(1.0e-7f);

}  // namespace

// Values are read in the order gamma, c, phi; a nonzero status returns at once and leaves the
// later fields as they were.
int32_t ReadFrictionalSoil(CriterionEnv& env, const NodeSite& site, FrictionalSoil& soil,
                           std::string_view zero_friction, const char* what,
                           int32_t zero_friction_status) {
  int32_t status = 0;
  soil.gamma = env.AverageUnitWeight(site.x, status);
  if (status != 0) return status;
  soil.c = env.Strength(site.x, status);
  if (status != 0) return status;
  soil.phi = env.FrictionAngle(site.x, status);
  if (status != 0) return status;
  // The refusal comes before k is read, so on refusal soil.k keeps its earlier value.
  if (!zero_friction.empty() && soil.phi < kNoFriction) {
    return StopCriterion(env, site, zero_friction, what, zero_friction_status);
  }
  soil.k = env.SubgradeModulus(site.x);
  return 0;
}

double NodeDepthForEquivalentDepth(const CriterionEnv& env, const NodeSite& site) {
  return site.z < kShallowNode ? site.x - env.profile.xt[1] : site.z;
}

double SandWedgeResistance(const SandWedge& w, double gamma, double z, double b) {
  const double tan_phi = std::tan(w.phi);
  const double tan_alpha = std::tan(w.alpha);
  const double tan_beta = std::tan(w.beta);
  const double sin_beta = std::sin(w.beta);
  const double tan_beta_phi = std::tan(w.beta - w.phi);
  // Every term is multiplied by gamma z, so at z = 0 the wedge resistance is 0. The same holds for
  // the flow term below.
  return gamma * z *
         (w.k0 * z * tan_phi * sin_beta / (tan_beta_phi * std::cos(w.alpha)) +
          tan_beta / tan_beta_phi * (b + z * tan_beta * tan_alpha) +
          w.k0 * z * tan_beta * (tan_phi * sin_beta - tan_alpha) - w.ka * b);
}

double SandFlowResistance(const SandWedge& w, double gamma, double z, double b) {
  const double tan_beta = std::tan(w.beta);
  const double tan4 = std::pow(tan_beta, 4.0);
  return w.ka * b * gamma * z * (std::pow(tan_beta, 8.0) - 1.0) +
         w.k0 * b * gamma * z * std::tan(w.phi) * tan4;
}

void SandCurve::Fit(double pu, double pm, double b, double kx, double zz) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  pu_ = pu;
  pm_ = pm;
  kx_ = kx;
  // For example, b = 1.2 gives yu = 0.045 and ym = 0.02. yu exceeds ym for any b > 0; for b <= 0
  // the slope is set to 0.
  yu_ = 3.0 * b / 80.0;
  ym_ = b / 60.0;
  slope_ = yu_ > ym_ ? (pu - pm) / (yu_ - ym_) : 0.0;
  // The negated test also sends a NaN zz to the ground-line case.
  if (!(zz > 0.0)) {
    // At the ground line the initial line (zero there) serves up to ym.
    exponent_ = 1.0;
    c_ = 0.0;
    // Because yk = 2b lies beyond ym, At never takes the parabola branch here.
    yk_ = 2.0 * b;
  } else if (!(pm > 0.0)) {
    // No resistance at ym (no unit weight, or no wedge): the parabola is zero.
    exponent_ = 1.0;
    c_ = 0.0;
    yk_ = 0.0;
  } else if (slope_ == 0.0) {
    // pu = pm: the parabola flattens to pm, and meets the initial line at pm / kx.
    exponent_ = 0.0;
    c_ = pm;
    yk_ = kx > 0.0 ? pm / kx : kNever;
  } else {
    // n is chosen so that the parabola's slope at ym, pm / (n ym), equals the line's slope. For
    // example, pm = 60 and slope = 1200 with ym = 0.02 give n = 2.5 and an exponent of 0.4.
    const double n = pm / (slope_ * ym_);
    exponent_ = 1.0 / n;
    c_ = pm / std::pow(ym_, exponent_);
    // Solving C y^(1/n) = kx y gives y = (C/kx)^(n/(n-1)). With kx <= 0 the initial line is used
    // up to ym.
    yk_ = kx > 0.0 ? std::pow(c_ / kx, n / (n - 1.0)) : kNever;
  }
}

double SandCurve::At(double y) const {
  double p = 0.0;
  // yu is tested first and ym second, so yk matters only below ym.
  if (y >= yu_) {
    p = pu_;
  } else if (y >= ym_) {
    p = pm_ + slope_ * (y - ym_);
  } else if (y > yk_) {
    p = c_ * std::pow(y, exponent_);
  } else {
    p = kx_ * y;
  }
  // The cap applies to every branch, the pu plateau included; with kx = 0 the whole curve is 0.
  return std::min(p, kx_ * y);
}

void SandDeflections(double b, std::span<double, kDefaultCurvePoints> y) {
  const double ym = b / 60.0;
  const double step = ym / 12.0;
  // Indices 0 to 12 hold 13 points, and indices 13 to 16 hold the tail, so the span needs 17
  // slots.
  for (int i = 0; i <= 12; ++i) y[i] = i * step;
  const double yu = 3.0 * b / 80.0;
  y[13] = yu;
  y[14] = yu + b;
  y[15] = yu + 2.0 * b;
  y[16] = yu + 3.0 * b;
}

}  // namespace korva::soil
