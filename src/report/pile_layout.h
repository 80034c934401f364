#pragma once
// The node layout of a pile row as the results tables see it: N increments of its property, N + 1
// nodes from the head to the tip, spaced h = length / N.

#include <cstdint>

#include "model/capacities.h"
#include "model/project_model.h"

namespace korva::report {

struct PileNodeLayout {
  int32_t increments = 0;  // N
  double h = 0.0;          // node spacing
  int32_t Nodes() const { return increments + 1; }
};

// The layout of pile row `pile` (1-based). A row whose property is missing or has no increments
// (the input reader refuses both) gets the head node alone.
inline PileNodeLayout NodeLayoutOf(const model::ProjectModel& model, int32_t pile) {
  PileNodeLayout layout;
  if (pile < 1 || pile > static_cast<int32_t>(model.pile_groups.size())) return layout;
  const int32_t property = model.pile_groups[static_cast<size_t>(pile - 1)].property;
  if (property < 1 || property > static_cast<int32_t>(model.properties.size())) return layout;
  const model::PileProperty& p = model.properties[static_cast<size_t>(property - 1)];
  if (p.increments < 1 || p.increments > model::kMaxPileIncrements) return layout;
  layout.increments = p.increments;
  layout.h = p.length / p.increments;
  return layout;
}

}  // namespace korva::report
