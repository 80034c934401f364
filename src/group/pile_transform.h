#pragma once
// The kinematic link between the rigid cap and the head of one pile, and the small fixed-size
// matrix operations of the cap solver.
//
// Global axes: X vertical (positive downward, the axis of a vertical pile), Y and Z horizontal.
// Six-vectors are in DOF order: 1 X, 2 Y, 3 Z translations (or forces), 4, 5, 6 rotations about
// X, Y, Z (or moments). Pile local axes: x along the pile from the head, y and z across, with
// the same DOF order. 6 by 6 matrices are held column-major: element (row r, column c), both
// from 0, is m[c * 6 + r].

#include <array>
#include <cstdint>
#include <span>

#include "model/project_model.h"

namespace korva::group {

using Vec6 = std::array<double, 6>;
using Mat6 = std::array<double, 36>;

inline double& At(Mat6& m, int r, int c) { return m[c * 6 + r]; }
inline double At(const Mat6& m, int r, int c) { return m[c * 6 + r]; }

// The matrices of one pile head (PileHeadTransform):
//   T  maps the cap displacement at the origin to the head displacement in global axes (a rigid
//      body motion: head translation = cap translation + rotation x head position);
//   Tt carries a force acting at the head (global axes) to the origin;
//   Q  turns a global vector at the head into the pile's local axes (the same rotation R on the
//      translations and on the rotations), Qt turns it back.
struct PileHeadTransform {
  Mat6 t{}, tt{}, q{}, qt{};
  double cos_alpha = 1.0, sin_alpha = 0.0, cos_beta = 0.0, sin_beta = 1.0;
};

// The transform of pile row `row` (angles in radians, as analysis preparation leaves them).
// R has the rows (sin b, cos a cos b, sin a cos b), (-cos b, cos a sin b, sin a sin b) and
// (0, -sin a, cos a) for a = ALPHA, b = BETA: a vertical pile (BETA 90 degrees, ALPHA 0) has R
// the identity.
PileHeadTransform BuildPileTransform(const model::PileGroup& row);

// C = A B for a 6 by 6 A and a 6 by m B (column-major, m = 1 for a vector).
void MatMul6(const double* a, const double* b, int m, double* c);
Vec6 MatVec6(const Mat6& a, const Vec6& v);
Mat6 MatMat6(const Mat6& a, const Mat6& b);

// Norms of the translational (first three) and rotational (last three) parts of a six-vector.
struct SplitNorm {
  double translation = 0.0;
  double rotation = 0.0;
};
SplitNorm SplitNorms(const Vec6& v);

// Inverts the n by n matrix `a` (column-major, leading dimension n) in place by Gauss-Jordan
// elimination with full pivoting. Returns false when the matrix is singular: a zero pivot, or a
// column chosen twice; the matrix is then partly transformed.
bool InvertInPlace(std::span<double> a, int n);

}  // namespace korva::group
