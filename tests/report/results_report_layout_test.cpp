// The results report of a two-pile group, byte for byte against the reference output that
// gfortran writes with the same layouts (tests/reference/results_report.f90, fixtures in
// tests/report/fixtures): Table L in both forms, the Table M headings, the pile sections at print
// options 0, 1 and 2 (a print interval beyond the increments prints the head and the tip), the
// pile results work file, the extreme tables with and without the demand/capacity columns, and
// the minimum and maximum envelope reports of load cases and of combinations.

#include <gtest/gtest.h>

#include <string>

#include "../run/run_test_support.h"
#include "report/envelope_report.h"
#include "report/envelopes.h"
#include "report/pile_results_work.h"
#include "report_fixture.h"

namespace korva::report {
namespace {

using namespace korva::report::testing;

// The work file's text: from its path, or from memory when the path is blank.
std::string WorkText(run::Run& run) {
  return run.State<PileResultsWork>().file.ReadBack(run, run.files.pile_results_work);
}

void ExpectFiles(run::Run& run, const std::string& scenario) {
  SCOPED_TRACE(scenario);
  EXPECT_EQ(run.output_report.Text(), ReadFixture(scenario + ".out"));
  EXPECT_EQ(run.summary.Text(), ReadFixture(scenario + ".sum"));
  EXPECT_EQ(run.results_data.Text(), ReadFixture(scenario + ".res"));
  EXPECT_EQ(run.runtime.Text(), ReadFixture(scenario + ".run"));
  EXPECT_EQ(run.analysis_status.Text(), ReadFixture(scenario + ".status"));
  EXPECT_EQ(WorkText(run), ReadFixture(scenario + ".piles"));
}

TEST(ResultsReportLayout, SolvedAnalysesAtEachPrintOption) {
  struct Scenario {
    const char* name;
    int units_code;
    int analysis;
    PrintControls controls;
  };
  const Scenario scenarios[] = {
      // A load case printed along the piles, the interval beyond both piles' increments.
      {"case_print2", 1, 1, {2, 7, false}},
      // A combination printed at the pile tops: demand/capacity in the data file and tables.
      {"comb_print1", 1, 2, {1, 2, true}},
      // Results only at the cap: no Table M heading and no pile section in the report.
      {"case_print0", 1, 1, {0, 1, false}},
      // A combination along the piles every second node, SI labels.
      {"comb_print2", 2, 2, {2, 2, true}},
  };
  for (const Scenario& s : scenarios) {
    run::Run run;
    SetUpModel(run, s.units_code);
    ResetEnvelopes(run);
    SolvedAnalysis(run, s.analysis, s.controls);
    ExpectFiles(run, s.name);
  }
}

TEST(ResultsReportLayout, EnvelopeReportsOfCasesAndCombinations) {
  korva::testing::TempFolder dir;
  struct Scenario {
    const char* name;
    int units_code;
    int32_t which;
    PrintControls first, second;
    model::EnvelopeSettings settings;
  };
  const Scenario scenarios[] = {
      {"envelope_cases", 1, kEnvelopeOfCases, {2, 7, false}, {1, 1, false}, {1, 2, 2}},
      {"envelope_combinations", 2, kEnvelopeOfCombinations, {2, 2, true}, {0, 1, true}, {1, 1, 3}},
  };
  for (const Scenario& s : scenarios) {
    run::Run run;
    SetUpModel(run, s.units_code);
    // The second scenario keeps its work file on disk, the first in memory.
    if (s.which == kEnvelopeOfCombinations) run.files.pile_results_work = dir / "group.piles";
    (s.which == kEnvelopeOfCases ? run.model.case_envelopes : run.model.combination_envelopes) =
        s.settings;
    ResetEnvelopes(run);
    SolvedAnalysis(run, 1, s.first);
    SolvedAnalysis(run, 2, s.second);
    ClearRunFiles(run);
    WriteEnvelopeReport(run, s.which, kMinimumEnvelope);
    WriteEnvelopeReport(run, s.which, kMaximumEnvelope);
    ExpectFiles(run, s.name);
  }
}

}  // namespace
}  // namespace korva::report
