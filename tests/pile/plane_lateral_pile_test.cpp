// The lateral pile solver in its plane mode (a row of the plane analysis): one plane against the
// space solver's plane y with nothing in plane z, the head slope that a "FIX" head takes from the
// cap, and the one-plane stress and ratios.

#include <gtest/gtest.h>

#include <cmath>

#include "lateral_test_model.h"
#include "pile/lateral_pile.h"
#include "plane/row_response.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

LateralResult AnalysePlaneRow(LateralModel& t, double ul, double phi, double pa) {
  const PileContext ctx = PileContextFor(t.run, 1);
  LateralResult r = plane::PlanePileAnalysis(ctx, ul, phi, pa, t.ws);
  r.messages.WriteTo(t.run);
  return r;
}

TEST(PlaneLateralPile, OnePlaneSolvesAsPlaneYOfTheSpaceSolver) {
  // A fixed head in soft clay, moved 0.4 in and turned by 2E-3 with an axial force: the plane
  // row starts from other moduli but settles on the same deflections.
  LateralModel t;
  t.Pile().connect_y = t.Pile().connect_z = model::kConnectFix;
  t.Control().tol_deflection = 1.0e-9;
  t.Prepare();
  const double ul = 0.4, phi = 2.0e-3, pa = 2.0e5;
  const LateralResult space = t.Analyse({.uy = ul, .theta_y = -phi, .axial = pa});
  ASSERT_EQ(space.status, 0);
  const LateralPileState in_space = t.State();
  const LateralResult plane = AnalysePlaneRow(t, ul, phi, pa);
  ASSERT_EQ(plane.status, 0);
  const LateralPileState& s = t.State();
  ASSERT_TRUE(s.converged);
  for (int32_t m = kHeadIndex; m <= s.n + 4; ++m) {
    EXPECT_NEAR(s.plane_y.y[m], in_space.plane_y.y[m], 1e-8) << m;
    EXPECT_EQ(s.plane_z.y[m], 0.0);
    EXPECT_EQ(s.plane_z.ei[m], 0.0);  // plane z is not set up
  }
  EXPECT_NEAR(plane.vy, space.vy, 1e-6 * std::abs(space.vy));
  EXPECT_NEAR(plane.my, space.my, 1e-6 * std::abs(space.my));
  EXPECT_EQ(plane.vz, 0.0);
  EXPECT_EQ(plane.mz, 0.0);
  // The cap turns the "FIX" head: its slope dy/dx is the rotation phi.
  EXPECT_NEAR((s.plane_y.y[kHeadIndex + 1] - s.plane_y.y[kHeadIndex - 1]) / (2.0 * s.h), phi,
              1e-12);
}

TEST(PlaneLateralPile, TheStressAndRatiosOfOnePlane) {
  LateralModel t;
  t.Pile().connect_y = model::kConnectFix;
  t.Prepare();
  const double pa = -1.5e5;  // pull-out: the stress takes its magnitude
  const LateralResult r = AnalysePlaneRow(t, 0.3, 0.0, pa);
  ASSERT_EQ(r.status, 0);
  const LateralPileState& s = t.State();
  // Pipe 24 in: AREA 37.1, Iz 2550, Mn 1.2E7, Vn 6.0E5 (lateral_test_model.h).
  for (int32_t m : {kHeadIndex, kHeadIndex + 10, s.n + 4}) {
    const double moment = s.plane_y.moment[m], shear = s.plane_y.shear[m];
    EXPECT_NEAR(s.stress[m], 1.5e5 / 37.1 + std::abs(moment) * 24.0 / (2.0 * 2550.0),
                1e-12 * s.stress[m]);
    EXPECT_NEAR(s.bending_ratio[m], std::abs(moment) / 1.2e7, 1e-15);
    EXPECT_NEAR(s.shear_ratio[m], std::abs(shear) / 6.0e5, 1e-15);
  }
  EXPECT_EQ(s.head_stress, s.stress[kHeadIndex]);
}

}  // namespace
}  // namespace korva::pile
