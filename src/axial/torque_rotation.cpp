#include "axial/torque_rotation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "axial/axial_layouts.h"
#include "axial/axial_messages.h"
#include "axial/curve_points.h"
#include "axial/load_settlement.h"
#include "axial/pile_axial_data.h"
#include "axial/side_friction.h"
#include "axial/strength_table.h"
#include "run/run.h"

namespace korva::axial {
namespace {

constexpr std::array<double, kCurveResultPoints> kTipMovementInches = {
    0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0};

// The top and the middle of the first layer carry no torsional friction.
constexpr double kTopFriction = 1e-6;
constexpr double kPullOutTipArea = 1e-4;
constexpr double kZeroTip = 1e-14;
constexpr double kNoValue = 1e-10;
constexpr double kMinTorsionalRigidity = 1e-6;
constexpr double kClayBearingFactor = 9.0;
constexpr double kQuarterPi = 0.7854;
constexpr double kPi = 3.1416;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kZeroE50Warning =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE')";
constexpr std::string_view kZeroTipWarning =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR "
    "CURVE')";
constexpr std::string_view kZeroTorsionalRigidity =
    "(/,/,'       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO',/,/)";

constexpr std::string_view kLayouts[] = {kZeroE50Warning, kZeroTipWarning, kZeroTorsionalRigidity};

// The warning of the generator, then the fatal message that says which tip, layer and values.
void TipWarning(AxialContext& ctx, int32_t status, std::string_view warning,
                const std::string& detail) {
  ctx.run.output_report.Write(warning);
  ctx.run.runtime.Write(warning);
  ctx.run.runtime.Flush();
  StopGeneration(ctx, status, detail);
}

std::string InParentheses(const std::string& s) { return s.empty() ? "" : " (" + s + ")"; }

std::vector<SideCurvePoint> BuildSidePoints(AxialContext& ctx, const PileAxialData& pile) {
  AxialSoil& soil = ctx.soil;
  const int layers = soil.LayerCount();
  std::vector<SideCurvePoint> points;
  points.reserve(3 * layers);
  for (int layer = 1; layer <= layers; ++layer) {
    const int32_t type = soil.LayerSoilType(layer);
    for (double x : LayerCurvePointDepths(soil.LayerTop(layer), soil.LayerBottom(layer), 0.0)) {
      double fmax;
      if (points.size() < 2) {
        fmax = kTopFriction;
      } else {
        // The user's value only; a negative one counts as none.
        fmax = std::max(SideFrictionAt(ctx, x), 0.0);
      }
      points.push_back(MakeSidePoint(ctx, pile.pile_type, pile.d1, x, type, fmax));
    }
  }
  return points;
}

// A driven pile whose tip bears on a cohesive soil must have an E50 and a tip capacity there,
// as for its load-settlement curve. The capacity serves only this check.
void CheckTip(AxialContext& ctx, const PileAxialData& pile, double x, double area) {
  if (pile.pile_type == model::kDrilledShaft) return;
  const int32_t t = TipSoilType(ctx.soil, x);
  const bool cohesive = t == 1 || t == 2 || t == 3 || t == 6 || t == 10;
  if (!cohesive && t != 5) return;
  const int layer = LayerAt(ctx.soil, x);
  const std::string where =
      "ITS TORQUE-ROTATION CURVE CANNOT BE GENERATED: THE TIP OF THE "
      "DRIVEN PILE, AT X = " +
      Computed(x) + ", STANDS IN " + LayerText(ctx, layer) +
      (cohesive ? ", A COHESIVE SOIL, WHERE " : ", WHERE ");
  // E50 is not a parameter of a layer with user p-y curves (its profile value is zero), so a
  // tip in such a layer is checked for its tip capacity only.
  if (cohesive && std::fabs(ctx.soil.Strain50At(x)) < kZeroTip) {
    TipWarning(ctx, run::kStatusTorqueRotationZeroE50, kZeroE50Warning,
               where + "THE E50 IS " + Computed(ctx.soil.Strain50At(x)) +
                   InParentheses(LayerValuesText(ctx, layer, model::kE50, "E50")) +
                   ". A DRIVEN PILE WITH ITS TIP IN CLAY NEEDS A POSITIVE E50 THERE.");
  }
  double q = TipResistanceAt(ctx, x) * area;
  if (q < kNoValue) {
    if (cohesive) {
      q = kClayBearingFactor * ctx.soil.StrengthAt(x) * area;
    } else {
      const double phi = ctx.soil.FrictionAngleAt(x);
      const double nq =
          std::pow(std::tan(kQuarterPi + phi / 2.0), 2) * std::exp(kPi * std::tan(phi));
      const double depth = std::max(x - ctx.soil.GroundSurface(), 0.0);
      q = depth * ctx.soil.AverageUnitWeightAbove(x) * nq * area;
    }
  }
  if (std::fabs(q) < kZeroTip) {
    std::string why;
    if (!(area > 0.0)) {
      why = "THE TIP AREA, THE AREA OF THE LAST SECTION, IS " + Upper(area);
    } else if (cohesive) {
      why = "NO ULTIMATE UNIT TIP RESISTANCE (TIPMAX) IS GIVEN THERE AND THE COHESION IS " +
            Computed(ctx.soil.StrengthAt(x)) +
            InParentheses(LayerValuesText(ctx, layer, model::kCohesion, "C"));
    } else {
      why =
          "NO ULTIMATE UNIT TIP RESISTANCE (TIPMAX) IS GIVEN THERE AND THE OVERBURDEN AT THE "
          "TIP (ITS DEPTH BELOW THE GROUND TIMES THE AVERAGE UNIT WEIGHT) IS 0";
    }
    TipWarning(ctx, run::kStatusTorqueRotationZeroTip, kZeroTipWarning,
               where + "THE TIP CAPACITY IS 0: " + why + ".");
  }
}

}  // namespace

text::LayoutSpan TorqueRotationLayouts() { return kLayouts; }

std::array<double, kCurveResultPoints> TipRotations(UnitSystem units, double d1) {
  std::array<double, kCurveResultPoints> r{};
  for (int i = 0; i < kCurveResultPoints; ++i) {
    r[i] = FromInches(units, kTipMovementInches[i]) / (d1 / 2.0);
  }
  return r;
}

std::array<HeadPoint, kCurveResultPoints> GenerateTorqueRotation(run::Run& run, AxialSoil& soil,
                                                                 int32_t property, int32_t branch) {
  AxialContext ctx{run, soil, UnitSystemOf(run.model.control.units_code), property,
                   "TORQUE-ROTATION"};
  const PileAxialData pile = ReadPileAxialData(ctx);
  std::vector<SideCurvePoint> points = BuildSidePoints(ctx, pile);
  const double head = HeadCoordinate(ctx, CurveKind::kTorqueRotation, branch == kPullOutBranch);
  for (SideCurvePoint& p : points) p.depth -= head;

  // Two rows per section: the bottom row of section s is row 2 s + 1.
  size_t first_without_rigidity = pile.torsion.size();
  for (size_t i = 1; i < pile.torsion.size(); i += 2) {
    if (pile.torsion[i].value <= kMinTorsionalRigidity) {
      run.output_report.Write(kZeroTorsionalRigidity);
      run.runtime.Write(kZeroTorsionalRigidity);
      first_without_rigidity = std::min(first_without_rigidity, i);
    }
  }
  // The twist of a section without torsional rigidity is unbounded: no curve can be built.
  if (first_without_rigidity < pile.torsion.size()) {
    const size_t section = first_without_rigidity / 2;
    PropertyCannotCarryCurve(ctx, SectionText(ctx, section) + " HAS NO TORSIONAL RIGIDITY: GJ IS " +
                                      Upper(pile.torsion[first_without_rigidity].value) +
                                      ", NOT POSITIVE (" +
                                      CrossSectionText(ctx, section, "PROPERTIES") + ")");
  }

  CheckTip(ctx, pile, pile.length + head,
           branch == kPullOutBranch ? kPullOutTipArea : pile.tip_area);
  SegmentScheme scheme;
  scheme.length = pile.length;
  scheme.segments = pile.segments;
  scheme.diameter = pile.d1;
  scheme.torsion = true;
  scheme.curve_name = "TORQUE-ROTATION";
  return IntegrateFromTip(ctx, scheme, points, pile.torsion, nullptr,
                          TipRotations(ctx.units, pile.d1));
}

}  // namespace korva::axial
