#pragma once
// Nonlinear flexural rigidity from moment-curvature curves, and the stress and demand-to-capacity
// ratios at a pile node.
//
// When the run gives moment-curvature sets, the lateral pile solver replaces the elastic rigidity
// of every real node by the secant rigidity M/phi read from the set of the node's section at the
// node's curvature, interpolated linearly in the axial force between the two curves that bracket
// the pile's axial force.

#include <cstdint>
#include <span>

#include "model/project_model.h"
#include "pile/section_table.h"

namespace korva::pile {

// The two lateral planes of a pile: plane y (deflection along local y, EIz, "SET NLEIy") and
// plane z (deflection along local z, EIy, "SET NLEIz").
enum class Plane { kY, kZ };

// A curvature below this counts as zero.
inline constexpr double kZeroCurvature = double(1.0e-15f);
// Capacities at or below this are taken as not given (ratio 0).
inline constexpr double kTinyCapacity = double(1.0e-14f);

// Index (0-based) of the curve of `set` that brackets the axial force: the first curve when the
// force is at or below its axial load, the last when at or above the last, otherwise the curve k
// with P(k) <= force < P(k+1).
int32_t BracketingCurve(const model::MomentCurvatureSet& set, double axial);

// Secant rigidity of one curve (points: moment, curvature; the first point the origin) at the
// curvature phi >= 0: the slope of the first segment at or below the first curvature, the secant
// of the interpolated moment inside the curve, and the last moment over phi beyond its end.
// Returns false (rigidity untouched) for a curve that cannot give one: fewer than two points or a
// zero curvature at its second point.
bool CurveSecantRigidity(const model::MomentCurvatureCurve& curve, double phi, double& ei);

// Secant rigidity of a whole set at curvature phi and axial force P: the bracketing curve, and
// between two curves the linear interpolation in the axial force. Returns false when the set has
// no usable curve.
bool SetSecantRigidity(const model::MomentCurvatureSet& set, double phi, double axial, double& ei);

// Replaces the rigidities of the real nodes of one plane by the secant rigidities of their
// sections' moment-curvature sets. Arrays use the lateral solver's index m (m = 4 is the head
// node, n + 4 the tip; element m of the span is index m): `y` holds the plane's deflections of
// the latest solve (m = 3 .. n + 5 are read), `ei` the rigidities (m = 4 .. n + 4 are written).
// `n` is the number of increments, `h` the node spacing, `axial` the pile's axial force. A node
// whose section names no moment-curvature set (0 or a number the input does not give) keeps its
// rigidity.
void UpdateNonlinearEI(const SectionTable& sections,
                       const std::vector<model::MomentCurvatureSet>& sets, int32_t property,
                       Plane plane, int32_t n, double h, double axial, std::span<const double> y,
                       std::span<double> ei);

struct StressAndRatios {
  double stress = 0.0;         // total stress at the extreme fibre
  double bending_ratio = 0.0;  // DCb
  double shear_ratio = 0.0;    // DCs
};

// Stress and demand-to-capacity ratios at distance d below the head of a pile of `property`,
// for the axial force P, the moments of plane y and plane z and the shears of the two planes
// (only magnitudes enter). The extreme fibre is at half the section width in both directions.
// A capacity Mn or Vn that is not given (at or below 1.0E-14) gives a ratio of 0.
StressAndRatios SectionStressAndRatios(const SectionTable& sections, int32_t property, double d,
                                       double axial, double moment_y, double moment_z,
                                       double shear_y, double shear_z, double bending_rf,
                                       double shear_rf);

// The same for a row of the plane analysis, which bends in one plane (about local z): the stress
// |P| / AREA + |M| w / (2 Iz), and the ratios of |M| and |V| to the capacities. The second moment
// about y plays no part (a plane cross section need not give it).
StressAndRatios PlaneSectionStressAndRatios(const SectionTable& sections, int32_t property,
                                            double d, double axial, double moment, double shear,
                                            double bending_rf, double shear_rf);

}  // namespace korva::pile
