// Cap stiffness and flexibility estimation with the plane solver: three degrees of freedom, the
// plane arrangement of the cap estimation work files, the stiffness of a linear bent at every
// level, and a singular stiffness from the first step of the estimation passes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "plane_model.h"

namespace korva::plane {
namespace {

using testing::GroupRun;
using testing::Numbers;
using testing::PlaneDesc;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A model analysed with its cap estimation work files on disk.
GroupRun AnalyseWithWorkFiles(const PlaneDesc& desc, const std::string& cap1,
                              const std::string& cap2) {
  return testing::AnalysePlaneWith(desc, [&](run::RunFiles& files) {
    files.cap_work_1 = cap1;
    files.cap_work_2 = cap2;
  });
}

// The stiffness matrix of level `level` as the results data file holds it.
std::vector<std::vector<double>> StiffnessFromResults(const std::string& data, int level) {
  const std::vector<std::string> lines = testing::LinesOf(data);
  const std::string heading = text::Format("(4X,'   N:',I5,'  FACTOR :')", level);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(heading.substr(0, heading.size() - 1), 0) != 0) continue;
    std::vector<std::vector<double>> k;
    for (int r = 1; r <= 3; ++r) {
      std::vector<double> row = Numbers(lines.at(i + r));
      row.erase(row.begin());  // the row number
      k.push_back(row);
    }
    return k;
  }
  return {};
}

TEST(PlaneEstimation, ALinearBentGivesItsStiffnessAtEveryLevel) {
  korva::testing::TempFolder dir;
  PlaneDesc desc = testing::LinearBent();
  desc.cases[0].loads = {{300.0, 100.0, 2000.0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].estimate = 1;
  desc.cases[0].estimation_options = {1, 0};
  desc.cases[0].levels = {0.2, 0.6, 1.0};
  const GroupRun r = AnalyseWithWorkFiles(desc, dir / "bent.cap1", dir / "bent.cap2");
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  const std::string report = r.report();
  EXPECT_TRUE(Has(report, "     DOF   : 3 (MOMENT Z)\n")) << report;
  EXPECT_FALSE(Has(report, "DOF   : 4"));
  EXPECT_TRUE(Has(report, "\n      DOF             1                 2                 3\n"))
      << report;

  // K = sum of NPILES T k T^T (plane_model.h), against the printed matrix of every level.
  const std::array<std::array<double, 3>, 3> k = testing::BentStiffness(*r.run, desc.ka);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const auto printed = StiffnessFromResults(r.results(), level);
    ASSERT_EQ(printed.size(), 3u) << r.results();
    for (int a = 0; a < 3; ++a) {
      ASSERT_EQ(printed[a].size(), 3u);
      for (int b = 0; b < 3; ++b) {
        const double scale = std::sqrt(std::abs(k[a][a] * k[b][b]));
        EXPECT_NEAR(printed[a][b], k[a][b], 2e-4 * scale) << a << "," << b;
      }
    }
  }

  // The work files: the first holds, DOF after DOF, one line per level with N and the DOF's
  // flexibility column (three values); the second the last DOF's two records per level: N, the
  // applied moment, UV, UH, Utheta and three zeros; N, the column and three zeros.
  const std::vector<std::string> first =
      testing::LinesOf(korva::testing::ReadWholeFile(dir / "bent.cap1"));
  ASSERT_EQ(first.size(), 9u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const std::vector<double> v = Numbers(first[i]);
    ASSERT_EQ(v.size(), 4u) << first[i];
    EXPECT_EQ(v[0], static_cast<double>(i % 3 + 1));
  }
  const std::vector<std::string> second =
      testing::LinesOf(korva::testing::ReadWholeFile(dir / "bent.cap2"));
  ASSERT_EQ(second.size(), 6u);
  for (int level = 1; level <= 3; ++level) {
    const std::vector<double> r1 = Numbers(second[2 * level - 2]);
    const std::vector<double> r2 = Numbers(second[2 * level - 1]);
    ASSERT_EQ(r1.size(), 8u);
    ASSERT_EQ(r2.size(), 7u);
    EXPECT_EQ(r1[0], level);
    EXPECT_EQ(r2[0], level);
    const double moment = 2000.0 * desc.cases[0].levels[level - 1];
    EXPECT_NEAR(r1[1], moment, 1e-5 * moment);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(r2[1 + i], r1[2 + i] / r1[1], 1e-7 * std::abs(r2[1 + i]));
    for (int i = 5; i < 8; ++i) EXPECT_EQ(r1[i], 0.0);
    for (int i = 4; i < 7; ++i) EXPECT_EQ(r2[i], 0.0);
    // The same column in the first file (block of DOF 3).
    const std::vector<double> column = Numbers(first[6 + level - 1]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(column[1 + i], r2[1 + i], 1e-7 * std::abs(r2[1 + i]));
  }
  EXPECT_TRUE(Has(r.status(), "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"));
}

TEST(PlaneEstimation, ASingularStiffnessInTheFirstStepOfAnEstimationPass) {
  // One pinned row at the origin: nothing resists the rotation of the cap. Every estimation point
  // and the total-load pass end with code 7; the points keep their place in the tables and in the
  // work files as points without a solution.
  korva::testing::TempFolder dir;
  PlaneDesc desc;
  desc.rows[0].connect = 1;
  desc.cases[0].loads = {{1.0e4, 1.0e3, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].estimate = 1;
  desc.cases[0].estimation_options = {1, 1};
  desc.cases[0].levels = {0.5, 1.0};
  const GroupRun r = AnalyseWithWorkFiles(desc, dir / "row.cap1", dir / "row.cap2");
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_EQ(r.status(), "COMPUTATION RESULTS\nPLANE TEST MODEL" + std::string(64, ' ') +
                            "\nLOAD CASES RESULTS \nLOAD CASE :     1\n"
                            "      DOF :     1 POINT :     1\n    7 SINGULAR STIFFNESS MATRIX \n"
                            "      DOF :     1 POINT :     2\n    7 SINGULAR STIFFNESS MATRIX \n"
                            "      DOF :     2 POINT :     1\n    7 SINGULAR STIFFNESS MATRIX \n"
                            "      DOF :     2 POINT :     2\n    7 SINGULAR STIFFNESS MATRIX \n"
                            "      DOF :     3 POINT :     1\n"
                            "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"
                            "      DOF :     3 POINT :     2\n"
                            "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"
                            "      ANALYSIS DUE TO TOTAL LOAD\n    7 SINGULAR STIFFNESS MATRIX \n");
  EXPECT_TRUE(Has(r.report(),
                  "         N       FORCE,LBS     VERT. DISP,IN    HOR. DISP Y,IN    ROTATION "
                  "Z,RAD\n         1     NO CONVERGENCE ON PILE CAP\n"
                  "         2     NO CONVERGENCE ON PILE CAP\n"))
      << r.report();
  // The second work file of DOF 2: -N and zeros; the first: the unit column at every point.
  EXPECT_EQ(testing::LinesOf(korva::testing::ReadWholeFile(dir / "row.cap2")).size(), 4u);
  for (const std::string& line :
       testing::LinesOf(korva::testing::ReadWholeFile(dir / "row.cap2"))) {
    const std::vector<double> v = Numbers(line);
    EXPECT_LT(v[0], 0.0);
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_EQ(v[i], 0.0);
  }
  const std::vector<std::string> first =
      testing::LinesOf(korva::testing::ReadWholeFile(dir / "row.cap1"));
  ASSERT_EQ(first.size(), 6u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const std::vector<double> v = Numbers(first[i]);
    ASSERT_EQ(v.size(), 4u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(v[1 + k], k == static_cast<int>(i / 2) ? 1.0 : 0.0);
  }
  // With unit columns throughout, every level's stiffness is the identity.
  EXPECT_TRUE(Has(r.report(),
                  "                    K11               K22               K33\n"
                  "                     1.00000           1.00000           1.00000     \n"))
      << r.report();
}

TEST(PlaneEstimation, PointsWhoseRowsNeverSettleKeepTheirPlaceInTheTables) {
  // One solve per pile analysis: no point reaches a solution (code 6), and each still writes its
  // records, so that the tables of its degree of freedom and the stiffness matrices can be formed
  // and the run goes on to its end.
  PlaneDesc desc = testing::LinearBent();
  desc.cases[0].loads = {{300.0, 0, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].max_iter_pile = 1;
  desc.cases[0].max_iter_foundation = 2;
  desc.cases[0].min_load_factor = 0.6;
  desc.cases[0].estimate = 1;
  desc.cases[0].estimation_options = {1, 1};
  desc.cases[0].levels = {0.5, 1.0};
  const GroupRun r = testing::AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_TRUE(Has(r.status(),
                  "      DOF :     1 POINT :     1\n    6 NO CONVERGENCE ON PILES   \n"
                  "      DOF :     1 POINT :     2\n    6 NO CONVERGENCE ON PILES   \n"))
      << r.status();
  EXPECT_TRUE(Has(r.report(),
                  "ROTATION Z,RAD\n         1     NO CONVERGENCE ON PILE CAP\n"
                  "         2     NO CONVERGENCE ON PILE CAP\n"))
      << r.report();
  EXPECT_TRUE(Has(r.runtime(), "\n     ANALYSIS COMPLETED\n"));
}

}  // namespace
}  // namespace korva::plane
