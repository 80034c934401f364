#pragma once
// Whole runs of an input data file on a given number of threads, each in its own folder, and the
// comparison of every file two runs wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "../run/run_test_support.h"
#include "group/group_evaluation.h"
#include "run/entry_point.h"
#include "run/run.h"

namespace korva::group::testing {

namespace fs = std::filesystem;
using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

inline run::RunDate FixedClock() { return {2024, 3, 7, 14, 5, 9}; }

inline std::string SourcePath(const std::string& relative) {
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

inline void ExpectSameFiles(const ThreadedRun& one, const ThreadedRun& two,
                            const std::string& what) {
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

}  // namespace korva::group::testing
