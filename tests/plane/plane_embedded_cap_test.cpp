// The passive resistance of an embedded cap in the plane analysis: the resistance from the ground
// line and the soil resistance at the cap base by hand, its sign, and a bent whose cap is embedded
// in a soft clay, in equilibrium with the load and the resistance together.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "group/group_evaluation.h"
#include "plane/plane_evaluation.h"
#include "plane_model.h"

namespace korva::plane {
namespace {

using testing::AnalysePlane;
using testing::GroupRun;
using testing::PlaneDesc;
using testing::PlaneRecord;
using testing::ReadPlaneResults;
using testing::RowDesc;

TEST(PlaneEmbeddedCap, TheResistanceFromTheGroundLineAndTheCapBase) {
  run::Run run;
  run.model.cap.thickness_xx = 20.0;
  model::PileGroup first, last;
  last.cor_x = 5.0;  // XN: VERT of the last row
  run.model.pile_groups = {first, last};
  group::GroupEvaluationState& st = run.State<group::GroupEvaluationState>();
  st.last_cap_level_resistance = 50.0;
  struct Case {
    double ground, uh;
    Vec3 expected;
  };
  // Embedded 30 below a cap 20 thick: the pressure at the cap base is cut to w = 10 50 / 30;
  // F = 0.5 (w + 50) 20, M = w 20 (10 - 5) + 20 (50 - w) (20/3 - 5) 0.5.
  const double w = 10.0 * 50.0 / 30.0;
  const double f30 = 0.5 * (w + 50.0) * 20.0;
  const double m30 = w * 20.0 * (10.0 - 5.0) + 20.0 * (50.0 - w) * (20.0 / 3.0 - 5.0) * 0.5;
  // Embedded 10 within the cap: w = 0, F = 0.5 50 10, M = 10 50 (10/3 - 5) 0.5.
  const double f10 = 0.5 * 50.0 * 10.0;
  const double m10 = 10.0 * 50.0 * (10.0 / 3.0 - 5.0) * 0.5;
  const Case cases[] = {
      {-30.0, 0.2, {0.0, -f30, m30}},  {-30.0, -0.2, {0.0, f30, -m30}},
      {-10.0, 0.0, {0.0, -f10, m10}},   // no horizontal movement: the positive sign
      {-0.5e-6, 0.2, {0.0, 0.0, 0.0}},  // the ground less than 1.0E-6 above the heads
      {12.0, 0.2, {0.0, 0.0, 0.0}},     // the ground below the heads
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    st.last_ground = c.ground;
    const Vec3 fcap = PlaneCapResistance(run, {0.01, c.uh, 0.0});
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fcap[i], c.expected[i], 1e-12 * 1000.0);
  }
}

TEST(PlaneEmbeddedCap, AnEmbeddedBentBalancesTheLoadWithTheRowsAndTheCap) {
  // Two vertical rows whose heads lie 24 below the ground surface of a soft clay, under a cap 36
  // thick embedded in it.
  PlaneDesc desc;
  desc.soft_clay = true;
  desc.clay_top = -24.0;
  desc.rows = {RowDesc{.hor = -36.0, .ground = -24.0, .npiles = 3},
               RowDesc{.hor = 36.0, .ground = -24.0, .npiles = 3}};
  desc.cap = {120.0, 96.0, 36.0};
  desc.cases[0].loads = {{3.0e5, 6.0e4, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].load_factor = 0.5;
  desc.cap_embedded = 1;
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_NE(r.status().find("    1 ANALYSIS COMPLETED\n"), std::string::npos) << r.status();
  const std::vector<PlaneRecord> embedded = ReadPlaneResults(r.results());
  ASSERT_EQ(embedded.size(), 1u);
  EXPECT_GT(embedded[0].displacement[1], 0.0);

  // The print pass evaluated the rows last, at the solved displacement: the resistance there.
  const Vec3 u = {embedded[0].displacement[0], embedded[0].displacement[1],
                  embedded[0].displacement[2]};
  const Vec3 fcap = PlaneCapResistance(*r.run, u);
  // A resistance worth speaking of, against the movement, whose resultant acts a third of the
  // embedment above the cap base (the pile heads at X = 0).
  EXPECT_LT(fcap[1], -0.01 * 6.0e4);
  EXPECT_NEAR(fcap[2], -fcap[1] * 24.0 / 3.0, 1e-9 * std::abs(fcap[2]));
  // The rows carry the load and the resistance of the cap together.
  const std::array<double, 3> rows =
      testing::RowForcesAtOrigin(embedded[0], r.run->model.pile_groups);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rows[i], embedded[0].load[i] + fcap[i], 1e-5 * 3.0e5) << "component " << i + 1;
  }
}

}  // namespace
}  // namespace korva::plane
