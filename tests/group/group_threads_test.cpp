// The piles of a group evaluated on several threads: every file of a run is the same on one
// thread and on two, for every example and for a group whose piles carry MinDeflection on to one
// another (each pile starts from the value the piles before it leave, foreseen from each pile's
// own layers and widths); a pile started from a wrongly foreseen value is evaluated again in its
// turn, so even then the files are those of the serial run.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "group/group_evaluation.h"
#include "run/entry_point.h"
#include "run/run.h"

namespace korva::group {
namespace {

namespace fs = std::filesystem;
using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

run::RunDate FixedClock() { return {2024, 3, 7, 14, 5, 9}; }

std::string SourcePath(const std::string& relative) {
  return std::string(KORVA_SOURCE_DIR) + "/" + relative;
}

// One whole run of an input data file, on a given number of threads, in its own folder.
struct ThreadedRun {
  TempFolder dir;
  std::unique_ptr<run::Run> run = std::make_unique<run::Run>();
  int32_t status = -1;

  // `prepare` may set up the run's states before the run starts.
  template <class Prepare>
  ThreadedRun(const std::string& input_path, int32_t threads, Prepare&& prepare) {
    WriteWholeFile(dir / "model.dat", ReadWholeFile(input_path));
    std::string names = "0.1.0\nhost\nhost\n0\n" + (dir / "model.dat") + "\n";
    for (const char* ext :
         {"out", "sum", "plt", "run", "sts", "res", "prg", "tz", "cap1", "cap2", "piles", "warn"}) {
      names += (dir / (std::string("model.") + ext)) + "\n";
    }
    WriteWholeFile(dir / "Names.dat", names);
    run->error_stream.UseStream(nullptr);
    prepare(*run);
    run::RunOptions options{dir / "Names.dat", FixedClock};
    options.threads = threads;
    status = run::ExecuteRun(*run, options);
  }
  ThreadedRun(const std::string& input_path, int32_t threads)
      : ThreadedRun(input_path, threads, [](run::Run&) {}) {}

  // Every file the run wrote, by name, with the run's folder (named in the report's file block
  // and in the plate run list) written as "<folder>".
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    const std::string folder = dir.Path().string();
    for (const auto& e : fs::directory_iterator(dir.Path())) {
      const std::string name = e.path().filename().string();
      if (name == "Names.dat" || name == "model.dat") continue;
      std::string text = ReadWholeFile(e.path());
      for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        text.replace(at, folder.size(), "<folder>");
      }
      files[name] = text;
    }
    return files;
  }
  const GroupEvaluationState& Group() const { return run->State<GroupEvaluationState>(); }
};

void ExpectSameFiles(const ThreadedRun& one, const ThreadedRun& two, const std::string& what) {
  EXPECT_EQ(one.status, two.status) << what;
  const auto a = one.Files();
  const auto b = two.Files();
  std::set<std::string> names;
  for (const auto& [name, text] : a) names.insert(name);
  for (const auto& [name, text] : b) names.insert(name);
  for (const std::string& name : names) {
    ASSERT_TRUE(a.count(name) && b.count(name)) << what << ": " << name << " written by one run";
    EXPECT_TRUE(a.at(name) == b.at(name)) << what << ": " << name << " differs";
  }
  EXPECT_GE(names.size(), 8u) << what;
}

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

// Runs whose p-y dispatches never replay kept curves: every dispatch forms every node's curve
// anew from the soil, the widths and the values carried in.
void KeepNoCurves(run::Run& run) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  st.workspaces.resize(4);
  for (pile::PileWorkspace& ws : st.workspaces) ws.soil.curves.SetKeeping(false);
}

TEST(GroupThreads, KeptCurvesOnAnyNumberOfThreadsWriteWhatFullDispatchesWrite) {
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
    }
  }
}

}  // namespace
}  // namespace korva::group
