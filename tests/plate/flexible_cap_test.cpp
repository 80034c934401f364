// The flexible-cap branch as the cap solver calls it: model export, plate solution with its
// headings, plot records, run list and summary, and the files it must leave alone.

#include "plate/flexible_cap.h"

#include <gtest/gtest.h>

#include "../run/run_test_support.h"
#include "plate/cap_plate_model.h"
#include "plate/plate_files.h"
#include "plate/plate_model_files.h"
#include "plate_fixture.h"
#include "run/status.h"

namespace korva::plate {
namespace {

using korva::testing::TempFolder;
using testing::HeadSpring;
using testing::LinearPiles;
using testing::Matrix6;
using testing::PileRow;
using testing::ReadFile;
using testing::ReadReference;
using testing::SetFlexibleCap;

// A run whose files live in `folder` (named as korva names them), every one of them already on
// disk with a line of its own, so that a test can see that none was written over. The run
// writes its reports to memory.
void NameRunFiles(run::Run& run, const std::string& folder, const std::string& input_name) {
  // Every path gets a line that names the path itself, so the later check catches a file that was
  // overwritten, emptied or swapped with another run file.
  run::RunFiles& f = run.files;
  f.input = folder + "/" + input_name;
  f.output_report = folder + "/model.out";
  f.summary = folder + "/model.sum";
  f.plot = folder + "/model.plt";
  f.runtime = folder + "/model.run";
  f.analysis_status = folder + "/model.status";
  f.results_data = folder + "/model.res";
  f.progress = folder + "/model.progress";
  f.load_transfer = folder + "/model.tz";
  f.cap_work_1 = folder + "/model.cap1";
  f.cap_work_2 = folder + "/model.cap2";
  f.pile_results_work = folder + "/model.piles";
  f.warnings_work = folder + "/model.warn";
  // These thirteen paths must be the same as those listed in ExpectRunFilesLeftAlone; a run file
  // added to one list and not the other goes unchecked.
  for (const std::string* path :
       {&f.input, &f.output_report, &f.summary, &f.plot, &f.runtime, &f.analysis_status,
        &f.results_data, &f.progress, &f.load_transfer, &f.cap_work_1, &f.cap_work_2,
        &f.pile_results_work, &f.warnings_work}) {
    korva::testing::WriteWholeFile(*path, "left alone: " + *path + "\n");
  }
}

// Passes only for a run that went through NameRunFiles with its paths unchanged since, because
// each file is compared with the line written there for that path.
void ExpectRunFilesLeftAlone(const run::Run& run) {
  const run::RunFiles& f = run.files;
  for (const std::string* path :
       {&f.input, &f.output_report, &f.summary, &f.plot, &f.runtime, &f.analysis_status,
        &f.results_data, &f.progress, &f.load_transfer, &f.cap_work_1, &f.cap_work_2,
        &f.pile_results_work, &f.warnings_work}) {
    EXPECT_EQ(ReadFile(*path), "left alone: " + *path + "\n");
  }
}

// The cap of the Fortran reference (tests/plate/reference/plate_model_files.f90), analysed for
// load case 1, which estimates the cap stiffness.
void ReferenceCap(run::Run& run, int32_t flexible_cap) {
  run.error_stream.UseStream(nullptr);  // messages to memory, not to the test's standard error
  // A 6 by 4 cap, 1.2 thick, meshed 2 by 1, with modulus 2.5e7, Poisson's ratio 0.2, a first
  // increment of 0.25 and a smallest increment of 0.01; with linear springs the four steps of 0.25
  // give the "LOAD STEPS CONVERGED =    4" of the solution test.
  SetFlexibleCap(run, 6.0, 4.0, 1.2, 2, 1, 2.5e7, 0.2, 0.25, 0.01);
  // Replaces the 1 that SetFlexibleCap sets: the export test passes 2, and every solving test
  // passes 1.
  run.model.control.flexible_cap = flexible_cap;
  // Moves the plate centre off the cap origin to (0.5, -0.25).
  run.model.cap.plate_y = 0.5;
  run.model.cap.plate_z = -0.25;
  run.model.control.current.max_iter_foundation = 40;
  // The property that SetFlexibleCap added gets 10 increments instead of 30, and a second property
  // with 25 follows it.
  run.model.properties[0].increments = 10;
  model::PileProperty longer;
  longer.increments = 25;
  run.model.properties.push_back(longer);
  // Two pile rows, one fixed at the head and one pinned and battered; they pair in order with the
  // two springs of ReferenceSprings.
  run.model.pile_groups.push_back(PileRow(0.0, -2.0, 1.0, 0.0, 90.0, model::kConnectFix));
  run.model.pile_groups.push_back(PileRow(0.3, 2.0, -1.0, 30.0, 80.0, model::kConnectPin));
  run.model.load_cases.resize(1);
  run.model.load_cases[0].estimate_cap_stiffness = 1;
  run.model.control.analysis_number = 1;
}

// Components in the cap's order, forces X, Y, Z and then moments about X, Y, Z; X is the vertical
// load of 1200 that the partial-solution test limits.
constexpr std::array<double, 6> kReferenceLoad{1200.0, 35.0, -20.0, 150.0, 80.0, -60.0};

// Each coupling is below the square root of lateral times rocking (3e4 < 7.7e4, 2e4 < 6.3e4), so
// both springs stay positive definite.
std::vector<Matrix6> ReferenceSprings() {
  return {HeadSpring(8e5, 6e4, 1e5, 2e4, -3e4), HeadSpring(6e5, 5e4, 8e4, 1e4, 2e4)};
}

// FlexibleCap 2 only exports the plate model: no run list, plate report, step file or log, and no
// pile is ever called.
TEST(FlexibleCap, ExportWritesTheTwoModelFilesAndNothingElse) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 2);
  NameRunFiles(run, folder.Path().string(), "model.dat");
  LinearPiles piles(ReferenceSprings());
  EXPECT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusOk);

  // Building the model again from the same run and load must give the exact text of both files.
  const PlateModel model = BuildCapPlateModel(run, kReferenceLoad);
  EXPECT_EQ(ReadFile(folder / "model.plate.dat"), NumericModelText(model));
  EXPECT_EQ(ReadFile(folder / "model.plate.key"), KeywordModelText(model));
  for (const char* absent :
       {"ravuv.dat", "model.plate.out", "model.plate.stp", "model.plate.log"}) {
    EXPECT_FALSE(std::filesystem::exists(folder / absent)) << absent;
  }
  EXPECT_EQ(run.output_report.Text(), "");  // no TABLE I heading
  EXPECT_EQ(run.summary.Text(), "");
  EXPECT_EQ(run.plot.Text(), "");
  EXPECT_EQ(run.analysis_status.Text(), "");
  // No Tangent or Response call shows that the plate was never solved.
  EXPECT_EQ(piles.tangent_calls + piles.response_calls, 0);
  ExpectRunFilesLeftAlone(run);
}

TEST(FlexibleCap, SolutionWritesHeadingsRunListAndSummary) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  NameRunFiles(run, folder.Path().string(), "model.dat");
  LinearPiles piles(ReferenceSprings());
  ASSERT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusOk) << run.output_report.Text();

  EXPECT_EQ(run.plot.Text(), ReadReference("plate_plot.txt"));
  const std::string headings =
      "\n\n\n                 *****     COMPUTATION RESULTS     *****\n\n"
      "\n\n\n     * TABLE I *   COMPUTATION ON INDIVIDUAL PILE\n"
      "\n     PLATE REPORT: " +
      (folder / "model.plate.out") +
      "\n"
      "     LOAD STEPS CONVERGED =    4     LOAD LEVEL REACHED =    1.0000\n";
  // rfind at position 0 succeeds only if the report starts with these headings, so nothing may
  // come before them.
  EXPECT_EQ(run.output_report.Text().rfind(headings, 0), 0u) << run.output_report.Text();
  // The summary receives the same text as the output report.
  EXPECT_EQ(run.summary.Text(), run.output_report.Text());
  for (const char* table : {"DISPLACEMENT OF PLATE NODE", "PILE HEAD DISPLACEMENTS (GLOBAL AXES)",
                            "PILE FORCES ON THE CAP (GLOBAL AXES)", "SUM AT THE CAP ORIGIN"}) {
    EXPECT_NE(run.output_report.Text().find(table), std::string::npos) << table;
  }
  EXPECT_EQ(run.analysis_status.Text(), "    1 ANALYSIS COMPLETED\n");

  // The plate files are named after the output report, model.out giving model.plate.out and the
  // other model.plate.* names.
  const PlateFiles files = PlateFilesFor(run.files.output_report);
  EXPECT_EQ(files.report, folder / "model.plate.out");
  EXPECT_EQ(ReadFile(folder / "ravuv.dat"), RunListText(files));
  EXPECT_EQ(ReadFile(files.numeric_model),
            NumericModelText(BuildCapPlateModel(run, kReferenceLoad)));
  EXPECT_NE(ReadFile(files.report).find("   STEP =    4   TIME =    1.0000\n"), std::string::npos);
  EXPECT_NE(ReadFile(files.iteration_log).find("ITER ="), std::string::npos);
  EXPECT_NE(ReadFile(files.step_results).find("END_STEP_DATA"), std::string::npos);
  ExpectRunFilesLeftAlone(run);
}

// The sum at the cap origin of the pile forces balances the load the plate carried.
TEST(FlexibleCap, SummaryPileForcesBalanceTheLoad) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  NameRunFiles(run, folder.Path().string(), "model.dat");
  LinearPiles piles(ReferenceSprings());
  ASSERT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusOk);
  // Only the rows between the "SUM AT" heading and the next blank line; the sum is a single row of
  // six numbers.
  const std::vector<std::string> rows = testing::TableAfter(run.output_report.Text(), "SUM AT");
  ASSERT_EQ(rows.size(), 1u);
  const std::vector<double> sum = testing::Numbers(rows[0]);
  ASSERT_EQ(sum.size(), 6u);
  // A tolerance of 2e-3 times 1200, or 2.4 on every component, leaves room for the five
  // significant digits kept in the model file.
  for (size_t d = 0; d < 6; ++d) EXPECT_NEAR(sum[d], -kReferenceLoad[d], 2e-3 * 1200.0) << d;
}

TEST(FlexibleCap, PlateFilesNeverReplaceAFileOfTheRun) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  // The input data file is named as the numeric plate model would be.
  NameRunFiles(run, folder.Path().string(), "model.plate.dat");
  LinearPiles piles(ReferenceSprings());
  EXPECT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusPlateFileError);
  EXPECT_EQ(run.status, run::kStatusPlateFileError);
  EXPECT_NE(run.output_report.Text().find("**** FATAL ERROR ****"), std::string::npos);
  EXPECT_NE(run.output_report.Text().find("would be the input data file"), std::string::npos)
      << run.output_report.Text();
  EXPECT_EQ(run.output_report.Text().find("TABLE I"), std::string::npos);
  ExpectRunFilesLeftAlone(run);
  EXPECT_FALSE(std::filesystem::exists(folder / "ravuv.dat"));
}

TEST(FlexibleCap, StopOfThePlateSolverIsFatalAndNamesThePlateReport) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  NameRunFiles(run, folder.Path().string(), "model.dat");
  // Piles that only carry vertical load leave the plate free to slide: a singular system.
  Matrix6 vertical = Matrix6::Zero();
  // Only the vertical (X) stiffness is nonzero, so nothing resists Y, Z or any rotation.
  vertical(0, 0) = 1e6;
  LinearPiles piles({vertical, vertical});
  EXPECT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusPlateZeroPivot);
  EXPECT_EQ(run.status, run::kStatusPlateZeroPivot);
  const std::string report_path = folder / "model.plate.out";
  for (const std::string* text :
       {&run.output_report.Text(), &run.runtime.Text(), &run.error_stream.Text()}) {
    EXPECT_NE(text->find("**** FATAL ERROR ****"), std::string::npos);
    // All three texts must name the plate report, where the solver writes the pivot message.
    EXPECT_NE(text->find("see the plate report " + report_path), std::string::npos) << *text;
  }
  EXPECT_NE(ReadFile(report_path).find("    NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO. "),
            std::string::npos);
  // A fatal stop writes no status line.
  EXPECT_EQ(run.analysis_status.Text(), "");
  ExpectRunFilesLeftAlone(run);
}

TEST(FlexibleCap, PartialSolutionIsReportedWithItsPercentage) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  // With DTMIN 0.1 and 8 iterations, 0.25 of the load (300 > 200) fails, 0.125 (150) converges,
  // the next 0.25 fails again and 0.0625 is below 0.1, so the run ends at 12.5 %.
  run.model.control.current.min_load_factor = 0.1;
  run.model.control.current.max_iter_foundation = 8;
  NameRunFiles(run, folder.Path().string(), "model.dat");
  // The two piles carry at most 2 x 100 of the 1200 vertical load.
  LinearPiles piles(ReferenceSprings(), 100.0);
  EXPECT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusOk);
  // Status 2 is a partial solution; status 1 is used for a completed analysis.
  EXPECT_EQ(run.analysis_status.Text(), "    2 SOLUTION AT    12.50 % OF THE TOTAL LOAD\n");
  EXPECT_NE(run.output_report.Text().find("\n       Results are for    12.50% of the total load\n"),
            std::string::npos)
      << run.output_report.Text();
}

// A first increment above 1 solves no step at all: the analysis says so, it is no success.
TEST(FlexibleCap, NoStepSolvedIsNoConvergence) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  // A first increment of 1.5 overshoots the full load, so no step is attempted.
  run.model.control.current.load_factor = 1.5;
  NameRunFiles(run, folder.Path().string(), "model.dat");
  LinearPiles piles(ReferenceSprings());
  EXPECT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusOk);
  EXPECT_EQ(run.analysis_status.Text(), "    3 NO CONVERGENCE ON PILE CAP\n");
  EXPECT_NE(run.output_report.Text().find("NO LOAD STEP OF THE PLATE CONVERGED"),
            std::string::npos);
  // No tangent was ever asked for, which shows that no iteration started.
  EXPECT_EQ(piles.tangent_calls, 0);
}

TEST(FlexibleCap, PileAnalysisStatusIsReturnedAsItIs) {
  TempFolder folder;
  run::Run run;
  ReferenceCap(run, 1);
  NameRunFiles(run, folder.Path().string(), "model.dat");
  LinearPiles piles(ReferenceSprings());
  // Every Tangent call now returns this status at once instead of a stiffness.
  piles.fail_status = run::kStatusPileBelowSoil;
  EXPECT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusPileBelowSoil);
  // A pile status passes back to the caller without a fatal message and without a status line.
  EXPECT_EQ(run.output_report.Text().find("FATAL"), std::string::npos);
  EXPECT_EQ(run.analysis_status.Text(), "");
}

// A folder deeper than the 75 columns of a run-list line: the paths are written whole.
TEST(FlexibleCap, LongPathsAreNotCut) {
  TempFolder folder;
  // A 90-character folder name makes every plate path longer than the 75 columns of a run-list
  // line.
  const std::string deep = folder / std::string(90, 'd');
  std::filesystem::create_directory(deep);
  run::Run run;
  ReferenceCap(run, 1);
  NameRunFiles(run, deep, "model.dat");
  LinearPiles piles(ReferenceSprings());
  ASSERT_EQ(RunFlexibleCap(run, kReferenceLoad, piles), run::kStatusOk) << run.output_report.Text();
  // Reading the run list back proves that the report path was written whole.
  const PlateFiles files = ReadRunList(deep + "/ravuv.dat");
  EXPECT_EQ(files.report, deep + "/model.plate.out");
  EXPECT_GT(files.report.size(), 75u);
  EXPECT_TRUE(std::filesystem::exists(files.report));
}

TEST(PlateFiles, NamedAfterTheOutputReport) {
  struct Case {
    const char* report;
    const char* numeric;
    const char* run_list;
  };
  // Only a final ".out" is dropped: a name without an extension keeps its whole name, a dot in a
  // folder name is not an extension, and a backslash also separates folders; the run list always
  // sits beside the report as ravuv.dat.
  for (const Case& c : {Case{"model.out", "model.plate.dat", "ravuv.dat"},
                        Case{"job/pier.v2.out", "job/pier.v2.plate.dat", "job/ravuv.dat"},
                        Case{"C:\\jobs\\pier", "C:\\jobs\\pier.plate.dat", "C:\\jobs\\ravuv.dat"},
                        Case{"jobs.d/report", "jobs.d/report.plate.dat", "jobs.d/ravuv.dat"}}) {
    EXPECT_EQ(PlateFilesFor(c.report).numeric_model, c.numeric);
    EXPECT_EQ(RunListPathFor(c.report), c.run_list);
  }
}

}  // namespace
}  // namespace korva::plate
