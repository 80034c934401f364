#include "axial/load_settlement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "axial/axial_layouts.h"
#include "axial/axial_messages.h"
#include "axial/curve_file.h"
#include "axial/curve_points.h"
#include "axial/pile_axial_data.h"
#include "axial/side_friction.h"
#include "axial/strength_table.h"
#include "axial/tip_curve.h"
#include "run/run.h"

namespace korva::axial {
namespace {

constexpr std::array<double, kCurveResultPoints - 1> kTipMovementInches = {
    0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0};
constexpr double kLastTipMovementInches = 2.0;
constexpr double kLastTipMovementPerDiameter = 0.05;

// No side friction above the ground.
constexpr double kAboveGroundFriction = 1e-6;
// The layer points sit 0.1 length unit below the layer top.
constexpr double kLayerTopOffset = 0.1;
// Tip area of the pull-out branch: the tip force becomes negligible.
constexpr double kPullOutTipArea = 1e-4;
constexpr double kZeroTip = 1e-14;
constexpr double kMinStiffness = 1e-6;

// The report layouts of this file, as the report writes them: the warnings of a driven pile's
// clay tip.
constexpr std::string_view kZeroE50Warning =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE')";
constexpr std::string_view kNegativeE50Warning =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF E50 AT TIP OF PILE IS NEGATIVE, LS CURVE')";
constexpr std::string_view kZeroTipWarning =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS "
    "CURVE')";

constexpr std::string_view kLayouts[] = {kZeroE50Warning, kNegativeE50Warning, kZeroTipWarning};

// The warning of the generator, then the fatal message that says which tip, layer and values.
void TipWarning(AxialContext& ctx, int32_t status, std::string_view warning,
                const std::string& detail) {
  ctx.run.output_report.Write(warning);
  ctx.run.runtime.Write(warning);
  ctx.run.runtime.Flush();
  StopGeneration(ctx, status, detail);
}

// "ITS LOAD-SETTLEMENT CURVE CANNOT BE GENERATED: THE TIP OF THE DRIVEN PILE, AT X = 600, STANDS
// IN SOIL LAYER 1 (LINE 54), A COHESIVE SOIL, WHERE "
std::string DrivenTipInClay(AxialContext& ctx, double x) {
  return std::string("ITS ") + ctx.curve + " CURVE CANNOT BE GENERATED: THE TIP OF THE DRIVEN " +
         "PILE, AT X = " + Computed(x) + ", STANDS IN " + LayerText(ctx, LayerAt(ctx.soil, x)) +
         ", A COHESIVE SOIL, WHERE ";
}

std::string InParentheses(const std::string& s) { return s.empty() ? "" : " (" + s + ")"; }

std::vector<SideCurvePoint> BuildSidePoints(AxialContext& ctx, const PileAxialData& pile) {
  AxialSoil& soil = ctx.soil;
  const int layers = soil.LayerCount();
  const double ground = soil.GroundSurface();
  std::vector<SideCurvePoint> points;
  points.reserve(3 * layers + 2);
  // The head point sits at depth coordinate 0, or at the ground surface when the ground lies
  // above X = 0, so that it never falls below the ground point and hides soil from the curves.
  const int32_t top_type = soil.LayerSoilType(1);
  points.push_back(MakeSidePoint(ctx, pile.pile_type, pile.d1, std::min(0.0, ground), top_type,
                                 kAboveGroundFriction));
  points.push_back(
      MakeSidePoint(ctx, pile.pile_type, pile.d1, ground, top_type, kAboveGroundFriction));
  for (int layer = 1; layer <= layers; ++layer) {
    const int32_t type = soil.LayerSoilType(layer);
    for (double x :
         LayerCurvePointDepths(soil.LayerTop(layer), soil.LayerBottom(layer), kLayerTopOffset)) {
      const double fmax = UnitSideFriction(ctx, x, pile.pile_type, type);
      points.push_back(MakeSidePoint(ctx, pile.pile_type, pile.d1, x, type, fmax));
    }
  }
  return points;
}

LoadTransferCurve BuildTipCurve(AxialContext& ctx, const PileAxialData& pile, double x,
                                double area) {
  const TipCapacityResult tip = TipCapacity(ctx, x, pile.pile_type, area);
  const double e50 = ctx.soil.Strain50At(x);
  TipCurveInput in;
  in.units = ctx.units;
  in.pile_type = pile.pile_type;
  in.tip_soil_type = tip.soil_type;
  in.qmax = tip.force;
  in.e50 = e50;
  in.d1 = pile.d1;
  in.dt = pile.dt;
  if (IsDrivenClayTip(pile.pile_type, tip.soil_type)) {
    const int layer = LayerAt(ctx.soil, x);
    const std::string e50_values = InParentheses(LayerValuesText(ctx, layer, model::kE50, "E50"));
    if (std::fabs(e50) < kZeroTip) {
      TipWarning(ctx, run::kStatusLoadSettlementZeroE50, kZeroE50Warning,
                 DrivenTipInClay(ctx, x) + "THE E50 IS " + Computed(e50) + e50_values +
                     ". A DRIVEN PILE WITH ITS TIP IN CLAY NEEDS A POSITIVE E50 THERE.");
    }
    // A negative E50 would give a tip curve of square roots of negative movements.
    if (e50 < 0.0) {
      TipWarning(ctx, run::kStatusLoadSettlementZeroE50, kNegativeE50Warning,
                 DrivenTipInClay(ctx, x) + "THE E50 IS " + Computed(e50) + ", NEGATIVE" +
                     e50_values +
                     ". A DRIVEN PILE WITH ITS TIP IN CLAY NEEDS A POSITIVE E50 THERE.");
    }
    if (std::fabs(tip.force) < kZeroTip) {
      // The capacity is the user's TIPMAX times the area, or 9 c times the area.
      const std::string why =
          area > 0.0
              ? "NO ULTIMATE UNIT TIP RESISTANCE (TIPMAX) IS GIVEN THERE AND THE COHESION IS " +
                    Computed(ctx.soil.StrengthAt(x)) +
                    InParentheses(LayerValuesText(ctx, layer, model::kCohesion, "C"))
              : "THE TIP AREA, THE AREA OF THE LAST SECTION, IS " + Upper(area) + " (" +
                    CrossSectionText(ctx,
                                     ctx.run.model.properties[ctx.property - 1].sections.size() - 1,
                                     "PROPERTIES") +
                    ")";
      TipWarning(ctx, run::kStatusLoadSettlementZeroTip, kZeroTipWarning,
                 DrivenTipInClay(ctx, x) + "THE TIP CAPACITY IS 0: " + why + ".");
    }
    if (!(pile.dt > 0.0)) {
      PropertyCannotCarryCurve(
          ctx,
          "THE DIAMETER OF ITS LAST SECTION IS " + Upper(pile.dt) + ", NOT POSITIVE (" +
              CrossSectionText(ctx, ctx.run.model.properties[ctx.property - 1].sections.size() - 1,
                               "DIMENSIONS") +
              ")");
    }
  } else {
    // The exponent of a driven pile's sand tip curve follows the friction angle at the tip
    // itself, the soil the tip bears on.
    in.phi_degrees = PointFrictionAngleDegrees(ctx, x);
  }
  return TipTransferCurve(in);
}

}  // namespace

text::LayoutSpan LoadSettlementLayouts() { return kLayouts; }

std::array<double, kCurveResultPoints> TipMovements(UnitSystem units, double d1) {
  std::array<double, kCurveResultPoints> w{};
  for (size_t i = 0; i < kTipMovementInches.size(); ++i) {
    w[i] = FromInches(units, kTipMovementInches[i]);
  }
  w[kCurveResultPoints - 1] =
      std::max(FromInches(units, kLastTipMovementInches), kLastTipMovementPerDiameter * d1);
  return w;
}

std::array<HeadPoint, kCurveResultPoints> GenerateLoadSettlement(run::Run& run, AxialSoil& soil,
                                                                 int32_t property, int32_t branch) {
  AxialContext ctx{run, soil, UnitSystemOf(run.model.control.units_code), property,
                   "LOAD-SETTLEMENT"};
  const PileAxialData pile = ReadPileAxialData(ctx);
  // Two rows per section: row r belongs to section r / 2.
  for (size_t r = 0; r < pile.axial.size(); ++r) {
    if (!(pile.axial[r].value > kMinStiffness)) {
      const model::PileProperty& prop = run.model.properties[property - 1];
      const size_t section = r / 2;
      PropertyCannotCarryCurve(
          ctx, SectionText(ctx, section) + " HAS NO AXIAL STIFFNESS: E TIMES AREA IS " +
                   Upper(pile.axial[r].value) + ", NOT POSITIVE (E " + Upper(prop.e) +
                   (prop.data_line > 0 ? " ON LINE " + std::to_string(prop.data_line) : "") +
                   "; THE AREA FROM " + CrossSectionText(ctx, section, "PROPERTIES") + ")");
    }
  }
  std::vector<SideCurvePoint> points = BuildSidePoints(ctx, pile);
  if (branch == kPullOutBranch) WriteSideCurveTable(run.load_transfer, ctx.units, property, points);

  const double head = HeadCoordinate(ctx, CurveKind::kLoadSettlement, branch == kPullOutBranch);
  for (SideCurvePoint& p : points) p.depth -= head;

  const double area = branch == kPullOutBranch ? kPullOutTipArea : pile.tip_area;
  const LoadTransferCurve tip = BuildTipCurve(ctx, pile, pile.length + head, area);
  if (branch == kCompressionBranch) WriteTipCurveTable(run.load_transfer, ctx.units, property, tip);

  SegmentScheme scheme;
  scheme.length = pile.length;
  scheme.segments = pile.segments;
  scheme.diameter = pile.d1;
  scheme.curve_name = "LOAD-SETTLEMENT";
  return IntegrateFromTip(ctx, scheme, points, pile.axial, &tip, TipMovements(ctx.units, pile.d1));
}

}  // namespace korva::axial
