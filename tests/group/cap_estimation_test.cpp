// Cap stiffness and flexibility estimation: the tables of each degree of freedom, the skipped
// degrees of freedom, points without a solution, and the stiffness matrices, first with a solver
// that stands in for the cap (a known flexibility), then through the real solver on linear and
// nonlinear groups.

#include "group/cap_estimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "group/group_evaluation.h"
#include "group_model.h"
#include "results/results_data_file.h"

namespace korva::group {
namespace {

using testing::Analyse;
using testing::GroupDesc;
using testing::GroupRun;
using testing::PileDesc;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A run with one load case that asks for the estimation at the given levels.
struct EstimationRun {
  run::Run run;
  explicit EstimationRun(std::vector<double> levels, int units = 1) {
    run.model.units = model::UnitLabelsFor(units);
    run.model.control.units_code = units;
    model::LoadCase c;
    c.estimate_cap_stiffness = 1;
    c.estimation_options = {1, 0};
    c.stiffness_load_levels = std::move(levels);
    run.model.load_cases.push_back(c);
  }
};

// A stand-in for the cap solver: the cap answers a load with displacement f P (a fixed
// flexibility matrix f, column-major), or fails at the points listed, and writes the completion
// as the solver does.
struct FakeCap {
  std::vector<double> f;  // dofs x dofs, column-major
  int32_t dofs = 6;
  std::vector<std::pair<int32_t, int32_t>> failing;  // (dof, point)
  std::vector<double> at_rest;                       // displacement under no load (none: 0)
  CapSolution operator()(run::Run& run, const CapAnalysis& a) const {
    CapSolution s;
    for (auto [dof, point] : failing) {
      if (dof == a.estimation_dof && point == a.estimation_point) {
        s.completion = kNoStepConverged;
        a.estimation_lines(run, s);
        run.analysis_status.Write("('    3 NO CONVERGENCE ON PILE CAP')");
        return s;
      }
    }
    s.completion = kCompletedFull;
    s.fraction = 1.0;
    s.p = a.load;
    for (int i = 0; i < dofs; ++i) {
      s.r[i] = -a.load[i];
      if (!at_rest.empty()) s.u[i] = at_rest[i];
      for (int j = 0; j < dofs; ++j) s.u[i] += f[j * dofs + i] * a.load[j];
    }
    a.estimation_lines(run, s);
    run.analysis_status.Write("('    1 ANALYSIS COMPLETED')");
    return s;
  }
};

TEST(CapEstimation, SpaceTablesSkippedDofsAndFailedPoints) {
  EstimationRun t({0.5, 1.0});
  FakeCap cap;
  cap.f.assign(36, 0.0);
  for (int i = 0; i < 6; ++i) cap.f[i * 6 + i] = 1.0e-3 * (i + 1);
  cap.f[0 * 6 + 1] = 2.0e-4;  // displacement along Y under a vertical load
  cap.failing = {{2, 2}};
  const CapLoad load{1000.0, 500.0, 0.0, 0.0, 0.0, 0.0};
  RunFlexibilityPasses(t.run, 1, load, 6, cap);
  const std::string report = t.run.output_report.Text();

  EXPECT_TRUE(Has(report,
                  "\n\n     * PILE CAP FLEXIBILITY ESTIMATION *\n\n     DOF   : 1 (FORCE X)\n"
                  "\n         N       FORCE,LBS     VERT. DISP,IN    HOR. DISP Y,IN    "
                  "HOR. DISP Z,IN     ROTATION X ,RAD    ROTATION Y,RAD    ROTATION Z,RAD\n"
                  "         1           500.000           0.50000         0.1000000      "
                  "     0.00000           0.00000           0.00000           0.00000     \n"))
      << report;
  // The flexibility table of DOF 1: the heading, the units and the columns f e_1.
  EXPECT_TRUE(Has(report,
                  "\n         N          S11               S21               S31        "
                  "       S41               S51               S61\n"
                  "                  IN/LBS            IN/LBS            IN/LBS           "
                  "RAD/LBS           RAD/LBS           RAD/LBS\n"
                  "         1       1.00000E-03       2.00000E-04           0.00000      "
                  "     0.00000           0.00000           0.00000     \n"))
      << report;
  // DOF 2 fails at its second point: both tables say so.
  EXPECT_TRUE(Has(report, "         2     NO CONVERGENCE ON PILE CAP\n\n         N          S12"))
      << report;
  // DOF 3 has no load in the case.
  EXPECT_TRUE(Has(report,
                  "     DOF   : 3 (FORCE Z)\n\n             DOF NOT CONSIDERED SINCE APPLIED "
                  "FORCE AT CAP IS ZERO\n\n     DOF   : 4 (MOMENT X)\n"));
  EXPECT_TRUE(Has(t.run.summary.Text(), "         N          S11"));
  EXPECT_FALSE(Has(t.run.summary.Text(), "FORCE,LBS"));  // the load-displacement table: report only

  const std::string status = t.run.analysis_status.Text();
  EXPECT_TRUE(Has(status,
                  "      DOF :     2 POINT :     2\n    3 NO CONVERGENCE ON PILE CAP\n"
                  "      DOF :     3 POINT :     1\n"
                  "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"
                  "      DOF :     3 POINT :     2\n"
                  "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"))
      << status;
  // The results data file: the DOF labels, the point lines (a failed point with -N) and the
  // skipped points.
  const std::string data = t.run.results_data.Text();
  EXPECT_TRUE(Has(data,
                  "     CAP FLEX., 1, FORCE X\n         1            500.000000            "
                  "0.50000000            0.50000000          0.1000000000            "
                  "0.00000000            0.00000000            0.00000000            "
                  "0.00000000     \n"))
      << data;
  EXPECT_TRUE(Has(data, "\n        -2            0.00000000            0.00000000    "));
  EXPECT_TRUE(Has(data,
                  "     CAP FLEX., 3, FORCE Z\n        -1            0.00000000 \n"
                  "        -2            0.00000000 \n"))
      << data;

  // The stiffness matrices: the inverse of f where the DOF was loaded, 1.0 on the diagonal of
  // the skipped DOFs; at level 2 the failed point of DOF 2 enters as the unit column.
  WriteStiffnessEstimation(t.run, 1, 6);
  const std::string k = t.run.output_report.Text().substr(report.size());
  // K = f^-1 = [1000 0; -100 500] in DOFs 1 and 2.
  EXPECT_TRUE(Has(k,
                  "\n\n     * PILE CAP STIFFNESS ESTIMATION *\n\n       N:    1  FACTOR :    "
                  "0.5000\n      DOF             1                 2                 3        "
                  "         4                 5                 6\n"
                  "         1           1000.00           0.00000           0.00000           "
                  "0.00000           0.00000           0.00000     \n"
                  "         2          -100.000           500.000           0.00000           "
                  "0.00000           0.00000           0.00000     \n"
                  "         3           0.00000           0.00000           1.00000           "
                  "0.00000           0.00000           0.00000     \n"))
      << k;
  // At level 2 the failed point of DOF 2 enters as the unit column: f = [0.001 0; 0.0002 1].
  EXPECT_TRUE(Has(k, "       N:    2  FACTOR :    1.0000\n      DOF             1"));
  EXPECT_TRUE(Has(k, "         2          -0.20000           1.00000           0.00000"));
  EXPECT_TRUE(Has(t.run.results_data.Text(),
                  "     * PILE CAP STIFFNESS ESTIMATION *\n       N:    1  FACTOR :    0.5000\n"
                  "         1            1000.00000            0.00000000"));
}

TEST(CapEstimation, PlaneLabelsDiagonalMatricesAndASingularLevel) {
  EstimationRun t({1.0, 2.0}, 2);
  t.run.model.load_cases[0].estimation_options = {1, 1};
  FakeCap cap;
  cap.dofs = 3;
  cap.f = {0.01, 0.0, 0.0, 0.0, 0.02, 0.005, 0.0, 0.005, 0.004};
  const CapLoad load{100.0, 10.0, 50.0, 0, 0, 0};
  RunFlexibilityPasses(t.run, 1, load, 3, cap);
  const std::string report = t.run.output_report.Text();
  EXPECT_TRUE(Has(report,
                  "     DOF   : 3 (MOMENT Z)\n\n         N     MOMENT, M- KN   VERT. DISP, M"
                  "    HOR. DISP Y, M    ROTATION Z,RAD\n"))
      << report;
  EXPECT_TRUE(Has(report,
                  "\n         N          S12               S22               S32\n"
                  "                   M/ KN             M/ KN           RAD/ KN\n"
                  "         1           0.00000         0.0200000       5.00000E-03     \n"))
      << report;
  EXPECT_TRUE(Has(report,
                  "\n         N          S13               S23               S33\n"
                  "                  M/ M- KN          M/ M- KN         RAD/ M- KN\n"))
      << report;
  EXPECT_TRUE(Has(t.run.results_data.Text(), "     CAP FLEX., 3, MOMENT Z\n"));

  WriteStiffnessEstimation(t.run, 1, 3);
  const std::string k = t.run.output_report.Text().substr(report.size());
  // K = f^-1: 100 for DOF 1; the 2 by 2 block [0.02 0.005; 0.005 0.004] inverts to
  // [ 72.7273 -90.9091; -90.9091 363.636].
  EXPECT_TRUE(Has(k,
                  "       N:    1  FACTOR :    1.0000\n\n                    K11               "
                  "K22               K33\n                     100.000           72.7273      "
                  "     363.636     \n"))
      << k;
}

TEST(CapEstimation, ASingularFlexibilityMatrixIsSaidNotPrinted) {
  EstimationRun t({1.0});
  FakeCap cap;
  cap.f.assign(36, 0.0);
  for (int i = 0; i < 6; ++i) cap.f[i * 6 + i] = 1.0e-3;
  cap.f[1 * 6 + 1] = 0.0;  // a DOF that the cap does not feel: no displacement
  const CapLoad load{1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  RunFlexibilityPasses(t.run, 1, load, 6, cap);
  const std::size_t before = t.run.output_report.Text().size();
  WriteStiffnessEstimation(t.run, 1, 6);
  const std::string k = t.run.output_report.Text().substr(before);
  EXPECT_TRUE(Has(k,
                  "       N:    1  FACTOR :    1.0000\n     STIFFNESS MATRIX NOT FORMED: THE "
                  "FLEXIBILITY MATRIX OF THIS LOAD LEVEL IS SINGULAR\n"))
      << k;
  EXPECT_FALSE(Has(k, " DOF "));
}

TEST(CapEstimation, ALevelOfZeroGivesTheDisplacementsThemselves) {
  // A cap that has moved before any load (u0): at a level of 0 no force is applied, so the
  // flexibility column of that point is u0 itself rather than a division by a zero force.
  EstimationRun t({0.0, 1.0});
  FakeCap cap;
  cap.f.assign(36, 0.0);
  for (int i = 0; i < 6; ++i) cap.f[i * 6 + i] = 1.0e-3;
  cap.at_rest = {4.0e-3, -2.0e-3, 0.0, 0.0, 0.0, 0.0};
  const CapLoad load{1000.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  RunFlexibilityPasses(t.run, 1, load, 6, cap);
  WriteStiffnessEstimation(t.run, 1, 6);
  const std::string report = t.run.output_report.Text();
  EXPECT_TRUE(Has(report,
                  "         1           0.00000       4.00000E-03      -2.00000E-03      "
                  "     0.00000           0.00000           0.00000           0.00000     \n"))
      << report;
  EXPECT_TRUE(Has(report,
                  "                  IN/LBS            IN/LBS            IN/LBS           "
                  "RAD/LBS           RAD/LBS           RAD/LBS\n"
                  "         1       4.00000E-03      -2.00000E-03           0.00000      "
                  "     0.00000           0.00000           0.00000     \n"))
      << report;
  // Level 1: F = [u0 e2 .. e6], so K11 = 1 / 4E-3 and K21 = 2E-3 / 4E-3.
  EXPECT_TRUE(Has(report, "       N:    1  FACTOR :    0.0000\n      DOF             1")) << report;
  EXPECT_TRUE(Has(report, "         1           250.000           0.00000"));
  EXPECT_TRUE(Has(report, "         2           0.50000           1.00000"));
  for (const std::string& text : {report, t.run.results_data.Text()}) {
    EXPECT_FALSE(Has(text, "Inf") || Has(text, "NaN") || Has(text, "*****")) << text;
  }
}

// The stiffness matrix of the level `level` as the results data file holds it, read by the
// host's reader of the file.
std::vector<std::vector<double>> StiffnessFromResults(const std::string& data, int level) {
  for (const results::AnalysisResults& a : results::ReadResultsDataFile(data, "est.res").analyses) {
    if (!a.estimation) continue;
    for (const results::StiffnessLevel& l : a.estimation->levels) {
      if (l.point == level && l.formed && !l.diagonal_only) return l.rows;
    }
  }
  return {};
}

TEST(CapEstimation, ALinearGroupGivesItsStiffnessAtEveryLevel) {
  GroupDesc desc;
  desc.piles = {PileDesc{.y = -48.0}, PileDesc{.y = 48.0, .z = 24.0, .beta = 80.0},
                PileDesc{.z = -36.0, .alpha = 90.0, .beta = 75.0}};
  desc.cases[0].loads = {{300.0, 100.0, 2000.0, -80.0, -1500.0, 900.0, 0, 0, 0}};
  std::string input = testing::GroupInput(desc);
  // Estimation at three levels with the full stiffness matrices.
  const std::string line_d = "0 0 0 0 0 0 0\n";
  input.replace(input.find(line_d), line_d.size(), "0 1 1 0 0 0 0\n");
  const std::string levels = "0\nCOMBINATIONS";
  input.replace(input.find(levels), levels.size(), "3\n0.2\n0.6\n1.0\nCOMBINATIONS");
  const GroupRun r = Analyse(input);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();

  // K = -sum of T^T k T from each pile's tangent at rest (T written out here).
  run::Run& run = *r.run;
  double k[6][6] = {};
  for (int32_t g = 1; g <= 3; ++g) {
    const model::PileGroup& row = run.model.pile_groups[g - 1];
    const Mat6 kp = PileHeadTangent(run, g, BuildPileTransform(row), {});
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
        for (int i = 0; i < 6; ++i) {
          for (int j = 0; j < 6; ++j) k[a][b] -= t[i][a] * At(kp, i, j) * t[j][b];
        }
      }
    }
  }
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const auto printed = StiffnessFromResults(r.results(), level);
    ASSERT_EQ(printed.size(), 6u) << r.results();
    double largest = 0.0;
    for (int a = 0; a < 6; ++a) largest = std::max(largest, std::abs(k[a][a]));
    for (int a = 0; a < 6; ++a) {
      for (int b = 0; b < 6; ++b) {
        // Equal to the printed digits; terms that vanish in K print as rounding of the work
        // files' eight digits.
        const double scale = std::sqrt(std::abs(k[a][a] * k[b][b]));
        EXPECT_NEAR(printed[a][b], k[a][b], 2e-5 * scale + 1e-12 * largest) << a << "," << b;
      }
    }
  }
  EXPECT_TRUE(Has(r.status(), "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"));
}

TEST(CapEstimation, AVerticalLoadOnASymmetricGroupEstimatesOneDof) {
  GroupDesc desc;
  desc.soft_clay = true;
  desc.piles.clear();
  for (double y : {-36.0, 36.0}) {
    for (double z : {-36.0, 36.0}) desc.piles.push_back(PileDesc{.y = y, .z = z});
  }
  desc.cases[0].loads = {{2.0e5, 0, 0, 0, 0, 0, 0, 0, 0}};
  std::string input = testing::GroupInput(desc);
  const std::string line_d = "0 0 0 0 0 0 0\n";
  input.replace(input.find(line_d), line_d.size(), "0 1 1 1 0 0 0\n");  // diagonal only
  const GroupRun r = Analyse(input);                                    // the ten default levels
  ASSERT_EQ(r.stop_status, 0);
  const std::string status = r.status();
  std::size_t skipped = 0;
  for (std::size_t at = status.find("    5 ANALYSIS SKIPPPED"); at != std::string::npos;
       at = status.find("    5 ANALYSIS SKIPPPED", at + 1)) {
    ++skipped;
  }
  EXPECT_EQ(skipped, 50u);  // DOFs 2 to 6, ten points each
  const std::string report = r.report();
  EXPECT_TRUE(Has(report,
                  "       N:   10  FACTOR :    1.0000\n"
                  "\n                    K11               K22               K33          "
                  "     K44               K55               K66\n"))
      << report;
  const std::vector<std::string> lines = testing::LinesOf(report);
  int matrices = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("                    K11", 0) != 0) continue;
    const std::vector<double> d = testing::Numbers(lines.at(i + 1));
    ASSERT_EQ(d.size(), 6u);
    EXPECT_GT(d[0], 0.0);
    for (int j = 1; j < 6; ++j) EXPECT_EQ(d[j], 1.0);
    ++matrices;
  }
  EXPECT_EQ(matrices, 10);
}

TEST(CapEstimation, TheSecantFlexibilityOfASoftClayGrowsWithTheLoad) {
  GroupDesc desc;
  desc.soft_clay = true;
  desc.cases[0].loads = {{0, 2.0e4, 0, 0, 0, 0, 0, 0, 0}};
  std::string input = testing::GroupInput(desc);
  const std::string line_d = "0 0 0 0 0 0 0\n";
  input.replace(input.find(line_d), line_d.size(), "0 1 0 0 0 0 0\n");
  const std::string levels = "0\nCOMBINATIONS";
  input.replace(input.find(levels), levels.size(), "3\n0.25\n0.5\n1.0\nCOMBINATIONS");
  const GroupRun r = Analyse(input);
  ASSERT_EQ(r.stop_status, 0);
  // S22 of each level, from the flexibility table of DOF 2.
  const std::vector<std::string> lines = testing::LinesOf(r.report());
  std::vector<double> s22;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("S22") == std::string::npos) continue;
    for (int n = 0; n < 3; ++n) s22.push_back(testing::Numbers(lines.at(i + 2 + n)).at(2));
    break;
  }
  ASSERT_EQ(s22.size(), 3u);
  EXPECT_LT(s22[0], s22[1]);
  EXPECT_LT(s22[1], s22[2]);
  EXPECT_FALSE(Has(r.report(), "* PILE CAP STIFFNESS ESTIMATION *"));  // not asked for
}

}  // namespace
}  // namespace korva::group
