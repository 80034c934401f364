/*
 * Checks that ReadAnalysisOutcomes turns an analysis status file into one outcome per load case or
 * combination. Each outcome holds a label, the number at the head of the line after the total-load
 * heading, and the rest of that line as the result. Estimation (DOF) passes and envelopes give no
 * outcome, and a case whose total-load result never arrived is dropped.
 */
#include "cli/analysis_summary.h"

#include <gtest/gtest.h>

namespace korva::cli {
namespace {

TEST(ReadAnalysisOutcomes, TakesTheTotalLoadResultOfEachCaseAndCombination) {
  // An analysis status file as the analysis writes it: estimation passes (DOF lines), total
  // load passes, envelopes.
  const std::string status_file =
      "COMPUTATION RESULTS\n"
      "PIER 12 - FOUR PILES                                                            \n"
      "LOAD CASES RESULTS \n"
      "LOAD CASE :     1\n"
      "      DOF :     1 POINT :     1\n"
      "    1 ANALYSIS COMPLETED\n"
      "      DOF :     2 POINT :     1\n"
      "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"
      "      ANALYSIS DUE TO TOTAL LOAD\n"
      "    1 ANALYSIS COMPLETED\n"
      "LOAD CASE :     2\n"
      "      ANALYSIS DUE TO TOTAL LOAD\r\n"
      "    2 SOLUTION AT    62.50 % OF THE TOTAL LOAD\r\n"
      "LOAD CASE ENV : 1\n"
      "      MINIMUM ENVELOPE\n"
      "    1 CALCULATED AND PRINTED\n"
      "LOAD COMBINATIONS RESULTS \n"
      "LOAD COMB. :    12\n"
      "      DOF :     1 POINT :     1\n"
      "    7 SINGULAR STIFFNESS MATRIX \n"
      "      ANALYSIS DUE TO TOTAL LOAD\n"
      "    6 NO CONVERGENCE ON PILES   \n"
      "LOAD COMB. ENV : 2\n"
      "      MAXIMUM ENVELOPE\n"
      "    1 CALCULATED AND PRINTED\n";
  const std::vector<AnalysisOutcome> outcomes = ReadAnalysisOutcomes(status_file);
  // Only three outcomes come back because the DOF results (codes 1, 5 and 7) and both envelopes
  // are passed over. So combination 12 reports 6 from its total-load line, not 7 from its DOF
  // line.
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0].analysis, "load case 1");
  EXPECT_EQ(outcomes[0].code, 1);
  EXPECT_EQ(outcomes[0].result, "ANALYSIS COMPLETED");
  EXPECT_EQ(outcomes[1].analysis, "load case 2");
  EXPECT_EQ(outcomes[1].code, 2);
  // The carriage return of case 2's CRLF ending is not in the result, while the spaces inside the
  // text are kept.
  EXPECT_EQ(outcomes[1].result, "SOLUTION AT    62.50 % OF THE TOTAL LOAD");
  EXPECT_EQ(outcomes[2].analysis, "load combination 12");
  EXPECT_EQ(outcomes[2].code, 6);
  // The spaces that pad this line in the file are trimmed from its end.
  EXPECT_EQ(outcomes[2].result, "NO CONVERGENCE ON PILES");
}

TEST(ReadAnalysisOutcomes, EmptyOrCutShortFileGivesWhatIsComplete) {
  EXPECT_TRUE(ReadAnalysisOutcomes("").empty());
  // A run that stopped during the second case.
  const std::vector<AnalysisOutcome> outcomes = ReadAnalysisOutcomes(
      "COMPUTATION RESULTS\nTITLE\nLOAD CASES RESULTS \nLOAD CASE :     1\n"
      "      ANALYSIS DUE TO TOTAL LOAD\n    3 NO CONVERGENCE ON PILE CAP\n"
      "LOAD CASE :     2\n      ANALYSIS DUE TO TOTAL LOAD\n");
  // Case 2 has its total-load heading but no result line after it, so only case 1 comes back.
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, 3);
  EXPECT_EQ(outcomes[0].result, "NO CONVERGENCE ON PILE CAP");
}

}  // namespace
}  // namespace korva::cli
