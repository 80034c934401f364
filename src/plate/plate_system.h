#pragma once
// The assembled plate of the plate solver: the mesh in plate axes, the stiffness that does not
// change from one iteration to the next (elements and the model's own springs), the external
// load at the full load level, the restraints, and the pile points with the map from the
// displacements of their element to the pile-head displacement.
//
// Global variables run node by node: 6 (node - 1) + degree of freedom (plate order).

#include <Eigen/SparseCore>
#include <array>
#include <vector>

#include "plate/pile_support.h"
#include "plate/plate_axes.h"
#include "plate/plate_model.h"
#include "plate/point_location.h"
#include "plate/shell_element.h"
#include "text/text_out.h"

namespace korva::plate {

using SparseMatrix = Eigen::SparseMatrix<double>;
// Maps the 48 displacements of an element to a pile-head displacement (cap order, global axes).
using PileMap = Eigen::Matrix<double, 6, kElementDofs>;

struct PlatePile {
  PointInElement at;
  PileMap map;  // head = map * element displacements; element forces = map^T * head force
};

class PlateSystem {
 public:
  // Builds the system of a model that passed both diagnoses. Element matrices are formed here:
  // an element whose Jacobian determinant is zero or negative at an integration point stops
  // the solver ("PROGRAM HALTED IN SUBROUTINE JACOB2" on `report`, PlateStop
  // kStatusPlateZeroArea). A load, stiffness or pile point outside the plate stops it too
  // (PlateStop kStatusPlateModelRejected, with its record on `report`).
  //
  // Model vectors are turned into plate axes: loads and prescribed values with CapToPlate,
  // diagonal springs by moving each value to its plate degree of freedom. A point load or
  // spring is spread over the nodes of its element with the shape functions at the point. A pile
  // head follows its point of the plate as a rigid body (LeverMatrix from the point to the head,
  // which matters when the head lies below the plate's plane): the head displacement is
  // L C N u_e, with N the shape functions at the point (and, for the rotation about the plate's
  // normal, the membrane's in-plane rotation 1/2 (v,x - u,y) at the point, not the drilling
  // freedom ROTZ) and C the turn from plate to cap axes, and the pile's force comes back to the
  // nodes as (L C N)^T f. With the pile-spring switch off (0 or less) the pile points are only
  // located: Piles() is empty.
  PlateSystem(const PlateModel& model, text::TextOut& report);

  int64_t Variables() const { return 6 * static_cast<int64_t>(node_xy_.size()); }
  size_t Elements() const { return element_nodes_.size(); }
  const std::vector<ElementGeometry>& Geometry() const { return geometry_; }
  const std::vector<std::array<int32_t, kNodesPerElement>>& ElementNodes() const {
    return element_nodes_;
  }
  const std::vector<ShellSection>& Sections() const { return sections_; }
  const std::vector<std::array<double, 2>>& NodeXY() const { return node_xy_; }
  const std::vector<PlatePile>& Piles() const { return piles_; }
  int Gauss() const { return ngaus_; }

  // Elements only, and elements with the model's own springs.
  const SparseMatrix& ElementStiffness() const { return element_stiffness_; }
  const SparseMatrix& ConstantStiffness() const { return constant_stiffness_; }
  // The external load at the full load level.
  const Eigen::VectorXd& ExternalLoad() const { return external_load_; }
  // Restrained variables and the values they reach at the full load level.
  const std::vector<char>& Restrained() const { return restrained_; }
  const Eigen::VectorXd& Prescribed() const { return prescribed_; }

  // The 48 displacements of element `e` taken from the global vector `u`.
  ElementVector Gather(size_t e, const Eigen::VectorXd& u) const;
  // The global variable of degree of freedom `dof` of node `a` of element `e`.
  int64_t Variable(size_t e, int a, int dof) const {
    return 6 * static_cast<int64_t>(element_nodes_[e][static_cast<size_t>(a)]) + dof;
  }

 private:
  std::vector<ElementGeometry> geometry_;
  std::vector<std::array<int32_t, kNodesPerElement>> element_nodes_;  // 0-based nodes
  std::vector<ShellSection> sections_;
  std::vector<std::array<double, 2>> node_xy_;
  std::vector<double> node_x_global_;  // global X of the nodes (the plate's plane)
  std::vector<PlatePile> piles_;
  int ngaus_ = 2;
  SparseMatrix element_stiffness_;
  SparseMatrix constant_stiffness_;
  Eigen::VectorXd external_load_;
  std::vector<char> restrained_;
  Eigen::VectorXd prescribed_;
};

}  // namespace korva::plate
