#include "pile/section_rigidity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "run/run.h"

namespace korva::pile {
namespace {

// Moment-curvature curve (0,0), (100, 0.001), (150, 0.003), (160, 0.01), moments times `scale`.
model::MomentCurvatureCurve Curve(double axial, double scale) {
  model::MomentCurvatureCurve c;
  c.axial_load = axial;
  const double m[] = {0.0, 100.0, 150.0, 160.0};
  const double phi[] = {0.0, 0.001, 0.003, 0.01};
  for (int i = 0; i < 4; ++i) c.points.push_back({scale * m[i], phi[i]});
  return c;
}

model::MomentCurvatureSet ThreeCurves() {
  model::MomentCurvatureSet s;
  s.curves = {Curve(0.0, 1.0), Curve(100.0, 2.0), Curve(200.0, 3.0)};
  return s;
}

TEST(NonlinearRigidity, SecantOfOneCurveAtItsKeyCurvatures) {
  const model::MomentCurvatureCurve c = Curve(0.0, 1.0);
  struct Case {
    double phi, ei;
  };
  const Case cases[] = {
      {0.0, 100.0 / 0.001},        // zero curvature: slope of the first segment
      {0.0005, 50.0 / 0.0005},     // inside the first segment (same slope)
      {0.001, 100.0 / 0.001},      // on a point
      {0.002, 125.0 / 0.002},      // secant of the interpolated moment
      {0.01, 160.0 / 0.01},        // the last point
      {0.02, 0.5 * 160.0 / 0.01},  // twice the last curvature: half the last secant
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.phi);
    double ei = 0.0;
    ASSERT_TRUE(CurveSecantRigidity(c, k.phi, ei));
    EXPECT_NEAR(ei, k.ei, 1e-9 * k.ei);
  }
  model::MomentCurvatureCurve one;
  one.points = {{0.0, 0.0}};
  double ei = -1.0;
  EXPECT_FALSE(CurveSecantRigidity(one, 0.0, ei));
  EXPECT_EQ(ei, -1.0);
}

TEST(NonlinearRigidity, TheAxialForceChoosesAndBlendsTheCurves) {
  const model::MomentCurvatureSet set = ThreeCurves();
  const double ei1 = 100.0 / 0.001;  // curve 1 at zero curvature
  struct Case {
    double axial;
    int32_t bracket;
    double ei;
  };
  const Case cases[] = {
      {-50.0, 0, ei1},  // below the first axial load: the first curve, no extrapolation
      {0.0, 0, ei1},         {50.0, 0, 1.5 * ei1},  // halfway between curves 1 and 2
      {100.0, 1, 2.0 * ei1},                        // exactly the axial load of curve 2: curve 2
      {150.0, 1, 2.5 * ei1}, {200.0, 2, 3.0 * ei1},
      {500.0, 2, 3.0 * ei1},  // above the last: the last curve
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.axial);
    EXPECT_EQ(BracketingCurve(set, k.axial), k.bracket);
    double ei = 0.0;
    ASSERT_TRUE(SetSecantRigidity(set, 0.0, k.axial, ei));
    EXPECT_NEAR(ei, k.ei, 1e-9 * k.ei);
  }
}

TEST(NonlinearRigidity, UpdateReplacesTheRealNodesOfOnePlane) {
  run::Run run;
  model::CrossSection cs;
  cs.dimensions[model::kDiameter] = 1.0;
  cs.properties[model::kIz] = cs.properties[model::kIy] = 1.0;
  run.model.cross_sections.push_back(cs);
  model::PileProperty p;
  p.increments = 4;
  p.length = 8.0;
  p.e = 1.0;
  p.sections.push_back({0.0, 8.0, 1, /*nlei_y=*/1, /*nlei_z=*/0});
  run.model.properties.push_back(p);
  PrepareSectionStiffness(run);
  const std::vector<model::MomentCurvatureSet> sets = {ThreeCurves()};

  // Deflections of constant curvature 0.002: y = 0.5 phi x^2 at solver index m (x = (m-4) h).
  const int n = 4;
  const double h = 2.0;
  std::array<double, 12> y{};
  for (int m = 3; m <= n + 5; ++m) y[m] = 0.5 * 0.002 * ((m - 4) * h) * ((m - 4) * h);
  std::array<double, 12> ei_y{}, ei_z{};
  ei_y.fill(7.0);
  ei_z.fill(7.0);
  UpdateNonlinearEI(run.State<SectionTable>(), sets, 1, Plane::kY, n, h, 0.0, y, ei_y);
  UpdateNonlinearEI(run.State<SectionTable>(), sets, 1, Plane::kZ, n, h, 0.0, y, ei_z);
  for (int m = 4; m <= n + 4; ++m) {
    EXPECT_NEAR(ei_y[m], 125.0 / 0.002, 1e-6) << m;
    EXPECT_EQ(ei_z[m], 7.0) << m;  // set 0: the section keeps its rigidity
  }
  EXPECT_EQ(ei_y[3], 7.0);
  EXPECT_EQ(ei_y[n + 5], 7.0);

  // A straight pile (zero curvature) under an axial force halfway between curves 1 and 2: the
  // slopes of their first segments, blended in the axial force.
  for (int m = 3; m <= n + 5; ++m) y[m] = 0.01 * (m - 4) * h;
  ei_y.fill(7.0);
  UpdateNonlinearEI(run.State<SectionTable>(), sets, 1, Plane::kY, n, h, 50.0, y, ei_y);
  for (int m = 4; m <= n + 4; ++m) EXPECT_NEAR(ei_y[m], 1.5 * 100.0 / 0.001, 1e-6) << m;
}

TEST(SectionStress, StressAndDemandToCapacityRatios) {
  run::Run run;
  model::CrossSection cs;
  cs.dimensions[model::kDiameter] = 2.0;
  cs.properties[model::kArea] = 10.0;
  cs.properties[model::kIz] = 100.0;
  cs.properties[model::kIy] = 200.0;
  cs.properties[model::kMn] = 1000.0;
  cs.properties[model::kVn] = 500.0;
  run.model.cross_sections.push_back(cs);
  cs.properties[model::kMn] = 0.0;  // a second cross section without capacities
  cs.properties[model::kVn] = 0.0;
  run.model.cross_sections.push_back(cs);
  model::PileProperty p;
  p.increments = 10;
  p.length = 10.0;
  p.e = 1.0;
  p.sections.push_back({0.0, 5.0, 1, 0, 0});
  p.sections.push_back({5.0, 10.0, 2, 0, 0});
  run.model.properties.push_back(p);
  PrepareSectionStiffness(run);
  const SectionTable& t = run.State<SectionTable>();

  // sigma = |P|/A + sqrt((My w/2Iz)^2 + (Mz w/2Iy)^2) = 5 + sqrt(3^2 + 2^2).
  StressAndRatios r =
      SectionStressAndRatios(t, 1, 1.0, -50.0, 300.0, -400.0, 30.0, -40.0, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(r.stress, 5.0 + std::sqrt(13.0));
  EXPECT_DOUBLE_EQ(r.bending_ratio, 0.5);  // a load case: sqrt(My^2 + Mz^2)/Mn
  EXPECT_DOUBLE_EQ(r.shear_ratio, 0.1);
  r = SectionStressAndRatios(t, 1, 1.0, -50.0, 300.0, -400.0, 30.0, -40.0, 0.5, 0.8);
  EXPECT_DOUBLE_EQ(r.bending_ratio, 1.0);
  EXPECT_DOUBLE_EQ(r.shear_ratio, 0.125);
  // Mn = 0 and Vn = 0: both ratios 0 at every node of that section.
  r = SectionStressAndRatios(t, 1, 7.0, -50.0, 300.0, -400.0, 30.0, -40.0, 1.0, 1.0);
  EXPECT_EQ(r.bending_ratio, 0.0);
  EXPECT_EQ(r.shear_ratio, 0.0);
  EXPECT_DOUBLE_EQ(r.stress, 5.0 + std::sqrt(13.0));
}

}  // namespace
}  // namespace korva::pile
