// One evaluation of one pile is a function of its context and its workspace: piles evaluated in
// any order, in one workspace or in several, give each the results it gives alone; the values the
// p-y rules carry from one evaluation to the next (MinDeflection, the number of cycles) come in
// and go out explicitly; the multipliers are the caller's; warnings come back in the order they
// arose.

#include <gtest/gtest.h>

#include <string>

#include "lateral_test_model.h"
#include "pile/pile_workspace.h"
#include "soil/soil_profile.h"
#include "soil/user_py_curves.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

// Every value a caller reads of an evaluation: head forces, status, flags, carried values, the
// node results and the messages.
void ExpectSameEvaluation(const LateralResult& a, const LateralPileState& sa,
                          const LateralResult& b, const LateralPileState& sb) {
  EXPECT_EQ(a.vy, b.vy);
  EXPECT_EQ(a.vz, b.vz);
  EXPECT_EQ(a.my, b.my);
  EXPECT_EQ(a.mz, b.mz);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.not_converged, b.not_converged);
  EXPECT_EQ(a.carry.min_deflection, b.carry.min_deflection);
  EXPECT_EQ(a.carry.cycles, b.carry.cycles);
  EXPECT_EQ(a.carry.equivalent_depth, b.carry.equivalent_depth);
  EXPECT_EQ(a.ground, b.ground);
  EXPECT_EQ(a.cap_level_resistance, b.cap_level_resistance);
  EXPECT_EQ(sa.iterations, sb.iterations);
  for (int32_t m = kHeadIndex; m <= sa.n + 4; ++m) {
    EXPECT_EQ(sa.plane_y.y[m], sb.plane_y.y[m]) << m;
    EXPECT_EQ(sa.plane_z.moment[m], sb.plane_z.moment[m]) << m;
    EXPECT_EQ(sa.es[m], sb.es[m]) << m;
  }
  EXPECT_EQ(a.messages.TextFor(run::kToReport), b.messages.TextFor(run::kToReport));
}

// Two different piles: pile 1 of the fixture (24 in pipe, 50 ft in 50 increments, head at the
// ground) and pile 2 on a second property (36 ft in 30 increments) with its head 4 ft deeper and
// "FIX" heads, in two layers (soft clay over stiff clay below the water table), so that the node
// layouts, the layer ranges and the equivalent depths of the two differ.
struct TwoPiles : LateralModel {
  TwoPiles() {
    model::ProjectModel& m = run.model;
    model::PileProperty p = m.properties[0];
    p.increments = 30;
    p.length = 432.0;
    p.sections[0].to = 432.0;
    m.properties.push_back(p);
    model::PileGroup g = m.pile_groups[0];
    g.property = 2;
    g.cor_x = 48.0;
    g.connect_y = g.connect_z = model::kConnectFix;
    m.pile_groups.push_back(g);
    m.soil_layers[0].x_bottom = 240.0;
    model::SoilLayer stiff = m.soil_layers[0];
    stiff.soil_type = soil::kStiffClayBelowWater;
    stiff.x_top = 240.0;
    stiff.x_bottom = 1200.0;
    stiff.rows[0] = stiff.rows[1] = {0.0208, 8.0, 0.0, 500.0, 0.0, 0.005, 0.0, 0.0, 0.0, 0.0};
    m.soil_layers.push_back(stiff);
    Prepare();
  }

  LateralResult Evaluate(int32_t g, const LateralHeadLoad& head, PileWorkspace& w, double pm = 1.0,
                         double ym = 1.0) {
    PileContext ctx = PileContextFor(run, g);
    ctx.p_multiplier = pm;
    ctx.y_multiplier = ym;
    return LateralPileAnalysis(ctx, head, w);
  }
};

const LateralHeadLoad kHead1{.uy = 0.6, .theta_y = 0.002, .uz = -0.2, .axial = 1.0e5};
const LateralHeadLoad kHead2{.uy = -0.3, .uz = 0.45, .theta_z = -0.001};

TEST(PileEvaluation, TwoWorkspacesAlternatingGiveEachPileWhatItGivesAlone) {
  TwoPiles t;
  PileWorkspace alone1, alone2;
  const LateralResult r1 = t.Evaluate(1, kHead1, alone1, 0.7, 1.2);
  const LateralResult r2 = t.Evaluate(2, kHead2, alone2);
  ASSERT_EQ(r1.status, 0);
  ASSERT_EQ(r2.status, 0);
  ASSERT_FALSE(r1.not_converged);
  ASSERT_FALSE(r2.not_converged);
  ASSERT_NE(r1.vy, r2.vy);

  PileWorkspace a, b;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const LateralResult x1 = t.Evaluate(1, kHead1, a, 0.7, 1.2);
    const LateralResult x2 = t.Evaluate(2, kHead2, b);
    ExpectSameEvaluation(x1, a.lateral, r1, alone1.lateral);
    ExpectSameEvaluation(x2, b.lateral, r2, alone2.lateral);
  }
  // One workspace serving the two piles in turn keeps nothing of the other pile either.
  PileWorkspace shared;
  for (int round = 0; round < 2; ++round) {
    const LateralResult x2 = t.Evaluate(2, kHead2, shared);
    ExpectSameEvaluation(x2, shared.lateral, r2, alone2.lateral);
    const LateralResult x1 = t.Evaluate(1, kHead1, shared, 0.7, 1.2);
    ExpectSameEvaluation(x1, shared.lateral, r1, alone1.lateral);
  }
}

TEST(PileEvaluation, APileOnInputCurvesLeavesItsOwnGroundLineForTheCap) {
  // Pile 1 on the layers under an embedded cap, its ground line 12 in above its head; pile 2 on
  // input curves throughout, its ground line 6 in below its head. What an evaluation of pile 2
  // leaves for the embedded cap (the ground line, the cap-level resistance) is its own, whichever
  // pile its workspace served before.
  TwoPiles t;
  model::ProjectModel& m = t.run.model;
  m.control.cap_embedded = 1;
  m.cap.width_zz = 60.0;
  m.pile_groups[0].ground = -12.0;
  m.pile_groups[1].ground = 6.0;
  m.control.user_py_curves = 1;
  m.pile_groups[0].py_curve = -1;
  m.pile_groups[1].py_curve = 1;
  model::UserPySet set;
  for (const double x : {0.0, 2000.0}) {
    set.curves.push_back({x, {{0.0, 0.0}, {5.0e4, 100.0}}});
  }
  m.user_py_sets = {set};

  PileWorkspace alone;
  const LateralResult r2 = t.Evaluate(2, kHead2, alone);
  ASSERT_EQ(r2.status, 0);
  EXPECT_EQ(r2.ground, 6.0);
  PileWorkspace shared;
  const LateralResult r1 = t.Evaluate(1, kHead1, shared);
  ASSERT_EQ(r1.status, 0);
  EXPECT_EQ(r1.ground, -12.0);
  const LateralResult x2 = t.Evaluate(2, kHead2, shared);
  ExpectSameEvaluation(x2, shared.lateral, r2, alone.lateral);
}

TEST(PileEvaluation, TheMultipliersAreTheCallersAfterAnotherPile) {
  // A workspace that served pile 2 last must still apply pile 1's own reduction factors: they
  // soften pile 1 (a p-multiplier below 1 and a y-multiplier above 1 both lower its springs).
  TwoPiles t;
  PileWorkspace w;
  const LateralResult plain = t.Evaluate(1, kHead1, w);
  t.Evaluate(2, kHead2, w);
  const LateralResult reduced = t.Evaluate(1, kHead1, w, 0.6, 1.5);
  PileWorkspace fresh;
  const LateralResult expected = t.Evaluate(1, kHead1, fresh, 0.6, 1.5);
  EXPECT_EQ(reduced.vy, expected.vy);
  EXPECT_EQ(reduced.my, expected.my);
  EXPECT_LT(std::abs(reduced.vy), std::abs(plain.vy));
}

// A pile through liquefied sand into soft clay, and a second pile whose head lies in the clay.
struct SandOverClay : LateralModel {
  SandOverClay() {
    model::ProjectModel& m = run.model;
    model::SoilLayer sand = m.soil_layers[0];
    sand.soil_type = soil::kLiquefiedSand;
    sand.x_top = 0.0;
    sand.x_bottom = 120.0;
    sand.rows[0] = sand.rows[1] = {0.0365, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    m.soil_layers[0].x_top = 120.0;
    m.soil_layers.insert(m.soil_layers.begin(), sand);
    model::PileGroup deep = m.pile_groups[0];
    deep.cor_x = 180.0;
    m.pile_groups.push_back(deep);
    Prepare();
  }
};

TEST(PileEvaluation, MinDeflectionCarriesFromLayerToLayerAndFromPileToPile) {
  SandOverClay t;
  PileWorkspace w;
  const LateralHeadLoad head{.uy = 0.4};
  // Pile 1: the liquefied sand raises MinDeflection to 2.0E-5 times the width, and the clay
  // below keeps it: it leaves the evaluation with it.
  PileContext first = PileContextFor(t.run, 1);
  EXPECT_EQ(first.carry.min_deflection, soil::kMinDeflectionReset);
  const LateralResult r1 = LateralPileAnalysis(first, head, w);
  ASSERT_EQ(r1.status, 0);
  const double raised = double(2.0e-5f) * 24.0;
  EXPECT_EQ(r1.carry.min_deflection, raised);

  // Pile 2 lies in the clay only. Its deep nodes barely move, so the clay's small-deflection
  // modulus, 0.5 pu (y50 / MinDeflection)^(2/3) / y50, decides their springs: what it carries
  // in changes its answer, and only what it carries in.
  const LateralResult fresh = LateralPileAnalysis(PileContextFor(t.run, 2), head, w);
  t.run.State<soil::SoilCarryState>().Keep(1, r1.carry);
  const LateralResult after_first = LateralPileAnalysis(PileContextFor(t.run, 2), head, w);
  EXPECT_NE(after_first.vy, fresh.vy);
  EXPECT_EQ(after_first.carry.min_deflection, raised);  // the clay does not set it back
  PileContext given = PileContextFor(t.run, 2);
  given.carry.min_deflection = raised;
  const LateralResult same = LateralPileAnalysis(given, head, w);
  EXPECT_EQ(same.vy, after_first.vy);
  EXPECT_EQ(same.my, after_first.my);
}

TEST(PileEvaluation, CriteriaSetTheCarriedNumberOfCycles) {
  struct Case {
    const char* what;
    int32_t soil_type;
    bool static_loading;
    double cycles_in, cycles_out;
  } cases[] = {
      // The stiff clay above the water table takes static loading as one cycle, and a cyclic
      // analysis without cycles as one cycle.
      {"stiff clay, static", soil::kStiffClayAboveWater, true, 50.0, 1.0},
      {"stiff clay, cyclic without cycles", soil::kStiffClayAboveWater, false, 0.0, 1.0},
      {"stiff clay, cyclic", soil::kStiffClayAboveWater, false, 50.0, 50.0},
      // The liquefied sand and the weak rock raise a number that is not positive to one.
      {"liquefied sand", soil::kLiquefiedSand, false, 0.0, 1.0},
      {"weak rock", soil::kWeakRock, true, 0.0, 1.0},
      // The soft clay leaves it alone.
      {"soft clay", soil::kSoftClay, false, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateralModel t;
    model::SoilLayer& layer = t.run.model.soil_layers[0];
    layer.soil_type = c.soil_type;
    // Values every criterion of the table can work with (strength, E50 or KRM, k, rock modulus).
    layer.rows[0] = layer.rows[1] = {0.0365, 40.0, 30.0, 500.0, 5.0e4, 0.005, 50.0, 0.0, 0.0, 0.0};
    t.Control().loading_kind = c.static_loading ? 1 : 0;
    t.Prepare();
    PileWorkspace w;
    PileContext ctx = PileContextFor(t.run, 1);
    ctx.carry.cycles = c.cycles_in;
    const LateralResult r = LateralPileAnalysis(ctx, {.uy = 0.2}, w);
    ASSERT_EQ(r.status, 0) << r.messages.TextFor(run::kToReport);
    EXPECT_EQ(r.carry.cycles, c.cycles_out);
    // The model's control values are the case's: an evaluation never writes them.
    EXPECT_EQ(t.Control().cycles, 0.0);
  }
}

TEST(PileEvaluation, WarningsComeBackInTheOrderTheyArose) {
  // Input curves that stop above the tip, and a single solve allowed: the starting moduli tell
  // that the curves do not reach (output report only), then the iteration limit is met (output
  // report and runtime file). Nothing reaches the run files until the caller writes them.
  LateralModel t;
  t.run.model.control.user_py_curves = 1;
  model::UserPySet set;
  for (double x : {0.0, 300.0}) {
    model::UserPyCurve c;
    c.x = x;
    c.points = {{0.0, 0.0}, {1.0e5, 100.0}};
    set.curves.push_back(c);
  }
  t.run.model.user_py_sets = {set};
  t.Pile().py_curve = 1;
  t.Control().max_iter_pile = 1;
  t.Prepare();
  PileWorkspace w;
  const LateralResult r = LateralPileAnalysis(PileContextFor(t.run, 1), {.uy = 0.5}, w);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.not_converged);
  EXPECT_EQ(t.run.output_report.Text(), "");
  EXPECT_EQ(t.run.runtime.Text(), "");

  const std::string curves = "\n\n  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE\n";
  const std::string closure =
      "\n\n     ** WARNING **  NO CLOSURE OF A LLP AFTER     1  ITERATIONS          PILE GROUP    "
      "1\n";
  EXPECT_EQ(r.messages.TextFor(run::kToReport), curves + closure);
  EXPECT_EQ(r.messages.TextFor(run::kToRuntime), closure);
  r.messages.WriteTo(t.run);
  EXPECT_EQ(t.run.output_report.Text(), curves + closure);
  EXPECT_EQ(t.run.runtime.Text(), closure);
}

TEST(PileEvaluation, AFatalSoilStatusComesBackWithItsMessage) {
  // A pile longer than the profile: the node placement refuses it; the message is the caller's
  // to write, and nothing is written before.
  LateralModel t;
  t.run.model.soil_layers[0].x_bottom = 300.0;
  t.Prepare();
  PileWorkspace w;
  const LateralResult r = LateralPileAnalysis(PileContextFor(t.run, 1), {.uy = 0.5}, w);
  EXPECT_EQ(r.status, run::kStatusPileBelowSoil);
  EXPECT_EQ(t.run.output_report.Text(), "");
  EXPECT_NE(r.messages.TextFor(run::kToReport).find("EXTENDS BELOW THE"), std::string::npos);
  EXPECT_NE(r.messages.TextFor(run::kToErrorStream).find("PILE GROUP    1"), std::string::npos);
}

TEST(SoilCarryState, EachPileKeepsItsOwnEquivalentDepths) {
  soil::SoilCarryState state;
  state.StartAnalysis(10.0);
  soil::SoilCarry c = state.For(2000);  // a pile never evaluated starts with no depths
  EXPECT_EQ(c.cycles, 10.0);
  EXPECT_EQ(c.equivalent_depth[soil::kMaxLayers], 0.0);
  c.equivalent_depth[soil::kMaxLayers] = 3.5;
  c.min_deflection = 0.01;
  c.cycles = 1.0;
  state.Keep(2000, c);
  EXPECT_EQ(state.For(2000).equivalent_depth[soil::kMaxLayers], 3.5);
  EXPECT_EQ(state.For(1).equivalent_depth[soil::kMaxLayers], 0.0);
  // MinDeflection and the cycles are the run's: the next pile starts from them.
  EXPECT_EQ(state.For(1).min_deflection, 0.01);
  EXPECT_EQ(state.For(1).cycles, 1.0);
  state.StartAnalysis(50.0);
  EXPECT_EQ(state.For(1).cycles, 50.0);
  EXPECT_EQ(state.For(1).min_deflection, 0.01);
}

}  // namespace
}  // namespace korva::pile
