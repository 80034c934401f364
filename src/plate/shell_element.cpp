/*
 * Forms the 8-node shell element. SerendipityShape gives shape functions in natural coordinates,
 * and ShapeAt turns them into x and y derivatives through the Jacobian. The strain builders turn
 * those derivatives into rows over the 48 element values. ShellStiffness sums B^T D B, weighted by
 * Gauss weights and det J, and ShellResultants applies the same B and D to given displacements.
 * Both go through ShapeOrThrow, so the first integration point with a nonpositive Jacobian ends
 * them with ZeroAreaElement.
 */
#include "plate/shell_element.h"

#include <cmath>

namespace korva::plate {

namespace {

constexpr int kUx = 0, kUy = 1, kUz = 2, kRotX = 3, kRotY = 4, kRotZ = 5;
constexpr int kDrillingGauss = 3;

// Natural coordinates of the nodes.
constexpr std::array<double, kNodesPerElement> kNodeS{-1.0, 1.0, 1.0, -1.0, 0.0, 1.0, 0.0, -1.0};
constexpr std::array<double, kNodesPerElement> kNodeT{-1.0, -1.0, 1.0, 1.0, -1.0, 0.0, 1.0, 0.0};

// Index 6 * node + dof into the element vector.
int Dof(int node, int dof) { return kDofsPerNode * node + dof; }

using Membrane = Eigen::Matrix<double, 3, kElementDofs>;
using Shear = Eigen::Matrix<double, 2, kElementDofs>;
using Drilling = Eigen::Matrix<double, 1, kElementDofs>;

Membrane MembraneStrain(const ShapeAtPoint& p) {
  Membrane b = Membrane::Zero();
  for (int i = 0; i < kNodesPerElement; ++i) {
    b(0, Dof(i, kUx)) = p.dx[i];
    b(1, Dof(i, kUy)) = p.dy[i];
    // The shear row is gxy = u,y + v,x.
    b(2, Dof(i, kUx)) = p.dy[i];
    b(2, Dof(i, kUy)) = p.dx[i];
  }
  return b;
}

Membrane Curvature(const ShapeAtPoint& p) {
  Membrane b = Membrane::Zero();
  for (int i = 0; i < kNodesPerElement; ++i) {
    b(0, Dof(i, kRotY)) = p.dx[i];
    // Because v = -z ROTX, ky and the ROTX part of kxy carry a minus sign.
    b(1, Dof(i, kRotX)) = -p.dy[i];
    b(2, Dof(i, kRotY)) = p.dy[i];
    b(2, Dof(i, kRotX)) = -p.dx[i];
  }
  return b;
}

Shear ShearStrain(const ShapeAtPoint& p) {
  Shear b = Shear::Zero();
  for (int i = 0; i < kNodesPerElement; ++i) {
    b(0, Dof(i, kUz)) = p.dx[i];
    // The row for gxz is w,x + ROTY, and the one for gyz is w,y - ROTX.
    b(0, Dof(i, kRotY)) = p.n[i];
    b(1, Dof(i, kUz)) = p.dy[i];
    b(1, Dof(i, kRotX)) = -p.n[i];
  }
  return b;
}

// ROTZ less the in-plane rotation 1/2 (v,x - u,y).
Drilling DrillingStrain(const ShapeAtPoint& p) {
  // Example: a rigid turn theta about the normal gives u = -theta y and v = theta x. The row is
  // then theta - 0.5 theta + 0.5 (-theta) = 0, so no penalty arises.
  Drilling b = Drilling::Zero();
  for (int i = 0; i < kNodesPerElement; ++i) {
    b(0, Dof(i, kRotZ)) = p.n[i];
    b(0, Dof(i, kUy)) = -0.5 * p.dx[i];
    b(0, Dof(i, kUx)) = 0.5 * p.dy[i];
  }
  return b;
}

Eigen::Matrix3d PlaneStress(double e, double nu) {
  Eigen::Matrix3d d;
  d << 1.0, nu, 0.0, nu, 1.0, 0.0, 0.0, 0.0, 0.5 * (1.0 - nu);
  // With nu = 0 this is E diag(1, 1, 0.5).
  return d * (e / (1.0 - nu * nu));
}

struct SectionMatrices {
  Eigen::Matrix3d membrane;  // stress per strain
  Eigen::Matrix3d bending;   // moment per curvature
  double shear;              // shear force per shear strain
  double drilling;           // penalty per unit area
};

SectionMatrices Matrices(const ShellSection& s) {
  const double t = s.thickness;
  SectionMatrices m;
  m.membrane = PlaneStress(s.modulus, s.poisson);
  // The bending matrix is the membrane matrix times t^3 / 12.
  m.bending = m.membrane * (t * t * t / 12.0);
  // Because 2.4 = 2 * 6/5, this equals 5/6 of G t with G = E / (2 (1 + nu)).
  m.shear = s.modulus * t / (kShearDivisor * (1.0 + s.poisson));
  // The fraction of G t, per unit area.
  m.drilling = kDrillingFraction * s.modulus / (2.0 * (1.0 + s.poisson)) * t;
  return m;
}

ShapeAtPoint ShapeOrThrow(const ElementGeometry& g, double s, double t) {
  ShapeAtPoint p;
  if (!ShapeAt(g, s, t, p)) throw ZeroAreaElement();
  return p;
}

}  // namespace

Shape SerendipityShape(double s, double t) {
  Shape out;
  for (int i = 0; i < 4; ++i) {
    const double si = kNodeS[i], ti = kNodeT[i];
    // At its own node (si, ti), a = b = 2 and c = 1, so n = 1. At the centre, n = 0.25 * (-1) =
    // -0.25.
    const double a = 1.0 + s * si, b = 1.0 + t * ti, c = s * si + t * ti - 1.0;
    out.n[i] = 0.25 * a * b * c;
    out.ds[i] = 0.25 * si * b * (c + a);
    out.dt[i] = 0.25 * ti * a * (c + b);
  }
  for (int i = 4; i < 8; ++i) {
    const double si = kNodeS[i], ti = kNodeT[i];
    // Nodes 4 and 6 (si = 0) lie on the t = -1 and t = 1 sides, and nodes 5 and 7 on s = 1 and s =
    // -1.
    if (si == 0.0) {
      out.n[i] = 0.5 * (1.0 - s * s) * (1.0 + t * ti);
      out.ds[i] = -s * (1.0 + t * ti);
      out.dt[i] = 0.5 * (1.0 - s * s) * ti;
    } else {
      out.n[i] = 0.5 * (1.0 + s * si) * (1.0 - t * t);
      out.ds[i] = 0.5 * si * (1.0 - t * t);
      out.dt[i] = -t * (1.0 + s * si);
    }
  }
  return out;
}

bool ShapeAt(const ElementGeometry& g, double s, double t, ShapeAtPoint& out) {
  const Shape sh = SerendipityShape(s, t);
  double xs = 0.0, xt = 0.0, ys = 0.0, yt = 0.0;
  out.x = out.y = 0.0;
  for (int i = 0; i < kNodesPerElement; ++i) {
    xs += sh.ds[i] * g.x[i];
    xt += sh.dt[i] * g.x[i];
    ys += sh.ds[i] * g.y[i];
    yt += sh.dt[i] * g.y[i];
    out.x += sh.n[i] * g.x[i];
    out.y += sh.n[i] * g.y[i];
  }
  out.n = sh.n;
  out.det_j = xs * yt - xt * ys;
  // The negated test also returns false for a NaN determinant.
  if (!(out.det_j > 0.0)) return false;
  for (int i = 0; i < kNodesPerElement; ++i) {
    // The x and y derivatives are the inverse transposed Jacobian applied to (ds, dt).
    out.dx[i] = (yt * sh.ds[i] - ys * sh.dt[i]) / out.det_j;
    out.dy[i] = (-xt * sh.ds[i] + xs * sh.dt[i]) / out.det_j;
  }
  return true;
}

GaussRule GaussLegendre(int n) {
  GaussRule r;
  r.count = n;
  // Any n other than 1 or 2, such as 0 or 4, falls to the 3-point rule with count 3.
  if (n == 1) {
    r.points[0] = 0.0;
    r.weights[0] = 2.0;
  } else if (n == 2) {
    const double g = 1.0 / std::sqrt(3.0);
    r.points = {-g, g, 0.0};
    r.weights = {1.0, 1.0, 0.0};
  } else {
    const double g = std::sqrt(0.6);
    r.count = 3;
    r.points = {-g, 0.0, g};
    r.weights = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  }
  return r;
}

ElementMatrix ShellStiffness(const ElementGeometry& g, const ShellSection& section, int ngaus) {
  const SectionMatrices d = Matrices(section);
  // The stiffness uses the membrane matrix times t, which gives forces per unit length.
  // ShellResultants uses d.membrane alone, so its SXX, SYY and SXY are stresses.
  const Eigen::Matrix3d membrane = d.membrane * section.thickness;
  ElementMatrix k = ElementMatrix::Zero();
  const GaussRule rule = GaussLegendre(ngaus);
  for (int i = 0; i < rule.count; ++i) {
    for (int j = 0; j < rule.count; ++j) {
      const ShapeAtPoint p = ShapeOrThrow(g, rule.points[i], rule.points[j]);
      const double w = rule.weights[i] * rule.weights[j] * p.det_j;
      const Membrane bm = MembraneStrain(p);
      const Membrane bb = Curvature(p);
      const Shear bs = ShearStrain(p);
      k.noalias() += w * (bm.transpose() * membrane * bm);
      k.noalias() += w * (bb.transpose() * d.bending * bb);
      // Shear is isotropic here, so one scalar multiplies bs^T bs.
      k.noalias() += (w * d.shear) * (bs.transpose() * bs);
    }
  }
  // The drilling term always uses 3 by 3, independent of ngaus.
  const GaussRule full = GaussLegendre(kDrillingGauss);
  for (int i = 0; i < full.count; ++i) {
    for (int j = 0; j < full.count; ++j) {
      const ShapeAtPoint p = ShapeOrThrow(g, full.points[i], full.points[j]);
      const double w = full.weights[i] * full.weights[j] * p.det_j;
      const Drilling b = DrillingStrain(p);
      k.noalias() += (w * d.drilling) * (b.transpose() * b);
    }
  }
  return k;
}

std::vector<GaussResultants> ShellResultants(const ElementGeometry& g, const ShellSection& section,
                                             int ngaus, const ElementVector& u) {
  const SectionMatrices d = Matrices(section);
  const GaussRule rule = GaussLegendre(ngaus);
  std::vector<GaussResultants> out;
  for (int i = 0; i < rule.count; ++i) {
    for (int j = 0; j < rule.count; ++j) {
      // The output holds count squared points, ordered s outer and t inner.
      const ShapeAtPoint p = ShapeOrThrow(g, rule.points[i], rule.points[j]);
      const Eigen::Vector3d stress = d.membrane * (MembraneStrain(p) * u);
      const Eigen::Vector3d moment = d.bending * (Curvature(p) * u);
      const Eigen::Vector2d shear = d.shear * (ShearStrain(p) * u);
      GaussResultants r;
      r.x = p.x;
      r.y = p.y;
      // The order matches kResultants: three stresses, three moments, then two shears.
      r.values = {stress(0), stress(1), stress(2), moment(0),
                  moment(1), moment(2), shear(0),  shear(1)};
      out.push_back(r);
    }
  }
  return out;
}

}  // namespace korva::plate
