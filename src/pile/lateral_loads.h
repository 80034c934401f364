#pragma once
// The distributed lateral loads along the piles in the analysis under way.
//
// The load-case driver spreads the distributed-load lines of a case or combination along the
// piles and leaves here, per pile row, a table of points (distance below the pile head, load per
// unit length along local y, load along local z) in increasing distance; a pile without
// distributed loads has an empty table. The lateral pile solver interpolates the table at its
// nodes. The table is rewritten for every analysis, never accumulated across analyses.
//
// Get it with run.State<pile::PileLateralLoads>().

#include <cstdint>
#include <span>
#include <vector>

namespace korva::pile {

struct LateralLoadPoint {
  double depth = 0.0;  // along the pile from its head
  double qy = 0.0;     // load per unit length along local y
  double qz = 0.0;     // load per unit length along local z
};

struct PileLateralLoads {
  // Element g - 1 is pile row g; rows beyond the end of the vector have no distributed load.
  std::vector<std::vector<LateralLoadPoint>> piles;
  // The axial component of global distributed loads along each pile (element g - 1), added as a
  // concentrated load at the pile head when the case asks for it; `axial_present` is raised when
  // any pile got one.
  std::vector<double> axial;
  bool axial_present = false;

  // The table of pile row g (1-based), or an empty one.
  const std::vector<LateralLoadPoint>& Of(int32_t g) const {
    static const std::vector<LateralLoadPoint> kNone;
    if (g < 1 || static_cast<std::size_t>(g) > piles.size()) return kNone;
    return piles[g - 1];
  }
};

// Loads at the real nodes of a pile of n increments of length h, from its table: qy and qz get
// the loads of node j (at distance (j - 1) h below the head) at element j + 3. A node outside the
// table's range gets 0; inside, the load is interpolated linearly on the table segment that
// reaches it (the mean of the two ends for a segment shorter than 1.0E-5). The nodes are measured
// from the pile head like the table, wherever the head stands. Elements that are not real nodes
// are left alone.
void InterpolateLateralLoads(std::span<const LateralLoadPoint> table, int32_t n, double h,
                             std::span<double> qy, std::span<double> qz);

}  // namespace korva::pile
