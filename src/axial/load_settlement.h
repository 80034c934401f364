#pragma once
// Load-settlement curves by the load-transfer method. For a pile property the pile is cut into
// equal segments; each segment's side resistance follows the t-z curve of its soil at its
// depth, the tip follows the q-w curve of the soil at the tip, and for a fixed list of tip
// movements the force and the elastic shortening are carried from the tip up to the head. Each
// tip movement gives one head point (load, settlement).
//
// The pull-out branch (1) takes a negligible tip area (1e-4), so its head loads are the side
// resistance alone; the compression branch (2) takes the area of the last section. The
// pull-out call writes the t-z curves to the load-transfer curve file, the compression call the
// q-w curve.

#include <array>
#include <cstdint>

#include "axial/axial_soil.h"
#include "axial/segment_integration.h"

namespace korva::axial {

inline constexpr int32_t kPullOutBranch = 1;
inline constexpr int32_t kCompressionBranch = 2;

// The 9 head points of one branch, in the order of the tip movements. A fatal condition
// (a depth outside the profile, a zero E50 or tip capacity at a driven pile's clay tip, ...)
// writes its message, sets the status word and throws run::StopRun.
std::array<HeadPoint, kCurveResultPoints> GenerateLoadSettlement(run::Run& run, AxialSoil& soil,
                                                                 int32_t property, int32_t branch);

// The tip movements of a pile of diameter `d1`: 0.0001 to 1.0 inch, and 2.0 inches or 0.05 d1,
// whichever is greater (in metres in SI units).
std::array<double, kCurveResultPoints> TipMovements(UnitSystem units, double d1);

}  // namespace korva::axial
