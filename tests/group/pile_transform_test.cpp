// The link between the cap and a pile head: the lever matrix T, the rotation Q into the pile's
// axes, and the in-place inversion of the cap stiffness.

#include "group/pile_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korva::group {
namespace {

const double kPi = 2.0 * std::asin(1.0);

model::PileGroup Row(double x, double y, double z, double alpha_deg, double beta_deg) {
  model::PileGroup g;
  g.cor_x = x;
  g.cor_y = y;
  g.cor_z = z;
  g.alpha = alpha_deg * kPi / 180.0;
  g.beta = beta_deg * kPi / 180.0;
  return g;
}

TEST(PileTransform, AVerticalPileAtTheOriginHasIdentities) {
  const PileHeadTransform tr = BuildPileTransform(Row(0, 0, 0, 0, 90));
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      const double expected = r == c ? 1.0 : 0.0;
      EXPECT_EQ(At(tr.t, r, c), expected);
      EXPECT_NEAR(At(tr.q, r, c), expected, 1e-16);
    }
  }
}

TEST(PileTransform, LeverArmsOfAPileBesideTheOrigin) {
  // A vertical pile at Y = d: a cap rotation about X moves its head along Z by +d times the
  // rotation; a force along Z at its head makes +d times that force about X at the origin.
  const double d = 36.0;
  const PileHeadTransform tr = BuildPileTransform(Row(0, d, 0, 0, 90));
  const Vec6 head = MatVec6(tr.t, {0, 0, 0, 0.01, 0, 0});
  EXPECT_EQ(head[2], d * 0.01);
  EXPECT_EQ(head[0], 0.0);
  EXPECT_EQ(head[1], 0.0);
  const Vec6 at_origin = MatVec6(tr.tt, {0, 0, 500.0, 0, 0, 0});
  EXPECT_EQ(at_origin[3], d * 500.0);
  EXPECT_EQ(at_origin[2], 500.0);

  // In general the head moves by the cap translation plus the rotation vector crossed with the
  // head position, and turns with the cap.
  const double x = 1.5, y = -2.0, z = 3.0;
  const PileHeadTransform general = BuildPileTransform(Row(x, y, z, 0, 90));
  const Vec6 u{0.1, 0.2, 0.3, 0.01, -0.02, 0.03};
  const Vec6 h = MatVec6(general.t, u);
  EXPECT_NEAR(h[0], u[0] + (u[4] * z - u[5] * y), 1e-15);
  EXPECT_NEAR(h[1], u[1] + (u[5] * x - u[3] * z), 1e-15);
  EXPECT_NEAR(h[2], u[2] + (u[3] * y - u[4] * x), 1e-15);
  for (int i = 3; i < 6; ++i) EXPECT_EQ(h[i], u[i]);
}

TEST(PileTransform, TheRotationIsOrthonormalAndPointsAlongTheBatteredPile) {
  // A pile battered 1:6 toward +Y (BETA from the horizontal, ALPHA 0): its axis runs down and
  // toward +Y.
  const double beta = std::atan(6.0) * 180.0 / kPi;
  const PileHeadTransform tr = BuildPileTransform(Row(0, 0, 0, 0, beta));
  const double n = std::sqrt(37.0);
  EXPECT_NEAR(At(tr.q, 0, 0), 6.0 / n, 1e-15);  // local x has X component sin b
  EXPECT_NEAR(At(tr.q, 0, 1), 1.0 / n, 1e-15);  // and Y component cos a cos b
  const Mat6 qqt = MatMat6(tr.q, tr.qt);
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(At(qqt, r, c), r == c ? 1.0 : 0.0, 1e-15);
  }
}

TEST(InvertInPlace, GivesTheInverseOrReportsASingularMatrix) {
  Mat6 a{};
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) At(a, r, c) = 1.0 / (1.0 + r + c) + (r == c ? 2.0 : 0.0);
  }
  At(a, 0, 5) = -7.0;  // not symmetric, and pivots away from the diagonal
  Mat6 inv = a;
  ASSERT_TRUE(InvertInPlace(inv, 6));
  const Mat6 product = MatMat6(a, inv);
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(At(product, r, c), r == c ? 1.0 : 0.0, 1e-13);
  }

  // A zero column (a cap rotation that no pile resists) is singular.
  Mat6 zero_column = a;
  for (int r = 0; r < 6; ++r) At(zero_column, r, 4) = 0.0;
  EXPECT_FALSE(InvertInPlace(zero_column, 6));
  // So is a matrix with two equal rows, and one of all zeros.
  Mat6 twin = a;
  for (int c = 0; c < 6; ++c) At(twin, 3, c) = At(twin, 1, c);
  EXPECT_FALSE(InvertInPlace(twin, 6));
  Mat6 nothing{};
  EXPECT_FALSE(InvertInPlace(nothing, 6));

  // A 3 by 3 matrix (the plane analysis and the estimation use smaller orders).
  std::vector<double> b = {4, 1, 0, 2, 5, 1, 0, 3, 6};  // column-major
  const std::vector<double> b0 = b;
  ASSERT_TRUE(InvertInPlace(b, 3));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += b0[k * 3 + r] * b[c * 3 + k];
      EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-14);
    }
  }
}

TEST(SplitNorms, TranslationAndRotationApart) {
  const SplitNorm n = SplitNorms({3, 4, 0, 0, 5, 12});
  EXPECT_EQ(n.translation, 5.0);
  EXPECT_EQ(n.rotation, 13.0);
}

}  // namespace
}  // namespace korva::group
