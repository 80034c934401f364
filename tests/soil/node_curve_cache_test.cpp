// The kept p-y curves of a node layout: a dispatch that replays them writes what a full dispatch
// writes, to the last bit, whatever the deflections, the multipliers and the values carried in
// (MinDeflection set again by a criterion even where the value coming in equals it); a dispatch
// that writes a message is never replayed.

#include "soil/node_curve_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "soil_test_model.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The carried values handed to a dispatch, as a previous pile or solve may have left them.
struct CarriedIn {
  double min_deflection;
  double cycles;
};

// A pile 24 wide, 480 long in 40 increments, its head at `head_x` and its ground line `ground`
// below the head, in the layers given, analysed with two dispatch states: one that keeps its
// curves and one that forms them anew at every dispatch.
struct TwoDispatches {
  testing::SoilRun run;
  DispatchState kept, fresh;

  TwoDispatches(const std::vector<model::SoilLayer>& layers, bool static_loading, double head_x,
                double ground, int32_t cap_option) {
    testing::SetEnglishStatic(run);
    run.model.control.current.loading_kind = static_loading ? 1 : 0;
    run.model.control.cap_embedded = cap_option;
    run.model.cap.width_zz = 60.0;
    testing::AddUniformProperty(run.model, 480.0, 40, 24.0);
    testing::AddPile(run.model, 1, head_x, ground);
    run.model.pile_groups[0].py_curve = -1;
    run.model.soil_layers = layers;
    testing::Prepare(run);
    for (DispatchState* s : {&kept, &fresh}) {
      s->pile = testing::PileSoilContextFor(run, 1);
      run::MessageLog log;
      EXPECT_EQ(AssignNodesToLayers(SoilInputsOf(run), *s, log), 0);
    }
  }

  // One dispatch on both states with the same deflections, multipliers and carried values.
  void Dispatch(const std::vector<double>& y, double pm, double ym, const CarriedIn& in,
                double cap_deflection, std::string& kept_log, std::string& fresh_log) {
    for (DispatchState* s : {&kept, &fresh}) {
      s->pile.p_multiplier = pm;
      s->pile.y_multiplier = ym;
      s->carry.min_deflection = in.min_deflection;
      s->carry.cycles = in.cycles;
      s->cap_deflection = cap_deflection;
      for (int32_t j = 1; j <= s->nn; ++j) s->node_deflection[j] = y[j];
    }
    fresh.curves.Clear();  // a full dispatch every time
    run::MessageLog a, b;
    EXPECT_EQ(ComputeLayerSoilModuli(SoilInputsOf(run), kept, a), 0);
    EXPECT_EQ(ComputeLayerSoilModuli(SoilInputsOf(run), fresh, b), 0);
    kept_log = a.TextFor(run::kToReport);
    fresh_log = b.TextFor(run::kToReport);
  }

  void ExpectSameDispatch(const std::string& what) const {
    SCOPED_TRACE(what);
    for (int32_t j = 1; j <= fresh.nn; ++j) {
      EXPECT_TRUE(Same(kept.node_secant_modulus[j], fresh.node_secant_modulus[j]))
          << "node " << j << ": " << kept.node_secant_modulus[j] << " against "
          << fresh.node_secant_modulus[j];
    }
    EXPECT_TRUE(Same(kept.cap_level_resistance, fresh.cap_level_resistance));
    EXPECT_TRUE(Same(kept.carry.min_deflection, fresh.carry.min_deflection));
    EXPECT_TRUE(Same(kept.carry.cycles, fresh.carry.cycles));
    EXPECT_EQ(kept.carry.equivalent_depth, fresh.carry.equivalent_depth);
    EXPECT_EQ(kept.layer_resistance_sum, fresh.layer_resistance_sum);
    EXPECT_TRUE(Same(kept.gs, fresh.gs));
    EXPECT_EQ(kept.effect.sets_min_deflection, fresh.effect.sets_min_deflection);
    EXPECT_TRUE(Same(kept.effect.min_deflection, fresh.effect.min_deflection));
    EXPECT_EQ(kept.effect.cycles_rules, fresh.effect.cycles_rules);
  }
};

// Deflection profiles: at rest, below MinDeflection, a pile bending in the soil, a large push.
std::vector<std::vector<double>> Profiles(int32_t nn) {
  std::vector<std::vector<double>> profiles(4, std::vector<double>(nn + 1, 0.0));
  for (int32_t j = 1; j <= nn; ++j) {
    const double t = double(j - 1) / (nn - 1);
    profiles[1][j] = 1.0e-16 * j;
    profiles[2][j] = 0.8 * (1.0 - t) * (1.0 - t) * std::cos(4.0 * t) - 0.01 * t;
    profiles[3][j] = 6.0 * (1.0 - t) + 1.0e-3 * j;
  }
  return profiles;
}

const SoilRow kSoftClayRow{.gamma = 0.0208, .c = 3.0, .e50 = 0.02};
const SoilRow kSoftClayDeepRow{.gamma = 0.0208, .c = 8.0, .e50 = 0.01};
const SoilRow kStiffClayRow{.gamma = 0.03, .c = 14.0, .k = 500.0, .e50 = 0.005};
const SoilRow kSandRow{.gamma = 0.0365, .phi_deg = 35.0, .k = 90.0};
const SoilRow kSiltRow{.gamma = 0.033, .c = 1.5, .phi_deg = 28.0, .k = 60.0, .e50 = 0.01};
const SoilRow kLiquefiedRow{.gamma = 0.03};
const SoilRow kWeakRockRow{.gamma = 0.08, .c = 800.0, .er = 8.0e4, .e50 = 0.0005, .rqd = 60.0};
const SoilRow kVuggyRow{.gamma = 0.09, .c = 1200.0};

struct Profile {
  const char* what;
  std::vector<model::SoilLayer> layers;
  double head_x = 0.0;
  double ground = 0.0;
  int32_t cap_option = 0;
};

std::vector<Profile> ProfilesOfEveryCriterion() {
  return {
      {"the four clays",
       {Layer(kSoftClay, 0.0, 60.0, kSoftClayRow, kSoftClayDeepRow),
        Layer(kStiffClayBelowWater, 60.0, 150.0, kStiffClayRow, kStiffClayRow),
        Layer(kStiffClayAboveWater, 150.0, 260.0, kStiffClayRow, kStiffClayRow),
        Layer(kStiffClayInitialK, 260.0, 600.0, kStiffClayRow, kStiffClayRow)}},
      {"sand, API sand, silt and liquefied sand below them",
       {Layer(kSand, 0.0, 80.0, kSandRow, kSandRow),
        Layer(kApiSand, 80.0, 200.0, kSandRow, kSandRow),
        Layer(kSilt, 200.0, 300.0, kSiltRow, kSiltRow),
        Layer(kLiquefiedSand, 300.0, 600.0, kLiquefiedRow, kLiquefiedRow)}},
      {"liquefied sand over clay over weak rock over vuggy limestone",
       {Layer(kLiquefiedSand, 0.0, 60.0, kLiquefiedRow, kLiquefiedRow),
        Layer(kSoftClay, 60.0, 150.0, kSoftClayRow, kSoftClayDeepRow),
        Layer(kWeakRock, 150.0, 300.0, kWeakRockRow, kWeakRockRow),
        Layer(kVuggyLimestone, 300.0, 600.0, kVuggyRow, kVuggyRow)}},
      {"embedded cap (option 1) on clay and sand, ground above the head",
       {Layer(kSoftClay, 0.0, 100.0, kSoftClayRow, kSoftClayDeepRow),
        Layer(kSand, 100.0, 700.0, kSandRow, kSandRow)},
       36.0,
       -36.0,
       1},
      {"embedded cap (option 2) on API sand and silt",
       {Layer(kApiSand, 0.0, 90.0, kSandRow, kSandRow),
        Layer(kSilt, 90.0, 700.0, kSiltRow, kSiltRow)},
       24.0,
       -24.0,
       2},
  };
}

TEST(NodeCurveCache, AReplayWritesWhatAFullDispatchWrites) {
  const CarriedIn carried[] = {
      {kMinDeflectionReset, 0.0},  // as a run starts
      {0.25, 0.0},                 // a large MinDeflection left by another pile
      {kMinDeflectionReset, 0.0},  // the value a criterion sets, coming in already
      {4.8e-4, -1.0},              // 2.0E-5 times a width; cycles below 0
      {1.0e-9, 30.0},
  };
  for (const Profile& profile : ProfilesOfEveryCriterion()) {
    for (const bool static_loading : {true, false}) {
      TwoDispatches t(profile.layers, static_loading, profile.head_x, profile.ground,
                      profile.cap_option);
      const auto ys = Profiles(t.fresh.nn);
      int round = 0;
      for (const CarriedIn& in : carried) {
        for (const auto& y : ys) {
          for (const double pm : {1.0, 0.6}) {
            const double ym = pm == 1.0 ? 1.0 : 1.4;
            std::string kept_log, fresh_log;
            t.Dispatch(y, pm, ym, in, 0.3 * y[1], kept_log, fresh_log);
            const std::string what = std::string(profile.what) +
                                     (static_loading ? ", static" : ", cyclic") + ", round " +
                                     std::to_string(round++);
            t.ExpectSameDispatch(what);
            EXPECT_EQ(kept_log, "") << what;
            EXPECT_EQ(fresh_log, "") << what;
          }
        }
      }
      // The dispatches replayed kept curves (a new record only where the number of cycles
      // carried in changed, which is part of what a record is built for).
      EXPECT_TRUE(t.kept.curves.Valid()) << profile.what;
      EXPECT_GE(t.kept.curves.Replays(), 30) << profile.what;
    }
  }
}

TEST(NodeCurveCache, TheRecordServesTheLayoutItWasBuiltForOnly) {
  TwoDispatches t({Layer(kSoftClay, 0.0, 100.0, kSoftClayRow, kSoftClayDeepRow),
                   Layer(kSand, 100.0, 700.0, kSandRow, kSandRow)},
                  true, 0.0, 0.0, 0);
  const auto ys = Profiles(t.fresh.nn);
  std::string a, b;
  t.Dispatch(ys[2], 1.0, 1.0, {kMinDeflectionReset, 0.0}, 0.0, a, b);
  t.ExpectSameDispatch("first");
  // The same state serving a pile of another property in the same soil: its own nodes and
  // widths, not those kept.
  testing::AddUniformProperty(t.run.model, 360.0, 30, 36.0);
  testing::AddPile(t.run.model, 2, 12.0, 0.0);
  t.run.model.pile_groups[1].py_curve = -1;
  pile::PrepareSectionStiffness(t.run);
  for (DispatchState* s : {&t.kept, &t.fresh}) {
    s->pile = testing::PileSoilContextFor(t.run, 2);
    s->carry.equivalent_depth = {};
    run::MessageLog log;
    ASSERT_EQ(AssignNodesToLayers(SoilInputsOf(t.run), *s, log), 0);
  }
  const auto ys2 = Profiles(t.fresh.nn);
  t.Dispatch(ys2[2], 1.0, 1.0, {kMinDeflectionReset, 0.0}, 0.0, a, b);
  t.ExpectSameDispatch("second pile");
  // And under cyclic loading, whose curves differ.
  t.run.model.control.current.loading_kind = 0;
  t.Dispatch(ys2[2], 1.0, 1.0, {kMinDeflectionReset, 10.0}, 0.0, a, b);
  t.ExpectSameDispatch("cyclic");
}

TEST(NodeCurveCache, EveryValueTheCriteriaReadBesideTheDeflectionsRenewsTheRecord) {
  // One state keeps its curves while the run changes, between two dispatches, one of the values
  // the criteria read: each change must reach the moduli as a full dispatch forms them.
  struct Change {
    const char* what;
    void (*apply)(TwoDispatches&);
  };
  const Change changes[] = {
      {"the cap width", [](TwoDispatches& t) { t.run.model.cap.width_zz = 96.0; }},
      {"the cap option", [](TwoDispatches& t) { t.run.model.control.cap_embedded = 2; }},
      {"no embedded cap", [](TwoDispatches& t) { t.run.model.control.cap_embedded = 0; }},
      {"the units code", [](TwoDispatches& t) { t.run.model.control.units_code = 3; }},
      {"cyclic loading", [](TwoDispatches& t) { t.run.model.control.current.loading_kind = 0; }},
      {"the ground line",
       [](TwoDispatches& t) {
         for (DispatchState* s : {&t.kept, &t.fresh}) s->pile.ground = -12.0;
       }},
  };
  // What a dispatch hands on: the moduli, the cap-level resistance and the carried values.
  const auto written = [](const DispatchState& s) {
    std::vector<double> v(s.node_secant_modulus.begin(), s.node_secant_modulus.end());
    v.insert(v.end(), {s.cap_level_resistance, s.carry.cycles, s.carry.min_deflection});
    return v;
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    TwoDispatches t({Layer(kSoftClay, 0.0, 60.0, kSoftClayRow, kSoftClayDeepRow),
                     Layer(kLiquefiedSand, 60.0, 150.0, kLiquefiedRow, kLiquefiedRow),
                     Layer(kStiffClayAboveWater, 150.0, 700.0, kStiffClayRow, kStiffClayRow)},
                    true, 36.0, -36.0, 1);
    const auto ys = Profiles(t.fresh.nn);
    std::string a, b;
    t.Dispatch(ys[3], 0.8, 1.1, {kMinDeflectionReset, 0.0}, 2.5, a, b);
    t.ExpectSameDispatch("before");
    const std::vector<double> before = written(t.fresh);
    change.apply(t);
    t.Dispatch(ys[3], 0.8, 1.1, {kMinDeflectionReset, 0.0}, 2.5, a, b);
    t.ExpectSameDispatch("after");
    // The change does reach what the dispatch hands on.
    EXPECT_NE(before, written(t.fresh));
  }
}

TEST(NodeCurveCache, ADispatchThatWritesAMessageWritesItEveryTime) {
  // User curves of a layer that end above the pile tip: the message is written by every dispatch.
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  run.model.control.user_py_curves = 1;
  testing::AddUniformProperty(run.model, 480.0, 40, 24.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  run.model.pile_groups[0].py_curve = -1;
  model::UserPySet set;
  for (const double x : {0.0, 200.0}) {
    set.curves.push_back({x, {{0.0, 0.0}, {100.0, 0.1}, {150.0, 1.0}}});
  }
  run.model.user_py_sets.push_back(set);
  run.model.soil_layers.push_back(Layer(kUserCurves, 0.0, 600.0, {}, {}));
  DispatchState& s = testing::Prepare(run);
  testing::AssignNodesToLayers(run);
  for (int round = 0; round < 3; ++round) {
    run::MessageLog log;
    for (int32_t j = 1; j <= s.nn; ++j) s.node_deflection[j] = 0.01 * j;
    ASSERT_EQ(ComputeLayerSoilModuli(SoilInputsOf(run), s, log), 0);
    EXPECT_NE(log.TextFor(run::kToReport).find("P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"),
              std::string::npos)
        << round;
  }
}

TEST(CarryEffect, TheRulesAppliedTogetherGiveWhatTheyGiveOneAfterTheOther) {
  // Each rule sets 1.0 when its condition holds; a value once 1.0 stays so. Applied node after
  // node, in any order, they give what the effect gives at once.
  const CyclesRule rules[] = {CyclesRule::kAlways, CyclesRule::kNonPositive, CyclesRule::kZero,
                              CyclesRule::kNotPositive};
  for (const double cycles : {-3.0, -0.0, 0.0, 0.5, 1.0, 25.0, std::nan("")}) {
    for (int mask = 0; mask < 16; ++mask) {
      for (const bool reversed : {false, true}) {
        double one_by_one = cycles;
        CarryEffect effect;
        for (int i = 0; i < 4; ++i) {
          const int r = reversed ? 3 - i : i;
          if (!(mask & (1 << r))) continue;
          ApplyCyclesRule(rules[r], one_by_one);
          effect.AddCyclesRule(rules[r]);
        }
        double at_once = cycles, min_deflection = 0.5;
        effect.ApplyTo(min_deflection, at_once);
        EXPECT_TRUE(Same(one_by_one, at_once)) << cycles << " mask " << mask;
        EXPECT_EQ(min_deflection, 0.5);
      }
    }
  }
  CarryEffect sets;
  sets.SetMinDeflection(1.0e-3);
  sets.SetMinDeflection(kMinDeflectionReset);  // the last criterion's value is what carries on
  double min_deflection = 0.7, cycles = 0.0;
  sets.ApplyTo(min_deflection, cycles);
  EXPECT_EQ(min_deflection, kMinDeflectionReset);
  EXPECT_EQ(cycles, 0.0);
}

}  // namespace
}  // namespace korva::soil
