// Sand (soil type 4): the ultimate resistance is the smaller of the passive wedge near the
// surface (at the depth zz, the equivalent depth in a lower layer) and the flow of sand around
// the pile (at the depth z below the ground line), scaled by the depth factors A (at yu) and B
// (at ym) of the static or cyclic tables; the curve is the initial line k zz y, a parabola, and
// two straight lines (sand_curve.h).

#include <algorithm>
#include <cmath>

#include "run/run.h"
#include "soil/criterion_common.h"
#include "soil/equivalent_depth.h"
#include "soil/sand_curve.h"

namespace korva::soil {

namespace {

// A node closer to the ground line than this forms its equivalent depth from the top of the
// profile.
constexpr double kShallowNode = double(1.0e-7f);

class Sand : public PyCriterion {
 public:
  DepthRule Depth() const override { return DepthRule::kEquivalentPlain; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    if (const int32_t status = CheckWidth(env, site); status != 0) return status;
    int32_t status = 0;
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    const double phi = env.FrictionAngle(site.x, status);
    if (status != 0) return status;
    k_ = env.SubgradeModulus(site.x);
    wedge_ = MakeSandWedge(phi, kSandK0);
    static_ = env.static_loading;
    return 0;
  }

  double EquivalentDepth(CriterionEnv& env, const NodeSite& site, double s) override {
    const double zn = site.z < kShallowNode ? site.x - env.profile.xt[1] : site.z;
    return EquivalentDepthSand(s, site.b, gamma_, wedge_, SandKind::kSand, static_, zn);
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    b_ = site.b;
    pst_ = SandWedgeResistance(wedge_, gamma_, site.zz, b_);
    psd_ = SandFlowResistance(wedge_, gamma_, site.z, b_);
    // A friction angle of 0 leaves both terms at rounding level, possibly below 0: no
    // resistance rather than a resistance that pulls the pile.
    const double ps = std::max(0.0, std::min(pst_, psd_));
    const double r = site.zz / b_;
    a_ = SandFactorLookup(r, static_ ? SandFactor::kAStatic : SandFactor::kACyclic);
    b_factor_ = SandFactorLookup(r, static_ ? SandFactor::kBStatic : SandFactor::kBCyclic);
    pu_ = a_ * ps;
    kx_ = k_ * site.zz;
    curve_.Fit(pu_, b_factor_ * ps, b_, kx_, site.zz);
  }

  double Resistance(double y) const override { return curve_.At(y); }

  double SmallDeflectionModulus(const CriterionEnv& /*env*/) const override { return kx_; }

  void DefaultDeflections(std::span<double, kDefaultCurvePoints> y) const override {
    SandDeflections(b_, y);
  }

  void AddLayerResistance(CriterionEnv& env, const NodeSite& site) override {
    env.state.layer_resistance_sum[site.layer] += site.h * pu_ + LayerTail(env, site) * pu_;
    ApplyFirstLayerRule(env, site, pu_);
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.run.model.units;
    const double pi = 2.0 * std::asin(1.0);
    env.run.output_report.Write(
        "(/,11X,'DEPTH BELOW GS',6X,'DIAM',6X,'PHI',5X,'GAMMA',10X,'A',9X,'B',15X,'PCT',7X,"
        "'PCD',/,17X,A2,13X,A2,13X,A3,A1,A2,A2,A1,/,10X,F10.2,5X,2F10.2,E10.2,2F10.2,10X,"
        "2E10.2,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)",
        u.LengthUnit, u.LengthUnit, u.ForceUnit3, model::kLabelSlash, u.LengthUnit,
        model::kLabelPower, model::kLabelThree, site.z, site.b, wedge_.phi * 180.0 / pi, gamma_, a_,
        b_factor_, pst_, psd_, u.LengthUnit, u.ForceUnit3, model::kLabelSlash, u.LengthUnit);
  }

  const char* ReportPointLayout() const override { return "(21X,2F20.3)"; }

 private:
  bool static_ = true;
  double gamma_ = 0.0, k_ = 0.0;
  SandWedge wedge_;
  double b_ = 0.0, pst_ = 0.0, psd_ = 0.0, a_ = 0.0, b_factor_ = 0.0, pu_ = 0.0, kx_ = 0.0;
  SandCurve curve_;
};

}  // namespace

int32_t RunSand(run::Run& run, int32_t layer) {
  Sand criterion;
  return RunCriterionProtocol(run, layer, criterion);
}

}  // namespace korva::soil
