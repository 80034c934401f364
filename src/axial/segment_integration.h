#pragma once
// The load-transfer integration shared by the load-settlement and torque-rotation generators.
// The pile is cut into N equal segments; for a given movement at the tip, the force (or torque)
// and the movement (or twist) are carried from the tip segment up to the head, each segment
// taking its side resistance from the t-z curves at its centre and its elastic shortening (or
// twist) from the section stiffness there. The movement at a segment centre is found by a
// fixed-point iteration; it has a limit, and reaching it stops the run (status 120) rather than
// looping for ever on a pile too compressible for its load-transfer curves.

#include <array>
#include <cstdint>
#include <vector>

#include "axial/axial_soil.h"
#include "axial/load_transfer_curve.h"

namespace korva::axial {

inline constexpr int kCurveResultPoints = 9;
inline constexpr int kMaxSegmentIterations = 1000;

// A curve point of the side resistance: its depth below the pile head and its t-z curve.
struct SideCurvePoint {
  double depth = 0.0;
  LoadTransferCurve curve;
};

// A row of a section stiffness table: depth below the pile head and the stiffness (EA or GJ).
// Each section gives two rows, at its top and at its bottom.
struct StiffnessRow {
  double depth = 0.0;
  double value = 0.0;
};

// Unit side friction at depth `z` below the head and local movement `w`: from the t-z curves of
// the two curve points that bracket `z`, interpolated in movement within each curve and then in
// depth between them. Above the first point the first curve holds, below the last the last.
double UnitFrictionAt(const std::vector<SideCurvePoint>& points, double z, double w);

// Stiffness at depth `z`: linear in the table between the row before and the first row (from
// the second on) at or below `z`; so the upper section's value applies at a section boundary,
// and the last value below the last row.
double SectionStiffnessAt(const std::vector<StiffnessRow>& table, double z);

// One head point of a generated curve.
struct HeadPoint {
  double force = 0.0;         // axial head load, or head torque
  double displacement = 0.0;  // head settlement, or head twist (radians)
};

struct SegmentScheme {
  double length = 0.0;          // pile length
  int32_t segments = 0;         // N
  double diameter = 0.0;        // D1: the perimeter and, in torsion, the lever arm D1 / 2
  bool torsion = false;         // torque-rotation: no tip force, movements are twists
  const char* curve_name = "";  // "LOAD-SETTLEMENT" or "TORQUE-ROTATION", for messages
};

// Integrates from the tip up for each tip movement (or tip twist) of `tip_movements`.
// `tip` gives the tip force at a tip movement (not used in torsion, where the tip carries no
// torque).
std::array<HeadPoint, kCurveResultPoints> IntegrateFromTip(
    AxialContext& ctx, const SegmentScheme& scheme, const std::vector<SideCurvePoint>& points,
    const std::vector<StiffnessRow>& stiffness, const LoadTransferCurve* tip,
    const std::array<double, kCurveResultPoints>& tip_movements);

}  // namespace korva::axial
