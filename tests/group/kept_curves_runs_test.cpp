// Whole runs with the p-y curves of each node layout kept and replayed, on one, two and three
// threads, write every file as runs whose dispatches form every curve anew.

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

// Runs whose p-y dispatches never replay kept curves: every dispatch forms every node's curve
// anew from the soil, the widths and the values carried in.
void KeepNoCurves(run::Run& run) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  st.workspaces.resize(4);
  for (pile::PileWorkspace& ws : st.workspaces) ws.soil.curves.SetKeeping(false);
}

TEST(KeptCurveRuns, OnOneTwoAndThreeThreadsEveryFileIsThatOfFullDispatches) {
  // Models that change between analyses what the curves read: static and cyclic cases with and
  // without cycles, combinations of both kinds, an embedded cap whose cap-level curve follows the
  // cap, reduction factors computed from the group's movement or given per pile and direction,
  // ground lines above, at and below the heads, widths that change along a pile, every soil
  // type, a layer of input curves and a pile on input curves throughout.
  std::vector<std::string> inputs = {
      SourcePath("tests/group/fixtures/cache-sands-embedded.dat"),
      SourcePath("tests/group/fixtures/cache-clays-rocks.dat"),
      SourcePath("tests/group/fixtures/cache-input-curves.dat"),
      SourcePath("tests/group/fixtures/carried-min-deflection.dat"),
      SourcePath("tests/group/fixtures/partial-with-spacing-factors.dat"),
  };
  for (const auto& e : fs::directory_iterator(SourcePath("examples"))) {
    if (e.path().extension() == ".dat") inputs.push_back(e.path().string());
  }
  for (const std::string& input : inputs) {
    const ThreadedRun full(input, 1, KeepNoCurves);
    EXPECT_EQ(full.status, 0) << input;
    EXPECT_EQ(full.Group().workspaces.front().soil.curves.Replays(), 0) << input;
    for (const int32_t threads : {1, 2, 3}) {
      const ThreadedRun kept(input, threads);
      ExpectSameFiles(full, kept, input + " on " + std::to_string(threads) + " threads");
      EXPECT_GT(kept.Group().workspaces.front().soil.curves.Replays(), 0) << input;
      EXPECT_EQ(kept.Group().carry_repeats, 0) << input << " on " << threads << " threads";
    }
  }
}

}  // namespace
}  // namespace korva::group
