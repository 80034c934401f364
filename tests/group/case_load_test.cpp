#include "group/case_load.h"

#include <gtest/gtest.h>

namespace korva::group {
namespace {

model::ConcentratedLoad Load(double fx, double fy, double fz, double mx, double my, double mz,
                             double x, double y, double z) {
  model::ConcentratedLoad l;
  l.force_x = fx;
  l.force_y = fy;
  l.force_z = fz;
  l.moment_x = mx;
  l.moment_y = my;
  l.moment_z = mz;
  l.coord_x = x;
  l.coord_y = y;
  l.coord_z = z;
  return l;
}

model::ProjectModel ModelWithCase(int analysis_type, double scale,
                                  std::vector<model::ConcentratedLoad> loads) {
  model::ProjectModel m;
  m.control.analysis_type = analysis_type;
  model::LoadCase c;
  c.scale = scale;
  c.concentrated_loads = std::move(loads);
  m.load_cases.push_back(c);
  return m;
}

TEST(CaseLoadAtOrigin, SpaceLoadsCarryTheMomentsOfTheirLeverArms) {
  // Two loads at different points; the moments at the origin are M + r x F, written out.
  const auto m = ModelWithCase(
      3, 1.0, {Load(100, 20, -30, 5, 6, 7, 2, 3, 4), Load(-10, 0, 40, 0, 0, -1, -1, 0.5, 2)});
  const CapLoad p = CaseLoadAtOrigin(m, 1);
  // r x F = (y Fz - z Fy, z Fx - x Fz, x Fy - y Fx)
  const double m1x = 5 + (3 * -30 - 4 * 20), m1y = 6 + (4 * 100 - 2 * -30),
               m1z = 7 + (2 * 20 - 3 * 100);
  const double m2x = 0 + (0.5 * 40 - 2 * 0), m2y = 0 + (2 * -10 - (-1) * 40),
               m2z = -1 + ((-1) * 0 - 0.5 * -10);
  const CapLoad expected = {90, 20, 10, m1x + m2x, m1y + m2y, m1z + m2z};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(p[i], expected[i]) << "DOF " << i + 1;
}

TEST(CaseLoadAtOrigin, VerticalLoadOffAlongYGivesMinusYTimesForceAboutZ) {
  const auto m = ModelWithCase(3, 1.0, {Load(500, 0, 0, 0, 0, 0, 0, 2.5, 0)});
  const CapLoad p = CaseLoadAtOrigin(m, 1);
  EXPECT_DOUBLE_EQ(p[0], 500);
  EXPECT_DOUBLE_EQ(p[5], -2.5 * 500);
  EXPECT_DOUBLE_EQ(p[3], 0);
  EXPECT_DOUBLE_EQ(p[4], 0);
}

TEST(CaseLoadAtOrigin, ScaleFactorMultipliesTheWholeLoad) {
  const auto m = ModelWithCase(3, 1.5, {Load(10, 2, 3, 0, 0, 0, 1, 1, 1)});
  const CapLoad p = CaseLoadAtOrigin(m, 1);
  EXPECT_DOUBLE_EQ(p[0], 15);
  EXPECT_DOUBLE_EQ(p[1], 3);
  EXPECT_DOUBLE_EQ(p[2], 4.5);
  EXPECT_DOUBLE_EQ(p[5], 1.5 * (1 * 2 - 1 * 10));
}

TEST(CaseLoadAtOrigin, PlaneKeepsVerticalHorizontalAndMomentAboutZ) {
  // The Z force, the moments about X and Y and COORD Z take no part in a plane analysis.
  const auto m = ModelWithCase(2, 2.0, {Load(100, 10, 999, 888, 777, 4, 1.5, -2, 66)});
  const CapLoad p = CaseLoadAtOrigin(m, 1);
  EXPECT_DOUBLE_EQ(p[0], 200);
  EXPECT_DOUBLE_EQ(p[1], 20);
  EXPECT_DOUBLE_EQ(p[2], 2.0 * (4 + 1.5 * 10 - (-2) * 100));
  EXPECT_DOUBLE_EQ(p[3], 0);
  EXPECT_DOUBLE_EQ(p[4], 0);
  EXPECT_DOUBLE_EQ(p[5], 0);
}

TEST(CaseLoadAtOrigin, CaseWithoutLoadsOrMissingCaseGivesZero) {
  const auto m = ModelWithCase(3, 1.0, {});
  for (int number : {1, 0, 2, -1}) {
    const CapLoad p = CaseLoadAtOrigin(m, number);
    for (double v : p) EXPECT_EQ(v, 0.0) << "case " << number;
  }
}

}  // namespace
}  // namespace korva::group
