/*
 * Turns moment-curvature sets into secant flexural rigidities for the lateral solver, and works
 * out the fibre stress and demand-to-capacity ratios at a node. UpdateNonlinearEI walks the real
 * nodes, takes each node's curvature from the latest deflections and finds the node's set through
 * the section table. It then asks SetSecantRigidity for a value, which picks a curve with
 * BracketingCurve, reads it with CurveSecantRigidity and blends it with the next curve by axial
 * force. The two stress functions read section values at a distance below the head and share no
 * state with the rigidity path.
 */
#include "pile/section_rigidity.h"

#include <cmath>

namespace korva::pile {

// Returns -1 for a set without curves, so callers can tell that no rigidity exists. The end checks
// come first, so the loop only runs for a force strictly between the first and last loads: loads
// 0, 500 and 1000 with a force of 700 give k = 1.
int32_t BracketingCurve(const model::MomentCurvatureSet& set, double axial) {
  const int32_t nc = static_cast<int32_t>(set.curves.size());
  if (nc == 0) return -1;
  if (axial <= set.curves.front().axial_load) return 0;
  if (axial >= set.curves.back().axial_load) return nc - 1;
  for (int32_t k = 0; k + 1 < nc; ++k) {
    if (set.curves[k].axial_load <= axial && axial < set.curves[k + 1].axial_load) return k;
  }
  // Axial loads out of order: no bracket fits; the nearest end is the safest answer.
  return nc - 1;
}

bool CurveSecantRigidity(const model::MomentCurvatureCurve& curve, double phi, double& ei) {
  const auto& pts = curve.points;  // force = moment, displacement = curvature
  const std::size_t np = pts.size();
  if (np < 2 || pts[1].displacement == 0.0) return false;
  if (phi <= pts[0].displacement) {
    ei = pts[1].force / pts[1].displacement;
    return true;
  }
  for (std::size_t i = 1; i < np; ++i) {
    if (phi <= pts[i].displacement) {
      const double m0 = pts[i - 1].force, p0 = pts[i - 1].displacement;
      const double m1 = pts[i].force, p1 = pts[i].displacement;
      ei = (m0 + (phi - p0) * (m1 - m0) / (p1 - p0)) / phi;
      return true;
    }
  }
  // Beyond the last point the moment stays at the curve's last moment.
  ei = pts[np - 1].force / phi;
  return true;
}

// Interpolates only when the force lies above the first curve's load and a next curve exists. At
// or below the first load, and at or above the last (where k is the last curve), the single
// curve's value stands.
bool SetSecantRigidity(const model::MomentCurvatureSet& set, double phi, double axial, double& ei) {
  const int32_t nc = static_cast<int32_t>(set.curves.size());
  const int32_t k = BracketingCurve(set, axial);
  if (k < 0) return false;
  double eik = 0.0;
  if (!CurveSecantRigidity(set.curves[k], phi, eik)) return false;
  ei = eik;
  const double p1 = set.curves.front().axial_load;
  if (k + 1 < nc && axial > p1) {
    double eik2 = 0.0;
    // A next curve that cannot give a rigidity leaves the bracketing curve's value, and the call
    // still reports success.
    if (!CurveSecantRigidity(set.curves[k + 1], phi, eik2)) return true;
    const double pk = set.curves[k].axial_load;
    const double pk1 = set.curves[k + 1].axial_load;
    // Linear in axial force from curve k to curve k+1: loads 100 and 200, rigidities 10 and 20 and
    // a force of 150 give 20 - 10 * 50 / 100 = 15. Equal loads skip the blend and keep curve k.
    if (pk1 != pk) ei = eik2 - (eik2 - eik) * (pk1 - axial) / (pk1 - pk);
  }
  return true;
}

void UpdateNonlinearEI(const SectionTable& sections,
                       const std::vector<model::MomentCurvatureSet>& sets, int32_t property,
                       Plane plane, int32_t n, double h, double axial, std::span<const double> y,
                       std::span<double> ei) {
  const double h2 = h * h;
  // Runs over the real nodes only, from the head (m = 4) to the tip (m = n + 4). The difference
  // needs m - 1 and m + 1, so the outer nodes 3 and n + 5 are read but their rigidities are never
  // written.
  for (int32_t m = 4; m <= n + 4; ++m) {
    const double d = (m - 4) * h;  // distance of node j = m - 3 below the head
    // Central second difference of the deflections, taken as a magnitude because
    // CurveSecantRigidity expects phi >= 0. Example: h = 0.5 and y = 0.010, 0.012, 0.013 give
    // |0.013 - 0.024 + 0.010| / 0.25 = 0.004.
    double phi = std::abs(y[m + 1] - 2.0 * y[m] + y[m - 1]) / h2;
    if (phi < kZeroCurvature) phi = 0.0;
    const int32_t s = plane == Plane::kY ? SectionNleiYAt(sections, property, d)
                                         : SectionNleiZAt(sections, property, d);
    // Set numbers are 1-based; 0 or a number beyond the given sets leaves this node's rigidity as
    // it was.
    if (s < 1 || s > static_cast<int32_t>(sets.size())) continue;
    double value = 0.0;
    // A set that yields no rigidity also leaves ei[m] unchanged.
    if (SetSecantRigidity(sets[s - 1], phi, axial, value)) ei[m] = value;
  }
}

// With no section for the property, every section value stays 0.
StressAndRatios SectionStressAndRatios(const SectionTable& sections, int32_t property, double d,
                                       double axial, double moment_y, double moment_z,
                                       double shear_y, double shear_z, double bending_rf,
                                       double shear_rf) {
  // One section serves every value at d (the lookups of section_table.h, found once).
  const SectionData* s =
      property >= 1 && property <= static_cast<int32_t>(sections.properties.size())
          ? SectionAt(sections.properties[property - 1], d)
          : nullptr;
  double w = 0.0, iz = 0.0, iy = 0.0, area = 0.0, mn = 0.0, vn = 0.0;
  if (s != nullptr) {
    // Same narrow-width fallback as SectionWidthAt: a section narrower than kTinyWidth takes the
    // last section's width.
    w = s->width < kTinyWidth ? sections.properties[property - 1].sections.back().width : s->width;
    iz = s->iz;
    iy = s->iy;
    area = s->area;
    mn = s->mn;
    vn = s->vn;
  }
  StressAndRatios r;
  // The plane-y moment bends about local z, so it pairs with Iz, and the plane-z moment pairs with
  // Iy. The two fibre stresses are combined as a vector magnitude and added to the axial stress.
  const double by = moment_y * w / (2.0 * iz);
  const double bz = moment_z * w / (2.0 * iy);
  r.stress = std::abs(axial) / area + std::sqrt(by * by + bz * bz);
  if (mn > kTinyCapacity) {
    // Moments and shears enter as the resultants of the two planes, divided by the capacity and
    // then by the resistance factor.
    r.bending_ratio = std::sqrt(moment_y * moment_y + moment_z * moment_z) / mn / bending_rf;
  }
  if (vn > kTinyCapacity) {
    r.shear_ratio = std::sqrt(shear_y * shear_y + shear_z * shear_z) / vn / shear_rf;
  }
  return r;
}

StressAndRatios PlaneSectionStressAndRatios(const SectionTable& sections, int32_t property,
                                            double d, double axial, double moment, double shear,
                                            double bending_rf, double shear_rf) {
  // Each value comes from its own lookup; unlike the two-plane version, Iy is never read.
  const double w = SectionWidthAt(sections, property, d);
  const double iz = SectionIzAt(sections, property, d);
  const double area = SectionAreaAt(sections, property, d);
  const double mn = SectionMnAt(sections, property, d);
  const double vn = SectionVnAt(sections, property, d);
  StressAndRatios r;
  r.stress = std::abs(axial) / area + std::abs(moment) * w / (2.0 * iz);
  if (mn > kTinyCapacity) r.bending_ratio = std::abs(moment) / mn / bending_rf;
  if (vn > kTinyCapacity) r.shear_ratio = std::abs(shear) / vn / shear_rf;
  return r;
}

}  // namespace korva::pile
