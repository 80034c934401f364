/*
 * Builds the whole plate system in one pass of the constructor. It reads the nodes into plate
 * axes, forms each element's stiffness and scatters it into a sparse matrix, then adds the model's
 * nodal, distributed and point springs and loads. After that it locates the pile points and builds
 * each pile's head map, and last it marks the restrained variables from the restraint codes. The
 * element vectors must be filled before LocatePoint and Variable are used, which is why element
 * assembly comes first. Any failure writes a report record and throws PlateStop, so no part-built
 * system is returned.
 */
#include "plate/plate_system.h"

#include <cctype>
#include <string>

#include "plate/plate_diagnosis.h"
#include "plate/plate_layouts.h"
#include "plate/plate_stop.h"
#include "plate/short_number.h"
#include "run/status.h"

namespace korva::plate {

namespace {

using Triplets = std::vector<Eigen::Triplet<double>>;
// Distributed loads and springs are always integrated 3 by 3, whatever NGAUS the element stiffness
// uses.
constexpr int kLoadGauss = 3;

// The layouts of the plate report written while the plate system is assembled.
constexpr std::string_view kPointOutside =
    "(/,/,' *** ',A,I5,' LIES OUTSIDE THE PLATE: X =',E13.5,' Y =',E13.5,' Z =',E13.5)";
constexpr std::string_view kZeroArea =
    "(/,/,' PROGRAM HALTED IN SUBROUTINE JACOB2',/,11X,' ZERO OR NEGATIVE AREA',/,10X,"
    "' ELEMENT NUMBER ',I5)";

// The order that PlateSystemLayouts hands out.
constexpr std::string_view kLayouts[] = {kPointOutside, kZeroArea};

// The 6 by 6 turn from plate to cap axes: cap = C plate.
Eigen::Matrix<double, 6, 6> PlateToCapMatrix() {
  // Column p gets one nonzero, the link's sign in the row of the linked cap axis, so C times a
  // plate vector gives its cap components.
  Eigen::Matrix<double, 6, 6> c = Eigen::Matrix<double, 6, 6>::Zero();
  for (int p = 0; p < 6; ++p) c(kPlateAxisLinks[p].cap_index, p) = kPlateAxisLinks[p].sign;
  return c;
}

// A diagonal spring given in cap order, moved to plate degrees of freedom.
Vec6 SpringsToPlate(const std::array<double, 6>& cap) {
  // The link's sign is not applied, because a diagonal stiffness keeps its value when an axis is
  // reversed: force and displacement both change sign.
  Vec6 plate{};
  for (int p = 0; p < 6; ++p) plate[p] = cap[kPlateAxisLinks[p].cap_index];
  return plate;
}

[[noreturn]] void PointOutside(text::TextOut& report, const char* what, size_t index,
                               const std::array<double, 3>& point) {
  // The record and the message both give the 1-based index, for example index 2 is reported as 3.
  report.Write(kPointOutside, what, index + 1, point[0], point[1], point[2]);
  std::string name = what;
  // The char goes through unsigned char because std::tolower with a negative value is undefined.
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  throw PlateStop(run::kStatusPlateModelRejected,
                  name + " " + std::to_string(index + 1) + " at X = " + ShortNumber(point[0]) +
                      ", Y = " + ShortNumber(point[1]) + ", Z = " + ShortNumber(point[2]) +
                      " lies outside the plate of the cap");
}

}  // namespace

text::LayoutSpan PlateSystemLayouts() { return kLayouts; }

PlateSystem::PlateSystem(const PlateModel& model, text::TextOut& report) {
  const size_t npoin = model.nodes.size();
  const int64_t nvar = 6 * static_cast<int64_t>(npoin);
  ngaus_ = model.control.ngaus;
  node_xy_.resize(npoin);
  node_x_global_.resize(npoin);
  for (size_t n = 0; n < npoin; ++n) {
    node_xy_[n] = {PlateX(model.nodes[n]), PlateY(model.nodes[n])};
    node_x_global_[n] = model.nodes[n].x;
  }

  Triplets triplets;
  triplets.reserve(model.elements.size() * kElementDofs * kElementDofs);
  for (size_t e = 0; e < model.elements.size(); ++e) {
    const PlateElement& el = model.elements[e];
    std::array<int32_t, kNodesPerElement> nodes{};
    ElementGeometry g;
    for (int a = 0; a < kNodesPerElement; ++a) {
      // Model node numbers are 1-based and are stored 0-based, so Variable yields 6 (node - 1) +
      // dof.
      nodes[static_cast<size_t>(a)] = el.nodes[static_cast<size_t>(a)] - 1;
      g.x[static_cast<size_t>(a)] = node_xy_[static_cast<size_t>(nodes[a])][0];
      g.y[static_cast<size_t>(a)] = node_xy_[static_cast<size_t>(nodes[a])][1];
    }
    // Material numbers are 1-based as well.
    const PlateMaterial& m = model.materials[static_cast<size_t>(el.material - 1)];
    const ShellSection section{m.modulus, m.poisson, m.thickness};
    element_nodes_.push_back(nodes);
    geometry_.push_back(g);
    sections_.push_back(section);
    ElementMatrix k;
    try {
      k = ShellStiffness(g, section, ngaus_);
    } catch (const ZeroAreaElement&) {
      report.Write(kZeroArea, el.number);
      // The element's 1-based model number is used in the message, not its index e.
      throw PlateStop(run::kStatusPlateZeroArea,
                      "plate element " + std::to_string(el.number) +
                          " has a zero or negative area (its corners must run counter-clockwise "
                          "in the plate's x = Z, y = Y axes)");
    }
    for (int i = 0; i < kElementDofs; ++i) {
      for (int j = 0; j < kElementDofs; ++j) {
        // Local index i is 6 * node + dof, so i = 14 is node 2, degree of freedom 2 (UZ). Nodes
        // shared by elements repeat (row, column) pairs, and setFromTriplets sums them.
        triplets.emplace_back(Variable(e, i / 6, i % 6), Variable(e, j / 6, j % 6), k(i, j));
      }
    }
  }
  element_stiffness_.resize(nvar, nvar);
  element_stiffness_.setFromTriplets(triplets.begin(), triplets.end());

  // The model's own springs and loads.
  Triplets springs;
  external_load_ = Eigen::VectorXd::Zero(nvar);
  // Both a point load and a point spring are spread with the shape functions at the point. At the
  // element centre each corner N is -0.25 and each mid-side N is 0.5, so a load of 1 gives -0.25
  // to each corner and 0.5 to each mid-side, a total of 1. The spring couples only equal degrees
  // of freedom, with N_a N_b k.
  auto add_point = [&](const PointInElement& at, const Vec6& load, const Vec6& spring) {
    const Shape sh = SerendipityShape(at.s, at.t);
    for (int a = 0; a < kNodesPerElement; ++a) {
      for (int d = 0; d < 6; ++d) {
        external_load_(Variable(at.element, a, d)) += sh.n[a] * load[d];
        // Zero spring values add no triplets, so a pure point load leaves the spring matrix
        // untouched.
        if (spring[d] == 0.0) continue;
        for (int b = 0; b < kNodesPerElement; ++b) {
          springs.emplace_back(Variable(at.element, a, d), Variable(at.element, b, d),
                               sh.n[a] * sh.n[b] * spring[d]);
        }
      }
    }
  };
  auto locate = [&](const std::array<double, 3>& point, const char* what, size_t index) {
    // Plate x is global Z and plate y is global Y. PointOutside throws, so *at is only read when a
    // point was found.
    const auto at = LocatePoint(geometry_, point[2], point[1]);
    if (!at) PointOutside(report, what, index, point);
    return *at;
  };
  for (const ItemValues& v : model.nodal_loads) {
    const Vec6 load = CapToPlate(v.values);
    // Nodal values go straight to the node's six variables, 6 (item - 1) + d, with the item
    // 1-based.
    for (int d = 0; d < 6; ++d) external_load_(6 * int64_t{v.item - 1} + d) += load[d];
  }
  for (const ItemValues& v : model.nodal_stiffnesses) {
    const Vec6 k = SpringsToPlate(v.values);
    for (int d = 0; d < 6; ++d) {
      const int64_t var = 6 * int64_t{v.item - 1} + d;
      springs.emplace_back(var, var, k[d]);
    }
  }
  const GaussRule rule = GaussLegendre(kLoadGauss);
  auto add_distributed = [&](const ItemValues& v, bool is_load) {
    // The item of a distributed value is a 1-based element number.
    const size_t e = static_cast<size_t>(v.item - 1);
    const Vec6 q = is_load ? CapToPlate(v.values) : SpringsToPlate(v.values);
    for (int i = 0; i < rule.count; ++i) {
      for (int j = 0; j < rule.count; ++j) {
        ShapeAtPoint p;
        // A Gauss point where the map folds is skipped, so it adds nothing instead of stopping the
        // run.
        if (!ShapeAt(geometry_[e], rule.points[i], rule.points[j], p)) continue;
        // The weights times det J sum to the element area. For a square of side 2, det J = 1 and
        // the four corner-and-side products of the 3 by 3 rule sum to 4, so a uniform q adds 4q in
        // total, because the N_a sum to 1.
        const double w = rule.weights[i] * rule.weights[j] * p.det_j;
        for (int a = 0; a < kNodesPerElement; ++a) {
          for (int d = 0; d < 6; ++d) {
            if (is_load) {
              external_load_(Variable(e, a, d)) += w * p.n[a] * q[d];
              continue;
            }
            for (int b = 0; b < kNodesPerElement; ++b) {
              springs.emplace_back(Variable(e, a, d), Variable(e, b, d),
                                   w * p.n[a] * p.n[b] * q[d]);
            }
          }
        }
      }
    }
  };
  for (const ItemValues& v : model.distributed_loads) add_distributed(v, true);
  for (const ItemValues& v : model.distributed_stiffnesses) add_distributed(v, false);
  for (size_t k = 0; k < model.concentrated_loads.size(); ++k) {
    const PointValues& p = model.concentrated_loads[k];
    add_point(locate(p.point, "CONCENTRATED LOAD", k), CapToPlate(p.values), Vec6{});
  }
  for (size_t k = 0; k < model.concentrated_stiffnesses.size(); ++k) {
    const PointValues& p = model.concentrated_stiffnesses[k];
    add_point(locate(p.point, "CONCENTRATED STIFFNESS", k), Vec6{}, SpringsToPlate(p.values));
  }
  SparseMatrix spring_matrix(nvar, nvar);
  spring_matrix.setFromTriplets(springs.begin(), springs.end());
  // The element stiffness is kept apart from this sum, so both stay readable.
  constant_stiffness_ = element_stiffness_ + spring_matrix;

  // Pile points: located in every model, carried on pile springs only when the pile-spring
  // switch is on.
  const Eigen::Matrix<double, 6, 6> to_cap = PlateToCapMatrix();
  for (size_t k = 0; k < model.piles.size(); ++k) {
    const PilePoint& pile = model.piles[k];
    PlatePile p;
    p.at = locate(pile.head, "PILE POINT", k);
    // A pile point is located even with the switch off, so a pile outside the plate still stops
    // the run, but nothing is stored.
    if (model.control.pile_springs <= 0) continue;
    const Shape sh = SerendipityShape(p.at.s, p.at.t);
    // These are the global coordinates of the plate point. X comes from the nodes' global X, Y
    // from plate y and Z from plate x.
    double px = 0.0, py = 0.0, pz = 0.0;
    for (int a = 0; a < kNodesPerElement; ++a) {
      const auto node = static_cast<size_t>(element_nodes_[p.at.element][a]);
      px += sh.n[a] * node_x_global_[node];
      py += sh.n[a] * node_xy_[node][1];
      pz += sh.n[a] * node_xy_[node][0];
    }
    // The lever arm runs from the plate point to the head. It is mainly in X, since the point was
    // located by its Y and Z.
    const Mat6 lever = LeverMatrix(pile.head[0] - px, pile.head[1] - py, pile.head[2] - pz);
    const Eigen::Map<const Eigen::Matrix<double, 6, 6>> l(lever.data());
    const Eigen::Matrix<double, 6, 6> head_from_plate = l * to_cap;
    // The plate's motion at the point: the shape functions on every degree of freedom but the
    // rotation about the plate's normal, which is the in-plane rotation of the membrane there,
    // 1/2 (v,x - u,y). A pile head set in the cap turns with the cap's concrete about the
    // vertical; the drilling freedom ROTZ is held to that rotation only by a weak penalty, and a
    // pile's torsion taken through it would hardly reach the plate.
    // (Where the element's map folds at the point, which its Gauss points need not show, ROTZ
    // itself.)
    ShapeAtPoint at;
    // When the map folds at the point, the rotation row falls back to ROTZ itself.
    const bool unfolded = ShapeAt(geometry_[p.at.element], p.at.s, p.at.t, at);
    Eigen::Matrix<double, 6, kElementDofs> plate_at_point =
        Eigen::Matrix<double, 6, kElementDofs>::Zero();
    for (int a = 0; a < kNodesPerElement; ++a) {
      // Rows 0 to 4 take each node's own degree of freedom times N_a.
      for (int d = 0; d < 5; ++d) plate_at_point(d, 6 * a + d) = sh.n[a];
      if (!unfolded) {
        plate_at_point(5, 6 * a + 5) = sh.n[a];
        continue;
      }
      // Row 5 is 1/2 (v,x - u,y): UY (dof 1) times dx and UX (dof 0) times -dy.
      plate_at_point(5, 6 * a + 1) = 0.5 * at.dx[static_cast<size_t>(a)];
      plate_at_point(5, 6 * a + 0) = -0.5 * at.dy[static_cast<size_t>(a)];
    }
    // The result is the 6 by 48 map L C N of the header.
    p.map = head_from_plate * plate_at_point;
    piles_.push_back(p);
  }

  // Restraints: code digits in cap order, the first digit for X.
  restrained_.assign(static_cast<size_t>(nvar), 0);
  prescribed_ = Eigen::VectorXd::Zero(nvar);
  for (const PlateRestraint& r : model.restraints) {
    const Vec6 values = CapToPlate(r.values);
    for (int p = 0; p < 6; ++p) {
      const int cap = kPlateAxisLinks[p].cap_index;
      int32_t digit = r.code;
      // Dividing (5 - cap) times leaves the digit for cap axis cap. For code 110000, cap 0 gives 1
      // (restrained) and cap 2 gives 110, whose last digit is 0 (free). A shorter code has leading
      // zeros.
      for (int k = cap; k < 5; ++k) digit /= 10;
      if (digit % 10 == 0) continue;
      const int64_t var = 6 * int64_t{r.node - 1} + p;
      restrained_[static_cast<size_t>(var)] = 1;
      // The prescribed value is in plate axes, after CapToPlate.
      prescribed_(var) = values[p];
    }
  }
}

ElementVector PlateSystem::Gather(size_t e, const Eigen::VectorXd& u) const {
  ElementVector v;
  for (int a = 0; a < kNodesPerElement; ++a) {
    // This is the reverse of the scatter: v(6a + d) reads the same global index that assembly
    // wrote to.
    for (int d = 0; d < 6; ++d) v(6 * a + d) = u(Variable(e, a, d));
  }
  return v;
}

}  // namespace korva::plate
