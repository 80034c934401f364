// The results report of a plane bent of two rows, byte for byte against the reference output
// that gfortran writes with the same layouts (tests/reference/plane_results_report.f90, fixtures
// tests/report/fixtures/plane_*): the plane Table L in both forms, the Table M headings, the row
// sections at print options 0, 1 and 2, the plane records of the pile results work file, the
// plane extreme tables with and without the demand/capacity columns, and the minimum and maximum
// envelope reports of load cases and of combinations.

#include <gtest/gtest.h>

#include <string>

#include "../run/run_test_support.h"
#include "plane_report_fixture.h"
#include "report/envelope_report.h"
#include "report/plane_envelope_report.h"

namespace korva::report {
namespace {

using namespace korva::report::testing;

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

TEST(PlaneReportLayout, SolvedAnalysesAtEachPrintOption) {
  struct Scenario {
    const char* name;
    int units_code;
    int analysis;
    PrintControls controls;
  };
  const Scenario scenarios[] = {
      // A load case printed along the piles, the interval beyond both rows' increments.
      {"plane_case_print2", 1, 1, {2, 7, false}},
      // A combination printed at the heads: demand/capacity in the data file and the tables.
      {"plane_comb_print1", 1, 2, {1, 2, true}},
      // Results only at the cap: no Table M heading and no row section in the report.
      {"plane_case_print0", 1, 1, {0, 1, false}},
      // A combination along the piles every second node, SI labels.
      {"plane_comb_print2", 2, 2, {2, 2, true}},
  };
  for (const Scenario& s : scenarios) {
    run::Run run;
    SetUpPlaneModel(run, s.units_code);
    ResetEnvelopes(run);
    PlaneSolvedAnalysis(run, s.analysis, s.controls);
    ExpectFiles(run, s.name);
  }
}

TEST(PlaneReportLayout, EnvelopeReportsOfCasesAndCombinations) {
  korva::testing::TempFolder dir;
  struct Scenario {
    const char* name;
    int units_code;
    int32_t which;
    PrintControls first, second;
    model::EnvelopeSettings settings;
  };
  const Scenario scenarios[] = {
      {"plane_envelope_cases", 1, kEnvelopeOfCases, {2, 7, false}, {1, 1, false}, {1, 2, 2}},
      {"plane_envelope_combinations",
       2,
       kEnvelopeOfCombinations,
       {2, 2, true},
       {0, 1, true},
       {1, 1, 3}},
  };
  for (const Scenario& s : scenarios) {
    run::Run run;
    SetUpPlaneModel(run, s.units_code);
    // The second scenario keeps its work file on disk, the first in memory.
    if (s.which == kEnvelopeOfCombinations) run.files.pile_results_work = dir / "bent.piles";
    (s.which == kEnvelopeOfCases ? run.model.case_envelopes : run.model.combination_envelopes) =
        s.settings;
    ResetEnvelopes(run);
    PlaneSolvedAnalysis(run, 1, s.first);
    PlaneSolvedAnalysis(run, 2, s.second);
    ClearRunFiles(run);
    WritePlaneEnvelopeReport(run, s.which, kMinimumEnvelope);
    WritePlaneEnvelopeReport(run, s.which, kMaximumEnvelope);
    ExpectFiles(run, s.name);
  }
}

}  // namespace
}  // namespace korva::report
