// Soft clay (soil type 1, and any code outside the table): the cube-root curve
// p = 0.5 pu (y/y50)^(1/3) up to pu at 8 y50 under static loading; under cyclic loading the
// resistance beyond 3 y50 falls to 0.72 pu, and above the critical depth xr on to
// 0.72 pu zz/xr at 15 y50.

#include <algorithm>
#include <cmath>

#include "soil/clay_common.h"
#include "soil/equivalent_depth.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// A critical depth below this (no strength) is replaced by the pile width.
constexpr double kTinyCriticalDepth = double(1.0e-6f);

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCurveHeading =
    "(/,9X,'DEPTH BELOW GS',6X,'DIAM',9X,'C',9X,'GAMMA',9X,'E50',/,15X,A2,13X,A2,6X,A3,A1,"
    "A2,A2,A1,3X,A3,A1,A2,A2,A1)";
// Printed by PrintHeading under kCurveHeading, in the order z, b, c, gamma, e50.
constexpr std::string_view kCurveValues = "(8X,F10.2,6X,F10.3,3X,E10.4,2X,E10.4,1X,E12.4)";
constexpr std::string_view kPointColumns = "(/,37X,'Y,',A2,13X,'P,',A3,A1,A2)";
constexpr std::string_view kSmallDeflectionWarning =
    "(/,29X,'**** WARNING ****',/,5X,'DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM',/,5X,"
    "'USED A SOIL MODULUS OF ',E12.4)";

constexpr std::string_view kLayouts[] = {kCurveHeading, kCurveValues, kPointColumns,
                                         kSmallDeflectionWarning};

class SoftClay : public PyCriterion {
 public:
  // A strength or unit-weight status stops the reading before e50 is read; otherwise the status
  // from CheckClayStrain is returned.
  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    int32_t status = 0;
    c_ = env.Strength(site.x, status);
    if (status != 0) return status;
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    e50_ = env.Strain50(site.x);
    static_ = env.static_loading;
    return CheckClayStrain(env, site, e50_);
  }

  double EquivalentDepth(CriterionEnv& /*env*/, const NodeSite& site, double s) override {
    return EquivalentDepthSoftClay(s, site.b, c_, gamma_, static_);
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    const double b = site.b;
    const double zz = site.zz;
    // For example, c = 20, gamma = 8, zz = 2 and b = 1 give np = 3 + 0.8 + 1 = 4.8 and pu = 96.
    // With c <= 0, np and pu are 0.
    const double np = c_ > 0.0 ? 3.0 + gamma_ * zz / c_ + 0.5 * zz / b : 0.0;
    pu_ = b * c_ * std::min(np, 9.0);
    // For example, e50 = 0.01 and b = 1 give y50 = 0.025.
    y50_ = 2.5 * e50_ * b;
    const double den = 0.5 * c_ + b * gamma_;
    // Same example: xr = 120 / (10 + 8) ≈ 6.67. A non-positive denominator gives 0, which the next
    // line replaces by b.
    xr_ = den > 0.0 ? 6.0 * b * c_ / den : 0.0;
    if (xr_ < kTinyCriticalDepth) xr_ = b;
    // The field order is static_loading, pu, y50, zz, xr, which Resistance reads.
    curve_ = {static_, pu_, y50_, zz, xr_};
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
    y[0] = 0.0;
    // The points run from 0.008 y50 to 3 y50 in quarter steps, then 8, 15 and 20 y50. These are
    // the static plateau start and the cyclic residual points.
    y[1] = 0.008 * y50_;
    for (int i = 1; i <= 12; ++i) y[1 + i] = 0.25 * i * y50_;
    y[14] = 8.0 * y50_;
    y[15] = 15.0 * y50_;
    y[16] = 20.0 * y50_;
  }

  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    double& sum = env.state.layer_resistance_sum[site.layer];
    // Under cyclic loading the cyclic plateau is always added, and where zz < xr its residual
    // share zz/xr is added on top.
    if (static_) {
      sum += site.h * pu_;
    } else {
      sum += site.h * kClayCyclicFactor * pu_;
      if (curve_.zz < xr_) sum += site.h * kClayCyclicFactor * pu_ * curve_.zz / xr_;
    }
    ApplyFirstLayerRule(env, site, pu_);
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const ClayLabels u = ClayLabelsOf(env);
    env.Report(kCurveHeading, u.length, u.length, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelTwo, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelThree);
    env.Report(kCurveValues, site.z, site.b, c_, gamma_, e50_);
    env.Report(kPointColumns, u.length, u.force, model::kLabelSlash, u.length);
  }

  void BeforePrintedPoint(CriterionEnv& env, int32_t i, double y, double /*p*/) override {
    // A point is flagged when i > 1 and y is below the carried minimum deflection; the modulus
    // reported is the one SmallDeflectionModulus uses there.
    if (i > 1 && y < env.state.carry.min_deflection) {
      env.Report(kSmallDeflectionWarning, SmallDeflectionModulus(env));
    }
  }

 private:
  bool static_ = true;
  double c_ = 0.0, gamma_ = 0.0, e50_ = 0.0;
  double pu_ = 0.0, y50_ = 0.0, xr_ = 0.0;
  SoftClayCurve curve_;
};

}  // namespace

text::LayoutSpan SoftClayLayouts() { return kLayouts; }

double SoftClayCurve::Resistance(double y, const CurveInputs& /*in*/) const {
  // For example, y = 8 y50 gives 0.5 pu · 2 = pu, so the static curve is continuous at its
  // plateau. At 3 y50 the rise is about 0.721 pu.
  const double rise = 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
  if (y <= 3.0 * y50) return rise;
  if (static_loading) return y <= 8.0 * y50 ? rise : pu;
  const double cyclic = kClayCyclicFactor * pu;
  // At or below the critical depth the cyclic curve stays at its plateau for all y > 3 y50.
  if (zz >= xr) return cyclic;
  const double residual = cyclic * zz / xr;
  if (y > 15.0 * y50) return residual;
  // The resistance falls linearly from the plateau at 3 y50 to the residual at 15 y50; for
  // example, y = 9 y50 lies halfway.
  return cyclic + (residual - cyclic) * (y - 3.0 * y50) / (15.0 * y50 - 3.0 * y50);
}

double SoftClayCurve::SmallDeflectionModulus(const CurveInputs& in) const {
  // This is the secant p/y of the cube-root rise at y = min_deflection: 0.5 pu (y/y50)^(1/3) / y
  // reduces to this form.
  return 0.5 * pu * std::pow(y50 / in.min_deflection, 2.0 / 3.0) / y50;
}

int32_t RunSoftClay(CriterionEnv& env, int32_t layer) {
  // A fresh criterion is built for each layer run, so no state carries over between layers.
  SoftClay criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
