#include "soil/printed_curves.h"

#include <algorithm>
#include <string>

#include "run/run.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// A depth below the ground line not greater than this (the single-precision 1.0E-6) is at or
// above the ground line: the soil there gives no curve.
constexpr double kGroundLineDepth = kSurfaceDepth;

// The report layouts of this file: the table of printed curves in the output report and in the
// plot output file.
constexpr std::string_view kTableStartReport =
    "(/,/,5X,'* GENERATED P-Y CURVES *',/,/,5X,'NUMBER OF CURVES  :',I5)";
constexpr std::string_view kTableStartPlot = "(5X,'* GENERATED P-Y CURVES *',/,5X,I5)";
constexpr std::string_view kOnlyOneAtCapLevel =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'AT PILE CAP LEVEL, DEPTH  =',F10.2,1X,A2,"
    "/,/,9X,'CURVE NOT GENERATED SINCE ONLY ONE CURVE ',/,9X,'AT PILE CAP LEVEL CAN BE PRINTED ')";
constexpr std::string_view kAtOrAboveGround =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,"
    "'CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ',F10.2,1X,A2,',',/,9X,'IS ABOVE OR EQUAL TO "
    "THE SOIL GROUND ','FOR REQUIRED PILE, ',F10.2,1X,A2)";
constexpr std::string_view kAtOrAboveSoilTop =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,"
    "'CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ',F10.2,1X,A2,',',/,9X,'IS ABOVE OR EQUAL TO "
    "THE DEFINED SOIL TOP, ',F10.2,1X,A2)";
constexpr std::string_view kAtOrBelowSoilBottom =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,"
    "'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',/,9X,'IS BELOW OR EQUAL "
    "TO THE DEFINED SOIL BOTTOM, ',F10.2,1X,A2)";
constexpr std::string_view kInUserCurveLayer =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,"
    "'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',/,9X,'IS WITHIN LAYER ',"
    "I3,', WHICH IS SET AS USER DEFINED P-Y CURVES')";
constexpr std::string_view kCapLevelHeading =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'AT PILE CAP LEVEL, DEPTH  =',F10.2,1X,A2,"
    "/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)";
constexpr std::string_view kCurveHeading =
    "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,"
    "'DEPTH                     =',F10.2,1X,A2,/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)";
constexpr std::string_view kPlotCurveLine = "(I5,I5,I5)";

constexpr std::string_view kLayouts[] = {kTableStartReport, kTableStartPlot,   kOnlyOneAtCapLevel,
                                         kAtOrAboveGround,  kAtOrAboveSoilTop, kAtOrBelowSoilBottom,
                                         kInUserCurveLayer, kCapLevelHeading,  kCurveHeading,
                                         kPlotCurveLine};

// The pile row g and its property are in the model, with a node spacing the dispatch can use.
bool PileInModel(const model::ProjectModel& m, int32_t g) {
  if (g < 1 || g > static_cast<int32_t>(m.pile_groups.size())) return false;
  const int32_t p = m.pile_groups[g - 1].property;
  if (p < 1 || p > static_cast<int32_t>(m.properties.size())) return false;
  const int32_t increments = m.properties[p - 1].increments;
  return increments >= 1 && increments <= model::kMaxPileIncrements;
}

// Depth of the cap base (the pile head) below the ground line: GROUND is negative when the
// ground line lies above the pile head.
double CapEmbedment(double ground) { return ground < 0.0 ? -ground : 0.0; }

// The layer that takes a node at X = d: the first one whose bottom lies below d.
int32_t LayerHolding(const SoilProfile& prof, double d) {
  for (int32_t l = 1; l <= prof.nl; ++l) {
    if (d < prof.xb[l]) return l;
  }
  return 0;
}

// The layer of user curves that refuses a request at X = d, 0 when none: the first layer whose
// top and bottom enclose d, when it is a layer of user curves; else the layer that would take
// the node, when it is one (d at the top of a user-curve layer that lies under another soil,
// where the user-curve criterion would be asked for a curve it does not print).
int32_t UserCurveLayer(const SoilProfile& prof, double d, int32_t holding) {
  for (int32_t l = 1; l <= prof.nl; ++l) {
    if (prof.xt[l] <= d && d <= prof.xb[l]) {
      if (prof.soil_type[l] == kUserCurves) return l;
      break;
    }
  }
  return holding >= 1 && prof.soil_type[holding] == kUserCurves ? holding : 0;
}

int32_t PointsOf(const model::PyPrintRequest& req) {
  if (req.deflections.empty()) return kDefaultCurvePoints;
  return static_cast<int32_t>(
      std::min<std::size_t>(req.deflections.size(), model::kMaxPyPrintDeflections));
}

double MultiplierOf(std::span<const double> values, int32_t g) {
  const std::size_t i = static_cast<std::size_t>(g - 1);
  return i < values.size() ? values[i] : 1.0;
}

// The curve of request `req` (plan `plan`) in a workspace of its own: its heading and block for
// the output report, its points for the plot output file, after the plot line that announces
// them. Returns the criterion's status.
int32_t PrintCurve(const SoilInputs& in, const SoilCarryState& carried,
                   const PyMultipliers& multipliers, int32_t k, const model::PyPrintRequest& req,
                   const PrintRequestPlan& plan, run::MessageLog& log) {
  const int32_t g = req.pile_group;
  const std::string& lu = in.model.units.LengthUnit;
  if (plan.kind == PrintedCurveCase::kCapLevel) {
    log.Write(run::kToReport, kCapLevelHeading, k, req.depth, lu, plan.points);
  } else {
    log.Write(run::kToReport, kCurveHeading, k, g, req.depth, lu, plan.points);
  }

  DispatchState s;
  PileSoilContext pile = PileSoilContextFor(in.model, g);
  pile.p_multiplier = MultiplierOf(multipliers.p, g);
  pile.y_multiplier = MultiplierOf(multipliers.y, g);
  s.carry = carried.For(g);
  s.carry.min_deflection = kMinDeflectionReset;
  // The request's own deflections (none: the criterion's default list).
  const std::size_t own =
      std::min<std::size_t>(req.deflections.size(), model::kMaxPyPrintDeflections);
  SetUpPrintNode(in, s, pile, req.depth, std::span<const double>(req.deflections.data(), own));

  run::MessageLog curve;
  const int32_t status = ComputeLayerSoilModuli(in, s, curve);
  log.Write(run::kToPlot, kPlotCurveLine, k, g, status == 0 ? plan.points : 0);
  if (status == 0) {
    log.Append(std::move(curve));
    return 0;
  }
  // The criterion stopped at its soil data: its warning stays, and the plot output file keeps
  // only the line that says this curve has no points.
  for (const run::MessageLog::Message& m : curve.Messages()) {
    const uint8_t targets = m.targets & ~run::kToPlot;
    if (targets == 0) continue;
    log.Add(targets, m.text);
    if (m.flush_runtime) log.FlushRuntime();
  }
  return status;
}

}  // namespace

text::LayoutSpan PrintedCurvesLayouts() { return kLayouts; }

std::vector<PrintRequestPlan> PlanPrintRequests(const SoilInputs& in) {
  const model::ProjectModel& m = in.model;
  const SoilProfile& prof = in.profile;
  const bool cap_embedded = m.control.cap_embedded > 0;
  bool cap_curve_given = false;
  std::vector<PrintRequestPlan> plans(m.py_print_requests.size());
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const model::PyPrintRequest& req = m.py_print_requests[i];
    PrintRequestPlan& plan = plans[i];
    plan.points = PointsOf(req);
    if (!PileInModel(m, req.pile_group)) {
      plan.kind = PrintedCurveCase::kNoPile;
      continue;
    }
    const model::PileGroup& pile = m.pile_groups[req.pile_group - 1];
    const double d = req.depth;
    const double z = d - pile.cor_x - pile.ground;
    plan.depth_below_ground = z;
    const bool cap_level = cap_embedded && z <= CapEmbedment(pile.ground);
    const int32_t holding = LayerHolding(prof, d);
    if (z <= kGroundLineDepth) {
      plan.kind = PrintedCurveCase::kAtOrAboveGround;
    } else if (cap_level && cap_curve_given) {
      plan.kind = PrintedCurveCase::kOnlyOneAtCapLevel;
    } else if (d <= prof.xt[1]) {
      plan.kind = PrintedCurveCase::kAtOrAboveSoilTop;
    } else if (d >= prof.xb[prof.nl]) {
      plan.kind = PrintedCurveCase::kAtOrBelowSoilBottom;
    } else if (const int32_t c = UserCurveLayer(prof, d, holding); c >= 1) {
      plan.kind = PrintedCurveCase::kUserCurveLayer;
      plan.layer = c;
    } else {
      plan.kind = cap_level ? PrintedCurveCase::kCapLevel : PrintedCurveCase::kGenerated;
      plan.layer = holding;
      cap_curve_given = cap_curve_given || cap_level;
    }
  }
  return plans;
}

int32_t PrintRequestedPyCurves(const SoilInputs& in, const SoilCarryState& carried,
                               const PyMultipliers& multipliers, run::MessageLog& log) {
  const model::ProjectModel& m = in.model;
  const SoilProfile& prof = in.profile;
  const std::string& lu = m.units.LengthUnit;
  const std::vector<PrintRequestPlan> plans = PlanPrintRequests(in);
  const int32_t count = static_cast<int32_t>(plans.size());
  log.Write(run::kToReport, kTableStartReport, count);
  log.Write(run::kToPlot, kTableStartPlot, count);

  int32_t status = 0;
  for (int32_t k = 1; k <= count; ++k) {
    const model::PyPrintRequest& req = m.py_print_requests[k - 1];
    const PrintRequestPlan& plan = plans[k - 1];
    const int32_t g = req.pile_group;
    const double d = req.depth;
    switch (plan.kind) {
      case PrintedCurveCase::kGenerated:
      case PrintedCurveCase::kCapLevel: {
        const int32_t curve_status = PrintCurve(in, carried, multipliers, k, req, plan, log);
        if (status == 0) status = curve_status;
        continue;  // the curve wrote its own plot line
      }
      case PrintedCurveCase::kOnlyOneAtCapLevel:
        log.Write(run::kToReport, kOnlyOneAtCapLevel, k, d, lu);
        break;
      case PrintedCurveCase::kAtOrAboveGround: {
        const model::PileGroup& pile = m.pile_groups[g - 1];
        log.Write(run::kToReport, kAtOrAboveGround, k, g, d, lu, pile.cor_x + pile.ground, lu);
        break;
      }
      case PrintedCurveCase::kAtOrAboveSoilTop:
        log.Write(run::kToReport, kAtOrAboveSoilTop, k, g, d, lu, prof.xt[1], lu);
        break;
      case PrintedCurveCase::kAtOrBelowSoilBottom:
        log.Write(run::kToReport, kAtOrBelowSoilBottom, k, g, d, lu, prof.xb[prof.nl], lu);
        break;
      case PrintedCurveCase::kUserCurveLayer:
        log.Write(run::kToReport, kInUserCurveLayer, k, g, d, lu, plan.layer);
        break;
      case PrintedCurveCase::kNoPile:
        log.AddFatal("P-Y PRINT REQUEST " + std::to_string(k) + " REFERS TO PILE GROUP " +
                     std::to_string(g) +
                     ", WHICH THE INPUT DATA FILE DOES NOT GIVE WITH A USABLE PILE PROPERTY");
        if (status == 0) status = run::kStatusInputReference;
        break;
    }
    log.Write(run::kToPlot, kPlotCurveLine, k, g, 0);
  }
  return status;
}

int32_t PrintRequestedPyCurves(run::Run& run, int32_t kpyop, const PyMultipliers& multipliers) {
  SoilInputs in = SoilInputsOf(run);
  in.kpyop = kpyop;
  run::MessageLog log;
  const int32_t status = PrintRequestedPyCurves(in, run.State<SoilCarryState>(), multipliers, log);
  log.WriteTo(run);
  return status;
}

}  // namespace korva::soil
