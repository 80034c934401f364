// Sand (soil type 4) and the depth-factor tables it shares with silt.
//
// The expected values are hand calculations of the criterion's formulas (the script
// tests/soil/reference/sand_rock_hand_calcs.py repeats them): a 24 in pile in sand of effective
// unit weight 0.0361 lb/in^3, friction angle 35 degrees and k = 90 lb/in^3, English units.
//   phi = 35 deg: alpha = 17.5 deg, beta = 62.5 deg, Ka = tan^2(27.5 deg) = 0.27099, K0 = 0.4
//   z = 48 in:  pst = 389.2594, psd = 2237.119 -> ps = pst; zz/b = 2: A = 1.48, B = 1.05 (static),
//               A = 1.03, B = 0.82 (cyclic); kx = 90 * 48 = 4320 lb/in^2
//   z = 240 in: pst = 6887.601, psd = 11185.60 -> ps = pst; zz/b = 10: A = 0.88, B = 0.5 / 0.55
//   z = 480 in: pst = 26128.46, psd = 22371.19 -> ps = psd (the flow around the pile governs)
//   ym = b/60 = 0.4 in, yu = 3b/80 = 0.9 in; the parabola C y^(1/n) meets k zz y at yk.

#include <gtest/gtest.h>

#include <cmath>

#include "criterion_test_run.h"
#include "layouts_available.h"
#include "soil/sand_wedge.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

TEST(SandFactorLookup, InterpolatesTheFourTablesAndExtendsTheirEnds) {
  struct Case {
    double r;
    SandFactor table;
    double expected;
  };
  const Case cases[] = {
      {0.0, SandFactor::kAStatic, 2.83},
      {2.0, SandFactor::kAStatic, 1.48},
      {6.0, SandFactor::kAStatic, 0.88},
      {0.25, SandFactor::kAStatic, 2.655},
      {3.5, SandFactor::kAStatic, 0.98},
      {1.25, SandFactor::kACyclic, 1.09},
      {3.0, SandFactor::kACyclic, 0.94},
      {4.5, SandFactor::kBStatic, 0.515},
      {2.25, SandFactor::kBCyclic, 0.795},
      // Below the ground line the first segment is extended, beyond 6 the last one (flat).
      {-0.5, SandFactor::kAStatic, 3.18},
      {-0.5, SandFactor::kACyclic, 0.57},
      {10.0, SandFactor::kAStatic, 0.88},
      {10.0, SandFactor::kBCyclic, 0.55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "r = " << c.r << " table " << static_cast<int>(c.table));
    // The tables hold single-precision values.
    EXPECT_NEAR(SandFactorLookup(c.r, c.table), c.expected, 1e-6);
  }
}

std::vector<model::SoilLayer> UniformSand(double bottom = 600.0) {
  const SoilRow row{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  return {Layer(kSand, 0.0, bottom, row, row)};
}

TEST(Sand, ResistanceFollowsTheInitialLineTheParabolaAndTheTwoStraightLines) {
  struct Case {
    const char* what;
    bool static_loading;
    int32_t node;  // nodes every 48 in from the ground line (node 1)
    double y, p;
  };
  const Case cases[] = {
      // z = 48 in, static: pu = 576.1039, pm = 408.7224, yk = 0.046867 in.
      {"initial line", true, 2, 0.02343357417, 101.233040419},
      {"parabola", true, 2, 0.2234335742, 337.730075265},
      {"line from ym to yu", true, 2, 0.65, 492.413145774},
      {"ultimate", true, 2, 2.0, 576.103931525},
      // z = 48 in, cyclic: pu = 400.9372, pm = 319.1927, yk = 0.047816 in.
      {"cyclic initial line", false, 2, 0.02390791066, 103.282174041},
      {"cyclic parabola", false, 2, 0.2239079107, 283.416831486},
      {"cyclic line from ym to yu", false, 2, 0.65, 360.064945602},
      {"cyclic ultimate", false, 2, 2.0, 400.937179284},
      // z = 240 in: pu = 6061.089 static and cyclic, pm = 3443.800 (B 0.5) / 3788.181 (B 0.55).
      {"deep parabola", true, 6, 0.2191407602, 2388.60967362},
      {"deep line", true, 6, 0.65, 4752.44457681},
      {"deep cyclic parabola", false, 6, 0.2409646029, 2970.15724717},
      {"deep cyclic line", false, 6, 0.65, 4924.63463935},
      // z = 480 in: the flow resistance governs, pu = 0.88 * 22371.19.
      {"flow around the pile", true, 11, 2.0, 0.88 * 22371.191040714722},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    testing::SetLoading(run, 1, c.static_loading);
    testing::PileInLayers(run, 480.0, 10, 24.0, UniformSand());
    EXPECT_NEAR(testing::ResistanceAt(run, c.node, c.y), c.p, 1e-7 * c.p);
  }
}

TEST(Sand, SecantModulusCarriesTheMultipliersAndUsesKzzBelowMinDeflection) {
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  DispatchState& s = testing::PileInLayers(run, 480.0, 10, 24.0, UniformSand());
  s.pile.p_multiplier = 0.8;
  s.pile.y_multiplier = 1.25;
  ASSERT_EQ(testing::DispatchAt(run, 0.65), 0);
  EXPECT_NEAR(s.node_secant_modulus[2], 492.413145774 * 0.8 / (0.65 * 1.25), 1e-6);
  // Below MinDeflection: k zz, without the multipliers.
  ASSERT_EQ(testing::DispatchAt(run, 0.0), 0);
  EXPECT_DOUBLE_EQ(s.node_secant_modulus[2], 90.0 * 48.0);
  EXPECT_DOUBLE_EQ(s.node_secant_modulus[6], 90.0 * 240.0);
  EXPECT_EQ(s.node_secant_modulus[1], 0.0);  // the ground line
}

TEST(Sand, AtZeroEquivalentDepthTheCurveIsZeroAndBelowItStartsAfresh) {
  // A vuggy limestone over the sand hands no resistance down: the sand's equivalent depth is 0,
  // so its first node (z = 48 in, zz = 0) resists nothing, and its second node (zz = 48 in)
  // takes the wedge of a sand surface: pst(48) is below the flow term psd(96).
  const SoilRow rock{.gamma = 0.0361, .c = 1000.0};
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(
      run, 480.0, 10, 24.0,
      {Layer(kVuggyLimestone, 0.0, 48.0, rock, rock), Layer(kSand, 48.0, 600.0, sand, sand)});
  for (double y : {0.0, 0.01, 0.3, 0.65, 5.0}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(testing::ResistanceAt(run, 2, y), 0.0);
  }
  EXPECT_NEAR(testing::ResistanceAt(run, 3, 0.2234335742), 337.730075265, 1e-6);
  EXPECT_NEAR(testing::ResistanceAt(run, 3, 2.0), 576.103931525, 1e-6);
  EXPECT_EQ(run.dispatch.carry.equivalent_depth[2], 0.0);
}

TEST(Sand, LayerResistanceSumCountsEachNodeAndTheTailBelowTheLastNode) {
  // Sand from 0 to 250 in over sand: nodes at 48, ..., 240 in; the last one also stands for the
  // 10 in down to the bottom of the layer. h pu per node, static loading.
  const SoilRow row{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  DispatchState& s = testing::PileInLayers(
      run, 480.0, 10, 24.0,
      {Layer(kSand, 0.0, 250.0, row, row), Layer(kSand, 250.0, 600.0, row, row)});
  ASSERT_EQ(testing::DispatchAt(run, 0.1), 0);
  // pu = A ps at z = 48, 96, 144, 192, 240 in (A static at zz/b = 2, 4, 6, 8, 10):
  //   1.48 * 389.2594 = 576.1039, 0.9 * 1272.649 = 1145.384, 0.88 * 2650.169 = 2332.149,
  //   0.88 * 4521.820 = 3979.202, 0.88 * 6887.601 = 6061.089
  // sum = 48 (576.1039 + 1145.384 + 2332.149 + 3979.202 + 6061.089) + 10 * 6061.089
  EXPECT_NEAR(s.layer_resistance_sum[1], 737119.4047434456, 1e-6);
}

TEST(Sand, EmbeddedCapTakesTheCurveAtTheCapBaseWithTheCapWidth) {
  // Ground line 24 in above the head (the cap base): the cap-level curve at z = 24 in with the
  // cap width, 120 in, and the cap's deflection; the other nodes keep the pile's width.
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  run.model.control.cap_embedded = 1;
  run.model.cap.width_zz = 120.0;
  DispatchState& s = testing::PileInLayers(run, 480.0, 10, 24.0, UniformSand(), 24.0, -24.0);
  s.cap_deflection = 5.0;  // beyond yu of the cap: the ultimate resistance
  ASSERT_EQ(testing::DispatchAt(run, 0.1), 0);
  // z = zz = 24 in, b = 120 in: pst = 417.2518 (psd = 5592.798), zz/b = 0.2, A static = 2.69.
  EXPECT_NEAR(s.cap_level_resistance, 1122.4074358816515, 1e-7);
}

TEST(Sand, APileWithoutWidthHasNoCurve) {
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(run, 480.0, 10, 0.0, UniformSand());
  EXPECT_EQ(testing::DispatchAt(run, 0.1), run::kStatusPyWidthUndefined);
}

TEST(Sand, PrintedCurveBlock) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(run, 480.0, 10, 24.0, UniformSand());
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 48.0, {0.1, 0.5, 2.0});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.report,
            "\n"
            "           DEPTH BELOW GS      DIAM      PHI     GAMMA          A         B       "
            "        PCT       PCD\n"
            "                 IN             IN             LBS/IN**3\n"
            "               48.00          24.00     35.00  0.36E-01      1.48      1.05       "
            "     0.39E+03  0.22E+04\n"
            "\n"
            "                                      Y                   P\n"
            "                                      IN               LBS/IN\n"
            "                                    0.100             259.527\n"
            "                                    0.500             442.199\n"
            "                                    2.000             576.104\n");
  const auto plot = testing::Lines(c.plot);
  ASSERT_EQ(plot.size(), 4u);
  EXPECT_EQ(plot[0], "   48.000000000000000     ");
}

TEST(Sand, DefaultPrintedDeflections) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  testing::PileInLayers(run, 480.0, 10, 24.0, UniformSand());
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 48.0);
  const auto lines = testing::Lines(c.report);
  ASSERT_EQ(lines.size(), 7u + 17u);
  // 0 to ym = 0.4 in by ym/12, then yu = 0.9 in and yu + b, yu + 2b, yu + 3b; below yk = 0.0469
  // in the initial line 4320 y.
  const char* expected[] = {
      "                                    0.000               0.000",
      "                                    0.033             144.000",
      "                                    0.067             227.243",
      "                                    0.100             259.527",
      "                                    0.133             285.177",
      "                                    0.167             306.806",
      "                                    0.200             325.691",
      "                                    0.233             342.561",
      "                                    0.267             357.880",
      "                                    0.300             371.960",
      "                                    0.333             385.023",
      "                                    0.367             397.236",
      "                                    0.400             408.722",
      "                                    0.900             576.104",
      "                                   24.900             576.104",
      "                                   48.900             576.104",
      "                                   72.900             576.104",
  };
  for (int i = 0; i < 17; ++i) EXPECT_EQ(lines[7 + i], expected[i]) << "point " << i + 1;
}

}  // namespace
}  // namespace korva::soil
