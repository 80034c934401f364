#include "axial/load_settlement.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

void TipWarning(AxialContext& ctx, int32_t status, const char* text) {
  const std::string layout = std::string("(/,29X,'**** WARNING ****',/,5X,'") + text + "')";
  ctx.run.output_report.Write(layout);
  ctx.run.runtime.Write(layout);
  ctx.run.runtime.Flush();
  ctx.run.status = status;
  throw run::StopRun{status};
}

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
    if (std::fabs(e50) < kZeroTip) {
      TipWarning(ctx, run::kStatusLoadSettlementZeroE50,
                 "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE");
    }
    // A negative E50 would give a tip curve of square roots of negative movements.
    if (e50 < 0.0) {
      TipWarning(ctx, run::kStatusLoadSettlementZeroE50,
                 "THE VALUE OF E50 AT TIP OF PILE IS NEGATIVE, LS CURVE");
    }
    if (std::fabs(tip.force) < kZeroTip) {
      TipWarning(ctx, run::kStatusLoadSettlementZeroTip,
                 "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE");
    }
    if (!(pile.dt > 0.0)) {
      PropertyCannotCarryCurve(ctx, "THE DIAMETER OF ITS LAST SECTION IS NOT POSITIVE");
    }
  } else {
    // The exponent of a driven pile's sand tip curve follows the friction angle at the tip
    // itself, the soil the tip bears on.
    in.phi_degrees = PointFrictionAngleDegrees(ctx, x);
  }
  return TipTransferCurve(in);
}

}  // namespace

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
  AxialContext ctx{run, soil, UnitSystemOf(run.model.control.units_code), property};
  const PileAxialData pile = ReadPileAxialData(ctx);
  for (const StiffnessRow& row : pile.axial) {
    if (!(row.value > kMinStiffness)) {
      PropertyCannotCarryCurve(ctx,
                               "A SECTION HAS NO AXIAL STIFFNESS (E TIMES AREA IS NOT POSITIVE)");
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
