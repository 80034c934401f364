/*
 * Places the three curve points of a soil layer, and builds the t-z curve of one point from the
 * friction angle that the strength table gives at its depth.
 */
#include "axial/curve_points.h"

#include <algorithm>

#include "axial/strength_table.h"

namespace korva::axial {
namespace {

constexpr double kBottomOffset = 1.0;
// Degrees per radian as the curve points use it.
constexpr double kDegreesPerRadian = 180.0 / 3.1416;

}  // namespace

std::array<double, 3> LayerCurvePointDepths(double top, double bottom, double top_offset) {
  const double upper = std::min(top + top_offset, (top + bottom) / 2.0);
  const double middle = (upper + bottom) / 2.0;
  double lower = bottom - kBottomOffset;
  // Example: top 10, bottom 10.8, offset 1. Upper is min(11, 10.4) = 10.4 and middle is 10.6;
  // lower, 9.8, lies above the top, so it becomes 10.6.
  if (lower < top) lower = middle;
  return {upper, middle, lower};
}

double PointFrictionAngleDegrees(AxialContext& ctx, double x) {
  return FrictionAngleAt(ctx, x) * kDegreesPerRadian;
}

SideCurvePoint MakeSidePoint(AxialContext& ctx, int32_t pile_type, double d1, double x,
                             int32_t soil_type, double fmax) {
  const double phi = PointFrictionAngleDegrees(ctx, x);
  return {x, SideTransferCurve(ctx.units, pile_type, soil_type, fmax, phi, d1)};
}

}  // namespace korva::axial
