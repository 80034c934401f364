/*
 * Generates the load-settlement or torque-rotation head curves that pile rows with a curve
 * reference of 0 ask for, and hands them to the echo. PrepareGeneratedCurves does nothing without
 * soil layers or without such a row. Otherwise it marks the properties through
 * MarkGeneratedCurves, which rewrites each asking row's reference to minus its property. It then
 * calls GenerateHeadCurve once per marked property in ascending order. The echo is written only
 * after every curve has been generated, so a generator failure (StopRun) leaves no partial table.
 */
#include "input/prepare_curves.h"

#include <algorithm>

#include "axial/generated_curves.h"
#include "input/prepare.h"

namespace korva::input {

GeneratedCurveEcho GenerateHeadCurve(run::Run& run, HeadCurveKind kind, int32_t property) {
  const bool ls = kind == HeadCurveKind::kLoadSettlement;
  const int32_t status = ls ? axial::GenerateLoadSettlementCurve(run, property)
                            : axial::GenerateTorqueRotationCurve(run, property);
  if (status != run::kStatusOk) {
    // The generator has written its warning; preparation stops here, with no further table
    // and no completion line.
    run.status = status;
    throw run::StopRun{status};
  }
  const axial::GeneratedCurve& curve = ls ? axial::GeneratedLoadSettlement(run, property)
                                          : axial::GeneratedTorqueRotation(run, property);
  GeneratedCurveEcho echo;
  echo.property = property;
  echo.points.reserve(curve.point_count);
  for (int32_t i = 0; i < curve.point_count; ++i) {
    // Each echo point is stored with the displacement first and the force second.
    echo.points.push_back({curve.points[i].displacement, curve.points[i].force});
  }
  return echo;
}

void PrepareGeneratedCurves(run::Run& run, HeadCurveKind kind, bool profile_has_layers) {
  model::ProjectModel& m = run.model;
  if (!profile_has_layers) return;
  const bool ls = kind == HeadCurveKind::kLoadSettlement;
  const bool any =
      std::any_of(m.pile_groups.begin(), m.pile_groups.end(),
                  [&](const model::PileGroup& g) { return (ls ? g.ls_curve : g.tr_curve) == 0; });
  if (!any) return;
  const std::vector<int32_t> properties = MarkGeneratedCurves(m, kind);
  std::vector<GeneratedCurveEcho> curves;
  curves.reserve(properties.size());
  for (int32_t property : properties) {
    curves.push_back(GenerateHeadCurve(run, kind, property));
  }
  WriteGeneratedHeadCurves(run, kind, curves);
}

}  // namespace korva::input
