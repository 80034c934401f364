#include "input/prepare_curves.h"

#include <algorithm>

namespace korva::input {

std::vector<int32_t> MarkGeneratedCurves(model::ProjectModel& model, HeadCurveKind kind) {
  const bool ls = kind == HeadCurveKind::kLoadSettlement;
  std::vector<char> marked(model.properties.size(), 0);
  for (model::PileGroup& g : model.pile_groups) {
    int32_t& reference = ls ? g.ls_curve : g.tr_curve;
    if (reference != 0) continue;
    reference = -g.property;
    if (g.property >= 1 && g.property <= static_cast<int32_t>(marked.size())) {
      marked[g.property - 1] = 1;
    }
  }
  std::vector<int32_t> properties;
  for (size_t p = 0; p < marked.size(); ++p) {
    if (marked[p]) properties.push_back(static_cast<int32_t>(p + 1));
  }
  return properties;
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
  for (int32_t property : properties) {
    curves.push_back(GenerateHeadCurve(run, kind, property));
  }
  WriteGeneratedHeadCurves(run, kind, curves);
}

}  // namespace korva::input
