#include "soil/soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layouts_available.h"
#include "soil_test_model.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

const double kPi = 2.0 * std::asin(1.0);

// Soft clay 0-10, sand 10-20, stiff clay below the water table 20-40. Every value is given, so
// the zeroing per type decides what the profile keeps.
void ThreeLayers(testing::SoilRun& run) {
  testing::SetEnglishStatic(run);
  auto& layers = run.model.soil_layers;
  layers.push_back(Layer(kSoftClay, 0.0, 10.0, {0.03, 3.0, 5.0, 100.0, 1.0, 0.02, 50.0},
                         {0.04, 5.0, 5.0, 100.0, 1.0, 0.01, 50.0}));
  layers.push_back(Layer(kSand, 10.0, 20.0, {0.05, 9.0, 30.0, 200.0, 1.0, 0.02, 50.0},
                         {0.06, 9.0, 34.0, 300.0, 1.0, 0.02, 50.0}));
  layers.push_back(Layer(kStiffClayBelowWater, 20.0, 40.0, {0.06, 10.0, 5.0, 500.0, 1.0, 0.005},
                         {0.07, 20.0, 5.0, 600.0, 1.0, 0.004}));
  BuildSoilProfile(run);
}

TEST(SoilProfile, EachSoilTypeKeepsOnlyTheParametersItsCriterionUses) {
  // Zeroed lists per type: c, phi, k, er, e50, rqd.
  struct Case {
    int32_t type;
    bool c, phi, k, er, e50, rqd;
  };
  const Case cases[] = {
      {1, false, true, true, false, false, true},  {2, false, true, false, false, false, true},
      {3, false, true, true, false, false, true},  {4, true, false, false, true, true, true},
      {5, true, true, true, true, true, true},     {6, false, true, true, true, false, true},
      {7, false, false, false, true, true, false}, {8, true, false, false, true, true, true},
      {9, false, true, true, false, false, false}, {10, false, true, false, false, false, true},
      {11, true, true, true, true, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    testing::SoilRun run;
    const SoilRow row{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    run.model.soil_layers.push_back(Layer(k.type, 0.0, 10.0, row, row));
    BuildSoilProfile(run);
    const SoilProfile& p = run.State<SoilProfile>();
    ASSERT_EQ(p.np, 2);
    for (int pt = 1; pt <= 2; ++pt) {
      EXPECT_EQ(p.x[pt], pt == 1 ? 0.0 : 10.0);
      EXPECT_EQ(p.xw[pt], p.x[pt]);
      EXPECT_EQ(p.w[pt], 1.0);  // never zeroed
      EXPECT_EQ(p.c[pt], k.c ? 0.0 : 2.0);
      EXPECT_EQ(p.phi[pt], k.phi ? 0.0 : 3.0 * (kPi / 180.0));
      EXPECT_EQ(p.k[pt], k.k ? 0.0 : 4.0);
      EXPECT_EQ(p.er[pt], k.er ? 0.0 : 5.0);
      // Vuggy limestone gets its own E50 at both points.
      EXPECT_EQ(p.e50[pt], k.type == 6 ? 0.0005000000237487257 : (k.e50 ? 0.0 : 6.0));
      EXPECT_EQ(p.rqd[pt], k.rqd ? 0.0 : 7.0);
      EXPECT_EQ(p.fmax[pt], 8.0);  // never zeroed
      EXPECT_EQ(p.tipmax[pt], 9.0);
    }
    EXPECT_EQ(p.xt[2], 10.0);  // the sentinel top below the deepest layer
  }
}

TEST(SoilProfile, InterpolationAndLayerBoundaries) {
  testing::SoilRun run;
  ThreeLayers(run);
  const SoilProfile& p = run.State<SoilProfile>();
  int32_t status = 0;
  const double deg = kPi / 180.0;
  // Inside a layer: linear between its top and bottom.
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, 5.0, status), 4.0);
  EXPECT_DOUBLE_EQ(Strain50At(p, 5.0), 0.015);
  EXPECT_DOUBLE_EQ(SubgradeModulusAt(p, 15.0), 250.0);
  EXPECT_DOUBLE_EQ(FrictionAngleAt(run, p, 15.0, status), 32.0 * deg);
  // Above the profile the first segment is extended.
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, -5.0, status), 2.0);
  // Boundary clay over sand at X = 10: k and phi of the sand alone (the clay's were zeroed),
  // E50 of the clay alone, and the strength of the lower layer unless it has none.
  EXPECT_DOUBLE_EQ(SubgradeModulusAt(p, 10.0), 200.0);
  EXPECT_DOUBLE_EQ(FrictionAngleAt(run, p, 10.0, status), 30.0 * deg);
  EXPECT_DOUBLE_EQ(Strain50At(p, 10.0), 0.01);
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, 10.0, status), 5.0);
  // Boundary sand over stiff clay at X = 20: the mean of k of both layers, the stiff clay's
  // strength, the sand's friction angle.
  EXPECT_DOUBLE_EQ(SubgradeModulusAt(p, 20.0), 400.0);
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, 20.0, status), 10.0);
  EXPECT_DOUBLE_EQ(FrictionAngleAt(run, p, 20.0, status), 34.0 * deg);
  EXPECT_DOUBLE_EQ(Strain50At(p, 20.0), 0.005);
  // The last point.
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, 40.0, status), 20.0);
  EXPECT_DOUBLE_EQ(Strain50At(p, 40.0), 0.004);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.output_report.Text(), "");
}

TEST(SoilProfile, TwoClayLayersMeetAtTheMeanOfTheirStrainsAndModuli) {
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  run.model.soil_layers.push_back(Layer(kStiffClayBelowWater, 0.0, 10.0,
                                        {0.04, 10.0, 0, 400.0, 0, 0.005},
                                        {0.04, 10.0, 0, 400.0, 0, 0.005}));
  run.model.soil_layers.push_back(
      Layer(kSoftClay, 10.0, 20.0, {0.03, 4.0, 0, 99.0, 0, 0.02}, {0.03, 4.0, 0, 99.0, 0, 0.02}));
  BuildSoilProfile(run);
  const SoilProfile& p = run.State<SoilProfile>();
  int32_t status = 0;
  EXPECT_DOUBLE_EQ(Strain50At(p, 10.0), 0.0125);
  EXPECT_DOUBLE_EQ(SubgradeModulusAt(p, 10.0), 400.0);  // the soft clay's k was zeroed
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, 10.0, status), 4.0);
}

TEST(SoilProfile, SolverSubgradeModulusForTheStartingModuli) {
  testing::SoilRun run;
  ThreeLayers(run);
  const SoilProfile& p = run.State<SoilProfile>();
  EXPECT_EQ(SolverSubgradeModulusAt(p, -1.0, 1), 0.0);  // above the profile
  EXPECT_DOUBLE_EQ(SolverSubgradeModulusAt(p, 15.0, 1), 250.0);
  EXPECT_DOUBLE_EQ(SolverSubgradeModulusAt(p, 10.0, 1), 100.0);  // plain mean with the zero
  EXPECT_DOUBLE_EQ(SolverSubgradeModulusAt(p, 20.0, 1), 400.0);
  // No modulus (the soft clay's k was zeroed): the default of the units.
  EXPECT_EQ(SolverSubgradeModulusAt(p, 5.0, 1), 50.0);
  EXPECT_EQ(SolverSubgradeModulusAt(p, 5.0, 2), 13575.0);
  EXPECT_EQ(SolverSubgradeModulusAt(p, 5.0, 3), 50.0);
}

TEST(SoilProfile, AverageUnitWeightAboveIsTheDepthWeightedMean) {
  testing::SoilRun run;
  ThreeLayers(run);
  SoilProfile& p = run.State<SoilProfile>();
  int32_t status = 0;
  EXPECT_EQ(AverageUnitWeightAbove(run, p, -1.0, status), 0.0);
  EXPECT_DOUBLE_EQ(AverageUnitWeightAbove(run, p, 0.0, status), 0.03);
  EXPECT_DOUBLE_EQ(AverageUnitWeightAbove(run, p, 5.0, status), (0.03 + 0.035) / 2.0);
  EXPECT_DOUBLE_EQ(AverageUnitWeightAbove(run, p, 10.0, status), 0.035);
  EXPECT_NEAR(AverageUnitWeightAbove(run, p, 15.0, status),
              (10.0 * 0.035 + 5.0 * (0.05 + 0.055) / 2.0) / 15.0, 1e-15);
  EXPECT_NEAR(AverageUnitWeightAbove(run, p, 40.0, status),
              (10.0 * 0.035 + 10.0 * 0.055 + 20.0 * 0.065) / 40.0, 1e-15);
  EXPECT_EQ(status, 0);
  // At the ground surface: the first positive unit weight of the list.
  p.w[1] = 0.0;
  p.w[2] = 0.0;
  EXPECT_DOUBLE_EQ(AverageUnitWeightAbove(run, p, 0.0, status), 0.05);
}

TEST(SoilProfile, AverageStrengthAboveIsTheDepthWeightedMean) {
  testing::SoilRun run;
  ThreeLayers(run);
  const SoilProfile& p = run.State<SoilProfile>();
  EXPECT_DOUBLE_EQ(AverageStrengthAbove(run, p, 0.0), 3.0);  // at the top: StrengthAt
  EXPECT_DOUBLE_EQ(AverageStrengthAbove(run, p, 5.0), 3.5);
  EXPECT_DOUBLE_EQ(AverageStrengthAbove(run, p, 15.0), 40.0 / 15.0);  // the sand has no c
  EXPECT_DOUBLE_EQ(AverageStrengthAbove(run, p, 30.0), (40.0 + 10.0 * 12.5) / 30.0);
}

TEST(SoilProfile, BelowTheProfileTheStrengthAndPhiCurvesGiveTheirStatus) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  ThreeLayers(run);
  const SoilProfile& p = run.State<SoilProfile>();
  int32_t status = 0;
  EXPECT_EQ(StrengthAt(run, p, 50.0, status), 0.0);
  EXPECT_EQ(status, run::kStatusBelowStrengthProfile);
  const std::string strength =
      "\n                             **** WARNING ****\n"
      "     THE VALUE OF X =  0.5E+02 IS BEYOND THE EXTENT OF\n"
      "     THE INPUT STRENGTH CURVE\n";
  EXPECT_EQ(run.output_report.Text(), strength);
  EXPECT_EQ(run.runtime.Text(), strength);

  run.output_report.ClearText();
  status = 0;
  EXPECT_EQ(FrictionAngleAt(run, p, 41.0, status), 0.0);
  EXPECT_EQ(status, run::kStatusBelowFrictionProfile);
  EXPECT_EQ(run.output_report.Text(),
            "\n                             **** WARNING ****\n"
            "     THE VALUE OF X =  0.4E+02 IS BEYOND THE EXTENT OF\n"
            "     THE INPUT PHI CURVE\n");
}

TEST(SoilProfile, BelowTheProfileTheUnitWeightStopsButTheAverageStrengthGoesOn) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  ThreeLayers(run);
  const SoilProfile& p = run.State<SoilProfile>();
  int32_t status = 0;
  EXPECT_EQ(AverageUnitWeightAbove(run, p, 45.0, status), 0.0);
  EXPECT_EQ(status, run::kStatusBelowUnitWeightProfile);
  const std::string weight =
      "\n                             **** WARNING ****\n"
      "     THE VALUE OF X = 0.45E+02IS BEYOND THE EXTENT OF/     THE INPUT CURVE FOR UNIT "
      "WEIGHT\n";
  EXPECT_EQ(run.output_report.Text(), weight);
  EXPECT_EQ(run.runtime.Text(), weight);

  // The average strength warns in the output report only, sets no status, and extends the
  // last segment (c = 20 + 0.5 (X - 40)) down to X.
  run.output_report.ClearText();
  run.runtime.ClearText();
  status = 0;
  const double c45 = 22.5;
  EXPECT_DOUBLE_EQ(AverageStrengthAbove(run, p, 45.0), (40.0 + 25.0 * (10.0 + c45) / 2.0) / 45.0);
  EXPECT_EQ(run.output_report.Text(),
            "\n                             **** WARNING ****\n"
            "     THE VALUE OF X = 0.45E+02IS BEYOND THE EXTENT OF THE/     INPUT CURVE FOR "
            "STRENGTH\n");
  EXPECT_EQ(run.runtime.Text(), "");
}

TEST(SoilProfile, MoreLayersThanTheProfileHoldsStopTheRun) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  for (int i = 0; i < kMaxLayers + 1; ++i) {
    run.model.soil_layers.push_back(Layer(kSoftClay, i, i + 1.0, {}, {}));
  }
  EXPECT_THROW(BuildSoilProfile(run), run::StopRun);
  EXPECT_EQ(run.status, run::kStatusInputCapacity);
}

}  // namespace
}  // namespace korva::soil
