#include "axial/segment_integration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_soil.h"
#include "run/run.h"

namespace korva::axial {
namespace {

const double kPi = 2.0 * std::asin(1.0);

// A curve whose resistance is `slope` times the movement up to a movement of 1000.
LoadTransferCurve Linear(double slope) {
  LoadTransferCurve c;
  for (int j = 1; j < kTransferPoints; ++j) {
    c.movement[j] = 1000.0 * j / 9.0;
    c.resistance[j] = slope * c.movement[j];
  }
  return c;
}

// A curve at `value` for every movement above 1e-12.
LoadTransferCurve Constant(double value) {
  LoadTransferCurve c;
  for (int j = 1; j < kTransferPoints; ++j) {
    c.movement[j] = j == 1 ? 1e-12 : 1000.0 * j;
    c.resistance[j] = value;
  }
  return c;
}

struct Integration {
  run::Run run;
  fake::FakeSoil soil{{fake::UniformLayer(1, 0, 1000, {})}};
  AxialContext ctx{run, soil, UnitSystem::kEnglish, 1};
};

TEST(UnitFrictionAt, BracketsByDepthAndHoldsBeyondTheEnds) {
  const std::vector<SideCurvePoint> pts = {
      {10.0, Linear(1.0)}, {20.0, Linear(3.0)}, {20.0, Linear(5.0)}, {40.0, Linear(9.0)}};
  struct Case {
    double z, expected;  // at a movement of 2
  };
  for (const Case& k : {Case{0.0, 2.0},       // above the first point: the first curve
                        Case{10.0, 2.0},      // on a point: that point alone
                        Case{15.0, 4.0},      // half way between 1 and 3
                        Case{20.0, 6.0},      // on two points of one depth: the first
                        Case{30.0, 14.0},     // between the second of them and the last
                        Case{40.0, 18.0},     // the last point
                        Case{90.0, 18.0}}) {  // below the last point: the last curve
    EXPECT_DOUBLE_EQ(UnitFrictionAt(pts, k.z, 2.0), k.expected) << k.z;
  }
}

TEST(SectionStiffnessAt, UpperSectionAtABoundaryLastValueBelow) {
  const std::vector<StiffnessRow> t = {{0, 100}, {10, 100}, {10, 50}, {30, 50}};
  struct Case {
    double z, expected;
  };
  for (const Case& k :
       {Case{0.5, 100}, Case{10, 100}, Case{10.001, 50}, Case{30, 50}, Case{45, 50}}) {
    EXPECT_DOUBLE_EQ(SectionStiffnessAt(t, k.z), k.expected) << k.z;
  }
}

// Without side friction each segment shortens by Q dz / EA: the head settles by the tip
// movement plus Q (L1 / EA1 + L2 / EA2), and carries Q.
TEST(IntegrateFromTip, ElasticPileWithoutFrictionShortensByQLOverEA) {
  Integration t;
  SegmentScheme s{.length = 400.0, .segments = 40, .diameter = 12.0};
  const std::vector<SideCurvePoint> pts = {{0.0, Constant(0.0)}};
  const std::vector<StiffnessRow> ea = {{0, 2e6}, {100, 2e6}, {100, 4e6}, {400, 4e6}};
  const LoadTransferCurve tip = Constant(5000.0);
  std::array<double, kCurveResultPoints> w{};
  for (int i = 0; i < kCurveResultPoints; ++i) w[i] = 0.01 * (i + 1);
  const auto r = IntegrateFromTip(t.ctx, s, pts, ea, &tip, w);
  for (int i = 0; i < kCurveResultPoints; ++i) {
    EXPECT_DOUBLE_EQ(r[i].force, 5000.0);
    EXPECT_NEAR(r[i].displacement, w[i] + 5000.0 * (100.0 / 2e6 + 300.0 / 4e6), 1e-12);
  }
}

// A rigid pile moves as a whole: the head carries the tip force plus the friction of the whole
// shaft at the tip movement.
TEST(IntegrateFromTip, RigidPileCarriesTipForcePlusFullShaftFriction) {
  Integration t;
  SegmentScheme s{.length = 600.0, .segments = 60, .diameter = 24.0};
  const std::vector<SideCurvePoint> pts = {{0.0, Linear(2.0)}, {600.0, Linear(2.0)}};
  const std::vector<StiffnessRow> ea = {{0, 1e20}, {600, 1e20}};
  const LoadTransferCurve tip = Linear(100.0);
  const std::array<double, kCurveResultPoints> w = {0.001, 0.01, 0.1, 0.2, 0.3, 0.5, 1.0, 2.0, 3.0};
  const auto r = IntegrateFromTip(t.ctx, s, pts, ea, &tip, w);
  for (int i = 0; i < kCurveResultPoints; ++i) {
    EXPECT_NEAR(r[i].displacement, w[i], 1e-12);
    EXPECT_NEAR(r[i].force, 100.0 * w[i] + 2.0 * w[i] * kPi * 24.0 * 600.0, 1e-6 * r[i].force);
  }
}

// A floating elastic pile on linear springs t = k w: w = wt cosh(lambda z'), P = EA lambda wt
// sinh(lambda z') with z' measured up from the tip and lambda^2 = pi D k / EA.
TEST(IntegrateFromTip, ElasticPileOnLinearSpringsMatchesTheClosedForm) {
  Integration t;
  const double length = 1000.0, d = 20.0, k = 0.5, ea = 1e8;
  const double lambda = std::sqrt(kPi * d * k / ea);  // lambda L = 0.56
  SegmentScheme s{.length = length, .segments = 100, .diameter = d};
  const std::vector<SideCurvePoint> pts = {{0.0, Linear(k)}};
  const std::vector<StiffnessRow> stiffness = {{0, ea}, {length, ea}};
  const LoadTransferCurve no_tip = Constant(0.0);
  std::array<double, kCurveResultPoints> w{};
  for (int i = 0; i < kCurveResultPoints; ++i) w[i] = 1.0 + i;
  const auto r = IntegrateFromTip(t.ctx, s, pts, stiffness, &no_tip, w);
  for (int i = 0; i < kCurveResultPoints; ++i) {
    EXPECT_NEAR(r[i].displacement, w[i] * std::cosh(lambda * length), 2e-3 * w[i]);
    EXPECT_NEAR(r[i].force, ea * lambda * w[i] * std::sinh(lambda * length), 2e-3 * r[i].force);
  }
}

// Torsion: no tip torque; a rigid pile turning by theta mobilises t(theta D/2) on its whole
// surface, at a lever arm D/2.
TEST(IntegrateFromTip, RigidPileInTorsion) {
  Integration t;
  const double d = 24.0, length = 480.0;
  SegmentScheme s{.length = length, .segments = 48, .diameter = d, .torsion = true};
  const std::vector<SideCurvePoint> pts = {{0.0, Linear(3.0)}};
  const std::vector<StiffnessRow> gj = {{0, 1e20}, {length, 1e20}};
  const std::array<double, kCurveResultPoints> theta = {1e-5, 1e-4, 1e-3, 0.01, 0.02,
                                                        0.05, 0.1,  0.2,  0.3};
  const auto r = IntegrateFromTip(t.ctx, s, pts, gj, nullptr, theta);
  for (int i = 0; i < kCurveResultPoints; ++i) {
    EXPECT_NEAR(r[i].displacement, theta[i], 1e-9 * theta[i]);
    const double torque = 3.0 * theta[i] * d / 2 * kPi * d * length * d / 2;
    EXPECT_NEAR(r[i].force, torque, 1e-9 * torque);
  }
}

// A segment whose friction drops sharply past a movement makes the centre movement jump
// between two values for ever: the run stops with its own status instead of hanging, in the
// load-settlement and in the torque-rotation integration.
TEST(IntegrateFromTip, IterationLimitStopsTheRun) {
  LoadTransferCurve sawtooth;
  sawtooth.movement = {0, 1.0, 1.001, 2000, 3000, 4000, 5000, 6000, 7000, 8000};
  sawtooth.resistance = {0, 10.0, 0, 0, 0, 0, 0, 0, 0, 0};
  const double dz = 10.0;
  struct Case {
    bool torsion;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {false, "LOAD-SETTLEMENT",
       "     PILE PROPERTY 1: THE LOAD-SETTLEMENT CURVE CANNOT BE GENERATED. THE MOVEMENT OF THE"
       " SEGMENT AT 5 BELOW THE PILE HEAD DID NOT CONVERGE IN 1000 ITERATIONS FOR A TIP"
       " MOVEMENT OF 0.5. THE PILE IS TOO SOFT FOR ITS LOAD-TRANSFER CURVES: CHECK ITS"
       " MODULUS, SECTION AREAS AND THE SIDE FRICTION, OR GIVE PILE PROPERTY 1 MORE INCREMENTS"
       " (SHORTER SEGMENTS; INC = 1).\n"},
      {true, "TORQUE-ROTATION",
       "     PILE PROPERTY 1: THE TORQUE-ROTATION CURVE CANNOT BE GENERATED. THE TWIST OF THE"
       " SEGMENT AT 5 BELOW THE PILE HEAD DID NOT CONVERGE IN 1000 ITERATIONS FOR A TIP"
       " ROTATION OF 0.5. THE PILE IS TOO SOFT IN TORSION FOR ITS LOAD-TRANSFER CURVES: CHECK"
       " ITS TORSIONAL RIGIDITIES AND THE SIDE FRICTION, OR GIVE PILE PROPERTY 1 MORE"
       " INCREMENTS (SHORTER SEGMENTS; INC = 1).\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Integration t;
    // Diameter 1 in axial loading; in torsion diameter 2, so that the surface moves by the
    // twist itself (radius 1) and the segment torque is t pi D dz.
    const double d = k.torsion ? 2.0 : 1.0;
    // Centre movement = wb + F / 4 * (dz / 2) / EA = 0.5 + 0.2 t: 0.5 -> 1.5 -> 0.5 ...
    const double ea = kPi * d * dz * dz / (8.0 * 0.2);
    SegmentScheme s{
        .length = dz, .segments = 1, .diameter = d, .torsion = k.torsion, .curve_name = k.name};
    const std::vector<SideCurvePoint> pts = {{0.0, sawtooth}};
    const std::vector<StiffnessRow> stiffness = {{0, ea}, {dz, ea}};
    std::array<double, kCurveResultPoints> w{};
    w.fill(0.5);
    const LoadTransferCurve no_tip = Constant(0.0);
    try {
      IntegrateFromTip(t.ctx, s, pts, stiffness, k.torsion ? nullptr : &no_tip, w);
      ADD_FAILURE() << "no stop";
    } catch (const run::StopRun& stop) {
      EXPECT_EQ(stop.status, run::kStatusCurveIterationLimit);
    }
    EXPECT_EQ(t.run.status, run::kStatusCurveIterationLimit);
    EXPECT_EQ(t.run.output_report.Text(),
              std::string("\n     **** FATAL ERROR ****\n") + k.message);
  }
}

}  // namespace
}  // namespace korva::axial
