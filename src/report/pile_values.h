#pragma once
// The plain values that the results report is written from: the pile-top values of one pile,
// the quantities along it node by node, and the print controls in force. The group analysis fills
// them after its final solution; the envelopes hold them in the same shapes.

#include <array>
#include <cstdint>
#include <span>

namespace korva::report {

// Table L and the per-pile section come in two forms: the results of one analysis, and the
// minimum or maximum envelope over the analyses of the load cases or of the combinations.
enum class TableForm { kOrdinary, kEnvelope };

// Pile-top values of one pile in one set of axes, in DOF order (axial or X first, then the two
// lateral directions, then the three rotations or moments).
struct PileTopValues {
  std::array<double, 6> displacement{};
  std::array<double, 6> force{};
  double stress = 0.0;
};

// The 13 quantities along a pile, in the column order of the along-pile tables.
inline constexpr int kNodeItems = 13;
using NodeItems = std::array<double, kNodeItems>;
enum NodeItem {
  kDeflectionY = 0,
  kDeflectionZ,
  kMomentZ,  // bending about local z: the moment of the plane of deflection y
  kMomentY,
  kShearY,
  kShearZ,
  kSoilReactionY,
  kSoilReactionZ,
  kTotalStress,
  kRigidityZ,  // EI of the plane of deflection y
  kRigidityY,
  kBendingRatio,  // demand/capacity in bending (DCb)
  kShearRatio,    // demand/capacity in shear (DCs)
};
// Items 1 to 11 are written for every analysis; the two demand/capacity ratios only while load
// combinations are reported.
inline constexpr int kItemsWithoutRatios = 11;

// The four resultants of the two lateral planes at a node (deflection, moment, shear, soil
// reaction), formed in every analysis and enveloped like the items.
inline constexpr int kResultants = 4;
using NodeResultants = std::array<double, kResultants>;

// What one pile hands to its print pass, after its converged lateral analysis. Node values are
// given per real node from the head (element 0) to the tip (element `increments`), with the
// moments already in the sign the report uses.
struct PilePrintInput {
  int32_t pile = 0;
  int32_t increments = 0;  // N; nodes are N + 1
  double h = 0.0;          // node spacing
  int32_t iterations = 0;  // iteration counter of the lateral analysis
  PileTopValues global, local;
  std::span<const NodeItems> nodes;  // N + 1 entries
};

// The print controls in force: those of the load case or combination in an ordinary analysis,
// the envelope print option and interval in an envelope report.
struct PrintControls {
  int32_t print_option = 0;    // 0 cap only, 1 also pile tops, 2 also along the piles
  int32_t print_interval = 0;  // every n-th node in the along-pile table of the output report
  bool combination = false;    // load combinations are reported: demand/capacity columns
};

}  // namespace korva::report
