// The rigid-cap solver on small space models: a single pile against the beam on an elastic
// foundation, statics of the pile forces, a linear group against K^-1 P, symmetry, load stepping
// and the completion codes.

#include "group/cap_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "group/group_evaluation.h"
#include "group_model.h"
#include "input/input_reader.h"
#include "input/prepare.h"
#include "soil/py_dispatch.h"

namespace korva::group {
namespace {

using testing::Analyse;
using testing::CaseDesc;
using testing::GroupDesc;
using testing::GroupRun;
using testing::PileDesc;
using testing::ReadResults;
using testing::ResultsRecord;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Solves A x = b (6 by 6, row-major) by Gaussian elimination with partial pivoting.
std::array<double, 6> Solve6(std::array<std::array<double, 6>, 6> a, std::array<double, 6> b) {
  for (int c = 0; c < 6; ++c) {
    int p = c;
    for (int r = c + 1; r < 6; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
    }
    std::swap(a[c], a[p]);
    std::swap(b[c], b[p]);
    for (int r = c + 1; r < 6; ++r) {
      const double f = a[r][c] / a[c][c];
      for (int k = c; k < 6; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  std::array<double, 6> x{};
  for (int r = 5; r >= 0; --r) {
    double s = b[r];
    for (int k = r + 1; k < 6; ++k) s -= a[r][k] * x[k];
    x[r] = s / a[r][r];
  }
  return x;
}

// The pile forces of every analysis carried to the origin balance its Table L load.
void ExpectStatics(const GroupRun& r, double tolerance) {
  const std::vector<ResultsRecord> records = ReadResults(r.results());
  ASSERT_FALSE(records.empty());
  for (const ResultsRecord& rec : records) {
    if (rec.envelope) continue;
    std::vector<PileDesc> piles;
    for (const model::PileGroup& g : r.run->model.pile_groups) {
      piles.push_back({.x = g.cor_x, .y = g.cor_y, .z = g.cor_z});
    }
    const std::array<double, 6> sum = testing::PileForcesAtOrigin(rec, piles);
    double scale = 0.0;
    for (double v : rec.load) scale = std::max(scale, std::abs(v));
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(sum[i], rec.load[i], tolerance * scale) << "component " << i + 1;
    }
  }
}

TEST(CapSolver, ASinglePileUnderAFreeCapIsABeamOnAnElasticFoundation) {
  // One vertical pile at the origin with a "FIX" head on p = 1000 y springs; the cap is free to
  // rotate, so the pile head is free: a long pile (beta L = 15.6) pushed by H deflects
  // 2 H beta / k at the head with the slope -2 H beta^2 / k (x downward).
  GroupDesc desc;
  desc.increments = 100;
  desc.length = 1200.0;
  const double h_load = 10000.0;
  desc.cases[0].loads = {{0, h_load, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n")) << r.status();
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  const double ei = 29.0e6 * 300.0;
  const double beta = std::pow(1000.0 / (4.0 * ei), 0.25);
  const double y0 = 2.0 * h_load * beta / 1000.0;
  const double slope = -2.0 * h_load * beta * beta / 1000.0;
  // The finite-difference error of the node spacing: (beta h)^2 = 0.024.
  const double bh2 = std::pow(beta * desc.length / desc.increments, 2.0);
  EXPECT_NEAR(rec[0].displacement[1], y0, bh2 * std::abs(y0));
  EXPECT_NEAR(rec[0].displacement[5], slope, bh2 * std::abs(slope));
  // Nothing else moves.
  for (int i : {0, 2, 3, 4}) EXPECT_NEAR(rec[0].displacement[i], 0.0, 1e-12);
  EXPECT_EQ(rec[0].load[1], h_load);
}

TEST(CapSolver, APinnedPileLeavesTheCapRotationWithoutStiffness) {
  GroupDesc desc;
  desc.piles[0].connect_y = desc.piles[0].connect_z = 1;
  desc.cases[0].loads = {{0, 10000.0, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  EXPECT_TRUE(Has(r.report(), "\n\n     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n"));
  EXPECT_TRUE(
      Has(r.runtime(), "\n\n     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n"));
  EXPECT_TRUE(
      Has(r.status(), "      ANALYSIS DUE TO TOTAL LOAD\n    7 SINGULAR STIFFNESS MATRIX \n"))
      << r.status();
  // No results are made up.
  EXPECT_FALSE(Has(r.report(), "* TABLE L *"));
  EXPECT_FALSE(Has(r.report(), "PILE CAP DISPL DOES NOT CONVERGE"));
}

// Three piles, one battered in each horizontal direction, on linear curves.
GroupDesc ThreePiles() {
  GroupDesc desc;
  desc.piles = {
      PileDesc{.y = -48.0, .z = 0.0}, PileDesc{.y = 48.0, .z = 24.0, .alpha = 0.0, .beta = 80.0},
      PileDesc{
          .y = 0.0, .z = -36.0, .alpha = 90.0, .beta = 75.0, .connect_z = 3, .spring_z = 5.0e8}};
  return desc;
}

TEST(CapSolver, ALinearGroupMovesByTheInverseOfItsStiffness) {
  GroupDesc desc = ThreePiles();
  // Small loads: the axial forces they give the piles barely change their lateral stiffness.
  desc.cases[0].loads = {{500.0, 200.0, 3000.0, -150.0, -2000.0, 1000.0, 0, 0, 0}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 1u);

  // K = sum of T^T k T, with each pile's tangent at rest and its lever arms written out here.
  std::array<std::array<double, 6>, 6> k{};
  run::Run& run = *r.run;
  for (int32_t g = 1; g <= 3; ++g) {
    const model::PileGroup& row = run.model.pile_groups[g - 1];
    const PileHeadTransform tr = BuildPileTransform(row);
    const Mat6 kp = PileHeadTangent(run, g, tr, {});
    // Head displacement of a cap displacement u: u + theta x (x, y, z).
    double t[6][6] = {};
    for (int i = 0; i < 6; ++i) t[i][i] = 1.0;
    t[0][4] = row.cor_z;
    t[0][5] = -row.cor_y;
    t[1][3] = -row.cor_z;
    t[1][5] = row.cor_x;
    t[2][3] = row.cor_y;
    t[2][4] = -row.cor_x;
    for (int a = 0; a < 6; ++a) {
      for (int b = 0; b < 6; ++b) {
        double sum = 0.0;
        for (int i = 0; i < 6; ++i) {
          for (int j = 0; j < 6; ++j) sum += t[i][a] * At(kp, i, j) * t[j][b];
        }
        k[a][b] -= sum;  // the pile forces oppose the displacement: K = -dR/dU
      }
    }
  }
  const std::array<double, 6> expected = Solve6(k, rec[0].load);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(rec[0].displacement[i], expected[i], 1e-3 * std::abs(expected[i]) + 1e-12)
        << "component " << i + 1;
  }
  ExpectStatics(r, 1e-4);
}

TEST(CapSolver, ASymmetricGroupUnderASymmetricLoadMovesSymmetrically) {
  // Four piles in soft clay at (Y, Z) = (+-36, +-36), loaded down and along Y: nothing moves
  // along Z or turns about X or Y, and the piles on either side of the XY plane carry the same.
  GroupDesc desc;
  desc.soft_clay = true;
  desc.piles.clear();
  for (double y : {-36.0, 36.0}) {
    for (double z : {-36.0, 36.0}) desc.piles.push_back(PileDesc{.y = y, .z = z});
  }
  desc.cases[0].loads = {{4.0e5, 6.0e4, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  const double scale = std::abs(rec[0].displacement[1]);
  EXPECT_GT(scale, 0.01);
  EXPECT_NEAR(rec[0].displacement[2], 0.0, 1e-9 * scale);
  EXPECT_NEAR(rec[0].displacement[3], 0.0, 1e-9 * scale);
  EXPECT_NEAR(rec[0].displacement[4], 0.0, 1e-9 * scale);
  ASSERT_EQ(rec[0].piles.size(), 4u);
  for (int pair : {0, 2}) {
    const auto& a = rec[0].piles[pair].global;
    const auto& b = rec[0].piles[pair + 1].global;
    for (int i : {6, 7}) EXPECT_NEAR(a[i], b[i], 1e-6 * std::abs(a[i]) + 1e-9) << i;
    EXPECT_NEAR(a[8], -b[8], 1e-6 * std::abs(a[7]) + 1e-9);
  }
  ExpectStatics(r, 1e-4);
}

TEST(CapSolver, StaticsOfEveryExampleAndABatteredGroup) {
  for (const char* name : {"single-pile.dat", "battered-group.dat", "all-sections.dat"}) {
    SCOPED_TRACE(name);
    std::ifstream f(std::string(KORVA_SOURCE_DIR) + "/examples/" + name);
    std::stringstream s;
    s << f.rdbuf();
    const GroupRun r = Analyse(s.str());
    ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
    ExpectStatics(r, 1e-4);
  }
  GroupDesc desc = ThreePiles();
  desc.soft_clay = true;
  desc.cases[0].loads = {{3.0e5, 4.0e4, 1.0e6, -2.0e4, -5.0e5, 2.0e5, 0, 0, 0}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n")) << r.status();
  ExpectStatics(r, 1e-4);
}

TEST(CapSolver, TheLoadIsAppliedInSteps) {
  GroupDesc desc = ThreePiles();
  desc.soft_clay = true;
  desc.cases[0].loads = {{2.0e5, 3.0e4, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].load_factor = 0.3;
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string rt = r.runtime();
  const char* steps[] = {"     STEP     1, TCUR     0.3000, DTCUR     0.3000\n",
                         "     STEP     2, TCUR     0.6000, DTCUR     0.3000\n",
                         "     STEP     3, TCUR     0.9000, DTCUR     0.3000\n",
                         "     STEP     4, TCUR     1.0000, DTCUR     0.3000\n"};
  std::size_t at = 0;
  for (const char* s : steps) {
    const std::size_t found = rt.find(s, at);
    ASSERT_NE(found, std::string::npos) << s;
    at = found;
  }
  EXPECT_FALSE(Has(rt, "     STEP     5"));
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n"));
}

TEST(CapSolver, AZeroLoadLeavesTheCapWhereItIs) {
  GroupDesc desc = ThreePiles();
  desc.soft_clay = true;
  desc.cases[0].loads.clear();
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  for (double u : rec[0].displacement) EXPECT_EQ(u, 0.0);
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n"));
  // The second iteration of the step settles on the absolute bounds.
  EXPECT_TRUE(Has(r.report(), "          NUMBER OF GLOBAL ITERATIONS =    2\n"));
}

TEST(CapSolver, ALoadTheGroupCannotCarryGivesAPartialSolution) {
  // One pile whose load-settlement curve ends at 0.5 in under a vertical load it cannot carry:
  // the steps are halved down to the smallest increment, and the last converged fraction is
  // reported with its own displacement.
  GroupDesc desc;
  desc.ka = 2.0e6;
  desc.axial_reach = 0.5;  // the pile carries 1.0E6 at most
  desc.cases[0].loads = {{1.5e6, 0, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].load_factor = 0.25;
  desc.cases[0].min_load_factor = 0.01;
  desc.cases[0].max_iter_foundation = 8;
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string status = r.status();
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 1u) << status;
  const double fraction = rec[0].load[0] / 1.5e6;
  EXPECT_LE(fraction * 1.5e6, 1.0e6);
  EXPECT_GE(fraction, 0.5);
  // The displacement is that of the load reported: Q = ka s on the curve.
  EXPECT_NEAR(rec[0].displacement[0], rec[0].load[0] / desc.ka, 1e-9);
  const std::string percent = text::Format("(F8.2)", 100.0 * fraction);
  EXPECT_TRUE(Has(status, "    2 SOLUTION AT " + percent.substr(0, 8) + " % OF THE TOTAL LOAD\n"))
      << status;
  EXPECT_TRUE(Has(r.report(), "  Results are for " + percent.substr(0, 8) + "% of the total load"))
      << r.report();
}

TEST(CapSolver, APileBeyondItsCurveWarnsAndTheOthersCarryTheLoad) {
  // Two piles; the first has a short load-settlement curve (pile 2 takes curve 2, which reaches
  // far). Under the load pile 1 settles beyond its curve: the analysis completes with the bearing
  // warning and the pile's own warning copied from the warnings work file.
  GroupDesc desc;
  desc.piles = {PileDesc{.y = -24.0, .ls_curve = 1}, PileDesc{.y = 24.0, .ls_curve = 2}};
  desc.cases[0].loads = {{4.0e6, 0, 0, 0, 0, 0, 0, 0, 0}};
  std::string input = testing::GroupInput(desc);
  // A second load-settlement curve, long; curve 1 ends at 0.05 in.
  const std::string old_curves =
      "USER LOAD-SETTLEMENT CURVES\n1\n1 3\n-20000000 -10\n0 0\n20000000 10\n";
  ASSERT_NE(input.find(old_curves), std::string::npos);
  input.replace(input.find(old_curves), old_curves.size(),
                "USER LOAD-SETTLEMENT CURVES\n2\n1 3\n-1.0E5 -0.05\n0 0\n1.0E5 0.05\n"
                "2 3\n-2.0E7 -10\n0 0\n2.0E7 10\n");
  const GroupRun r = Analyse(input);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n")) << r.status();
  const std::string warning =
      "\n     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\n"
      "                    AXIAL DISPLACEMENT ESTIMATED IS LARGER THAN\n"
      "                    MAXIMUM DISPLACEMENT DEFINED IN LOAD-SETTLEMENT CURVE\n"
      "\n     ** WARNING **  APPARENT FAILURE IN BEARING       PILE GROUP    1\n";
  EXPECT_TRUE(Has(r.report(), warning)) << r.report();
  EXPECT_TRUE(Has(r.runtime(),
                  "\n     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\n"
                  "\n     ** WARNING **  APPARENT FAILURE IN BEARING       PILE "
                  "GROUP    1\n"))
      << r.runtime();
  EXPECT_EQ(r.run->State<GroupEvaluationState>().errors.state, kCapErrorPilesMayFail);
  ExpectStatics(r, 1e-4);
}

TEST(CapSolver, ACombinationRepeatingACaseTwiceCarriesTwiceItsLoad) {
  GroupDesc desc = ThreePiles();
  desc.soft_clay = true;
  desc.cases[0].loads = {{1.0e5, 1.0e4, 2.0e5, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].scale = 1.5;
  desc.combinations = {testing::CombinationDesc{.terms = {{1, 2.0}}}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<ResultsRecord> rec = ReadResults(r.results());
  ASSERT_EQ(rec.size(), 2u);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(rec[1].load[i], 2.0 * rec[0].load[i]);
  EXPECT_DOUBLE_EQ(rec[0].load[0], 1.5e5);
  EXPECT_TRUE(Has(r.status(),
                  "LOAD COMBINATIONS RESULTS \nLOAD COMB. :     1\n"
                  "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"))
      << r.status();
  ExpectStatics(r, 1e-4);
}

}  // namespace
}  // namespace korva::group

namespace korva::group {
namespace {

TEST(CapSolver, TheLinesOfOneCaseInTheRunFiles) {
  GroupDesc desc;
  desc.cases[0].name = "WIND";
  desc.cases[0].loads = {{0, 1000.0, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].load_factor = 0.5;
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string title = "GROUP TEST MODEL" + std::string(64, ' ');
  const std::string name = "WIND" + std::string(76, ' ');
  EXPECT_EQ(r.status(), "COMPUTATION RESULTS\n" + title +
                            "\nLOAD CASES RESULTS \nLOAD CASE :     1\n"
                            "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n");

  const std::string rt = r.runtime();
  const std::string heading = "\n\n\n     LOAD CASE :     1\n     CASE NAME : " + name + "\n";
  const std::size_t start = rt.find("\n\n\n     COMPUTATION IS PROCEEDING......\n");
  ASSERT_NE(start, std::string::npos) << rt;
  std::string log = rt.substr(start);
  // The iteration lines carry numbers; their form is checked, then they are set aside.
  const std::regex iteration(
      "     ITERATION    [12], ErrDsp  [ -]\\d\\.\\d{5}E[+-]\\d\\d, ErrRot  [ "
      "-]\\d\\.\\d{5}E[+-]\\d\\d\n"
      "ERR1 ( [ -]\\d\\.\\d{5}E[+-]\\d\\d){3}\nERR2 ( [ -]\\d\\.\\d{5}E[+-]\\d\\d){3}\n");
  EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), iteration),
                          std::sregex_iterator()),
            4);
  log = std::regex_replace(log, iteration, "");
  EXPECT_EQ(log, "\n\n\n     COMPUTATION IS PROCEEDING......\n" + heading +
                     "\n     GLOBAL ITERATIONS\n"
                     "     STEP     1, TCUR     0.5000, DTCUR     0.5000\n"
                     "     STEP     2, TCUR     1.0000, DTCUR     0.5000\n"
                     "\n          NUMBER OF GLOBAL ITERATIONS =    2\n\n"
                     "     NUMBER OF ITERATIONS IN LLP =    2 (PILE No    1)\n"
                     "     ANALYSIS FOR LOAD CASE   1/  1 FINISHED\n\n\n     ANALYSIS COMPLETED\n");

  const std::string report = r.report();
  EXPECT_TRUE(Has(report,
                  "\n\n\n\n                 *****     COMPUTATION RESULTS     *****\n\n"
                  "\n\n     " +
                      title + "\n"))
      << report;
  EXPECT_TRUE(Has(report, "\n\n\n\n                 *****     LOAD CASES RESULTS      *****\n" +
                              heading + "     LOAD TYPE : Dead, DL" + std::string(24, ' ') + "\n"));
  EXPECT_EQ(r.summary().find("NUMBER OF GLOBAL ITERATIONS"), std::string::npos);
}

}  // namespace
}  // namespace korva::group

namespace korva::group {
namespace {

TEST(CapSolver, ALoadBeyondTheNumbersEndsWithoutAMadeUpResult) {
  // 1E308 along Y: the cap displacement overflows. The analysis ends as one without a converged
  // step, with a warning, and no file holds a NaN or an infinity.
  GroupDesc desc;
  desc.cases[0].loads = {{0, 1.0e308, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = Analyse(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_TRUE(
      Has(r.status(), "      ANALYSIS DUE TO TOTAL LOAD\n    3 NO CONVERGENCE ON PILE CAP\n"))
      << r.status();
  EXPECT_TRUE(Has(r.report(),
                  "** WARNING **  THE CAP DISPLACEMENT IS NOT A FINITE NUMBER: THE "
                  "LOAD STEP FAILS\n"));
  for (const std::string& text : {r.report(), r.summary(), r.results(), r.runtime()}) {
    EXPECT_FALSE(Has(text, "NaN"));
    EXPECT_FALSE(Has(text, "Infinity"));
  }
}

}  // namespace
}  // namespace korva::group

namespace korva::group {
namespace {

TEST(CapSolver, ASoilThatGivesNoCurveNamesItsRecordsAndValue) {
  GroupDesc desc;
  desc.soft_clay = true;
  desc.cases[0].loads = {{0, 1000.0, 0, 0, 0, 0, 0, 0, 0}};
  std::string input = testing::GroupInput(desc);
  const std::string rows = "0.0208 3.0 0 0 0 0.02 0 0 0\n0.0208 8.0 0 0 0 0.02 0 0 0\n";
  ASSERT_NE(input.find(rows), std::string::npos);
  input.replace(input.find(rows), rows.size(),
                "0.0208 3.0 0 0 0 -0.01 0 0 0\n0.0208 8.0 0 0 0 -0.01 0 0 0\n");
  // The lines of the two rows and of the pile record.
  int row_line = 0, pile_line = 0, line = 0;
  std::istringstream lines(input);
  for (std::string l; std::getline(lines, l);) {
    ++line;
    if (l.rfind("0.0208 3.0", 0) == 0) row_line = line;
    if (l == "2 2 1 -1 1 1" && pile_line == 0) pile_line = line;
  }
  const GroupRun r = Analyse(input);
  EXPECT_EQ(r.stop_status, run::kStatusClayCurveUndefined);
  const std::string message = r.run->error_stream.Text();
  EXPECT_TRUE(Has(message, "group.dat, line " + std::to_string(row_line) + " and line " +
                               std::to_string(row_line + 1) +
                               ": SOIL LAYER  1 (THE SOIL IS A SOFT CLAY), MET BY PILE GROUP 1 "
                               "(line " +
                               std::to_string(pile_line) + ") AT X ="))
      << message;
  EXPECT_TRUE(Has(message,
                  ": THE STRAIN AT 50% STRESS IS -1.0000E-02 (NEGATIVE); NO P-Y CURVE "
                  "CAN BE FORMED"))
      << message;
}

}  // namespace
}  // namespace korva::group

namespace korva::group {
namespace {

TEST(CapSolver, APartialSolutionPrintsItsPilesWithTheSpacingFactorsOfItsOwnState) {
  // A battered group with computed spacing factors under a wind it cannot carry: the steps after
  // the last converged one fail at displacements far from it, and each of their iterations sets
  // the factors again. The piles printed for the converged state must take that state's factors,
  // so that their forces balance the load of Table L.
  std::ifstream f(std::string(KORVA_SOURCE_DIR) +
                  "/tests/group/fixtures/partial-with-spacing-factors.dat");
  std::stringstream s;
  s << f.rdbuf();
  const GroupRun r = Analyse(s.str());
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  ASSERT_TRUE(Has(r.status(), "    2 SOLUTION AT ")) << r.status();
  ExpectStatics(r, 1e-4);
}

}  // namespace
}  // namespace korva::group

namespace korva::group {
namespace {

TEST(CapSolver, TheTangentEvaluatesEachPileThirteenTimesWithSinglePrecisionSteps) {
  // The perturbations are the single-precision values of 1.0E-7 (English and user units),
  // 2.54E-9 (SI units) and 1.0E-13 (rotations).
  EXPECT_EQ(TranslationStep(1), 1.0000000116860974e-07);
  EXPECT_EQ(TranslationStep(3), 1.0000000116860974e-07);
  EXPECT_EQ(TranslationStep(2), 2.5399999881159374e-09);
  EXPECT_EQ(RotationStep(), 9.9999998245167e-14);

  // One evaluation at the head displacement, six pushed up, six pushed down; the reaction takes
  // one evaluation per pile.
  const GroupRun r = Analyse(ThreePiles());
  ASSERT_EQ(r.stop_status, 0);
  run::Run& run = *r.run;
  const int64_t& evaluations = run.State<GroupEvaluationState>().pile_evaluations;
  const Vec6 u{1.0e-3, 2.0e-3, -1.0e-3, 1.0e-5, -2.0e-5, 3.0e-5};
  int64_t before = evaluations;
  PileHeadTangent(run, 2, BuildPileTransform(run.model.pile_groups[1]), u);
  EXPECT_EQ(evaluations - before, 13);
  before = evaluations;
  AssembleCapStiffness(run, u);
  EXPECT_EQ(evaluations - before, 3 * 13);
  before = evaluations;
  SumPileReactions(run, u);
  EXPECT_EQ(evaluations - before, 3);
}

}  // namespace
}  // namespace korva::group
