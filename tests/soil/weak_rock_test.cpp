// Weak rock (soil type 9).
//
// Hand calculations (tests/soil/reference/sand_rock_hand_calcs.py): a 24 in pile in weak rock
// from the ground line, qu = 1000 psi (c = 500 psi), RQD = 50 % (alpha_r = 1 - 50 * 2/300 =
// 0.6667), Er = 1.0E5 psi, krm = 0.0005, gamma = 0.0361 lb/in^3. In the first layer
// ca = 0.5 * (mean qu above) = 500 psi. yrm = krm b = 0.012 in.
//   xr = 48 in <= 3b: pur = 2 ca (b + 1.4 xr) alpha_r = 60800, Kir = (100 + 400 xr/3b) Er =
//                     3.6667E7, yA = ((0.5 pur / yrm^0.25) / Kir)^(4/3) = 3.40206E-4 in
//   xr = 72 in = 3b (plus 1.0E-8): pur = 2 ca 5.2 b alpha_r = 83200, Kir = 500 Er

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

const SoilRow kRock{.gamma = 0.0361, .c = 1000.0, .er = 1.0e5, .e50 = 0.0005, .rqd = 50.0};

DispatchState& RockPile(testing::SoilRun& run, const std::vector<model::SoilLayer>& layers) {
  testing::SetLoading(run, 1, true);
  return testing::PileInLayers(run, 480.0, 20, 24.0, layers);
}

TEST(WeakRock, InitialLineThenFourthRootCurveUpToPur) {
  struct Case {
    const char* what;
    int32_t node;  // every 24 in from the ground line (node 1)
    double y, p;
  };
  const Case cases[] = {
      {"initial line Kir y", 3, 0.0001701031851, 6237.11678739},
      {"fourth root", 3, 0.01, 29045.4601713},
      {"fourth root, further", 3, 0.1, 51650.9437778},
      {"pur", 3, 10.0, 60799.9985103},
      {"three widths into the rock", 4, 0.1, 70680.2371374},
      {"below three widths", 5, 0.01, 39746.4182166},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    RockPile(run, {Layer(kWeakRock, 0.0, 600.0, kRock, kRock)});
    EXPECT_NEAR(testing::ResistanceAt(run, c.node, c.y), c.p, 1e-8 * c.p);
  }
}

TEST(WeakRock, AtThreeWidthsBothFormsOfPurAgree) {
  const double alpha_r = 1.0 - 50.0 * 2.0 / 300.0;
  const double shallow = 2.0 * 500.0 * (24.0 + 1.4 * 72.0) * alpha_r;
  const double deep = 2.0 * 500.0 * 5.2 * 24.0 * alpha_r;
  EXPECT_NEAR(shallow, deep, 1e-9 * deep);
  testing::SoilRun run;
  RockPile(run, {Layer(kWeakRock, 0.0, 600.0, kRock, kRock)});
  EXPECT_NEAR(testing::ResistanceAt(run, 4, 10.0), deep, 1e-7 * deep);
}

TEST(WeakRock, ModulusIsKirOnTheInitialLineWithoutMultipliers) {
  testing::SoilRun run;
  DispatchState& s = RockPile(run, {Layer(kWeakRock, 0.0, 600.0, kRock, kRock)});
  s.pile.p_multiplier = 0.5;
  s.pile.y_multiplier = 2.0;
  ASSERT_EQ(testing::DispatchAt(run, 0.0001701031851), 0);
  EXPECT_NEAR(s.node_secant_modulus[3], (100.0 + 400.0 * 48.0 / 72.0) * 1.0e5, 1.0);
  ASSERT_EQ(testing::DispatchAt(run, 0.01), 0);
  EXPECT_NEAR(s.node_secant_modulus[3], 29045.4601713 * 0.5 / (0.01 * 2.0), 1e-4);
  // MinDeflection is left at 2.0E-5 b; the number of cycles, 0, is raised to 1.
  EXPECT_DOUBLE_EQ(s.carry.min_deflection, double(2.0e-5f) * 24.0);
  EXPECT_EQ(run.model.control.current.cycles, 1.0);
}

TEST(WeakRock, LowerLayerTakesTheRunningMeanStrengthAndTheDepthInTheRock) {
  // Under 48 in of sand: qu grows from 1000 psi at X = 48 to 2104 psi at X = 600 (2 psi/in).
  // At X = 96: ca = mean of c over 48..96 = c(72) = 524 psi, xr = 48 in:
  // pur = 2 * 524 * (24 + 1.4 * 48) * alpha_r = 63718.40.
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  SoilRow bottom = kRock;
  bottom.c = 2104.0;
  testing::SoilRun run;
  RockPile(run,
           {Layer(kSand, 0.0, 48.0, sand, sand), Layer(kWeakRock, 48.0, 600.0, kRock, bottom)});
  EXPECT_NEAR(testing::ResistanceAt(run, 5, 100.0), 63718.3984387698, 1e-6);
}

TEST(WeakRock, LayerResistanceSumCountsEveryIncrementTwice) {
  // Rock from 0 to 60 in: nodes at 24 and 48 in (the ground-line node has none), the last with a
  // 12 in tail: 2 * 24 * pur(24) + 2 * 24 * pur(48) + 2 * 12 * pur(48).
  testing::SoilRun run;
  DispatchState& s = RockPile(run, {Layer(kWeakRock, 0.0, 60.0, kRock, kRock),
                                    Layer(kWeakRock, 60.0, 600.0, kRock, kRock)});
  ASSERT_EQ(testing::DispatchAt(run, 0.01), 0);
  EXPECT_NEAR(s.layer_resistance_sum[1], 6220799.852561384, 1e-5);
}

constexpr const char* kZeroStrengthWarning =
    "\n"
    "       --------------------WARNING----------------------\n"
    "       THE UNIAXIAL COMPRESION STRENGTH IS 0 FOR WEAK ROCK \n"
    "       ACCORDING TO THE INPUT DATA.\n"
    "       PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n";

TEST(WeakRock, ZeroStrengthStopsWithStatus21) {
  KORVA_REQUIRE_LAYOUTS();
  // Without krm as well the strength is reported: its status 21 comes first.
  for (double krm : {0.0005, 0.0}) {
    SCOPED_TRACE(krm);
    SoilRow none = kRock;
    none.c = 0.0;
    none.e50 = krm;
    testing::SoilRun run;
    RockPile(run, {Layer(kWeakRock, 0.0, 600.0, none, none)});
    EXPECT_EQ(testing::DispatchAt(run, 0.01), run::kStatusWeakRockZeroStrength);
    EXPECT_EQ(run.output_report.Text(), kZeroStrengthWarning);
    EXPECT_EQ(run.runtime.Text(), kZeroStrengthWarning);
  }
}

TEST(WeakRock, ZeroStrengthAtTheFirstNodeOfTheLayerGivesNoResistanceThere) {
  // Under a sand (whose strength is absent) the rock's first node has qu = 0: no warning there,
  // and no resistance, also when the node does not move (no 0/0 modulus).
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  SoilRow top = kRock;
  top.c = 0.0;
  testing::SoilRun run;
  DispatchState& s = RockPile(
      run, {Layer(kSand, 0.0, 48.0, sand, sand), Layer(kWeakRock, 48.0, 600.0, top, kRock)});
  for (double y : {0.0, 0.01}) {
    SCOPED_TRACE(y);
    ASSERT_EQ(testing::DispatchAt(run, y), 0);
    EXPECT_EQ(s.node_secant_modulus[3], 0.0);
    EXPECT_GT(s.node_secant_modulus[4], 0.0);
  }
  EXPECT_EQ(run.output_report.Text(), "");
}

TEST(WeakRock, NoKrmMeansNoCurve) {
  SoilRow no_krm = kRock;
  no_krm.e50 = 0.0;
  testing::SoilRun run;
  RockPile(run, {Layer(kWeakRock, 0.0, 600.0, no_krm, no_krm)});
  EXPECT_EQ(testing::DispatchAt(run, 0.01), run::kStatusClayCurveUndefined);
}

// A 24 in pile under a 120 in cap embedded 24 in (cap option 1), its head 24 in above the ground
// line, in one layer of rock of the given type.
DispatchState& PileUnderEmbeddedCapInRock(testing::SoilRun& run, const model::SoilLayer& layer) {
  testing::SetLoading(run, 1, true);
  run.model.control.cap_embedded = 1;
  run.model.cap.width_zz = 120.0;
  return testing::PileInLayers(run, 480.0, 20, 24.0, {layer}, 24.0, -24.0);
}

// Weak rock and vuggy limestone over the same 600 in.
std::vector<model::SoilLayer> BothRocks() {
  const SoilRow limestone{.gamma = 0.0361, .c = 2000.0};
  return {Layer(kWeakRock, 0.0, 600.0, kRock, kRock),
          Layer(kVuggyLimestone, 0.0, 600.0, limestone, limestone)};
}

TEST(WeakRock, RockHasNoCapLevelCurve) {
  // Vuggy limestone and weak rock run one pass: an embedded cap gets no resistance from them.
  for (const model::SoilLayer& layer : BothRocks()) {
    SCOPED_TRACE(layer.soil_type);
    testing::SoilRun run;
    DispatchState& s = PileUnderEmbeddedCapInRock(run, layer);
    s.cap_deflection = 0.01;
    ASSERT_EQ(testing::DispatchAt(run, 0.01), 0);
    EXPECT_EQ(s.cap_level_resistance, 0.0);
    EXPECT_GT(s.node_secant_modulus[1], 0.0);  // the head node has its soil all the same
  }
}

TEST(WeakRock, PrintedAtCapLevelTheRocksGiveThePileCurve) {
  // A curve requested above the base of an embedded cap (cap option 1) in rock: the rocks have no
  // cap-level curve, so the pile's own curve at that depth is printed (pile width 24 in), and the
  // points the report and the plot output file announce are there.
  KORVA_REQUIRE_LAYOUTS();
  for (const model::SoilLayer& layer : BothRocks()) {
    SCOPED_TRACE(layer.soil_type);
    testing::SoilRun run;
    PileUnderEmbeddedCapInRock(run, layer);
    // X = 12 in: 12 in below the ground line, above the cap base at 24 in.
    const testing::PrintedCurve c = testing::PrintCurveAt(run, 12.0, {0.001, 0.01});
    EXPECT_EQ(c.status, 0);
    const auto lines = testing::Lines(c.report);
    ASSERT_GE(lines.size(), 4u) << c.report;
    EXPECT_NE(c.report.find("    24.000"), std::string::npos) << c.report;
    EXPECT_EQ(testing::Lines(c.plot).size(), 3u) << c.plot;  // the depth line and two points
  }
}

TEST(WeakRock, PrintedCurveBlock) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  RockPile(run, {Layer(kWeakRock, 0.0, 600.0, kRock, kRock)});
  const testing::PrintedCurve c = testing::PrintCurveAt(run, 48.0, {0.01, 0.1});
  EXPECT_EQ(c.status, 0);
  // z, b, c, pur, gamma, krm
  EXPECT_EQ(c.report,
            "\n"
            "\n"
            "              DEPTH     DIAM       C         PU    GAMMA AVG      E50\n"
            "                IN       IN    LBS/IN**2 LBS/IN    LBS/IN**3\n"
            "               48.00    24.000  0.50E+03  0.61E+05  0.36E-01   0.500E-03\n"
            "                                     Y                   P\n"
            "                                     IN                LBS/IN\n"
            "                                0.100E-01           0.290E+05\n"
            "                                0.100E+00           0.517E+05\n");
  const auto plot = testing::Lines(c.plot);
  ASSERT_EQ(plot.size(), 3u);
  EXPECT_EQ(plot[0], "   48.000000000000000     ");
}

}  // namespace
}  // namespace korva::soil
