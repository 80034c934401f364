#include "input/pile_tips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "axial/pile_axial_data.h"
#include "model/input_location.h"
#include "soil/py_dispatch.h"
#include "soil/soil_profile.h"
#include "text/number_text.h"

namespace korva::input {
namespace {

// Whether the lateral analysis of row `g` places its nodes in the soil layers: every pile does,
// except one that takes all its p-y curves from a user set.
bool LateralUsesProfile(const model::ProjectModel& m, const model::PileGroup& g) {
  return !(m.control.user_py_curves == 1 && g.py_curve >= 0);
}

// `property`: the property whose length reaches the tip (the row's own, or the property whose
// generated curve is built for this row's head).
[[noreturn]] void RefusePileBelowProfile(run::Run& run, size_t row, int32_t property) {
  const model::ProjectModel& m = run.model;
  const model::PileGroup& g = m.pile_groups[row];
  const model::PileProperty& p = m.properties[property - 1];
  const model::SoilLayer& deepest = m.soil_layers.back();
  const char* head_label = m.IsPlane() ? "VERT" : "CorX";
  run.Fatal(m.IsPlane() ? run::kStatusPlanePileBelowSoil : run::kStatusPileBelowSoil,
            model::InputLocation(m, g.input_line) + ": pile group " + std::to_string(row + 1) +
                " reaches below the deepest soil layer: its tip is at X = " +
                text::NumberText(g.cor_x + p.length) + " (" + head_label + " " +
                text::NumberText(g.cor_x) + ", " + model::LineText(g.position_line) +
                ", and the LENGTH " + text::NumberText(p.length) + " of pile property " +
                std::to_string(property) + ", " + model::LineText(p.data_line) +
                "), while the bottom of soil layer " + std::to_string(m.soil_layers.size()) +
                ", the deepest, is at X = " + text::NumberText(deepest.x_bottom) + " (" +
                model::LineText(deepest.depth_line) +
                "); the soil layers must reach down to the tip of every pile");
}

}  // namespace

void CheckPileTipsInProfile(run::Run& run) {
  const model::ProjectModel& m = run.model;
  const soil::SoilProfile& prof = run.State<soil::SoilProfile>();
  if (prof.nl < 1) return;
  for (size_t i = 0; i < m.pile_groups.size(); ++i) {
    const model::PileGroup& g = m.pile_groups[i];
    if (g.property < 1 || g.property > static_cast<int32_t>(m.properties.size())) continue;
    const model::PileProperty& p = m.properties[g.property - 1];
    if (p.increments < 1) continue;
    if (LateralUsesProfile(m, g) &&
        soil::NodesBelowProfile(prof, g.cor_x, p.length, p.increments)) {
      RefusePileBelowProfile(run, i, g.property);
    }
  }
  // A generated curve needs the profile down to the tip of the pile whose head it is built for,
  // whatever that pile's p-y curves are.
  for (const axial::CurveKind kind :
       {axial::CurveKind::kLoadSettlement, axial::CurveKind::kTorqueRotation}) {
    if (kind == axial::CurveKind::kTorqueRotation && !m.IsSpace()) continue;
    for (size_t p = 0; p < m.properties.size(); ++p) {
      const auto property = static_cast<int32_t>(p + 1);
      const bool generated =
          std::any_of(m.pile_groups.begin(), m.pile_groups.end(), [&](const model::PileGroup& g) {
            return g.property == property &&
                   (kind == axial::CurveKind::kLoadSettlement ? g.ls_curve : g.tr_curve) == 0;
          });
      if (!generated) continue;
      const int row = axial::HeadCoordinateRow(m, property, kind);
      if (row < 0) continue;
      // The generators look the soil up at the tip itself, with no allowance for rounding.
      if (m.pile_groups[row].cor_x + m.properties[p].length > prof.xb[prof.nl]) {
        RefusePileBelowProfile(run, static_cast<size_t>(row), property);
      }
    }
  }
}

}  // namespace korva::input
