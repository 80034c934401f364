#pragma once
// The flat shell element of the cap plate: an isoparametric 8-node serendipity quadrilateral
// with six degrees of freedom per node (UX, UY, UZ, ROTX, ROTY, ROTZ in plate axes), combining
//  - a plane-stress membrane: E / (1 - nu^2) [1, nu, 0; nu, 1, 0; 0, 0, (1 - nu) / 2];
//  - Mindlin bending, D = E t^3 / (12 (1 - nu^2)) times the same matrix, with the curvatures
//    of the rotations (u = z ROTY, v = -z ROTX through the thickness): kx = ROTY,x,
//    ky = -ROTX,y, kxy = ROTY,y - ROTX,x;
//  - transverse shear E t / (2.4 (1 + nu)) on gxz = w,x + ROTY and gyz = w,y - ROTX;
//  - a drilling stiffness: a flat shell has none for ROTZ, so ROTZ is tied to the in-plane
//    rotation of the membrane, 1/2 (v,x - u,y), by a penalty of kDrillingFraction G t per unit
//    area. A rigid-body motion gives no penalty, and a membrane state whose rotation the nodes'
//    ROTZ can follow gives none either.
// Membrane, bending and shear are integrated with NGAUS by NGAUS Gauss points (2 by 2 for the
// cap: a reduced rule), the drilling penalty with 3 by 3 so that it holds every ROTZ.
//
// Element vectors run node by node, six values per node: index 6 * node + dof.

#include <Eigen/Dense>
#include <array>
#include <cstdint>
#include <exception>
#include <vector>

#include "plate/plate_model.h"

namespace korva::plate {

inline constexpr int kElementDofs = kNodesPerElement * kDofsPerNode;  // 48
// The shear stiffness divisor 2.4 (a shear correction of 5/6), single-precision value.
inline constexpr double kShearDivisor = double(2.4f);
// The drilling penalty as a fraction of G t.
inline constexpr double kDrillingFraction = 1.0e-3;
// Resultants at a Gauss point: SXX, SYY, SXY (membrane stresses), MOM_X, MOM_Y, MOM_XY
// (moments per unit length), SH_XZ, SH_YZ (shear forces per unit length).
inline constexpr int kResultants = 8;

using ElementMatrix = Eigen::Matrix<double, kElementDofs, kElementDofs>;
using ElementVector = Eigen::Matrix<double, kElementDofs, 1>;
using Resultants = std::array<double, kResultants>;

// Plate coordinates (x, y) of the eight nodes, corners first.
struct ElementGeometry {
  std::array<double, kNodesPerElement> x{};
  std::array<double, kNodesPerElement> y{};
};

struct ShellSection {
  double modulus = 0.0;
  double poisson = 0.0;
  double thickness = 0.0;
};

// Serendipity shape functions and their derivatives by the natural coordinates (s, t); node
// order (-1,-1), (1,-1), (1,1), (-1,1), (0,-1), (1,0), (0,1), (-1,0).
struct Shape {
  std::array<double, kNodesPerElement> n{};
  std::array<double, kNodesPerElement> ds{};
  std::array<double, kNodesPerElement> dt{};
};
Shape SerendipityShape(double s, double t);

// Shape functions, their derivatives by x and y, the point's coordinates and the Jacobian
// determinant at (s, t).
struct ShapeAtPoint {
  std::array<double, kNodesPerElement> n{};
  std::array<double, kNodesPerElement> dx{};
  std::array<double, kNodesPerElement> dy{};
  double x = 0.0, y = 0.0;
  double det_j = 0.0;
};
// Returns false (and leaves the derivatives unset) when the Jacobian determinant is zero or
// negative.
bool ShapeAt(const ElementGeometry& g, double s, double t, ShapeAtPoint& out);

// Gauss points and weights of an n-point rule (n = 1, 2 or 3), in increasing order.
struct GaussRule {
  std::array<double, 3> points{};
  std::array<double, 3> weights{};
  int count = 0;
};
GaussRule GaussLegendre(int n);

// The element stiffness. Throws ZeroAreaElement when the Jacobian determinant at an
// integration point is zero or negative.
struct ZeroAreaElement : std::exception {};
ElementMatrix ShellStiffness(const ElementGeometry& g, const ShellSection& section, int ngaus);

// The resultants at the ngaus by ngaus Gauss points (s outer, t inner) for the element
// displacements `u`, with the points' plate coordinates.
struct GaussResultants {
  double x = 0.0, y = 0.0;
  Resultants values{};
};
std::vector<GaussResultants> ShellResultants(const ElementGeometry& g, const ShellSection& section,
                                             int ngaus, const ElementVector& u);

}  // namespace korva::plate
