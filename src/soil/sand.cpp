// Sand (soil type 4): the ultimate resistance is the smaller of the passive wedge near the
// surface (at the depth zz, the equivalent depth in a lower layer) and the flow of sand around
// the pile (at the depth z below the ground line), scaled by the depth factors A (at yu) and B
// (at ym) of the static or cyclic tables; the curve is the initial line k zz y, a parabola, and
// two straight lines (sand_curve.h).

#include <algorithm>
#include <cmath>

#include "soil/criterion_common.h"
#include "soil/equivalent_depth.h"
#include "soil/sand_curve.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCurveHeading =
    "(/,11X,'DEPTH BELOW GS',6X,'DIAM',6X,'PHI',5X,'GAMMA',10X,'A',9X,'B',15X,'PCT',7X,"
    "'PCD',/,17X,A2,13X,A2,13X,A3,A1,A2,A2,A1,/,10X,F10.2,5X,2F10.2,E10.2,2F10.2,10X,"
    "2E10.2,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)";
constexpr std::string_view kReportPoint = "(21X,2F20.3)";

constexpr std::string_view kLayouts[] = {kCurveHeading, kReportPoint};

class Sand : public PyCriterion {
 public:
  DepthRule Depth() const override { return DepthRule::kEquivalentPlain; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    if (const int32_t status = CheckWidth(env, site); status != 0) return status;
    if (const int32_t status = ReadFrictionalSoil(env, site, soil_); status != 0) return status;
    wedge_ = MakeSandWedge(soil_.phi, kSandK0);
    static_ = env.static_loading;
    return 0;
  }

  double EquivalentDepth(CriterionEnv& env, const NodeSite& site, double s) override {
    return EquivalentDepthSand(s, site.b, soil_.gamma, wedge_, SandKind::kSand, static_,
                               NodeDepthForEquivalentDepth(env, site));
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    b_ = site.b;
    pst_ = SandWedgeResistance(wedge_, soil_.gamma, site.zz, b_);
    psd_ = SandFlowResistance(wedge_, soil_.gamma, site.z, b_);
    // A friction angle of 0 leaves both terms at rounding level, possibly below 0: no
    // resistance rather than a resistance that pulls the pile.
    const double ps = std::max(0.0, std::min(pst_, psd_));
    // The depth factors are read at zz over the width the curve is formed for: the pile's at
    // the node, the cap's on the cap level.
    const double r = site.zz / b_;
    a_ = SandFactorLookup(r, static_ ? SandFactor::kAStatic : SandFactor::kACyclic);
    b_factor_ = SandFactorLookup(r, static_ ? SandFactor::kBStatic : SandFactor::kBCyclic);
    pu_ = a_ * ps;
    kx_ = soil_.k * site.zz;
    curve_.shape.Fit(pu_, b_factor_ * ps, b_, kx_, site.zz);
    curve_.kx = kx_;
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
    SandDeflections(b_, y);
  }

  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    env.state.layer_resistance_sum[site.layer] += site.h * pu_ + LayerTail(env, site) * pu_;
    ApplyFirstLayerRule(env, site, pu_);
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.model.units;
    const double pi = 2.0 * std::asin(1.0);
    env.Report(kCurveHeading, u.LengthUnit, u.LengthUnit, u.ForceUnit3, model::kLabelSlash,
               u.LengthUnit, model::kLabelPower, model::kLabelThree, site.z, site.b,
               wedge_.phi * 180.0 / pi, soil_.gamma, a_, b_factor_, pst_, psd_, u.LengthUnit,
               u.ForceUnit3, model::kLabelSlash, u.LengthUnit);
  }

  std::string_view ReportPointLayout() const override { return kReportPoint; }

 private:
  bool static_ = true;
  FrictionalSoil soil_;
  SandWedge wedge_;
  double b_ = 0.0, pst_ = 0.0, psd_ = 0.0, a_ = 0.0, b_factor_ = 0.0, pu_ = 0.0, kx_ = 0.0;
  SandNodeCurve curve_;
};

}  // namespace

text::LayoutSpan SandLayouts() { return kLayouts; }

int32_t RunSand(CriterionEnv& env, int32_t layer) {
  Sand criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
