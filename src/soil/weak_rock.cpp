// Weak rock (soil type 9): an initial line Kir y up to yA, then the fourth-root curve
// p = 0.5 pur (y / yrm)^0.25 up to the ultimate resistance pur. pur and Kir grow with the depth
// xr in the rock down to three widths, and pur is reduced by the rock quality (RQD) through
// alpha_r. The strength list holds the uniaxial compressive strength qu (c = qu / 2) and the
// E50 list the strain factor krm. One pass (no cap-level curve), no equivalent depth.

#include <algorithm>
#include <cmath>

#include "soil/clay_common.h"
#include "soil/criterion_common.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

constexpr double kMinDeflectionPerWidth = double(2.0e-5f);
constexpr double kNoStrength = double(1.0e-10f);
// 1 - alpha_r per percent of RQD: the single-precision value of 2/300.
constexpr double kRqdReduction = 0.006666666828095913;
constexpr double kDepthOffset = double(1.0e-8f);
constexpr double kGrowthPerDepth = double(1.4f);
constexpr double kDeepWidthFactor = double(5.2f);
constexpr double kListFactors[kDefaultCurvePoints] = {double(0.0005f),
                                                      double(0.001f),
                                                      double(0.003f),
                                                      double(0.006f),
                                                      double(0.009f),
                                                      double(0.02f),
                                                      double(0.04f),
                                                      double(0.06f),
                                                      double(0.08f),
                                                      double(0.1f),
                                                      0.25,
                                                      0.5,
                                                      0.75,
                                                      1.0,
                                                      4.0,
                                                      8.0,
                                                      12.0};

// The report layouts of this file, as the report writes them.
constexpr std::string_view kZeroStrengthWarning =
    "(/,7X,'--------------------WARNING----------------------',/,7X,'THE UNIAXIAL "
    "COMPRESION STRENGTH IS 0 FOR WEAK ROCK ',/,7X,'ACCORDING TO THE INPUT DATA.',/,7X,"
    "'PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.')";
constexpr std::string_view kCurveHeading =
    "(/,/,14X,'DEPTH',5X,'DIAM',7X,'C',8X,' PU ',3X,'GAMMA AVG',6X,'E50',/,16X,A2,7X,A2,4X,"
    "3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,F10.3,3E10.2,E12.3,/,37X,'Y',19X,'P',/,37X,A2,16X,A3,"
    "A1,A2)";
constexpr std::string_view kReportPoint = "(21X,2E20.3)";
constexpr std::string_view kPlotPoint = "(1P,2(2X,G15.8))";

constexpr std::string_view kLayouts[] = {kZeroStrengthWarning, kCurveHeading, kReportPoint,
                                         kPlotPoint};

class WeakRock : public PyCriterion {
 public:
  bool HasCapLevelPass() const override { return false; }
  DepthRule Depth() const override { return DepthRule::kGroundDepth; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    env.ApplyCycles(CyclesRule::kZero);
    env.SetMinDeflection(kMinDeflectionPerWidth * site.b);
    int32_t status = 0;
    c_ = 0.5 * env.Strength(site.x, status);
    if (status != 0) return status;
    alpha_r_ = 1.0 - env.Rqd(site.x) * kRqdReduction;
    er_ = env.RockModulus(site.x);
    krm_ = env.Strain50(site.x);
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    if (c_ < kNoStrength && !site.first_node) {
      return StopCriterion(env, site, kZeroStrengthWarning,
                           "THE UNIAXIAL COMPRESSIVE STRENGTH OF THE WEAK ROCK IS 0",
                           run::kStatusWeakRockZeroStrength);
    }
    // Without krm (or a width) the curve would have no ultimate: the rock would resist without
    // bound along its initial line. Checked after the strength, whose status 21 comes first.
    if (const int32_t status = CheckClayStrain(env, site, krm_); status != 0) return status;
    ca_ = AverageStrength(env, site, c_, 0.5);
    return 0;
  }

  double EquivalentDepth(CriterionEnv& /*env*/, const NodeSite& /*site*/, double /*s*/) override {
    return 0.0;  // the rock takes the depth below its own top
  }

  void Ultimate(CriterionEnv& env, const NodeSite& site) override {
    const double b = site.b;
    const double xr = site.x - env.profile.xt[site.layer] + kDepthOffset;
    if (xr <= 3.0 * b) {
      pur_ = 2.0 * ca_ * (b + kGrowthPerDepth * xr) * alpha_r_;
      kir_ = (100.0 + 400.0 * xr / (3.0 * b)) * er_;
    } else {
      pur_ = 2.0 * ca_ * kDeepWidthFactor * b * alpha_r_;
      kir_ = 500.0 * er_;
    }
    yrm_ = krm_ * b;
    ya_ = std::pow((0.5 * pur_ / std::pow(yrm_, 0.25)) / kir_, 4.0 / 3.0);
    curve_ = {pur_, kir_, yrm_, ya_};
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
    for (int i = 0; i < kDefaultCurvePoints; ++i) y[i] = kListFactors[i] * yrm_;
  }

  // Each node after the first counts h pur twice (directly and as the trapezoid of its own pur
  // with itself), and the last node its tail below twice as well.
  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    double& sum = env.state.layer_resistance_sum[site.layer];
    if (!site.first_node) sum += 2.0 * site.h * pur_;
    sum += 2.0 * LayerTail(env, site) * pur_;
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.model.units;
    env.Report(kCurveHeading, u.LengthUnit, u.LengthUnit, u.ForceUnit3, model::kLabelSlash,
               u.LengthUnit, model::kLabelPower, model::kLabelTwo, u.ForceUnit3, model::kLabelSlash,
               u.LengthUnit, kNoPower, kNoPower, u.ForceUnit3, model::kLabelSlash, u.LengthUnit,
               model::kLabelPower, model::kLabelThree, site.z, site.b, c_, pur_, gamma_, krm_,
               u.LengthUnit, u.ForceUnit3, model::kLabelSlash, u.LengthUnit);
  }

  std::string_view ReportPointLayout() const override { return kReportPoint; }
  std::string_view PlotPointLayout() const override { return kPlotPoint; }

 private:
  // The force-per-length unit of PU fills the power fields of the other units with blanks.
  static constexpr const char* kNoPower = "  ";

  double c_ = 0.0, ca_ = 0.0, alpha_r_ = 1.0, er_ = 0.0, krm_ = 0.0, gamma_ = 0.0;
  double pur_ = 0.0, kir_ = 0.0, yrm_ = 0.0, ya_ = 0.0;
  WeakRockCurve curve_;
};

}  // namespace

text::LayoutSpan WeakRockLayouts() { return kLayouts; }

double WeakRockCurve::Resistance(double y, const CurveInputs& /*in*/) const {
  if (y < ya) return kir * y;
  return std::min(0.5 * pur * std::pow(y / yrm, 0.25), pur);
}

// The initial line gives Kir; MinDeflection plays no part. A rock with no strength at the first
// node of its layer (yA = 0) gives no resistance, also at zero deflection.
double WeakRockCurve::SecantModulus(double y, double p, const CurveInputs& in) const {
  if (y < ya) return kir;
  if (!(y > 0.0)) return 0.0;
  return p * in.pm / (y * in.ym);
}

int32_t RunWeakRock(CriterionEnv& env, int32_t layer) {
  WeakRock criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
