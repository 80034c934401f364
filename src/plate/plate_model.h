#pragma once
// The plate model of a flexible cap: the records of the numeric plate model file, which the
// flexible-cap branch writes from the cap and pile data and the plate solver reads back.
//
// Points are given in global coordinates X, Y, Z and vectors (loads, stiffnesses, prescribed
// values) in the cap's degree-of-freedom order (X, Y, Z, rotations about X, Y, Z); the plate
// solver turns them into its own axes (plate/plate_axes.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korva::plate {

inline constexpr int32_t kNodesPerElement = 8;
inline constexpr int32_t kDofsPerNode = 6;

// The sixteen integers of the control record, in file order.
struct PlateControl {
  int32_t npoin = 0;  // nodes
  int32_t nelem = 0;  // elements
  int32_t nmats = 1;  // materials
  int32_t nnode = 8;  // nodes per element
  int32_t ngaus = 2;  // Gauss points per direction
  int32_t nvfix = 0;  // restrained nodes
  int32_t nnlod = 0;  // nodal loads
  int32_t nnsti = 0;  // nodal stiffnesses
  int32_t ndlod = 0;  // distributed loads
  int32_t ndsti = 0;  // distributed stiffnesses
  int32_t nclod = 0;  // concentrated loads
  int32_t ncsti = 0;  // concentrated stiffnesses
  int32_t nedge_loads = 0;
  int32_t nedge_stiffnesses = 0;
  int32_t nctsti = 0;        // pile points ("CONCENTRATED TOTAL STIFFNESSES")
  int32_t pile_springs = 1;  // 1: the piles' stiffness comes from the pile analysis
};

// The load stepping record. The tolerance is written for other programs; the plate solver uses
// its own fixed tolerance.
struct LoadStepping {
  double dt = 0.0;  // first increment
  double tini = 0.0;
  double tend = 1.0;
  double dtmin = 0.0;  // smallest increment allowed
  int32_t maxiter = 0;
  double tolerance = 0.0;
};

struct PlateElement {
  int32_t number = 0;
  int32_t attribute = 0;  // written as the element number again; not used
  int32_t material = 1;
  std::array<int32_t, kNodesPerElement> nodes{};  // corners, then mid-side nodes
};

struct PlateNode {
  int32_t number = 0;
  int32_t attribute = 0;  // written as the node number again; not used
  double x = 0.0, y = 0.0, z = 0.0;
};

struct PlateMaterial {
  int32_t number = 1;
  double modulus = 0.0;
  double poisson = 0.0;
  double thickness = 0.0;
};

// A restrained node: restraint code digits in the cap's order (1 restrained, 0 free; "111000"
// holds X, Y and Z) and the prescribed values reached at the full load.
struct PlateRestraint {
  int32_t node = 0;
  int32_t code = 0;
  std::array<double, 6> values{};
};

// A node or element record with six values (nodal and distributed loads and stiffnesses; a
// distributed value is per unit area of the element; a stiffness is a diagonal spring).
struct ItemValues {
  int32_t item = 0;
  std::array<double, 6> values{};
};

// A record given at a point: concentrated loads and stiffnesses.
struct PointValues {
  std::array<double, 3> point{};  // X, Y, Z
  std::array<double, 6> values{};
};

// A pile point: the head X, Y, Z and six marks (direction values and head fixity) that the
// plate solver does not use: each pile's stiffness comes from the pile analysis.
struct PilePoint {
  std::array<double, 3> head{};
  std::array<double, 6> marks{};
};

struct PlateModel {
  std::string title;
  PlateControl control;
  LoadStepping stepping;
  std::vector<PlateElement> elements;
  std::vector<PlateNode> nodes;
  std::vector<PlateRestraint> restraints;
  std::vector<PlateMaterial> materials;
  std::vector<ItemValues> nodal_loads;
  std::vector<ItemValues> nodal_stiffnesses;
  std::vector<ItemValues> distributed_loads;
  std::vector<ItemValues> distributed_stiffnesses;
  std::vector<PointValues> concentrated_loads;
  std::vector<PointValues> concentrated_stiffnesses;
  std::vector<PilePoint> piles;
};

}  // namespace korva::plate
