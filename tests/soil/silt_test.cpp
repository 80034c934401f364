// Silt (soil type 7).
//
// Hand calculations (tests/soil/reference/sand_rock_hand_calcs.py): a 24 in pile in silt of
// effective unit weight 0.0361 lb/in^3, friction angle 30 degrees, c = 5 psi, k = 50 lb/in^3.
//   z = 48 in: frictional ps = min(pst 269.9041, psd 1195.429) = 269.9041 (K0 = 0.4, all at zz);
//              cohesive pc = c b min(3 + gamma z/c + 0.5 z/b, 9) = 521.5872;
//              static: pu = 1.48 ps + pc = 921.0452, pm = 1.5 (ps + pc) = 1187.237
//   The resistance at ym exceeds pu: the curve runs up the initial line 2400 y (yk = 0.479 in lies
//   beyond ym = 0.4 in) and falls along the line from pm at ym to pu at yu = 0.9 in.

#include <gtest/gtest.h>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

const SoilRow kSiltRow{.gamma = 0.0361, .c = 5.0, .phi_deg = 30.0, .k = 50.0};

DispatchState& SiltPile(testing::SoilRun& run, const SoilRow& row, bool static_loading = true) {
  testing::SetLoading(run, 1, static_loading);
  return testing::PileInLayers(run, 480.0, 10, 24.0, {Layer(kSilt, 0.0, 600.0, row, row)});
}

TEST(Silt, SandCurveOverTheFrictionalAndCohesiveResistances) {
  SoilRow no_cohesion = kSiltRow;
  no_cohesion.c = 0.0;
  struct Case {
    const char* what;
    const SoilRow& row;
    bool static_loading;
    int32_t node;  // every 48 in from the ground line (node 1)
    double y, p;
  };
  const Case cases[] = {
      {"initial line", kSiltRow, true, 2, 0.2394768299, 574.744391729},
      {"down from pm toward pu", kSiltRow, true, 2, 0.65, 1054.14108014},
      {"pu", kSiltRow, true, 2, 2.0, 921.045241923},
      {"cyclic, down toward pu", kSiltRow, false, 2, 0.65, 993.41265595},
      {"cyclic pu", kSiltRow, false, 2, 2.0, 799.588393547},
      // z = 240 in: ps = 4529.618, pc = c b 9 = 1080, pu = 0.88 ps + pc = 5066.064
      {"deep", kSiltRow, true, 6, 0.65, 6740.24537653},
      {"deep pu", kSiltRow, true, 6, 2.0, 5066.06379424},
      // No cohesion: pc = 0, pu = 1.48 ps = 399.4580, pm = 1.5 ps = 404.8561
      {"no cohesion", no_cohesion, true, 2, 0.65, 402.157080138},
      {"no cohesion, pu", no_cohesion, true, 2, 2.0, 399.458041923},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    SiltPile(run, c.row, c.static_loading);
    EXPECT_NEAR(testing::ResistanceAt(run, c.node, c.y), c.p, 1e-8 * c.p);
  }
}

TEST(Silt, SetsMinDeflectionBackAndTakesKzzBelowIt) {
  testing::SoilRun run;
  DispatchState& s = SiltPile(run, kSiltRow);
  s.carry.min_deflection = 0.01;  // as a liquefied sand above would leave it
  ASSERT_EQ(testing::DispatchAt(run, 0.0), 0);
  EXPECT_EQ(s.carry.min_deflection, double(1.0e-14f));
  EXPECT_DOUBLE_EQ(s.node_secant_modulus[2], 50.0 * 48.0);
  EXPECT_DOUBLE_EQ(s.node_secant_modulus[6], 50.0 * 240.0);
}

TEST(Silt, LayerResistanceSumIsTheTrapezoidOfPuWithTheTailBelowTheLastNode) {
  // Silt from 0 to 250 in over silt: nodes at 48, ..., 240 in (h = 48), static loading.
  // pu = A ps + pc at z = 48, 96, 144, 192, 240 in:
  //   1.48 * 269.9041 + 521.5872 = 921.0452,  0.9 * 857.8179 + 683.1744 = 1455.2105,
  //   0.88 * 1763.7415 + 844.7616 = 2396.8541, 0.88 * 2987.6749 + 1006.3488 = 3635.5027,
  //   0.88 * 4529.6180 + 1080 = 5066.0638
  // The node at 48 in is the first with soil: its trapezoid starts from 0 at the ground line.
  // sum = 24 (921.0452) + 24 (921.0452 + 1455.2105) + 24 (1455.2105 + 2396.8541)
  //       + 24 (2396.8541 + 3635.5027) + 24 (3635.5027 + 5066.0638) + 10 (5066.0638)
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  DispatchState& s = testing::PileInLayers(run, 480.0, 10, 24.0,
                                           {Layer(kSilt, 0.0, 250.0, kSiltRow, kSiltRow),
                                            Layer(kSilt, 250.0, 600.0, kSiltRow, kSiltRow)});
  ASSERT_EQ(testing::DispatchAt(run, 0.1), 0);
  EXPECT_NEAR(s.layer_resistance_sum[1], 575859.5704778468, 1e-6);
}

TEST(Silt, GroundAboveThePileHeadSetsTheFirstLayerSum) {
  // Head at X = 48 in, 48 in below the ground line: the last node of the first layer (0 to
  // 250 in) is at z = 240 in, pu = 5066.064; the sum ends as 250 * 0.5 * (3 c b + pu).
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  DispatchState& s = testing::PileInLayers(run, 480.0, 10, 24.0,
                                           {Layer(kSilt, 0.0, 250.0, kSiltRow, kSiltRow),
                                            Layer(kSilt, 250.0, 600.0, kSiltRow, kSiltRow)},
                                           48.0, -48.0);
  ASSERT_EQ(testing::DispatchAt(run, 0.1), 0);
  EXPECT_NEAR(s.layer_resistance_sum[1], 250.0 * 0.5 * (3.0 * 5.0 * 24.0 + 5066.06379424), 1e-4);
}

TEST(Silt, ZeroFrictionAngleAndTheGroundSlopeCheck) {
  KORVA_REQUIRE_LAYOUTS();
  struct Case {
    const char* what;
    double phi_deg;
    int32_t status;
    const char* message;
  };
  const Case cases[] = {
      {"no friction", 0.0, run::kStatusSiltZeroFriction,
       "\n"
       "       --------------------WARNING----------------------\n"
       "       THE FRICTION ANGLE IS 0 FOR SILT ACCORING TO THE INPUT\n"
       "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n"},
      // 1.0E-4 degrees: not 0, but sin^2(phi) = 3.0E-12 does not exceed the level ground's 0.
      {"friction angle not above the slope", 1.0e-4, run::kStatusSiltGroundSlope,
       "\n"
       "\n"
       "       WARNING-------The Angle of the slope can not\n"
       "                     be greater than the internal  \n"
       "                     friction angle of the silt.   \n"
       "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoilRow row = kSiltRow;
    row.phi_deg = c.phi_deg;
    testing::SoilRun run;
    SiltPile(run, row);
    EXPECT_EQ(testing::DispatchAt(run, 0.1), c.status);
    EXPECT_EQ(run.output_report.Text(), c.message);
    EXPECT_EQ(run.runtime.Text(), c.message);
  }
}

TEST(Silt, ZeroFrictionAngleAtTheFirstNodeOfALowerLayerIsRefusedToo) {
  const SoilRow clay{.gamma = 0.0361, .c = 5.0, .e50 = 0.01};
  SoilRow top = kSiltRow;
  top.phi_deg = 0.0;
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(
      run, 480.0, 10, 24.0,
      {Layer(kSoftClay, 0.0, 48.0, clay, clay), Layer(kSilt, 48.0, 600.0, top, kSiltRow)});
  EXPECT_EQ(testing::DispatchAt(run, 0.1), run::kStatusSiltZeroFriction);
}

TEST(Silt, PrintedCurveBlock) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  SiltPile(run, kSiltRow);
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 48.0, {0.65, 2.0});
  EXPECT_EQ(c.status, 0);
  // z, b, phi, gamma, A, B, pc and ps
  EXPECT_EQ(c.report,
            "\n"
            "\n"
            "     DEPTH      DIAM      PHI  GAMMA AVG        A         B     Puc       Puí\n"
            "       IN        IN            LBS/IN**3\n"
            "     48.00     24.00      30.0 0.361E-01      1.48      1.05 0.522E+03 0.270E+03\n"
            "\n"
            "                                     Y                   P\n"
            "                                     IN                LBS/IN\n"
            "                                0.650E+00           0.105E+04\n"
            "                                0.200E+01           0.921E+03\n");
  // The plot output file gets the points alone: a silt writes no depth line before them.
  const auto plot = testing::Lines(c.plot);
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0], "   0.65000000        1054.1411    ");
}

}  // namespace
}  // namespace korva::soil
