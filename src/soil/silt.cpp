// Silt (soil type 7), a soil with both cohesion and friction: the sand curve of
// sand_curve.h whose ultimate resistance adds to the frictional part A ps a cohesive part pc of
// the soft-clay form, and whose resistance at ym is 1.5 (ps + pc). Every depth of the
// resistance is zz (the equivalent depth in a lower layer), the flow term included.

#include <algorithm>
#include <cmath>

#include "soil/criterion_common.h"
#include "soil/equivalent_depth.h"
#include "soil/sand_curve.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

constexpr double kSlopeMargin = double(1.0e-10f);
constexpr double kGroundAboveHead = double(-1.0e-5f);
constexpr double kResistanceAtYm = 1.5;  // pm = 1.5 (ps + pc)

// The report layouts of this file, as the report writes them.
constexpr std::string_view kZeroFrictionWarning =
    "(/,7X,'--------------------WARNING----------------------',/,7X,'THE FRICTION ANGLE "
    "IS 0 FOR SILT ACCORING TO THE INPUT',/,7X,'DATA. PLEASE ENTER THE CORRECT VALUE AND "
    "RUN IT AGAIN.')";
constexpr std::string_view kSlopeWarning =
    "(/,/,7X,'WARNING-------The Angle of the slope can not',/,7X,'     "
    "         be greater than the internal  ',/,7X,'              friction "
    "angle of the silt.   ',/)";
constexpr std::string_view kCurveHeading =
    "(/,/,5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',8X,'A',9X,'B',5X,'Puc',7X,'Puí',/,"
    "7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2F10.2,F10.1,E10.3,2F10.2,2E10.3,/,/,37X,'Y',19X,'P',"
    "/,37X,A2,16X,A3,A1,A2)";
constexpr std::string_view kReportPoint = "(21X,2E20.3)";
constexpr std::string_view kPlotPoint = "(1P,2(2X,G15.8))";

constexpr std::string_view kLayouts[] = {kZeroFrictionWarning, kSlopeWarning, kCurveHeading,
                                         kReportPoint, kPlotPoint};

class Silt : public PyCriterion {
 public:
  DepthRule Depth() const override { return DepthRule::kEquivalentApi; }
  bool PrintsByKpyop() const override { return true; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    if (const int32_t status = CheckWidth(env, site); status != 0) return status;
    env.SetMinDeflection(kMinDeflectionReset);
    // A silt without friction is refused at every node, the first of the layer included.
    if (const int32_t status =
            ReadFrictionalSoil(env, site, soil_, kZeroFrictionWarning,
                               "THE FRICTION ANGLE OF THE SILT IS 0", run::kStatusSiltZeroFriction);
        status != 0) {
      return status;
    }
    // The ground is level (slope angle 0), and the slope must stay below the friction angle.
    const double slope = 0.0, phi = soil_.phi;
    if (std::cos(slope) * std::cos(slope) - std::cos(phi) * std::cos(phi) < kSlopeMargin) {
      return StopCriterion(env, site, kSlopeWarning,
                           "THE FRICTION ANGLE OF THE SILT IS NOT ABOVE THE GROUND SLOPE (0)",
                           run::kStatusSiltGroundSlope);
    }
    wedge_ = MakeSandWedge(phi, kApiSandK0);
    static_ = env.static_loading;
    return 0;
  }

  double EquivalentDepth(CriterionEnv& env, const NodeSite& site, double s) override {
    return EquivalentDepthSilt(s, site.b, soil_.c, soil_.gamma, wedge_, static_,
                               NodeDepthForEquivalentDepth(env, site));
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    const double b = site.b, zz = site.zz;
    b_ = b;
    ps_ = std::max(0.0, std::min(SandWedgeResistance(wedge_, soil_.gamma, zz, b),
                                 SandFlowResistance(wedge_, soil_.gamma, zz, b)));
    // Without cohesion the cohesive part is 0 (its factor Np is capped at 9 and multiplied by c).
    pc_ = soil_.c > 0.0
              ? soil_.c * b * std::min(3.0 + soil_.gamma * zz / soil_.c + 0.5 * zz / b, 9.0)
              : 0.0;
    // The depth factors are read at zz over the width the curve is formed for: the pile's at
    // the node, the cap's on the cap level.
    const double r = zz / b;
    a_ = SandFactorLookup(r, static_ ? SandFactor::kAStatic : SandFactor::kACyclic);
    b_factor_ = SandFactorLookup(r, static_ ? SandFactor::kBStatic : SandFactor::kBCyclic);
    pu_ = a_ * ps_ + pc_;
    kx_ = soil_.k * zz;
    curve_.shape.Fit(pu_, kResistanceAtYm * ps_ + kResistanceAtYm * pc_, b, kx_, zz);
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
    DispatchState& s = env.state;
    s.layer_resistance_sum[site.layer] +=
        trapezoid_.Increment(site, pu_) + LayerTail(env, site) * pu_;
    ApplyFirstLayerRule(env, site, pu_);
    // Ground line above the pile head: the first layer holds the soil down to its bottom.
    if (site.layer == 1 && s.gs < kGroundAboveHead) {
      s.layer_resistance_sum[1] =
          (env.profile.xb[1] - env.profile.xt[1]) * 0.5 * (3.0 * soil_.c * site.b + pu_);
    }
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.model.units;
    const double pi = 4.0 * std::atan(1.0);
    env.Report(kCurveHeading, u.LengthUnit, u.LengthUnit, u.ForceUnit3, model::kLabelSlash,
               u.LengthUnit, model::kLabelPower, model::kLabelThree, site.z, site.b,
               wedge_.phi * 180.0 / pi, soil_.gamma, a_, b_factor_, pc_, ps_, u.LengthUnit,
               u.ForceUnit3, model::kLabelSlash, u.LengthUnit);
  }

  // The plot output file receives the points of a silt curve alone: unlike the sands and the
  // rocks, the silt writes no depth line before them.
  void PlotDepthLine(CriterionEnv& /*env*/, const NodeSite& /*site*/) override {}

  std::string_view ReportPointLayout() const override { return kReportPoint; }
  std::string_view PlotPointLayout() const override { return kPlotPoint; }

 private:
  bool static_ = true;
  FrictionalSoil soil_;
  SandWedge wedge_;
  double b_ = 0.0, ps_ = 0.0, pc_ = 0.0, a_ = 0.0, b_factor_ = 0.0, pu_ = 0.0, kx_ = 0.0;
  SandNodeCurve curve_;
  ResistanceTrapezoid trapezoid_;
};

}  // namespace

text::LayoutSpan SiltLayouts() { return kLayouts; }

int32_t RunSilt(CriterionEnv& env, int32_t layer) {
  Silt criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
