// Whole plane runs: the examples to their completion with every table and in equilibrium, the
// envelope reports of load cases and of combinations, and the lines of the runtime file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "group/distributed_loads.h"
#include "pile/lateral_loads.h"
#include "plane_model.h"

namespace korva::plane {
namespace {

using testing::GroupRun;
using testing::PlaneDesc;
using testing::PlaneRecord;
using testing::ReadPlaneResults;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

std::string Example(const std::string& name) {
  std::ifstream f(std::string(KORVA_SOURCE_DIR) + "/examples/" + name);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(PlaneRuns, TheExamplesRunToTheirCompletionInEquilibrium) {
  struct Example {
    const char* file;
    std::size_t analyses;  // load cases and combinations
    std::size_t envelope_reports;
  };
  for (const Example& e :
       {Example{"plane-two-rows.dat", 1, 0}, Example{"plane-battered-bent.dat", 4, 4}}) {
    SCOPED_TRACE(e.file);
    const GroupRun r = testing::Analyse(korva::plane::Example(e.file));
    ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
    const std::string status = r.status();
    EXPECT_EQ(Count(status, "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"),
              e.analyses)
        << status;
    EXPECT_EQ(Count(status, "    1 CALCULATED AND PRINTED\n"), e.envelope_reports);
    const std::size_t rows = r.run->model.pile_groups.size();
    const std::size_t tables = e.analyses + e.envelope_reports;
    EXPECT_EQ(Count(r.report(), "     * TABLE L *   COMPUTATION ON PILE CAP\n"), tables);
    EXPECT_EQ(Count(r.results(), "* TABLE M *   COMPUTATION ON INDIVIDUAL PILE\n"), tables);
    EXPECT_EQ(Count(r.results(), "* PILE GROUP *"), tables * rows);
    EXPECT_EQ(Count(r.summary(), "       * MAXIMUM VALUES AND LOCATIONS *\n"), tables);
    EXPECT_EQ(Count(r.summary(), "         Pile G. "), 8 * tables);
    EXPECT_FALSE(Has(r.report(), "WARNING"));
    const std::vector<PlaneRecord> records = ReadPlaneResults(r.results());
    ASSERT_EQ(records.size(), tables);
    for (const PlaneRecord& rec : records) {
      if (rec.envelope) continue;
      const std::array<double, 3> sum = testing::RowForcesAtOrigin(rec, r.run->model.pile_groups);
      double scale = 0.0;
      for (double v : rec.load) scale = std::max(scale, std::abs(v));
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(sum[i], rec.load[i], 1e-5 * scale) << i + 1;
    }
    EXPECT_TRUE(Has(r.runtime(), "\n     ANALYSIS COMPLETED\n"));
  }
}

TEST(PlaneRuns, EnvelopesOfOneCaseAndOfCombinations) {
  PlaneDesc desc = testing::LinearBent();
  desc.soft_clay = true;
  desc.cases[0].loads = {{3.0e5, 2.0e4, 5.0e5, 0, 0, 0, 0, 0, 0}};
  desc.case_envelopes = 1;
  desc.combination_envelopes = 1;
  desc.envelope_print_option = 2;
  desc.envelope_print_interval = 25;
  desc.combinations = {{.name = "TWICE", .terms = {{1, 2.0}}},
                       {.name = "UPLIFT", .terms = {{1, -0.5}}}};
  const GroupRun r = testing::AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  const std::string report = r.report();
  // The envelopes of a single case: the maximum restates the minimum.
  const std::size_t min_at = report.find("     LOAD CASE ENV : 1\n");
  const std::size_t max_at = report.find("     LOAD CASE ENV : 2\n");
  const std::size_t combinations_at = report.find("\n                 *****     LOAD COMBINATIONS");
  ASSERT_NE(min_at, std::string::npos);
  ASSERT_LT(max_at, combinations_at);
  const auto section = [](std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  };
  std::string minimum = section(report.substr(min_at, max_at - min_at));
  const std::string maximum = section(report.substr(max_at, combinations_at - max_at));
  minimum.replace(minimum.find("1\n     CASE NAME     : MINIMUM"), 30,
                  "2\n     CASE NAME     : MAXIMUM");
  EXPECT_EQ(minimum, maximum);
  // No demand/capacity columns for the load cases; the combinations have them in the report,
  // the results data file (eight items a node) and the along-pile tables.
  const std::string cases = report.substr(0, combinations_at);
  const std::string combinations = report.substr(combinations_at);
  EXPECT_FALSE(Has(cases, "BEND. D/C"));
  EXPECT_TRUE(Has(combinations.substr(combinations.find("LOAD COMB. ENV : 1")),
                  "RIGIDITY   BEND. D/C     SHEAR D/C\n"));
  const std::string summary = r.summary();
  EXPECT_TRUE(Has(summary.substr(summary.find("LOAD COMB. ENV : 2")),
                  "RIGIDITY   BEND. D/C     SHEAR D/C\n"));
  // The first node line after the envelope's along-pile heading in the results data file.
  const std::string data = r.results();
  const auto first_node = [&](const std::string& envelope) {
    const std::size_t heading =
        data.find("        * EFFECTS FOR LATERALLY LOADED PILE *   \n", data.find(envelope));
    const std::size_t line = data.find('\n', heading) + 1;
    return testing::Numbers(data.substr(line, data.find('\n', line) - line));
  };
  EXPECT_EQ(first_node("LOAD COMB. ENV : 1").size(), 9u);  // x and eight items
  EXPECT_EQ(first_node("LOAD CASE ENV : 1").size(), 7u);   // x and six items
  // The combination envelopes span the two combinations: the maximum vertical load is that of
  // the first, the minimum that of the second.
  const std::vector<PlaneRecord> records = ReadPlaneResults(data);
  ASSERT_EQ(records.size(), 7u);  // case, 2 envelopes, 2 combinations, 2 envelopes
  EXPECT_EQ(records[5].load[0], -0.5 * 3.0e5);
  EXPECT_EQ(records[6].load[0], 2.0 * 3.0e5);
  EXPECT_EQ(records[6].displacement[1], records[3].displacement[1]);
}

TEST(PlaneRuns, DistributedLoadsOnBatteredRows) {
  // A global load along Y on a row battered by 20 degrees: cos 20 of it across the piles and
  // sin 20 along them (summed by the trapezoidal rule as the row's axial part, with the case's
  // flag); a local load goes across the piles whole. Only SET_Y and FACTOR_Y count.
  PlaneDesc desc;
  desc.rows = {testing::RowDesc{.slope = 20.0}, testing::RowDesc{.hor = 48.0}};
  desc.load_sets = {{{0.0, 10.0}, {600.0, 4.0}}};
  desc.cases[0].axial_head = 1;
  desc.cases[0].lines = {{.axis = 1, .ini = 1, .set_y = 1, .factor_y = 2.0},
                         {.axis = 0, .ini = 2, .set_y = 1, .factor_y = 0.5}};
  const GroupRun r = testing::AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  group::CaseDistributedLoads(*r.run, 1, 1.0);
  const pile::PileLateralLoads& loads = r.run->State<pile::PileLateralLoads>();
  const double a = 20.0 * 2.0 * std::asin(1.0) / 180.0;
  ASSERT_EQ(loads.piles.at(0).size(), 51u);
  double along = 0.0;
  for (int k = 0; k <= 50; ++k) {
    const double q = 2.0 * (10.0 - 6.0 * k / 50.0);
    EXPECT_NEAR(loads.piles[0][k].qy, std::cos(a) * q, 1e-12);
    EXPECT_NEAR(loads.piles[1][k].qy, 0.25 * q, 1e-12);
    EXPECT_EQ(loads.piles[0][k].qz, 0.0);
    if (k > 0) along += 0.5 * 12.0 * (2.0 * (10.0 - 6.0 * (k - 1) / 50.0) + q);
  }
  EXPECT_NEAR(loads.axial.at(0), std::sin(a) * along, 1e-9);
  EXPECT_EQ(loads.axial.at(1), 0.0);  // a local load has no axial part
  EXPECT_TRUE(loads.axial_present);
}

TEST(PlaneRuns, TheRuntimeFileOfAnAnalysis) {
  PlaneDesc desc = testing::LinearBent();
  desc.cases[0].loads = {{500.0, 200.0, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = testing::AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string runtime = r.runtime();
  // The iterations of the plane solver: translations and rotation, without the lines of the
  // norms that the space solver adds; the count after the step, and the iterations of each row
  // after the table of its nodes.
  EXPECT_TRUE(Has(runtime,
                  "\n     GLOBAL ITERATIONS\n     STEP     1, TCUR     1.0000, DTCUR     1.0000\n"
                  "     ITERATION    1, ErrDsp   0.10000E+01, ErrRot   0.10000E+01\n"
                  "     ITERATION    2, ErrDsp "))
      << runtime;
  EXPECT_FALSE(Has(runtime, "ERR1"));
  EXPECT_FALSE(Has(runtime, "ERR2"));
  EXPECT_TRUE(Has(runtime, "\n          NUMBER OF GLOBAL ITERATIONS =    2\n\n"));
  EXPECT_TRUE(Has(r.report(), "\n\n          NUMBER OF ITERATIONS =   2\n"));
  // On straight-line input curves the rows start from moduli equal to the distance below the
  // head: the second solve has the moduli of the curves and the third confirms it.
  for (int row = 1; row <= 3; ++row) {
    EXPECT_TRUE(Has(runtime, "     NUMBER OF ITERATIONS IN LLP =    3 (PILE No    " +
                                 std::to_string(row) + ")\n"))
        << runtime;
  }
}

}  // namespace
}  // namespace korva::plane
