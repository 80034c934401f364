#include "group/group_evaluation.h"

#include <cmath>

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

// One pile of the group, its context built once for the evaluations that follow: the run's data,
// the effective reduction factors of the row and the cap deflection in force.
class PileEvaluator {
 public:
  PileEvaluator(run::Run& run, GroupEvaluationState& st, int32_t g)
      : run_(run), st_(st), g_(g), ctx_(pile::PileContextFor(run, g)) {
    SetReductionFactors(run, g, ctx_);
    ctx_.cap_deflection = st.cap_deflection;
  }

  // Evaluates the pile at head displacement u_head, with the values carried from the evaluation
  // before it, and merges the result into the run: messages to the run files, carried values
  // kept, error state and counters updated. A fatal status stops the run.
  pile::PileHeadResult Evaluate(const PileHeadTransform& tr, const Vec6& u_head, bool warn) {
    soil::SoilCarryState& carried = run_.State<soil::SoilCarryState>();
    ctx_.carry = carried.For(g_);
    pile::PileHeadResult r = pile::PileHeadResponse(ctx_, tr, u_head, warn, Workspace(st_));
    MergePileEvaluation(run_, g_, r, warn);
    return r;
  }

 private:
  run::Run& run_;
  GroupEvaluationState& st_;
  int32_t g_;
  pile::PileContext ctx_;
};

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
  PileEvaluator pile(run, run.State<GroupEvaluationState>(), g);
  return pile.Evaluate(tr, u_head, warn);
}

Vec6 SumPileReactions(run::Run& run, const Vec6& u, const PilePrinter& printer) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  Vec6 r{};
  for (int32_t g = 1; g <= PileCount(run); ++g) {
    const PileHeadTransform tr = BuildPileTransform(run.model.pile_groups[g - 1]);
    PileEvaluator pile(run, st, g);
    const pile::PileHeadResult f = pile.Evaluate(tr, MatVec6(tr.t, u), st.warnings_switch);
    const Vec6 at_origin = MatVec6(tr.tt, f.force);
    for (int i = 0; i < 6; ++i) r[i] += at_origin[i];
    if (printer) printer(g, f, Workspace(st));
  }
  return r;
}

Mat6 PileHeadTangent(run::Run& run, int32_t g, const PileHeadTransform& tr, const Vec6& u_head) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  PileEvaluator pile(run, st, g);
  // The first evaluation is not kept: it brings the pile to its state at u_head.
  pile.Evaluate(tr, u_head, false);
  return CentralDifferences(u_head, TranslationStep(run.model.control.units_code), RotationStep(),
                            [&](const Vec6& w) { return pile.Evaluate(tr, w, false).force; });
}

Mat6 AssembleCapStiffness(run::Run& run, const Vec6& u) {
  Mat6 k{};
  for (int32_t g = 1; g <= PileCount(run); ++g) {
    const PileHeadTransform tr = BuildPileTransform(run.model.pile_groups[g - 1]);
    const Mat6 kp = PileHeadTangent(run, g, tr, MatVec6(tr.t, u));
    const Mat6 contribution = MatMat6(tr.tt, MatMat6(kp, tr.t));
    for (int i = 0; i < 36; ++i) k[i] += contribution[i];
  }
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
