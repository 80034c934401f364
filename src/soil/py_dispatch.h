#pragma once
// The p-y dispatch: the soil half of the lateral pile analysis. For the current pile and any set
// of node deflections it gives one secant soil modulus per node, computed layer by layer by the
// criterion of each layer's soil type.
//
// The dispatch is a function of what it is given: the run-wide data it reads (SoilInputs: the
// model, the working soil profile, the section table, the p-y print code and the loading in
// force), the scratch of the pile being evaluated (DispatchState, part of the caller's pile
// workspace, holding the pile, its node layout and the node exchange) and a MessageLog that
// receives its warnings (and, in PrintMode, the printed curves) in the order they arise. It
// writes no run file and nothing of the model. The values that the p-y rules carry from one
// dispatch to the next (MinDeflection, the number of cycles, the pile's equivalent depths) are
// in DispatchState::carry: the caller loads them before and takes them back after, in the order
// it chooses to evaluate the piles.
//
// How the lateral pile solver uses it, for pile g:
//   soil.pile = PileSoilContextFor(model, g);   // with the multipliers in force
//   soil.carry = ...;                            // MinDeflection, cycles, depths carried in
//   status = AssignNodesToLayers(in, soil, log); // node X list and LayerNodeRange
//   ... per iteration:
//   soil.node_deflection[j] = resultant deflection of node j, j = 1..soil.nn
//   status = ComputeLayerSoilModuli(in, soil, log);  // 0, or 22/23/24/... (fatal)
//   Es(j) = soil.node_secant_modulus[j]
// A nonzero status ends the pile analysis; the caller writes the log and stops the run. The
// printed p-y curves run the same dispatch in PrintMode on a single node placed by
// SetUpPrintNode; their lines go to the log as well, for the output report and the plot output
// file, so that they keep their order with the criteria's warnings.
//
// INDEXING: nodes and layers are numbered from 1 (element 0 unused), as in the soil profile.
//
// Adding a criterion: write its file in src/soil/ (a class derived from PyCriterion, see
// criterion_protocol.h, and a runner `int32_t RunXxx(CriterionEnv&, int32_t layer)`), then declare
// the runner and put it in the dispatch table at the top of py_dispatch.cpp.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/capacities.h"
#include "model/project_model.h"
#include "run/message_log.h"
#include "run/status.h"
#include "soil/node_curve_cache.h"
#include "soil/soil_profile.h"

namespace korva::run {
class Run;
}
namespace korva::pile {
struct SectionTable;
}

namespace korva::soil {

inline constexpr int kMaxNodes = model::kMaxPileIncrements + 1;
// The number of points of a printed curve when the request gives no deflections.
inline constexpr int kDefaultCurvePoints = 17;
// MinDeflection at the start of a run, and where criteria and the print pass set it back.
inline constexpr double kMinDeflectionReset = double(1.0e-14f);
// A node less deep than this below the ground line has no soil resistance.
inline constexpr double kSurfaceDepth = double(1.0e-6f);
// An equivalent depth below this is still to be computed.
inline constexpr double kEquivalentDepthUnset = double(1.0e-6f);

// What the soil criteria need to know about the pile being analysed, filled by the caller.
struct PileSoilContext {
  int32_t pile = 0;      // pile (row) number, from 1
  int32_t property = 0;  // its PileProperty number, from 1
  double head_x = 0.0;   // X of the pile head (CorX)
  double ground = 0.0;   // GROUND: along the pile from the head to the ground line
  double p_multiplier = 1.0;
  double y_multiplier = 1.0;
};

// The pile's data from the model: number, property, head X and GROUND; multipliers 1.0 (the caller
// sets the effective reduction factors of the row when it has them).
PileSoilContext PileSoilContextFor(const model::ProjectModel& model, int32_t pile);

// The run-wide data a dispatch reads. None of it changes while piles are evaluated.
struct SoilInputs {
  const model::ProjectModel& model;
  const SoilProfile& profile;
  const pile::SectionTable& sections;
  int32_t kpyop = 0;           // the p-y print code in force: 0 while the analysis runs
  bool static_loading = true;  // the loading of the analysis in force (static or cyclic)
};

// The inputs of the run: its model, working soil profile and section table, the p-y print code
// and the loading of the current control values.
SoilInputs SoilInputsOf(run::Run& run);

// Equivalent depth of the top of each layer for one pile (layer index from 1). A value below
// kEquivalentDepthUnset is still to be computed.
using EquivalentDepths = std::array<double, kMaxLayers + 1>;

// Values the p-y rules carry from one dispatch to the next, whatever pile it treats: the caller
// hands them in with the pile and takes them back after the evaluation, in pile order.
struct SoilCarry {
  // The smallest deflection for which a secant modulus p/y is formed. The liquefied sand and the
  // weak rock raise it to a fraction of the pile width, the vuggy limestone, silt and API sand set
  // it back, and so do the print pass of the pile solver and the start of a run; a value set by
  // one layer's criterion holds for the next layer, the next pile and the next analysis.
  double min_deflection = kMinDeflectionReset;
  // The number of cycles of the analysis in force. Starts as the case's value; the stiff clay
  // above the water table under static loading sets it to 1, the weak rock and the liquefied sand
  // raise a value that is not positive to 1, and later criteria and piles see the new value.
  double cycles = 0.0;
  // The equivalent depths of the current pile: computed at the pile's first evaluation with
  // KPYOP 0 and kept by the pile for the rest of the run.
  EquivalentDepths equivalent_depth{};
};

// Values that the clay criteria (and the weak rock) carry from one node to the next, and from one
// call to the next.
struct StrengthMemory {
  double sum = 0.0;           // running trapezoidal integral of the strength over the layer
  double previous = 0.0;      // strength of the node evaluated just before
  double first_x = 0.0;       // X of the node where the running mean started
  int32_t previous_node = 0;  // that node's number, 0 when none
};

// The carried values of the run (run.State<SoilCarryState>()): MinDeflection and the number of
// cycles as the last evaluation left them, and every pile's equivalent depths. The cap solvers
// hand them to each evaluation and keep what it gives back, in pile order.
struct SoilCarryState {
  double min_deflection = kMinDeflectionReset;
  double cycles = 0.0;
  std::vector<EquivalentDepths> equivalent_depths;  // element pile - 1

  // A new analysis: the number of cycles of its control values (the p-y rules may raise it
  // again); MinDeflection and the equivalent depths carry on.
  void StartAnalysis(double analysis_cycles) { cycles = analysis_cycles; }
  // What an evaluation of pile `pile` (from 1) starts from.
  SoilCarry For(int32_t pile) const;
  // What an evaluation of pile `pile` left.
  void Keep(int32_t pile, const SoilCarry& carry);
};

// Working state of the p-y dispatch for one pile evaluation: the soil half of a pile workspace,
// owned by the caller (several can exist at once, one per evaluation under way).
struct DispatchState {
  PileSoilContext pile;  // the current pile (in PrintMode the pile of the print request)
  // Values carried in from the previous dispatch and out to the next (see SoilCarry).
  SoilCarry carry;
  // The pile row whose analysis nodes are placed (node_x, jf, jl); 0 when none, or when the
  // layout is that of a printed curve.
  int32_t layout_pile = 0;

  // Node layout of the current pile (AssignNodesToLayers or SetUpPrintNode).
  int32_t nn = 0;  // number of nodes
  double h = 0.0;  // node spacing
  std::array<double, kMaxNodes + 2> node_x{};
  // LayerNodeRange: first and last node of each layer, 0 when the layer holds no node.
  std::array<int32_t, kMaxLayers + 2> jf{};
  std::array<int32_t, kMaxLayers + 2> jl{};

  // The node exchange with the pile solver.
  std::array<double, kMaxNodes + 1> node_deflection{};      // written by the caller
  std::array<double, kMaxNodes + 1> node_secant_modulus{};  // written by the criteria

  // Ultimate resistance gathered per layer along the pile in the current dispatch.
  std::array<double, kMaxLayers + 1> layer_resistance_sum{};

  // GROUND of the pile of the last dispatch (read by the embedded-cap resistance).
  double gs = 0.0;
  // Lateral deflection of the cap handed over by the cap solver for the cap-level curve (input),
  // and the unscaled soil resistance at the cap base that the cap-level pass leaves for it.
  double cap_deflection = 0.0;
  double cap_level_resistance = 0.0;

  // PrintMode: the dispatch prints the p-y curve of its node instead of only giving moduli.
  bool print_mode = false;
  int32_t print_count = 0;  // deflections of the request; 0: the criterion's default list
  std::array<double, model::kMaxPyPrintDeflections> print_deflections{};

  // Values of the clay criteria carried between the nodes of one dispatch.
  StrengthMemory strength;
  double stiff_clay_previous_pc = 0.0;

  // What the last dispatch did to the carried values (which criteria set MinDeflection and
  // raised the number of cycles): the same for every dispatch of a node layout.
  CarryEffect effect;
  // The nodes' p-y curves as the last full dispatch of the analysis formed them, replayed by the
  // dispatches of the same layout that follow (node_curve_cache.h).
  NodeCurveCache curves;
};

// X of node j (from 1) of a pile with its head at `head_x`, `increments` elements over `length`:
// X(head) + (j-1) h, put exactly on a layer boundary that it lies within rounding of (a boundary
// the engineer placed on a node must act as one, and a tip meant to end at the bottom of the
// profile must not be taken as reaching below it).
double NodeX(const SoilProfile& prof, double head_x, double length, int32_t increments, int32_t j);
// Whether a node of such a pile below its head lies below the deepest layer (the pile cannot be
// analysed on the soil layers).
bool NodesBelowProfile(const SoilProfile& prof, double head_x, double length, int32_t increments);

// Places the nodes of the current pile (s.pile) along its axis, X(j) = X(head) + (j-1) h, and
// assigns them to the soil layers (LayerNodeRange): a node belongs to the layer whose top is at or
// above it and whose bottom is below it (a node on a boundary belongs to the lower layer). A pile
// that takes all its p-y curves from the input gets its nodes and no layer ranges. Returns 0, or
// a fatal status with its message in `log`: `fatal_status` (3; the plane analysis passes 13) for
// a pile that reaches below the deepest layer, 113 or 112 for a pile whose property is missing or
// has an increment count the solver cannot hold.
int32_t AssignNodesToLayers(const SoilInputs& in, DispatchState& s, run::MessageLog& log,
                            int32_t fatal_status = run::kStatusPileBelowSoil);

// Runs the criteria of all layers for the current pile: NodeSecantModulus of every node,
// LayerResistanceSum, the pile's equivalent depths (in s.carry), and in PrintMode the printed
// curve (to `log`). Returns 0 or the first status a criterion met (the remaining layers still
// run); nodes above the ground line get 0. In the analysis (KPYOP 0) the first dispatch of a node
// layout keeps the nodes' curves in s.curves, and the dispatches after it evaluate the kept
// curves at the new deflections (node_curve_cache.h), with the same results.
int32_t ComputeLayerSoilModuli(const SoilInputs& in, DispatchState& s, run::MessageLog& log);

// Sets the dispatch up to print the p-y curve of pile `pile` at X = depth: PrintMode on, one node
// at X(1) = depth (X(2) one node spacing below), the layer with depth < XB(L) holding it, and the
// request's deflections (empty: the criterion's default list). Returns that layer (0 when the
// depth lies at or below the bottom of the profile, or when the pile's property is not given).
int32_t SetUpPrintNode(const SoilInputs& in, DispatchState& s, const PileSoilContext& pile,
                       double depth, std::span<const double> deflections);

struct CriterionEnv;
// The criterion that serves a soil type; a code outside 1..11 gets the soft clay. A type whose
// criterion is not built throws std::logic_error naming it.
using LayerCriterion = int32_t (*)(CriterionEnv& env, int32_t layer);
LayerCriterion CriterionFor(int32_t soil_type);

// The soil-type text of the input echo ("THE SOIL IS A SOFT CLAY", ...); empty outside 1..11.
// Type 10 has a second line, returned by SoilTypeSecondLine.
const char* SoilTypeText(int32_t soil_type);
const char* SoilTypeSecondLine(int32_t soil_type);

}  // namespace korva::soil
