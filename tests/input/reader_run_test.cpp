// The input data file read by a whole run through ROVIDA8: the reading lines in the runtime
// file, and a bad file stopping the run with its status, its message in the run files, the run
// files closed and the input data file untouched.

#include <gtest/gtest.h>

#include <string>

#include "../run/run_test_support.h"
#include "reader_fixture.h"
#include "run/entry_point.h"

namespace korva::input {
namespace {

using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

// A clock that always returns the same date, so the date block the run writes does not change from
// one test run to the next.
run::RunDate FixedClock() { return {2024, 3, 7, 14, 5, 9}; }

// Builds a temporary folder holding the input as model.dat and a Names.dat that gives the input
// path followed by one path per run file, all in the same folder with the base name model, so that
// File(ext) can read any of them back after the run.
struct Folder {
  TempFolder dir;
  explicit Folder(const std::string& input) {
    WriteWholeFile(dir / "model.dat", input);
    std::string names = "0.1.0\nhost\nhost\n0\n" + (dir / "model.dat") + "\n";
    for (const char* ext :
         {"out", "sum", "plt", "run", "sts", "res", "prg", "tz", "cap1", "cap2", "piles", "warn"}) {
      names += (dir / (std::string("model.") + ext)) + "\n";
    }
    WriteWholeFile(dir / "Names.dat", names);
  }
  int32_t Execute() const {
    ::testing::internal::CaptureStderr();
    const int32_t status = run::Rovida8(13, run::RunOptions{dir / "Names.dat", FixedClock});
    standard_error = ::testing::internal::GetCapturedStderr();
    return status;
  }
  std::string File(const std::string& ext) const { return ReadWholeFile(dir / ("model." + ext)); }
  // Mutable because Execute is const yet records what the run wrote to standard error.
  mutable std::string standard_error;
};

TEST(ReadInputFileInARun, ExampleIsReadAfterTheDateBlock) {
  const std::string input = testing::FileText(testing::ExamplePath("single-pile.dat"));
  Folder f(input);
  f.Execute();
  const std::string runtime = f.File("run");
  // The title is found indented by 12 blanks; the checks below require it before the first reading
  // line, and that line before the soil-layer reading line.
  const size_t title = runtime.find(std::string(12, ' ') + "SINGLE 24-IN STEEL PIPE PILE");
  const size_t reading = runtime.find("     READING * TITLE AND VERSION\n");
  const size_t last = runtime.find("     READING SECTION 9: SOIL LAYERS");
  ASSERT_NE(title, std::string::npos) << runtime;
  EXPECT_LT(title, reading);
  EXPECT_LT(reading, last);
  EXPECT_EQ(runtime.find("FATAL ERROR"), std::string::npos) << runtime;
  // The input data file is still exactly what was written.
  EXPECT_EQ(f.File("dat"), input);
}

TEST(ReadInputFileInARun, BadInputStopsTheRunBeforeAnyAnalysis) {
  const struct {
    const char* what;
    std::string input;
    int32_t status;
    std::string message;
  } cases[] = {
      {"capacity", testing::Edit(testing::kBaseInput, {{53, "16"}}), run::kStatusInputCapacity,
       "model.dat, line 53: 16 soil layers given, at most 15 are allowed"},
      {"reference", testing::Edit(testing::kBaseInput, {{38, "2 2 2 0 0 0"}}),
       run::kStatusInputReference,
       "model.dat, line 38: pile group 2 refers to pile property 2, but only 1 pile property is "
       "given"},
      {"early end", testing::FirstLines(testing::kBaseInput, 20), run::kStatusInputEndOfFile,
       "model.dat, line 21:"},
      {"malformed", testing::Edit(testing::kBaseInput, {{44, "50 600.0 2.9E7x 1"}}),
       run::kStatusInputMalformed,
       "model.dat, line 44: expected a real number for the modulus of elasticity of pile property "
       "1, found \"2.9E7x\""},
  };
  // Each case gets a fresh folder, so no run file of an earlier case can satisfy the checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f(c.input);
    EXPECT_EQ(f.Execute(), c.status);
    // The status alone is not enough: the fatal banner and the message must reach the report, the
    // runtime file and standard error.
    for (const std::string& text : {f.File("out"), f.File("run"), f.standard_error}) {
      EXPECT_NE(text.find("**** FATAL ERROR ****"), std::string::npos) << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
    // The report ends with the message: nothing was echoed or analysed after it.
    const std::string report = f.File("out");
    // Starting the search at size() - 2 skips the final newline, so rfind finds the newline before
    // the last line; for a report "A\nB\n" it finds index 1 and last_line is 2, the start of "B".
    const size_t last_line = report.rfind('\n', report.size() - 2) + 1;
    EXPECT_NE(report.find(c.message, last_line), std::string::npos) << report;
    // Even a failed read leaves the input data file unchanged.
    EXPECT_EQ(f.File("dat"), c.input);
  }
}

}  // namespace
}  // namespace korva::input
