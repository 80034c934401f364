/*
 * Checks the side and tip load-transfer curves point by point against closed forms, for each pile
 * type (1 driven, 2 drilled), tip or side soil type and unit system. It also checks that
 * ResistanceAt reads a curve back by interpolating in movement.
 */
#include "axial/load_transfer_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "axial/tip_curve.h"

namespace korva::axial {
namespace {

constexpr int kDriven = 1;
constexpr int kDrilled = 2;

TEST(SideTransferCurve, DrivenClayRisesToPeakThenHoldsResidual) {
  // The arguments are units, pile type, soil type, fmax, friction angle in degrees and D1. Here
  // point 1 is 0.18 x 10 = 1.8 psi at 0.01 in, and the last point is the residual 0.93 x 10 = 9.3
  // psi at 10 in.
  const LoadTransferCurve c = SideTransferCurve(UnitSystem::kEnglish, kDriven, 1, 10.0, 0.0, 24);
  EXPECT_EQ(c.movement[0], 0.0);
  EXPECT_EQ(c.resistance[0], 0.0);
  EXPECT_DOUBLE_EQ(c.movement[1], 0.01);
  EXPECT_DOUBLE_EQ(c.resistance[1], 1.8);
  EXPECT_DOUBLE_EQ(c.resistance[5], 10.0);  // peak at 0.08 in
  EXPECT_DOUBLE_EQ(c.movement[9], 10.0);
  EXPECT_DOUBLE_EQ(c.resistance[9], 9.3);
  // SI: the same movements in metres.
  const LoadTransferCurve si = SideTransferCurve(UnitSystem::kSI, kDriven, 2, 50.0, 0.0, 0.6);
  // The English movements times 0.0254: 0.01 in gives 0.000254 m and 10 in gives 0.254 m.
  EXPECT_DOUBLE_EQ(si.movement[1], 0.000254);
  EXPECT_DOUBLE_EQ(si.movement[9], 0.254);
  EXPECT_DOUBLE_EQ(si.resistance[9], 0.93 * 50.0);
}

TEST(SideTransferCurve, ShapeByPileTypeAndSoilType) {
  struct Case {
    int pile_type;
    int soil_type;
    double phi;
    double first_ratio;     // T(1) / fmax
    double first_movement;  // Z(1)
  };
  const double d1 = 30.0;
  // Every driven case except soil 5 gets the same first point, 0.18 fmax at 0.01 in. Driven soil 5
  // gets 0.3 fmax at 0.0016 D1 (0.048 in here). Drilled cases get 0.51 or 0.335 at 0.001 D1, and
  // for soil 5 the friction angle picks the shape: 2 degrees gives the 0.335 shape and 0.5 degrees
  // the 0.51 one.
  const Case cases[] = {
      {kDriven, 1, 0.0, 0.18, 0.01},          {kDriven, 3, 0.0, 0.18, 0.01},
      {kDriven, 6, 0.0, 0.18, 0.01},          {kDriven, 9, 0.0, 0.18, 0.01},
      {kDriven, 10, 0.0, 0.18, 0.01},         {kDriven, 11, 0.0, 0.18, 0.01},
      {kDriven, 12, 0.0, 0.18, 0.01},  // an unknown soil type counts as soft clay
      {kDriven, 5, 0.0, 0.3, 0.0016 * d1},    {kDrilled, 1, 0.0, 0.51, 0.001 * d1},
      {kDrilled, 9, 0.0, 0.51, 0.001 * d1},   {kDrilled, 4, 30.0, 0.335, 0.001 * d1},
      {kDrilled, 7, 30.0, 0.335, 0.001 * d1}, {kDrilled, 8, 30.0, 0.335, 0.001 * d1},
      {kDrilled, 5, 2.0, 0.335, 0.001 * d1},  {kDrilled, 5, 0.5, 0.51, 0.001 * d1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "pile " << k.pile_type << " soil " << k.soil_type);
    const LoadTransferCurve c =
        SideTransferCurve(UnitSystem::kEnglish, k.pile_type, k.soil_type, 4.0, k.phi, d1);
    EXPECT_DOUBLE_EQ(c.resistance[1], k.first_ratio * 4.0);
    EXPECT_DOUBLE_EQ(c.movement[1], k.first_movement);
  }
  // Drilled shaft last points: clay softens to 0.835, sand to 0.95, at 0.1 D1.
  EXPECT_DOUBLE_EQ(SideTransferCurve(UnitSystem::kSI, kDrilled, 2, 1.0, 0, 1.5).resistance[9],
                   0.835);
  // With D1 = 1.5 m, the last movement is 0.1 x 1.5 = 0.15.
  EXPECT_DOUBLE_EQ(SideTransferCurve(UnitSystem::kSI, kDrilled, 4, 1.0, 35, 1.5).movement[9], 0.15);
}

// T = Z / (1/k + Z/fmax) with k in psf per inch (divided by 144 for psi).
TEST(SideTransferCurve, DrivenSandIsHyperbolicWithStiffnessByFrictionAngle) {
  struct Case {
    double phi;
    double k_psf;
  };
  // The stiffness stays flat in stretches and rises 1333.3 psf per degree between them. At 29.5
  // degrees, 1.5 degrees into the ramp from 28, it is 6000 + 2000 = 8000 psf/in, or 55.56 psi/in.
  const Case cases[] = {{20, 6000},
                        {28, 6000},
                        {29.5, 6000 + 1333.3 * 1.5},
                        {31, 6000 + 1333.3 * 3},
                        {31.5, 10000},
                        {34, 10000 + 1333.3 * 2},
                        {34.5, 14000},
                        {36, 14000 + 1333.3},
                        {38, 14000 + 1333.3 * 3},
                        {38.5, 18000}};
  const double fmax = 2.5;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.phi);
    const LoadTransferCurve c = SideTransferCurve(UnitSystem::kEnglish, kDriven, 4, fmax, k.phi, 1);
    // Divides by 144 square inches per square foot to give psi per inch.
    const double kk = k.k_psf / 144.0;
    EXPECT_DOUBLE_EQ(c.movement[1], 0.01);
    EXPECT_NEAR(c.resistance[1], 0.01 / (1.0 / kk + 0.01 / fmax), 1e-12);
    EXPECT_DOUBLE_EQ(c.movement[9], 2.5);
    EXPECT_NEAR(c.resistance[9], 2.5 / (1.0 / kk + 2.5 / fmax), 1e-12);
  }
  // At 30 degrees and fmax 2.5 psi: k = 8666.6 psf/in = 60.18472 psi/in;
  // T(1) = 0.01 / (0.0166155 + 0.004) = 0.485072 psi.
  EXPECT_NEAR(SideTransferCurve(UnitSystem::kEnglish, kDriven, 8, fmax, 30, 1).resistance[1],
              0.485072, 1e-6);
  // Silt takes the sand curve; a missing friction becomes 0.001 psi.
  const LoadTransferCurve silt = SideTransferCurve(UnitSystem::kEnglish, kDriven, 7, 0.0, 25, 1);
  // 1/k is 144/6000 inch per psi, and the zero fmax enters as 0.001, so the curve stays near 0.001
  // psi.
  EXPECT_NEAR(silt.resistance[9], 2.5 / (144.0 / 6000.0 + 2.5 / 0.001), 1e-15);
}

TEST(SideTransferCurve, DrivenSandInSiIsTheEnglishCurveConverted) {
  const double fmax_psi = 3.0;
  // 144/20.88 is about 6.897 kPa per psi, so the SI fmax is the same strength as 3 psi.
  const double fmax_kpa = fmax_psi * 144.0 / 20.88;  // the curve's own psf-kPa factor
  const LoadTransferCurve en = SideTransferCurve(UnitSystem::kEnglish, kDriven, 4, fmax_psi, 33, 1);
  const LoadTransferCurve si = SideTransferCurve(UnitSystem::kSI, kDriven, 4, fmax_kpa, 33, 1);
  // Starts at 1 because point 0 is the origin in both curves.
  for (int j = 1; j < kTransferPoints; ++j) {
    EXPECT_NEAR(si.movement[j], en.movement[j] * 0.0254, 1e-15);
    EXPECT_NEAR(si.resistance[j], en.resistance[j] * 144.0 / 20.88, 1e-9);
  }
}

TEST(ResistanceAt, InterpolatesInMovementAndHoldsTheLastValue) {
  const LoadTransferCurve c = SideTransferCurve(UnitSystem::kEnglish, kDriven, 1, 10.0, 0, 24);
  EXPECT_DOUBLE_EQ(ResistanceAt(c, 0.0), 0.0);
  // 0.005 in is halfway to the 0.01 in point, giving 0.9. 0.03 in lies midway between the points
  // whose resistances are 3.8 and 7.9.
  EXPECT_DOUBLE_EQ(ResistanceAt(c, 0.005), 0.9);
  EXPECT_DOUBLE_EQ(ResistanceAt(c, 0.03), (3.8 + 7.9) / 2);
  EXPECT_DOUBLE_EQ(ResistanceAt(c, 0.08), 10.0);
  EXPECT_DOUBLE_EQ(ResistanceAt(c, 10.0), 9.3);
  EXPECT_DOUBLE_EQ(ResistanceAt(c, 50.0), 9.3);  // residual friction beyond the last point
}

TEST(TipTransferCurve, DrivenPileInClayFollowsTheSquareRootOfMovement) {
  TipCurveInput in;
  in.pile_type = kDriven;
  in.tip_soil_type = 2;
  in.qmax = 1000.0;
  in.e50 = 0.01;
  in.d1 = 24.0;
  // w50 = 2 x 18 x 0.01 = 0.36, so D1 plays no part in the clay tip curve.
  in.dt = 18.0;  // the tip diameter sets w50 = 2 DT E50 = 0.36
  const LoadTransferCurve c = TipTransferCurve(in);
  const double w50 = 0.36;
  for (int j = 1; j <= 7; ++j) {
    EXPECT_DOUBLE_EQ(c.movement[j], j * w50 / 2);
    // Point j lies at j w50 / 2, where Q = qmax / 2 x sqrt(w / w50). Point 2 at w50 gives 500, and
    // point 8 at 4 w50 gives 500 x 2 = 1000, the cap.
    EXPECT_DOUBLE_EQ(c.resistance[j], 500.0 * std::sqrt(j / 2.0));
  }
  EXPECT_DOUBLE_EQ(c.movement[8], 4 * w50);
  EXPECT_DOUBLE_EQ(c.resistance[8], 1000.0);
  EXPECT_DOUBLE_EQ(c.movement[9], 40 * w50);
  EXPECT_DOUBLE_EQ(c.resistance[9], 1000.0);
  // True only for a driven pile over a clay-like tip soil (types 2 and 6 here); never for a
  // drilled shaft.
  EXPECT_TRUE(IsDrivenClayTip(kDriven, 6));
  EXPECT_FALSE(IsDrivenClayTip(kDriven, 5));
  EXPECT_FALSE(IsDrivenClayTip(kDrilled, 1));
  EXPECT_FALSE(IsDrivenClayTip(kDriven, 9));
}

TEST(TipTransferCurve, DrivenPileInSandIsAPowerCurveThroughCapacityAtFivePercentDiameter) {
  TipCurveInput in;
  in.pile_type = kDriven;
  in.tip_soil_type = 4;
  in.qmax = 2000.0;
  in.d1 = 24.0;
  in.phi_degrees = 35.0;
  const LoadTransferCurve c = TipTransferCurve(in);
  // The movement 0.05 D1 = 1.2 in is where Q reaches qmax; Q = qmax (w / 1.2)^n with n = 0.333 at
  // 35 degrees.
  EXPECT_DOUBLE_EQ(c.movement[5], 0.1);
  EXPECT_DOUBLE_EQ(c.resistance[5], 2000.0 * std::pow(0.1 / 1.2, 0.333));
  EXPECT_DOUBLE_EQ(c.movement[9], 5.0);
  EXPECT_GT(c.resistance[9], 2000.0);  // not limited beyond 0.05 D1
  EXPECT_DOUBLE_EQ(c.resistance[9], 2000.0 * std::pow(5.0 / 1.2, 0.333));

  struct Case {
    double phi;
    double n;
  };
  // The exponent is 0.5 up to 31 degrees, 0.333 above 31 through 38, and 0.25 above 38.
  for (const Case& k :
       {Case{20, 0.5}, Case{31, 0.5}, Case{31.01, 0.333}, Case{38, 0.333}, Case{38.01, 0.25}}) {
    EXPECT_EQ(SandTipExponent(k.phi), k.n) << k.phi;
  }
  in.units = UnitSystem::kSI;
  in.d1 = 0.6;
  const LoadTransferCurve si = TipTransferCurve(in);
  // In SI, 0.05 x 0.6 m = 0.03 m, and the fixed movements are the inch values times 0.0254.
  EXPECT_DOUBLE_EQ(si.movement[1], 0.0001 * 0.0254);
  EXPECT_DOUBLE_EQ(si.resistance[9], 2000.0 * std::pow(5.0 * 0.0254 / 0.03, 0.333));
}

TEST(TipTransferCurve, NormalizedCurvesByPileTypeAndTipSoil) {
  struct Case {
    int pile_type;
    int soil_type;
    double movement_1, ratio_1, movement_9, ratio_9;  // per D1 and per Qmax
  };
  // Movements are given per D1 and resistances per Qmax. The drilled sand-like tips end at 1.46
  // Qmax, above the capacity.
  const Case cases[] = {
      {kDriven, 5, 0.002, 0.25, 0.2, 1.0},    {kDrilled, 1, 0.005, 0.395, 0.1, 0.99},
      {kDrilled, 5, 0.005, 0.395, 0.1, 0.99}, {kDrilled, 10, 0.005, 0.395, 0.1, 0.99},
      {kDrilled, 4, 0.005, 0.2, 0.1, 1.46},   {kDrilled, 9, 0.005, 0.2, 0.1, 1.46},
      {kDrilled, 11, 0.005, 0.2, 0.1, 1.46},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "pile " << k.pile_type << " soil " << k.soil_type);
    TipCurveInput in;
    in.pile_type = k.pile_type;
    in.tip_soil_type = k.soil_type;
    in.qmax = 100.0;
    in.d1 = 48.0;
    const LoadTransferCurve c = TipTransferCurve(in);
    // With D1 = 48, a ratio of 0.002 becomes 0.096 in.
    EXPECT_DOUBLE_EQ(c.movement[1], k.movement_1 * 48.0);
    EXPECT_DOUBLE_EQ(c.resistance[1], k.ratio_1 * 100.0);
    EXPECT_DOUBLE_EQ(c.movement[9], k.movement_9 * 48.0);
    EXPECT_DOUBLE_EQ(c.resistance[9], k.ratio_9 * 100.0);
  }
}

}  // namespace
}  // namespace korva::axial
