// A pile that takes all its p-y curves from the input, through the lateral pile solver.

#include <gtest/gtest.h>

#include <cmath>

#include "lateral_test_model.h"
#include "soil/user_py_curves.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

// A set of straight curves p = es y at X = 0 and X = `deepest`.
model::UserPySet StraightCurves(double es, double deepest) {
  model::UserPySet set;
  for (double x : {0.0, deepest}) {
    model::UserPyCurve c;
    c.x = x;
    c.points = {{0.0, 0.0}, {es * 100.0, 100.0}};
    set.curves.push_back(c);
  }
  return set;
}

TEST(LateralPileOnInputCurves, ALongPileOnConstantSpringsMatchesTheBeamOnElasticFoundation) {
  // Es = 1000 psi along the whole pile: a free (pinned) head pushed by y0 takes
  // H = y0 Es / (2 beta), beta = (Es / 4 EI)^(1/4) = 0.0076252 /in (beta L = 4.6: a long pile).
  LateralModel t;
  t.run.model.control.user_py_curves = 1;
  t.run.model.user_py_sets = {StraightCurves(1000.0, 1200.0)};
  t.Pile().py_curve = 1;
  t.Prepare();
  const double y0 = 0.5;
  const LateralResult r = t.Analyse({.uy = y0});
  ASSERT_EQ(r.status, 0);
  ASSERT_TRUE(t.State().converged);
  EXPECT_EQ(t.run.cap_errors.state, run::kCapErrorNone);
  const double beta = std::pow(1000.0 / (4.0 * 29.0e6 * 2550.0), 0.25);
  EXPECT_NEAR(std::abs(r.vy), y0 * 1000.0 / (2.0 * beta), 0.01 * y0 * 1000.0 / (2.0 * beta));
  for (int32_t m = kHeadIndex; m <= t.State().n + 4; ++m) {
    EXPECT_NEAR(t.State().es[m], 1000.0, 1e-6) << "index " << m;
  }
}

TEST(LateralPileOnInputCurves, CurvesEndingAboveTheTipVoidTheEvaluation) {
  LateralModel t;
  t.run.model.control.user_py_curves = 1;
  t.run.model.user_py_sets = {StraightCurves(1000.0, 300.0)};  // the pile reaches 600 in
  t.Pile().py_curve = 1;
  t.Prepare();
  const LateralResult r = t.Analyse({.uy = 0.5});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(t.run.cap_errors.state, run::kCapErrorPileNotConverged);
  EXPECT_NE(t.run.output_report.Text().find("  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"),
            std::string::npos);
}

}  // namespace
}  // namespace korva::pile
