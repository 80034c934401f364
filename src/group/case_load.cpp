/*
 * Sums every concentrated load of one case into a single six-component load at the cap origin,
 * adding the moment of each load's lever arm, and then multiplies the total by the case's scale
 * factor.
 */
#include "group/case_load.h"

namespace korva::group {

CapLoad CaseLoadAtOrigin(const model::ProjectModel& model, int32_t case_number) {
  CapLoad p{};
  if (case_number < 1 || case_number > static_cast<int32_t>(model.load_cases.size())) return p;
  const model::LoadCase& load_case = model.load_cases[case_number - 1];
  const bool plane = model.IsPlane();
  for (const model::ConcentratedLoad& load : load_case.concentrated_loads) {
    const double fx = load.force_x;
    const double fy = load.force_y;
    const double x = load.coord_x;
    const double y = load.coord_y;
    if (plane) {
      // The plane holds X and Y only: a moment about Z is all that the lever arms produce.
      p[0] += fx;
      p[1] += fy;
      p[2] += load.moment_z + x * fy - y * fx;
      continue;
    }
    const double fz = load.force_z;
    const double z = load.coord_z;
    p[0] += fx;
    p[1] += fy;
    p[2] += fz;
    // The lever-arm moments are r cross F; for example, a force fz = 2 at y = 3 and z = 0 adds +6
    // to the moment about X.
    p[3] += load.moment_x + y * fz - z * fy;
    p[4] += load.moment_y + z * fx - x * fz;
    p[5] += load.moment_z + x * fy - y * fx;
  }
  // The scale factor is applied once, after the sum, so it multiplies every component alike.
  for (double& component : p) component *= load_case.scale;
  return p;
}

}  // namespace korva::group
