// Hand calculations of the clay criteria: ultimate resistance, points of the curve and the
// secant modulus p/y at the nodes of a pile 12 in wide (nodes at z = 0, 24, 48, 72, 96 below the
// ground line) in a uniform first layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "soil_test_model.h"

namespace korva::soil {
namespace {

using testing::ModuliAt;
using testing::SoilRow;
using testing::UniformClay;

const double k072 = 0.7200000286102295;       // single-precision 0.72
const double kMinDefl = 9.9999998245167e-15;  // single-precision 1.0E-14

struct Point {
  const char* what;
  int32_t node;  // z = 24 (node - 1)
  double y;
  double p;  // hand calculation
};

void ExpectModuli(int32_t type, const SoilRow& soil, bool static_loading,
                  std::initializer_list<Point> points) {
  for (const Point& pt : points) {
    SCOPED_TRACE(pt.what);
    testing::SoilRun run;
    DispatchState& s = UniformClay(run, type, soil, static_loading);
    ASSERT_EQ(ModuliAt(run, pt.y), 0);
    const double expected = pt.y < kMinDefl ? pt.p : pt.p / pt.y;
    EXPECT_NEAR(s.node_secant_modulus[pt.node], expected, 1e-12 * std::abs(expected));
    EXPECT_EQ(s.node_secant_modulus[1], 0.0);  // the head node is at the ground line
  }
}

TEST(SoftClay, StaticCurve) {
  // z = 24: gamma' = 0.036, c = 2, b = 12: Np = 3 + 0.036*24/2 + 0.5*24/12 = 4.432,
  // pu = 12*2*4.432 = 106.368; y50 = 2.5*0.02*12 = 0.6.
  const double pu = 106.368;
  ExpectModuli(kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02}, true,
               {
                   {"y below 3 y50", 2, 0.3, 0.5 * pu * std::pow(0.5, 1.0 / 3.0)},
                   {"y between 3 and 8 y50", 2, 3.0, 0.5 * pu * std::pow(5.0, 1.0 / 3.0)},
                   {"y beyond 8 y50", 2, 6.0, pu},
                   // z = 72: Np = 3 + 0.036*72/2 + 3 = 7.296 (below 9).
                   {"deeper node", 4, 6.0, 12.0 * 2.0 * 7.296},
                   {"below MinDeflection: 0.5 pu (y50/MinDeflection)^(2/3) / y50", 2, 0.0,
                    0.5 * pu * std::pow(0.6 / kMinDefl, 2.0 / 3.0) / 0.6},
               });
  // Np is limited to 9: gamma' = 0.1 at z = 72 gives 3 + 3.6 + 3 = 9.6, so pu = 12*2*9.
  ExpectModuli(kSoftClay, {0.1, 2.0, 0, 0, 0, 0.02}, true, {{"Np at 9", 4, 6.0, 216.0}});
  // No strength: no resistance.
  ExpectModuli(kSoftClay, {0.036, 0.0, 0, 0, 0, 0.02}, true, {{"c = 0", 2, 1.0, 0.0}});
}

TEST(SoftClay, CyclicCurve) {
  // Above the critical depth xr = 6*12*2/(0.5*2 + 12*0.036) = 144/1.432 (about 100.6).
  const double pu = 106.368;
  const double xr = 144.0 / 1.432;
  const double c = k072 * pu;
  ExpectModuli(kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02}, false,
               {
                   {"y below 3 y50 as static", 2, 1.0, 0.5 * pu * std::pow(1.0 / 0.6, 1.0 / 3.0)},
                   {"falling from 0.72 pu toward 0.72 pu zz/xr", 2, 6.0,
                    c + (c * 24.0 / xr - c) * (6.0 - 1.8) / (9.0 - 1.8)},
                   {"beyond 15 y50", 2, 12.0, c * 24.0 / xr},
               });
  // At and below the critical depth (gamma' = 0.1: xr = 144/2.2, about 65.5 < 72) the
  // resistance stays at 0.72 pu for every y beyond 3 y50.
  ExpectModuli(kSoftClay, {0.1, 2.0, 0, 0, 0, 0.02}, false,
               {
                   {"just beyond 3 y50", 4, 2.0, k072 * 216.0},
                   {"beyond 15 y50", 4, 12.0, k072 * 216.0},
               });
}

TEST(SoftClay, CyclicAtTheCriticalDepth) {
  // gamma' = 0.625, c = 3, b = 12: xr = 6*12*3/(0.5*3 + 12*0.625) = 216/9 = 24, the depth of node
  // 2, where Np = 3 + 0.625*24/3 + 0.5*24/12 = 9 and pu = 12*3*9 = 324; y50 = 2.5*0.02*12 = 0.6.
  // At zz = xr (and below) the resistance beyond 3 y50 stays at 0.72 pu.
  const double pu = 324.0;
  ExpectModuli(kSoftClay, {0.625, 3.0, 0, 0, 0, 0.02}, false,
               {
                   {"zz = xr, below 3 y50", 2, 1.2, 0.5 * pu * std::cbrt(2.0)},
                   {"zz = xr, between 3 and 15 y50", 2, 6.0, k072 * pu},
                   {"zz = xr, beyond 15 y50", 2, 12.0, k072 * pu},
                   {"zz beyond xr", 3, 6.0, k072 * pu},
               });
}

// Stiff clay below the water table at z = 24: c = ca = 10, gamma' = 0.04, b = 12:
// pct = 2*10*12 + 0.04*12*24 + 2.83*10*24, pcd = 11*10*12 = 1320; Es0 = 500*24; y50 = 0.06;
// zz/b = 2 gives AS = 0.55 and AC = 0.3.
const double kAs = double(0.55f);
const double kAc = double(0.3f);
const double kPc = 240.0 + 11.52 + double(2.83f) * 240.0;
const SoilRow kStiffClay{0.04, 10.0, 0, 500.0, 0, 0.005};

TEST(StiffClayBelowWater, StaticCurve) {
  const double pc = kPc, a = kAs, y50 = 0.06;
  const double residual = 0.5 * pc * std::sqrt(6.0 * a) - double(0.411f) * pc;
  ExpectModuli(
      kStiffClayBelowWater, kStiffClay, true,
      {
          // 0.5 pc sqrt(0.02/0.06) = 268.7 lies above the initial line 12000*0.02 = 240.
          {"the initial line cuts the curve", 2, 0.02, 240.0},
          {"softening branch", 2, 0.1,
           0.5 * pc * std::sqrt(0.1 / y50) -
               double(0.055f) * pc * std::pow((0.1 - a * y50) / (a * y50), 1.25)},
          {"falling straight line", 2, 0.3, residual - (0.0625 * pc / y50) * (0.3 - 6 * a * y50)},
          {"residual beyond 18 AS y50", 2, 1.0, residual - 0.75 * pc * a},
          {"below MinDeflection: Es0", 2, 0.0, 12000.0},
          // z = 72: pct = 240 + 34.56 + 2.83*720 > pcd = 1320, zz/b = 6: AS = 0.6.
          {"deep: pcd governs", 4, 5.0,
           0.5 * 1320.0 * std::sqrt(6.0 * double(0.6f)) - double(0.411f) * 1320.0 -
               0.75 * 1320.0 * double(0.6f)},
      });
}

TEST(StiffClayBelowWater, CyclicCurve) {
  const double pc = kPc, y50 = 0.06;
  const double yp = double(4.1f) * kAc * y50;
  const double peak = double(0.45f) * yp;
  ExpectModuli(
      kStiffClayBelowWater, kStiffClay, false,
      {
          {"rising to the peak", 2, 0.03,
           kAc * pc * (1.0 - std::pow(std::abs((0.03 - peak) / peak), 2.5))},
          {"falling", 2, 0.1,
           double(0.936f) * kAc * pc - (double(0.085f) * pc / y50) * (0.1 - double(0.6f) * yp)},
          {"residual", 2, 0.5, double(0.936f) * kAc * pc - (double(0.102f) * pc / y50) * yp},
          {"initial line", 2, 0.01, 120.0},
      });
}

TEST(StiffClayBelowWater, CyclicCurveAtDepth) {
  // z = 72: pct = 240 + 34.56 + 2.83*720 above pcd = 1320, so pc = 1320; zz/b = 6: AC = 0.3;
  // yp = 4.1*0.3*0.06; Es0 = 500*72.
  const double pc = 1320.0, y50 = 0.06;
  const double yp = double(4.1f) * kAc * y50;
  ExpectModuli(
      kStiffClayBelowWater, kStiffClay, false,
      {
          {"falling", 4, 0.1,
           double(0.936f) * kAc * pc - (double(0.085f) * pc / y50) * (0.1 - double(0.6f) * yp)},
          {"residual", 4, 1.0, double(0.936f) * kAc * pc - (double(0.102f) * pc / y50) * yp},
          {"below MinDeflection: Es0", 4, 0.0, 36000.0},
      });
}

// Stiff clay above the water table at z = 24, c = ca = 10, gamma' = 0.04, b = 12:
// pu = min(3*10*12 + 0.04*12*24 + 0.5*10*24, 9*10*12) = 491.52; y50 = 2.5*0.005*12 = 0.15.
const double kPu3 = 491.52;

TEST(StiffClayAboveWater, StaticCurveIsOneCycle) {
  ExpectModuli(
      kStiffClayAboveWater, kStiffClay, true,
      {
          {"fourth-root curve", 2, 0.3, 0.5 * kPu3 * std::pow(2.0, 0.25)},
          {"pu beyond 16 y50", 2, 3.0, kPu3},
          {"below MinDeflection", 2, 0.0, 0.5 * kPu3 * std::pow(0.15 / kMinDefl, 0.75) / 0.15},
          // z = 96: 360 + 46.08 + 480 = 886.08 < 1080.
          {"deeper", 5, 0.3, 0.5 * 886.08 * std::pow(2.0, 0.25)},
      });
  testing::SoilRun run;
  UniformClay(run, kStiffClayAboveWater, kStiffClay, true);
  run.model.control.current.cycles = 50.0;
  ModuliAt(run, 0.3);
  EXPECT_EQ(run.model.control.current.cycles, 1.0);
}

TEST(StiffClayAboveWater, DeepNodesReachNineCB) {
  // gamma' = 0.5: z = 24: 360 + 0.5*12*24 + 0.5*10*24 = 624; z = 72: 360 + 432 + 360 = 1152, above
  // 9*10*12 = 1080, so pu = 1080.
  const SoilRow heavy{0.5, 10.0, 0, 0, 0, 0.005};
  ExpectModuli(kStiffClayAboveWater, heavy, true,
               {
                   {"shallow", 2, 0.3, 0.5 * 624.0 * std::pow(2.0, 0.25)},
                   {"deep", 4, 0.3, 0.5 * 1080.0 * std::pow(2.0, 0.25)},
                   {"deep, beyond 16 y50", 4, 3.0, 1080.0},
               });
}

TEST(StiffClayAboveWater, CyclesStretchTheDeflections) {
  struct Case {
    double cycles, y, p;
  };
  const double stretch100 = 1.0 + double(0.6f) * 2.0;
  const Case cases[] = {
      {100.0, 0.3, 0.5 * kPu3 * std::pow(0.3 / (0.15 * stretch100), 0.25)},
      {100.0, 30.0, kPu3},  // limited to pu
      // One cycle: the static curve up to pu.
      {1.0, 0.3, 0.5 * kPu3 * std::pow(2.0, 0.25)},
      {1.0, 2.4, kPu3},
      // No cycles given for a cyclic analysis: taken as one cycle.
      {0.0, 0.3, 0.5 * kPu3 * std::pow(2.0, 0.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycles);
    testing::SoilRun run;
    DispatchState& s = UniformClay(run, kStiffClayAboveWater, kStiffClay, false);
    run.model.control.current.cycles = c.cycles;
    ASSERT_EQ(ModuliAt(run, c.y), 0);
    EXPECT_NEAR(s.node_secant_modulus[2], c.p / c.y, 1e-12 * c.p / c.y);
    EXPECT_EQ(run.model.control.current.cycles, c.cycles > 0.0 ? c.cycles : 1.0);
  }
}

TEST(StiffClayInitialK, TheInitialLineBoundsTheCurve) {
  // Es0 = k zz = 500*24.
  ExpectModuli(kStiffClayInitialK, kStiffClay, true,
               {
                   {"on the initial line", 2, 0.01, 120.0},
                   {"on the curve", 2, 0.3, 0.5 * kPu3 * std::pow(2.0, 0.25)},
                   {"below MinDeflection: Es0", 2, 0.0, 12000.0},
               });
}

TEST(StiffClayInitialK, CyclicCurveUnderTheInitialLine) {
  // 100 cycles: the deflections are stretched by 1 + 0.6*log10(100); Es0 = 500*24 = 12000.
  const double stretch = 1.0 + double(0.6f) * 2.0;
  const auto curve = [&](double y) {
    return std::min(0.5 * kPu3 * std::pow(y / (0.15 * stretch), 0.25), kPu3);
  };
  struct Case {
    const char* what;
    double y, p;
  };
  const Case cases[] = {
      {"on the initial line", 0.005, 12000.0 * 0.005},  // the curve gives 86.2
      {"on the cyclic curve", 0.3, curve(0.3)},
      {"at pu", 30.0, kPu3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    DispatchState& s = UniformClay(run, kStiffClayInitialK, kStiffClay, false);
    run.model.control.current.cycles = 100.0;
    ASSERT_EQ(ModuliAt(run, c.y), 0);
    EXPECT_NEAR(s.node_secant_modulus[2], c.p / c.y, 1e-12 * c.p / c.y);
    EXPECT_EQ(run.model.control.current.cycles, 100.0);  // cyclic loading keeps the run's N
  }
}

TEST(ClayCriteria, NoStrengthNoResistance) {
  // c = 0: soft clay Np = 0, stiff clay below the water table pcd = 11 c b = 0, above it
  // 9 c b = 0. Below MinDeflection the initial lines remain: k z = 500*24 for types 2 and 10.
  struct Case {
    int32_t type;
    bool static_loading;
    double small_modulus;
  };
  const Case cases[] = {
      {kSoftClay, true, 0.0},
      {kSoftClay, false, 0.0},
      {kStiffClayBelowWater, true, 12000.0},
      {kStiffClayBelowWater, false, 12000.0},
      {kStiffClayAboveWater, true, 0.0},
      {kStiffClayAboveWater, false, 0.0},
      {kStiffClayInitialK, true, 12000.0},
      {kStiffClayInitialK, false, 12000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << (c.static_loading ? " static" : " cyclic"));
    testing::SoilRun run;
    DispatchState& s = UniformClay(run, c.type, {0.04, 0.0, 0, 500.0, 0, 0.005}, c.static_loading);
    run.model.control.current.cycles = 10.0;
    ASSERT_EQ(ModuliAt(run, 0.3), 0);
    for (int j = 2; j <= 5; ++j) EXPECT_EQ(s.node_secant_modulus[j], 0.0) << j;
    ASSERT_EQ(ModuliAt(run, 0.0), 0);
    EXPECT_EQ(s.node_secant_modulus[2], c.small_modulus);
  }
}

// Ultimate resistance gathered by a uniform first layer (nodes 2 to 5 at z = 24, 48, 72, 96, each
// standing for h = 24 of pile; node 1 lies at the ground line and adds nothing).
TEST(ClayCriteria, LayerResistanceSums) {
  const double h = 24.0;
  const double zs[] = {24.0, 48.0, 72.0, 96.0};
  // Soft clay (c = 2, gamma' = 0.036): pu = 12*2*min(3 + 0.018 z + z/24, 9), xr = 144/1.432.
  const SoilRow soft{0.036, 2.0, 0, 0, 0, 0.02};
  const auto soft_pu = [](double z) { return 24.0 * std::min(3.0 + 0.018 * z + z / 24.0, 9.0); };
  const double xr = 144.0 / 1.432;
  double soft_static = 0.0, soft_cyclic = 0.0;
  for (double z : zs) {
    soft_static += h * soft_pu(z);
    // Two increments under cyclic loading above the critical depth.
    soft_cyclic += h * k072 * soft_pu(z) + h * k072 * soft_pu(z) * z / xr;
  }
  // Stiff clay below the water table (kStiffClay): pc = min(240 + 0.48 z + 2.83*10 z, 1320);
  // AS at z/b = 2, 4, 6, 8 is 0.55, 0.6, 0.6, 0.6 and AC 0.3; F = 1.225 AS^0.5 - 0.75 AS - 0.411
  // (static) or 0.936 AC - 0.418 AS (cyclic); increment 0.5 (pc + pc of the node before) F h
  // + F pc h, the node before the first having none.
  const double as[] = {double(0.55f), double(0.6f), double(0.6f), double(0.6f)};
  double below_static = 0.0, below_cyclic = 0.0, pc_before = 0.0;
  for (int i = 0; i < 4; ++i) {
    const double pc = std::min(240.0 + 0.48 * zs[i] + double(2.83f) * 10.0 * zs[i], 1320.0);
    const double fs = double(1.225f) * std::sqrt(as[i]) - 0.75 * as[i] - double(0.411f);
    const double fc = double(0.936f) * kAc - double(0.418f) * as[i];
    below_static += 0.5 * (pc + pc_before) * fs * h + fs * pc * h;
    below_cyclic += 0.5 * (pc + pc_before) * fc * h + fc * pc * h;
    pc_before = pc;
  }
  // Stiff clay above the water table: h pu with pu = min(360 + 0.48 z + 5 z, 1080).
  double above = 0.0;
  for (double z : zs) above += h * std::min(360.0 + 0.48 * z + 5.0 * z, 1080.0);

  struct Case {
    const char* what;
    int32_t type;
    const SoilRow& soil;
    bool static_loading;
    double sum;
  };
  const Case cases[] = {
      {"soft clay, static", kSoftClay, soft, true, soft_static},
      {"soft clay, cyclic", kSoftClay, soft, false, soft_cyclic},
      {"stiff clay below the water table, static", kStiffClayBelowWater, kStiffClay, true,
       below_static},
      {"stiff clay below the water table, cyclic", kStiffClayBelowWater, kStiffClay, false,
       below_cyclic},
      {"stiff clay above the water table", kStiffClayAboveWater, kStiffClay, true, above},
      {"the same with initial k", kStiffClayInitialK, kStiffClay, false, above},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    DispatchState& s = UniformClay(run, c.type, c.soil, c.static_loading);
    run.model.control.current.cycles = 1.0;
    ASSERT_EQ(ModuliAt(run, 0.3), 0);
    EXPECT_NEAR(s.layer_resistance_sum[1], c.sum, 1e-12 * c.sum);
    // Every dispatch gathers the same sum: nothing of the last dispatch (the pc of the stiff
    // clay's previous node) carries into the first node of the next.
    ASSERT_EQ(ModuliAt(run, 0.05), 0);
    EXPECT_NEAR(s.layer_resistance_sum[1], c.sum, 1e-12 * c.sum);
  }
}

TEST(ClayCriteria, ALowerLayerUsesItsEquivalentDepth) {
  // Soft clay over a lower clay layer from X = 48, both gamma' = 0.04; the equivalent depth of
  // the lower layer's top is set to 12, so at node 4 (X = 72, z = 72) zz = 72 - 48 + 12 = 36.
  const SoilRow soft{0.04, 2.0, 0, 0, 0, 0.02};
  const auto lower_layer = [&](testing::SoilRun& run, int32_t type, double width, const SoilRow& top,
                               const SoilRow& bottom, double bottom_x, bool static_loading) {
    testing::SetEnglishStatic(run);
    run.model.control.current.loading_kind = static_loading ? 1 : 0;
    testing::AddUniformProperty(run.model, 96.0, 4, width);
    testing::AddPile(run.model, 1, 0.0, 0.0);
    run.model.soil_layers.push_back(testing::Layer(kSoftClay, 0.0, 48.0, soft, soft));
    run.model.soil_layers.push_back(testing::Layer(type, 48.0, bottom_x, top, bottom));
    DispatchState& s = testing::Prepare(run);
    AssignNodesToLayers(run);
    s.carry.equivalent_depth[2] = 12.0;
    return std::ref(s);
  };

  {
    // Stiff clay below the water table, pile 48 wide: pc takes the depth below ground z = 72,
    // pct = 2*10*48 + 0.04*48*72 + 2.83*10*72 (below pcd = 5280); AS and AC take zz/b = 0.75.
    SCOPED_TRACE("stiff clay below the water table");
    const double pc = 960.0 + 138.24 + double(2.83f) * 720.0;
    const double a = double(0.223f) + 0.75 * (double(0.46f) - double(0.223f));
    const double ac = double(0.2f) + 0.75 * (double(0.29f) - double(0.2f));
    const double y50 = 0.005 * 48.0;
    const double yp = double(4.1f) * ac * y50;
    const double y_static = 1.0;  // between 6 AS y50 and 18 AS y50
    const double p_static = 0.5 * pc * std::sqrt(6.0 * a) - double(0.411f) * pc -
                            (0.0625 * pc / y50) * (y_static - 6.0 * a * y50);
    const double y_cyclic = 0.3;  // between 0.6 yp and 1.8 yp
    const double p_cyclic =
        double(0.936f) * ac * pc - (double(0.085f) * pc / y50) * (y_cyclic - double(0.6f) * yp);
    for (bool static_loading : {true, false}) {
      testing::SoilRun run;
      DispatchState& s = lower_layer(run, kStiffClayBelowWater, 48.0, kStiffClay, kStiffClay, 100.0,
                                     static_loading);
      const double y = static_loading ? y_static : y_cyclic;
      const double p = static_loading ? p_static : p_cyclic;
      ASSERT_EQ(ModuliAt(run, y), 0);
      EXPECT_NEAR(s.node_secant_modulus[4], p / y, 1e-12 * p / y) << static_loading;
    }
    // Node 3 lies on the boundary (X = 48, zz = 12): the stiff clay takes the mean E50 of the
    // two layers, (0.02 + 0.005)/2, so y50 = 0.0125*48 = 0.6, the k of its own layer (the soft
    // clay's is zeroed), Es0 = 500*48, and its own strength c = 10:
    // pc = 2*10*48 + 0.04*48*48 + 2.83*10*48; AS at 12/48 = 0.25; y = 0.1 lies below AS y50.
    testing::SoilRun run;
    DispatchState& s =
        lower_layer(run, kStiffClayBelowWater, 48.0, kStiffClay, kStiffClay, 100.0, true);
    ASSERT_EQ(ModuliAt(run, 0.1), 0);
    const double pc3 = 960.0 + 92.16 + double(2.83f) * 480.0;
    const double p3 = std::min(0.5 * pc3 * std::sqrt(0.1 / 0.6), 24000.0 * 0.1);
    EXPECT_NEAR(s.node_secant_modulus[3], p3 / 0.1, 1e-12 * p3 / 0.1);
  }
  {
    // Stiff clay above the water table, pile 12 wide, c from 10 at X = 48 to 30 at X = 144: the
    // average strength is the running mean over the layer's nodes, c = 10, 15, 20 at X = 48, 72,
    // 96: ca = 12.5 at node 4 and (300 + 420)/48 = 15 at node 5.
    SCOPED_TRACE("stiff clay above the water table");
    testing::SoilRun run;
    DispatchState& s = lower_layer(run, kStiffClayAboveWater, 12.0, {0.04, 10.0, 0, 0, 0, 0.005},
                                   {0.04, 30.0, 0, 0, 0, 0.005}, 144.0, true);
    ASSERT_EQ(ModuliAt(run, 0.3), 0);
    // Node 4: pu = min(3*12.5*12 + 0.04*12*36 + 0.5*12.5*36, 9*15*12) = 692.28; y50 = 0.15.
    EXPECT_NEAR(s.node_secant_modulus[4], 0.5 * 692.28 * std::pow(2.0, 0.25) / 0.3, 1e-9);
    // Node 5 (zz = 60): pu = min(3*15*12 + 0.04*12*60 + 0.5*15*60, 9*20*12) = 1018.8.
    EXPECT_NEAR(s.node_secant_modulus[5], 0.5 * 1018.8 * std::pow(2.0, 0.25) / 0.3, 1e-9);
  }
}

TEST(ClayCriteria, MultipliersScaleTheSecantModulus) {
  for (int32_t type : {kSoftClay, kStiffClayBelowWater, kStiffClayAboveWater}) {
    SCOPED_TRACE(type);
    testing::SoilRun plain, scaled;
    DispatchState& a = UniformClay(plain, type, {0.036, 2.0, 0, 500.0, 0, 0.02});
    DispatchState& b = UniformClay(scaled, type, {0.036, 2.0, 0, 500.0, 0, 0.02});
    b.pile.p_multiplier = 0.8;
    b.pile.y_multiplier = 1.25;
    ModuliAt(plain, 0.3);
    ModuliAt(scaled, 0.3);
    // p is taken at the node's deflection, then scaled: p pm / (y ym).
    EXPECT_NEAR(b.node_secant_modulus[3], a.node_secant_modulus[3] * 0.8 / 1.25, 1e-9);
    // The small-deflection modulus carries no multiplier.
    ModuliAt(plain, 0.0);
    ModuliAt(scaled, 0.0);
    EXPECT_EQ(b.node_secant_modulus[3], a.node_secant_modulus[3]);
  }
}

TEST(ClayCriteria, ANodeOnABoundaryUsesTheMeanStrainButTheLowerStrength) {
  // Stiff clay below the water table over soft clay at X = 48 (node 3): E50 the mean of 0.005
  // and 0.02, k the stiff clay's alone (the soft clay's is zeroed), c of the soft clay.
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  run.model.soil_layers.push_back(
      testing::Layer(kStiffClayBelowWater, 0.0, 48.0, kStiffClay, kStiffClay));
  run.model.soil_layers.push_back(testing::Layer(
      kSoftClay, 48.0, 100.0, {0.04, 4.0, 0, 77.0, 0, 0.02}, {0.04, 4.0, 0, 77.0, 0, 0.02}));
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  EXPECT_EQ(s.jf[2], 3);
  const SoilProfile& p = run.State<SoilProfile>();
  int32_t status = 0;
  EXPECT_DOUBLE_EQ(Strain50At(p, 48.0), 0.0125);
  EXPECT_DOUBLE_EQ(SubgradeModulusAt(p, 48.0), 500.0);
  EXPECT_DOUBLE_EQ(StrengthAt(run, p, 48.0, status), 4.0);
  // The soft clay at node 3 forms its curve with them: y50 = 2.5*0.0125*12.
  ASSERT_EQ(testing::ModuliAt(run, 0.0), 0);
  const double zeq = s.carry.equivalent_depth[2];
  const double zz = zeq;  // X - XT(2) = 0 at the layer's top
  const double pu = 12.0 * 4.0 * std::min(3.0 + 0.04 * zz / 4.0 + 0.5 * zz / 12.0, 9.0);
  const double y50 = 2.5 * 0.0125 * 12.0;
  EXPECT_NEAR(s.node_secant_modulus[3], 0.5 * pu * std::pow(y50 / kMinDefl, 2.0 / 3.0) / y50, 1e-6);
}

TEST(ClayCriteria, AZeroStrainLeavesNoCurveAndStopsWithAMessage) {
  for (int32_t type : {1, 2, 3, 10}) {
    SCOPED_TRACE(type);
    testing::SoilRun run;
    UniformClay(run, type, {0.04, 10.0, 0, 500.0, 0, 0.0});
    EXPECT_EQ(ModuliAt(run, 0.3), run::kStatusClayCurveUndefined);
    EXPECT_NE(run.output_report.Text().find("SOIL LAYER  1: " + std::string(SoilTypeText(type))),
              std::string::npos);
    EXPECT_NE(run.output_report.Text().find(
                  "AT X =  2.4000E+01 THE STRAIN AT 50% STRESS IS  0.0000E+00 AND THE PILE WIDTH "
                  "IS  1.2000E+01"),
              std::string::npos)
        << run.output_report.Text();
    EXPECT_EQ(run.runtime.Text(), run.output_report.Text());
  }
}

}  // namespace
}  // namespace korva::soil
