// The equivalent depth of a lower layer: a layer of the same soil under a first layer of
// thickness T has gathered S = I(T), the integral of that soil's ultimate resistance from the
// ground line to T, and must be given the equivalent depth T (the closed forms exactly, the
// stepped forms within one step).

#include "soil/equivalent_depth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "soil/clay_factors.h"

namespace korva::soil {
namespace {

const double kPi = 2.0 * std::asin(1.0);
const double k072 = double(0.72f);

// Simpson's rule, fine enough to stand for the exact integral.
double Integral(const std::function<double(double)>& f, double a, double b) {
  const int n = 20000;
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
  return s * h / 3.0;
}

TEST(EquivalentDepth, SoftClayClosedForms) {
  const double b = 12.0, c = 2.0, g = 0.036;
  const double xr = 6.0 * c * b / (0.5 * c + b * g);  // about 100.6
  // Static resistance 3cb + gamma b z + 0.5 c z, integrated.
  const auto i_static = [&](double z) {
    return 3 * c * b * z + 0.5 * b * g * z * z + 0.25 * c * z * z;
  };
  for (double t : {5.0, 30.0, 100.0}) {
    EXPECT_NEAR(EquivalentDepthSoftClay(i_static(t), b, c, g, true), t, 1e-10) << t;
  }
  // Beyond the critical depth the resistance is 9cb.
  for (double t : {150.0, 400.0}) {
    EXPECT_NEAR(EquivalentDepthSoftClay(i_static(xr) + 9 * c * b * (t - xr), b, c, g, true), t,
                1e-10)
        << t;
  }
  // Cyclic, beyond xr: the cyclic integral to xr, then 0.72 * 9cb.
  const double i_cyclic_xr = k072 * (1.5 * c * b * xr + b * g * xr * xr / 3 + c * xr * xr / 6);
  EXPECT_NEAR(
      EquivalentDepthSoftClay(i_cyclic_xr + k072 * 9 * c * b * (150.0 - xr), b, c, g, false), 150.0,
      1e-10);
  // No resistance above: depth 0; more resistance above: deeper at the deep rate.
  EXPECT_EQ(EquivalentDepthSoftClay(0.0, b, c, g, true), 0.0);
  const double s = i_static(xr) + 1000.0;
  EXPECT_NEAR(
      EquivalentDepthSoftClay(s + 216.0, b, c, g, true) - EquivalentDepthSoftClay(s, b, c, g, true),
      1.0, 1e-10);
  // A clay without strength gives no resistance at any depth.
  EXPECT_EQ(EquivalentDepthSoftClay(500.0, b, 0.0, g, true), 0.0);
}

TEST(EquivalentDepth, StiffClayAboveTheWaterTableClosedForm) {
  const double b = 12.0, c = 10.0, ca = 8.0, g = 0.04;
  const double zt = (9 * c * b - 3 * ca * b) / (0.5 * c + b * g);
  const auto i = [&](double z) { return 3 * c * b * z + 0.5 * b * g * z * z + 0.25 * c * z * z; };
  EXPECT_NEAR(EquivalentDepthStiffClayAbove(i(50.0), b, c, ca, g), 50.0, 1e-10);
  EXPECT_NEAR(EquivalentDepthStiffClayAbove(i(zt) + 9 * c * b * (200.0 - zt), b, c, ca, g), 200.0,
              1e-10);
  EXPECT_EQ(EquivalentDepthStiffClayAbove(0.0, b, c, ca, g), 0.0);
}

TEST(EquivalentDepth, StiffClayWhoseFlowResistanceGovernsFromTheGroundLine) {
  // Above the water table with ca = 8 above 3c = 6: pu = min(3 ca b + ..., 9 c b) is 9 c b from the
  // ground line down (the transition depth would lie above it), so S = 9 c b T gives T.
  const double b = 12.0, c = 2.0, g = 0.04;
  EXPECT_NEAR(EquivalentDepthStiffClayAbove(9 * c * b * 30.0, b, c, 8.0, g), 30.0, 1e-12);
  // Below the water table with ca = 12 above 5.5c = 11: pc = 11 c b from the ground line down,
  // taken with the residual factor at the ground line.
  for (bool static_loading : {true, false}) {
    const double as = double(0.223f), ac = double(0.2f);
    const double f = static_loading ? double(1.225f) * std::sqrt(as) - 0.75 * as - double(0.411f)
                                    : double(0.936f) * ac - double(0.418f) * as;
    EXPECT_NEAR(EquivalentDepthStiffClayBelow(11 * c * b * f * 30.0, b, c, 12.0, g, static_loading),
                30.0, 1e-9)
        << static_loading;
  }
}

TEST(EquivalentDepth, StiffClayBelowTheWaterTableWithinOneStep) {
  const double b = 12.0, c = 10.0, ca = 10.0, g = 0.04;
  const double zt = (11 * c * b - 2 * ca * b) / (double(2.83f) * ca + b * g);
  const double step = zt / 40;
  for (bool static_loading : {true, false}) {
    SCOPED_TRACE(static_loading);
    const auto f = [&](double z) {
      const double as = ClayFactorAs(z / b);
      return static_loading ? double(1.225f) * std::sqrt(as) - 0.75 * as - double(0.411f)
                            : double(0.936f) * ClayFactorAc(z / b) - double(0.418f) * as;
    };
    const auto resistance = [&](double z) {
      return (2 * ca * b + g * b * z + double(2.83f) * ca * z) * f(z);
    };
    for (double t : {6.0, 20.0, 35.0}) {
      const double s = Integral(resistance, 0.0, t);
      EXPECT_NEAR(EquivalentDepthStiffClayBelow(s, b, c, ca, g, static_loading), t, step) << t;
    }
    // Deeper than the transition: 11 c b F with the last F.
    const double s = Integral(resistance, 0.0, zt) + 11 * c * b * f(zt) * (60.0 - zt);
    EXPECT_NEAR(EquivalentDepthStiffClayBelow(s, b, c, ca, g, static_loading), 60.0, step);
    EXPECT_NEAR(EquivalentDepthStiffClayBelow(0.0, b, c, ca, g, static_loading), 0.0, 1e-12);
  }
}

TEST(EquivalentDepth, CohesionlessSoilsWithinOneStep) {
  const double b = 12.0, g = 0.04, c = 1.0;
  struct Case {
    const char* what;
    double phi_deg, k0;
    bool static_loading;
    int kind;  // 0 sand, 1 API sand, 2 silt
  };
  const Case cases[] = {
      {"sand static", 35.0, kSandK0, true, 0},
      {"sand cyclic", 30.0, kSandK0, false, 0},
      {"API sand static", 35.0, kApiSandK0, true, 1},
      {"API sand cyclic", 30.0, kApiSandK0, false, 1},
      {"silt static", 30.0, kApiSandK0, true, 2},
      {"silt cyclic", 25.0, kApiSandK0, false, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const SandWedge w = MakeSandWedge(k.phi_deg * kPi / 180.0, k.k0);
    const double zt = b * (w.c3 - w.c2) / w.c1;
    const double step = zt / 50;
    const auto a = [&](double z) {
      const double r = z / b;
      if (k.kind == 1)
        return k.static_loading ? std::max(3.0 - double(0.8f) * r, double(0.9f)) : double(0.9f);
      return SandFactorLookup(r, k.static_loading ? SandFactor::kAStatic : SandFactor::kACyclic);
    };
    const auto resistance = [&](double z) {
      const double r = z / b;
      double p = a(z) * g * b * b * (r * r * w.c1 + r * w.c2);
      if (k.kind == 2) p += 3 * c * b + g * b * z + 0.5 * c * z;
      return p;
    };
    const auto depth = [&](double s, double zn) {
      if (k.kind == 2) return EquivalentDepthSilt(s, b, c, g, w, k.static_loading, zn);
      return EquivalentDepthSand(s, b, g, w, k.kind == 0 ? SandKind::kSand : SandKind::kApiSand,
                                 k.static_loading, zn);
    };
    for (double t : {0.2 * zt, 0.7 * zt}) {
      EXPECT_NEAR(depth(Integral(resistance, 0.0, t), t), t, step) << t;
    }
    // Deeper than the transition: the deep rate at the node's depth zn.
    const double zn = 1.5 * zt;
    const double rate = (k.kind == 2 ? 9 * c * b : 0.0) + double(0.88f) * w.c3 * g * b * zn;
    EXPECT_NEAR(depth(Integral(resistance, 0.0, zt) + rate * (zn - zt), zn), zn, step);
    EXPECT_NEAR(depth(0.0, 1.0), 0.0, 1e-12);
  }
  // A sand without friction has no wedge: the depth stays undecided (0).
  EXPECT_EQ(
      EquivalentDepthSand(100.0, b, g, MakeSandWedge(0.0, kSandK0), SandKind::kSand, true, 10.0),
      0.0);
}

TEST(SandWedge, CoefficientsOfAThirtyDegreeSand) {
  const SandWedge w = MakeSandWedge(30.0 * kPi / 180.0, kApiSandK0);
  EXPECT_NEAR(w.alpha, kPi / 12.0, 1e-15);
  EXPECT_NEAR(w.beta, kPi / 3.0, 1e-15);
  EXPECT_NEAR(w.ka, 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(w.kp, 3.0, 1e-14);
  const double tb = std::sqrt(3.0), ta = std::tan(kPi / 12.0), tp = 1.0 / std::sqrt(3.0);
  EXPECT_NEAR(w.c1,
              tb * (3.0 * ta + 0.4 * ((1.0 / std::cos(kPi / 12.0) + 1.0) * (tb / 2.0) * tp - ta)),
              1e-14);
  EXPECT_NEAR(w.c2, 3.0 - 1.0 / 3.0, 1e-14);
  EXPECT_NEAR(w.c3, 9.0 * (3.0 + 0.4 * tp) - 1.0 / 3.0, 1e-13);
}

TEST(SandWedge, FactorTablesInterpolateAndExtend) {
  struct Case {
    double r;
    SandFactor table;
    double value;
  };
  const Case cases[] = {
      {0.0, SandFactor::kAStatic, double(2.83f)},
      {0.25, SandFactor::kAStatic, (double(2.83f) + double(2.48f)) / 2},
      {3.5, SandFactor::kBCyclic, (double(0.7f) + double(0.55f)) / 2},
      {6.0, SandFactor::kACyclic, double(0.88f)},
      {8.0, SandFactor::kBStatic, double(0.5f)},  // the last segment is flat
      {-0.5, SandFactor::kAStatic, double(2.83f) + (double(2.83f) - double(2.48f))},
      {1.0, SandFactor::kBStatic, double(1.54f)},
  };
  for (const Case& c : cases) EXPECT_NEAR(SandFactorLookup(c.r, c.table), c.value, 1e-15) << c.r;
}

TEST(ClayFactors, AsAndAcAgainstTheDepthRatio) {
  struct Case {
    double r, as, ac;
  };
  const Case cases[] = {
      {0.0, double(0.223f), double(0.2f)},
      {0.5, (double(0.223f) + double(0.46f)) / 2, (double(0.2f) + double(0.29f)) / 2},
      {2.0, double(0.55f), double(0.3f)},
      {4.5, double(0.6f), double(0.3f)},
      {9.0, double(0.6f), double(0.3f)},
      {-1.0, 2 * double(0.223f) - double(0.46f), 2 * double(0.2f) - double(0.29f)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ClayFactorAs(c.r), c.as, 1e-15) << c.r;
    EXPECT_NEAR(ClayFactorAc(c.r), c.ac, 1e-15) << c.r;
  }
}

}  // namespace
}  // namespace korva::soil
