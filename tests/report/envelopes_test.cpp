// The minimum and maximum envelopes: one analysis gives the same minimum and maximum, two
// analyses of opposite sign give per component the smaller and the larger, a reset starts again,
// and a report over no solved analysis says so instead of printing zeros.

#include "report/envelopes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/envelope_report.h"
#include "report_fixture.h"

namespace korva::report {
namespace {

using namespace korva::report::testing;

// The text of one envelope report without its heading lines (which name minimum or maximum).
std::string WithoutHeadings(std::string text) {
  for (const std::string word : {"MINIMUM ENVELOPE", "MAXIMUM ENVELOPE", "ENV : 1", "ENV : 2"}) {
    for (size_t at; (at = text.find(word)) != std::string::npos;) text.erase(at, word.size());
  }
  return text;
}

TEST(Envelopes, OneAnalysisGivesTheSameMinimumAndMaximum) {
  run::Run run;
  SetUpModel(run, 1);
  run.model.case_envelopes = {1, 2, 1};
  ResetEnvelopes(run);
  SolvedAnalysis(run, 1, {2, 7, false});
  const Envelopes& env = run.State<Envelopes>();
  EXPECT_EQ(env.cap.load_min, env.cap.load_max);
  EXPECT_EQ(env.cap.displacement_min, env.cap.displacement_max);
  EXPECT_EQ(env.cap.load_min, kCapLoad);
  for (const PileEnvelope& e : env.piles.piles) {
    EXPECT_EQ(e.top_min, e.top_max);
    EXPECT_EQ(e.node_min, e.node_max);
  }

  ClearRunFiles(run);
  WriteEnvelopeReport(run, kEnvelopeOfCases, kMinimumEnvelope);
  const std::string minimum[] = {run.output_report.Text(), run.summary.Text(),
                                 run.results_data.Text()};
  ClearRunFiles(run);
  WriteEnvelopeReport(run, kEnvelopeOfCases, kMaximumEnvelope);
  EXPECT_EQ(WithoutHeadings(minimum[0]), WithoutHeadings(run.output_report.Text()));
  EXPECT_EQ(WithoutHeadings(minimum[1]), WithoutHeadings(run.summary.Text()));
  EXPECT_EQ(WithoutHeadings(minimum[2]), WithoutHeadings(run.results_data.Text()));
  EXPECT_NE(run.output_report.Text().find("CASE NAME     : MAXIMUM ENVELOPE"), std::string::npos);
}

TEST(Envelopes, OppositeAnalysesGiveTheSmallerAndTheLargerOfEachComponent) {
  // Two analyses, the second the first with every value's sign turned over (printed at the pile
  // tops only, so no value is raised to 1.0E-14).
  CapEnvelope cap;
  PileEnvelopes piles;
  run::Run run;
  SetUpModel(run, 1);
  piles.Reset(run.model);
  for (int analysis = 0; analysis < 2; ++analysis) {
    const double sign = analysis == 0 ? 1.0 : -1.0;
    std::array<double, 6> load = kCapLoad, displacement = kCapDisplacement;
    for (double& v : load) v *= sign;
    for (double& v : displacement) v *= sign;
    UpdateCapEnvelope(cap, load, displacement, analysis == 0);
    for (int g = 1; g <= kPiles; ++g) {
      PileTopValues global = TopValues(1, g, false), local = TopValues(1, g, true);
      for (PileTopValues* t : {&global, &local}) {
        for (double& v : t->displacement) v *= sign;
        for (double& v : t->force) v *= sign;
        t->stress *= sign;
      }
      MergePileTopEnvelope(piles, g, global, local, analysis == 0);
      std::vector<NodeItems> nodes = NodeRows(1, g);
      for (NodeItems& n : nodes) {
        for (double& v : n) v *= sign;
      }
      MergeNodeEnvelope(piles, g, nodes, analysis == 0);
    }
  }
  EXPECT_EQ(cap.analyses, 2);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(cap.load_min[i], -std::fabs(kCapLoad[i]));
    EXPECT_EQ(cap.load_max[i], std::fabs(kCapLoad[i]));
    EXPECT_EQ(cap.displacement_min[i], -std::fabs(kCapDisplacement[i]));
    EXPECT_EQ(cap.displacement_max[i], std::fabs(kCapDisplacement[i]));
  }
  for (int g = 1; g <= kPiles; ++g) {
    SCOPED_TRACE(g);
    const PileEnvelope& e = piles.Pile(g);
    for (int j = 1; j <= 13; ++j) {
      for (bool local : {false, true}) {
        const size_t at = static_cast<size_t>(j - 1 + (local ? 13 : 0));
        EXPECT_EQ(e.top_min[at], -std::fabs(TopValue(1, g, j, local)));
        EXPECT_EQ(e.top_max[at], std::fabs(TopValue(1, g, j, local)));
      }
    }
    ASSERT_EQ(e.node_min.size(), static_cast<size_t>(kIncrements[g - 1] + 1));
    for (int k = 0; k <= kIncrements[g - 1]; ++k) {
      const NodeEnvelopeItems& lo = e.node_min[static_cast<size_t>(k)];
      const NodeEnvelopeItems& hi = e.node_max[static_cast<size_t>(k)];
      // Items 1 to 11, then items 12 and 13 after the four resultants.
      for (int i = 1; i <= 13; ++i) {
        const size_t at = static_cast<size_t>(i <= 11 ? i - 1 : i - 1 + kResultants);
        EXPECT_EQ(lo[at], -std::fabs(NodeValue(1, g, k, i)));
        EXPECT_EQ(hi[at], std::fabs(NodeValue(1, g, k, i)));
      }
      // The resultants have the same size in both analyses: minimum = maximum = sqrt(a² + b²).
      const double deflection = std::hypot(NodeValue(1, g, k, 1), NodeValue(1, g, k, 2));
      const double moment = std::hypot(NodeValue(1, g, k, 3), NodeValue(1, g, k, 4));
      EXPECT_DOUBLE_EQ(lo[kFirstResultant], deflection);
      EXPECT_DOUBLE_EQ(hi[kFirstResultant], deflection);
      EXPECT_DOUBLE_EQ(lo[kFirstResultant + 1], moment);
      EXPECT_DOUBLE_EQ(hi[kFirstResultant + 1], moment);
    }
  }
}

TEST(Envelopes, AResetStartsAgainAndAPileFirstMergedLateTakesItsOwnValues) {
  run::Run run;
  SetUpModel(run, 1);
  ResetEnvelopes(run);
  Envelopes& env = run.State<Envelopes>();
  SolvedAnalysis(run, 1, {1, 1, false});
  ResetEnvelopes(run);  // the first combination
  EXPECT_TRUE(env.first);
  EXPECT_EQ(env.cap.analyses, 0);

  // The first analysis after the reset prints pile 1 only (pile 2's print pass failed); the
  // second prints both. Pile 2 must not keep the zeros of the reset as its minimum.
  std::vector<NodeItems> rows = NodeRows(2, 1);
  MergeNodeEnvelope(env.piles, 1, rows, true);
  MergePileTopEnvelope(env.piles, 1, TopValues(2, 1, false), TopValues(2, 1, true), true);
  env.first = false;
  rows = NodeRows(1, 2);
  MergeNodeEnvelope(env.piles, 2, rows, env.first);
  MergePileTopEnvelope(env.piles, 2, TopValues(1, 2, false), TopValues(1, 2, true), env.first);
  const PileEnvelope& late = env.piles.Pile(2);
  EXPECT_EQ(late.top_min, late.top_max);
  EXPECT_EQ(late.top_min[12], TopValue(1, 2, 13, false));  // 1250, not 0
  EXPECT_EQ(late.node_min, late.node_max);
  EXPECT_EQ(late.node_max[0][0], NodeValue(1, 2, 0, 1));  // -1.0, not 0
  // Pile 1 merged in the first analysis: its values of analysis 2 are its envelope so far.
  EXPECT_EQ(env.piles.Pile(1).node_min[0][0], NodeValue(2, 1, 0, 1));
}

TEST(Envelopes, AReportWithNoSolvedAnalysisWarnsInsteadOfPrintingZeros) {
  run::Run run;
  SetUpModel(run, 1);
  run.model.combination_envelopes = {1, 2, 1};
  ResetEnvelopes(run);
  WriteEnvelopeReport(run, kEnvelopeOfCombinations, kMaximumEnvelope);
  const std::string warning =
      "\n     ** WARNING **  NO ANALYSIS REACHED A SOLUTION: THE ENVELOPE IS EMPTY\n";
  EXPECT_EQ(run.output_report.Text(),
            "\n\n\n     LOAD COMB. ENV : 2\n     COMB. NAME     : MAXIMUM ENVELOPE\n" + warning);
  EXPECT_EQ(run.summary.Text(), run.output_report.Text());
  EXPECT_EQ(run.results_data.Text(), "LOAD COMB. ENV : 2\n");
  EXPECT_EQ(run.analysis_status.Text(), "LOAD COMB. ENV : 2\n      MAXIMUM ENVELOPE\n");
}

}  // namespace
}  // namespace korva::report
