#include "soil/criterion_protocol.h"

#include <cmath>

#include "soil/plot_lines.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// The point lines of a printed curve, for the criteria that keep the frame's layouts.
constexpr std::string_view kReportPoint = "(1X,20X,2F20.3)";
constexpr std::string_view kPlotPoint = "(1P,2(1X,G15.8))";

constexpr std::string_view kLayouts[] = {kReportPoint, kPlotPoint};

}  // namespace

text::LayoutSpan CriterionProtocolLayouts() { return kLayouts; }

double CriterionEnv::Strength(double x, int32_t& status) const {
  return StrengthAt(out, profile, x, status);
}
double CriterionEnv::FrictionAngle(double x, int32_t& status) const {
  return FrictionAngleAt(out, profile, x, status);
}
double CriterionEnv::AverageUnitWeight(double x, int32_t& status) const {
  return AverageUnitWeightAbove(out, profile, x, status);
}
double CriterionEnv::AverageStrength(double x) const {
  return AverageStrengthAbove(out, profile, x);
}
double CriterionEnv::PileWidth(double x) const {
  return pile::SectionWidthAt(sections, state.pile.property, x - state.pile.head_x);
}
void CriterionEnv::ApplyCycles(CyclesRule rule) const {
  ApplyCyclesRule(rule, state.carry.cycles);
  state.effect.AddCyclesRule(rule);
  state.curves.RecordCyclesRule(rule);
}
void CriterionEnv::SetMinDeflection(double value) const {
  state.carry.min_deflection = value;
  state.effect.SetMinDeflection(value);
  state.curves.RecordMinDeflection(value);
}

std::string_view PyCriterion::ReportPointLayout() const { return kReportPoint; }
std::string_view PyCriterion::PlotPointLayout() const { return kPlotPoint; }

void PyCriterion::PrintedPoint(const CriterionEnv& env, const NodeSite& site, double y, double p,
                               double& y_out, double& p_out) const {
  // The cap-level curve is the soil resistance on the cap itself: no multipliers.
  y_out = site.cap_level ? y : y * env.YMultiplier();
  p_out = site.cap_level ? p : p * env.PMultiplier();
}

void PyCriterion::PlotDepthLine(CriterionEnv& env, const NodeSite& site) {
  const double depth[] = {site.z};
  env.out.Add(run::kToPlot, ListDirectedLine(depth));
}

namespace {

// Depth of the ground line below the pile head at which the base of an embedded cap lies: the
// pile head is the cap base, and GROUND is negative when the ground line is above it.
double CapEmbedment(const DispatchState& s) { return s.pile.ground < 0.0 ? -s.pile.ground : 0.0; }

// The depth zz of the ultimate resistance; computes the layer's equivalent depth when due.
double DepthForResistance(CriterionEnv& env, PyCriterion& criterion, const NodeSite& site) {
  const DepthRule rule = criterion.Depth();
  if (site.layer == 1 || rule == DepthRule::kGroundDepth) return site.z;
  DispatchState& s = env.state;
  const SoilProfile& prof = env.profile;
  double& zeq = s.carry.equivalent_depth[site.layer];
  if (site.first_node && env.kpyop == 0 && zeq < kEquivalentDepthUnset) {
    double above = 0.0;
    for (int32_t l = 1; l < site.layer; ++l) above += s.layer_resistance_sum[l];
    NodeSite pile_site = site;
    // The equivalent depth belongs to the pile, not to the cap: at the cap level it is still
    // formed with the pile's width.
    if (site.cap_level) pile_site.b = env.PileWidth(site.x);
    zeq = criterion.EquivalentDepth(env, pile_site, above);
  }
  double zz = site.x - prof.xt[site.layer] + zeq;
  switch (rule) {
    case DepthRule::kEquivalent:
      if (prof.xb[1] < 1.0e-10) zz -= s.gs;
      break;
    case DepthRule::kEquivalentApi:
      if (prof.xb[1] < -1.0e-8 || (prof.nl >= 2 && prof.xb[2] < -1.0e-8)) {
        zz = site.x - prof.xt[1];
      }
      break;
    default:
      break;
  }
  return zz;
}

void PrintCurve(CriterionEnv& env, PyCriterion& criterion, const NodeSite& site) {
  DispatchState& s = env.state;
  criterion.PrintHeading(env, site);
  criterion.PlotDepthLine(env, site);

  std::array<double, kDefaultCurvePoints> defaults{};
  std::span<const double> ys;
  if (s.print_count > 0) {
    ys = std::span<const double>(s.print_deflections.data(), s.print_count);
  } else {
    criterion.DefaultDeflections(defaults);
    ys = defaults;
  }
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const double y = ys[i];
    const double p = criterion.Resistance(y);
    s.node_secant_modulus[site.node] = criterion.SecantModulus(env, y, p);
    double y_out = 0.0, p_out = 0.0;
    criterion.PrintedPoint(env, site, y, p, y_out, p_out);
    criterion.BeforePrintedPoint(env, static_cast<int32_t>(i + 1), y_out, p_out);
    env.out.Write(run::kToReport, criterion.ReportPointLayout(), y_out, p_out);
    env.out.Write(run::kToPlot, criterion.PlotPointLayout(), y_out, p_out);
  }
}

}  // namespace

int32_t RunCriterionProtocol(CriterionEnv& env, int32_t layer, PyCriterion& criterion) {
  DispatchState& s = env.state;
  env.print = criterion.PrintsByKpyop() ? env.kpyop != 0 : s.print_mode;

  const int32_t jf = s.jf[layer];
  const int32_t jl = s.jl[layer];
  const double embedment = CapEmbedment(s);
  // The cap-level pass belongs to the layer at the cap base, the one holding the head node; run
  // by another layer it would give the head node (and the cap) a soil that is not there.
  const bool cap_pass = criterion.HasCapLevelPass() && env.cap_option > 0 && jf == 1;

  for (int32_t pass = cap_pass ? 1 : 2; pass <= 2; ++pass) {
    const int32_t j_begin = pass == 1 ? 1 : jf;
    const int32_t j_end = pass == 1 ? 1 : jl;
    bool evaluated = false;
    for (int32_t j = j_begin; j <= j_end; ++j) {
      if (j == jf) s.layer_resistance_sum[layer] = 0.0;
      NodeSite site;
      site.layer = layer;
      site.node = j;
      site.pass = pass;
      site.first_node = j == jf;
      site.last_node = j == jl;
      site.cap_level = pass == 1 && env.cap_option == 1;
      site.x = s.node_x[j];
      site.h = s.h;
      site.z = site.x - s.pile.head_x - s.pile.ground;
      s.node_secant_modulus[j] = 0.0;
      if (site.z < kSurfaceDepth) {
        if (!env.print) s.curves.RecordNode(j, std::monostate{}, false, false);
        continue;
      }
      if (env.print) {
        if (pass == 1 && site.z > embedment) break;
        // Nodes printed as the cap-level curve are not printed again, whatever the cap option
        // that ran the cap-level pass (printed twice, a curve would put twice the points it
        // announces in the plot output file); a criterion without a cap-level pass (the rocks)
        // prints its own curve there, so that the curve announced is written.
        if (pass == 2 && cap_pass && site.z <= embedment) continue;
      }
      site.b = site.cap_level ? env.model.cap.width_zz : env.PileWidth(site.x);
      site.first_evaluated = !evaluated;
      evaluated = true;

      if (const int32_t status = criterion.ReadSoil(env, site); status != 0) return status;
      site.zz = DepthForResistance(env, criterion, site);
      criterion.Ultimate(env, site);

      if (env.print) {
        PrintCurve(env, criterion, site);
      } else {
        const double y =
            site.cap_level ? std::abs(s.cap_deflection) : std::abs(s.node_deflection[j]);
        const double p = criterion.Resistance(y);
        s.node_secant_modulus[j] = criterion.SecantModulus(env, y, p);
        if (site.cap_level) s.cap_level_resistance = p;
        if (s.curves.Recording()) {
          s.curves.RecordNode(j, criterion.Curve(), site.cap_level, site.cap_level);
        }
      }
      criterion.AddLayerResistance(env, site);
    }
  }
  return 0;
}

void ApplyFirstLayerRule(CriterionEnv& env, const NodeSite& site, double pu) {
  if (site.layer >= 2 && site.first_node) return;
  DispatchState& s = env.state;
  if (s.gs <= 0.0 && s.layer_resistance_sum[1] <= 0.0) {
    s.layer_resistance_sum[1] = -0.5 * pu * s.gs;
  }
}

double AverageStrength(CriterionEnv& env, const NodeSite& site, double c, double scale) {
  if (site.layer == 1) return scale * env.AverageStrength(site.x);
  if (env.print) {
    int32_t ignored = 0;
    return (scale * env.Strength(env.profile.xt[site.layer], ignored) + c) / 2.0;
  }
  StrengthMemory& m = env.state.strength;
  if (site.first_evaluated || m.previous_node != site.node - 1) {
    // The running mean starts at the first node of the layer (or, when the nodes above it lie
    // above the ground line, at the first node that has soil).
    m.sum = 0.0;
    m.first_x = site.x;
    m.previous = c;
    m.previous_node = site.node;
    return c;
  }
  const double x_prev = env.state.node_x[site.node - 1];
  m.sum += (site.x - x_prev) * (m.previous + c) / 2.0;
  m.previous = c;
  m.previous_node = site.node;
  return m.sum / (site.x - m.first_x);
}

}  // namespace korva::soil
