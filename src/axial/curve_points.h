#pragma once
// The curve points at which the load-transfer (t-z) curves of a pile are built: three per soil
// layer, near its top, in its middle and 1.0 length unit above its bottom.

#include <array>
#include <cstdint>

#include "axial/axial_soil.h"
#include "axial/segment_integration.h"

namespace korva::axial {

// Depths of the three curve points of a layer from `top` to `bottom`: top + `top_offset`, the
// middle between that point and the bottom, and bottom - 1.0. In a layer thinner than the
// offsets allow, the points are kept inside the layer (the first point at most at the middle
// of the layer, the last point at the middle point when bottom - 1.0 is above the top): a point
// outside its layer would read the neighbouring layer's strengths under this layer's curve
// shape. In a layer less than 2.1 length units thick bottom - 1.0 may lie above the middle
// point; the friction lookup needs no order, as it interpolates between the first point below
// a depth and the point listed before it.
std::array<double, 3> LayerCurvePointDepths(double top, double bottom, double top_offset);

// Friction angle of a curve point in degrees, from the strength table (which may stop the run
// with status 27).
double PointFrictionAngleDegrees(AxialContext& ctx, double x);

// A curve point at depth coordinate `x` with its t-z curve for the given friction.
SideCurvePoint MakeSidePoint(AxialContext& ctx, int32_t pile_type, double d1, double x,
                             int32_t soil_type, double fmax);

}  // namespace korva::axial
