#pragma once
// The p-y dispatch: the soil half of the lateral pile analysis. For the current pile and any set
// of node deflections it gives one secant soil modulus per node, computed layer by layer by the
// criterion of each layer's soil type.
//
// How the lateral pile solver uses it, for pile g:
//   auto& soil = run.State<soil::DispatchState>();
//   soil.pile = soil::PileSoilContextFor(run, g);          // then set the p- and y-multipliers
//   soil::AssignNodesToLayers(run);                        // node X list and LayerNodeRange
//   ... per iteration:
//   soil.node_deflection[j] = resultant deflection of node j, j = 1..soil.nn
//   int32_t status = soil::ComputeLayerSoilModuli(run);   // 0, or 22/23/24/... (fatal)
//   Es(j) = soil.node_secant_modulus[j]
// A nonzero status ends the pile analysis; the caller stores it in run.status and stops the run
// (run::StopRun). The printed p-y curves run the same dispatch in PrintMode on a single node
// placed by SetUpPrintNode.
//
// INDEXING: nodes and layers are numbered from 1 (element 0 unused), as in the soil profile.
//
// Adding a criterion: write its file in src/soil/ (a class derived from PyCriterion, see
// criterion_protocol.h, and a runner `int32_t RunXxx(run::Run&, int32_t layer)`), then declare the
// runner and put it in the dispatch table at the top of py_dispatch.cpp.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/capacities.h"
#include "run/status.h"
#include "soil/soil_profile.h"

namespace korva::run {
class Run;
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
PileSoilContext PileSoilContextFor(const run::Run& run, int32_t pile);

// Values that the clay criteria (and the weak rock) carry from one node to the next, and from one
// call to the next.
struct StrengthMemory {
  double sum = 0.0;           // running trapezoidal integral of the strength over the layer
  double previous = 0.0;      // strength of the node evaluated just before
  double first_x = 0.0;       // X of the node where the running mean started
  int32_t previous_node = 0;  // that node's number, 0 when none
};

// Working state of the p-y dispatch, one per run (run.State<DispatchState>()).
struct DispatchState {
  PileSoilContext pile;  // the current pile (in PrintMode the pile of the print request)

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

  // The smallest deflection for which a secant modulus p/y is formed. Carries from one layer's
  // criterion to the next; the print pass of the pile solver sets it back after each node.
  double min_deflection = kMinDeflectionReset;
  // GROUND of the pile of the last dispatch (read by the embedded-cap resistance).
  double gs = 0.0;
  // Lateral deflection of the cap handed over by the cap solver for the cap-level curve, and the
  // unscaled soil resistance at the cap base that the cap-level pass leaves for it.
  double cap_deflection = 0.0;
  double cap_level_resistance = 0.0;

  // PrintMode: the dispatch prints the p-y curve of its node instead of only giving moduli.
  bool print_mode = false;
  int32_t print_count = 0;  // deflections of the request; 0: the criterion's default list
  std::array<double, model::kMaxPyPrintDeflections> print_deflections{};

  // Values of the clay criteria carried between nodes and calls.
  StrengthMemory strength;
  double stiff_clay_previous_pc = 0.0;

  // Equivalent depth of the top of each layer, per pile (element pile - 1, layer index from 1).
  // Computed once per pile and layer; a value below kEquivalentDepthUnset is still to be computed.
  double& EquivalentDepth(int32_t pile, int32_t layer);

 private:
  std::vector<std::array<double, kMaxLayers + 1>> equivalent_depth_;
};

// Places the nodes of the current pile (state.pile) along its axis, X(j) = X(head) + (j-1) h, and
// assigns them to the soil layers (LayerNodeRange): a node belongs to the layer whose top is at or
// above it and whose bottom is below it (a node on a boundary belongs to the lower layer). A pile
// that takes all its p-y curves from the input gets its nodes and no layer ranges. A pile that
// reaches below the deepest layer is fatal: the message goes to the output report and the runtime
// file, run.status is set to `fatal_status` (3; the plane analysis passes 13) and the run stops
// with run::StopRun.
void AssignNodesToLayers(run::Run& run, int32_t fatal_status = run::kStatusPileBelowSoil);

// Runs the criteria of all layers for the current pile: NodeSecantModulus of every node,
// LayerResistanceSum, EquivalentDepth, and in PrintMode the printed curve. Returns 0 or the first
// status a criterion met (the remaining layers still run); nodes above the ground line get 0.
int32_t ComputeLayerSoilModuli(run::Run& run);

// Sets the dispatch up to print the p-y curve of pile `pile` at X = depth: PrintMode on, one node
// at X(1) = depth (X(2) one node spacing below), the layer with depth < XB(L) holding it, and the
// request's deflections (empty: the criterion's default list). Returns that layer (0 when the
// depth lies at or below the bottom of the profile).
int32_t SetUpPrintNode(run::Run& run, const PileSoilContext& pile, double depth,
                       std::span<const double> deflections);

// The criterion that serves a soil type; a code outside 1..11 gets the soft clay. A type whose
// criterion is not built throws std::logic_error naming it.
using LayerCriterion = int32_t (*)(run::Run& run, int32_t layer);
LayerCriterion CriterionFor(int32_t soil_type);

// The soil-type text of the input echo ("THE SOIL IS A SOFT CLAY", ...); empty outside 1..11.
// Type 10 has a second line, returned by SoilTypeSecondLine.
const char* SoilTypeText(int32_t soil_type);
const char* SoilTypeSecondLine(int32_t soil_type);

}  // namespace korva::soil
