#pragma once
// The values that the results report of a plane analysis is written from: the head values of one
// row in global and in local axes, the quantities along its piles node by node, and what one row
// hands to its print pass.
//
// The plane envelopes are kept in the shapes of the space envelopes (report/envelopes.h): the
// three head displacements and forces of a row fill the first three places of the six, and the
// eight node quantities take the places of the same quantities of plane y (ToNodeItems). The
// resultants that the space envelope forms are then those of a single plane and are not printed.

#include <array>
#include <cstdint>
#include <span>

#include "report/pile_values.h"

namespace korva::report {

// The head values of a row in one set of axes. Global: displacement along X, along Y and the
// rotation; force along X, along Y and the moment. Local: axial and lateral displacement and the
// rotation; axial force, lateral force and the moment.
struct PlaneTopValues {
  std::array<double, 3> displacement{};
  std::array<double, 3> force{};
  double stress = 0.0;
};

// The eight quantities along a pile of a row, in the column order of the plane tables.
inline constexpr int kPlaneNodeItems = 8;
using PlaneNodeItems = std::array<double, kPlaneNodeItems>;
enum PlaneNodeItem {
  kPlaneDeflection = 0,
  kPlaneMoment,
  kPlaneShear,
  kPlaneSoilReaction,
  kPlaneStress,
  kPlaneRigidity,
  kPlaneBendingRatio,  // demand/capacity in bending (DCb)
  kPlaneShearRatio,    // demand/capacity in shear (DCs)
};
// Items 1 to 6 are written for every analysis; the two ratios only while load combinations are
// reported.
inline constexpr int kPlaneItemsWithoutRatios = 6;

// Where each plane item sits among the 13 items of the space tables and envelopes.
inline constexpr std::array<int, kPlaneNodeItems> kPlaneItemPlaces = {
    kDeflectionY, kMomentZ,   kShearY,       kSoilReactionY,
    kTotalStress, kRigidityZ, kBendingRatio, kShearRatio};

inline NodeItems ToNodeItems(const PlaneNodeItems& plane) {
  NodeItems items{};
  for (int i = 0; i < kPlaneNodeItems; ++i) items[kPlaneItemPlaces[i]] = plane[i];
  return items;
}
inline PlaneNodeItems FromNodeItems(const NodeItems& items) {
  PlaneNodeItems plane{};
  for (int i = 0; i < kPlaneNodeItems; ++i) plane[i] = items[kPlaneItemPlaces[i]];
  return plane;
}
inline PileTopValues ToPileTopValues(const PlaneTopValues& plane) {
  PileTopValues t;
  for (int i = 0; i < 3; ++i) {
    t.displacement[i] = plane.displacement[i];
    t.force[i] = plane.force[i];
  }
  t.stress = plane.stress;
  return t;
}
inline PlaneTopValues FromPileTopValues(const PileTopValues& t) {
  PlaneTopValues plane;
  for (int i = 0; i < 3; ++i) {
    plane.displacement[i] = t.displacement[i];
    plane.force[i] = t.force[i];
  }
  plane.stress = t.stress;
  return plane;
}

// What one row hands to its print pass after its converged lateral analysis: node values per
// real node from the head (element 0) to the tip (element `increments`).
struct PlaneRowPrintInput {
  int32_t row = 0;
  int32_t increments = 0;  // N; nodes are N + 1
  double h = 0.0;          // node spacing
  int32_t iterations = 0;  // iteration counter of the lateral analysis
  PlaneTopValues global, local;
  std::span<const PlaneNodeItems> nodes;  // N + 1 entries
};

}  // namespace korva::report
