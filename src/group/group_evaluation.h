#pragma once
// The group of piles under the rigid cap, evaluated as a whole for the cap solver: the reaction of
// all piles at the cap origin for a cap displacement (SumPileReactions), the tangent stiffness of
// every pile head by central differences (PileHeadTangent) and of the group (AssembleCapStiffness),
// and the passive resistance of an embedded cap with its tangent (CapPassiveForce,
// CapPassiveTangent).
//
// Every pile evaluation runs in a workspace of the group and hands back its messages, its failure
// warnings and the values the p-y rules carry on; they are written and kept here, pile by pile in
// pile order, so that the run files and the carried values are those of one evaluation after the
// other in that order. The p- and y-multipliers of each row are the effective reduction factors in
// force (group::ReductionFactors), fed into every evaluation.
//
// With more than one thread (run.threads) the group reaction and the group tangent evaluate the
// piles at once, each pile on a free thread in that thread's workspace, and merge the results in
// pile order as above. A pile's evaluations read one value that an earlier pile leaves:
// MinDeflection (and the number of cycles), carried from pile to pile. What a pile does to them
// depends only on its own layout, on which criteria treat which of its nodes and on its widths
// there, not on its deflections (soil::CarryEffect); so the values each pile starts from are
// worked out before the piles start, from each pile's effect found once per analysis. The merge
// checks every pile's starting values against those the piles before it actually left and
// evaluates a pile again, in order, where they differ: the files are those of the serial run
// whatever the number of threads.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "group/cap_errors.h"
#include "group/pile_transform.h"
#include "pile/pile_head_response.h"
#include "pile/pile_workspace.h"
#include "run/run.h"
#include "run/worker_pool.h"
#include "soil/node_curve_cache.h"

namespace korva::group {

// Run-wide scratch of the group evaluation (run.State<GroupEvaluationState>()).
struct GroupEvaluationState {
  std::vector<pile::PileWorkspace> workspaces;  // one per thread (element 0: the run's thread)
  // The threads beside the run's own, started at the first group evaluation on several threads.
  std::unique_ptr<run::WorkerPool> pool;
  // What each pile's p-y dispatches do to the carried values (element g - 1), found for the
  // loading and the pile iteration limit of `effects_key`.
  std::vector<soil::CarryEffect> carry_effects;
  std::array<int32_t, 2> effects_key{-1, -1};
  // Piles evaluated again in order because the values they started from on a thread were not
  // those the piles before them left (0 when every pile's effect was foreseen).
  int64_t carry_repeats = 0;
  // The shared error state of the cap iteration under way and its failure counters.
  CapErrors errors;
  // On while the cap solver evaluates the group reaction: piles beyond an end of their axial or
  // torsional curve are counted and their warnings kept (for the warnings work file).
  bool warnings_switch = false;
  std::string failure_warnings;
  // The lateral deflection of an embedded cap handed to the cap-level p-y curves, set by
  // CapPassiveForce and read by the evaluations after it.
  double cap_deflection = 0.0;
  // What the last pile evaluated left: its GROUND and the soil resistance at the cap base.
  double last_ground = 0.0;
  double last_cap_level_resistance = 0.0;
  // Work done in the run so far: pile evaluations, and cap iterations of the solver.
  int64_t pile_evaluations = 0;
  int64_t cap_iterations = 0;
};

// The workspace of the group evaluations (one, reused evaluation after evaluation).
pile::PileWorkspace& Workspace(GroupEvaluationState& st);

// The effective reduction factors of row g as the p- and y-multipliers of its context.
void SetReductionFactors(run::Run& run, int32_t g, pile::PileContext& ctx);

// Merges what the evaluation of pile (row) g handed back into the run, as both cap solvers do
// after every evaluation, in pile order: its messages to the run files, its carried values kept
// for the next evaluation, the ground line and the cap-base resistance it left, a pile that did
// not converge in the error state, and with `warn` its failure counts and warnings. Counts the
// evaluation. A fatal status is written to the status word and stops the run (run::StopRun).
void MergePileEvaluation(run::Run& run, int32_t g, const pile::PileHeadResult& r, bool warn);

// Called after each pile's evaluation in a print pass, with the pile's result and the workspace
// that holds its node results.
using PilePrinter =
    std::function<void(int32_t pile, const pile::PileHeadResult&, pile::PileWorkspace&)>;

// One evaluation of pile g at head displacement u_head (global axes) with the run's multipliers,
// cap deflection and carried values; its messages are written and its carried values kept. A
// fatal pile status stops the run.
pile::PileHeadResult EvaluatePileHead(run::Run& run, int32_t g, const PileHeadTransform& tr,
                                      const Vec6& u_head, bool warn);

// R = sum over the piles of T^T f(T U): the reaction of the group at the origin for cap
// displacement U. A fatal pile status writes its message and stops the run (run::StopRun). With a
// printer (the final print pass) the piles are evaluated one after the other on the run's thread.
Vec6 SumPileReactions(run::Run& run, const Vec6& u, const PilePrinter& printer = {});

// The 6 by 6 tangent of the head response of pile g at head displacement u_head, by central
// differences: one evaluation at u_head (not kept), then +h on each component in turn, then -h;
// h is 1.0E-7 for translations (2.54E-9 in SI units) and 1.0E-13 for rotations.
Mat6 PileHeadTangent(run::Run& run, int32_t g, const PileHeadTransform& tr, const Vec6& u_head);

// K = sum over the piles of T^T k T, the tangent of R with respect to U.
Mat6 AssembleCapStiffness(run::Run& run, const Vec6& u);

// The passive earth resistance on an embedded cap for cap displacement U (all piles are evaluated
// first, to learn the ground and the soil resistance at the cap base), and its tangent by central
// differences.
Vec6 CapPassiveForce(run::Run& run, const Vec6& u);
Mat6 CapPassiveTangent(run::Run& run, const Vec6& u);

// The perturbation sizes of the central differences for the run's units code.
double TranslationStep(int32_t units_code);
double RotationStep();

}  // namespace korva::group
