// The row transform against the rigid-body motion of the cap and the statics of a force at the
// head, and the cofactor solve against elimination.

#include "plane/row_transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korva::plane {
namespace {

TEST(RowTransform, HeadMotionAndHeadForcesOfBatteredRows) {
  struct Row {
    double vert, hor, degrees;
  };
  const double pi = 2.0 * std::asin(1.0);
  const Row rows[] = {{0.0, 0.0, 0.0}, {6.0, -48.0, -15.0}, {-3.0, 30.0, 20.0}, {0.0, 12.0, 90.0}};
  const Vec3 u = {0.02, -0.05, 1.5e-3};   // UV, UH, Utheta
  const Vec3 f = {1.0e5, -2.0e3, 4.0e4};  // axial force, lateral force, moment at the head
  for (const Row& r : rows) {
    SCOPED_TRACE(r.degrees);
    const double a = r.degrees * pi / 180.0;
    const Mat3 t = RowTransform(r.vert, r.hor, a);
    // The head of a rigid cap that turns by Utheta about the origin (X down, Y across):
    // X moves by UV - HOR Utheta, Y by UH + VERT Utheta; then into the row's axes.
    const double hx = u[0] - r.hor * u[2], hy = u[1] + r.vert * u[2];
    const Vec3 local = ApplyTransposed(t, u);
    EXPECT_NEAR(local[0], std::cos(a) * hx + std::sin(a) * hy, 1e-15);
    EXPECT_NEAR(local[1], -std::sin(a) * hx + std::cos(a) * hy, 1e-15);
    EXPECT_EQ(local[2], u[2]);
    // The head forces along X and Y and their moment about Z at the origin.
    const double fx = std::cos(a) * f[0] - std::sin(a) * f[1];
    const double fy = std::sin(a) * f[0] + std::cos(a) * f[1];
    const Vec3 at_origin = Apply(t, f);
    EXPECT_NEAR(at_origin[0], fx, 1e-9);
    EXPECT_NEAR(at_origin[1], fy, 1e-9);
    EXPECT_NEAR(at_origin[2], f[2] + r.vert * fy - r.hor * fx, 1e-8);
  }
}

TEST(RowTransform, CofactorSolveAndTheSingularBound) {
  const Mat3 k = {4.0e5, -2.0e4, 3.0e6, 1.5e4, 2.5e5, -8.0e5, 3.0e6, -8.0e5, 9.0e9};
  const Vec3 r = {1.0e4, -3.0e3, 2.0e6};
  Vec3 x{};
  ASSERT_TRUE(SolveByCofactors(k, r, x));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(At(k, i, 0) * x[0] + At(k, i, 1) * x[1] + At(k, i, 2) * x[2], r[i],
                1e-9 * std::abs(r[i]));
  }
  // A column of zeros (a rotation nothing resists) and a determinant at the bound are singular;
  // x keeps what it held.
  const Mat3 zero_column = {4.0e5, -2.0e4, 0.0, 1.5e4, 2.5e5, 0.0, 3.0e6, -8.0e5, 0.0};
  x = {7.0, 8.0, 9.0};
  EXPECT_FALSE(SolveByCofactors(zero_column, r, x));
  EXPECT_EQ(x, (Vec3{7.0, 8.0, 9.0}));
  const Mat3 at_bound = {1.0e-14, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  EXPECT_EQ(Determinant(at_bound), 1.0e-14);
  EXPECT_FALSE(SolveByCofactors(at_bound, r, x));
  const Mat3 above = {2.0e-14, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, -1.0};
  EXPECT_TRUE(SolveByCofactors(above, r, x));
  EXPECT_DOUBLE_EQ(x[0], r[0] / 2.0e-14);
  EXPECT_DOUBLE_EQ(x[2], -r[2]);
}

}  // namespace
}  // namespace korva::plane
