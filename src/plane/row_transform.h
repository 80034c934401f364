#pragma once
// The kinematic link between the rigid cap of a plane analysis and one row of piles, and the
// 3 by 3 algebra of the plane cap solver.
//
// The plane holds the global X axis (vertical, positive downward) and the Y axis (horizontal);
// the cap has three degrees of freedom at the origin, in this order: vertical displacement UV,
// horizontal displacement UH, rotation Utheta about Z (loads likewise: vertical load, horizontal
// load, moment). A row's head lies at (VERT, HOR) and its piles are battered by the angle theta
// from the vertical: the pile axis points along (cos theta, sin theta), its lateral axis along
// (-sin theta, cos theta). Local values of a row are ordered axial, lateral, rotation (forces:
// axial force, lateral force, moment).
//
// 3 by 3 matrices are held row-major: element (row r, column c), both from 0, is m[3 r + c].

#include <array>

namespace korva::plane {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<double, 9>;

inline double& At(Mat3& m, int r, int c) { return m[3 * r + c]; }
inline double At(const Mat3& m, int r, int c) { return m[3 * r + c]; }

// T(i) of a row at (vert, hor) battered by `angle` (radians), acting on local forces (axial,
// lateral, moment) to give the load they make at the cap origin:
//   | c                   -s                  0 |
//   | s                    c                  0 |
//   | vert s - hor c       vert c + hor s     1 |   with c = cos angle, s = sin angle.
// Its transpose turns the cap displacement into the head displacement of the row in its own
// axes: ua = c UV + s UH + (vert s - hor c) Utheta, ul = -s UV + c UH + (vert c + hor s) Utheta,
// phi = Utheta.
Mat3 RowTransform(double vert, double hor, double angle);

// T f and T^T u.
Vec3 Apply(const Mat3& t, const Vec3& f);
Vec3 ApplyTransposed(const Mat3& t, const Vec3& u);

// The determinant by cofactors along the first row.
double Determinant(const Mat3& k);

// |det K| at or below this counts as a singular stiffness.
inline constexpr double kSingularDeterminant = 1.0e-14;

// x = K^-1 r with K^-1 the adjugate of K divided by its determinant. Returns false, leaving x
// alone, when |det K| is not above kSingularDeterminant.
bool SolveByCofactors(const Mat3& k, const Vec3& r, Vec3& x);

}  // namespace korva::plane
