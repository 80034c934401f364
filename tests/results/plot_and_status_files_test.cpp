// The plot output file and the analysis status file read back by the host.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "results/analysis_status_file.h"
#include "results/plot_output_file.h"
#include "results/text_fields.h"
#include "soil/plot_lines.h"
#include "text/format.h"

namespace korva::results {
namespace {

// Reads a fixture of the input tests whole; binary mode keeps the line ends exactly as stored,
// which matters because the reader counts lines for its error messages.
std::string InputFixture(const std::string& name) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/input/fixtures/" + name,
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using Points = std::vector<std::array<double, 2>>;

// Two lines stand for the flexible cap's records between Tables H and I, so the reader has to pass
// over them and still find the torque-rotation curves that follow.
TEST(PlotOutputFile, ReadsTheGeneratedCurvesOfTheReferenceEcho) {
  // The gfortran reference of Tables H and I, with a flexible cap's two records between them.
  const std::string text = InputFixture("echo_space_table_h_plot.txt") + "           0\n" +
                           "           4          81           2\n" +
                           InputFixture("echo_space_table_i_plot.txt");
  const PlotOutputFile plot = ReadPlotOutputFile(text, "ref.plt");
  ASSERT_EQ(plot.load_settlement.size(), 1u);
  EXPECT_EQ(plot.load_settlement[0].property, 1);
  ASSERT_EQ(plot.load_settlement[0].points.size(), 19u);
  // Each point holds the load, then the settlement; exact equality holds because the text of the
  // reference parses to the same doubles as these literals.
  EXPECT_EQ(plot.load_settlement[0].points[0], (std::array<double, 2>{-9004.5, -0.09}));
  ASSERT_EQ(plot.torque_rotation.size(), 2u);
  // Whole point lists are compared, so both the count and the order of the three points of curve 1
  // are checked.
  EXPECT_EQ(plot.torque_rotation[0].points,
            (Points{{-250.0, -1.0E-3}, {0.0, 0.0}, {250.0, 1.0E-3}}));
  EXPECT_EQ(plot.torque_rotation[1].number, 2);
  EXPECT_EQ(plot.torque_rotation[1].property, 3);
  // Curve 2 of property 3 has a single point, which shows that a curve's point count comes from
  // its own heading and not from the curve before it.
  EXPECT_EQ(plot.torque_rotation[1].points, (Points{{12500000.0, 3.0E-6}}));
  // No p-y heading appears in this text, so the flag stays false.
  EXPECT_FALSE(plot.has_py_curves);
}

TEST(PlotOutputFile, ReadsPrintedPyCurvesInEveryPointLayoutOfTheCriteria) {
  // Table N as the criteria write it: the request line, the free-format depth record (none for
  // silt, three values for vuggy limestone) and the points in the criterion's own layout.
  struct Curve {
    int group;
    std::vector<double> record;
    const char* layout;
    Points points;
  };
  // Each entry gives the pile group, the free-format depth record written before the points (empty
  // when there is none), the Fortran layout of the points and the points; the last curve has no
  // points, so its empty layout is never used.
  const std::vector<Curve> curves = {
      {2, {120.0}, "(1P,2(1X,G15.8))", {{0.0, 0.0}, {0.52, 461.66127}, {9.75, 908.5446}}},
      {1, {}, "(1P,2(2X,G15.8))", {{5.0E-2, 857.18782}, {0.1, 1329.9112}}},
      {3, {36.0, 0.61, 1.5E3}, "(1P,1X,2(G15.8,2X))", {{1.0E-4, 12.5}, {2.0E-3, 250.0}}},
      {1, {4.0}, "(7X,1P,2G20.8)", {{0.0, 0.0}, {0.5, -2.75E-2}}},
      {2, {}, "", {}},  // not generated: no points
  };
  // A load-settlement section announcing zero curves comes first, so the reader has to pass an
  // empty section before the p-y one; the test then expects no load-settlement curves.
  std::string text = "     * LOAD-SETTLEMENT CURVES *\n         0\n";
  // The count 5 written here must equal curves.size(), since the reader takes exactly that many
  // curve headings.
  text += text::Format("(5X,'* GENERATED P-Y CURVES *',/,5X,I5)", 5);
  for (size_t k = 0; k < curves.size(); ++k) {
    const Curve& c = curves[k];
    // The heading of each curve holds three I5 fields: its number k + 1, the pile group and the
    // point count, which the reader uses to know how many point lines follow.
    text += text::Format("(I5,I5,I5)", static_cast<int>(k + 1), c.group,
                         static_cast<int>(c.points.size()));
    if (!c.record.empty()) text += soil::ListDirectedLine(c.record);
    for (const auto& p : c.points) text += text::Format(c.layout, p[0], p[1]);
  }
  const PlotOutputFile plot = ReadPlotOutputFile(text, "py.plt");
  EXPECT_TRUE(plot.has_py_curves);
  EXPECT_TRUE(plot.load_settlement.empty());
  ASSERT_EQ(plot.py_curves.size(), curves.size());
  for (size_t k = 0; k < curves.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(plot.py_curves[k].curve, static_cast<int>(k + 1));
    EXPECT_EQ(plot.py_curves[k].pile_group, curves[k].group);
    EXPECT_EQ(plot.py_curves[k].depth_record, curves[k].record);
    ASSERT_EQ(plot.py_curves[k].points.size(), curves[k].points.size());
    for (size_t i = 0; i < curves[k].points.size(); ++i) {
      // G15.8 keeps eight significant digits.
      for (size_t j = 0; j < 2; ++j) {
        // The tolerance is relative, so a zero point gets a tolerance of zero and must read back
        // as exactly 0.0.
        EXPECT_NEAR(plot.py_curves[k].points[i][j], curves[k].points[i][j],
                    1.0e-7 * std::abs(curves[k].points[i][j]));
      }
    }
  }
}

TEST(PlotOutputFile, CurvesThatDoNotHoldWhatTheyAnnounceAreRefused) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"     * LOAD-SETTLEMENT CURVES *\n     one\n",
       "bad.plt, line 2: expected the number of load-settlement curves"},
      {"     * LOAD-SETTLEMENT CURVES *\n         1\n         1    1    2\n"
       "              1               -9004.50000           -0.0900000000 \n"
       "              3               -8004.00000           -0.0800000000 \n",
       "bad.plt, line 5: expected point 2 of load-settlement curve 1"},
      {"     * GENERATED P-Y CURVES *\n         2\n    1    1    0\n    3    1    0\n",
       "bad.plt, line 4: expected the heading of printed p-y curve 2"},
      {"     * GENERATED P-Y CURVES *\n         1\n    1    1    2\n   0.0  0.0\n   1.0\n",
       "bad.plt, line 5: expected point 2 (y and p) of printed p-y curve 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadPlotOutputFile(c.text, "bad.plt");
      ADD_FAILURE() << "no error";
    } catch (const FileFormatError& e) {
      // Only the prefix is compared, so whatever text the reader adds after the file name, line
      // and expectation does not matter.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
    }
  }
  // Cut short while a curve is written: the complete curves stay.
  const PlotOutputFile cut = ReadPlotOutputFile(
      "     * TORQUE-ROTATION CURVES *\n         2\n         1    2    1\n"
      "              1               -250.000000         -1.00000000E-03 \n"
      "         2    3    2\n              1                12500000.0          3.00000000E-06 \n",
      "cut.plt");
  // The text announces two curves, and curve 2 announces two points but ends after one; the reader
  // keeps curve 1 and throws no error.
  EXPECT_EQ(cut.torque_rotation.size(), 1u);
}

TEST(AnalysisStatusFile, ReadsEstimationPointsTotalLoadsAndEnvelopes) {
  // The section lines "LOAD CASES RESULTS" and "LOAD COMBINATIONS RESULTS" open no analysis of
  // their own; only the case, envelope and combination headings do, which gives the three analyses
  // checked below.
  const AnalysisStatusFile status = ReadAnalysisStatusFile(
      "COMPUTATION RESULTS\n"
      "PIER 12\n"
      "LOAD CASES RESULTS \n"
      "LOAD CASE :     1\n"
      "      DOF :     1 POINT :     1\n"
      "    1 ANALYSIS COMPLETED\n"
      "      DOF :     2 POINT :     1\n"
      "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"
      "      ANALYSIS DUE TO TOTAL LOAD\n"
      "    2 SOLUTION AT    62.50 % OF THE TOTAL LOAD\n"
      "LOAD CASE ENV : 2\n"
      "      MAXIMUM ENVELOPE\n"
      "    1 CALCULATED AND PRINTED\n"
      "LOAD COMBINATIONS RESULTS \n"
      "LOAD COMB. :     3\n"
      "      ANALYSIS DUE TO TOTAL LOAD\n",
      "pier.status");
  EXPECT_EQ(status.title, "PIER 12");
  ASSERT_EQ(status.analyses.size(), 3u);
  const AnalysisStatus& c = status.analyses[0];
  // Each DOF line together with the result line after it makes one estimation entry, so the two
  // DOF lines give two entries, and the second carries code 5.
  ASSERT_EQ(c.estimation.size(), 2u);
  EXPECT_EQ(c.estimation[1].dof, 2);
  EXPECT_EQ(c.estimation[1].point, 1);
  EXPECT_EQ(c.estimation[1].result.code, 5);
  ASSERT_TRUE(c.total_load.has_value());
  EXPECT_EQ(c.total_load->code, 2);
  EXPECT_EQ(c.total_load->percent, 62.5);
  EXPECT_EQ(c.total_load->line, 10);
  EXPECT_EQ(status.analyses[1].id, (AnalysisId{AnalysisKind::kCaseEnvelope, 2}));
  // The envelope's text is the result line after its code, with the code and the leading blanks
  // removed.
  EXPECT_EQ(status.analyses[1].envelope->text, "CALCULATED AND PRINTED");
  // The run stopped during combination 3: no result line.
  EXPECT_EQ(status.analyses[2].id, (AnalysisId{AnalysisKind::kLoadCombination, 3}));
  EXPECT_FALSE(status.analyses[2].total_load.has_value());

  // Each text must raise FileFormatError naming the file and the 1-based line; the last four
  // reject a field of asterisks, 1E300, a degree of freedom of 7 and a point of -1E99.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"COMPUTATION RESULTS\nT\nLOAD CASE :     1\n    1 ANALYSIS COMPLETED\n",
            "s.status, line 4: expected a DOF, total-load or envelope line before the result "
            "line"},
           {"COMPUTATION RESULTS\nT\nLOAD CASE :     1\n      MINIMUM ENVELOPE\n",
            "s.status, line 4: expected the line of the envelope heading"},
           {"COMPUTATION RESULTS\nT\n    1 ANALYSIS COMPLETED\n",
            "s.status, line 3: expected a load case or load combination heading"},
           // Degrees of freedom and points that are no small whole numbers.
           {"COMPUTATION RESULTS\nT\nLOAD CASE :     1\n      DOF : ***** POINT :     1\n",
            "s.status, line 4: expected \"DOF : \" with a degree of freedom from 1 to 6 and a "
            "point"},
           {"COMPUTATION RESULTS\nT\nLOAD CASE :     1\n      DOF : 1E300 POINT :     1\n",
            "s.status, line 4: expected \"DOF : \" with a degree of freedom"},
           {"COMPUTATION RESULTS\nT\nLOAD CASE :     1\n      DOF :     7 POINT :     1\n",
            "s.status, line 4: expected \"DOF : \" with a degree of freedom"},
           {"COMPUTATION RESULTS\nT\nLOAD CASE :     1\n      DOF :     2 POINT : -1E99\n",
            "s.status, line 4: expected \"DOF : \" with a degree of freedom"},
       }) {
    SCOPED_TRACE(text);
    try {
      ReadAnalysisStatusFile(text, "s.status");
      ADD_FAILURE() << "no error";
    } catch (const FileFormatError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
    }
  }
}

}  // namespace
}  // namespace korva::results
