#include "axial/torque_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "axial/generated_curves.h"
#include "axial/load_settlement.h"
#include "pile_fixture.h"

namespace korva::axial {
namespace {

using fake::FakeLayerValues;
using fake::PileFixture;
using fake::UniformLayer;

constexpr int kDriven = 1;
constexpr int kDrilled = 2;
const double kPi = 2.0 * std::asin(1.0);

// A 24 in pile, 480 in long, in one clay layer 600 in thick.
void AddPile(PileFixture& f, int pile_type, double gj = 1e12) {
  const int32_t xs = f.AddCrossSection(24.0, 400.0, gj);
  f.AddPileRow(f.AddProperty(pile_type, 480.0, 29e6, 40, {{480.0, xs}}), 0.0);
}

const FakeLayerValues kClay{.gamma = 0.04, .c = 10.0, .e50 = 0.01, .fmax = 5.0};

TEST(TorqueRotation, TipRotationsAreTheTipMovementsOverThePileRadius) {
  const auto r = TipRotations(UnitSystem::kEnglish, 24.0);
  EXPECT_DOUBLE_EQ(r[0], 0.0001 / 12.0);
  EXPECT_DOUBLE_EQ(r[8], 2.0 / 12.0);
  const auto si = TipRotations(UnitSystem::kSI, 1.5);  // no 0.05 D1 alternative
  EXPECT_DOUBLE_EQ(si[8], 2.0 * 0.0254 / 0.75);
}

TEST(TorqueRotation, CurveIsPointSymmetricAndRigidPileTurnsAsAWhole) {
  PileFixture f({UniformLayer(1, 0.0, 600.0, kClay)});
  AddPile(f, kDriven, 1e20);
  ASSERT_EQ(GenerateTorqueRotationCurve(f.run, f.soil, 1), 0);
  const GeneratedCurve& c = GeneratedTorqueRotation(f.run, 1);
  ASSERT_EQ(c.point_count, 19);
  EXPECT_EQ(c.points[9].force, 0.0);
  EXPECT_EQ(c.points[9].displacement, 0.0);
  const auto theta = TipRotations(UnitSystem::kEnglish, 24.0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(c.points[i].force, -c.points[18 - i].force);
    EXPECT_EQ(c.points[i].displacement, -c.points[18 - i].displacement);
    EXPECT_NEAR(c.points[10 + i].displacement, theta[i], 1e-9 * theta[i]);
  }
  // At 2/12 rad the surface moves 2 in: the friction is at its residual 0.93 x 5 psi, except
  // in the top half of the layer (the first two curve points carry none) and the ramp between
  // the middle point (300 in) and the bottom point (599 in), which the 480 in pile reaches:
  // torque = 0.93 x 5 x pi D r x (length of the ramp below 300 in, weighted).
  const double ramp = (480.0 - 300.0) * (480.0 - 300.0) / (2.0 * 299.0);
  const double expected = 0.93 * 5.0 * kPi * 24.0 * 12.0 * ramp;
  EXPECT_NEAR(c.points[18].force, expected, 1e-3 * expected);
}

TEST(TorqueRotation, LayersWithoutUserSideFrictionGiveNegligibleTorque) {
  FakeLayerValues no_fmax = kClay;
  no_fmax.fmax = 0.0;
  PileFixture f({UniformLayer(1, 0.0, 600.0, no_fmax)});
  AddPile(f, kDriven);
  ASSERT_EQ(GenerateTorqueRotationCurve(f.run, f.soil, 1), 0);
  PileFixture g({UniformLayer(1, 0.0, 600.0, kClay)});
  AddPile(g, kDriven);
  ASSERT_EQ(GenerateTorqueRotationCurve(g.run, g.soil, 1), 0);
  // Only the 1e-6 of the top points remains: a millionth of the torque with 5 psi.
  const double without = GeneratedTorqueRotation(f.run, 1).points[18].force;
  const double with = GeneratedTorqueRotation(g.run, 1).points[18].force;
  EXPECT_GT(without, 0.0);
  EXPECT_LT(without, 1e-5 * with);
}

TEST(TorqueRotation, TipChecksOfADrivenPileOnACohesiveSoil) {
  struct Case {
    const char* what;
    int pile_type;
    int soil_type;
    FakeLayerValues v;
    int32_t status;
    const char* text;
    const char* detail;  // what the fatal message says after the layer
  };
  const Case cases[] = {
      {"driven, E50 zero",
       kDriven,
       2,
       {.gamma = 0.04, .c = 10.0, .fmax = 5.0},
       run::kStatusTorqueRotationZeroE50,
       "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE",
       ", A COHESIVE SOIL, WHERE THE E50 IS 0. A DRIVEN PILE WITH ITS TIP IN CLAY NEEDS A "
       "POSITIVE E50 THERE."},
      {"driven, no cohesion",
       kDriven,
       1,
       {.gamma = 0.04, .e50 = 0.01, .fmax = 5.0},
       run::kStatusTorqueRotationZeroTip,
       "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE",
       ", A COHESIVE SOIL, WHERE THE TIP CAPACITY IS 0: NO ULTIMATE UNIT TIP RESISTANCE "
       "(TIPMAX) IS GIVEN THERE AND THE COHESION IS 0."},
      {"drilled, E50 zero", kDrilled, 2, {.gamma = 0.04, .c = 10.0, .fmax = 5.0}, 0, "", ""},
      {"driven in sand", kDriven, 4, {.gamma = 0.04, .phi_degrees = 30, .fmax = 5.0}, 0, "", ""},
      // A layer with user p-y curves has no E50: its tip is checked for capacity only.
      {"driven in a user-curve layer", kDriven, 5, {.gamma = 0.04, .fmax = 5.0}, 0, "", ""},
      {"driven in a user-curve layer without weight",
       kDriven,
       5,
       {.fmax = 5.0},
       run::kStatusTorqueRotationZeroTip,
       "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE",
       ", WHERE THE TIP CAPACITY IS 0: NO ULTIMATE UNIT TIP RESISTANCE (TIPMAX) IS GIVEN THERE "
       "AND THE OVERBURDEN AT THE TIP (ITS DEPTH BELOW THE GROUND TIMES THE AVERAGE UNIT WEIGHT) "
       "IS 0."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PileFixture f({UniformLayer(k.soil_type, 0.0, 600.0, k.v)});
    f.run.error_stream.UseStream(nullptr);
    AddPile(f, k.pile_type);
    EXPECT_EQ(GenerateTorqueRotationCurve(f.run, f.soil, 1), k.status);
    // The warning of the generator, then the fatal message naming the tip and the layer.
    const std::string expected =
        k.status == 0
            ? std::string()
            : std::string("\n                             **** WARNING ****\n     ") + k.text +
                  "\n\n     **** FATAL ERROR ****\n     PILE PROPERTY 1: ITS TORQUE-ROTATION CURVE "
                  "CANNOT BE GENERATED: THE TIP OF THE DRIVEN PILE, AT X = 480, STANDS IN SOIL "
                  "LAYER 1" +
                  k.detail + "\n";
    EXPECT_EQ(f.run.output_report.Text(), expected);
    EXPECT_EQ(f.run.runtime.Text(), expected);
  }
}

TEST(TorqueRotation, ZeroTorsionalRigidityIsReportedAndStopsTheRun) {
  PileFixture f({UniformLayer(1, 0.0, 600.0, kClay)});
  const int32_t good = f.AddCrossSection(24.0, 400.0, 1e10);
  const int32_t none = f.AddCrossSection(24.0, 400.0, 0.0);
  f.AddPileRow(f.AddProperty(kDriven, 480.0, 29e6, 40, {{100, good}, {200, none}, {480, none}}),
               0.0);
  EXPECT_EQ(GenerateTorqueRotationCurve(f.run, f.soil, 1), run::kStatusPropertyCannotCarryCurve);
  const std::string message = "\n\n       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO\n\n\n";
  EXPECT_EQ(f.run.runtime.Text().substr(0, 2 * message.size()), message + message);
  EXPECT_NE(
      f.run.output_report.Text().find(
          "PILE PROPERTY 1: SECTION 2 HAS NO TORSIONAL RIGIDITY: GJ IS 0, NOT POSITIVE (CROSS "
          "SECTION 2); ITS LOAD-SETTLEMENT AND TORQUE-ROTATION CURVES CANNOT BE GENERATED."),
      std::string::npos);
  // The load-settlement curve does not need GJ, and nothing goes to the curve file here.
  f.run.output_report.ClearText();
  EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  PileFixture g({UniformLayer(1, 0.0, 600.0, kClay)});
  AddPile(g, kDriven);
  ASSERT_EQ(GenerateTorqueRotationCurve(g.run, g.soil, 1), 0);
  EXPECT_EQ(g.run.load_transfer.Text(), "");
}

}  // namespace
}  // namespace korva::axial
