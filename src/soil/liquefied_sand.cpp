// Liquefied sand (soil type 11): an empirical concave-up curve p = A (B y)^C Pd whose
// coefficients depend on the effective vertical stress at the node (through T) and whose Pd
// adjusts for the pile diameter. It is fitted in kN and mm for piles measured in metres; the
// English form converts inches and lb/in. The resistance is capped at 15 kN/m (85 lb/in) and at
// Pu, the resistance at a deflection of half the diameter.

#include <algorithm>
#include <cmath>
#include <limits>

#include "soil/criterion_common.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

constexpr double kMinDeflectionPerWidth = double(2.0e-5f);
// A first layer that ends above X = 0 measures the depths from the ground line of the pile.
constexpr double kFirstLayerAboveOrigin = double(-1.0e-10f);
constexpr double kTopOfLayer = double(1.0e-7f);
constexpr double kDepthAtTop = double(1.0e-4f);
// The fitted coefficients, with T = stress / 10 kPa + 1.
constexpr double kCoefA = double(3.0e-7f);
constexpr double kExpA = double(6.05f);
constexpr double kCoefB = double(2.80f);
constexpr double kExpB = double(0.11f);
constexpr double kCoefC = double(2.85f);
constexpr double kExpC = double(0.41f);
constexpr double kDiameterSlope = double(3.81f);
constexpr double kDiameterBase = double(5.6f);
// English units: stress in lb/in^3 * in (0.036 lb/in^2 per kPa, 0.0254 m per in), deflection
// to mm, kN/m to lb/in.
constexpr double kPsiPerTenKpa = double(0.036f);
constexpr double kMetresPerInch = double(0.0254f);
constexpr double kMmPerInch = double(25.4f);
constexpr double kLbPerInPerKnPerM = double(5.7143f);
constexpr double kMmPerMetre = 1000.0;
constexpr double kLimitSi = 15.0;       // kN/m
constexpr double kLimitEnglish = 85.0;  // lb/in
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr double kListExponent = double(0.12800537f);  // 17 points from 1.343 mm to 150 mm

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCurveHeading =
    "(/,/,7X,'p-y Curve Computed Using Liquefied Sand Criteria',/,7X,'Depth below ground "
    "surface       = ',F12.3,1X,A2,/,7X,'Diameter                         = ',F12.3,1X,A2,"
    "/,7X,'Gamma Avg                        = ',F12.5,1X,A3,A1,2A2,A1,/,7X,'Pu             "
    "                  = ',F12.3,1X,A3,A1,A2,/,7X,'p-multiplier                     = ',"
    "F12.5,/,7X,'y-multiplier                     = ',F12.5,/,/,'         y, ',A2,'       "
    "     p, ',A3,A1,A2,/,7X,'------------    -------------')";
constexpr std::string_view kReportPoint = "(F15.4,F17.3)";
constexpr std::string_view kPlotPoint = "(7X,1P,2G20.8)";

constexpr std::string_view kLayouts[] = {kCurveHeading, kReportPoint, kPlotPoint};

class LiquefiedSand : public PyCriterion {
 public:
  DepthRule Depth() const override { return DepthRule::kGroundDepth; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    if (const int32_t status = CheckWidth(env, site); status != 0) return status;
    env.ApplyCycles(CyclesRule::kNotPositive);
    int32_t status = 0;
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    (void)env.Strength(site.x, status);  // read with the layer data, not used by the curve
    if (status != 0) return status;
    env.SetMinDeflection(kMinDeflectionPerWidth * site.b);
    units_code_ = env.model.control.units_code;
    return 0;
  }

  double EquivalentDepth(CriterionEnv& /*env*/, const NodeSite& /*site*/, double /*s*/) override {
    return 0.0;  // the curve takes the depth in its own layer
  }

  void Ultimate(CriterionEnv& env, const NodeSite& site) override {
    b_ = site.b;
    english_ = units_code_ == 1;
    double zl = site.x - env.profile.xt[site.layer];
    if (env.profile.xb[1] < kFirstLayerAboveOrigin) zl = site.x - env.state.gs;
    if (zl <= kTopOfLayer) zl = kDepthAtTop;
    const double stress = zl * gamma_;
    const double t =
        english_ ? (stress / kPsiPerTenKpa) * kMetresPerInch + 1.0 : stress / 10.0 + 1.0;
    LiquefiedSandCurve& k = curve_;
    k.english = english_;
    k.a = kCoefA * std::pow(t, kExpA);
    k.b_coef = kCoefB * std::pow(t, kExpB);
    k.c = kCoefC * std::pow(t, -kExpC);
    k.pd = english_ ? kDiameterSlope * std::log(kMetresPerInch * b_) + kDiameterBase
                    : kDiameterSlope * std::log(b_) + kDiameterBase;
    k.limit = english_ ? kLimitEnglish : units_code_ > 1 ? kLimitSi : kNoLimit;
    k.pu = k.Fitted(0.5 * b_);
    pu_ = k.pu;
    pm_ = env.PMultiplier();
    ym_ = env.YMultiplier();
  }

  double Resistance(double y) const override { return curve_.Resistance(y, {}); }
  double SecantModulus(const CriterionEnv& env, double y, double p) const override {
    return curve_.SecantModulus(y, p, env.Inputs());
  }
  double SmallDeflectionModulus(const CriterionEnv& env) const override {
    return curve_.SmallDeflectionModulus(env.Inputs());
  }
  NodeCurve Curve() const override { return curve_; }

  void DefaultDeflections(std::span<double, kDefaultCurvePoints> y) const override {
    for (int i = 1; i <= kDefaultCurvePoints; ++i) y[i - 1] = curve_.ListDeflection(i);
  }

  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    env.state.layer_resistance_sum[site.layer] +=
        trapezoid_.Increment(site, pu_) + LayerTail(env, site) * pu_;
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.model.units;
    env.Report(kCurveHeading, site.z, u.LengthUnit, site.b, u.LengthUnit, gamma_, u.ForceUnit3,
               model::kLabelSlash, u.LengthUnit, model::kLabelPower, model::kLabelThree, pu_,
               u.ForceUnit3, model::kLabelSlash, u.LengthUnit, pm_, ym_, u.LengthUnit, u.ForceUnit3,
               model::kLabelSlash, u.LengthUnit);
  }

  std::string_view ReportPointLayout() const override { return kReportPoint; }
  std::string_view PlotPointLayout() const override { return kPlotPoint; }

 private:
  int32_t units_code_ = 1;
  bool english_ = true;
  double gamma_ = 0.0;
  double b_ = 0.0, pu_ = 0.0;
  double pm_ = 1.0, ym_ = 1.0;
  LiquefiedSandCurve curve_;
  ResistanceTrapezoid trapezoid_;
};

}  // namespace

text::LayoutSpan LiquefiedSandLayouts() { return kLayouts; }

double LiquefiedSandCurve::Fitted(double y) const {
  if (english) return a * std::pow(b_coef * kMmPerInch * y, c) * pd * kLbPerInPerKnPerM;
  return a * std::pow(b_coef * kMmPerMetre * y, c) * pd;
}

double LiquefiedSandCurve::ListDeflection(int i) const {
  const double mm = std::pow(10.0, kListExponent * i);
  return english ? mm / kMmPerInch : mm / kMmPerMetre;
}

double LiquefiedSandCurve::Resistance(double y, const CurveInputs& /*in*/) const {
  // A pile narrower than the fit covers (about 0.23 m) gets a negative diameter term: the soil
  // then gives no resistance rather than one that pulls the pile.
  return std::max(0.0, std::min(std::min(Fitted(y), limit), pu));
}

// The analysis enters the curve at the deflection without its y-multiplier, and a node that
// does not move takes the modulus at the first deflection of the printed curve.
double LiquefiedSandCurve::SecantModulus(double y, double /*p*/, const CurveInputs& in) const {
  double yc = in.print ? y : y / in.ym;
  if (yc == 0.0) yc = ListDeflection(1);
  return Resistance(yc, in) * in.pm / (yc * in.ym);
}

int32_t RunLiquefiedSand(CriterionEnv& env, int32_t layer) {
  LiquefiedSand criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
