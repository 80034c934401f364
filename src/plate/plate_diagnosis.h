#pragma once
// The plate solver's checks of the model it reads: the control diagnosis (CHECK1) before any
// element is read, and the element diagnosis (CHECK2) after the sections, which also finds the
// largest front width of the element order.

#include <cstdint>
#include <utility>
#include <vector>

#include "plate/plate_model.h"

namespace korva::plate {

// The sizes the solver fixes whatever the file holds.
struct FixedSizes {
  int32_t ndofn = kDofsPerNode;
  int32_t ndime = 2;
  int32_t nprop = 3;
  int32_t nstre = 8;
  int32_t ncase = 1;
  int32_t ntype = 0;
};

// The numbers (1 to 12) of the control conditions that hold, in increasing order:
// 1 NPOIN < 1; 2 NNODE NELEM < NPOIN; 3 NVFIX < 0 or > NPOIN; 4 NCASE < 1; 5 NTYPE outside 0..2;
// 6 NNODE outside 3..9; 7 NDOFN outside 2..6; 8 NMATS < 1 or > NELEM; 9 NPROP outside 3..5;
// 10 NGAUS outside 1..3; 11 NDIME outside 1..3; 12 NSTRE outside 2..8.
std::vector<int32_t> ControlDiagnosis(const PlateControl& c, const FixedSizes& fixed = {});

struct ElementDiagnosis {
  // (error number, count) for every condition that holds, in increasing order:
  // 13 pairs of nodes with identical plate coordinates; 14 elements with a material number
  // below 1 or above NMATS; 15 element node numbers of zero; 16 element node numbers below 0 or
  // above NPOIN; 17 nodes listed twice in one element; 18 nodes in no element; 19 such nodes
  // whose coordinates are not both zero; 20 such nodes among the restrained nodes; 22 restrained
  // node numbers below 1 or above NPOIN; 23 restrained nodes without a restrained degree of
  // freedom; 24 restrained nodes given twice.
  std::vector<std::pair<int32_t, int32_t>> errors;
  std::vector<int32_t> unused_nodes;  // the nodes of error 18, in node order
  // The largest front, in variables: elements are assembled in element order, a node's six
  // variables enter the front at its first element and leave it after its last.
  int32_t max_front = 0;
};

// Plate coordinates of a model node: x = global Z, y = global Y.
inline double PlateX(const PlateNode& n) { return n.z; }
inline double PlateY(const PlateNode& n) { return n.y; }

ElementDiagnosis DiagnoseElements(const PlateModel& model);

}  // namespace korva::plate
