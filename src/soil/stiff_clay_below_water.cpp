// Stiff clay below the water table (soil type 2): a square-root curve with a softening branch
// under static loading and a peaked curve under cyclic loading, both scaled by the depth factors
// AS and AC and bounded by the initial straight line k z y.

#include <algorithm>
#include <cmath>

#include "soil/clay_common.h"
#include "soil/clay_factors.h"
#include "soil/equivalent_depth.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// The coefficient of ca·z in the wedge resistance pct.
constexpr double kWedge = double(2.83f);
constexpr double kStaticDrop = double(0.055f);
constexpr double kStaticResidual = double(0.411f);
constexpr double kCyclicPeakShift = double(4.1f);
constexpr double kCyclicPeakPosition = double(0.45f);
constexpr double kCyclicEndFirst = double(0.6f);
constexpr double kCyclicEndSecond = double(1.8f);
constexpr double kCyclicPlateau = double(0.936f);
constexpr double kCyclicSlope = double(0.085f);
constexpr double kCyclicResidualSlope = double(0.102f);
constexpr double kResidualAs = double(1.225f);
constexpr double kResidualAcAs = double(0.418f);
constexpr double kListStep = double(0.05f);
constexpr double kListPeak = double(1.4f);

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCurveHeading =
    "(/,9X,'DEPTH BELOW GS',6X,'DIAM',8X,'C',9X,'CAVG',6X,'GAMMA',8X,'E50',/,15X,A2,13X,"
    "A2,5X,2(A3,A1,2A2,A1,2X),A3,A1,2A2,A1,/,9X,F10.2,5X,F10.3,3(1X,E10.2),E12.4)";
constexpr std::string_view kPointColumns =
    "(/,13X,'AS =',F3.2,5X,'AC =',F3.2,5X,'Y,',A2,13X,'P,',A3,A1,A2)";
constexpr std::string_view kReportPoint = "(21X,2F20.3)";

constexpr std::string_view kLayouts[] = {kCurveHeading, kPointColumns, kReportPoint};

// Driven by RunCriterionProtocol. Ultimate builds curve_ from the values ReadSoil stored, and
// AddLayerResistance carries pc from node to node through the dispatch state.
class StiffClayBelowWater : public PyCriterion {
 public:
  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    int32_t status = 0;
    c_ = env.Strength(site.x, status);
    if (status != 0) return status;
    ca_ = AverageStrength(env, site, c_);
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    e50_ = env.Strain50(site.x);
    // Unlike the above-water clay, k is always read, so the straight-line bound always applies.
    k_ = env.SubgradeModulus(site.x);
    static_ = env.static_loading;
    return CheckClayStrain(env, site, e50_);
  }

  double EquivalentDepth(CriterionEnv& /*env*/, const NodeSite& site, double s) override {
    return EquivalentDepthStiffClayBelow(s, site.b, c_, ca_, gamma_, static_);
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    b_ = site.b;
    z_ = site.z;
    // The ultimate resistance uses the depth below the ground line, the factors the depth zz.
    const double pct = 2.0 * ca_ * b_ + gamma_ * b_ * z_ + kWedge * ca_ * z_;
    const double pcd = 11.0 * c_ * b_;
    pc_ = std::min(pct, pcd);
    es0_ = k_ * z_;
    y50_ = e50_ * b_;
    // pc uses the depth z below ground, but the factors use zz/b.
    as_ = ClayFactorAs(site.zz / b_);
    ac_ = ClayFactorAc(site.zz / b_);
    yp_ = kCyclicPeakShift * ac_ * y50_;
    curve_ = {static_, pc_, es0_, y50_, as_, ac_, yp_};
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
    if (static_) {
      // Thirteen points in steps of 0.5·as·y50 up to 6·as·y50, then 10, 14, 18 and 200 times
      // as·y50. These cover the static branches that end at as·y50, 6·as·y50 and 18·as·y50.
      for (int i = 1; i <= 13; ++i) y[i - 1] = (i - 1) * 0.5 * as_ * y50_;
      y[13] = 10.0 * as_ * y50_;
      y[14] = 14.0 * as_ * y50_;
      y[15] = 18.0 * as_ * y50_;
      y[16] = 200.0 * as_ * y50_;
    } else {
      // Thirteen points in steps of 0.05·yp up to 0.6·yp, the end of the peaked branch, then yp,
      // 1.4·yp, 1.8·yp and 20·yp.
      for (int i = 1; i <= 13; ++i) y[i - 1] = (i - 1) * kListStep * yp_;
      y[13] = 1.0 * yp_;
      y[14] = kListPeak * yp_;
      y[15] = kCyclicEndSecond * yp_;
      y[16] = 20.0 * yp_;
    }
  }

  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    DispatchState& s = env.state;
    // For static loading, f·pc equals the last static branch of Resistance, with 1.225 standing
    // for 0.5·sqrt 6.
    const double f = static_ ? kResidualAs * std::sqrt(as_) - 0.75 * as_ - kStaticResidual
                             : kCyclicPlateau * ac_ - kResidualAcAs * as_;
    s.layer_resistance_sum[site.layer] +=
        0.5 * (pc_ + s.stiff_clay_previous_pc) * f * site.h + f * pc_ * site.h;
    s.stiff_clay_previous_pc = pc_;
    // The first-layer rule takes the soft-clay resistance at the depth below ground.
    const double np = c_ > 0.0 ? 3.0 + gamma_ * z_ / c_ + 0.5 * z_ / b_ : 0.0;
    ApplyFirstLayerRule(env, site, b_ * c_ * std::min(np, 9.0));
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const ClayLabels u = ClayLabelsOf(env);
    env.Report(kCurveHeading, u.length, u.length, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelTwo, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelTwo, u.force, model::kLabelSlash, u.length,
               model::kLabelPower, model::kLabelThree, site.z, site.b, c_, ca_, gamma_, e50_);
    env.Report(kPointColumns, as_, ac_, u.length, u.force, model::kLabelSlash, u.length);
  }

  std::string_view ReportPointLayout() const override { return kReportPoint; }

 private:
  bool static_ = true;
  double c_ = 0.0, ca_ = 0.0, gamma_ = 0.0, e50_ = 0.0, k_ = 0.0;
  double b_ = 0.0, z_ = 0.0, pc_ = 0.0, es0_ = 0.0, y50_ = 0.0, as_ = 0.0, ac_ = 0.0, yp_ = 0.0;
  StiffClayBelowWaterCurve curve_;
};

}  // namespace

text::LayoutSpan StiffClayBelowWaterLayouts() { return kLayouts; }

double StiffClayBelowWaterCurve::Resistance(double y, const CurveInputs& /*in*/) const {
  double p = 0.0;
  if (static_loading) {
    const double a = as;
    // The square-root rise up to as·y50.
    if (y <= a * y50) {
      p = 0.5 * pc * std::sqrt(y / y50);
    } else if (y <= 6.0 * a * y50) {
      // Softening from as·y50 to 6·as·y50.
      p = 0.5 * pc * std::sqrt(y / y50) -
          kStaticDrop * pc * std::pow((y - a * y50) / (a * y50), 1.25);
    } else if (y <= 18.0 * a * y50) {
      // A linear drop of 0.0625·pc/y50. Over 12·as·y50 it loses 0.75·pc·as, so it meets the
      // constant branch below at 18·as·y50.
      p = 0.5 * pc * std::sqrt(6.0 * a) - kStaticResidual * pc -
          (0.0625 * pc / y50) * (y - 6.0 * a * y50);
    } else {
      p = 0.5 * pc * std::sqrt(6.0 * a) - kStaticResidual * pc - 0.75 * pc * a;
    }
  } else {
    if (y <= kCyclicEndFirst * yp) {
      const double peak = kCyclicPeakPosition * yp;
      // A peak of ac·pc at 0.45·yp, and 0 at y = 0. At 0.6·yp the ratio is 1/3 and (1/3)^2.5 ≈
      // 0.064, giving about 0.936·ac·pc, the plateau value used next.
      p = ac * pc * (1.0 - std::pow(std::abs((y - peak) / peak), 2.5));
    } else if (y <= kCyclicEndSecond * yp) {
      // Falls by 0.085·pc/y50 over 1.2·yp, a drop of 0.102·pc·yp/y50, which meets the constant
      // branch at 1.8·yp.
      p = kCyclicPlateau * ac * pc - (kCyclicSlope * pc / y50) * (y - kCyclicEndFirst * yp);
    } else {
      p = kCyclicPlateau * ac * pc - (kCyclicResidualSlope * pc / y50) * yp;
    }
  }
  // The initial straight line bounds the curve.
  return std::min(p, es0 * y);
}

int32_t RunStiffClayBelowWater(CriterionEnv& env, int32_t layer) {
  StiffClayBelowWater criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
