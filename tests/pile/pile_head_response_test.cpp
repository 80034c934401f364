// The force one pile exerts on the cap for a head displacement: the axial force from its
// load-settlement curve, the torque from its torque-rotation curve, the lateral analysis of its
// two planes, and the failure warnings beyond the ends of the curves.

#include "pile/pile_head_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lateral_test_model.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

// A load-settlement curve from pull-out (-0.5) through the origin to bearing (+1.0).
const model::UserCurve kAxial{{{-300.0, -0.5}, {0.0, 0.0}, {400.0, 0.2}, {700.0, 1.0}}};
const model::UserCurve kTorsion{{{-50.0, -0.1}, {0.0, 0.0}, {50.0, 0.1}}};

HeadCurve Curve(const model::UserCurve& c) { return HeadCurve{c.points, {}}; }

TEST(AxialHeadForce, FollowsTheCurveAndCountsFailuresBeyondItsEnds) {
  CurveFailures f;
  // Exactly on a point, and between points.
  EXPECT_EQ(AxialHeadForce(Curve(kAxial), 3, 0.2, true, f), 400.0);
  EXPECT_DOUBLE_EQ(AxialHeadForce(Curve(kAxial), 3, 0.6, true, f), 550.0);
  EXPECT_DOUBLE_EQ(AxialHeadForce(Curve(kAxial), 3, -0.25, true, f), -150.0);
  EXPECT_EQ(f.bearing + f.pull_out, 0);
  EXPECT_EQ(f.warnings, "");

  // Beyond the bearing end and the pull-out end: no force, one count and one warning each.
  EXPECT_EQ(AxialHeadForce(Curve(kAxial), 3, 1.5, true, f), 0.0);
  EXPECT_EQ(AxialHeadForce(Curve(kAxial), 3, -0.6, true, f), 0.0);
  EXPECT_EQ(f.bearing, 1);
  EXPECT_EQ(f.pull_out, 1);
  EXPECT_EQ(
      f.warnings,
      "\n     ** WARNING **  APPARENT FAILURE IN BEARING       PILE GROUP    3\n"
      "                    AX. DISP.=  0.1500E+01 >   0.1000E+01     AX. FORCE=  0.0000E+00\n"
      "\n     ** WARNING **  APPARENT FAILURE IN PULL OUT      PILE GROUP    3\n"
      "                    AX. DISP.= -0.6000E+00 >  -0.5000E+00     AX. FORCE=  0.0000E+00\n");
  // With the warnings switch off nothing is counted.
  CurveFailures quiet;
  EXPECT_EQ(AxialHeadForce(Curve(kAxial), 3, 1.5, false, quiet), 0.0);
  EXPECT_EQ(quiet.bearing, 0);
  EXPECT_EQ(quiet.warnings, "");

  // No displacement: no force, whatever the curve (here one that does not reach 0).
  const model::UserCurve shifted{{{100.0, 0.1}, {200.0, 0.2}}};
  EXPECT_EQ(AxialHeadForce(Curve(shifted), 1, 0.0, true, f), 0.0);
  EXPECT_EQ(f.pull_out, 1);
}

TEST(HeadTorque, HasNoShortcutAtZeroTwistAndWarnsBeyondTheCurve) {
  CurveFailures f;
  EXPECT_DOUBLE_EQ(HeadTorque(Curve(kTorsion), 2, 0.05, true, f), 25.0);
  const model::UserCurve shifted{{{100.0, 0.1}, {200.0, 0.2}}};
  EXPECT_EQ(HeadTorque(Curve(shifted), 2, 0.0, true, f), 0.0);  // below the first rotation
  EXPECT_EQ(HeadTorque(Curve(kTorsion), 2, 0.2, true, f), 0.0);
  EXPECT_EQ(f.torsion, 2);
  EXPECT_NE(f.warnings.find("APPARENT FAILURE IN TORSION       PILE GROUP    2\n"
                            "                    ROTATION =  0.2000E+00 >   0.1000E+00     T. "
                            "MOMENT=  0.0000E+00\n"),
            std::string::npos)
      << f.warnings;
}

// The fixture's pile (vertical, head at the origin) with the curves above.
struct HeadModel : LateralModel {
  HeadModel() {
    run.model.user_load_settlement = {kAxial};
    run.model.user_torque_rotation = {kTorsion};
    Pile().ls_curve = 1;
    Pile().tr_curve = 1;
    Pile().beta = 2.0 * std::asin(1.0) / 2.0;  // 90 degrees: vertical
    Prepare();
  }
  PileHeadResult Respond(const group::Vec6& u, bool warn = false) {
    PileContext ctx = PileContextFor(run, 1);
    const group::PileHeadTransform tr = group::BuildPileTransform(Pile());
    PileHeadResult r = PileHeadResponse(ctx, tr, u, warn, ws);
    return r;
  }
};

TEST(PileHeadResponse, AVerticalPilePushedAlongYResistsAlongYAndAboutZ) {
  HeadModel t;
  t.Pile().connect_y = t.Pile().connect_z = model::kConnectFix;
  const PileHeadResult r = t.Respond({0, 0.4, 0, 0, 0, 0});
  ASSERT_EQ(r.status, 0);
  ASSERT_FALSE(r.not_converged);
  // The same pile through the lateral analysis alone.
  PileWorkspace ws;
  const LateralResult lateral = LateralPileAnalysis(PileContextFor(t.run, 1), {.uy = 0.4}, ws);
  // (cos 90 degrees is 6E-17 in double precision: "zero" is zero to rounding.)
  const double scale = std::abs(lateral.vy);
  EXPECT_NEAR(r.force[0], 0.0, 1e-15 * scale);
  EXPECT_NEAR(r.force[2], 0.0, 1e-15 * scale);
  EXPECT_NEAR(r.force[4], 0.0, 1e-15 * std::abs(lateral.my));
  EXPECT_NEAR(r.force[1], -lateral.vy, 1e-12 * scale);
  EXPECT_NEAR(r.force[5], -lateral.my, 1e-12 * std::abs(lateral.my));
  EXPECT_LT(r.force[1], 0.0);  // the pile pushes the cap back
  // The curve's torque at zero twist is 0.
  EXPECT_EQ(r.force[3], 0.0);
  // The local head displacement is kept for the print pass.
  EXPECT_DOUBLE_EQ(t.ws.lateral.local_head_displacement[1], 0.4);
}

TEST(PileHeadResponse, AxialTorqueAndTheRowsPiles) {
  HeadModel t;
  t.Pile().connect_y = t.Pile().connect_z = model::kConnectFix;
  t.Pile().axial_multiplier = 0.5;
  // Settlement 0.2 gives 400 on the curve, halved by the axial multiplier; a twist of 0.05 gives
  // 25. The cap receives the reactions.
  PileHeadResult r = t.Respond({0.2, 0, 0, 0.05, 0, 0});
  EXPECT_DOUBLE_EQ(r.force[0], -200.0);
  EXPECT_DOUBLE_EQ(r.force[3], -25.0);
  // A row standing for three piles gives three times the force.
  t.Pile().npiles = 3.0;
  r = t.Respond({0.2, 0, 0, 0.05, 0, 0});
  EXPECT_DOUBLE_EQ(r.force[0], -600.0);
  EXPECT_DOUBLE_EQ(r.force[3], -75.0);
}

TEST(PileHeadResponse, APinnedHeadTransmitsNoTorqueButItsCurveIsRead) {
  HeadModel t;
  t.Pile().connect_y = model::kConnectPin;
  t.Pile().connect_z = model::kConnectFix;
  // The twist gives a torque of 25 on the curve; the pinned head passes none of it on (what is
  // left is the rounding of the axes of a vertical pile).
  PileHeadResult r = t.Respond({0, 0, 0, 0.05, 0, 0}, true);
  EXPECT_NEAR(r.force[3], 0.0, 1e-20);
  r = t.Respond({0, 0, 0, 0.5, 0, 0}, true);  // beyond the torque-rotation curve
  EXPECT_NEAR(r.force[3], 0.0, 1e-20);
  EXPECT_EQ(r.failures.torsion, 1);
}

}  // namespace
}  // namespace korva::pile
