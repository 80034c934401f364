// p-y curves given by the user: one curve, a set along the pile, a soil layer of type 5, and
// piles that take all their curves from the input.

#include "soil/user_py_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;

model::UserPyCurve Curve(double x, std::vector<std::pair<double, double>> py) {
  model::UserPyCurve c;
  c.x = x;
  for (auto [p, y] : py) c.points.push_back({p, y});
  return c;
}

TEST(UserCurveResistance, LinearBetweenPointsFirstSegmentExtendedLastPointHeld) {
  const model::UserPyCurve curve = Curve(0.0, {{100.0, 0.5}, {150.0, 1.0}, {160.0, 2.0}});
  struct Case {
    double y, p;
  };
  const Case cases[] = {
      {0.5, 100.0}, {0.75, 125.0}, {1.0, 150.0},
      {1.5, 155.0}, {2.0, 160.0},  {5.0, 160.0},  // beyond the last point: its p
      {0.25, 75.0}, {0.0, 50.0},  // below the first point: the first segment extended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_DOUBLE_EQ(UserCurveResistance(curve, c.y), c.p);
  }
  // A curve through the origin keeps the digits of a deflection next to 0: the secant there is
  // the slope of the first segment.
  const model::UserPyCurve through_origin = Curve(0.0, {{0.0, 0.0}, {300.0, 0.7}});
  EXPECT_NEAR(UserCurveResistance(through_origin, 1.0e-14) / 1.0e-14, 300.0 / 0.7, 1e-9);
  // One point: its p everywhere. Two points at the same deflection: the step is taken at once.
  EXPECT_EQ(UserCurveResistance(Curve(0.0, {{42.0, 1.0}}), 0.3), 42.0);
  EXPECT_EQ(UserCurveResistance(Curve(0.0, {{10.0, 1.0}, {20.0, 1.0}}), 0.5), 10.0);
}

// Curves at X = 0, 100 and 200 in whose resistances at a given y are in the ratio 1 : 4 : 10,
// each with its ultimate (last p) at 1 in.
model::UserPySet ThreeCurves() {
  model::UserPySet set;
  set.curves = {Curve(0.0, {{0.0, 0.0}, {100.0, 0.5}, {150.0, 1.0}}),
                Curve(100.0, {{0.0, 0.0}, {400.0, 0.5}, {600.0, 1.0}}),
                Curve(200.0, {{0.0, 0.0}, {1000.0, 0.5}, {1500.0, 1.0}})};
  return set;
}

TEST(UserPySet, CurvesAroundTheNodeAreInterpolatedInX) {
  const model::UserPySet set = ThreeCurves();
  struct Case {
    const char* what;
    double x, y, pm, ym;
    bool reaches;
    double modulus, ultimate;
  };
  const Case cases[] = {
      // At y = 0.25: moduli 200, 800 and 2000 at X = 0, 100, 200.
      {"at a curve", 100.0, 0.25, 1.0, 1.0, true, 800.0, 600.0},
      {"halfway", 50.0, 0.25, 1.0, 1.0, true, 500.0, 375.0},
      {"a quarter of the way", 125.0, 0.25, 1.0, 1.0, true, 1100.0, 825.0},
      {"with multipliers", 150.0, 0.25, 0.5, 2.0, true, 1400.0 * 0.5 / 2.0, 1050.0},
      // Above the shallowest curve the first two are extended, but never below 0.
      {"slightly above", -10.0, 0.25, 1.0, 1.0, true, 140.0, 105.0},
      {"far above", -100.0, 0.25, 1.0, 1.0, true, 0.0, 0.0},
      // Below the deepest curve: not reached; the deepest curve stands in.
      {"below the set", 250.0, 0.25, 1.0, 1.0, false, 2000.0, 1500.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UserSetValue v = EvaluateUserPySet(set, c.x, c.y, c.pm, c.ym);
    EXPECT_EQ(v.reaches, c.reaches);
    EXPECT_NEAR(v.modulus, c.modulus, 1e-9);
    EXPECT_NEAR(v.ultimate, c.ultimate, 1e-9);
    EXPECT_NEAR(v.resistance, v.modulus * c.y * c.ym / c.pm, 1e-9);
  }
  // A set of one curve serves the nodes at and above it.
  model::UserPySet one;
  one.curves = {Curve(100.0, {{0.0, 0.0}, {400.0, 0.5}})};
  EXPECT_TRUE(EvaluateUserPySet(one, 60.0, 0.25, 1.0, 1.0).reaches);
  EXPECT_DOUBLE_EQ(EvaluateUserPySet(one, 60.0, 0.25, 1.0, 1.0).modulus, 800.0);
  EXPECT_FALSE(EvaluateUserPySet(one, 140.0, 0.25, 1.0, 1.0).reaches);
  EXPECT_FALSE(EvaluateUserPySet(model::UserPySet{}, 0.0, 0.25, 1.0, 1.0).reaches);
}

// Pile 1: 300 in long in 6 increments (nodes every 50 in from X = 0), P-Y CURVE reference
// `reference`, the set of three curves.
DispatchState& PileOnCurves(testing::SoilRun& run, int32_t user_switch, int32_t reference,
                            const std::vector<model::SoilLayer>& layers) {
  testing::SetLoading(run, 1, true);
  run.model.control.user_py_curves = user_switch;
  run.model.user_py_sets = {ThreeCurves()};
  testing::AddUniformProperty(run.model, 300.0, 6, 24.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  run.model.pile_groups[0].py_curve = reference;
  run.model.soil_layers = layers;
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  return s;
}

TEST(UserCurveLayer, NodesTakeTheInterpolatedModuliAndTheLayerTheirUltimates) {
  KORVA_REQUIRE_LAYOUTS();
  // A layer of type 5 from 0 to 180 in over a soft clay: nodes at 0, 50, 100 and 150 in. The
  // pile's reference is negative (its layers give the curves), the set is |-1| = 1.
  const testing::SoilRow clay{.gamma = 0.0361, .c = 5.0, .e50 = 0.01};
  testing::SoilRun run;
  DispatchState& s = PileOnCurves(
      run, 1, -1,
      {Layer(kUserCurves, 0.0, 180.0, {}, {}), Layer(kSoftClay, 180.0, 400.0, clay, clay)});
  ASSERT_EQ(testing::DispatchAt(run, 0.25), 0);
  EXPECT_EQ(s.node_secant_modulus[1], 0.0);  // the ground line
  EXPECT_NEAR(s.node_secant_modulus[2], 500.0, 1e-9);
  EXPECT_NEAR(s.node_secant_modulus[3], 800.0, 1e-9);
  EXPECT_NEAR(s.node_secant_modulus[4], 1400.0, 1e-9);
  // h times the interpolated ultimate of every node: 50 (150 + 375 + 600 + 1050).
  EXPECT_NEAR(s.layer_resistance_sum[1], 50.0 * (150.0 + 375.0 + 600.0 + 1050.0), 1e-9);
  EXPECT_EQ(run.output_report.Text(), "");
}

TEST(UserCurveLayer, NodesBelowTheDeepestCurveTakeItAndTheReportSaysSo) {
  KORVA_REQUIRE_LAYOUTS();
  // The layer reaches the tip (300 in); the curves end at 200 in: nodes at 250 and 300 in take
  // the deepest curve, and the message is written once for the layer.
  testing::SoilRun run;
  DispatchState& s = PileOnCurves(run, 0, 1, {Layer(kUserCurves, 0.0, 400.0, {}, {})});
  ASSERT_EQ(testing::DispatchAt(run, 0.25), 0);
  EXPECT_NEAR(s.node_secant_modulus[5], 2000.0, 1e-9);  // X = 200: the deepest curve
  EXPECT_NEAR(s.node_secant_modulus[6], 2000.0, 1e-9);
  EXPECT_NEAR(s.node_secant_modulus[7], 2000.0, 1e-9);
  EXPECT_EQ(run.output_report.Text(), "\n\n     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE\n");
}

TEST(UserCurveLayer, EmbeddedCapTakesTheCurvesJustAboveThePileHead) {
  // Head at X = 100 in, cap option 1: the cap-level curve lies at 0.99 X(head) = 99 in, between
  // the curves at 0 and 100 in, at the head node's deflection 0.25 in:
  // p = 0.25 (200 + 0.99 (800 - 200)) = 198.5 lb/in (0.99 in single precision).
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  run.model.control.cap_embedded = 1;
  model::UserPySet set = ThreeCurves();
  set.curves.push_back(Curve(500.0, {{0.0, 0.0}, {2000.0, 0.5}, {3000.0, 1.0}}));
  run.model.user_py_sets = {set};
  testing::AddUniformProperty(run.model, 300.0, 6, 24.0);
  testing::AddPile(run.model, 1, 100.0, 0.0);
  run.model.pile_groups[0].py_curve = -1;
  run.model.soil_layers = {Layer(kUserCurves, 0.0, 500.0, {}, {})};
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  s.cap_deflection = 5.0;  // the cap's own deflection: not used by a layer of user curves
  ASSERT_EQ(testing::DispatchAt(run, 0.25), 0);
  EXPECT_NEAR(s.cap_level_resistance, 0.25 * (200.0 + double(0.99f) * 600.0), 1e-9);
  // The pass over the layer's nodes follows: the head node lies at the ground line (no soil),
  // the node at X = 150 takes the mean of the curves at 100 and 200 in.
  EXPECT_EQ(s.node_secant_modulus[1], 0.0);
  EXPECT_NEAR(s.node_secant_modulus[2], 1400.0, 1e-9);
}

TEST(InputCurvePile, EveryNodeTakesItsModulusFromTheSet) {
  testing::SoilRun run;
  DispatchState& s = PileOnCurves(run, 1, 1, {Layer(kSoftClay, 0.0, 10.0, {}, {})});
  // The set must reach the tip: a fourth curve at 300 in.
  run.model.user_py_sets[0].curves.push_back(
      Curve(300.0, {{0.0, 0.0}, {2000.0, 0.5}, {3000.0, 1.0}}));
  for (int32_t j = 1; j <= s.nn; ++j) s.node_deflection[j] = 0.25;
  s.node_deflection[3] = -0.25;  // the sign of a deflection does not matter
  EXPECT_TRUE(ComputeInputCurveModuli(run));
  const double expected[] = {200.0, 500.0, 800.0, 1400.0, 2000.0, 3000.0, 4000.0};
  for (int32_t j = 1; j <= 7; ++j) EXPECT_NEAR(s.node_secant_modulus[j], expected[j - 1], 1e-9);
  // At rest the deflection is raised to MinDeflection: the slope of the first segment.
  for (int32_t j = 1; j <= s.nn; ++j) s.node_deflection[j] = 0.0;
  EXPECT_TRUE(ComputeInputCurveModuli(run));
  EXPECT_NEAR(s.node_secant_modulus[3], 800.0, 1e-6);
}

TEST(InputCurvePile, NodesAboveXZeroHaveNoSoilAndTheCapLevelCurveGivesTheCapResistance) {
  testing::SoilRun run;
  testing::SetLoading(run, 1, true);
  run.model.control.user_py_curves = 1;
  run.model.control.cap_embedded = 1;
  model::UserPySet set = ThreeCurves();
  set.curves.push_back(Curve(300.0, {{0.0, 0.0}, {2000.0, 0.5}, {3000.0, 1.0}}));
  set.curves.push_back(Curve(500.0, {{0.0, 0.0}, {2000.0, 0.5}, {3000.0, 1.0}}));
  run.model.user_py_sets = {set};
  testing::AddUniformProperty(run.model, 300.0, 6, 24.0);
  testing::AddPile(run.model, 1, -100.0, 0.0);  // head 100 in above X = 0
  run.model.pile_groups[0].py_curve = 1;
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  for (int32_t j = 1; j <= s.nn; ++j) s.node_deflection[j] = 0.25;
  s.cap_deflection = 0.25;
  EXPECT_TRUE(ComputeInputCurveModuli(run));
  EXPECT_EQ(s.node_secant_modulus[1], 0.0);  // X = -100
  EXPECT_EQ(s.node_secant_modulus[2], 0.0);  // X = -50
  EXPECT_NEAR(s.node_secant_modulus[3], 200.0, 1e-9);
  // The cap curve is taken at 0.99 X(head) = -99 in, above X = 0: no resistance.
  EXPECT_EQ(s.cap_level_resistance, 0.0);
  // With the head below X = 0 the cap curve lies in the set: at 0.99 * 100 = 99 in,
  // p = 0.25 (200 + 0.99 * 600) = 198.5 lb/in.
  run.model.pile_groups[0].cor_x = 100.0;
  s.pile = PileSoilContextFor(run, 1);
  AssignNodesToLayers(run);
  EXPECT_TRUE(ComputeInputCurveModuli(run));
  EXPECT_NEAR(s.cap_level_resistance, 0.25 * (200.0 + double(0.99f) * 600.0), 1e-6);
}

TEST(InputCurvePile, CurvesEndingAboveTheTipStopTheEvaluationWithTheFailureFlag) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  DispatchState& s = PileOnCurves(run, 1, 1, {});
  for (int32_t j = 1; j <= s.nn; ++j) {
    s.node_deflection[j] = 0.25;
    s.node_secant_modulus[j] = -1.0;  // left over from another pile
  }
  EXPECT_FALSE(ComputeInputCurveModuli(run));

  EXPECT_EQ(run.output_report.Text(), "\n\n  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE\n");
  // Nodes down to the deepest curve were served; the rest get no soil.
  EXPECT_NEAR(s.node_secant_modulus[5], 2000.0, 1e-9);
  EXPECT_EQ(s.node_secant_modulus[6], 0.0);
  EXPECT_EQ(s.node_secant_modulus[7], 0.0);
}

}  // namespace
}  // namespace korva::soil
