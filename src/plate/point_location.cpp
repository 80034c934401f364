#include "plate/point_location.h"

#include <algorithm>
#include <cmath>

namespace korva::plate {

namespace {

constexpr double kInsideTolerance = 1.0e-8;
// A point this far outside the plate (in natural coordinates of its nearest element) is taken
// onto its edge: the model file rounds node and point coordinates differently (F12.4 and
// E13.5), so a pile at the edge of the cap may come back just outside.
constexpr double kEdgeTolerance = 1.0e-3;
constexpr int kNewtonSteps = 50;

}  // namespace

bool NaturalCoordinates(const ElementGeometry& g, double x, double y, double& s, double& t) {
  s = 0.0;
  t = 0.0;
  double size = 0.0;
  for (int i = 0; i < kNodesPerElement; ++i) {
    size = std::max({size, std::fabs(g.x[i] - g.x[0]), std::fabs(g.y[i] - g.y[0])});
  }
  for (int step = 0; step < kNewtonSteps; ++step) {
    const Shape sh = SerendipityShape(s, t);
    double px = 0.0, py = 0.0, xs = 0.0, xt = 0.0, ys = 0.0, yt = 0.0;
    for (int i = 0; i < kNodesPerElement; ++i) {
      px += sh.n[i] * g.x[i];
      py += sh.n[i] * g.y[i];
      xs += sh.ds[i] * g.x[i];
      xt += sh.dt[i] * g.x[i];
      ys += sh.ds[i] * g.y[i];
      yt += sh.dt[i] * g.y[i];
    }
    const double rx = x - px, ry = y - py;
    if (std::fabs(rx) + std::fabs(ry) <= 1.0e-13 * std::max(size, 1.0e-300)) return true;
    const double det = xs * yt - xt * ys;
    if (det == 0.0 || !std::isfinite(det)) return false;
    // [xs xt; ys yt] (ds, dt) = (rx, ry)
    const double ds = (yt * rx - xt * ry) / det;
    const double dt = (-ys * rx + xs * ry) / det;
    s += ds;
    t += dt;
    if (!std::isfinite(s) || !std::isfinite(t) || std::fabs(s) > 10.0 || std::fabs(t) > 10.0) {
      return false;
    }
    if (std::fabs(ds) + std::fabs(dt) <= 1.0e-14) return true;
  }
  return true;  // settled as far as it goes; the caller's bounds decide
}

std::optional<PointInElement> LocatePoint(const std::vector<ElementGeometry>& elements, double x,
                                          double y) {
  std::optional<PointInElement> nearest;
  double nearest_excess = kEdgeTolerance;
  for (size_t e = 0; e < elements.size(); ++e) {
    const ElementGeometry& g = elements[e];
    const auto [xmin, xmax] = std::minmax_element(g.x.begin(), g.x.end());
    const auto [ymin, ymax] = std::minmax_element(g.y.begin(), g.y.end());
    const double margin = kEdgeTolerance * std::max(*xmax - *xmin, *ymax - *ymin);
    if (x < *xmin - margin || x > *xmax + margin || y < *ymin - margin || y > *ymax + margin) {
      continue;
    }
    double s = 0.0, t = 0.0;
    if (!NaturalCoordinates(g, x, y, s, t)) continue;
    const double excess = std::max(std::fabs(s), std::fabs(t)) - 1.0;
    const PointInElement found{e, std::clamp(s, -1.0, 1.0), std::clamp(t, -1.0, 1.0)};
    if (excess <= kInsideTolerance) return found;
    if (excess <= nearest_excess) {
      nearest = found;
      nearest_excess = excess;
    }
  }
  return nearest;
}

}  // namespace korva::plate
