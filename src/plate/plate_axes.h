#pragma once
// The plate's own axes and degrees of freedom, and how they relate to the cap's.
//
// The cap plate lies in the global plane X = 0. Its in-plane axes are x = global Z and
// y = global Y, and its normal z is the negative global X (upward), so that the elements of the
// cap mesh, whose corners run clockwise when seen with Y to the right and Z upwards, have a
// positive area. A node has six degrees of freedom: UX, UY (in-plane), UZ (normal), and the
// rotations ROTX, ROTY, ROTZ about the plate axes. The cap's order is X, Y, Z, rotations about
// X, Y, Z (pile-head vectors, loads, restraints in the model file). The turn between them is a
// proper rotation, the same on translations and rotations:
//   UX = Z, UY = Y, UZ = -X, ROTX = rot Z, ROTY = rot Y, ROTZ = -rot X.

#include <array>

namespace korva::plate {

using Vec6 = std::array<double, 6>;
// A 6 by 6 matrix, column-major: m[row + 6 * col].
using Mat6 = std::array<double, 36>;

// A vector in the cap's order turned into plate degrees of freedom, and back.
Vec6 CapToPlate(const Vec6& cap);
Vec6 PlateToCap(const Vec6& plate);

// For each plate degree of freedom p: the cap degree of freedom it comes from (0-based) and its
// sign, so that plate[p] = sign * cap[index].
struct AxisLink {
  int cap_index;
  double sign;
};
inline constexpr std::array<AxisLink, 6> kPlateAxisLinks{{
    {2, 1.0},   // UX = Z
    {1, 1.0},   // UY = Y
    {0, -1.0},  // UZ = -X
    {5, 1.0},   // ROTX = rotation about Z
    {4, 1.0},   // ROTY = rotation about Y
    {3, -1.0},  // ROTZ = -rotation about X
}};

// The lever from a point to a pile head `offset` away (global X, Y, Z): the head moves with the
// point as a rigid body, head = L * point (cap order). L has the identity diagonal and the lever
// terms of the cap's rigid-body motion; L transposed carries a head force back to the point.
Mat6 LeverMatrix(double dx, double dy, double dz);

}  // namespace korva::plate
