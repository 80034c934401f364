// The lateral pile analysis of one pile in soft clay: the secant-modulus iteration, the coupling
// of the two planes through the resultant deflection, the head connections, the iteration limit,
// distributed loads, and the results kept for the print pass.

#include "pile/lateral_pile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "lateral_test_model.h"
#include "pile/lateral_loads.h"
#include "run/run.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

double Trapezoid(const SolverArray& v, int32_t n, double h) {
  double sum = 0.0;
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) {
    sum += ((m == kHeadIndex || m == n + 4) ? 0.5 : 1.0) * h * v[m];
  }
  return sum;
}

// Equilibrium of one plane of a converged pile with constant rigidity and no axial force: no
// moment at the tip; the head force is the trapezoidal integral of the soil reaction minus
// `load_total` (the distributed load summed with the full h at every node); the difference
// equations carry into the head the shear half an increment below it plus the head's half
// increment of reaction minus load, which is the head force plus the half increments of load at
// the head and at the tip.
void ExpectPlaneEquilibrium(const LateralPlane& p, int32_t n, double h, double load_total) {
  const double head_moment = std::abs(p.moment[kHeadIndex]) + std::abs(p.moment[n / 2 + 4]);
  EXPECT_NEAR(p.moment[n + 4], 0.0, 1e-9 * head_moment);
  const double reaction = Trapezoid(p.reaction, n, h);
  EXPECT_NEAR(p.head_force, reaction - load_total, 1e-9 * std::abs(reaction));
  const double carried = p.shear[kHeadIndex] + 0.5 * h * (p.reaction[kHeadIndex] - p.q[kHeadIndex]);
  EXPECT_NEAR(p.head_force + 0.5 * h * (p.q[kHeadIndex] + p.q[n + 4]), carried,
              1e-7 * std::abs(reaction));
}

TEST(LateralPile, PinnedHeadInSoftClay) {
  LateralModel t;
  t.Prepare();
  const LateralResult r = t.Analyse({.uy = 0.5});
  const LateralPileState& s = t.State();
  ASSERT_EQ(r.status, 0);
  ASSERT_TRUE(s.converged);
  EXPECT_FALSE(t.not_converged);
  EXPECT_GE(s.iterations, 3);
  EXPECT_EQ(s.plane_y.y[kHeadIndex], 0.5);
  EXPECT_GT(r.vy, 0.0);
  EXPECT_NEAR(r.my, 0.0, 1e-9 * std::abs(s.plane_y.moment[20]));
  EXPECT_EQ(r.vz, 0.0);
  EXPECT_EQ(r.mz, 0.0);
  EXPECT_EQ(r.vy, s.plane_y.head_force);
  ExpectPlaneEquilibrium(s.plane_y, s.n, s.h, 0.0);
  for (int32_t m = kHeadIndex; m <= s.n + 4; ++m) {
    EXPECT_EQ(s.plane_y.reaction[m], s.es[m] * s.plane_y.y[m]);
  }
  // The pile bends: the largest moment lies below the head, and deep down the pile is at rest.
  double largest = 0.0;
  for (int32_t m = kHeadIndex; m <= s.n + 4; ++m) {
    largest = std::max(largest, std::abs(s.plane_y.moment[m]));
  }
  EXPECT_GT(largest, 0.1 * r.vy * 100.0);
  EXPECT_LT(std::abs(s.plane_y.y[s.n + 4]), 0.01 * 0.5);
  // Kept for the print pass: the local head forces (P, Vy, Vz, T, -Mz, My).
  EXPECT_EQ(s.local_head_forces[1], r.vy);
  EXPECT_EQ(s.local_head_forces[5], r.my);

  // Soft clay softens: twice the deflection takes less than twice the force, and the solution is
  // the one the soil gives at that deflection (each node's modulus is the clay's secant there).
  const double v_half = r.vy;
  const LateralResult r2 = t.Analyse({.uy = 1.0});
  EXPECT_GT(r2.vy, v_half);
  EXPECT_LT(r2.vy, 2.0 * v_half);
  const double tolerance = t.Control().tol_deflection;
  for (int32_t j = 1; j <= s.n + 1; ++j) {
    EXPECT_NEAR(t.ws.soil.node_deflection[j], std::abs(s.plane_y.y[j + 3]),
                10.0 * tolerance);
  }
}

// One soil modulus per node from the resultant of the two deflections: a head displacement of the
// same size in any direction gives the same pile response, turned into that direction.
TEST(LateralPile, BothPlanesShareTheModuliOfTheResultantDeflection) {
  LateralModel t;
  t.Pile().connect_z = model::kConnectFix;
  t.Pile().connect_y = model::kConnectFix;
  t.Prepare();
  const double a = 0.6;
  const LateralResult along_y = t.Analyse({.uy = a});
  const int32_t iterations = t.State().iterations;
  for (double deg : {30.0, 90.0, 135.0, 250.0}) {
    SCOPED_TRACE(deg);
    const double phi = deg * std::numbers::pi / 180.0;
    const LateralResult r = t.Analyse({.uy = a * std::cos(phi), .uz = a * std::sin(phi)});
    const double scale = std::abs(along_y.vy);
    EXPECT_NEAR(r.vy, along_y.vy * std::cos(phi), 1e-9 * scale);
    EXPECT_NEAR(r.vz, along_y.vy * std::sin(phi), 1e-9 * scale);
    EXPECT_NEAR(r.my, along_y.my * std::cos(phi), 1e-9 * std::abs(along_y.my));
    EXPECT_NEAR(r.mz, along_y.my * std::sin(phi), 1e-9 * std::abs(along_y.my));
    EXPECT_EQ(t.State().iterations, iterations);
  }
}

// Rotation arguments: plane y takes theta_y, plane z theta_z; "FIX" imposes the head slope
// -theta. "RES" with kr = 0 is "PIN", and with a very stiff spring it approaches "FIX".
TEST(LateralPile, HeadConnections) {
  const LateralHeadLoad head{.uy = 0.4, .theta_y = 0.002, .uz = -0.3, .theta_z = -0.001};
  auto analyse = [&](int32_t connect, double kr) {
    LateralModel t;
    t.Pile().connect_y = t.Pile().connect_z = connect;
    t.Pile().spr_y = t.Pile().spr_z = kr;
    t.Prepare();
    const LateralResult r = t.Analyse(head);
    EXPECT_TRUE(t.State().converged);
    return std::pair<LateralResult, LateralPileState>(r, t.State());
  };
  const auto [pin, pin_state] = analyse(model::kConnectPin, 0.0);
  const auto [fix, fix_state] = analyse(model::kConnectFix, 0.0);
  EXPECT_NEAR(fix_state.plane_y.slope[kHeadIndex], -0.002, 1e-12);
  EXPECT_NEAR(fix_state.plane_z.slope[kHeadIndex], 0.001, 1e-12);
  EXPECT_NEAR(pin.my, 0.0, 1e-9 * std::abs(fix.my));
  EXPECT_NEAR(pin.mz, 0.0, 1e-9 * std::abs(fix.mz));

  const auto [free_spring, free_state] = analyse(model::kConnectRes, 0.0);
  EXPECT_EQ(free_state.iterations, pin_state.iterations);
  EXPECT_NEAR(free_spring.vy, pin.vy, 1e-9 * std::abs(pin.vy));
  EXPECT_NEAR(free_spring.vz, pin.vz, 1e-9 * std::abs(pin.vz));
  for (int32_t m = kHeadIndex; m <= pin_state.n + 4; ++m) {
    EXPECT_NEAR(free_state.plane_y.y[m], pin_state.plane_y.y[m], 1e-12) << m;
    EXPECT_NEAR(free_state.plane_z.y[m], pin_state.plane_z.y[m], 1e-12) << m;
  }

  const auto [stiff, stiff_state] = analyse(model::kConnectRes, 1.0e18);
  EXPECT_NEAR(stiff.vy, fix.vy, 1e-5 * std::abs(fix.vy));
  EXPECT_NEAR(stiff.vz, fix.vz, 1e-5 * std::abs(fix.vz));
  EXPECT_NEAR(stiff.my, fix.my, 1e-5 * std::abs(fix.my));
  EXPECT_NEAR(stiff.mz, fix.mz, 1e-5 * std::abs(fix.mz));
}

// The iteration limit: MaxIterPile solves at most, the first solve is never accepted, and the
// test on the change of deflection is strict.
TEST(LateralPile, IterationLimitAndConvergenceTest) {
  const std::string warning =
      "\n\n     ** WARNING **  NO CLOSURE OF A LLP AFTER     1  ITERATIONS          PILE GROUP"
      "    1\n";
  struct Case {
    const char* what;
    double uy, tolerance;
    int32_t max_iter;
    bool converges;
    int32_t iterations;  // when it converges
  };
  const Case cases[] = {
      {"one solve is never enough", 0.5, 1.0e-5, 1, false, 0},
      {"nor for a pile at rest", 0.0, 1.0e-5, 1, false, 0},
      {"a pile at rest settles on the second solve", 0.0, 1.0e-5, 2, true, 2},
      {"a change of 0 is not below a tolerance of 0", 0.0, 0.0, 6, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateralModel t;
    t.Control().tol_deflection = c.tolerance;
    t.Control().max_iter_pile = c.max_iter;
    t.Prepare();
    const LateralResult r = t.Analyse({.uy = c.uy});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(t.State().converged, c.converges);
    if (c.converges) {
      EXPECT_EQ(t.State().iterations, c.iterations);
      EXPECT_FALSE(t.not_converged);
      EXPECT_EQ(t.run.output_report.Text(), "");
    } else {
      EXPECT_TRUE(t.not_converged);
      EXPECT_EQ(r.vy, 0.0);
      EXPECT_EQ(r.my, 0.0);
      std::string expected = warning;
      expected.replace(expected.find("    1  ITER"), 5,
                       std::string(4, ' ') + std::to_string(c.max_iter));
      EXPECT_EQ(t.run.output_report.Text(), expected);
      EXPECT_EQ(t.run.runtime.Text(), expected);
    }
  }
}

// A distributed load is read from its table by the distance below the pile head, wherever the
// head stands, and the head force subtracts h times the load at every node.
TEST(LateralPile, DistributedLoadsAlongThePile) {
  LateralModel t(480.0, 40);  // h = 12 in
  t.Pile().cor_x = -36.0;     // head 3 ft above the ground surface
  t.Pile().ground = 36.0;
  t.Pile().connect_y = t.Pile().connect_z = model::kConnectFix;
  t.Prepare();
  auto& loads = t.run.State<PileLateralLoads>().piles;
  loads.resize(1);
  // Uniform 2 lb/in along y over the whole pile; along z 3 lb/in at the head falling to 0 at
  // 120 in below it.
  loads[0] = {{0.0, 2.0, 3.0}, {120.0, 2.0, 0.0}, {480.0, 2.0, 0.0}};
  const LateralResult r = t.Analyse({.uy = 0.3});
  const LateralPileState& s = t.State();
  ASSERT_TRUE(s.converged);
  for (int32_t j = 1; j <= s.n + 1; ++j) {
    const double d = (j - 1) * s.h;
    EXPECT_EQ(s.plane_y.q[j + 3], 2.0) << j;
    EXPECT_NEAR(s.plane_z.q[j + 3], d < 120.0 ? 3.0 * (1.0 - d / 120.0) : 0.0, 1e-12) << j;
  }
  // The head node stands above the ground: no soil there.
  EXPECT_EQ(s.es[kHeadIndex], 0.0);
  // The load counts h q at every node: the uniform 2 lb/in over the 41 nodes (N + 1) h q = 984 lb
  // (not q L = 960 lb); the triangle along z h (3.0 + 2.7 + ... + 0.3) = 198 lb (not 180 lb).
  ExpectPlaneEquilibrium(s.plane_y, s.n, s.h, 41 * 12.0 * 2.0);
  ExpectPlaneEquilibrium(s.plane_z, s.n, s.h, 12.0 * 16.5);
  EXPECT_EQ(r.vz, s.plane_z.head_force);
  // The load along z alone bends the pile against its fixed head: the head holds it back.
  EXPECT_LT(r.vz, 0.0);
}

TEST(LateralPile, LoadTableInterpolation) {
  const std::vector<LateralLoadPoint> table = {
      {10.0, 1.0, -1.0}, {10.0, 3.0, -3.0}, {30.0, 5.0, 5.0}, {40.0, 5.0, 0.0}};
  SolverArray qy{}, qz{};
  qy.fill(99.0);
  qz.fill(99.0);
  InterpolateLateralLoads(table, 5, 10.0, qy, qz);  // nodes at 0, 10, ..., 50
  struct Node {
    int32_t j;
    double qy, qz;
  };
  const Node nodes[] = {
      {1, 0.0, 0.0},   // above the table
      {2, 2.0, -2.0},  // on two coincident points: their mean
      {3, 4.0, 1.0},   // inside a segment
      {4, 5.0, 5.0},   // on a point
      {5, 5.0, 0.0},   // the last point
      {6, 0.0, 0.0},   // below the table
  };
  for (const Node& n : nodes) {
    EXPECT_DOUBLE_EQ(qy[n.j + 3], n.qy) << n.j;
    EXPECT_DOUBLE_EQ(qz[n.j + 3], n.qz) << n.j;
  }
  EXPECT_EQ(qy[3], 99.0);  // only the real nodes are written
  EXPECT_EQ(qy[10], 99.0);

  // A table built by adding h to itself ends a rounding short of the tip: the tip keeps its load.
  std::vector<LateralLoadPoint> summed;
  double d = 0.0;
  for (int i = 0; i <= 10; ++i, d += 0.1) summed.push_back({d, 1.0, 2.0});
  ASSERT_LT(summed.back().depth, 10 * 0.1);
  qy.fill(0.0);
  qz.fill(0.0);
  InterpolateLateralLoads(summed, 10, 0.1, qy, qz);
  EXPECT_DOUBLE_EQ(qy[14], 1.0);
  EXPECT_DOUBLE_EQ(qz[14], 2.0);
}

// Nothing of one call carries into the next: a call after a loaded call, or after a call that
// ran out of iterations, gives what a fresh run gives.
TEST(LateralPile, EveryCallStartsAfresh) {
  const LateralHeadLoad head{.uy = 0.5, .uz = 0.2};
  LateralModel fresh;
  fresh.Prepare();
  const LateralResult expected = fresh.Analyse(head);

  LateralModel t;
  t.Prepare();
  auto& loads = t.run.State<PileLateralLoads>().piles;
  loads = {{{0.0, 50.0, 20.0}, {600.0, 50.0, 20.0}}};
  t.Analyse({.uy = 2.0, .theta_y = 0.01});
  loads.clear();
  t.Control().max_iter_pile = 1;
  t.Analyse({.uy = 5.0});
  t.Control().max_iter_pile = 100;
  const LateralResult r = t.Analyse(head);
  EXPECT_EQ(r.vy, expected.vy);
  EXPECT_EQ(r.vz, expected.vz);
  EXPECT_EQ(r.my, expected.my);
  EXPECT_EQ(r.mz, expected.mz);
  EXPECT_EQ(t.State().iterations, fresh.State().iterations);
}

// Starting moduli of a pile on generated curves: the solver's subgrade modulus (50 lb/in^3 for a
// clay in English units) times X - GROUND; none above the profile, and none where X - GROUND is
// not positive. They are the moduli of the first solve, which MaxIterPile = 1 leaves in place.
TEST(LateralPile, StartingModuli) {
  LateralModel t(600.0, 10);  // h = 60
  t.Pile().cor_x = -120.0;
  t.Pile().ground = 150.0;
  t.Control().max_iter_pile = 1;
  t.Prepare();
  t.Analyse({.uy = 0.1});
  const LateralPileState& s = t.State();
  for (int32_t j = 1; j <= 11; ++j) {
    const double x = -120.0 + (j - 1) * 60.0;
    const double expected = (x >= 0.0 && x - 150.0 > 0.0) ? 50.0 * (x - 150.0) : 0.0;
    EXPECT_DOUBLE_EQ(s.es[j + 3], expected) << j;
  }
}

// A criterion that cannot form its curve stops the pile analysis with its status.
TEST(LateralPile, SoilStatusIsReturned) {
  LateralModel t;
  t.run.model.soil_layers[0].rows[1][model::kE50] = 0.0;
  t.run.model.soil_layers[0].rows[0][model::kE50] = 0.0;
  t.Prepare();
  const LateralResult r = t.Analyse({.uy = 0.5});
  EXPECT_EQ(r.status, run::kStatusClayCurveUndefined);
  EXPECT_FALSE(t.State().converged);
  EXPECT_EQ(t.State().iterations, 2);
}

// A pile that cannot be cut into increments or cannot bend stops the run with a message that
// names the property.
TEST(LateralPile, PropertiesThatCannotBeAnalysed) {
  struct Case {
    const char* what;
    double length, e;
    const char* message;
  };
  const Case cases[] = {
      {"zero length", 0.0, 29.0e6, "PILE PROPERTY 1: THE PILE LENGTH MUST BE GREATER THAN 0"},
      {"negative length", -5.0, 29.0e6, "PILE PROPERTY 1: THE PILE LENGTH MUST BE GREATER THAN 0"},
      {"no modulus of elasticity", 600.0, 0.0,
       "PILE PROPERTY 1: THE FLEXURAL RIGIDITY E*Iz OF THE SECTION AT 0 BELOW THE PILE HEAD IS 0; "
       "IT MUST BE GREATER THAN 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateralModel t;
    t.run.model.properties[0].length = c.length;
    t.run.model.properties[0].e = c.e;
    t.Prepare();
    t.run.error_stream.UseStream(nullptr);
    // A length that cannot be cut into increments stops the run when the pile's context is
    // formed; a missing rigidity is the evaluation's fatal status.
    int32_t status = 0;
    try {
      status = t.Analyse({.uy = 0.5}).status;
    } catch (const run::StopRun& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, run::kStatusInputMalformed);
    EXPECT_EQ(t.run.status, run::kStatusInputMalformed);
    EXPECT_NE(t.run.output_report.Text().find("**** FATAL ERROR ****"), std::string::npos);
    EXPECT_NE(t.run.output_report.Text().find(c.message), std::string::npos)
        << t.run.output_report.Text();
  }
}

// With moment-curvature curves the rigidity of the head changes from solve to solve; a "RES" head
// still carries the moment of its spring: -M = kr (slope + theta).
TEST(LateralPile, RotationalSpringWithNonlinearRigidity) {
  LateralModel t;
  t.run.model.control.user_moment_curvature = 1;
  t.run.model.properties[0].sections[0].nlei_y = 1;
  const double ei = 29.0e6 * 2550.0;
  // Elastic up to a curvature of 2E-5, then the moment grows at a tenth of the rate.
  model::MomentCurvatureCurve curve;
  curve.points = {{0.0, 0.0}, {ei * 2.0e-5, 2.0e-5}, {ei * 2.0e-5 + 0.1 * ei * 1.0e-3, 1.02e-3}};
  t.run.model.moment_curvature_sets.push_back({{curve}});
  t.Pile().connect_y = model::kConnectRes;
  const double kr = 2.0e10;
  t.Pile().spr_y = kr;
  t.Prepare();
  const double theta = 0.004;
  const LateralResult r = t.Analyse({.uy = 1.5, .theta_y = theta});
  const LateralPileState& s = t.State();
  ASSERT_TRUE(s.converged);
  // The head has yielded: its rigidity is well below the elastic one.
  ASSERT_LT(s.plane_y.ei[kHeadIndex], 0.8 * ei);
  const double spring_moment = kr * (s.plane_y.slope[kHeadIndex] + theta);
  EXPECT_NEAR(-r.my, spring_moment, 1e-3 * std::abs(spring_moment));
}

// Stress and demand-to-capacity ratios at every node from the moments and shears of both planes,
// with the resistance factors of the analysis under way.
TEST(LateralPile, StressAndRatiosUseBothPlanes) {
  LateralModel t;
  t.Pile().connect_y = t.Pile().connect_z = model::kConnectFix;
  t.run.model.control.bending_rf = 0.9;
  t.run.model.control.shear_rf = 0.75;
  t.Prepare();
  t.Analyse({.uy = 0.3, .uz = 0.4, .axial = 1.0e5});
  const LateralPileState& s = t.State();
  ASSERT_TRUE(s.converged);
  for (int32_t m : {kHeadIndex, 10, 30, s.n + 4}) {
    SCOPED_TRACE(m);
    const double moment = std::hypot(s.plane_y.moment[m], s.plane_z.moment[m]);
    const double shear = std::hypot(s.plane_y.shear[m], s.plane_z.shear[m]);
    EXPECT_NEAR(s.stress[m], 1.0e5 / 37.1 + moment * 24.0 / (2.0 * 2550.0), 1e-9 * s.stress[m]);
    EXPECT_NEAR(s.bending_ratio[m], moment / 1.2e7 / 0.9, 1e-12);
    EXPECT_NEAR(s.shear_ratio[m], shear / 6.0e5 / 0.75, 1e-12);
  }
  EXPECT_EQ(s.head_stress, s.stress[kHeadIndex]);
}

}  // namespace
}  // namespace korva::pile
