// Stiff clay above the water table (soil type 3): the fourth-root curve p = 0.5 pu (y/y50)^0.25
// up to pu at 16 y50, its deflections stretched by 1 + 0.6 log10(N) under N cycles of loading.
// Soil type 10 is the same clay bounded by the initial straight line k zz y.

#include <algorithm>
#include <cmath>

#include "soil/clay_common.h"
#include "soil/equivalent_depth.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// Scales log10 of the cycle count in the deflection stretch; 100 cycles give about 1 + 0.6·2 =
// 2.2.
constexpr double kCycleStretch = double(0.6f);
// Widens the cyclic default list; 100 cycles give a span of about y50·(16 + 9.6·2) = 35.2 y50.
constexpr double kListCycleStretch = double(9.6f);

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCurveHeading =
    "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,'CAVG',6X,'GAMMA',7X,'E50',/,16X,A2,12X,"
    "A2,5X,3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,5X,F10.3,3E10.2,E12.4,/,38X,'Y',19X,'P',/,38X,"
    "A2,15X,A3,A1,A2)";

constexpr std::string_view kLayouts[] = {kCurveHeading};

// Ultimate builds curve_ from the values that ReadSoil stored, so Resistance, the moduli and Curve
// read a default curve until both have run for the node.
class StiffClayAboveWater : public PyCriterion {
 public:
  explicit StiffClayAboveWater(bool initial_k) : initial_k_(initial_k) {}

  // Returns the first nonzero status from the strength or unit-weight lookup; otherwise it returns
  // the result of CheckClayStrain on E50.
  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    int32_t status = 0;
    c_ = env.Strength(site.x, status);
    if (status != 0) return status;
    ca_ = AverageStrength(env, site, c_);
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    e50_ = env.Strain50(site.x);
    // Only type 10 reads k. Type 3 keeps it at 0, so es0 is 0 and the straight-line bound is never
    // applied.
    k_ = initial_k_ ? env.SubgradeModulus(site.x) : 0.0;
    static_ = env.static_loading;
    return CheckClayStrain(env, site, e50_);
  }

  double EquivalentDepth(CriterionEnv& /*env*/, const NodeSite& site, double s) override {
    return EquivalentDepthStiffClayAbove(s, site.b, c_, ca_, gamma_);
  }

  void Ultimate(CriterionEnv& env, const NodeSite& site) override {
    const double b = site.b, zz = site.zz;
    // The smaller of the wedge and flow-around values. At zz = 0 with ca = c, it is 3cb; it rises
    // toward 9cb with depth.
    pu_ = std::min(3.0 * ca_ * b + gamma_ * b * zz + 0.5 * ca_ * zz, 9.0 * c_ * b);
    // For example, e50 = 0.005 and b = 2 give y50 = 0.025.
    y50_ = 2.5 * e50_ * b;
    es0_ = k_ * zz;
    // Static loading is one cycle. A cyclic analysis given no cycles is taken as one cycle too
    // (the logarithm of zero cycles would leave no curve).
    env.ApplyCycles(static_ ? CyclesRule::kAlways : CyclesRule::kNonPositive);
    const double cycles = env.Cycles();
    stretch_ = 1.0 + kCycleStretch * std::log10(cycles);
    // Under static loading the list spans 16 y50, where the curve reaches pu.
    list_span_ = static_ ? 16.0 * y50_ : y50_ * (16.0 + kListCycleStretch * std::log10(cycles));
    curve_ = {static_, initial_k_, pu_, y50_, es0_, stretch_};
  }

  double Resistance(double y) const override { return curve_.Resistance(y, {}); }
  double SmallDeflectionModulus(const CriterionEnv& env) const override {
    return curve_.SmallDeflectionModulus(env.Inputs());
  }
  double SecantModulus(const CriterionEnv& env, double y, double p) const override {
    return curve_.SecantModulus(y, p, env.Inputs());
  }
  NodeCurve Curve() const override { return curve_; }

  void DefaultDeflections(std::span<double, kDefaultCurvePoints> y) const override {
    // Sixteen evenly spaced deflections from 0 to list_span_, then a seventeenth at 1.25 times the
    // span, beyond the end of the curve.
    for (int i = 1; i <= 16; ++i) y[i - 1] = (i - 1) * list_span_ / 15.0;
    y[16] = 1.25 * list_span_;
  }

  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    // Each node adds its tributary length times pu to its layer's running sum.
    env.state.layer_resistance_sum[site.layer] += site.h * pu_;
    ApplyFirstLayerRule(env, site, pu_);
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const ClayLabels u = ClayLabelsOf(env);
    env.Report(kCurveHeading, u.length, u.length, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelTwo, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelTwo, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelThree, site.z, site.b, c_, ca_, gamma_, e50_,
               u.length, u.force, model::kLabelSlash, u.length);
  }

 private:
  bool initial_k_;
  bool static_ = true;
  double c_ = 0.0, ca_ = 0.0, gamma_ = 0.0, e50_ = 0.0, k_ = 0.0;
  double pu_ = 0.0, y50_ = 0.0, es0_ = 0.0, stretch_ = 1.0, list_span_ = 0.0;
  StiffClayAboveWaterCurve curve_;
};

}  // namespace

text::LayoutSpan StiffClayAboveWaterLayouts() { return kLayouts; }

double StiffClayAboveWaterCurve::Resistance(double y, const CurveInputs& /*in*/) const {
  double p = 0.0;
  if (static_loading) {
    // Because 16^0.25 = 2, the quarter-power branch meets pu exactly at 16 y50.
    p = y <= 16.0 * y50 ? 0.5 * pu * std::pow(y / y50, 0.25) : pu;
  } else {
    // Dividing by the stretch moves the point where pu is reached out to 16 y50 times the stretch.
    p = std::min(0.5 * pu * std::pow(y / (y50 * stretch), 0.25), pu);
  }
  if (initial_k) p = std::min(p, es0 * y);
  return p;
}

double StiffClayAboveWaterCurve::SmallDeflectionModulus(const CurveInputs& in) const {
  if (initial_k) return es0;
  // The secant at the minimum deflection, p(ymin)/ymin, rewritten; it ignores the cyclic stretch.
  return 0.5 * pu * std::pow(y50 / in.min_deflection, 0.75) / y50;
}

int32_t RunStiffClayAboveWater(CriterionEnv& env, int32_t layer) {
  // The flag is false for type 3 and true for type 10.
  StiffClayAboveWater criterion(false);
  return RunCriterionProtocol(env, layer, criterion);
}

int32_t RunStiffClayInitialK(CriterionEnv& env, int32_t layer) {
  StiffClayAboveWater criterion(true);
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
