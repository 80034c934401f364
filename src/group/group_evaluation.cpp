#include "group/group_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "group/reduction_factors.h"
#include "soil/py_dispatch.h"

namespace korva::group {

namespace {

// The perturbation sizes, held in single precision.
constexpr double kTranslationStep = double(1.0e-7f);
constexpr double kTranslationStepSi = double(2.54e-9f);
constexpr double kRotationStep = double(1.0e-13f);
// A ground line this close below the pile heads does not embed the cap.
constexpr double kEmbedmentTolerance = double(1.0e-6f);
// Below this the cap has not moved horizontally and meets no passive resistance.
constexpr double kNoHorizontalMovement = 1.0e-14;

int32_t PileCount(const run::Run& run) {
  return static_cast<int32_t>(run.model.pile_groups.size());
}

// Central differences of `f` around u, in the order +1 to +6, then -1 to -6.
template <class F>
Mat6 CentralDifferences(const Vec6& u, double ht, double hr, F&& f) {
  Vec6 plus[6], minus[6];
  Vec6 w = u;
  for (int j = 0; j < 6; ++j) {
    const double h = j < 3 ? ht : hr;
    w[j] = u[j] + h;
    plus[j] = f(w);
    w[j] = u[j];
  }
  for (int j = 0; j < 6; ++j) {
    const double h = j < 3 ? ht : hr;
    w[j] = u[j] - h;
    minus[j] = f(w);
    w[j] = u[j];
  }
  Mat6 k{};
  for (int j = 0; j < 6; ++j) {
    const double h = j < 3 ? ht : hr;
    for (int row = 0; row < 6; ++row) At(k, row, j) = 0.5 * (plus[j][row] - minus[j][row]) / h;
  }
  return k;
}

// The context of pile g as the group evaluates it: the run's data, the effective reduction
// factors of the row and the cap deflection in force.
pile::PileContext GroupPileContext(run::Run& run, const GroupEvaluationState& st, int32_t g) {
  pile::PileContext ctx = pile::PileContextFor(run, g);
  SetReductionFactors(run, g, ctx);
  ctx.cap_deflection = st.cap_deflection;
  return ctx;
}

// What a group evaluation asks of one pile: its force at one head displacement, or its tangent
// (the evaluation at the head displacement and the twelve perturbed ones).
enum class Ask { kForce, kTangent };

// The evaluations of one pile in a group evaluation, as they come back to be merged.
struct PileShare {
  int32_t pile = 0;
  soil::SoilCarry carry_in;     // what the first evaluation started from
  pile::PileHeadResult result;  // the last evaluation (its force, carried values, failures)
  Mat6 tangent{};
  run::MessageLog messages;  // of every evaluation, in order
  int32_t evaluations = 0;
  bool not_converged = false;  // an evaluation did not converge
  std::exception_ptr failure;  // an evaluation failed unexpectedly (thrown on at the merge)
};

// Thrown inside a share to leave its evaluations at a fatal status.
struct ShareStopped {};

// Evaluates pile ctx.pile for `ask`, starting from `carry_in`, in workspace `ws`; each evaluation
// takes the carried values the one before it left, as the serial group evaluation does.
PileShare EvaluateShare(pile::PileContext ctx, const PileHeadTransform& tr, const Vec6& u_head,
                        Ask ask, bool warn, double ht, double hr, soil::SoilCarry carry_in,
                        pile::PileWorkspace& ws) {
  PileShare share;
  share.pile = ctx.pile;
  share.carry_in = carry_in;
  share.result.carry = carry_in;
  const auto evaluate = [&](const Vec6& w) -> const Vec6& {
    ctx.carry = share.result.carry;
    pile::PileHeadResult r = pile::PileHeadResponse(ctx, tr, w, warn, ws);
    ++share.evaluations;
    share.messages.Append(std::move(r.messages));
    share.result = std::move(r);
    if (share.result.status != 0) throw ShareStopped{};
    if (share.result.not_converged) share.not_converged = true;
    return share.result.force;
  };
  try {
    if (ask == Ask::kForce) {
      evaluate(u_head);
    } else {
      // The first evaluation is not kept: it brings the pile to its state at u_head.
      evaluate(u_head);
      share.tangent = CentralDifferences(u_head, ht, hr, evaluate);
    }
  } catch (const ShareStopped&) {
  } catch (...) {
    share.failure = std::current_exception();
  }
  return share;
}

// Merges a share into the run: messages written, carried values kept, error state and counters
// updated. A fatal status stops the run, after the messages of the evaluations before it.
void MergeShare(run::Run& run, GroupEvaluationState& st, PileShare& share, bool warn) {
  share.messages.WriteTo(run);
  st.pile_evaluations += share.evaluations;
  if (share.evaluations > 0) {
    run.State<soil::SoilCarryState>().Keep(share.pile, share.result.carry);
    st.last_ground = share.result.ground;
    st.last_cap_level_resistance = share.result.cap_level_resistance;
  }
  if (share.failure) std::rethrow_exception(share.failure);
  if (share.result.status != 0) {
    run.status = share.result.status;
    throw run::StopRun{share.result.status};
  }
  if (share.not_converged) st.errors.state = kCapErrorPileNotConverged;
  if (warn) {
    st.errors.bearing_failures += share.result.failures.bearing;
    st.errors.pull_out_failures += share.result.failures.pull_out;
    st.errors.torsion_failures += share.result.failures.torsion;
    st.failure_warnings += share.result.failures.warnings;
  }
}

// The values carried into pile g's evaluation as the piles before it have left them.
soil::SoilCarry CarriedInto(run::Run& run, int32_t g) {
  return run.State<soil::SoilCarryState>().For(g);
}

bool SameCarriedValues(const soil::SoilCarry& a, const soil::SoilCarry& b) {
  return std::memcmp(&a.min_deflection, &b.min_deflection, sizeof(double)) == 0 &&
         std::memcmp(&a.cycles, &b.cycles, sizeof(double)) == 0;
}

// One pile's p-y dispatch on a node layout with no deflection, for what it does to the carried
// values. The pile's own carried values are copied, so its equivalent depths stay as they are.
soil::CarryEffect DispatchEffectOf(const pile::PileContext& ctx, pile::PileWorkspace& ws) {
  const soil::SoilInputs& in = ctx.inputs;
  // A pile on input curves throughout, or an iteration limit that stops every pile analysis
  // before its first dispatch, changes nothing.
  if (in.model.control.user_py_curves == 1 && ctx.row.py_curve >= 0) return {};
  if (ctx.control.max_iter_pile < 2) return {};
  soil::DispatchState& s = ws.soil;
  s.pile = soil::PileSoilContextFor(in.model, ctx.pile);
  s.pile.p_multiplier = ctx.p_multiplier;
  s.pile.y_multiplier = ctx.y_multiplier;
  s.carry = ctx.carry;
  s.cap_deflection = 0.0;
  run::MessageLog ignored;
  // A pile that cannot be placed stops the run at its own evaluation; no pile after it counts.
  if (soil::AssignNodesToLayers(in, s, ignored) != 0) return {};
  std::fill_n(s.node_deflection.begin(), s.nn + 1, 0.0);
  soil::ComputeLayerSoilModuli(in, s, ignored);
  return s.effect;
}

// The workers of a group evaluation on several threads, each with its workspace; null when the
// run evaluates one pile after the other.
run::WorkerPool* PoolOf(const run::Run& run, GroupEvaluationState& st) {
  if (run.threads <= 1) return nullptr;
  if (!st.pool) st.pool = std::make_unique<run::WorkerPool>(run.threads);
  if (st.pool->Workers() <= 1) return nullptr;
  if (st.workspaces.size() < static_cast<std::size_t>(st.pool->Workers())) {
    st.workspaces.resize(st.pool->Workers());
  }
  return st.pool.get();
}

// The effect of every pile's dispatches on the carried values, found again when the loading or
// the iteration limit of the analysis has changed.
void EnsureCarryEffects(run::Run& run, GroupEvaluationState& st, run::WorkerPool& pool,
                        const std::vector<pile::PileContext>& contexts) {
  const model::AnalysisControl& c = run.model.control.current;
  const std::array<int32_t, 2> key{c.loading_kind == 1 ? 1 : 0, c.max_iter_pile < 2 ? 0 : 1};
  const std::size_t n = run.model.pile_groups.size();
  if (key == st.effects_key && st.carry_effects.size() == n) return;
  st.carry_effects.assign(n, soil::CarryEffect{});
  pool.ForEach(static_cast<int32_t>(contexts.size()), [&](int32_t i, int32_t worker) {
    try {
      st.carry_effects[i] = DispatchEffectOf(contexts[i], st.workspaces[worker]);
    } catch (...) {
      // The pile's own evaluation meets the failure again, in its turn; until then nothing is
      // foreseen for it.
      st.carry_effects[i] = soil::CarryEffect{};
    }
  });
  // Piles without a context (the run stops at the first of them) keep no effect: the next
  // evaluation looks again.
  st.effects_key = contexts.size() == n ? key : std::array<int32_t, 2>{-1, -1};
}

}  // namespace

pile::PileWorkspace& Workspace(GroupEvaluationState& st) {
  if (st.workspaces.empty()) st.workspaces.resize(1);
  return st.workspaces.front();
}

void SetReductionFactors(run::Run& run, int32_t g, pile::PileContext& ctx) {
  const auto& f = run.State<ReductionFactors>();
  const std::size_t i = static_cast<std::size_t>(g - 1);
  if (i < f.p.size() && i < f.y.size()) {
    ctx.p_multiplier = f.p[i];
    ctx.y_multiplier = f.y[i];
  }
}

void MergePileEvaluation(run::Run& run, int32_t g, const pile::PileHeadResult& r, bool warn) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  ++st.pile_evaluations;
  r.messages.WriteTo(run);
  run.State<soil::SoilCarryState>().Keep(g, r.carry);
  st.last_ground = r.ground;
  st.last_cap_level_resistance = r.cap_level_resistance;
  if (r.status != 0) {
    run.status = r.status;
    throw run::StopRun{r.status};
  }
  if (r.not_converged) st.errors.state = kCapErrorPileNotConverged;
  if (warn) {
    st.errors.bearing_failures += r.failures.bearing;
    st.errors.pull_out_failures += r.failures.pull_out;
    st.errors.torsion_failures += r.failures.torsion;
    st.failure_warnings += r.failures.warnings;
  }
}

double TranslationStep(int32_t units_code) {
  return units_code == 2 ? kTranslationStepSi : kTranslationStep;
}
double RotationStep() { return kRotationStep; }

pile::PileHeadResult EvaluatePileHead(run::Run& run, int32_t g, const PileHeadTransform& tr,
                                      const Vec6& u_head, bool warn) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  PileShare share = EvaluateShare(GroupPileContext(run, st, g), tr, u_head, Ask::kForce, warn, 0.0,
                                  0.0, CarriedInto(run, g), Workspace(st));
  MergeShare(run, st, share, warn);
  return std::move(share.result);
}

namespace {

// The piles of a group evaluation, each asked for `ask` at its head displacement T U, merged in
// pile order; `merged` is called after each pile's merge (with the workspace that evaluated it
// when the piles are evaluated one after the other).
template <class Merged>
void EvaluateGroup(run::Run& run, const Vec6& u, Ask ask, bool warn, bool serial, Merged&& merged) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  const int32_t n = PileCount(run);
  const double ht = TranslationStep(run.model.control.units_code);
  const double hr = RotationStep();
  run::WorkerPool* pool = serial || n < 2 ? nullptr : PoolOf(run, st);
  if (pool == nullptr) {
    for (int32_t g = 1; g <= n; ++g) {
      const PileHeadTransform tr = BuildPileTransform(run.model.pile_groups[g - 1]);
      PileShare share = EvaluateShare(GroupPileContext(run, st, g), tr, MatVec6(tr.t, u), ask, warn,
                                      ht, hr, CarriedInto(run, g), Workspace(st));
      MergeShare(run, st, share, warn);
      merged(g, tr, share, Workspace(st));
    }
    return;
  }

  // The piles that can be evaluated: up to the first whose data stop the run (its context is
  // formed in its turn, after the piles before it have been merged).
  std::vector<pile::PileContext> contexts;
  std::vector<PileHeadTransform> transforms;
  contexts.reserve(n);
  transforms.reserve(n);
  for (int32_t g = 1; g <= n && pile::PileContextErrorOf(run.model, g).status == 0; ++g) {
    contexts.push_back(GroupPileContext(run, st, g));
    transforms.push_back(BuildPileTransform(run.model.pile_groups[g - 1]));
  }
  const int32_t ready = static_cast<int32_t>(contexts.size());

  // The carried values each pile starts from: those the piles before it leave, each pile's effect
  // applied in turn to what the run carries now.
  EnsureCarryEffects(run, st, *pool, contexts);
  std::vector<soil::SoilCarry> carry_in(ready);
  const soil::SoilCarryState& carried = run.State<soil::SoilCarryState>();
  double min_deflection = carried.min_deflection;
  double cycles = carried.cycles;
  for (int32_t i = 0; i < ready; ++i) {
    carry_in[i] = carried.For(i + 1);
    carry_in[i].min_deflection = min_deflection;
    carry_in[i].cycles = cycles;
    if (static_cast<std::size_t>(i) < st.carry_effects.size()) {
      st.carry_effects[i].ApplyTo(min_deflection, cycles);
    }
  }

  std::vector<PileShare> shares(ready);
  pool->ForEach(ready, [&](int32_t i, int32_t worker) {
    shares[i] = EvaluateShare(contexts[i], transforms[i], MatVec6(transforms[i].t, u), ask, warn,
                              ht, hr, carry_in[i], st.workspaces[worker]);
  });

  for (int32_t g = 1; g <= n; ++g) {
    if (g > ready) GroupPileContext(run, st, g);  // stops the run with the pile's message
    PileShare& share = shares[g - 1];
    const soil::SoilCarry actual = CarriedInto(run, g);
    if (!SameCarriedValues(share.carry_in, actual)) {
      // The pile started from other values than the piles before it left: evaluated again, in
      // its turn.
      ++st.carry_repeats;
      share = EvaluateShare(contexts[g - 1], transforms[g - 1], MatVec6(transforms[g - 1].t, u),
                            ask, warn, ht, hr, actual, Workspace(st));
    }
    MergeShare(run, st, share, warn);
    merged(g, transforms[g - 1], share, Workspace(st));
  }
}

}  // namespace

Vec6 SumPileReactions(run::Run& run, const Vec6& u, const PilePrinter& printer) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  Vec6 r{};
  EvaluateGroup(
      run, u, Ask::kForce, st.warnings_switch, static_cast<bool>(printer),
      [&](int32_t g, const PileHeadTransform& tr, const PileShare& share, pile::PileWorkspace& ws) {
        const Vec6 at_origin = MatVec6(tr.tt, share.result.force);
        for (int i = 0; i < 6; ++i) r[i] += at_origin[i];
        if (printer) printer(g, share.result, ws);
      });
  return r;
}

Mat6 PileHeadTangent(run::Run& run, int32_t g, const PileHeadTransform& tr, const Vec6& u_head) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  PileShare share = EvaluateShare(GroupPileContext(run, st, g), tr, u_head, Ask::kTangent, false,
                                  TranslationStep(run.model.control.units_code), RotationStep(),
                                  CarriedInto(run, g), Workspace(st));
  MergeShare(run, st, share, false);
  return share.tangent;
}

Mat6 AssembleCapStiffness(run::Run& run, const Vec6& u) {
  Mat6 k{};
  EvaluateGroup(
      run, u, Ask::kTangent, false, false,
      [&](int32_t, const PileHeadTransform& tr, const PileShare& share, pile::PileWorkspace&) {
        const Mat6 contribution = MatMat6(tr.tt, MatMat6(share.tangent, tr.t));
        for (int i = 0; i < 36; ++i) k[i] += contribution[i];
      });
  return k;
}

Vec6 CapPassiveForce(run::Run& run, const Vec6& u) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  // Every pile is evaluated; the last one (pile row N) leaves its ground line and the soil
  // resistance at the cap base.
  const bool warn = st.warnings_switch;
  st.warnings_switch = false;
  SumPileReactions(run, u);
  st.warnings_switch = warn;
  const double ground = st.last_ground;
  const double pb = st.last_cap_level_resistance;
  const double tc = run.model.cap.thickness_xx;
  const double xn = run.model.pile_groups.empty() ? 0.0 : run.model.pile_groups.back().cor_x;
  double force = 0.0, moment = 0.0;
  if (ground < -kEmbedmentTolerance) {
    // The ground surface lies above the pile heads: the cap is embedded over a depth a, at most
    // its thickness; below the cap base the pressure diagram is cut at w.
    double a = std::abs(ground);
    double w = 0.0;
    if (a > tc) {
      w = (a - tc) * pb / a;
      a = tc;
    }
    force = 0.5 * (w + pb) * a;
    moment = (a / 3.0 - xn) * 0.5 * (pb - w) * a + (0.5 * a - xn) * a * w;
  }
  // The cap-level curves of the next evaluations take the horizontal movement of the cap.
  st.cap_deflection = std::hypot(u[1], u[2]);

  Vec6 fcap{};
  const double s = std::abs(u[1]) + std::abs(u[2]);
  if (s > kNoHorizontalMovement) {
    // The resistance opposes the movement, shared between Y and Z in proportion.
    const double r = std::abs(u[1]) / s;
    const double sy = u[1] >= 0.0 ? -1.0 : 1.0;
    const double sz = u[2] >= 0.0 ? -1.0 : 1.0;
    fcap[1] = r * force * sy;
    fcap[5] = -r * moment * sy;
    fcap[2] = (1.0 - r) * force * sz;
    fcap[4] = (1.0 - r) * moment * sz;
  }
  return fcap;
}

Mat6 CapPassiveTangent(run::Run& run, const Vec6& u) {
  return CentralDifferences(u, TranslationStep(run.model.control.units_code), RotationStep(),
                            [&](const Vec6& w) { return CapPassiveForce(run, w); });
}

}  // namespace korva::group
