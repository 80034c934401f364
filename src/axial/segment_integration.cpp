/*
 * Carries force and movement up the pile for each of the nine tip movements, segment by segment
 * from the tip, and yields the head force and head displacement of each. At every segment centre,
 * UnitFrictionAt supplies the side friction from the curve points and SectionStiffnessAt the
 * stiffness. Both interpolate linearly in depth and hold their end values beyond the tables. Point
 * depths must be measured from the pile head and ascend, because the scans stop at the first
 * deeper entry.
 */
#include "axial/segment_integration.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "axial/axial_messages.h"
#include "run/run.h"

namespace korva::axial {
namespace {

// Convergence of the movement at a segment centre (length unit, or radians in torsion).
constexpr double kSegmentTolerance = 1e-4;
// Rows closer than this in depth act as a step: the lower row's value is taken instead of dividing
// by a near-zero spacing.
constexpr double kMinRowSpacing = 1e-12;

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4G", v);
  return buf;
}

}  // namespace

// Example: points at depths 2 and 6 whose curves give 10 and 30 at movement w give 10 + 20 × (3 −
// 2) / 4 = 15 at z = 3. With no points the friction is zero.
double UnitFrictionAt(const std::vector<SideCurvePoint>& points, double z, double w) {
  const size_t n = points.size();
  for (size_t k = 0; k < n; ++k) {
    if (points[k].depth == z) return ResistanceAt(points[k].curve, w);
    if (points[k].depth > z) {
      if (k == 0) return ResistanceAt(points[0].curve, w);
      const SideCurvePoint& a = points[k - 1];
      const SideCurvePoint& b = points[k];
      const double ta = ResistanceAt(a.curve, w);
      const double tb = ResistanceAt(b.curve, w);
      return ta + (tb - ta) * (z - a.depth) / (b.depth - a.depth);
    }
  }
  return n > 0 ? ResistanceAt(points[n - 1].curve, w) : 0.0;
}

double SectionStiffnessAt(const std::vector<StiffnessRow>& table, double z) {
  // Starting at the second row makes z above the first row extrapolate along the first two rows. A
  // single-row table returns that row's value.
  for (size_t r = 1; r < table.size(); ++r) {
    if (table[r].depth >= z) {
      const StiffnessRow& a = table[r - 1];
      const StiffnessRow& b = table[r];
      const double d = b.depth - a.depth;
      if (d < kMinRowSpacing) return b.value;
      return a.value + (b.value - a.value) * (z - a.depth) / d;
    }
  }
  return table.empty() ? 0.0 : table.back().value;
}

std::array<HeadPoint, kCurveResultPoints> IntegrateFromTip(
    AxialContext& ctx, const SegmentScheme& scheme, const std::vector<SideCurvePoint>& points,
    const std::vector<StiffnessRow>& stiffness, const LoadTransferCurve* tip,
    const std::array<double, kCurveResultPoints>& tip_movements) {
  const double pi = 2.0 * std::asin(1.0);
  const double dz = scheme.length / scheme.segments;
  const double radius = scheme.diameter / 2.0;
  // Side force of a segment per unit friction; in torsion times the lever arm.
  const double perimeter_area = pi * scheme.diameter * dz * (scheme.torsion ? radius : 1.0);
  std::array<HeadPoint, kCurveResultPoints> result{};
  for (int i = 0; i < kCurveResultPoints; ++i) {
    const double wt = tip_movements[i];
    // pb is the force entering the current segment from below. At the tip it is the tip curve's
    // force at the tip movement, or zero in torsion or without a tip curve.
    double pb = (scheme.torsion || tip == nullptr) ? 0.0 : ResistanceAt(*tip, wt);
    double wb = wt;
    double wm = wt;
    // z is the centre of the tip segment, half a segment above the tip. It rises by dz per
    // segment.
    double z = scheme.length - dz / 2.0;
    for (int segment = 0; segment < scheme.segments; ++segment) {
      const double stiff = SectionStiffnessAt(stiffness, z);
      double pt = pb;
      double wtop = wb;
      for (int iteration = 1;; ++iteration) {
        // In torsion wm is a twist, and the t-z curve is read at the arc movement of the shaft
        // surface, twist times radius.
        const double w = scheme.torsion ? wm * radius : wm;
        const double f = UnitFrictionAt(points, z, w) * perimeter_area;
        pt = pb + f;
        // The segment shortens under a force that grows from pb to pb + f, so its mean is pb + f /
        // 2 over length dz.
        wtop = wb + (pb + f / 2.0) * dz / stiff;
        // The lower half carries the mean of pb and the centre force (pt + pb) / 2. Example: pb =
        // 100, f = 40, dz = 2, stiff = 1000 gives 110 × 1 / 1000 = 0.11 above wb.
        const double wm_next = wb + ((pt + pb) / 2.0 + pb) / 2.0 * (dz / 2.0) / stiff;
        if (std::fabs(wm_next - wm) <= kSegmentTolerance) break;
        if (iteration >= kMaxSegmentIterations) {
          // The iteration contracts only while the segment is stiff against the slope of its
          // load-transfer curve; shorter segments (more increments) restore that.
          const auto& properties = ctx.run.model.properties;
          const int32_t increments_line = properties.empty() ? 0 : properties.front().data_line;
          StopGeneration(
              ctx, run::kStatusCurveIterationLimit,
              std::string("THE ") + scheme.curve_name + " CURVE CANNOT BE GENERATED. THE " +
                  (scheme.torsion ? "TWIST" : "MOVEMENT") + " OF THE SEGMENT AT " + Number(z) +
                  " BELOW THE PILE HEAD DID NOT CONVERGE IN " +
                  std::to_string(kMaxSegmentIterations) + " ITERATIONS FOR A TIP " +
                  (scheme.torsion ? "ROTATION" : "MOVEMENT") + " OF " + Number(wt) +
                  ". THE PILE IS TOO SOFT" + (scheme.torsion ? " IN TORSION" : "") +
                  " FOR ITS LOAD-TRANSFER CURVES: CHECK ITS " +
                  (scheme.torsion ? "TORSIONAL RIGIDITIES" : "MODULUS, SECTION AREAS") +
                  " AND THE SIDE FRICTION, OR GIVE PILE PROPERTY 1 MORE INCREMENTS (SHORTER"
                  " SEGMENTS; INC = " +
                  std::to_string(scheme.segments) +
                  (increments_line > 0 ? " ON LINE " + std::to_string(increments_line) : "") +
                  ").");
        }
        wm = wm_next;
      }
      // The next segment starts from this segment's top force and movement, and its centre
      // iteration is seeded with the top movement.
      pb = pt;
      wb = wtop;
      wm = wtop;
      z -= dz;
    }
    // After the last segment, pb and wb are the values at the pile head.
    result[i] = {pb, wb};
  }
  return result;
}

}  // namespace korva::axial
