// Sand using the API criteria (soil type 8): the ultimate resistance per unit depth grows as
// (C1 zz + C2 b) gamma zz near the surface and as C3 b gamma z below the transition depth, and the
// curve is the hyperbolic tangent p = A ps tanh(k zz y / (A ps)).

#include <algorithm>
#include <cmath>

#include "soil/criterion_common.h"
#include "soil/equivalent_depth.h"
#include "soil/sand_curve.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

constexpr double kAtSurface = double(1.0e-10f);
constexpr double kGroundAboveHead = double(-1.0e-5f);
// Factor A of static loading, 3 - 0.8 zz/b, falls to that of cyclic loading, 0.9, below
// 2.625 b.
constexpr double kStaticASlope = double(0.8f);
constexpr double kDeepA = double(0.9f);

// The report layouts of this file, as the report writes them.
constexpr std::string_view kZeroFrictionWarning =
    "(/,7X,'--------------------WARNING----------------------',/,7X,'THE FRICTION ANGLE "
    "IS 0 FOR SAND ACCORING TO THE INPUT',/,7X,'DATA. PLEASE ENTER THE CORRECT VALUE AND "
    "RUN IT AGAIN.')";
constexpr std::string_view kCurveHeading =
    "(/,/,5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',8X,'A',9X,'B',5X,'PCT',7X,'PCD',/,"
    "7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2F10.2,F10.1,E10.3,2F10.2,2E10.3,/,/,37X,'Y',19X,'P',"
    "/,37X,A2,16X,A3,A1,A2)";
constexpr std::string_view kReportPoint = "(21X,2E20.3)";
constexpr std::string_view kPlotPoint = "(1P,2(2X,G15.8))";

constexpr std::string_view kLayouts[] = {kZeroFrictionWarning, kCurveHeading, kReportPoint,
                                         kPlotPoint};

class ApiSand : public PyCriterion {
 public:
  DepthRule Depth() const override { return DepthRule::kEquivalentApi; }
  bool PrintsByKpyop() const override { return true; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    if (const int32_t status = CheckWidth(env, site); status != 0) return status;
    env.SetMinDeflection(kMinDeflectionReset);
    // A sand without friction has no curve: refused at the first node of the layer as at any
    // other.
    if (const int32_t status = ReadFrictionalSoil(env, site, soil_, kZeroFrictionWarning,
                                                  "THE FRICTION ANGLE OF THE API SAND IS 0",
                                                  run::kStatusApiSandZeroFriction);
        status != 0) {
      return status;
    }
    wedge_ = MakeSandWedge(soil_.phi, kApiSandK0);
    static_ = env.static_loading;
    return 0;
  }

  double EquivalentDepth(CriterionEnv& env, const NodeSite& site, double s) override {
    return EquivalentDepthSand(s, site.b, soil_.gamma, wedge_, SandKind::kApiSand, static_,
                               NodeDepthForEquivalentDepth(env, site));
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    const double b = site.b, zz = site.zz;
    b_ = b;
    zz_ = zz;
    const SandWedge& w = wedge_;
    pct_ = (w.c1 * zz + w.c2 * b) * soil_.gamma * zz;
    // Below the transition depth b (C3 - C2)/C1 the sand flows around the pile; the flow
    // resistance takes the real depth below the ground line, also in a lower layer.
    const bool deep = zz - b * (w.c3 - w.c2) / w.c1 > 0.0;
    pcd_ = w.c3 * b * soil_.gamma * (deep ? site.z : zz);
    const double ps = std::max(0.0, deep ? pcd_ : pct_);
    a_ = static_ ? std::max(3.0 - kStaticASlope * zz / b, kDeepA) : kDeepA;
    pu_ = a_ * ps;
    kx_ = soil_.k * zz;
    curve_ = {zz_, pu_, kx_};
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
    DispatchState& s = env.state;
    s.layer_resistance_sum[site.layer] += site.h * pu_ + LayerTail(env, site) * pu_;
    ApplyFirstLayerRule(env, site, pu_);
    // Ground line above the pile head: the first layer holds the soil down to its bottom.
    if (site.layer == 1 && s.gs < kGroundAboveHead) {
      s.layer_resistance_sum[1] = 0.5 * (env.profile.xb[1] - env.profile.xt[1]) * pu_;
    }
  }

  // The depth goes to the plot output file only when the curves are printed with the analysis
  // (KPYOP 1), not when only the curves are asked for.
  void PlotDepthLine(CriterionEnv& env, const NodeSite& site) override {
    if (env.kpyop == 1) PyCriterion::PlotDepthLine(env, site);
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.model.units;
    const double pi = 2.0 * std::asin(1.0);
    env.Report(kCurveHeading, u.LengthUnit, u.LengthUnit, u.ForceUnit3, model::kLabelSlash,
               u.LengthUnit, model::kLabelPower, model::kLabelThree, site.z, site.b,
               wedge_.phi * 180.0 / pi, soil_.gamma, a_, 0.0, pct_, pcd_, u.LengthUnit,
               u.ForceUnit3, model::kLabelSlash, u.LengthUnit);
  }

  std::string_view ReportPointLayout() const override { return kReportPoint; }
  std::string_view PlotPointLayout() const override { return kPlotPoint; }

 private:
  bool static_ = true;
  FrictionalSoil soil_;
  SandWedge wedge_;
  double b_ = 0.0, zz_ = 0.0, pct_ = 0.0, pcd_ = 0.0, a_ = 0.0, pu_ = 0.0, kx_ = 0.0;
  ApiSandCurve curve_;
};

}  // namespace

text::LayoutSpan ApiSandLayouts() { return kLayouts; }

double ApiSandCurve::Resistance(double y, const CurveInputs& /*in*/) const {
  if (zz < kAtSurface || !(pu > 0.0) || !(kx > 0.0)) return 0.0;
  const double yr = pu / kx;
  return pu * std::tanh(y / yr);
}

int32_t RunApiSand(CriterionEnv& env, int32_t layer) {
  ApiSand criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
