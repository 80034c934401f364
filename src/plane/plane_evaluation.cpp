#include "plane/plane_evaluation.h"

#include <cmath>

#include "group/group_evaluation.h"
#include "input/prepared_data.h"

namespace korva::plane {

namespace {

// The perturbation sizes, held in single precision like those of the space tangent.
constexpr double kTranslationStep = double(1.0e-5f);
constexpr double kTranslationStepSi = double(2.54e-7f);
constexpr double kRotationStep = double(1.0e-8f);
// A ground line this close above the pile heads does not embed the cap.
constexpr double kEmbedmentTolerance = 1.0e-6;

int32_t RowCount(const run::Run& run) { return static_cast<int32_t>(run.model.pile_groups.size()); }

// The transform of row g (1-based) from its head position and its batter in radians.
Mat3 TransformOf(run::Run& run, int32_t g) {
  const model::PileGroup& row = run.model.pile_groups[g - 1];
  const auto& prepared = run.State<input::PreparedData>().piles;
  const std::size_t i = static_cast<std::size_t>(g - 1);
  const double angle = i < prepared.size() ? prepared[i].angle : 0.0;
  return RowTransform(row.cor_x, row.cor_y, angle);
}

// Forward differences of f around u: column j is (f(u + h_j e_j) - f(u)) / h_j, with `at_u` the
// value f(u) already known; one evaluation per column, in the order UV, UH, Utheta.
template <class F>
Mat3 ForwardDifferences(run::Run& run, const Vec3& u, const Vec3& at_u, F&& f) {
  const double steps[3] = {PlaneTranslationStep(run.model.control.units_code),
                           PlaneTranslationStep(run.model.control.units_code), PlaneRotationStep()};
  Mat3 k{};
  Vec3 w = u;
  for (int j = 0; j < 3; ++j) {
    w[j] = u[j] + steps[j];
    const Vec3 perturbed = f(w);
    w[j] = u[j];
    for (int r = 0; r < 3; ++r) At(k, r, j) = (perturbed[r] - at_u[r]) / steps[j];
  }
  return k;
}

}  // namespace

double PlaneTranslationStep(int32_t units_code) {
  return units_code == 2 ? kTranslationStepSi : kTranslationStep;
}
double PlaneRotationStep() { return kRotationStep; }

Vec3 SumPileReactionsPlane(run::Run& run, const Vec3& u, const RowPrinter& printer) {
  group::GroupEvaluationState& st = run.State<group::GroupEvaluationState>();
  pile::PileWorkspace& ws = group::Workspace(st);
  Vec3 r{};
  for (int32_t g = 1; g <= RowCount(run); ++g) {
    pile::PileContext ctx = pile::PileContextFor(run, g);
    group::SetReductionFactors(run, g, ctx);
    ctx.cap_deflection = std::abs(u[1]);
    const RowResponse row = PlaneRowResponse(ctx, TransformOf(run, g), u, st.warnings_switch, ws);
    group::MergePileEvaluation(run, g, row.head, st.warnings_switch);
    for (int i = 0; i < 3; ++i) r[i] += row.at_origin[i];
    if (printer) printer(g, row, ws);
  }
  return r;
}

Mat3 PlaneTangent(run::Run& run, const Vec3& u, const Vec3& r0) {
  return ForwardDifferences(run, u, r0,
                            [&](const Vec3& w) { return SumPileReactionsPlane(run, w); });
}

Vec3 PlaneCapResistance(run::Run& run, const Vec3& u) {
  const group::GroupEvaluationState& st = run.State<group::GroupEvaluationState>();
  const double g = st.last_ground;
  const double pb = st.last_cap_level_resistance;
  const double tc = run.model.cap.thickness_xx;
  const double xn = run.model.pile_groups.empty() ? 0.0 : run.model.pile_groups.back().cor_x;
  double f = 0.0, m = 0.0;
  if (g < -kEmbedmentTolerance) {
    // The ground surface lies above the pile heads: the cap is embedded over a depth a, at most
    // its thickness; below the cap base the pressure diagram is cut at w.
    double a = std::abs(g);
    double w = 0.0;
    if (a > tc) {
      w = (a - tc) * pb / a;
      a = tc;
    }
    f = 0.5 * (w + pb) * a;
    m = w * a * (0.5 * a - xn) + a * (pb - w) * (a / 3.0 - xn) * 0.5;
    // The resistance opposes the horizontal movement.
    if (u[1] < 0.0) {
      f = -f;
      m = -m;
    }
  }
  return {0.0, -f, m};
}

Mat3 PlaneCapResistanceTangent(run::Run& run, const Vec3& u, const Vec3& fcap) {
  return ForwardDifferences(run, u, fcap, [&](const Vec3& w) {
    SumPileReactionsPlane(run, w);
    return PlaneCapResistance(run, w);
  });
}

}  // namespace korva::plane
