#include "soil/user_py_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "soil/criterion_protocol.h"
#include "soil/py_dispatch.h"
#include "soil/soil_layouts.h"
#include "soil/soil_profile.h"

namespace korva::soil {

namespace {

// The cap-level curve of an embedded cap is taken just above the pile head.
constexpr double kCapLevelFactor = double(0.99f);

// The report layouts of this file, as the report writes them.
constexpr std::string_view kShortCurvesInCriterion =
    "(/,/,'     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE')";
constexpr std::string_view kShortInputCurves =
    "(/,/,'  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE')";

constexpr std::string_view kLayouts[] = {kShortCurvesInCriterion, kShortInputCurves};

struct CurveValue {
  double modulus = 0.0, resistance = 0.0, ultimate = 0.0;
};

CurveValue ValueOf(const model::UserPyCurve& curve, double y, double pm, double ym) {
  CurveValue v;
  v.resistance = UserCurveResistance(curve, y);
  v.modulus = v.resistance * pm / (y * ym);
  v.ultimate = curve.points.empty() ? 0.0 : curve.points.back().force;
  return v;
}

UserSetValue Single(const model::UserPyCurve& curve, double y, double pm, double ym, bool reaches) {
  const CurveValue v = ValueOf(curve, y, pm, ym);
  return {reaches, v.modulus, v.resistance, v.ultimate};
}

// The set of pile `pile` (the absolute value of its reference); null, with the fatal message in
// `log`, for a reference the input does not give.
const model::UserPySet* SetOfPile(const model::ProjectModel& model, int32_t pile,
                                  run::MessageLog& log) {
  const auto& groups = model.pile_groups;
  const int32_t ref = pile >= 1 && pile <= static_cast<int32_t>(groups.size())
                          ? std::abs(groups[pile - 1].py_curve)
                          : 0;
  const auto& sets = model.user_py_sets;
  if (ref < 1 || ref > static_cast<int32_t>(sets.size())) {
    log.AddFatal("PILE GROUP " + std::to_string(pile) + " REFERS TO USER P-Y CURVE SET " +
                 std::to_string(ref) + ", WHICH THE INPUT DATA FILE DOES NOT GIVE");
    return nullptr;
  }
  return &sets[ref - 1];
}

// |deflection| raised to MinDeflection (a secant modulus needs a deflection above 0).
double DeflectionFor(double min_deflection, double deflection) {
  const double y = std::max(std::abs(deflection), min_deflection);
  return y > 0.0 ? y : kMinDeflectionReset;
}
double DeflectionFor(const DispatchState& s, double deflection) {
  return DeflectionFor(s.carry.min_deflection, deflection);
}

}  // namespace

text::LayoutSpan UserPyCurvesLayouts() { return kLayouts; }

double UserSetCurve::Modulus(double deflection, const CurveInputs& in, double& p) const {
  const UserSetValue v =
      EvaluateUserPySet(*set, x, DeflectionFor(in.min_deflection, deflection), in.pm, in.ym);
  p = v.resistance;
  return v.modulus;
}

double UserCurveResistance(const model::UserPyCurve& curve, double y) {
  const auto& pts = curve.points;
  if (pts.empty()) return 0.0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const model::CurvePoint& hi = pts[i];
    if (!(hi.displacement >= y)) continue;
    if (hi.displacement == y) return hi.force;
    const model::CurvePoint& lo = pts[i - 1];
    const double dy = hi.displacement - lo.displacement;
    if (dy == 0.0) return lo.force;  // y below a first step of the curve
    const double slope = (hi.force - lo.force) / dy;
    // Measured from the nearer point, so that a tiny deflection next to a point at y = 0 keeps
    // its digits.
    if (y - lo.displacement < hi.displacement - y) return lo.force + (y - lo.displacement) * slope;
    return hi.force - (hi.displacement - y) * slope;
  }
  return pts.back().force;
}

UserSetValue EvaluateUserPySet(const model::UserPySet& set, double x, double y, double pm,
                               double ym) {
  const auto& curves = set.curves;
  if (curves.empty()) return {};
  std::size_t k = 1;
  while (k < curves.size() && curves[k].x < x) ++k;
  if (k == curves.size()) {
    // No curve from the second on lies at or below X: a set of one curve still serves a node at
    // or above it; otherwise the deepest curve stands in for the soil below the set.
    if (curves.size() == 1 && curves[0].x >= x) return Single(curves[0], y, pm, ym, true);
    std::size_t deepest = 0;
    for (std::size_t i = 1; i < curves.size(); ++i) {
      if (curves[i].x >= curves[deepest].x) deepest = i;
    }
    return Single(curves[deepest], y, pm, ym, false);
  }
  const model::UserPyCurve& lower = curves[k];
  const model::UserPyCurve& upper = curves[k - 1];
  if (lower.x == x || lower.x == upper.x) return Single(lower, y, pm, ym, true);
  const double w = (x - upper.x) / (lower.x - upper.x);
  const CurveValue a = ValueOf(upper, y, pm, ym);
  const CurveValue b = ValueOf(lower, y, pm, ym);
  const auto blend = [w](double va, double vb) {
    const double v = va + w * (vb - va);
    // Above the shallowest curve the two curves are extended, but a spring never pulls.
    return w < 0.0 ? std::max(v, 0.0) : v;
  };
  return {true, blend(a.modulus, b.modulus), blend(a.resistance, b.resistance),
          blend(a.ultimate, b.ultimate)};
}

// Soil type 5: the layer's nodes take their moduli from the set of the pile. A node below the
// deepest curve takes the deepest curve: the soil below the set is taken as the last soil the
// user described (the message tells the engineer that the curves stop short).
int32_t RunUserCurves(CriterionEnv& env, int32_t layer) {
  DispatchState& s = env.state;
  // A printed p-y curve is not generated in a layer of user curves (the print request is
  // refused before the dispatch); there is nothing to print here.
  if (s.print_mode) return 0;
  const model::UserPySet* found = SetOfPile(env.model, s.pile.pile, env.out);
  if (found == nullptr) return run::kStatusInputReference;
  const model::UserPySet& set = *found;
  const int32_t jf = s.jf[layer];
  const int32_t jl = s.jl[layer];
  const double pm = s.pile.p_multiplier;
  const double ym = s.pile.y_multiplier;
  // Only the cap option 1 uses the cap-level curve (its resistance on the cap base).
  const bool cap_pass = env.model.control.cap_embedded == 1 && jf == 1;
  bool told = false;
  for (int32_t pass = cap_pass ? 1 : 2; pass <= 2; ++pass) {
    const int32_t j_end = pass == 1 ? 1 : jl;
    for (int32_t j = pass == 1 ? 1 : jf; j <= j_end; ++j) {
      if (j == jf) s.layer_resistance_sum[layer] = 0.0;
      const double x = pass == 1 ? kCapLevelFactor * s.pile.head_x : s.node_x[j];
      const UserSetValue v =
          EvaluateUserPySet(set, x, DeflectionFor(s, s.node_deflection[j]), pm, ym);
      if (!v.reaches && !told) {
        env.Report(kShortCurvesInCriterion);
        told = true;
      }
      s.node_secant_modulus[j] = v.modulus;
      if (pass == 1) s.cap_level_resistance = v.resistance;
      s.curves.RecordNode(j, UserSetCurve{&set, x}, false, pass == 1);
      s.layer_resistance_sum[layer] += s.h * v.ultimate;
    }
  }
  return 0;
}

InputCurveStatus ComputeInputCurveModuli(const model::ProjectModel& model, DispatchState& s,
                                         run::MessageLog& log) {
  const model::UserPySet* found = SetOfPile(model, s.pile.pile, log);
  if (found == nullptr) return {run::kStatusInputReference, false};
  const model::UserPySet& set = *found;
  const double pm = s.pile.p_multiplier;
  const double ym = s.pile.y_multiplier;
  const auto fail = [&](int32_t from_node) {
    log.Write(run::kToReport, kShortInputCurves);
    for (int32_t j = from_node; j <= s.nn; ++j) s.node_secant_modulus[j] = 0.0;
    return InputCurveStatus{0, false};
  };
  if (model.control.cap_embedded == 1) {
    const double x = kCapLevelFactor * s.pile.head_x;
    s.cap_level_resistance = 0.0;
    if (x >= 0.0) {
      const UserSetValue v = EvaluateUserPySet(set, x, DeflectionFor(s, s.cap_deflection), pm, ym);
      if (!v.reaches) return fail(1);
      s.cap_level_resistance = v.resistance;
    }
  }
  for (int32_t j = 1; j <= s.nn; ++j) {
    const double x = s.node_x[j];
    if (x < 0.0) {
      s.node_secant_modulus[j] = 0.0;
      continue;
    }
    const UserSetValue v =
        EvaluateUserPySet(set, x, DeflectionFor(s, s.node_deflection[j]), pm, ym);
    if (!v.reaches) return fail(j);
    s.node_secant_modulus[j] = v.modulus;
  }
  return {0, true};
}

}  // namespace korva::soil
