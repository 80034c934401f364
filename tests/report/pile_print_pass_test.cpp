// The print pass of one pile: which nodes the along-pile table prints, the iteration lines, and
// the 1.0E-14 that printed nodes hand to the extremes and the envelopes in place of values that
// small, while the report and the results data file keep the values as given.

#include "report/pile_print_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/pile_results_work.h"
#include "report_fixture.h"

namespace korva::report {
namespace {

using namespace korva::report::testing;

// The x column of the node lines of the along-pile table in the output report.
std::vector<double> PrintedDepths(const std::string& report) {
  std::vector<double> depths;
  size_t at = report.find("**********  **********");
  if (at == std::string::npos) return depths;
  std::istringstream lines(report.substr(report.find('\n', at) + 1));
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    depths.push_back(std::stod(line.substr(5, 12)));
  }
  return depths;
}

// The print pass of pile 1 of the fixture (4 increments, h = 60) with `nodes`.
void PrintPile(run::Run& run, const std::vector<NodeItems>& nodes, const PrintControls& controls,
               bool& printed) {
  SetUpModel(run, 1);
  ResetEnvelopes(run);
  PilePrintInput pile;
  pile.pile = 1;
  pile.increments = static_cast<int32_t>(nodes.size()) - 1;
  pile.h = 60.0;
  pile.iterations = 3;
  pile.nodes = nodes;
  Envelopes& env = run.State<Envelopes>();
  text::TextOut& work = OpenPileResultsWork(run);
  printed = WritePilePrintPass(run, pile, controls, env.piles, true, work);
  ClosePileResultsWork(run);
}

TEST(PilePrintPass, TheHeadAndEveryNthNodeArePrinted) {
  struct Case {
    int32_t interval;
    std::vector<double> depths;
  };
  const Case cases[] = {
      {0, {0.0}},  // the head alone
      {-3, {0.0}},       {1, {0.0, 60.0, 120.0, 180.0, 240.0}},
      {3, {0.0, 180.0}},                      // the tip is not a multiple of 3 increments
      {4, {0.0, 240.0}}, {10, {0.0, 240.0}},  // beyond the increments: the head and the tip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    run::Run run;
    bool printed = false;
    PrintPile(run, NodeRows(1, 1), {2, c.interval, false}, printed);
    EXPECT_TRUE(printed);
    EXPECT_EQ(PrintedDepths(run.output_report.Text()), c.depths);
  }
}

TEST(PilePrintPass, IterationLinesFollowTheAlongPileTableOnly) {
  for (int32_t option : {0, 1, 2}) {
    SCOPED_TRACE(option);
    run::Run run;
    bool printed = false;
    PrintPile(run, NodeRows(1, 1), {option, 1, false}, printed);
    EXPECT_EQ(printed, option == 2);
    const bool report_line =
        run.output_report.Text().find("\n     NUMBER OF ITERATIONS IN LLP =     3\n") !=
        std::string::npos;
    EXPECT_EQ(report_line, option == 2);
    EXPECT_EQ(run.runtime.Text(),
              option == 2 ? "     NUMBER OF ITERATIONS IN LLP =    3 (PILE No    1)\n" : "");
    // The results data file gets the pile whatever the print option.
    EXPECT_EQ(run.results_data.Text().rfind("* PILE GROUP *     1\n", 0), 0u);
  }
}

TEST(PilePrintPass, PrintedNodesHandTinyValuesOnAs1Em14) {
  // Node 0: zero deflections, moments, shears and reactions, a tiny negative shear along z and a
  // zero stress; node 1 (not printed at interval 2): zeros; node 2: ordinary values.
  NodeItems zero{};
  NodeItems head = zero;
  head[kShearZ] = -1.0e-15;
  NodeItems tip;
  tip.fill(2.0);
  const std::vector<NodeItems> nodes = {head, zero, tip};
  for (int32_t option : {1, 2}) {
    SCOPED_TRACE(option);
    run::Run run;
    bool printed = false;
    PrintPile(run, nodes, {option, 2, false}, printed);
    const PileEnvelope& e = run.State<Envelopes>().piles.Pile(1);
    const double floor = option == 2 ? 1.0e-14 : 0.0;
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(e.node_min[0][static_cast<size_t>(i)],
                i == kShearZ && option == 1 ? -1.0e-15 : floor);
      EXPECT_EQ(e.node_min[1][static_cast<size_t>(i)], 0.0);  // not printed: as given
    }
    EXPECT_EQ(e.node_min[0][kTotalStress], 0.0);  // the stress is not raised
    EXPECT_DOUBLE_EQ(e.node_min[0][kFirstResultant], std::sqrt(2.0) * floor);
    // The minima record takes the raised values: the smallest deflection is the 0 of node 1.
    const std::vector<PileResultsRecords> r = ReadPileResultsWork(run, 1);
    EXPECT_EQ(r[0].minima[kDeflectionY], 0.0);
    EXPECT_EQ(r[0].minima_depth[kDeflectionY], option == 2 ? 60.0 : 0.0);
    EXPECT_EQ(r[0].maxima[kDeflectionY], 2.0);
    // The results data file holds the values as given: x and both deflections are 0 at the head.
    const std::string& data = run.results_data.Text();
    const size_t head_line = data.find('\n', data.find("LATERALLY LOADED PILE")) + 1;
    const std::string zero_cell = "      0.00000000";
    EXPECT_EQ(data.substr(head_line, 6 + 3 * 16), "      " + zero_cell + zero_cell + zero_cell);
  }
}

TEST(PilePrintPass, NodeRowsThatDoNotMatchTheIncrementsAreRefused) {
  run::Run run;
  SetUpModel(run, 1);
  const std::vector<NodeItems> nodes = NodeRows(1, 1);
  PilePrintInput pile;
  pile.pile = 1;
  pile.increments = 3;  // 5 rows given
  pile.h = 60.0;
  pile.nodes = nodes;
  text::TextOut work;
  EXPECT_THROW(
      WritePilePrintPass(run, pile, {2, 1, false}, run.State<Envelopes>().piles, true, work),
      std::invalid_argument);
}

}  // namespace
}  // namespace korva::report
