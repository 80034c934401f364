// The piles of a group evaluated on several threads: every file of a run is the same on one
// thread and on two, for every example and for a group whose piles carry MinDeflection on to one
// another (each pile starts from the value the piles before it leave, foreseen from each pile's
// own layers and widths); a pile started from a wrongly foreseen value is evaluated again in its
// turn, so even then the files are those of the serial run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "group/group_evaluation.h"
#include "threaded_run.h"

namespace korva::group {
namespace {

namespace fs = std::filesystem;
using testing::ExpectSameFiles;
using testing::SourcePath;
using testing::ThreadedRun;

TEST(GroupThreads, EveryFileIsTheSameOnOneThreadAndOnTwo) {
  std::vector<std::string> inputs;
  for (const auto& e : fs::directory_iterator(SourcePath("examples"))) {
    if (e.path().extension() == ".dat") inputs.push_back(e.path().string());
  }
  inputs.push_back(SourcePath("tests/group/fixtures/carried-min-deflection.dat"));
  ASSERT_GE(inputs.size(), 6u);
  for (const std::string& input : inputs) {
    const ThreadedRun one(input, 1);
    const ThreadedRun two(input, 2);
    EXPECT_EQ(one.status, 0) << input;
    ExpectSameFiles(one, two, input);
    // The values each pile started from were foreseen right: no pile was evaluated twice.
    EXPECT_EQ(two.Group().carry_repeats, 0) << input;
    EXPECT_EQ(one.Group().pile_evaluations, two.Group().pile_evaluations) << input;
  }
}

TEST(GroupThreads, MinDeflectionCarriedFromPileToPileIsForeseenFromEachPileAlone) {
  // Six piles in liquefied sand over soft clay over weak rock: the sand and the rock set
  // MinDeflection to 2.0E-5 times the width at each of their nodes, the clay reads it. The piles
  // differ in width (0.61 and 0.914 m), length (ending in the clay or in the rock) and head
  // (pile 3 starts in the clay and sets nothing), so each leaves its own value or none.
  const ThreadedRun two(SourcePath("tests/group/fixtures/carried-min-deflection.dat"), 2);
  ASSERT_EQ(two.status, 0);
  const auto& effects = two.Group().carry_effects;
  ASSERT_EQ(effects.size(), 6u);
  const double narrow = double(2.0e-5f) * 0.610, wide = double(2.0e-5f) * 0.914;
  // Pile 1 (18 m, narrow) ends in the rock, pile 2 (10 m, wide) in the clay below the sand,
  // pile 3 lies in the clay alone, pile 6 (25 m, wide) ends in the rock.
  EXPECT_TRUE(effects[0].sets_min_deflection);
  EXPECT_DOUBLE_EQ(effects[0].min_deflection, narrow);
  EXPECT_TRUE(effects[1].sets_min_deflection);
  EXPECT_DOUBLE_EQ(effects[1].min_deflection, wide);
  EXPECT_FALSE(effects[2].sets_min_deflection);
  EXPECT_DOUBLE_EQ(effects[5].min_deflection, wide);
  EXPECT_EQ(two.Group().carry_repeats, 0);
}

TEST(GroupThreads, APileStartedFromWrongCarriedValuesIsEvaluatedAgainInItsTurn) {
  // Every pile foreseen (wrongly) to leave MinDeflection 0.37 and one cycle: each pile after the
  // first starts on its thread from those values, the merge finds them wrong and evaluates the
  // pile again from the values the piles before it left.
  const std::string input = SourcePath("tests/group/fixtures/carried-min-deflection.dat");
  const ThreadedRun one(input, 1);
  const ThreadedRun two(input, 2, [](run::Run& run) {
    GroupEvaluationState& st = run.State<GroupEvaluationState>();
    st.effects_key = {1, 1};  // static loading, piles iterated
    st.carry_effects.assign(6, soil::CarryEffect{});
    for (soil::CarryEffect& e : st.carry_effects) {
      e.SetMinDeflection(0.37);
      e.AddCyclesRule(soil::CyclesRule::kAlways);
    }
  });
  ExpectSameFiles(one, two, "wrongly foreseen carried values");
  EXPECT_GT(two.Group().carry_repeats, 0);
}

}  // namespace
}  // namespace korva::group
