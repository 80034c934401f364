// The finite-difference beam-column of one plane, against the closed-form solution of a long
// elastic beam on a uniform Winkler foundation (Hetenyi), and the head and tip conditions.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/project_model.h"
#include "pile/lateral_pile.h"

namespace korva::pile {
namespace {

// One plane of a pile of length L in n increments, uniform EI, uniform soil modulus k at every
// real node, no axial force: one solve.
struct Beam {
  double ei = 1.0e6, k = 400.0, length = 0.0;
  int32_t n = 0;
  double axial = 0.0;
  LateralPlane plane;
  SolverArray es{};
  double h() const { return length / n; }

  void Solve(const HeadCondition& head) {
    for (int32_t m = 3; m <= n + 6; ++m) plane.ei[m] = ei;
    for (int32_t m = kHeadIndex; m <= n + 4; ++m) es[m] = k;
    SetHeadRows(plane, head, h());
    SolveBeamColumn(plane, es, n, h(), axial);
    ComputePlaneResults(plane, es, n, h(), axial);
  }
};

// beta = (k / 4EI)^(1/4): with EI = 1.0E6 and k = 400, beta = 0.1 (per unit length).
constexpr double kBeta = 0.1;

// Closed form for a semi-infinite beam with the head deflection y0:
//   free head (no moment):  H = 2 EI beta^3 y0,  M = 0
//   fixed head (no slope):  H = 4 EI beta^3 y0,  M = 2 EI beta^2 y0 (M = -EI y'')
// A pile of length 100 has beta L = 10: its tip is far enough for the long-pile solution.
TEST(LateralBeamColumn, LongPileOnWinklerFoundationMatchesClosedForm) {
  const double y0 = 0.5;
  const double ei = 1.0e6;
  struct Case {
    const char* what;
    HeadCondition head;
    double shear, moment;
  };
  const Case cases[] = {
      {"PIN", {model::kConnectPin, y0, 0.0, 0.0}, 2 * ei * std::pow(kBeta, 3) * y0, 0.0},
      {"FIX",
       {model::kConnectFix, y0, 0.0, 0.0},
       4 * ei * std::pow(kBeta, 3) * y0,
       2 * ei * kBeta * kBeta * y0},
  };
  for (const Case& c : cases) {
    double previous_error = 1.0e300;
    for (int32_t n : {20, 40, 80}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", N = " << n);
      Beam beam;
      beam.length = 100.0;
      beam.n = n;
      beam.Solve(c.head);
      const LateralPlane& p = beam.plane;
      EXPECT_DOUBLE_EQ(p.y[kHeadIndex], y0);
      // The finite-difference error goes with (beta h)^2: 0.25, 0.0625, 0.015625 (about a
      // quarter of it here), so it falls by about 4 each time the increments double.
      const double bh2 = std::pow(kBeta * beam.h(), 2);
      const double shear_error = std::abs(p.head_force - c.shear) / c.shear;
      EXPECT_LT(shear_error, 0.3 * bh2);
      const double moment_scale = c.shear / (2.0 * kBeta);  // the fixed-head moment
      EXPECT_LT(std::abs(p.moment[kHeadIndex] - c.moment), 0.6 * bh2 * moment_scale);
      EXPECT_LT(shear_error, previous_error / 3.0);
      previous_error = shear_error;
    }
  }
}

// The deflected shape along the pile, not only the head values: the free head follows
// y = y0 e^(-beta x) cos(beta x).
TEST(LateralBeamColumn, FreeHeadDeflectionFollowsTheDecayingWave) {
  Beam beam;
  beam.length = 100.0;
  beam.n = 100;
  beam.Solve({model::kConnectPin, 1.0, 0.0, 0.0});
  for (int32_t j : {1, 6, 11, 21, 31, 41}) {
    const double x = (j - 1) * beam.h();
    EXPECT_NEAR(beam.plane.y[j + 3], std::exp(-kBeta * x) * std::cos(kBeta * x), 0.01) << x;
  }
}

// Head conditions: PIN has no moment, FIX has the slope -theta, RES lies between them and goes
// to PIN for kr = 0 and to FIX for a very stiff spring.
TEST(LateralBeamColumn, HeadConditions) {
  const double y0 = 0.2, theta = 0.003;
  auto solve = [&](int32_t connect, double kr) {
    Beam beam;
    beam.length = 100.0;
    beam.n = 50;
    beam.Solve({connect, y0, theta, kr});
    return beam;
  };
  const Beam pin = solve(model::kConnectPin, 0.0);
  const Beam fix = solve(model::kConnectFix, 0.0);
  const double scale = std::abs(fix.plane.moment[kHeadIndex]);
  EXPECT_NEAR(pin.plane.moment[kHeadIndex], 0.0, 1e-12 * scale);
  EXPECT_NEAR(fix.plane.slope[kHeadIndex], -theta, 1e-15);

  const Beam free_spring = solve(model::kConnectRes, 0.0);
  for (int32_t m = 1; m <= 56; ++m) {
    EXPECT_NEAR(free_spring.plane.y[m], pin.plane.y[m], 1e-14) << m;
  }
  const Beam stiff_spring = solve(model::kConnectRes, 1.0e15);
  EXPECT_NEAR(stiff_spring.plane.slope[kHeadIndex], -theta, 1e-8);
  EXPECT_NEAR(stiff_spring.plane.moment[kHeadIndex], fix.plane.moment[kHeadIndex], 1e-6 * scale);
  EXPECT_NEAR(stiff_spring.plane.head_force, fix.plane.head_force,
              1e-6 * std::abs(fix.plane.head_force));

  // A moderate spring: its moment is kr times the rotation of the head against the cap.
  const double kr = 1.0e5;
  const Beam spring = solve(model::kConnectRes, kr);
  EXPECT_NEAR(-spring.plane.moment[kHeadIndex], kr * (spring.plane.slope[kHeadIndex] + theta),
              1e-9 * scale);
  EXPECT_GT(spring.plane.head_force, pin.plane.head_force);
  EXPECT_LT(spring.plane.head_force, fix.plane.head_force);
}

// The tip carries no moment, and the head force balances the soil reaction (trapezoidal rule)
// and the distributed load (full h at every node, so a uniform load over the whole pile counts
// (N + 1) h q). Summing the difference equations from the tip up to the head gives the shear that
// they carry into the head exactly: the shear half an increment below the head plus the head's
// half increment of reaction minus load, and the reaction minus the trapezoidal load; the head
// force differs from that by the half increments of load at the head and at the tip.
TEST(LateralBeamColumn, TipIsFreeAndTheHeadForceBalancesReactionAndLoad) {
  for (double q : {0.0, -3.0, 5.0}) {
    SCOPED_TRACE(q);
    Beam beam;
    beam.length = 60.0;
    beam.n = 30;
    for (int32_t m = kHeadIndex; m <= beam.n + 4; ++m) beam.plane.q[m] = q;
    // Soil that grows with depth, and none at the head node.
    for (int32_t m = kHeadIndex; m <= beam.n + 4; ++m) beam.es[m] = 20.0 * (m - kHeadIndex);
    for (int32_t m = 3; m <= beam.n + 6; ++m) beam.plane.ei[m] = beam.ei;
    const double h = beam.h();
    SetHeadRows(beam.plane, {model::kConnectFix, 0.4, 0.0, 0.0}, h);
    SolveBeamColumn(beam.plane, beam.es, beam.n, h, 0.0);
    ComputePlaneResults(beam.plane, beam.es, beam.n, h, 0.0);
    const LateralPlane& p = beam.plane;

    const double head_moment = std::abs(p.moment[kHeadIndex]);
    EXPECT_NEAR(p.moment[beam.n + 4], 0.0, 1e-10 * head_moment);

    double reaction = 0.0;
    for (int32_t m = kHeadIndex; m <= beam.n + 4; ++m) {
      reaction += ((m == kHeadIndex || m == beam.n + 4) ? 0.5 : 1.0) * h * p.reaction[m];
    }
    EXPECT_NEAR(p.head_force, reaction - (beam.n + 1) * h * q, 1e-9 * std::abs(reaction));
    const double carried = p.shear[kHeadIndex] + 0.5 * h * (p.reaction[kHeadIndex] - q);
    EXPECT_NEAR(p.head_force, carried - 0.5 * h * (q + q), 1e-9 * std::abs(p.shear[kHeadIndex]));
  }
}

// A zero pivot leaves a zero row, and a tip without rigidity leaves the imaginary tip
// deflections at 0, instead of dividing by zero.
TEST(LateralBeamColumn, ZeroPivotGivesAZeroRow) {
  LateralPlane plane;
  SolverArray es{};
  const int32_t n = 4;
  // No rigidity and no soil: every pivot is 0.
  SetHeadRows(plane, {model::kConnectPin, 1.0, 0.0, 0.0}, 1.0);
  SolveBeamColumn(plane, es, n, 1.0, 0.0);
  for (int32_t m = 5; m <= n + 5; ++m) {
    EXPECT_EQ(plane.a[m], 0.0);
    EXPECT_EQ(plane.b[m], 0.0);
    EXPECT_EQ(plane.c[m], 0.0);
  }
  EXPECT_EQ(plane.y[kHeadIndex], 1.0);
  for (int32_t m = 5; m <= n + 7; ++m) EXPECT_EQ(plane.y[m], 0.0) << m;
}

}  // namespace
}  // namespace korva::pile
