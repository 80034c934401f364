// The working data of analysis preparation: default load levels, cap width, per-pile data and
// section stiffness. The user curves need no working copies: the analysis reads them from the
// model, where each point names its force-like and its displacement-like value.

#include <algorithm>
#include <cmath>

#include "group/reduction_factors.h"
#include "input/prepare.h"
#include "input/prepared_data.h"
#include "pile/section_table.h"

namespace korva::input {

namespace {

// 0.1 rounded to single precision and widened back, so the first level is the float value rather
// than the exact double 0.1.
constexpr double kFirstStiffnessLevel = double(0.1f);
constexpr int kDefaultStiffnessLevels = 10;

double Pi() { return 2.0 * std::asin(1.0); }

}  // namespace

void ApplyDefaultStiffnessLevels(model::LoadCase& load_case) {
  // Defaults are added only when the case asks for the estimate (1 or more) and lists no levels; a
  // case's own levels are kept unchanged. With defaults the list is 0.1f, 0.301, 0.477, …, 1.0,
  // which is ten values.
  if (load_case.estimate_cap_stiffness < 1 || !load_case.stiffness_load_levels.empty()) return;
  load_case.stiffness_load_levels.push_back(kFirstStiffnessLevel);
  for (int i = 2; i <= kDefaultStiffnessLevels; ++i) {
    load_case.stiffness_load_levels.push_back(std::log10(static_cast<double>(i)));
  }
}

void ReplaceCapWidth(model::ProjectModel& model) {
  model::PileCap& cap = model.cap;
  // The copy comes before the space check so width_zz_as_read is set in every analysis. In a space
  // analysis, length 3 and width 4 give a working width of 5.
  cap.width_zz_as_read = cap.width_zz;
  if (!model.IsSpace()) return;
  cap.width_zz = std::sqrt(cap.length_yy * cap.length_yy + cap.width_zz * cap.width_zz);
}

void PreparePiles(run::Run& run) {
  const model::ProjectModel& m = run.model;
  auto& data = run.State<PreparedData>();
  // assign discards any earlier per-pile entries, so the list always has one entry per pile row.
  data.piles.assign(m.pile_groups.size(), PreparedPile{});
  for (size_t i = 0; i < m.pile_groups.size(); ++i) {
    data.piles[i].vert = m.pile_groups[i].cor_x;
  }
  group::InitReductionFactors(run);
}

void ConvertPileAngles(run::Run& run) {
  model::ProjectModel& m = run.model;
  auto& data = run.State<PreparedData>();
  const double to_radians = Pi() / 180.0;
  for (size_t i = 0; i < m.pile_groups.size(); ++i) {
    model::PileGroup& g = m.pile_groups[i];
    // A plane analysis keeps alpha in degrees in the model and stores radians only in the prepared
    // data. A space analysis converts alpha and beta in place, so calling this twice would convert
    // them twice.
    if (m.IsPlane()) {
      data.piles[i].angle = g.alpha * to_radians;
    } else {
      g.alpha *= to_radians;
      g.beta *= to_radians;
      data.piles[i].third_angle = 0.0;
    }
  }
}

void PrepareSections(run::Run& run) {
  const model::ProjectModel& m = run.model;
  auto& data = run.State<PreparedData>();
  data.min_increments = 0;
  for (size_t p = 0; p < m.properties.size(); ++p) {
    const int32_t inc = m.properties[p].increments;
    // The minimum over all properties; it stays 0 when there are no properties.
    data.min_increments = p == 0 ? inc : std::min(data.min_increments, inc);
  }
  pile::PrepareSectionStiffness(run);
}

std::vector<int32_t> MarkGeneratedCurves(model::ProjectModel& model, HeadCurveKind kind) {
  const bool ls = kind == HeadCurveKind::kLoadSettlement;
  std::vector<char> marked(model.properties.size(), 0);
  for (model::PileGroup& g : model.pile_groups) {
    int32_t& reference = ls ? g.ls_curve : g.tr_curve;
    if (reference != 0) continue;
    // The reference is rewritten even when the property number is out of range, but only valid
    // properties are marked. Rows with properties 2, 2 and 1 mark two properties and return {1,
    // 2}, so each curve is generated once.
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

}  // namespace korva::input
