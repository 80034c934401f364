/*
 * Builds the per-pile context that the lateral analysis reads, after checking that pile group g
 * and its property can be used. PileContextErrorOf runs the checks without side effects, and
 * PileContextFor passes any failure to run.Fatal. It then gathers the group row, the property, the
 * control values, the stress factors, and the pile's loads and carried values from the run's
 * state.
 */
#include <cmath>
#include <string>

#include "pile/pile_workspace.h"
#include "pile/section_table.h"
#include "run/run.h"
#include "soil/soil_profile.h"

namespace korva::pile {

// Returns the first check that fails, in this order: group range, property reference, increment
// count, length. An empty error (status 0) means the pile can be analysed. For example, 0
// increments gives kStatusInputCapacity.
PileContextError PileContextErrorOf(const model::ProjectModel& model, int32_t g) {
  const auto& groups = model.pile_groups;
  // g is 1-based, so g = 0 and g = groups.size() + 1 both fail.
  if (g < 1 || g > static_cast<int32_t>(groups.size())) {
    return {run::kStatusInternalError, "THE LATERAL PILE ANALYSIS WAS ASKED FOR PILE GROUP " +
                                           std::to_string(g) + ", WHICH THE INPUT DOES NOT GIVE"};
  }
  const int32_t c = groups[g - 1].property;
  const auto& props = model.properties;
  if (c < 1 || c > static_cast<int32_t>(props.size())) {
    return {run::kStatusInputReference, "PILE GROUP " + std::to_string(g) +
                                            " REFERS TO PILE PROPERTY " + std::to_string(c) +
                                            ", WHICH THE INPUT DATA FILE DOES NOT GIVE"};
  }
  const model::PileProperty& p = props[c - 1];
  if (p.increments < 1 || p.increments > model::kMaxPileIncrements) {
    return {run::kStatusInputCapacity,
            "PILE PROPERTY " + std::to_string(c) + ": THE NUMBER OF INCREMENTS (" +
                std::to_string(p.increments) + ") MUST LIE BETWEEN 1 AND " +
                std::to_string(model::kMaxPileIncrements)};
  }
  // The negated comparison also rejects NaN, and isfinite rejects infinity; h = length /
  // increments needs both.
  if (!(p.length > 0.0) || !std::isfinite(p.length)) {
    return {run::kStatusInputMalformed,
            "PILE PROPERTY " + std::to_string(c) + ": THE PILE LENGTH MUST BE GREATER THAN 0"};
  }
  return {};
}

PileContext PileContextFor(run::Run& run, int32_t g) {
  // The pile's property, checked so that the fixed arrays can hold it and h can be formed.
  if (const PileContextError e = PileContextErrorOf(run.model, g); e.status != 0) {
    run.Fatal(e.status, e.message);
  }
  const model::PileProperty& property =
      run.model.properties[run.model.pile_groups[g - 1].property - 1];
  const model::ControlParameters& control = run.model.control;
  PileContext c{.inputs = soil::SoilInputsOf(run),
                .pile = g,
                .row = run.model.pile_groups[g - 1],
                .property = property,
                .control = control.current};
  c.bending_rf = control.bending_rf;
  c.shear_rf = control.shear_rf;
  c.distributed_loads = run.State<PileLateralLoads>().Of(g);
  c.carry = run.State<soil::SoilCarryState>().For(g);
  const auto& curves = run.State<axial::GeneratedCurvesState>();
  // The context holds pointers into the run's generated-curve state, not copies of the curves.
  c.generated_load_settlement = &curves.load_settlement;
  c.generated_torque_rotation = &curves.torque_rotation;
  return c;
}

}  // namespace korva::pile
