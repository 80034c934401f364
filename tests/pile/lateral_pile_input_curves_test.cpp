// A pile that takes all its p-y curves from the input, through the lateral pile solver.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <utility>

#include "lateral_test_model.h"
#include "soil/user_py_curves.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

// A set of straight curves p = es y at X = 0 and X = `deepest`.
model::UserPySet StraightCurves(double es, double deepest) {
  model::UserPySet set;
  for (double x : {0.0, deepest}) {
    model::UserPyCurve c;
    c.x = x;
    c.points = {{0.0, 0.0}, {es * 100.0, 100.0}};
    set.curves.push_back(c);
  }
  return set;
}

TEST(LateralPileOnInputCurves, ALongPileOnConstantSpringsMatchesTheBeamOnElasticFoundation) {
  // Es = 1000 psi along the whole pile: a free (pinned) head pushed by y0 takes
  // H = y0 Es / (2 beta), beta = (Es / 4 EI)^(1/4) = 0.0076252 /in (beta L = 4.6: a long pile).
  LateralModel t;
  t.run.model.control.user_py_curves = 1;
  t.run.model.user_py_sets = {StraightCurves(1000.0, 1200.0)};
  t.Pile().py_curve = 1;
  t.Prepare();
  const double y0 = 0.5;
  const LateralResult r = t.Analyse({.uy = y0});
  ASSERT_EQ(r.status, 0);
  ASSERT_TRUE(t.State().converged);
  EXPECT_FALSE(t.not_converged);
  const double beta = std::pow(1000.0 / (4.0 * 29.0e6 * 2550.0), 0.25);
  EXPECT_NEAR(std::abs(r.vy), y0 * 1000.0 / (2.0 * beta), 0.01 * y0 * 1000.0 / (2.0 * beta));
  for (int32_t m = kHeadIndex; m <= t.State().n + 4; ++m) {
    EXPECT_NEAR(t.State().es[m], 1000.0, 1e-6) << "index " << m;
  }
}

// Closed-form head response of an elastic pile of finite length L on a uniform Winkler
// foundation (EI y'''' + k y = 0, Hetenyi): y = e^(beta x) (C1 cos + C2 sin)(beta x) +
// e^(-beta x) (C3 cos + C4 sin)(beta x), beta = (k / 4 EI)^(1/4), with the head deflection y0, no
// moment (free head) or no slope (fixed head) at the head, and neither moment nor shear at the
// tip. Returns the head force EI y'''(0) (the integral of k y along the pile) and the head moment
// -EI y''(0).
std::pair<double, double> WinklerPileHead(double ei, double k, double length, double y0,
                                          bool fixed_head) {
  using Complex = std::complex<double>;
  const double beta = std::pow(k / (4.0 * ei), 0.25);
  // The four solutions are the real and imaginary parts of e^(r x) for r = (1 + i) beta (scaled
  // by e^(-beta L) so that nothing overflows) and r = (-1 + i) beta; their n-th derivative is
  // r^n e^(r x).
  const Complex roots[2] = {Complex(beta, beta), Complex(-beta, beta)};
  const double scale[2] = {std::exp(-beta * length), 1.0};
  auto derivative = [&](int32_t basis, int32_t order, double x) {
    const int32_t r = basis / 2;
    const Complex v = scale[r] * std::pow(roots[r], order) * std::exp(roots[r] * x);
    return basis % 2 == 0 ? v.real() : v.imag();
  };
  // Rows (order of the derivative, x): y(0) = y0; y''(0) = 0 or y'(0) = 0; y''(L) = 0;
  // y'''(L) = 0.
  const std::array<std::pair<int32_t, double>, 4> rows = {
      {{0, 0.0}, {fixed_head ? 1 : 2, 0.0}, {2, length}, {3, length}}};
  std::array<std::array<double, 5>, 4> a{};
  for (int32_t i = 0; i < 4; ++i) {
    for (int32_t j = 0; j < 4; ++j) a[i][j] = derivative(j, rows[i].first, rows[i].second);
  }
  a[0][4] = y0;
  for (int32_t c = 0; c < 4; ++c) {  // Gauss-Jordan elimination with partial pivoting
    int32_t pivot = c;
    for (int32_t i = c + 1; i < 4; ++i) {
      if (std::abs(a[i][c]) > std::abs(a[pivot][c])) pivot = i;
    }
    std::swap(a[c], a[pivot]);
    for (int32_t i = 0; i < 4; ++i) {
      if (i == c) continue;
      const double f = a[i][c] / a[c][c];
      for (int32_t j = c; j < 5; ++j) a[i][j] -= f * a[c][j];
    }
  }
  double y2 = 0.0, y3 = 0.0;
  for (int32_t j = 0; j < 4; ++j) {
    const double coefficient = a[j][4] / a[j][j];
    y2 += coefficient * derivative(j, 2, 0.0);
    y3 += coefficient * derivative(j, 3, 0.0);
  }
  return {ei * y3, -ei * y2};
}

// An elastic pile on straight input p-y curves (a constant modulus k along the whole pile) pushed
// sideways at the head, free ("PIN") and fixed ("FIX"): the head force and head moment lie within
// the finite-difference error of the beam on an elastic foundation, the error falls as the
// increments grow (about fourfold each time they double), and the shear the pile carries at its
// head (the forward difference of the moment) comes to the integrated soil reaction with an error
// that halves each time.
TEST(LateralPileOnInputCurves, WinklerPileHeadConvergesToTheClosedForm) {
  const double ei = 29.0e6 * 2550.0, k = 1000.0, length = 600.0, y0 = 0.5;
  const double beta = std::pow(k / (4.0 * ei), 0.25);  // 0.0076252 /in; beta L = 4.6
  for (const bool fixed : {false, true}) {
    const auto [force, moment] = WinklerPileHead(ei, k, length, y0, fixed);
    // A long pile: the head force is close to the semi-infinite 2 EI beta^3 y0 (free head) or
    // 4 EI beta^3 y0 (fixed head), the fixed-head moment to 2 EI beta^2 y0.
    EXPECT_NEAR(force, (fixed ? 4.0 : 2.0) * ei * std::pow(beta, 3) * y0, 0.02 * force);
    const double moment_scale = 2.0 * ei * beta * beta * y0;
    EXPECT_NEAR(moment, fixed ? moment_scale : 0.0, 0.02 * moment_scale);
    double previous_force_error = 0.0, previous_moment_error = 0.0, previous_shear_error = 0.0;
    for (int32_t n : {25, 50, 100}) {
      SCOPED_TRACE(::testing::Message() << (fixed ? "FIX" : "PIN") << ", N = " << n);
      LateralModel t(length, n);
      t.run.model.control.user_py_curves = 1;
      t.run.model.user_py_sets = {StraightCurves(k, 1200.0)};
      t.Pile().py_curve = 1;
      t.Pile().connect_y = fixed ? model::kConnectFix : model::kConnectPin;
      t.Prepare();
      const LateralResult r = t.Analyse({.uy = y0});
      const LateralPileState& s = t.State();
      ASSERT_EQ(r.status, 0);
      ASSERT_TRUE(s.converged);
      EXPECT_EQ(s.iterations, 2);  // the moduli do not change: the second solve settles
      const double bh2 = std::pow(beta * s.h, 2);  // 0.034, 0.0084, 0.0021
      const double force_error = std::abs(r.vy - force) / force;
      const double moment_error = std::abs(r.my - moment) / moment_scale;
      const double shear_error = std::abs(s.plane_y.shear[kHeadIndex] - r.vy) / force;
      EXPECT_LT(force_error, bh2);
      EXPECT_LT(moment_error, bh2);
      EXPECT_LT(shear_error, 2.0 * beta * s.h);
      if (n > 25) {
        EXPECT_LT(force_error, previous_force_error / 3.0);
        if (fixed) {
          EXPECT_LT(moment_error, previous_moment_error / 3.0);
        }
        EXPECT_LT(shear_error, previous_shear_error / 1.8);
      }
      previous_force_error = force_error;
      previous_moment_error = moment_error;
      previous_shear_error = shear_error;
      EXPECT_NEAR(s.plane_y.moment[n + 4], 0.0, 1e-9 * moment_scale);  // no moment at the tip
    }
  }
}

// Moment-curvature curves that are straight lines at half the elastic rigidity of the section:
// after the first solve every real node takes the secant rigidity of the curve, and the pile then
// settles on the beam on an elastic foundation of that rigidity (the third solve repeats the
// second). The indices above the head and below the tip keep the section rigidity.
TEST(LateralPileOnInputCurves, StraightMomentCurvatureCurvesGiveTheSofterBeam) {
  const double section_ei = 29.0e6 * 2550.0, ei = 0.5 * section_ei, k = 1000.0, y0 = 0.5;
  const double beta = std::pow(k / (4.0 * ei), 0.25);
  const int32_t n = 50;
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "FIX" : "PIN");
    LateralModel t(600.0, n);
    t.run.model.control.user_py_curves = 1;
    t.run.model.user_py_sets = {StraightCurves(k, 1200.0)};
    t.Pile().py_curve = 1;
    t.Pile().connect_y = fixed ? model::kConnectFix : model::kConnectPin;
    model::MomentCurvatureCurve curve;
    curve.points = {{0.0, 0.0}, {ei * 1.0e-2, 1.0e-2}};
    t.run.model.moment_curvature_sets = {{{curve}}};
    t.run.model.control.user_moment_curvature = 1;
    t.run.model.properties[0].sections[0].nlei_y = 1;
    t.Prepare();
    const LateralResult r = t.Analyse({.uy = y0});
    const LateralPileState& s = t.State();
    ASSERT_TRUE(s.converged);
    EXPECT_EQ(s.iterations, 3);
    for (int32_t m = kHeadIndex; m <= n + 4; ++m) EXPECT_DOUBLE_EQ(s.plane_y.ei[m], ei) << m;
    EXPECT_EQ(s.plane_y.ei[3], section_ei);
    EXPECT_EQ(s.plane_y.ei[n + 5], section_ei);
    EXPECT_EQ(s.plane_z.ei[kHeadIndex], section_ei);  // plane z names no set

    const auto [force, moment] = WinklerPileHead(ei, k, 600.0, y0, fixed);
    const double bh2 = std::pow(beta * s.h, 2);
    EXPECT_LT(std::abs(r.vy - force) / force, bh2);
    EXPECT_LT(std::abs(r.my - moment) / (2.0 * ei * beta * beta * y0), bh2);
    // The elastic section would carry a clearly larger head force.
    EXPECT_GT(WinklerPileHead(section_ei, k, 600.0, y0, fixed).first, 1.15 * r.vy);
  }
}

TEST(LateralPileOnInputCurves, CurvesEndingAboveTheTipVoidTheEvaluation) {
  LateralModel t;
  t.run.model.control.user_py_curves = 1;
  t.run.model.user_py_sets = {StraightCurves(1000.0, 300.0)};  // the pile reaches 600 in
  t.Pile().py_curve = 1;
  t.Prepare();
  const LateralResult r = t.Analyse({.uy = 0.5});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(t.not_converged);
  EXPECT_NE(t.run.output_report.Text().find("  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"),
            std::string::npos);
}

}  // namespace
}  // namespace korva::pile
