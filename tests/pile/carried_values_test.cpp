// What a pile evaluation hands on to the next pile (MinDeflection and the number of cycles)
// depends on the pile alone: on which criteria treat which of its nodes and on its widths there,
// not on its deflections nor on the values it was handed. So the value each pile of a group
// starts from is known before the piles before it have been evaluated: apply each pile's effect,
// found from one p-y dispatch of its layout at rest, in pile order.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lateral_test_model.h"
#include "pile/pile_workspace.h"
#include "soil/node_curve_cache.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Liquefied sand (X 0 to 100 in) over soft clay (to 250) over weak rock (to 1200), and four
// piles: 24 in wide into the rock; 36 in wide ending in the clay; 36 in wide with its head in the
// clay, into the rock; 24 in wide in the clay alone.
struct ThreeSoils : LateralModel {
  ThreeSoils() {
    model::ProjectModel& m = run.model;
    m.control.current.max_iter_pile = 100;
    model::SoilLayer sand = m.soil_layers[0];
    sand.soil_type = soil::kLiquefiedSand;
    sand.x_top = 0.0;
    sand.x_bottom = 100.0;
    sand.rows[0] = sand.rows[1] = {0.03, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    model::SoilLayer clay = m.soil_layers[0];
    clay.x_top = 100.0;
    clay.x_bottom = 250.0;
    model::SoilLayer rock = m.soil_layers[0];
    rock.soil_type = soil::kWeakRock;
    rock.x_top = 250.0;
    rock.x_bottom = 1200.0;
    rock.rows[0] = rock.rows[1] = {0.08, 800.0, 0.0, 0.0, 8.0e4, 0.0005, 60.0, 0.0, 0.0, 0.0};
    m.soil_layers = {sand, clay, rock};

    model::CrossSection wide = m.cross_sections[0];
    wide.dimensions[model::kDiameter] = 36.0;
    m.cross_sections.push_back(wide);
    model::PileProperty short_wide = m.properties[0];
    short_wide.length = 200.0;
    short_wide.increments = 20;
    short_wide.sections[0].to = 200.0;
    short_wide.sections[0].cross_section = 2;
    m.properties.push_back(short_wide);
    model::PileProperty stub = m.properties[0];
    stub.length = 100.0;
    stub.increments = 10;
    stub.sections[0].to = 100.0;
    m.properties.push_back(stub);

    const model::PileGroup base = m.pile_groups[0];
    auto add = [&](int32_t property, double head_x) {
      model::PileGroup g = base;
      g.property = property;
      g.cor_x = head_x;
      g.ground = -head_x;  // the ground line at X = 0
      m.pile_groups.push_back(g);
    };
    add(2, 0.0);
    add(2, 120.0);
    add(3, 130.0);
    Prepare();
  }

  // The effect of pile g's p-y dispatch on its layout at rest.
  soil::CarryEffect EffectAtRest(int32_t g) {
    soil::DispatchState s;
    s.pile = soil::PileSoilContextFor(run.model, g);
    run::MessageLog log;
    EXPECT_EQ(soil::AssignNodesToLayers(soil::SoilInputsOf(run), s, log), 0);
    EXPECT_EQ(soil::ComputeLayerSoilModuli(soil::SoilInputsOf(run), s, log), 0);
    return s.effect;
  }
};

TEST(CarriedValues, WhatAPileHandsOnDependsOnThePileAlone) {
  ThreeSoils t;
  const LateralHeadLoad heads[] = {
      {.uy = 0.5, .theta_y = 0.001}, {.uz = -0.2, .theta_z = 0.0005}, {}, {.uy = 3.0, .uz = 2.0}};
  const soil::SoilCarry carried[] = {
      {.min_deflection = soil::kMinDeflectionReset, .cycles = 0.0},
      {.min_deflection = 0.3, .cycles = -2.0},
      {.min_deflection = 7.2e-4, .cycles = 5.0},
  };
  const double narrow = double(2.0e-5f) * 24.0, wide = double(2.0e-5f) * 36.0;
  struct Expected {
    bool sets;
    double value;
  } expected[] = {{true, narrow}, {true, wide}, {true, wide}, {false, 0.0}};
  for (int32_t g = 1; g <= 4; ++g) {
    const soil::CarryEffect effect = t.EffectAtRest(g);
    EXPECT_EQ(effect.sets_min_deflection, expected[g - 1].sets) << g;
    if (expected[g - 1].sets) {
      EXPECT_EQ(effect.min_deflection, expected[g - 1].value) << g;
    }
    PileWorkspace ws;
    for (const soil::SoilCarry& in : carried) {
      for (const LateralHeadLoad& head : heads) {
        PileContext ctx = PileContextFor(t.run, g);
        ctx.carry.min_deflection = in.min_deflection;
        ctx.carry.cycles = in.cycles;
        const LateralResult r = LateralPileAnalysis(ctx, head, ws);
        ASSERT_EQ(r.status, 0) << r.messages.TextFor(run::kToReport);
        double min_deflection = in.min_deflection, cycles = in.cycles;
        effect.ApplyTo(min_deflection, cycles);
        EXPECT_TRUE(Same(r.carry.min_deflection, min_deflection))
            << "pile " << g << ": " << r.carry.min_deflection << " against " << min_deflection;
        EXPECT_TRUE(Same(r.carry.cycles, cycles)) << "pile " << g;
      }
    }
  }
}

TEST(CarriedValues, AnIterationLimitOfOneHandsOnWhatCameIn) {
  // With one solve allowed the analysis stops before its first p-y dispatch: nothing is set.
  ThreeSoils t;
  t.Control().max_iter_pile = 1;
  PileWorkspace ws;
  PileContext ctx = PileContextFor(t.run, 1);
  ctx.carry.min_deflection = 0.25;
  ctx.carry.cycles = 0.0;
  const LateralResult r = LateralPileAnalysis(ctx, {.uy = 0.5}, ws);
  EXPECT_TRUE(r.not_converged);
  EXPECT_EQ(r.carry.min_deflection, 0.25);
  EXPECT_EQ(r.carry.cycles, 0.0);
}

}  // namespace
}  // namespace korva::pile
