// The results data file read back by the host's reader: Table L and every pile's records hold
// the values the analysis handed over (to the 8 decimals of the file), in the ordinary and
// envelope forms.

#include <gtest/gtest.h>

#include <cmath>

#include "report/envelope_report.h"
#include "report/envelopes.h"
#include "report_fixture.h"
#include "results/results_data_file.h"

namespace korva::report {
namespace {

using namespace korva::report::testing;

// The records of one pass behind the run heading and the heading of their analysis.
results::ResultsDataFile ReadBack(const std::string& heading, const std::string& records) {
  return results::ReadResultsDataFile("COMPUTATION RESULTS\nTITLE\n" + heading + records,
                                      "read-back.res");
}

std::vector<double> Joined(const results::PileTop& top) {
  std::vector<double> v = top.displacements;
  v.insert(v.end(), top.forces.begin(), top.forces.end());
  v.push_back(top.stress);
  return v;
}

// Eight decimals near 1, eight after the first digit otherwise: well within 1.0E-8 relative.
void ExpectNear(double read, double written) {
  EXPECT_LE(std::fabs(read - written), 1.0e-8 * std::fabs(written) + 1.0e-12)
      << "read " << read << ", written " << written;
}

TEST(ResultsDataFile, ReadsBackTableLAndThePileRecordsOfAnAnalysis) {
  run::Run run;
  SetUpModel(run, 2);
  ResetEnvelopes(run);
  SolvedAnalysis(run, 2, {1, 3, true});  // a combination: 13 values per node
  const results::ResultsDataFile file = ReadBack("LOAD COMB. :     2\n", run.results_data.Text());
  ASSERT_EQ(file.analyses.size(), 1u);
  const results::AnalysisResults& data = file.analyses[0];

  ASSERT_TRUE(data.cap.has_value());
  std::array<double, 6> load, displacement;
  CapValues(2, load, displacement);
  for (size_t i = 0; i < 6; ++i) {
    ExpectNear(data.cap->load[i], load[i]);
    ExpectNear(data.cap->displacement[i], displacement[i]);
  }
  ASSERT_EQ(data.piles.size(), static_cast<size_t>(kPiles));
  for (int g = 1; g <= kPiles; ++g) {
    SCOPED_TRACE(g);
    const results::PileResults& pile = data.piles[static_cast<size_t>(g - 1)];
    EXPECT_EQ(pile.pile, g);
    const std::vector<double> global = Joined(pile.global), local = Joined(pile.local);
    for (int j = 1; j <= 13; ++j) {
      ExpectNear(global[static_cast<size_t>(j - 1)], TopValue(2, g, j, false));
      ExpectNear(local[static_cast<size_t>(j - 1)], TopValue(2, g, j, true));
    }
    // Every node, whatever the print interval; x, then items 1 to 13.
    ASSERT_EQ(pile.nodes.size(), static_cast<size_t>(kIncrements[g - 1] + 1));
    const double h = kLength[g - 1] / kIncrements[g - 1];
    for (size_t k = 0; k < pile.nodes.size(); ++k) {
      ASSERT_EQ(pile.nodes[k].size(), 14u);
      ExpectNear(pile.nodes[k][0], static_cast<double>(k) * h);
      for (int i = 1; i <= 13; ++i) {
        ExpectNear(pile.nodes[k][static_cast<size_t>(i)], NodeValue(2, g, static_cast<int>(k), i));
      }
    }
  }
}

TEST(ResultsDataFile, ReadsBackTheEnvelopeWithItsResultants) {
  run::Run run;
  SetUpModel(run, 1);
  ResetEnvelopes(run);
  SolvedAnalysis(run, 1, {1, 1, false});
  SolvedAnalysis(run, 2, {1, 1, false});
  ClearRunFiles(run);
  WriteEnvelopeReport(run, kEnvelopeOfCases, kMaximumEnvelope);
  const results::ResultsDataFile file = ReadBack("", run.results_data.Text());
  ASSERT_EQ(file.analyses.size(), 1u);
  const results::AnalysisResults& data = file.analyses[0];
  EXPECT_EQ(data.id, (results::AnalysisId{results::AnalysisKind::kCaseEnvelope, 2}));

  const Envelopes& env = run.State<Envelopes>();
  ASSERT_TRUE(data.cap.has_value());
  for (size_t i = 0; i < 6; ++i) {
    ExpectNear(data.cap->load[i], env.cap.load_max[i]);
    ExpectNear(data.cap->displacement[i], env.cap.displacement_max[i]);
  }
  ASSERT_EQ(data.piles.size(), static_cast<size_t>(kPiles));
  for (int g = 1; g <= kPiles; ++g) {
    SCOPED_TRACE(g);
    const results::PileResults& pile = data.piles[static_cast<size_t>(g - 1)];
    const PileEnvelope& e = run.State<Envelopes>().piles.Pile(g);
    const std::vector<double> global = Joined(pile.global), local = Joined(pile.local);
    for (size_t j = 0; j < 13; ++j) {
      ExpectNear(global[j], e.top_max[j]);
      ExpectNear(local[j], e.top_max[13 + j]);
    }
    ASSERT_EQ(pile.nodes.size(), e.node_max.size());
    for (size_t k = 0; k < pile.nodes.size(); ++k) {
      // x, items 1 to 11, the four resultants; no ratios for load cases.
      ASSERT_EQ(pile.nodes[k].size(), 16u);
      for (size_t i = 0; i < 15; ++i) ExpectNear(pile.nodes[k][i + 1], e.node_max[k][i]);
    }
  }
  // Worked by hand at the head of pile 1: deflections (0.5, 0.5) in analysis 1 and
  // (-0.25, -0.25) in analysis 2, so the maximum deflection along y is 0.5 and the maximum
  // resultant deflection sqrt(0.5).
  ExpectNear(data.piles[0].nodes[0][1], 0.5);
  ExpectNear(data.piles[0].nodes[0][12], std::sqrt(0.5));
}

}  // namespace
}  // namespace korva::report
