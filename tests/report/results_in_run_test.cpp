// The results report as a whole run writes it: Table M of every pile agrees with Table L and with
// itself, the extreme tables with the node tables, and the envelopes with the analyses they
// gather.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../group/group_model.h"

namespace korva::report {
namespace {

using group::testing::Analyse;
using group::testing::CaseDesc;
using group::testing::GroupDesc;
using group::testing::GroupRun;
using group::testing::LinesOf;
using group::testing::Numbers;
using group::testing::PileDesc;
using group::testing::ReadResults;
using group::testing::ResultsRecord;

// Four soft-clay piles, 10 increments each so that every node is printed, one battered.
GroupDesc FourPiles() {
  GroupDesc desc;
  desc.soft_clay = true;
  desc.increments = 10;
  desc.piles = {PileDesc{.y = -36.0, .z = -36.0}, PileDesc{.y = 36.0, .z = -36.0, .beta = 80.0},
                PileDesc{.y = -36.0, .z = 36.0}, PileDesc{.y = 36.0, .z = 36.0}};
  desc.cases[0].loads = {{2.0e5, 3.0e4, 5.0e5, 1.0e4, 0, 0, 0, 0, 0}};
  desc.cases[0].print_interval = 1;
  return desc;
}

// The value lines of the output report after the line holding `heading`, one per occurrence.
std::vector<std::vector<double>> ValuesAfter(const std::string& report, const std::string& heading,
                                             int skip = 1) {
  std::vector<std::vector<double>> out;
  const std::vector<std::string> lines = LinesOf(report);
  for (std::size_t i = 0; i + skip < lines.size(); ++i) {
    if (lines[i].find(heading) != std::string::npos) out.push_back(Numbers(lines[i + skip]));
  }
  return out;
}

TEST(ResultsInRun, TableMOfTheReportBalancesTableL) {
  const GroupDesc desc = FourPiles();
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string report = r.report();
  const auto load_f = ValuesAfter(report, "VERT. LOAD,", 1);
  const auto load_m = ValuesAfter(report, "MOMENT X ,", 1);
  ASSERT_EQ(load_f.size(), 1u);
  // Per pile, the global forces: the line after " FOR. X," (the first of each pair is global).
  const auto forces = ValuesAfter(report, " FOR. X,", 1);
  ASSERT_EQ(forces.size(), 4u);
  std::array<double, 6> sum{};
  for (std::size_t p = 0; p < 4; ++p) {
    const PileDesc& s = desc.piles[p];
    const auto& f = forces[p];
    sum[0] += f[0];
    sum[1] += f[1];
    sum[2] += f[2];
    sum[3] += f[3] + s.y * f[2] - s.z * f[1];
    sum[4] += f[4] + s.z * f[0] - s.x * f[2];
    sum[5] += f[5] + s.x * f[1] - s.y * f[0];
  }
  const std::array<double, 6> load{load_f[0][0], load_f[0][1], load_f[0][2],
                                   load_m[0][0], load_m[0][1], load_m[0][2]};
  // The report prints five significant digits.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(sum[i], load[i], 2e-4 * 5.0e5) << i;
}

TEST(ResultsInRun, TheHeadNodeIsThePileTopAndTheExtremesAreThoseOfTheNodes) {
  const GroupRun r = Analyse(FourPiles());
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<std::string> lines = LinesOf(r.report());
  // Pile 1: its local pile-top displacements, and its node table (11 nodes, every one printed).
  std::vector<double> local;
  std::vector<std::vector<double>> nodes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("* PILE GROUP *     1") == std::string::npos) continue;
    for (std::size_t j = i; j < lines.size(); ++j) {
      if (local.empty() && lines[j].find(" DISP. x,") != std::string::npos) {
        local = Numbers(lines[j + 1]);
      }
      if (lines[j].find("**********") != std::string::npos && nodes.empty()) {
        for (std::size_t k = j + 1; k < j + 12; ++k) nodes.push_back(Numbers(lines[k]));
        break;
      }
    }
    break;
  }
  ASSERT_EQ(local.size(), 6u);
  ASSERT_EQ(nodes.size(), 11u);
  EXPECT_EQ(nodes[0][0], 0.0);                                            // x of the head
  EXPECT_NEAR(nodes[0][1], local[1], 1e-4 * std::abs(local[1]) + 1e-12);  // deflection y-DIR
  EXPECT_NEAR(nodes[0][2], local[2], 1e-4 * std::abs(local[2]) + 1e-12);  // deflection z-DIR

  // The minima of pile 1 in the extreme tables of the summary are the minima of its columns.
  const std::vector<std::string> sum = LinesOf(r.summary());
  std::vector<double> minima;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    if (sum[i].find("* MINIMUM VALUES AND LOCATIONS *") == std::string::npos) continue;
    for (std::size_t j = i; j < sum.size(); ++j) {
      if (sum[j].rfind("        1 ", 0) == 0) {
        minima = Numbers(sum[j]);
        break;
      }
    }
    break;
  }
  ASSERT_EQ(minima.size(), 12u);  // the pile number and 11 items (no combination)
  for (int item = 1; item <= 11; ++item) {
    double low = nodes[0][item];
    for (const auto& n : nodes) low = std::min(low, n[item]);
    // The work file keeps three significant digits.
    EXPECT_NEAR(minima[item], low, 6e-3 * std::abs(low) + 1e-13) << "item " << item;
  }
}

TEST(ResultsInRun, EnvelopesOfTwoOppositeCasesAreTheirMinimaAndMaxima) {
  GroupDesc desc = FourPiles();
  desc.cases.push_back(desc.cases[0]);
  desc.cases[1].loads = {{2.0e5, -3.0e4, -5.0e5, -1.0e4, 0, 0, 0, 0, 0}};
  desc.case_envelopes = 1;
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 4u);  // two cases, then the minimum and the maximum envelope
  const ResultsRecord &a = rec[0], &b = rec[1], &lo = rec[2], &hi = rec[3];
  ASSERT_TRUE(lo.envelope && hi.envelope);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lo.load[i], std::min(a.load[i], b.load[i]));
    EXPECT_EQ(hi.load[i], std::max(a.load[i], b.load[i]));
    EXPECT_NEAR(lo.displacement[i], std::min(a.displacement[i], b.displacement[i]), 1e-7);
    EXPECT_NEAR(hi.displacement[i], std::max(a.displacement[i], b.displacement[i]), 1e-7);
  }
  for (std::size_t p = 0; p < 4; ++p) {
    for (int i = 0; i < 13; ++i) {
      const double x = a.piles[p].global[i], y = b.piles[p].global[i];
      const double tol = 1e-6 * std::max(std::abs(x), std::abs(y)) + 1e-7;
      EXPECT_NEAR(lo.piles[p].global[i], std::min(x, y), tol) << p << " " << i;
      EXPECT_NEAR(hi.piles[p].global[i], std::max(x, y), tol) << p << " " << i;
    }
  }
  EXPECT_NE(r.status().find("LOAD CASE ENV : 1\n      MINIMUM ENVELOPE\n    1 CALCULATED AND "
                            "PRINTED\nLOAD CASE ENV : 2\n      MAXIMUM ENVELOPE\n    1 CALCULATED "
                            "AND PRINTED\n"),
            std::string::npos)
      << r.status();
}

TEST(ResultsInRun, OneCaseGivesEqualMinimumAndMaximumEnvelopes) {
  GroupDesc desc = FourPiles();
  desc.case_envelopes = 1;
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 3u);
  EXPECT_EQ(rec[1].load, rec[2].load);
  EXPECT_EQ(rec[1].displacement, rec[2].displacement);
  for (std::size_t p = 0; p < 4; ++p) EXPECT_EQ(rec[1].piles[p].global, rec[2].piles[p].global);
}

TEST(ResultsInRun, DemandCapacityColumnsOnlyForCombinations) {
  GroupDesc desc = FourPiles();
  desc.combinations = {group::testing::CombinationDesc{.terms = {{1, 1.0}}}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string report = r.report();
  const std::size_t combinations = report.find("LOAD COMBINATIONS RESULTS");
  ASSERT_NE(combinations, std::string::npos);
  EXPECT_EQ(report.substr(0, combinations).find("DEMAND/CAPACITY"), std::string::npos);
  EXPECT_NE(report.substr(combinations).find("DEMAND/CAPACITY"), std::string::npos);
}

}  // namespace
}  // namespace korva::report
