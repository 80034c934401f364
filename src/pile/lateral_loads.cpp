#include "pile/lateral_loads.h"

#include <algorithm>
#include <cmath>

namespace korva::pile {

namespace {
// Table points closer than this along the pile count as one point (a step in the load).
constexpr double kCoincidentPoints = double(1.0e-5f);
}  // namespace

void InterpolateLateralLoads(std::span<const LateralLoadPoint> table, int32_t n, double h,
                             std::span<double> qy, std::span<double> qz) {
  const std::size_t np = table.size();
  if (np == 0) return;
  const double first = table.front().depth;
  const double last = table.back().depth;
  // The table and the nodes are both built as multiples of h from the head, possibly by
  // different sums; a node within rounding of either end of the table is on that end, so the
  // tip node keeps the load of the last table point.
  const double slack = 1.0e-9 * std::max({std::abs(first), std::abs(last), std::abs(h)});
  std::size_t k = 1;  // end point of the current segment; nodes come in increasing depth
  for (int32_t j = 1; j <= n + 1; ++j) {
    double d = (j - 1) * h;
    double ly = 0.0, lz = 0.0;
    if (d >= first - slack && d <= last + slack) {
      d = std::clamp(d, first, last);
      if (np == 1) {
        ly = table[0].qy;
        lz = table[0].qz;
      } else {
        while (k + 1 < np && table[k].depth < d) ++k;
        const LateralLoadPoint& p0 = table[k - 1];
        const LateralLoadPoint& p1 = table[k];
        const double dx = p1.depth - p0.depth;
        if (std::abs(dx) < kCoincidentPoints) {
          ly = 0.5 * (p0.qy + p1.qy);
          lz = 0.5 * (p0.qz + p1.qz);
        } else {
          const double t = (d - p0.depth) / dx;
          ly = p0.qy + t * (p1.qy - p0.qy);
          lz = p0.qz + t * (p1.qz - p0.qz);
        }
      }
    }
    qy[j + 3] = ly;
    qz[j + 3] = lz;
  }
}

}  // namespace korva::pile
