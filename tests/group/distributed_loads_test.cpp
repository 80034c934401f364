// The loads of one analysis: combinations at the origin, distributed loads spread along the piles
// by pile range and axis, and the axial part of global loads carried to the pile heads.

#include "group/distributed_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/prepared_data.h"
#include "pile/lateral_loads.h"

namespace korva::group {
namespace {

const double kPi = 2.0 * std::asin(1.0);

// Six vertical piles of 100 length in 4 increments, one load case, and a uniform load set of 2.0
// per unit length over the whole pile and a set of one point.
struct Loads {
  run::Run run;
  Loads() {
    model::ProjectModel& m = run.model;
    m.control.analysis_type = 3;
    model::PileProperty p;
    p.increments = 4;
    p.length = 100.0;
    m.properties.push_back(p);
    for (int i = 0; i < 6; ++i) {
      model::PileGroup g;
      g.property = 1;
      g.beta = kPi / 2.0;
      m.pile_groups.push_back(g);
    }
    m.distributed_load_sets = {{{{0.0, 2.0}, {100.0, 2.0}}}, {{{50.0, 9.0}}}};
    model::LoadCase c;
    c.scale = 1.0;
    m.load_cases.push_back(c);
  }
  model::LoadCase& Case() { return run.model.load_cases[0]; }
  void Line(int axis, int ini, int end, int inc, int set_y, double fy, int set_z = 0,
            double fz = 0.0) {
    model::DistributedLoadLine l;
    l.axis = axis;
    l.ini_pile = ini;
    l.end_pile = end;
    l.inc_pile = inc;
    l.set_y = set_y;
    l.factor_y = fy;
    l.set_z = set_z;
    l.factor_z = fz;
    Case().distributed_load_lines.push_back(l);
  }
  const pile::PileLateralLoads& Table() { return run.State<pile::PileLateralLoads>(); }
  bool Loaded(int g) {
    const auto& t = Table().Of(g);
    return !t.empty() && t[0].qy != 0.0;
  }
};

TEST(DistributedLoads, PileRangesFollowTheirRules) {
  struct Case {
    int ini, end, inc;
    std::vector<int> loaded;
  } cases[] = {
      {5, 2, 0, {2, 5}},     // swapped, and the increment is their difference
      {3, 0, 7, {3}},        // a last pile of 0 is the first
      {1, 6, 2, {1, 3, 5}},  // every other pile
      {4, 4, 0, {4}},        // one pile
      {2, 9, 3, {2, 5}},     // piles beyond the last row are not there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ini) + " " + std::to_string(c.end) + " " + std::to_string(c.inc));
    Loads t;
    t.Line(0, c.ini, c.end, c.inc, 1, 1.0);
    CaseDistributedLoads(t.run, 1, 1.0);
    for (int g = 1; g <= 6; ++g) {
      const bool expected = std::find(c.loaded.begin(), c.loaded.end(), g) != c.loaded.end();
      EXPECT_EQ(t.Loaded(g), expected) << "pile " << g;
    }
  }
}

TEST(DistributedLoads, LocalGlobalAndTheSetLookup) {
  Loads t;
  // A pile battered in the Y direction (ALPHA 0, BETA 60 degrees from the horizontal) and one
  // turned by ALPHA 90 degrees.
  t.run.model.pile_groups[0].beta = kPi / 3.0;
  t.run.model.pile_groups[1].alpha = kPi / 2.0;
  t.Line(1, 1, 2, 0, 1, 1.5, 1, 0.5);  // GLOBAL: 3.0 along Y, 1.0 along Z
  t.Line(0, 3, 0, 0, 1, 1.0, 2, 1.0);  // LOCAL on pile 3; set 2 has one point: no load
  t.Case().axial_as_head_load = 1;
  CaseDistributedLoads(t.run, 1, 2.0);  // the case's scale doubles everything
  const auto& p1 = t.Table().Of(1);
  ASSERT_EQ(p1.size(), 5u);
  EXPECT_EQ(p1[2].depth, 50.0);
  // Pile 1: local y takes cos a sin b of the Y load, local z the Z load.
  EXPECT_NEAR(p1[2].qy, std::sin(kPi / 3.0) * 6.0, 1e-12);
  EXPECT_NEAR(p1[2].qz, 2.0, 1e-12);
  // Pile 2 (vertical, turned by 90 degrees): local y is global Z, local z is minus global Y.
  const auto& p2 = t.Table().Of(2);
  EXPECT_NEAR(p2[0].qy, 2.0, 1e-12);
  EXPECT_NEAR(p2[0].qz, -6.0, 1e-12);
  // Pile 3: local loads as given, and nothing from the one-point set.
  const auto& p3 = t.Table().Of(3);
  EXPECT_EQ(p3[4].qy, 4.0);
  EXPECT_EQ(p3[4].qz, 0.0);

  // The axial parts: along pile 1 the Y load has the component cos b (the pile leans toward +Y),
  // over the length 100; the vertical pile 2 has none.
  const auto& loads = t.Table();
  EXPECT_TRUE(loads.axial_present);
  EXPECT_NEAR(loads.axial[0], 100.0 * 6.0 * std::cos(kPi / 3.0), 1e-9);
  EXPECT_NEAR(loads.axial[1], 0.0, 1e-9);
  // Carried to the origin as a force along the pile at its head (here at Y = 10).
  t.run.model.pile_groups[0].cor_y = 10.0;
  CapLoad p{};
  AxialLoadsAtHeads(t.run, p);
  const double a = loads.axial[0];
  EXPECT_NEAR(p[0], a * std::sin(kPi / 3.0), 1e-9);
  EXPECT_NEAR(p[1], a * std::cos(kPi / 3.0), 1e-9);
  EXPECT_NEAR(p[2], 0.0, 1e-9);
  EXPECT_NEAR(p[5], -10.0 * p[0], 1e-9);  // x Fy - y Fx with the head at Y = 10

  // Without the case's axial flag, no axial part.
  t.Case().axial_as_head_load = 0;
  CaseDistributedLoads(t.run, 1, 2.0);
  EXPECT_FALSE(t.Table().axial_present);
}

TEST(DistributedLoads, CombinationsAddTheirCasesAndNeverAccumulateAcrossAnalyses) {
  Loads t;
  t.Line(0, 1, 0, 0, 1, 1.0);
  t.Case().scale = 3.0;
  model::LoadCase second;
  second.scale = 1.0;
  second.distributed_load_lines = t.Case().distributed_load_lines;
  t.run.model.load_cases.push_back(second);
  model::LoadCombination c;
  c.terms = {{1, 2.0}, {2, -1.0}};
  t.run.model.combinations.push_back(c);
  CombinationDistributedLoads(t.run, 1);
  EXPECT_DOUBLE_EQ(t.Table().Of(1)[0].qy, 2.0 * (3.0 * 2.0) - 2.0);
  CombinationDistributedLoads(t.run, 1);  // a second analysis starts again
  EXPECT_DOUBLE_EQ(t.Table().Of(1)[0].qy, 10.0);
}

TEST(CombinationLoadAtOrigin, SumsItsCasesWithTheirScaleFactors) {
  model::ProjectModel m;
  m.control.analysis_type = 3;
  model::LoadCase a;
  a.scale = 1.5;
  model::ConcentratedLoad l;
  l.force_x = 100.0;
  l.coord_y = 2.0;  // a vertical load off the origin makes -y Fx about Z
  a.concentrated_loads = {l};
  m.load_cases = {a};
  model::LoadCombination c;
  c.terms = {{1, 2.0}};
  m.combinations = {c};
  const CapLoad p = CombinationLoadAtOrigin(m, 1);
  EXPECT_DOUBLE_EQ(p[0], 300.0);
  EXPECT_DOUBLE_EQ(p[5], -600.0);
  EXPECT_EQ(CombinationLoadAtOrigin(m, 2), CapLoad{});
}

TEST(DistributedLoadAt, EndsTolerancesAndOutside) {
  model::ProjectModel m;
  m.distributed_load_sets = {{{{10.0, 1.0}, {20.0, 3.0}}}};
  EXPECT_EQ(DistributedLoadAt(m, 1, 15.0), 2.0);
  EXPECT_EQ(DistributedLoadAt(m, 1, 10.0 - 5e-9), 1.0);
  EXPECT_EQ(DistributedLoadAt(m, 1, 20.0 + 5e-9), 3.0);
  EXPECT_EQ(DistributedLoadAt(m, 1, 9.0), 0.0);
  EXPECT_EQ(DistributedLoadAt(m, 1, 21.0), 0.0);
  EXPECT_EQ(DistributedLoadAt(m, 2, 15.0), 0.0);
}

}  // namespace
}  // namespace korva::group
