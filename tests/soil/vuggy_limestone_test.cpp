// Vuggy limestone (soil type 6).
//
// Hand calculation: a 24 in pile, qu = 2000 psi (su = 1000 psi), gamma = 0.0361 lb/in^3.
//   Es0 = 2000 su = 2.0E6 psi, y1 = 0.0004 b = 0.0096 in, p1 = Es0 y1 = 19200 lb/in
//   y2 = y1 + (su b - p1) / (100 su) = 0.0096 + 4800 / 1.0E5 = 0.0576 in
//   beyond y2: 2 * 1.69 * b * gamma = 2.928432 lb/in, without the p-multiplier

#include <gtest/gtest.h>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

const SoilRow kLimestone{.gamma = 0.0361, .c = 2000.0};

DispatchState& LimestonePile(testing::SoilRun& run) {
  testing::SetLoading(run, 1, true);
  return testing::PileInLayers(run, 480.0, 10, 24.0,
                               {Layer(kVuggyLimestone, 0.0, 600.0, kLimestone, kLimestone)});
}

TEST(VuggyLimestone, ElasticLinePlasticRiseThenTheResidualOfTheBrokenRock) {
  struct Case {
    const char* what;
    double pm, ym, y, modulus;
  };
  // y1 = 0.0004f * 24 = 0.009599999757 in (single-precision 0.0004)
  const double y1 = double(0.0004f) * 24.0;
  const double p_plastic = 2.0e6 * y1 + 1.0e5 * (0.03 - y1);  // 21240 lb/in at y = 0.03 in
  const Case cases[] = {
      {"elastic", 1.0, 1.0, 0.005, 2.0e6},
      {"plastic", 1.0, 1.0, 0.03, p_plastic / 0.03},
      {"broken", 1.0, 1.0, 0.1, 2.0 * double(1.69f) * 24.0 * 0.0361 / 0.1},
      // The rising branches carry pm; every modulus divides by ym; the residual has no pm.
      {"elastic, multipliers", 0.5, 2.0, 0.005, 2.0e6 * 0.5 / 2.0},
      {"plastic, multipliers", 0.5, 2.0, 0.03, p_plastic * 0.5 / (0.03 * 2.0)},
      {"broken, multipliers", 0.5, 2.0, 0.1, 2.0 * double(1.69f) * 24.0 * 0.0361 / (0.1 * 2.0)},
      // Below MinDeflection: Es0 / ym.
      {"at rest", 0.5, 2.0, 0.0, 2.0e6 / 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    DispatchState& s = LimestonePile(run);
    s.pile.p_multiplier = c.pm;
    s.pile.y_multiplier = c.ym;
    ASSERT_EQ(testing::DispatchAt(run, c.y), 0);
    EXPECT_NEAR(s.node_secant_modulus[4], c.modulus, 1e-9 * c.modulus);
  }
}

TEST(VuggyLimestone, SetsMinDeflectionBackAndHandsNoResistanceDown) {
  testing::SoilRun run;
  DispatchState& s = LimestonePile(run);
  s.carry.min_deflection = 0.01;  // as a liquefied sand above would leave it
  ASSERT_EQ(testing::DispatchAt(run, 0.005), 0);
  EXPECT_EQ(s.carry.min_deflection, double(1.0e-14f));
  EXPECT_NEAR(s.node_secant_modulus[4], 2.0e6, 1e-3);  // not the small-deflection branch
  EXPECT_EQ(s.layer_resistance_sum[1], 0.0);
}

TEST(VuggyLimestone, WithoutStrengthOnlyTheResidualIsLeft) {
  // su = 0: Es0 = 0 and p1 = 0; y2 = y1 + (su b - p1)/(100 su) has the limit
  // y1 + (b - 2000 y1)/100 = 0.0096 + 0.048 = 0.0576 in (the same y2 as with strength). No
  // resistance below y2, the residual 2.928 lb/in beyond, and never a 0/0 modulus.
  const SoilRow none{.gamma = 0.0361, .c = 0.0};
  struct Case {
    double y, modulus;
  };
  const Case cases[] = {{0.0, 0.0},
                        {0.03, 0.0},
                        {0.0575, 0.0},
                        {0.0577, 2.0 * double(1.69f) * 24.0 * 0.0361 / 0.0577}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    testing::SoilRun run;
    testing::SetLoading(run, 1, true);
    DispatchState& s = testing::PileInLayers(run, 480.0, 10, 24.0,
                                             {Layer(kVuggyLimestone, 0.0, 600.0, none, none)});
    ASSERT_EQ(testing::DispatchAt(run, c.y), 0);
    EXPECT_NEAR(s.node_secant_modulus[4], c.modulus, 1e-9);
  }
}

TEST(VuggyLimestone, PrintedCurveScalesYButPrintsPAsComputed) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  LimestonePile(run);
  // pm = 0.5, ym = 2: y is printed as 2 y; p as computed, 0.5 Es0 y on the elastic line and
  // the residual 2.928 lb/in without pm.
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 96.0, {0.005, 0.1}, 1, 0.5, 2.0);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.report,
            "\n"
            "          DEPTH BELOW GS     DIAM        C\n"
            "                IN            IN     LBS/IN**2\n"
            "               96.00         24.000   0.1E+04\n"
            "                                      Y                   P\n"
            "                                      IN               LBS/IN\n"
            "                                0.100D-01           0.500D+04\n"
            "                                0.200D+00           0.293D+01\n");
  // The plot output file gets z, b and su before the points.
  const auto plot = testing::Lines(c.plot);
  ASSERT_EQ(plot.size(), 3u);
  EXPECT_EQ(plot[0],
            "   96.000000000000000        24.000000000000000        1000.0000000000000     ");
  EXPECT_EQ(plot[1], "  1.00000000E-02    5000.0000    ");
}

TEST(VuggyLimestone, DefaultDeflectionsRunPastY2) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  LimestonePile(run);
  const auto lines = testing::Lines(testing::PrintCurveAt(run, 96.0).report);
  ASSERT_EQ(lines.size(), 6u + 17u);
  // (i - 1) y2 / 15: 0, ..., y2 = 0.0576 at point 16, 0.06144 at point 17.
  EXPECT_EQ(lines[6], "                                0.000D+00           0.000D+00");
  EXPECT_EQ(lines[21], "                                0.576D-01           0.293D+01");
  EXPECT_EQ(lines[22], "                                0.614D-01           0.293D+01");
}

}  // namespace
}  // namespace korva::soil
