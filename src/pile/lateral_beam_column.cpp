// The finite-difference beam-column of one lateral plane: head boundary rows, forward
// elimination, tip conditions, back substitution, and the results along the pile.
//
// The difference equation at index m is the five-point form of EI y'''' + P y'' + Es y = q,
// with the rigidity varying from node to node:
//   EI(m-1) y(m-2) + [P h^2 - 2 EI(m-1) - 2 EI(m)] y(m-1)
//     + [EI(m-1) + 4 EI(m) + EI(m+1) - 2 P h^2 + Es(m) h^4] y(m)
//     + [P h^2 - 2 EI(m) - 2 EI(m+1)] y(m+1) + EI(m+1) y(m+2) = q(m) h^4.
// It is written at every real node below the head (m = 5..N+4); the head rows replace it at the
// head, and the tip carries neither moment nor shear.

#include <cmath>

#include "model/project_model.h"
#include "pile/lateral_pile.h"

namespace korva::pile {

void SetHeadRows(LateralPlane& p, const HeadCondition& head, double h) {
  const double yt = head.deflection;
  const double theta = head.rotation;
  p.a[kHeadIndex] = 0.0;
  p.b[kHeadIndex] = 0.0;
  p.c[kHeadIndex] = yt;
  p.a[3] = 0.0;
  switch (head.connect) {
    case model::kConnectPin:  // "PIN": y(3) + y(5) = 2 y(4), no curvature at the head
      p.b[3] = -1.0;
      p.c[3] = 2.0 * yt;
      break;
    case model::kConnectFix:  // "FIX": (y(5) - y(3)) / 2h = -theta
      p.b[3] = 1.0;
      p.c[3] = 2.0 * h * theta;
      break;
    default: {  // "RES": EI y'' = kr (y' + theta) at the head
      // The rigidity of the head node is the one the coming solve uses (after a nonlinear update
      // the secant rigidity), so the head moment EI y'' that the solve produces is the moment
      // of the spring.
      const double ei = p.ei[kHeadIndex];
      const double kr = head.spring;
      const double w = h * kr + 2.0 * ei;
      p.b[3] = (h * kr - 2.0 * ei) / w;
      p.c[3] = (4.0 * ei * yt + 2.0 * theta * kr * h * h) / w;
      break;
    }
  }
}

namespace {

// The difference equation at index m (m = 5..N+5) eliminated into the recursion coefficients
// A(m), B(m), C(m), with h^4 = h4 and P h^2 = ph2.
inline void EliminateRow(LateralPlane& p, std::span<const double> es, int32_t m, double h4,
                         double ph2) {
  auto& A = p.a;
  auto& B = p.b;
  auto& C = p.c;
  const auto& ei = p.ei;
  const double a = ei[m - 1];
  const double b = ph2 - 2.0 * ei[m - 1] - 2.0 * ei[m];
  const double c = ei[m - 1] + 4.0 * ei[m] + ei[m + 1] - 2.0 * ph2 + es[m] * h4;
  const double d = ph2 - 2.0 * ei[m] - 2.0 * ei[m + 1];
  const double e = ei[m + 1];
  const double v = a * A[m - 2] + b;
  const double den = v * A[m - 1] + a * B[m - 2] + c;
  const double w = den == 0.0 ? 0.0 : -1.0 / den;
  A[m] = w * (d + v * B[m - 1]);
  B[m] = w * e;
  C[m] = w * (v * C[m - 1] + a * C[m - 2] - p.q[m] * h4);
}

// The two imaginary deflections below the tip, y(N+5) and y(N+6), from zero moment and zero
// shear at node N+4, after the elimination.
void SolveTip(LateralPlane& p, int32_t n, double ph2) {
  const auto& A = p.a;
  const auto& B = p.b;
  const auto& C = p.c;
  const auto& ei = p.ei;
  // A tip without rigidity cannot form the shear condition; like a singular tip system it leaves
  // both at 0.
  const double tip_ei = ei[n + 4];
  const double g = tip_ei == 0.0 ? 0.0 : (ph2 - 2.0 * tip_ei) / tip_ei;
  const double a4 = A[n + 4], b4 = B[n + 4], c4 = C[n + 4];
  const double a3 = A[n + 3], b3 = B[n + 3], c3 = C[n + 3];
  const double a2 = A[n + 2], b2 = B[n + 2], c2 = C[n + 2];
  const double c1 = (a3 - 2.0) * a4 + b3 + 1.0;
  const double d1 = (a3 - 2.0) * b4;
  const double e1 = c3 + (a3 - 2.0) * c4;
  const double sa = b2 * a4 + (a3 * a4 + b3) * (g + a2) - g;
  const double sb = b2 * b4 + (g + a2) * a3 * b4 - 1.0;
  const double sk = b2 * c4 + c2 + (a3 * c4 + c3) * (g + a2);
  const double det = sb * c1 - sa * d1;
  double y5 = 0.0, y6 = 0.0;
  if (det != 0.0 && tip_ei != 0.0) {
    y5 = (d1 * sk - sb * e1) / det;
    y6 = (e1 * sa - sk * c1) / det;
  }

  auto& y = p.y;
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) p.y_previous[m] = y[m];
  y[n + 5] = y5;
  y[n + 6] = y6;
  y[n + 7] = 0.0;
}

// One step of the back substitution, y(m) from the two deflections below it.
inline void BackSubstitute(LateralPlane& p, int32_t m) {
  p.y[m] = p.a[m] * p.y[m + 1] + p.b[m] * p.y[m + 2] + p.c[m];
}

}  // namespace

void SolveBeamColumn(LateralPlane& p, std::span<const double> es, int32_t n, double h,
                     double axial) {
  const double h2 = h * h;
  const double h4 = h2 * h2;
  const double ph2 = axial * h2;
  for (int32_t m = 5; m <= n + 5; ++m) EliminateRow(p, es, m, h4, ph2);
  SolveTip(p, n, ph2);
  for (int32_t m = n + 4; m >= 1; --m) BackSubstitute(p, m);
}

void SolveBeamColumns(LateralPlane& py, LateralPlane& pz, std::span<const double> es, int32_t n,
                      double h, double axial) {
  const double h2 = h * h;
  const double h4 = h2 * h2;
  const double ph2 = axial * h2;
  // Each row waits for the division of the row before it, each deflection for the two below
  // it; the two planes do not wait for each other, so solving them side by side lets the
  // processor overlap them.
  for (int32_t m = 5; m <= n + 5; ++m) {
    EliminateRow(py, es, m, h4, ph2);
    EliminateRow(pz, es, m, h4, ph2);
  }
  SolveTip(py, n, ph2);
  SolveTip(pz, n, ph2);
  for (int32_t m = n + 4; m >= 1; --m) {
    BackSubstitute(py, m);
    BackSubstitute(pz, m);
  }
}

void ComputePlaneResults(LateralPlane& p, std::span<const double> es, int32_t n, double h,
                         double axial) {
  const double h2 = h * h;
  const auto& y = p.y;
  for (int32_t m = kHeadIndex; m <= n + 5; ++m) {
    p.slope[m] = (y[m + 1] - y[m - 1]) / (2.0 * h);
    p.moment[m] = -p.ei[m] * (y[m - 1] - 2.0 * y[m] + y[m + 1]) / h2;
  }
  p.moment[3] = 0.0;
  p.moment[n + 6] = 0.0;

  // Shear at the head by a forward difference of the moment, central differences below.
  p.shear[kHeadIndex] =
      axial * p.slope[kHeadIndex] - (p.moment[kHeadIndex + 1] - p.moment[kHeadIndex]) / h;
  for (int32_t m = kHeadIndex + 1; m <= n + 4; ++m) {
    p.shear[m] = axial * p.slope[m] - (p.moment[m + 1] - p.moment[m - 1]) / (2.0 * h);
  }

  // Head force: the soil reaction integrated along the pile by the trapezoidal rule (half weight
  // at the head and at the tip) minus the distributed load summed with the full increment h at
  // every node. A uniform load q over the whole pile therefore takes (N + 1) h q off the head
  // force, one increment's worth more than q L; the difference fades as the increments grow.
  double force = 0.0;
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) {
    p.reaction[m] = es[m] * y[m];
    const double weight = (m == kHeadIndex || m == n + 4) ? 0.5 : 1.0;
    force += weight * h * p.reaction[m] - h * p.q[m];
  }
  p.head_force = force;
}

}  // namespace korva::pile
