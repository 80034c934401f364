// Sand using the API criteria (soil type 8).
//
// Hand calculations (tests/soil/reference/sand_rock_hand_calcs.py): a 24 in pile in sand of
// effective unit weight 0.0361 lb/in^3, friction angle 35 degrees, k = 90 lb/in^3, K0 = 0.4.
//   C1 = 2.970448, C2 = 3.419182, C3 = 53.79345; transition depth b (C3 - C2)/C1 = 407.00 in
//   z = 48 in:  shallow, ps = (C1 z + C2 b) gamma z = 389.2594; A = 3 - 0.8 * 2 = 1.4 (static)
//   z = 96 in:  ps = 1272.649; 3 - 0.8 * 4 < 0.9, so A = 0.9 (below 2.625 b)
//   z = 480 in: deep, ps = C3 b gamma z = 22371.19; A = 0.9
//   p = pu tanh(y k z / pu)

#include <gtest/gtest.h>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

const SoilRow kApiRow{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};

TEST(ApiSand, HyperbolicTangentOfTheShallowAndDeepResistances) {
  struct Case {
    const char* what;
    bool static_loading;
    int32_t node;  // every 48 in from the ground line (node 1)
    double y, p;
  };
  const Case cases[] = {
      // pu = 1.4 * 389.2594 = 544.9632, kx = 4320
      {"shallow, static", true, 2, 0.05, 205.357171363},
      {"shallow, static, near pu", true, 2, 0.5, 544.570039451},
      // pu = 0.9 * 389.2594 = 350.3335
      {"shallow, cyclic", false, 2, 0.05, 192.236788203},
      // below 2.625 b static loading takes the cyclic A = 0.9: pu = 1145.384, kx = 8640
      {"A = 0.9 below 2.625 b", true, 3, 0.5, 1144.17161301},
      {"A = 0.9 cyclic", false, 3, 0.5, 1144.17161301},
      // deep: pu = 0.9 * 22371.19 = 20134.07, kx = 43200
      {"deep", true, 11, 0.05, 2151.75136401},
      {"deep, near pu", true, 11, 3.0, 20133.9681098},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    testing::SetLoading(run, 1, c.static_loading);
    testing::PileInLayers(run, 480.0, 10, 24.0, {Layer(kApiSand, 0.0, 600.0, kApiRow, kApiRow)});
    EXPECT_NEAR(testing::ResistanceAt(run, c.node, c.y), c.p, 1e-8 * c.p);
  }
}

TEST(ApiSand, SetsMinDeflectionBackAndTakesKzzBelowIt) {
  // A liquefied sand above would have left MinDeflection at 0.01 in: the API sand sets it back
  // to 1.0E-14, so 0.005 in is on the curve: pu tanh(0.005 kx / pu) = 21.58870 lb/in at z = 48
  // (pu = 544.9632, kx = 90 * 48 = 4320), modulus 4317.739. At rest the modulus is kx.
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  DispatchState& s =
      testing::PileInLayers(run, 480.0, 10, 24.0, {Layer(kApiSand, 0.0, 600.0, kApiRow, kApiRow)});
  s.carry.min_deflection = 0.01;
  ASSERT_EQ(testing::DispatchAt(run, 0.005), 0);
  EXPECT_EQ(s.carry.min_deflection, double(1.0e-14f));
  EXPECT_NEAR(s.node_secant_modulus[2], 4317.739196156643, 1e-8);
  ASSERT_EQ(testing::DispatchAt(run, 0.0), 0);
  EXPECT_DOUBLE_EQ(s.node_secant_modulus[2], 90.0 * 48.0);
  EXPECT_DOUBLE_EQ(s.node_secant_modulus[11], 90.0 * 480.0);
}

TEST(ApiSand, BelowTheTransitionALowerLayerTakesTheFlowResistanceAtTheRealDepth) {
  // Under 48 in of vuggy limestone (no resistance handed down, equivalent depth 0) the node at
  // X = 480 in has zz = 432 in, beyond the transition depth of 407 in: ps = C3 b gamma z with
  // z = 480 in, the same pu = 20134.07 as without the rock, but kx = 90 * 432.
  const SoilRow rock{.gamma = 0.0361, .c = 1000.0};
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(run, 480.0, 10, 24.0,
                        {Layer(kVuggyLimestone, 0.0, 48.0, rock, rock),
                         Layer(kApiSand, 48.0, 600.0, kApiRow, kApiRow)});
  EXPECT_NEAR(testing::ResistanceAt(run, 11, 3.0), 20133.697204, 1e-5);
  EXPECT_EQ(testing::ResistanceAt(run, 2, 1.0), 0.0);  // zz = 0 at the top of the sand
}

TEST(ApiSand, GroundAboveThePileHeadGivesTheFirstLayerHalfItsThicknessTimesPu) {
  // Head at X = 48 in, 48 in below the ground line (GROUND = -48): nodes at X = z = 48, ..., 240
  // in the first layer (0 to 250 in). Its sum ends as 0.5 * 250 * pu(240) with
  // pu(240) = 0.9 * 6887.601 = 6198.841.
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  DispatchState& s = testing::PileInLayers(run, 480.0, 10, 24.0,
                                           {Layer(kApiSand, 0.0, 250.0, kApiRow, kApiRow),
                                            Layer(kApiSand, 250.0, 600.0, kApiRow, kApiRow)},
                                           48.0, -48.0);
  ASSERT_EQ(testing::DispatchAt(run, 0.1), 0);
  EXPECT_NEAR(s.layer_resistance_sum[1], 0.5 * 250.0 * 6198.84058905, 1e-4);
}

// The friction-angle warning, as it stands in the output report and the runtime file.
constexpr const char* kZeroFrictionWarning =
    "\n"
    "       --------------------WARNING----------------------\n"
    "       THE FRICTION ANGLE IS 0 FOR SAND ACCORING TO THE INPUT\n"
    "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n";

TEST(ApiSand, ZeroFrictionAngleStopsWithStatus30) {
  KORVA_REQUIRE_LAYOUTS();
  const SoilRow no_phi{.gamma = 0.0361, .k = 90.0};
  const SoilRow clay{.gamma = 0.0361, .c = 5.0, .e50 = 0.01};
  struct Case {
    const char* what;
    std::vector<model::SoilLayer> layers;
  };
  const Case cases[] = {
      {"no friction anywhere", {Layer(kApiSand, 0.0, 600.0, no_phi, no_phi)}},
      // The sand's first node, on the boundary under a clay (whose friction angle is absent),
      // has no friction either: refused there too (its coefficients would divide by zero).
      {"no friction at the first node of a lower layer",
       {Layer(kSoftClay, 0.0, 48.0, clay, clay), Layer(kApiSand, 48.0, 600.0, no_phi, kApiRow)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    testing::SetLoading(run, 1, true);
    testing::PileInLayers(run, 480.0, 10, 24.0, c.layers);
    EXPECT_EQ(testing::DispatchAt(run, 0.1), run::kStatusApiSandZeroFriction);
    EXPECT_EQ(run.output_report.Text(), kZeroFrictionWarning);
    EXPECT_EQ(run.runtime.Text(), kZeroFrictionWarning);
  }
}

TEST(ApiSand, PrintedCurveBlockAndItsPlotLines) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(run, 480.0, 10, 24.0, {Layer(kApiSand, 0.0, 600.0, kApiRow, kApiRow)});
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 48.0, {0.05, 0.5});
  EXPECT_EQ(c.status, 0);
  // z, b, phi, gamma, A, B (printed as 0), PCT and PCD (the flow term at zz in the shallow case)
  EXPECT_EQ(c.report,
            "\n"
            "\n"
            "     DEPTH      DIAM      PHI  GAMMA AVG        A         B     PCT       PCD\n"
            "       IN        IN            LBS/IN**3\n"
            "     48.00     24.00      35.0 0.361E-01      1.40      0.00 0.389E+03 0.224E+04\n"
            "\n"
            "                                     Y                   P\n"
            "                                     IN                LBS/IN\n"
            "                                0.500E-01           0.205E+03\n"
            "                                0.500E+00           0.545E+03\n");
  // With KPYOP = 1 the plot output file gets the depth before the points.
  auto plot = testing::Lines(c.plot);
  ASSERT_EQ(plot.size(), 3u);
  EXPECT_EQ(plot[0], "   48.000000000000000     ");
  EXPECT_EQ(plot[1], "   5.00000000E-02    205.35717    ");
  // With KPYOP = -1 (p-y curves only) the points come alone.
  plot = testing::Lines(testing::PrintCurveAt(run, 48.0, {0.05, 0.5}, -1).plot);
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0], "   5.00000000E-02    205.35717    ");
}

}  // namespace
}  // namespace korva::soil
