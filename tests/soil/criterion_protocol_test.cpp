// The frame the criteria run in: equivalent depth of lower layers, the first-layer rule, the
// cap-level pass, PrintMode, skipped layers, statuses and the running average strength. The soft
// clay serves as the criterion: pile 12 wide, c = 2, gamma' = 0.036, E50 = 0.02.

#include "soil/criterion_protocol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "soil/equivalent_depth.h"
#include "soil_test_model.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

const SoilRow kClay{0.036, 2.0, 0, 0, 0, 0.02};

// Soft clay pu at depth zz for width b: b c min(3 + gamma zz / c + 0.5 zz / b, 9).
double Pu(double zz, double b = 12.0) {
  return b * 2.0 * std::min(3.0 + 0.036 * zz / 2.0 + 0.5 * zz / b, 9.0);
}
// Soft clay p at y (static, y below 8 y50), y50 = 2.5 * 0.02 * b.
double P(double zz, double y, double b = 12.0) {
  const double y50 = 0.05 * b;
  return y <= 8 * y50 ? 0.5 * Pu(zz, b) * std::cbrt(y / y50) : Pu(zz, b);
}

// Pile 1 (12 wide, 96 long, nodes every 24 from the head at X = 0) with GROUND `ground`, in soft
// clay layers between the given X.
DispatchState& Clay(testing::SoilRun& run, const std::vector<double>& boundaries, double ground = 0.0) {
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  testing::AddPile(run.model, 1, 0.0, ground);
  for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
    run.model.soil_layers.push_back(
        Layer(kSoftClay, boundaries[i], boundaries[i + 1], kClay, kClay));
  }
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  return s;
}

TEST(CriterionProtocol, ALowerLayerUsesTheEquivalentDepthOfItsTop) {
  testing::SoilRun run;
  DispatchState& s = Clay(run, {0, 48, 100});
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  // Layer 1 gathered h pu at its one node below the ground line (z = 24).
  const double s1 = 24.0 * Pu(24.0);
  EXPECT_NEAR(s.layer_resistance_sum[1], s1, 1e-9);
  const double zeq = EquivalentDepthSoftClay(s1, 12.0, 2.0, 0.036, true);
  EXPECT_NEAR(s.carry.equivalent_depth[2], zeq, 1e-12);
  EXPECT_LT(zeq, 48.0);  // the rectangle sum falls short of the first layer's thickness
  EXPECT_NEAR(s.node_secant_modulus[3], P(zeq, 0.3) / 0.3, 1e-9);         // zz = 0 + zeq
  EXPECT_NEAR(s.node_secant_modulus[4], P(24.0 + zeq, 0.3) / 0.3, 1e-9);  // zz = 24 + zeq
  EXPECT_NEAR(s.layer_resistance_sum[2], 24.0 * (Pu(zeq) + Pu(24 + zeq) + Pu(48 + zeq)), 1e-9);

  // Once known, the pile keeps it for the rest of the run.
  s.carry.equivalent_depth[2] = 5.0;
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_NEAR(s.node_secant_modulus[4], P(29.0, 0.3) / 0.3, 1e-9);
}

TEST(CriterionProtocol, PrintingDoesNotComputeTheEquivalentDepth) {
  testing::SoilRun run;
  DispatchState& s = Clay(run, {0, 48, 100});
  run.model.control.KPYOP = 1;
  const double ys[] = {0.3};
  SetUpPrintNode(run, PileSoilContextFor(run, 1), 72.0, ys);
  ASSERT_EQ(ComputeLayerSoilModuli(run), 0);
  EXPECT_EQ(s.carry.equivalent_depth[2], 0.0);
  // zz = 72 - 48 + 0: the printed p is that of depth 24.
  EXPECT_NE(run.output_report.Text().find(text::Format("(1X,20X,2F20.3)", 0.3, P(24.0, 0.3))),
            std::string::npos);
}

TEST(CriterionProtocol, SoilAboveTheHeadCountsThroughTheFirstLayerRule) {
  // Layer 1 lies between the ground line (X = -20) and the pile head (X = 0) and holds no node;
  // the first layer ends at X = 0, so a lower layer's zz is raised by -GS = 20.
  testing::SoilRun run;
  DispatchState& s = Clay(run, {-20, 0, 100}, -20.0);
  EXPECT_EQ(s.jf[1], 0);
  EXPECT_EQ(s.jf[2], 1);
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_EQ(s.carry.equivalent_depth[2], 0.0);  // nothing gathered above at its first node
  // Node 1: z = 20 below the ground line, zz = 0 - 0 + 0 + 20.
  EXPECT_NEAR(s.node_secant_modulus[1], P(20.0, 0.3) / 0.3, 1e-9);
  EXPECT_NEAR(s.node_secant_modulus[2], P(44.0, 0.3) / 0.3, 1e-9);
  // From the second node on, the first layer is given -0.5 pu GS (pu of that node).
  EXPECT_NEAR(s.layer_resistance_sum[1], 10.0 * Pu(44.0), 1e-9);
  EXPECT_NEAR(s.gs, -20.0, 0.0);
}

TEST(CriterionProtocol, APrintedCurveMeasuresFromTheGroundLineOfItsOwnPile) {
  // Layer 1 ends at X = 0, so a lower layer's zz is reduced by GS. Pile 1 has its ground line at
  // X = -20, pile 2 at X = -10. After pile 2 was analysed, a curve of pile 1 printed with
  // KPYOP = -1 (p-y curves only) still measures from pile 1's ground line:
  // zz = 24 - 0 + 0 + 20 = 44 (the GS of pile 2 would give 34).
  testing::SoilRun run;
  DispatchState& s = Clay(run, {-20, 0, 100}, -20.0);
  testing::AddPile(run.model, 1, 0.0, -10.0);
  s.pile = PileSoilContextFor(run, 2);
  AssignNodesToLayers(run);
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_EQ(s.gs, -10.0);

  run.model.control.KPYOP = -1;
  const double ys[] = {0.3};
  SetUpPrintNode(run, PileSoilContextFor(run, 1), 24.0, ys);
  ASSERT_EQ(ComputeLayerSoilModuli(run), 0);
  EXPECT_EQ(s.gs, -20.0);
  const std::string& out = run.output_report.Text();
  EXPECT_NE(out.find(text::Format("(1X,20X,2F20.3)", 0.3, P(44.0, 0.3))), std::string::npos) << out;
}

TEST(CriterionProtocol, TheCapLevelPassGivesTheResistanceOnTheCap) {
  testing::SoilRun run;
  run.model.control.cap_embedded = 1;
  run.model.cap.width_zz = 60.0;
  DispatchState& s = Clay(run, {-20, 100}, -20.0);
  s.cap_deflection = 0.3;
  ASSERT_EQ(testing::ModuliAt(run, 0.6), 0);
  // The cap base is 20 below the ground line: the soft clay with the cap width 60, at the cap's
  // deflection, no multipliers.
  EXPECT_NEAR(s.cap_level_resistance, P(20.0, 0.3, 60.0), 1e-9);
  // The head node itself keeps the pile's curve.
  EXPECT_NEAR(s.node_secant_modulus[1], P(20.0, 0.6) / 0.6, 1e-9);
  EXPECT_NEAR(s.layer_resistance_sum[1], 24.0 * (Pu(20) + Pu(44) + Pu(68) + Pu(92) + Pu(116)),
              1e-9);

  // A lower layer that does not hold the head runs no cap-level pass.
  testing::SoilRun two;
  two.model.control.cap_embedded = 1;
  two.model.cap.width_zz = 60.0;
  DispatchState& t = Clay(two, {-20, 30, 100}, -20.0);
  t.cap_deflection = 0.3;
  ASSERT_EQ(testing::ModuliAt(two, 0.6), 0);
  EXPECT_NEAR(t.cap_level_resistance, P(20.0, 0.3, 60.0), 1e-9);
}

TEST(CriterionProtocol, AnEmbeddedCapWithoutAWidthStopsWithAMessage) {
  testing::SoilRun run;
  run.model.control.cap_embedded = 1;  // but no cap dimensions given
  Clay(run, {-20, 100}, -20.0);
  EXPECT_EQ(testing::ModuliAt(run, 0.6), run::kStatusClayCurveUndefined);
  EXPECT_NE(run.output_report.Text().find("AND THE CAP WIDTH IS  0.0000E+00"), std::string::npos)
      << run.output_report.Text();
}

TEST(CriterionProtocol, PrintingAtCapLevelUsesTheCapAndSkipsTheOrdinaryCurve) {
  struct Case {
    double depth;
    const char* diam;  // the DIAM column of the value line
    double pm;         // multiplier applied to the printed p
  };
  const Case cases[] = {
      {-5.0, "60.000", 1.0},  // z = 15, above the cap base at 20: the cap-level curve only
      {24.0, "12.000", 0.5},  // z = 44: the ordinary curve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    testing::SoilRun run;
    run.model.control.cap_embedded = 1;
    run.model.control.KPYOP = 1;
    run.model.cap.width_zz = 60.0;
    Clay(run, {-20, 100}, -20.0);
    PileSoilContext pile = PileSoilContextFor(run, 1);
    pile.p_multiplier = 0.5;
    const double ys[] = {0.3};
    SetUpPrintNode(run, pile, c.depth, ys);
    ASSERT_EQ(ComputeLayerSoilModuli(run), 0);
    const std::string& out = run.output_report.Text();
    EXPECT_EQ(out.find("DEPTH BELOW GS"), out.rfind("DEPTH BELOW GS"));  // one block
    EXPECT_NE(out.find(c.diam), std::string::npos) << out;
    const double z = c.depth + 20.0;
    const double b = c.depth < 0 ? 60.0 : 12.0;
    EXPECT_NE(out.find(text::Format("(1X,20X,2F20.3)", 0.3, c.pm * P(z, 0.3, b))),
              std::string::npos)
        << out;
  }
}

TEST(CriterionProtocol, ALayerHoldingOnlyTheTipIsSkippedInTheAnalysis) {
  // A sand without subgrade modulus (no resistance) starts exactly at the tip: the analysis does
  // not run it.
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  run.model.soil_layers.push_back(Layer(kSoftClay, 0.0, 96.0, kClay, kClay));
  run.model.soil_layers.push_back(Layer(kSand, 96.0, 200.0, {}, {}));
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  EXPECT_EQ(s.jf[2], 5);
  EXPECT_EQ(s.jl[2], 5);
  EXPECT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_NEAR(s.node_secant_modulus[5], P(96.0, 0.3) / 0.3, 1e-9);
  run.model.control.KPYOP = 1;  // outside the analysis the tip layer runs
  EXPECT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_EQ(s.node_secant_modulus[5], 0.0);
}

TEST(CriterionProtocol, AStatusEndsItsCriterionButNotTheOtherLayers) {
  testing::SoilRun run;
  DispatchState& s = Clay(run, {0, 48, 100});
  s.node_x[2] = 150.0;  // below the strength profile
  EXPECT_EQ(testing::ModuliAt(run, 0.3), run::kStatusBelowStrengthProfile);
  EXPECT_NE(run.output_report.Text().find("THE INPUT STRENGTH CURVE"), std::string::npos);
  EXPECT_EQ(s.node_secant_modulus[2], 0.0);
  EXPECT_GT(s.node_secant_modulus[4], 0.0);
}

TEST(CriterionProtocol, NoModulusLeaksFromAnEarlierPile) {
  testing::SoilRun run;
  DispatchState& s = Clay(run, {0, 100});
  testing::AddPile(run.model, 1, -48.0, 0.0);  // pile 2: head 48 above the profile
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_GT(s.node_secant_modulus[2], 0.0);
  s.pile = PileSoilContextFor(run, 2);
  s.pile.ground = 48.0;  // its ground line at the top of the profile
  AssignNodesToLayers(run);
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  EXPECT_EQ(s.node_secant_modulus[1], 0.0);
  EXPECT_EQ(s.node_secant_modulus[2], 0.0);
  EXPECT_NEAR(s.node_secant_modulus[4], P(24.0, 0.3) / 0.3, 1e-9);
}

TEST(CriterionProtocol, MinDeflectionIsTheRunsValue) {
  testing::SoilRun run;
  DispatchState& s = Clay(run, {0, 100});
  s.carry.min_deflection = 0.5;  // as a weak-rock layer above may have left it
  ASSERT_EQ(testing::ModuliAt(run, 0.3), 0);
  const double y50 = 0.6;
  EXPECT_NEAR(s.node_secant_modulus[2], 0.5 * Pu(24) * std::pow(y50 / 0.5, 2.0 / 3.0) / y50, 1e-9);
}

TEST(AverageStrength, RunningMeanOverTheNodesOfALowerLayer) {
  testing::SoilRun run;
  Clay(run, {0, 48, 100});
  DispatchState& s = run.dispatch;
  run::MessageLog log;
  CriterionEnv env{run.model, run.State<SoilProfile>(), s, run.State<pile::SectionTable>(), log};
  NodeSite site;
  site.layer = 2;
  const double c[] = {0.0, 0.0, 0.0, 4.0, 6.0, 11.0};  // strength at nodes 3, 4, 5
  double ca[6] = {};
  for (int j = 3; j <= 5; ++j) {
    site.node = j;
    site.x = s.node_x[j];
    site.first_evaluated = j == 3;
    ca[j] = AverageStrength(env, site, c[j]);
  }
  EXPECT_EQ(ca[3], 4.0);
  EXPECT_DOUBLE_EQ(ca[4], 24.0 * (4.0 + 6.0) / 2.0 / 24.0);
  EXPECT_DOUBLE_EQ(ca[5], (24.0 * 5.0 + 24.0 * 8.5) / 48.0);
  // The first layer uses the average from the top of the profile; printing a lower layer, the
  // mean of its top strength and the node's.
  site.layer = 1;
  site.x = 24.0;
  EXPECT_DOUBLE_EQ(AverageStrength(env, site, 99.0), 2.0);
  env.print = true;
  site.layer = 2;
  EXPECT_DOUBLE_EQ(AverageStrength(env, site, 6.0), (2.0 + 6.0) / 2.0);
  EXPECT_DOUBLE_EQ(AverageStrength(env, site, 6.0, 0.5), (1.0 + 6.0) / 2.0);
}

}  // namespace
}  // namespace korva::soil
