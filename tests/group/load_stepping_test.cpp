// The load steps of the cap solvers: fractions by the increment, clipped to the whole load, halved
// and retried on failure, and the end below the smallest increment.

#include "group/load_stepping.h"

#include <gtest/gtest.h>

#include <vector>

namespace korva::group {
namespace {

TEST(LoadStepper, StepsByTheIncrementUpToExactlyTheWholeLoad) {
  LoadStepper s(0.3, 0.01);
  std::vector<double> fractions;
  while (s.Running()) {
    s.BeginStep();
    fractions.push_back(s.Fraction());
    s.Converged();
  }
  ASSERT_EQ(fractions.size(), 4u);
  EXPECT_DOUBLE_EQ(fractions[2], 0.9);
  EXPECT_EQ(fractions[3], 1.0);
  EXPECT_EQ(s.ConvergedFraction(), 1.0);
  EXPECT_EQ(s.Step(), 4);

  LoadStepper whole(1.0, 0.01);
  whole.BeginStep();
  EXPECT_EQ(whole.Fraction(), 1.0);
  whole.Converged();
  EXPECT_FALSE(whole.Running());
}

TEST(LoadStepper, AFailedStepIsRetriedWithHalfTheIncrementUnderItsNumber) {
  LoadStepper s(0.5, 0.1);
  s.BeginStep();
  s.Converged();  // 0.5
  EXPECT_EQ(s.BeginStep(), 2);
  EXPECT_EQ(s.Fraction(), 1.0);
  EXPECT_FALSE(s.Failed());  // 0.25: retried at 0.75 as step 2 again
  EXPECT_EQ(s.BeginStep(), 2);
  EXPECT_EQ(s.Fraction(), 0.75);
  EXPECT_FALSE(s.Failed());  // 0.125: retried at 0.625
  EXPECT_EQ(s.Fraction(), 0.625);
  s.BeginStep();
  EXPECT_TRUE(s.Failed());  // 0.0625 is below the smallest increment: the stepping ends
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(s.ConvergedFraction(), 0.5);
  EXPECT_TRUE(s.AnyConverged());

  LoadStepper never(1.0, 0.6);
  never.BeginStep();
  EXPECT_TRUE(never.Failed());
  EXPECT_FALSE(never.AnyConverged());
  EXPECT_EQ(never.ConvergedFraction(), 0.0);
}

}  // namespace
}  // namespace korva::group
