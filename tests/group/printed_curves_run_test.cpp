// Table N at the end of a run: the printed curves follow the analyses with the loading of the
// last analysis, whichever it is; a run that prints them leaves nothing behind for the next run
// of the process; the call serves the plane analysis as it serves the space analysis, and a
// curve that cannot be formed leaves its status in the run's status word without stopping the
// other curves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "../soil/criterion_test_run.h"
#include "../soil/layouts_available.h"
#include "group/analysis_driver.h"
#include "group/reduction_factors.h"
#include "run/entry_point.h"

namespace korva::group {
namespace {

using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

run::RunDate FixedClock() { return {2024, 3, 7, 14, 5, 9}; }

// The control record of a load case: static (1) or cyclic (0) loading and its cycles.
std::string Control(int loading_kind, int cycles) {
  return "0 0 0 " + std::to_string(loading_kind) + " " + std::to_string(cycles) + " 100 100\n";
}

std::string LoadCase(const std::string& name, const std::string& control) {
  return control + "1.0E-5 1.0E-5 0.25 0.001\n" + name +
         "\n0 0 0 0 0 0 0\n0 1 1.0 0\n1\n20000.0 500.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0\n0\n";
}

// One 12-in pipe pile, ground line at its head, in a uniform soft clay (c 2, gamma 0.036,
// E50 0.02), two load cases in the order given and a print request at 24 below the ground line.
std::string Input(const std::string& first_case, const std::string& second_case) {
  return "ONE 12-IN PIPE PILE IN A UNIFORM SOFT CLAY, P-Y CURVE PRINTED\n"
         "KORVA INPUT DATA, VERSION 1\n"
         "SECTION 1: CONTROL SWITCHES\n1 3 0 0 0 0 0 0 0 0 1 0\n"
         "SECTION 2: PILE CAP DIMENSIONS\n0.0 0.0 0.0\n"
         "SECTION 3: LOAD CASES\n2 0 0 0\n" +
         first_case + second_case +
         "SECTION 4: LOAD COMBINATIONS\n0 0 0 0\n"
         "SECTION 5: DISTRIBUTED LOAD SETS\n0\n"
         "SECTION 6: PILE GROUPS\n1\n2 2 1 0 0 0\n0.0 0.0 1.0 1.0 1.0 1.0 1.0\n"
         "0.0 0.0 0.0 0.0 90.0 0.0\n"
         "SECTION 7: PILE PROPERTIES\n1\n1 1\n40 480.0 29000000.0 1\n0.0 480.0 1 0 0\n"
         "SECTION 8: CROSS SECTIONS\n1\n0 0 1\n'PIPE 12'\n12.0 11.0 0 0 0 0 0 0\n"
         "11200000.0 18.06 299.2 299.2 0.0 1.0E9 2.0E6 1.0E5 0.0 0.0\n"
         "SECTION 9: SOIL LAYERS\n1\n1 1\n0.0 900.0\n2 9\n"
         "0.036 2.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n0.036 2.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n"
         "SECTION 10: P-Y CURVES TO PRINT\n1\n1 24.0\n0\n";
}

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
    korva::testing::StandardErrorCapture capture;
    return run::Rovida8(13, run::RunOptions{dir / "Names.dat", FixedClock});
  }
  std::string File(const std::string& ext) const { return ReadWholeFile(dir / ("model." + ext)); }
};

std::vector<std::string> LinesOf(const std::string& text) { return soil::testing::Lines(text); }

// The soft clay block of the clay reference (clay_blocks) that starts at the `n`-th soft clay
// heading: 1 static loading, 2 cyclic.
std::vector<std::string> SoftClayReference(int n) {
  const std::vector<std::string> lines =
      LinesOf(soil::testing::ReadReference("clay_blocks_report.txt"));
  const std::string heading =
      "         DEPTH BELOW GS      DIAM         C         GAMMA         E50";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == heading && --n == 0) {
      return {lines.begin() + i - 1, lines.begin() + i - 1 + 6 + soil::kDefaultCurvePoints};
    }
  }
  return {};
}

// The curve block of the first request of Table N in an output report: after the title, the
// table's first lines and the curve's heading.
std::vector<std::string> TableNBlock(const std::string& report) {
  const std::vector<std::string> lines = LinesOf(report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "     * TABLE N *   PRINTED P-Y CURVES") {
      const std::size_t first = i + 1 + 5 + 9;
      if (first > lines.size()) break;
      return {lines.begin() + first,
              lines.begin() + std::min(lines.size(), first + 6 + soil::kDefaultCurvePoints)};
    }
  }
  return {};
}

TEST(PrintedPyCurvesRun, TheCurvesFollowTheLoadingOfTheLastAnalysis) {
  KORVA_REQUIRE_LAYOUTS();
  const std::string statics = LoadCase("STATIC", Control(1, 0));
  const std::string cyclic = LoadCase("CYCLIC", Control(0, 10));
  const struct {
    const char* what;
    std::string input;
    int reference_block;
  } cases[] = {
      {"cyclic last", Input(statics, cyclic), 2},
      {"static last", Input(cyclic, statics), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f(c.input);
    ASSERT_EQ(f.Execute(), 0) << f.File("out");
    EXPECT_EQ(TableNBlock(f.File("out")), SoftClayReference(c.reference_block));
    EXPECT_NE(f.File("plt").find("    1    1   17\n   24.000000000000000     \n"),
              std::string::npos);
    EXPECT_EQ(f.File("dat"), c.input);
  }
}

TEST(PrintedPyCurvesRun, ARunThatPrintsCurvesLeavesNothingForTheNextRun) {
  KORVA_REQUIRE_LAYOUTS();
  const std::string statics = LoadCase("STATIC", Control(1, 0));
  const std::string cyclic = LoadCase("CYCLIC", Control(0, 10));
  Folder first(Input(statics, cyclic));
  Folder other(Input(cyclic, statics));
  Folder again(Input(statics, cyclic));
  ASSERT_EQ(first.Execute(), 0);
  ASSERT_EQ(other.Execute(), 0);
  ASSERT_EQ(again.Execute(), 0);
  // Everything after the names of the run's files, which differ by their folder.
  const auto results = [](const Folder& f) {
    const std::string out = f.File("out");
    return out.substr(out.find("*****     INPUT INFORMATION     *****"));
  };
  EXPECT_EQ(results(first), results(again));
  for (const char* ext : {"plt", "res", "sts"}) {
    EXPECT_EQ(first.File(ext), again.File(ext)) << ext;
  }
  EXPECT_NE(TableNBlock(first.File("out")), TableNBlock(other.File("out")));
}

// A plane model of one pile row in soft clay (the plane driver calls the same Table N), with the
// reduction factors of the row in force.
TEST(PrintedPyCurvesRun, ThePlaneAnalysisPrintsItsCurvesWithTheRowsFactors) {
  KORVA_REQUIRE_LAYOUTS();
  soil::testing::SoilRun run;
  run.error_stream.UseStream(nullptr);
  soil::testing::SetEnglishStatic(run);
  run.model.control.analysis_type = 2;
  soil::testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  soil::testing::AddPile(run.model, 1, 0.0, 0.0);
  const soil::testing::SoilRow soft{0.036, 2.0, 0, 0, 0, 0.02};
  run.model.soil_layers = {soil::testing::Layer(soil::kSoftClay, 0.0, 100.0, soft, soft)};
  run.model.py_print_requests.push_back({1, 24.0, {0.3}});
  pile::PrepareSectionStiffness(run);
  soil::BuildSoilProfile(run);
  ReductionFactors& f = run.State<ReductionFactors>();
  f.p = {0.5};
  f.y = {2.0};

  WritePrintedPyCurves(run, 1);
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> report = LinesOf(run.output_report.Text());
  ASSERT_GE(report.size(), 6u);
  EXPECT_EQ(report[5], "     * TABLE N *   PRINTED P-Y CURVES");
  // p(0.3) = 42.212 at 24 below the ground line (the clay reference): printed as (0.6, 21.106).
  EXPECT_EQ(report.back(), "                                    0.600              21.106");
  EXPECT_EQ(run.model.control.KPYOP, 0);
}

TEST(PrintedPyCurvesRun, ACurveThatCannotBeFormedLeavesItsStatusAndTheRunGoesOn) {
  KORVA_REQUIRE_LAYOUTS();
  soil::testing::SoilRun run;
  run.error_stream.UseStream(nullptr);
  soil::testing::SetEnglishStatic(run);
  run.model.control.analysis_type = 3;
  soil::testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  soil::testing::AddPile(run.model, 1, 0.0, 0.0);
  const soil::testing::SoilRow no_e50{.gamma = 0.036, .c = 2.0};
  run.model.soil_layers = {soil::testing::Layer(soil::kSoftClay, 0.0, 100.0, no_e50, no_e50)};
  run.model.py_print_requests.push_back({1, 24.0, {}});
  run.model.py_print_requests.push_back({1, 48.0, {}});
  pile::PrepareSectionStiffness(run);
  soil::BuildSoilProfile(run);

  WritePrintedPyCurves(run, 1);  // does not unwind
  EXPECT_EQ(run.status, run::kStatusClayCurveUndefined);
  EXPECT_NE(run.output_report.Text().find("CURVE NUMBER              =    2"), std::string::npos);
  EXPECT_NE(run.plot.Text().find("    2    1    0\n"), std::string::npos);
}

}  // namespace
}  // namespace korva::group
