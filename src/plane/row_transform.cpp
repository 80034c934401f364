#include "plane/row_transform.h"

#include <cmath>

namespace korva::plane {

Mat3 RowTransform(double vert, double hor, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c, -s, 0.0, s, c, 0.0, vert * s - hor * c, vert * c + hor * s, 1.0};
}

Vec3 Apply(const Mat3& t, const Vec3& f) {
  Vec3 out{};
  for (int r = 0; r < 3; ++r) out[r] = At(t, r, 0) * f[0] + At(t, r, 1) * f[1] + At(t, r, 2) * f[2];
  return out;
}

Vec3 ApplyTransposed(const Mat3& t, const Vec3& u) {
  Vec3 out{};
  for (int c = 0; c < 3; ++c) out[c] = At(t, 0, c) * u[0] + At(t, 1, c) * u[1] + At(t, 2, c) * u[2];
  return out;
}

namespace {

// The cofactor of element (r, c): the signed minor with row r and column c struck out.
double Cofactor(const Mat3& k, int r, int c) {
  const int r1 = r == 0 ? 1 : 0, r2 = r == 2 ? 1 : 2;
  const int c1 = c == 0 ? 1 : 0, c2 = c == 2 ? 1 : 2;
  const double minor = At(k, r1, c1) * At(k, r2, c2) - At(k, r1, c2) * At(k, r2, c1);
  return (r + c) % 2 == 0 ? minor : -minor;
}

}  // namespace

double Determinant(const Mat3& k) {
  return At(k, 0, 0) * Cofactor(k, 0, 0) + At(k, 0, 1) * Cofactor(k, 0, 1) +
         At(k, 0, 2) * Cofactor(k, 0, 2);
}

bool SolveByCofactors(const Mat3& k, const Vec3& r, Vec3& x) {
  const double det = Determinant(k);
  if (!(std::abs(det) > kSingularDeterminant)) return false;
  // The adjugate is the transposed matrix of cofactors: row i of K^-1 holds the cofactors of
  // column i.
  for (int i = 0; i < 3; ++i) {
    x[i] = (Cofactor(k, 0, i) * r[0] + Cofactor(k, 1, i) * r[1] + Cofactor(k, 2, i) * r[2]) / det;
  }
  return true;
}

}  // namespace korva::plane
