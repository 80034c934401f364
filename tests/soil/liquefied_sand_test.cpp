// Liquefied sand (soil type 11).
//
// Hand calculations (tests/soil/reference/sand_rock_hand_calcs.py), SI: a 0.6 m pile, effective
// unit weight 9 kN/m^3, node 2 m below the top of the layer:
//   stress = 2 * 9 = 18 kPa, T = 18/10 + 1 = 2.8
//   A = 3.0E-7 T^6.05 = 1.522045E-4, B = 2.80 T^0.11 = 3.135779, C = 2.85 T^-0.41 = 1.868573
//   Pd = 3.81 ln(0.6) + 5.6 = 3.653754
//   p(y) = A (1000 B y)^C Pd, at most 15 kN/m and Pu = p(0.3 m) = 200.1272 kN/m
// English: T = (stress / 0.036) 0.0254 + 1, Pd = 3.81 ln(0.0254 b) + 5.6,
//   p(y) = A (25.4 B y)^C Pd 5.7143, at most 85 lb/in and Pu.

#include <gtest/gtest.h>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

// Pile 1 (10 nodes at `spacing`) in one liquefied layer, node 3 at 2 spacings below the ground.
DispatchState& LiquefiedPile(testing::SoilRun& run, int32_t units_code, double width, double gamma,
                             double spacing) {
  testing::SetLoading(run, units_code, true);
  const SoilRow row{.gamma = gamma};
  return testing::PileInLayers(run, 10.0 * spacing, 10, width,
                               {Layer(kLiquefiedSand, 0.0, 20.0 * spacing, row, row)});
}

TEST(LiquefiedSand, ResistanceInSiAndEnglishUnitsWithItsTwoCaps) {
  struct Case {
    const char* what;
    int32_t units_code;
    double width, gamma, spacing, y, p;
  };
  const Case cases[] = {
      {"SI", 2, 0.6, 9.0, 1.0, 0.005, 0.0952140004618},
      {"SI, further", 2, 0.6, 9.0, 1.0, 0.02, 1.26967865331},
      {"SI, cut to 15 kN/m", 2, 0.6, 9.0, 1.0, 0.1, 15.0},
      // b = 24 in, z = 100 in: the curve passes 85 lb/in, far below Pu = 1600 lb/in.
      {"English", 1, 24.0, 0.0361, 50.0, 2.0, 76.653271447},
      {"English, cut to 85 lb/in", 1, 24.0, 0.0361, 50.0, 6.0, 85.0},
      // b = 12 in, z = 20 in: p(8 in) = 110.56 is cut to 85, then to Pu = p(6 in) = 52.38.
      {"English, cut to 85 lb/in then to Pu", 1, 12.0, 0.0361, 5.0, 8.0, 52.38053415623062},
      // A pile of 0.2 m is narrower than the fit covers: Pd = 3.81 ln(0.2) + 5.6 < 0, and the
      // soil gives no resistance rather than a pull.
      {"SI, pile too narrow for the fit", 2, 0.2, 9.0, 1.0, 0.05, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    LiquefiedPile(run, c.units_code, c.width, c.gamma, c.spacing);
    // Node 3 lies two spacings into the layer.
    EXPECT_NEAR(testing::ResistanceAt(run, 3, c.y), c.p, 1e-9 * std::max(c.p, 1.0));
  }
}

TEST(LiquefiedSand, ModulusTakesTheDeflectionWithoutItsMultiplierAndAZeroAsTheFirstListPoint) {
  testing::SoilRun run;
  DispatchState& s = LiquefiedPile(run, 2, 0.6, 9.0, 1.0);
  // A node that does not move: the first printed deflection, 10^0.128 mm = 1.3427816 mm.
  ASSERT_EQ(testing::DispatchAt(run, 0.0), 0);
  EXPECT_NEAR(s.node_secant_modulus[3], 0.00816228492219 / 0.00134278156590958, 1e-9);
  // Multipliers pm = 0.5, ym = 2: deflection 0.02 m enters the curve as 0.01 m,
  // modulus = p(0.01) pm / 0.02 with p(0.01) = 0.3476941.
  s.pile.p_multiplier = 0.5;
  s.pile.y_multiplier = 2.0;
  ASSERT_EQ(testing::DispatchAt(run, 0.02), 0);
  EXPECT_NEAR(s.node_secant_modulus[3], 8.69235238163, 1e-9);
  // MinDeflection is left at 2.0E-5 b for the layers that follow; N raised to one cycle.
  EXPECT_DOUBLE_EQ(s.carry.min_deflection, double(2.0e-5f) * 0.6);
  EXPECT_EQ(run.model.control.current.cycles, 1.0);
}

TEST(LiquefiedSand, DepthIsTakenInTheLayerOrFromTheGroundLineWhenTheFirstLayerEndsAboveXZero) {
  // SI, b = 0.6 m, gamma 9 kN/m^3, nodes every metre from X = 0, p at y = 0.02 m at node 3
  // (X = 2 m).
  const SoilRow row{.gamma = 9.0};
  struct Case {
    const char* what;
    std::vector<model::SoilLayer> layers;
    double p;
  };
  const Case cases[] = {
      // The node is the top of the second layer: zl = 0 is taken as 1.0E-4 m, T = 1.00009,
      // A = 3.001634E-7, B = 2.800028, C = 2.849895, Pd = 3.653754:
      // p = A (1000 B 0.02)^C Pd = 0.1052595 kN/m.
      {"at the top of a lower layer",
       {Layer(kLiquefiedSand, 0.0, 2.0, row, row), Layer(kLiquefiedSand, 2.0, 20.0, row, row)},
       0.10525946986933708},
      // The first layer ends above X = 0: zl = X - GS = 2 m (not X - XT(2) = 2.001 m, which
      // gives 1.270938), the same p as in a single layer from the ground line.
      {"first layer above X = 0",
       {Layer(kLiquefiedSand, -1.0, -0.001, row, row),
        Layer(kLiquefiedSand, -0.001, 20.0, row, row)},
       1.26967865331},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    testing::SetLoading(run, 2, true);
    testing::PileInLayers(run, 10.0, 10, 0.6, c.layers);
    EXPECT_NEAR(testing::ResistanceAt(run, 3, 0.02), c.p, 1e-9 * c.p);
  }
}

TEST(LiquefiedSand, LayerResistanceSumIsTheTrapezoidOfPu) {
  // Layer 0 to 2.5 m, nodes at 0, 1 and 2 m (h = 1): the node at the ground line has none,
  // Pu(1 m) = 158.2373 and Pu(2 m) = 200.1272 kN/m; the last node also counts its 0.5 m tail.
  testing::SoilRun run;
  testing::SetLoading(run, 2, true);
  const SoilRow row{.gamma = 9.0};
  DispatchState& s = testing::PileInLayers(
      run, 10.0, 10, 0.6,
      {Layer(kLiquefiedSand, 0.0, 2.5, row, row), Layer(kLiquefiedSand, 2.5, 20.0, row, row)});
  ASSERT_EQ(testing::DispatchAt(run, 0.01), 0);
  const double pu1 = 158.2372641179322, pu2 = 200.1271978074041;
  EXPECT_NEAR(s.layer_resistance_sum[1], 0.5 * pu1 + 0.5 * (pu1 + pu2) + 0.5 * pu2, 1e-9);
}

TEST(LiquefiedSand, PrintedCurveBlock) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  LiquefiedPile(run, 2, 0.6, 9.0, 1.0);
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 2.0, {0.003, 0.03});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.report,
            "\n"
            "\n"
            "       p-y Curve Computed Using Liquefied Sand Criteria\n"
            "       Depth below ground surface       =        2.000  M\n"
            "       Diameter                         =        0.600  M\n"
            "       Gamma Avg                        =      9.00000  KN/ M**3\n"
            "       Pu                               =      200.127  KN/ M\n"
            "       p-multiplier                     =      1.00000\n"
            "       y-multiplier                     =      1.00000\n"
            "\n"
            "         y,  M            p,  KN/ M\n"
            "       ------------    -------------\n"
            "         0.0030            0.037\n"
            "         0.0300            2.709\n");
  const auto plot = testing::Lines(c.plot);
  ASSERT_EQ(plot.size(), 3u);
  EXPECT_EQ(plot[0], "   2.0000000000000000     ");
  EXPECT_EQ(plot[1], "             3.00000000E-03      3.66572805E-02");
}

TEST(LiquefiedSand, DefaultDeflectionsRunFrom1Point343To150Millimetres) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  LiquefiedPile(run, 2, 0.6, 9.0, 1.0);
  const auto lines = testing::Lines(testing::PrintCurveAt(run, 2.0).report);
  ASSERT_EQ(lines.size(), 12u + 17u);
  EXPECT_EQ(lines[12], "         0.0013            0.008");
  EXPECT_EQ(lines[21], "         0.0191            1.160");
  EXPECT_EQ(lines[25], "         0.0620           10.501");
  EXPECT_EQ(lines[26], "         0.0832           15.000");
  EXPECT_EQ(lines[28], "         0.1500           15.000");
}

}  // namespace
}  // namespace korva::soil
