// The extremes along a pile (records 5 to 8 of the pile results work file) and over all piles
// (the extreme tables of the output summary file), with their tie rules: the shallower node
// along a pile, the lower pile number over the piles.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/extreme_tables.h"
#include "report/pile_results_work.h"
#include "report_fixture.h"
#include "run/status.h"

namespace korva::report {
namespace {

NodeItems Row(std::initializer_list<double> first_items, double fill) {
  NodeItems row;
  row.fill(fill);
  size_t i = 0;
  for (double v : first_items) row[i++] = v;
  return row;
}

TEST(AlongPileExtremes, MinimaAndMaximaWithTheDepthsWhereTheyFirstOccur) {
  // Four nodes 2.5 apart. Item by item (columns):
  //   1: maximum 0.4 at nodes 1 and 3 -> the shallower, 2.5; minimum at the tip
  //   2: constant -> both at the head
  //   3: minimum -7 at nodes 0 and 2 -> the head; maximum at node 1
  //   4: zero, then a negative value smaller than 1.0E-14 in magnitude
  const std::vector<NodeItems> nodes = {
      Row({0.1, 3.0, -7.0, 0.0}, 5.0),  Row({0.4, 3.0, 2.0, -1.0e-15}, 5.0),
      Row({-0.2, 3.0, -7.0, 0.0}, 5.0), Row({0.4, 3.0, 1.0, 0.0}, 5.0),
      Row({-0.3, 3.0, 1.5, 0.0}, 5.0),
  };
  const AlongPileExtremes e = FindAlongPileExtremes(nodes, 2.5);
  struct Expected {
    int item;
    double min, min_depth, max, max_depth;
  };
  const Expected expected[] = {
      {0, -0.3, 10.0, 0.4, 2.5},    {1, 3.0, 0.0, 3.0, 0.0},  {2, -7.0, 0.0, 2.0, 2.5},
      {3, -1.0e-15, 2.5, 0.0, 0.0}, {12, 5.0, 0.0, 5.0, 0.0},
  };
  for (const Expected& x : expected) {
    SCOPED_TRACE(x.item + 1);
    const size_t i = static_cast<size_t>(x.item);
    EXPECT_EQ(e.min[i], x.min);
    EXPECT_EQ(e.min_depth[i], x.min_depth);
    EXPECT_EQ(e.max[i], x.max);
    EXPECT_EQ(e.max_depth[i], x.max_depth);
  }
}

TEST(AlongPileExtremes, RecordsReadBackAsWritten) {
  run::Run run;
  run.model.units = model::UnitLabelsFor(2);
  text::TextOut work;
  PileTopValues global, local;
  global.displacement = {0.5, -0.25, 1.0e-3, 0.0, 2.0e-6, -3.0e-7};
  global.force = {1.5e5, -2500.0, 12.5, 0.0, -4.0e6, 7.0};
  global.stress = 1250.0;
  local = global;
  local.force[0] = -1.5e5;
  const std::vector<NodeItems> nodes = {Row({0.5, -2.0}, 1.0), Row({-0.5, 3.0e10}, 2.0)};
  WritePileTopRecords(work, 1, global, local);
  WriteAlongPileExtremes(run, work, 1, nodes, 12.5);
  const std::vector<PileResultsRecords> r = ParsePileResultsRecords(run, work.Text(), "work", 1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].pile, 1);
  for (size_t j = 0; j < 6; ++j) {
    EXPECT_DOUBLE_EQ(r[0].global_displacement[j], global.displacement[j]);
    EXPECT_DOUBLE_EQ(r[0].global_force[j], global.force[j]);
  }
  EXPECT_EQ(r[0].global_force[6], 1250.0);
  EXPECT_EQ(r[0].local_force[0], -1.5e5);
  EXPECT_EQ(r[0].minima[0], -0.5);
  EXPECT_EQ(r[0].minima_depth[0], 12.5);
  EXPECT_EQ(r[0].maxima[1], 3.0e10);
  EXPECT_EQ(r[0].maxima_depth[1], 12.5);
  EXPECT_EQ(r[0].minima[12], 1.0);
  EXPECT_EQ(r[0].minima_depth_label, "x( M)");
  EXPECT_EQ(r[0].maxima_depth_label, "x( M)");
}

// The work file as one pass writes it for `piles` piles of the fixture (analysis 1).
std::string FixtureWorkFile(run::Run& run, int piles) {
  text::TextOut work;
  for (int g = 1; g <= piles; ++g) {
    const std::vector<NodeItems> rows = testing::NodeRows(1, g);
    WritePileTopRecords(work, g, testing::TopValues(1, g, false), testing::TopValues(1, g, true));
    WriteAlongPileExtremes(run, work, g, rows,
                           testing::kLength[g - 1] / testing::kIncrements[g - 1]);
  }
  return work.Text();
}

TEST(PileResultsWork, ARecordMissingOrUnreadableStopsTheRunNamingTheLine) {
  run::Run probe;
  testing::SetUpModel(probe, 1);
  const std::string whole = FixtureWorkFile(probe, 2);
  auto lines_of = [&](int count) {
    size_t at = 0;
    for (int i = 0; i < count; ++i) at = whole.find('\n', at) + 1;
    return whole.substr(0, at);
  };
  std::string swapped = whole;  // pile 2's records first
  swapped = whole.substr(lines_of(8).size()) + lines_of(8);
  std::string starred = whole;
  starred.replace(starred.find("-0.100E+01"), 10, "**********");
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"cut short", lines_of(13),
       "line 14: expected record 6 (depths of the minima) of pile 2, found the end of the file"},
      {"piles out of order", swapped,
       "line 1: expected record 1 (global pile-top displacements) of pile 1, found pile 2"},
      {"an unreadable value", starred,
       "line 5: expected a real number in columns 12 to 22 of record 5 (minima along the pile) "
       "of pile 1, found \"**********\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run::Run run;
    testing::SetUpModel(run, 1);
    try {
      ParsePileResultsRecords(run, c.text, "pile results work file \"g.piles\"", 2);
      ADD_FAILURE() << "the run did not stop";
    } catch (const run::StopRun& stop) {
      EXPECT_EQ(stop.status, run::kStatusRunFileWriteFailed);
    }
    EXPECT_NE(run.output_report.Text().find(std::string("pile results work file \"g.piles\", ") +
                                            c.message),
              std::string::npos)
        << run.output_report.Text();
  }
}

// The numbers of a "Pile N." line of the summary file that follows the line starting `label`.
std::vector<int> PileNumbersAfter(const std::string& summary, const std::string& label,
                                  int occurrence) {
  size_t at = 0;
  for (int i = 0; i <= occurrence; ++i) at = summary.find(label, at + 1);
  at = summary.find("Pile N.", at);
  std::istringstream line(summary.substr(at + 8, summary.find('\n', at) - at - 8));
  std::vector<int> numbers;
  for (int n; line >> n;) numbers.push_back(n);
  return numbers;
}

TEST(ExtremeTables, TiesOverThePilesKeepTheLowerPileNumber) {
  // Three piles: piles 1 and 3 share the largest head deflection along y; pile 2 alone has the
  // largest along z; all three have the same axial displacement and the same EI.
  run::Run run;
  testing::SetUpModel(run, 1);
  run.model.pile_groups.push_back(run.model.pile_groups[0]);
  text::TextOut& work = OpenPileResultsWork(run);
  const double deflection_y[3] = {0.75, 0.5, 0.75};
  const double deflection_z[3] = {0.25, 0.5, 0.25};
  for (int g = 1; g <= 3; ++g) {
    PileTopValues top;
    top.displacement = {0.125, deflection_y[g - 1], deflection_z[g - 1], 0.0, 0.0, 0.0};
    WritePileTopRecords(work, g, top, top);
    const std::vector<NodeItems> nodes = {Row({deflection_y[g - 1], deflection_z[g - 1]}, 3.0e10),
                                          Row({0.0, 0.0}, 3.0e10)};
    WriteAlongPileExtremes(run, work, g, nodes, 60.0);
  }
  ClosePileResultsWork(run);
  WriteExtremeTables(run, 3, false);
  const std::string& summary = run.summary.Text();
  // The first MINIMUM and MAXIMUM lines are those of the global pile-top displacements.
  EXPECT_EQ(PileNumbersAfter(summary, "  MINIMUM  ", 0), (std::vector<int>{1, 2, 1, 1, 1, 1}));
  EXPECT_EQ(PileNumbersAfter(summary, "  MAXIMUM  ", 0), (std::vector<int>{1, 1, 2, 1, 1, 1}));
  // Along the piles: 11 columns without combinations.
  const std::vector<int> max_piles = PileNumbersAfter(summary, "Max.", 0);
  ASSERT_EQ(max_piles.size(), 11u);
  EXPECT_EQ(max_piles[0], 1);  // 0.75 in piles 1 and 3
  EXPECT_EQ(max_piles[1], 2);
  EXPECT_EQ(max_piles[9], 1);  // the same EI everywhere
  const std::vector<int> min_piles = PileNumbersAfter(summary, "Min.", 0);
  ASSERT_EQ(min_piles.size(), 11u);
  EXPECT_EQ(min_piles[0], 1);  // 0 at the tip of every pile
  // The "Max." line holds the largest of the listed maxima.
  const size_t max_line = summary.find("      Max.");
  EXPECT_EQ(summary.substr(max_line, 34), "      Max.      0.7500      0.5000");
}

}  // namespace
}  // namespace korva::report
