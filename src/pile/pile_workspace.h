#pragma once
// One evaluation of one pile: what it reads (PileContext) and the working storage it uses
// (PileWorkspace). The cap solvers evaluate every pile many times per iteration (the reaction and
// the perturbed evaluations of the tangent); an evaluation reads nothing of the run beyond its
// context and writes nothing but its workspace and its result, so the caller decides the order
// in which evaluations happen, and may run several at once, each in its own workspace.
//
//   pile::PileWorkspace ws;                               // the caller's, reused call after call
//   pile::PileContext ctx = pile::PileContextFor(run, g);
//   ctx.p_multiplier = ...; ctx.carry = carried;          // what the caller feeds in
//   pile::LateralResult r = pile::LateralPileAnalysis(ctx, head, ws);
//   r.messages.WriteTo(run); carried = r.carry;           // what it takes back, in pile order

#include <cstdint>
#include <span>
#include <string>

#include "axial/generated_curves.h"
#include "model/project_model.h"
#include "pile/lateral_loads.h"
#include "pile/lateral_pile.h"
#include "soil/py_dispatch.h"

namespace korva::run {
class Run;
}

namespace korva::pile {

// Everything one evaluation of one pile needs as working storage: the p-y dispatch scratch with
// the pile's node layout, and the lateral solver's arrays with the results of its last call (read
// by the print pass). Owned by the caller; several can exist at once.
struct PileWorkspace {
  soil::DispatchState soil;
  LateralPileState lateral;
};

// What one evaluation of pile row `pile` reads.
struct PileContext {
  // Run-wide data: the model, the working soil profile, the section table, the p-y print code
  // and the loading in force.
  soil::SoilInputs inputs;
  int32_t pile = 0;  // pile row number g, from 1
  const model::PileGroup& row;
  const model::PileProperty& property;
  // Control values of the analysis in force (TolDeflection, MaxIterPile).
  const model::AnalysisControl& control;
  // Resistance factors of the stress checks: the combination's, 1.0 for a load case.
  double bending_rf = 1.0;
  double shear_rf = 1.0;
  // The pile's distributed lateral loads in the analysis in force (empty: none).
  std::span<const LateralLoadPoint> distributed_loads;
  // Reduction factors of the row, fed in by the caller.
  double p_multiplier = 1.0;
  double y_multiplier = 1.0;
  // Lateral deflection of an embedded cap, for the cap-level p-y curve.
  double cap_deflection = 0.0;
  // The values the p-y rules carry in from the previous evaluation.
  soil::SoilCarry carry;
  // The generated load-settlement and torque-rotation curves of the run, by property.
  const std::array<axial::GeneratedCurve, model::kMaxPileProperties>* generated_load_settlement =
      nullptr;
  const std::array<axial::GeneratedCurve, model::kMaxPileProperties>* generated_torque_rotation =
      nullptr;
};

// Why pile row g cannot be evaluated: a row or property the input does not give, a property
// whose increments the solver cannot hold or whose length is not positive (status and message
// of the fatal error); status 0 when it can.
struct PileContextError {
  int32_t status = 0;
  std::string message;
};
PileContextError PileContextErrorOf(const model::ProjectModel& model, int32_t g);

// The context of pile row g in the analysis in force: the run's data, the current control
// values and resistance factors, the row's distributed loads (pile::PileLateralLoads) and the
// carried values of the run for this pile (soil::SoilCarryState). The multipliers are 1.0 and the
// cap deflection 0: the cap solver feeds in its own. A row or property the input does not give,
// a property whose increments the solver cannot hold or whose length is not positive, stops the
// run with its message (statuses 113, 112, 110).
PileContext PileContextFor(run::Run& run, int32_t g);

}  // namespace korva::pile
