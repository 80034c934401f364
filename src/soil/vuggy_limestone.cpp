// Vuggy limestone (soil type 6): a stiff elastic line 2000 su y up to y1 = 0.0004 b, a plastic
// rise of 100 su per unit deflection up to the strength su b at y2, and beyond y2 the brittle
// rock is gone: only the residual resistance 3.38 b gamma of its rubble is left. su is half the
// uniaxial compressive strength. One pass (no cap-level curve), no equivalent depth, and no
// resistance handed to the equivalent depth of the layers below.

#include <cmath>

#include "soil/criterion_common.h"
#include "soil/plot_lines.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

constexpr double kInitialModulusPerStrength = 2000.0;
constexpr double kElasticLimitPerWidth = double(0.0004f);
constexpr double kPlasticSlopePerStrength = 100.0;
constexpr double kResidualFactor = double(1.69f);  // the residual is 2 x 1.69 b gamma

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCurveHeading =
    "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,/,16X,A2,12X,A2,5X,A3,A1,A2,A2,A1,1X,/,"
    "10X,F10.2,5X,F10.3,E10.1,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)";
constexpr std::string_view kReportPoint = "(1X,20X,2D20.3)";
constexpr std::string_view kPlotPoint = "(1P,1X,2(G15.8,2X))";

constexpr std::string_view kLayouts[] = {kCurveHeading, kReportPoint, kPlotPoint};

class VuggyLimestone : public PyCriterion {
 public:
  bool HasCapLevelPass() const override { return false; }
  DepthRule Depth() const override { return DepthRule::kGroundDepth; }

  int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) override {
    if (const int32_t status = CheckWidth(env, site); status != 0) return status;
    env.SetMinDeflection(kMinDeflectionReset);
    int32_t status = 0;
    su_ = 0.5 * env.Strength(site.x, status);
    if (status != 0) return status;
    gamma_ = env.AverageUnitWeight(site.x, status);
    if (status != 0) return status;
    pm_ = env.PMultiplier();
    ym_ = env.YMultiplier();
    return 0;
  }

  double EquivalentDepth(CriterionEnv& /*env*/, const NodeSite& /*site*/, double /*s*/) override {
    return 0.0;  // the rock takes the depth below the ground line
  }

  void Ultimate(CriterionEnv& /*env*/, const NodeSite& site) override {
    const double b = site.b;
    es0_ = kInitialModulusPerStrength * su_;
    y1_ = kElasticLimitPerWidth * b;
    p1_ = es0_ * y1_;
    // y2 = y1 + (su b - p1)/(100 su) = y1 + (b - 2000 y1)/100 whatever the strength; the second
    // form serves a rock given no strength.
    y2_ = su_ > 0.0 ? y1_ + (su_ * b - p1_) / (kPlasticSlopePerStrength * su_)
                    : y1_ + (b - kInitialModulusPerStrength * y1_) / kPlasticSlopePerStrength;
    residual_ = 2.0 * kResidualFactor * b * gamma_;
    curve_ = {su_, es0_, y1_, p1_, y2_, residual_};
  }

  double Resistance(double y) const override {
    return curve_.Resistance(y, {.pm = pm_, .ym = ym_});
  }
  double SecantModulus(const CriterionEnv& env, double y, double p) const override {
    return curve_.SecantModulus(y, p, env.Inputs());
  }
  double SmallDeflectionModulus(const CriterionEnv& env) const override {
    return curve_.SmallDeflectionModulus(env.Inputs());
  }
  NodeCurve Curve() const override { return curve_; }

  void DefaultDeflections(std::span<double, kDefaultCurvePoints> y) const override {
    for (int i = 1; i <= kDefaultCurvePoints; ++i) y[i - 1] = (i - 1) * y2_ / 15.0;
  }

  void AddLayerResistance(CriterionEnv& /*env*/, const NodeSite& /*site*/) override {}

  // Printed y carry the y-multiplier; p is printed as computed (its rising branches already
  // carry the p-multiplier).
  void PrintedPoint(const CriterionEnv& env, const NodeSite& /*site*/, double y, double p,
                    double& y_out, double& p_out) const override {
    y_out = y * env.YMultiplier();
    p_out = p;
  }

  void PlotDepthLine(CriterionEnv& env, const NodeSite& site) override {
    const double values[] = {site.z, site.b, su_};
    env.out.Add(run::kToPlot, ListDirectedLine(values));
  }

  void PrintHeading(CriterionEnv& env, const NodeSite& site) override {
    const model::UnitLabels& u = env.model.units;
    env.Report(kCurveHeading, u.LengthUnit, u.LengthUnit, u.ForceUnit3, model::kLabelSlash,
               u.LengthUnit, model::kLabelPower, model::kLabelTwo, site.z, site.b, su_,
               u.LengthUnit, u.ForceUnit3, model::kLabelSlash, u.LengthUnit);
  }

  std::string_view ReportPointLayout() const override { return kReportPoint; }
  std::string_view PlotPointLayout() const override { return kPlotPoint; }

 private:
  double su_ = 0.0, gamma_ = 0.0, pm_ = 1.0, ym_ = 1.0;
  double es0_ = 0.0, y1_ = 0.0, p1_ = 0.0, y2_ = 0.0, residual_ = 0.0;
  VuggyLimestoneCurve curve_;
};

}  // namespace

text::LayoutSpan VuggyLimestoneLayouts() { return kLayouts; }

// The rising branches carry the p-multiplier; the residual of the broken rock does not.
double VuggyLimestoneCurve::Resistance(double y, const CurveInputs& in) const {
  if (y < y1) return es0 * y * in.pm;
  if (y < y2) return (p1 + kPlasticSlopePerStrength * su * (y - y1)) * in.pm;
  return residual;
}

double VuggyLimestoneCurve::SecantModulus(double y, double p, const CurveInputs& in) const {
  if (y < in.min_deflection) return SmallDeflectionModulus(in);
  return p / (y * in.ym);
}

int32_t RunVuggyLimestone(CriterionEnv& env, int32_t layer) {
  VuggyLimestone criterion;
  return RunCriterionProtocol(env, layer, criterion);
}

}  // namespace korva::soil
