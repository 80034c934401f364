/*
 * Finds the equivalent depth by solving I(z) = S, where I(z) is a layer's ultimate resistance
 * integrated from the ground line. The soft clay and the stiff clay above the water table use
 * ClayQuadraticRoot, or grow linearly past their transition depth. The stiff clay below the water
 * table steps its own loop. Sand and silt share StepToResistance with their own integrand lambdas.
 * Each form returns 0 when the width or strength gives no resistance.
 */
#include "soil/equivalent_depth.h"

#include <algorithm>
#include <cmath>

#include "soil/clay_factors.h"

namespace korva::soil {

namespace {

// Each constant is a float literal widened to double, so it keeps float precision rather than the
// exact decimal value.
constexpr double kCyclicFactor = double(0.72f);
constexpr double kStiffClayWedge = double(2.83f);
constexpr double kResidualAs = double(1.225f);
constexpr double kResidualAsLinear = double(0.411f);
constexpr double kResidualAc = double(0.936f);
constexpr double kResidualAcAs = double(0.418f);
constexpr double kApiDeepA = double(0.9f);
constexpr double kApiASlope = double(0.8f);
constexpr double kSandDeepA = double(0.88f);
constexpr int kClaySteps = 40;
constexpr int kSandSteps = 50;

// Root z of (0.25 c + 0.5 gamma b) z^2 + 3 c b z = s: the clay resistance 3cb + gamma b z +
// 0.5 c z integrated from the ground line.
double ClayQuadraticRoot(double s, double b, double c, double gamma) {
  const double a = 0.25 * c + 0.5 * gamma * b;
  const double lin = 3.0 * c * b;
  // With no quadratic term, the integral is linear in z; with no linear term either, the depth is
  // 0.
  if (a <= 0.0) return lin > 0.0 ? s / lin : 0.0;
  // Positive root of a z^2 + lin z - s = 0; e.g. c 1, b 1, gamma 0, s 10 gives a 0.25, lin 3, z =
  // 0.5(-3 + sqrt(19))/0.25 = 2.718.
  return 0.5 * (-lin + std::sqrt(lin * lin + 4.0 * a * s)) / a;
}

// Residual factor of the stiff clay below the water table at depth ratio r.
double StiffClayResidual(double r, bool static_loading) {
  const double as = ClayFactorAs(r);
  if (static_loading) return kResidualAs * std::sqrt(as) - 0.75 * as - kResidualAsLinear;
  return kResidualAc * ClayFactorAc(r) - kResidualAcAs * as;
}

// The stepped integration shared by the cohesionless forms: I grows by integrand(z) dz until it
// passes s; the depth is then interpolated inside the last step.
template <class Integrand>
bool StepToResistance(double s, double zt, int steps, Integrand integrand, double& z_eq,
                      double& integral) {
  const double dz = zt / steps;
  integral = 0.0;
  for (int k = 1; k <= steps; ++k) {
    const double z = k * dz;
    const double previous = integral;
    integral += integrand(z) * dz;
    if (integral > s) {
      // Linear interpolation inside the crossing step: with dz 1, previous 4, integral 10 and s 7,
      // z_eq = z - 0.5.
      z_eq = z - (integral - s) * dz / (integral - previous);
      return true;
    }
  }
  // On false, z_eq is left as the caller set it, and integral holds the whole integral up to zt
  // for the deep-rate extension.
  return false;
}

double ApiFactor(double ratio, bool static_loading) {
  // Static A falls linearly with depth ratio to its floor: at ratio 1 it is 2.2, and from 2.625 on
  // it is 0.9.
  return static_loading ? std::max(3.0 - kApiASlope * ratio, kApiDeepA) : kApiDeepA;
}

}  // namespace

double EquivalentDepthSoftClay(double s, double b, double c, double gamma, bool static_loading) {
  if (c <= 0.0 || b <= 0.0) return 0.0;
  // xr is where 3cb + gamma b z + 0.5cz reaches 9cb; e.g. c 1, b 1, gamma 0 gives xr = 12.
  const double xr = 6.0 * c * b / (0.5 * c + b * gamma);
  double p_deep = 9.0 * c * b;
  double i_xr = 3.0 * c * b * xr + 0.5 * b * gamma * xr * xr + 0.25 * c * xr * xr;
  if (!static_loading) {
    p_deep *= kCyclicFactor;
    // Cyclic loading replaces both the deep rate and the integral to xr with their cyclic-factor
    // forms.
    i_xr = kCyclicFactor * (1.5 * c * b * xr + b * gamma * xr * xr / 3.0 + c * xr * xr / 6.0);
  }
  // Past xr the integral grows at the constant deep rate, so the remainder divides by it.
  if (i_xr < s) return xr + (s - i_xr) / p_deep;
  return ClayQuadraticRoot(s, b, c, gamma);
}

double EquivalentDepthStiffClayAbove(double s, double b, double c, double ca, double gamma) {
  if (c <= 0.0 || b <= 0.0) return 0.0;
  // A transition depth above the ground line (an average strength above three times the local
  // one) means the flow resistance governs from the surface.
  const double zt = std::max(0.0, (9.0 * c * b - 3.0 * ca * b) / (0.5 * c + b * gamma));
  const double i_zt = 3.0 * c * b * zt + 0.5 * b * gamma * zt * zt + 0.25 * c * zt * zt;
  if (i_zt < s) return zt + (s - i_zt) / (9.0 * c * b);
  return ClayQuadraticRoot(s, b, c, gamma);
}

double EquivalentDepthStiffClayBelow(double s, double b, double c, double ca, double gamma,
                                     bool static_loading) {
  if (c <= 0.0 || b <= 0.0) return 0.0;
  const double den = kStiffClayWedge * ca + b * gamma;
  // zt is where the wedge resistance 2 ca b + gamma b z + 2.83 ca z reaches 11cb; a non-positive
  // denominator sends zt to 0.
  const double zt = den > 0.0 ? (11.0 * c * b - 2.0 * ca * b) / den : 0.0;
  if (zt <= 0.0) {
    // With no wedge zone, the flow rate times the surface residual factor applies from the ground
    // line.
    const double f = StiffClayResidual(0.0, static_loading);
    return f > 0.0 ? s / (11.0 * c * b * f) : 0.0;
  }
  const double dz = zt / kClaySteps;
  double integral = 0.0;
  double f = 0.0;
  for (int k = 1; k <= kClaySteps; ++k) {
    const double z = k * dz;
    f = StiffClayResidual(z / b, static_loading);
    const double previous = integral;
    integral += (2.0 * ca * b + gamma * b * z + kStiffClayWedge * ca * z) * f * dz;
    if (integral > s) return z - (integral - s) * dz / (integral - previous);
  }
  // f holds the residual at the last step (z = zt); a non-positive value cannot extend the depth,
  // so zt is returned.
  if (f <= 0.0) return zt;
  return zt + (s - integral) / (11.0 * c * b * f);
}

double EquivalentDepthSand(double s, double b, double gamma, const SandWedge& w, SandKind kind,
                           bool static_loading, double zn) {
  if (b <= 0.0 || gamma <= 0.0 || w.c1 <= 0.0) return 0.0;
  // zt/b is the depth ratio at which r c1 + c2 reaches c3.
  const double zt = b * (w.c3 - w.c2) / w.c1;
  if (zt <= 0.0) return 0.0;
  const auto integrand = [&](double z) {
    const double r = z / b;
    const double a =
        kind == SandKind::kSand
            ? SandFactorLookup(r, static_loading ? SandFactor::kAStatic : SandFactor::kACyclic)
            : ApiFactor(r, static_loading);
    return a * gamma * b * b * (r * r * w.c1 + r * w.c2);
  };
  double z_eq = 0.0, integral = 0.0;
  if (StepToResistance(s, zt, kSandSteps, integrand, z_eq, integral)) return z_eq;
  // The deep rate uses the node's depth zn, not zt.
  const double rate = kSandDeepA * w.c3 * gamma * b * zn;
  return rate > 0.0 ? zt + (s - integral) / rate : zt;
}

double EquivalentDepthSilt(double s, double b, double c, double gamma, const SandWedge& w,
                           bool static_loading, double zn) {
  if (b <= 0.0 || w.c1 <= 0.0) return 0.0;
  const double zt = b * (w.c3 - w.c2) / w.c1;
  if (zt <= 0.0) return 0.0;
  const auto integrand = [&](double z) {
    const double r = z / b;
    const double a =
        SandFactorLookup(r, static_loading ? SandFactor::kAStatic : SandFactor::kACyclic);
    return a * gamma * b * b * (r * r * w.c1 + r * w.c2) + 3.0 * c * b + gamma * b * z +
           0.5 * c * z;
  };
  double z_eq = 0.0, integral = 0.0;
  if (StepToResistance(s, zt, kSandSteps, integrand, z_eq, integral)) return z_eq;
  const double rate = 9.0 * c * b + kSandDeepA * w.c3 * gamma * b * zn;
  return rate > 0.0 ? zt + (s - integral) / rate : zt;
}

}  // namespace korva::soil
