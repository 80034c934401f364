// The results data file read back by the host: every record form the engine writes, space and
// plane (checked on the gfortran reference files of the results reports and on estimation lines
// written with the engine's own number writers), a file cut short by a stopped run, and lines
// that are not the engine's.

#include "results/results_data_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "results/node_columns.h"
#include "results/text_fields.h"
#include "run/report_cells.h"
#include "text/text_out.h"

namespace korva::results {
namespace {

// Reads a fixture of the report tests whole, in binary mode so that line ends, and the line
// indices taken from them, match the file byte for byte.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/report/fixtures/" + name,
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The reference files hold the records of one pass; a results data file starts with the run's
// heading and title.
std::string WithHeading(const std::string& records) {
  // "REFERENCE RUN" has 13 characters, so 67 blanks pad it to 80 columns; the test expects the
  // title back without them.
  return "COMPUTATION RESULTS\nREFERENCE RUN" + std::string(67, ' ') + "\n" + records;
}

// The numbers of a line split at its blanks: a reading that owes nothing to the columns.
std::vector<double> Tokens(std::string_view line) {
  // Splitting at blanks ignores the columns, so it gives an independent reading to compare with;
  // std::stod throws on a token that is not a number, which fails the test.
  std::vector<double> v;
  std::istringstream s{std::string(line)};
  for (std::string w; s >> w;) v.push_back(std::stod(w));
  return v;
}

void ExpectSame(const std::vector<double>& read, const std::vector<double>& tokens) {
  ASSERT_EQ(read.size(), tokens.size());
  // Exact equality: the column reader must give the same double that std::stod gives for the same
  // digits.
  for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], tokens[i]) << "value " << i;
}

// Displacements, then forces, then the stress: the order of the values on a pile-top line, 13 in
// space (6, 6 and 1) and 7 in the plane (3, 3 and 1).
std::vector<double> Joined(const PileTop& top) {
  std::vector<double> v = top.displacements;
  v.insert(v.end(), top.forces.begin(), top.forces.end());
  v.push_back(top.stress);
  return v;
}

TEST(ResultsDataFile, ReadsEveryRecordFormOfTheReferenceFiles) {
  struct Case {
    const char* file;
    const char* heading;  // the reference of one analysis holds no heading of its own
    AnalysisKind kind;
    size_t analyses;
    bool space;
    size_t values_per_node;  // x and the node values
  };
  const Case cases[] = {
      {"case_print0.res", "LOAD CASE :     1\n", AnalysisKind::kLoadCase, 1, true, 12},
      {"case_print2.res", "LOAD CASE :     1\n", AnalysisKind::kLoadCase, 1, true, 12},
      {"comb_print2.res", "LOAD COMB. :     1\n", AnalysisKind::kLoadCombination, 1, true, 14},
      {"envelope_cases.res", "", AnalysisKind::kCaseEnvelope, 2, true, 16},
      {"envelope_combinations.res", "", AnalysisKind::kCombinationEnvelope, 2, true, 18},
      {"plane_case_print0.res", "LOAD CASE :     1\n", AnalysisKind::kLoadCase, 1, false, 7},
      {"plane_case_print2.res", "LOAD CASE :     1\n", AnalysisKind::kLoadCase, 1, false, 7},
      {"plane_comb_print1.res", "LOAD COMB. :     1\n", AnalysisKind::kLoadCombination, 1, false,
       9},
      {"plane_envelope_cases.res", "", AnalysisKind::kCaseEnvelope, 2, false, 7},
      {"plane_envelope_combinations.res", "", AnalysisKind::kCombinationEnvelope, 2, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The single-analysis references begin at Table L, so their analysis heading is put before
    // them; the envelope references carry their own headings and get the empty string.
    const std::string text = WithHeading(c.heading + Fixture(c.file));
    const ResultsDataFile data = ReadResultsDataFile(text, c.file);
    EXPECT_EQ(data.title, "REFERENCE RUN");
    ASSERT_EQ(data.analyses.size(), c.analyses);
    const std::vector<std::string_view> lines = SplitLines(text);
    for (const AnalysisResults& a : data.analyses) {
      EXPECT_EQ(a.id.kind, c.kind);
      EXPECT_FALSE(a.cut_short);
      EXPECT_EQ(CapDofs(a), c.space ? 6 : 3);
      ASSERT_TRUE(a.cap.has_value());
      // Table L: the heading is followed by the load line, its heading and the displacements.
      const size_t heading = static_cast<size_t>(a.line);  // index of the line after it
      ASSERT_EQ(Trimmed(lines[heading]), "* TABLE L *   COMPUTATION ON PILE CAP");
      ExpectSame(a.cap->load, Tokens(lines[heading + 2]));
      ExpectSame(a.cap->displacement, Tokens(lines[heading + 4]));
      ASSERT_FALSE(a.piles.empty());
      for (const PileResults& p : a.piles) {
        SCOPED_TRACE(p.pile);
        // p.line is the 1-based number of the pile heading, so p.line - 1 is its index; the global
        // values sit at +2, the local values at +4 and the node lines from +6; substr(14) skips
        // the 14 characters of "* PILE GROUP *".
        const auto at = static_cast<size_t>(p.line - 1);
        EXPECT_EQ(Tokens(lines[at].substr(14))[0], p.pile);
        ExpectSame(Joined(p.global), Tokens(lines[at + 2]));
        ExpectSame(Joined(p.local), Tokens(lines[at + 4]));
        ASSERT_FALSE(p.nodes.empty());
        // The count of node values is checked twice: against the table of this test and against
        // NodeColumns, so that the two stay in step.
        const size_t expected_columns =
            NodeColumns(c.space, a.id.IsEnvelope(), a.id.IsCombination()).size();
        for (size_t k = 0; k < p.nodes.size(); ++k) {
          ASSERT_EQ(p.nodes[k].size(), c.values_per_node);
          EXPECT_EQ(p.nodes[k].size(), expected_columns);
          ExpectSame(p.nodes[k], Tokens(lines[at + 6 + k]));
        }
      }
    }
  }
}

// Estimation lines as the engine writes them, with its number writers.
struct EstimationText {
  // Builds estimation lines with the engine's own cell writers, so the columns match what the
  // engine writes; a Point line has 5 blanks, a 5-column number and 4 blanks (14 columns) before
  // its values, and a Diagonal line has 14 blanks, so both put their values in the same columns.
  text::TextOut out;
  void Line(const std::string& s) { out.Put(s + "\n"); }
  void Point(int n, std::vector<double> values) {
    run::WriteBlanks(out, 5);
    run::WriteIntCell(out, 5, n);
    run::WriteBlanks(out, 4);
    for (double v : values) {
      run::WriteRealCell(out, 18, 8, v);
      run::WriteBlanks(out, 4);
    }
    run::EndLine(out);
  }
  void Diagonal(std::vector<double> values) {
    run::WriteBlanks(out, 14);
    for (double v : values) {
      run::WriteRealCell(out, 18, 8, v);
      run::WriteBlanks(out, 4);
    }
    run::EndLine(out);
  }
};

TEST(ResultsDataFile, ReadsTheEstimationOfASpaceAndOfAPlaneCase) {
  EstimationText t;
  t.Line("COMPUTATION RESULTS");
  t.Line("ESTIMATION");
  t.Line("LOAD CASES RESULTS ");
  t.Line("LOAD CASE :     1");
  t.Line("     * PILE CAP FLEXIBILITY ESTIMATION *");
  t.Line("     CAP FLEX., 1, FORCE X");
  // Eight values: the force, the displacement in the DOF, then the six displacements, which the
  // test reads back as p1.displacements.
  t.Point(1, {1250.0, 0.0125, 0.0125, -3.5E-4, 0.0, 1.0E-7, 0.0, -2.25E-6});
  // A negative point number marks a point without a solution; the reader keeps it as point 2 with
  // solved false.
  t.Point(-2, {0, 0, 0, 0, 0, 0, 0, 0});  // a point without a solution
  t.Line("     CAP FLEX., 2, FORCE Y");
  // A first point numbered -1 marks the DOF as not considered, yet both of its points are still
  // read.
  t.Point(-1, {0.0});  // not considered: no load along Y
  t.Point(-2, {0.0});
  t.Line("     * PILE CAP STIFFNESS ESTIMATION *");
  t.Line("       N:    1  FACTOR :    0.5000");
  // Row r has 1.0E5 * r on its diagonal, so row 4 gives rows[3][3] == 4.0E5, as checked below.
  for (int row = 1; row <= 6; ++row) {
    std::vector<double> v(6, 0.0);
    v[static_cast<size_t>(row - 1)] = 1.0E5 * row;
    t.Point(row, v);
  }
  t.Line("       N:    2  FACTOR :    1.0000");
  // A level whose matrix was not formed gives formed false and no rows.
  t.Line("     STIFFNESS MATRIX NOT FORMED: THE FLEXIBILITY MATRIX OF THIS LOAD LEVEL IS SINGULAR");
  t.Line("LOAD CASE :     2");
  t.Line("     * PILE CAP FLEXIBILITY ESTIMATION *");
  t.Line("     CAP FLEX., 3, MOMENT Z");
  // Five values make a plane point: the force, the displacement in the DOF and three
  // displacements; this is why CapDofs gives 3 for this case.
  t.Point(1, {-4.5E6, 2.5E-3, 1.0E-5, -2.0E-4, 2.5E-3});
  t.Line("     * PILE CAP STIFFNESS ESTIMATION *");
  t.Line("       N:    1  FACTOR :    1.0000");
  // A single line after the factor line is read as the diagonal only, one row of three values.
  t.Diagonal({2.5E6, 1.5E5, 1.8E9});

  const ResultsDataFile data = ReadResultsDataFile(t.out.Text(), "est.res");
  ASSERT_EQ(data.analyses.size(), 2u);
  const CapEstimation& space = data.analyses[0].estimation.value();
  ASSERT_EQ(space.dofs.size(), 2u);
  EXPECT_EQ(space.dofs[0].dof, 1);
  EXPECT_EQ(space.dofs[0].label, "FORCE X");
  EXPECT_TRUE(space.dofs[0].considered);
  ASSERT_EQ(space.dofs[0].points.size(), 2u);
  const EstimationPoint& p1 = space.dofs[0].points[0];
  EXPECT_TRUE(p1.solved);
  EXPECT_EQ(p1.force, 1250.0);
  EXPECT_EQ(p1.displacement_in_dof, 0.0125);
  EXPECT_EQ(p1.displacements, (std::vector<double>{0.0125, -3.5E-4, 0.0, 1.0E-7, 0.0, -2.25E-6}));
  EXPECT_FALSE(space.dofs[0].points[1].solved);
  EXPECT_EQ(space.dofs[0].points[1].point, 2);
  EXPECT_FALSE(space.dofs[1].considered);
  EXPECT_EQ(space.dofs[1].points.size(), 2u);
  ASSERT_EQ(space.levels.size(), 2u);
  EXPECT_TRUE(space.levels[0].formed);
  EXPECT_FALSE(space.levels[0].diagonal_only);
  EXPECT_EQ(space.levels[0].factor, 0.5);
  ASSERT_EQ(space.levels[0].rows.size(), 6u);
  EXPECT_EQ(space.levels[0].rows[3][3], 4.0E5);
  EXPECT_FALSE(space.levels[1].formed);
  EXPECT_TRUE(space.levels[1].rows.empty());
  EXPECT_EQ(CapDofs(data.analyses[0]), 6);

  const CapEstimation& plane = data.analyses[1].estimation.value();
  EXPECT_EQ(plane.dofs[0].label, "MOMENT Z");
  EXPECT_EQ(plane.dofs[0].points[0].displacements, (std::vector<double>{1.0E-5, -2.0E-4, 2.5E-3}));
  ASSERT_EQ(plane.levels.size(), 1u);
  EXPECT_TRUE(plane.levels[0].diagonal_only);
  EXPECT_EQ(plane.levels[0].rows, (std::vector<std::vector<double>>{{2.5E6, 1.5E5, 1.8E9}}));
  EXPECT_EQ(CapDofs(data.analyses[1]), 3);
}

TEST(ResultsDataFile, AFileCutShortGivesTheRecordsThatAreComplete) {
  // A run that stops writes no more: wherever the file ends, the reader keeps the complete
  // piles, never a pile without its node lines, and says that the analysis was cut short.
  const std::string whole = WithHeading(Fixture("envelope_combinations.res"));
  const ResultsDataFile full = ReadResultsDataFile(whole, "full.res");
  size_t end = 0;
  int cuts = 0;
  // Cuts the file after each line end but the last and reads every prefix; no prefix may raise an
  // error or give a pile without node lines.
  while ((end = whole.find('\n', end + 1)) != std::string::npos && end + 1 < whole.size()) {
    const ResultsDataFile part = ReadResultsDataFile(whole.substr(0, end + 1), "part.res");
    ++cuts;
    ASSERT_LE(part.analyses.size(), full.analyses.size());
    for (size_t a = 0; a < part.analyses.size(); ++a) {
      const AnalysisResults& got = part.analyses[a];
      ASSERT_LE(got.piles.size(), full.analyses[a].piles.size());
      for (size_t p = 0; p < got.piles.size(); ++p) {
        EXPECT_FALSE(got.piles[p].nodes.empty());
        // A kept pile carries the same forces as in the full reading, so a cut never leaves a pile
        // with values taken from the wrong lines.
        EXPECT_EQ(got.piles[p].global.forces, full.analyses[a].piles[p].global.forces);
      }
    }
  }
  // More than 40 cuts show that the fixture was found and is long enough for the loop to mean
  // something.
  EXPECT_GT(cuts, 40);
  // Cut inside the second pile of the first envelope: its first pile stays, the second goes.
  const size_t second_pile = whole.find("* PILE GROUP *     2");
  const ResultsDataFile cut =
      ReadResultsDataFile(whole.substr(0, whole.find('\n', second_pile + 60) + 1), "cut.res");
  ASSERT_EQ(cut.analyses.size(), 1u);
  EXPECT_TRUE(cut.analyses[0].cut_short);
  EXPECT_EQ(cut.analyses[0].piles.size(), 1u);
  EXPECT_FALSE(full.analyses[0].cut_short);
}

TEST(ResultsDataFile, LinesTheEngineDoesNotWriteAreRefusedWithTheirLine) {
  const std::string head = "COMPUTATION RESULTS\nTITLE\nLOAD CASES RESULTS \n";
  const std::string case1 = "LOAD CASE :     1\n";
  const std::string table_l =
      "     * TABLE L *   COMPUTATION ON PILE CAP\n* EQUIVALENT CONC. LOAD AT ORIGIN *\n"
      "        2400.00000             0.00000000             0.00000000      \n"
      "* DISPLACEMENT OF PILE CAP AT ORIGIN *\n"
      "    2.14817586E-03         5.74371015E-05         1.89204805E-19      \n";
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"RESULTS\n", "bad.res, line 1: expected \"COMPUTATION RESULTS\", found \"RESULTS\""},
      {head + "     * TABLE L *   COMPUTATION ON PILE CAP\n",
       "bad.res, line 4: expected a load case or load combination heading"},
      {head + case1 + "SOMETHING ELSE\n",
       "bad.res, line 5: expected a record of the results data file, found \"SOMETHING ELSE\""},
      {head + case1 +
           "     * TABLE L *   COMPUTATION ON PILE CAP\n* EQUIVALENT CONC. LOAD AT "
           "ORIGIN *\n        2400.00000             ab\n",
       "bad.res, line 7: expected a line of the 6 (plane: 3) cap values"},
      {head + case1 + "* TABLE M *   COMPUTATION ON INDIVIDUAL PILE\n",
       "bad.res, line 5: expected Table L before Table M"},
      {head + case1 + table_l + "* PILE GROUP *     1\n",
       "bad.res, line 10: expected \"* TABLE M *\" before the piles"},
      {head + case1 + table_l +
           "* TABLE M *   COMPUTATION ON INDIVIDUAL PILE\n* PILE GROUP *     "
           "1\n       * PILE TOP DISP. AND REACT. GLOBAL\n   1.0  2.0\n",
       "bad.res, line 13: expected the 3 pile-top displacements, 3 forces and the stress"},
      {head + case1 + "     CAP FLEX., 1, FORCE X\n",
       "bad.res, line 5: expected \"* PILE CAP FLEXIBILITY ESTIMATION *\" first"},
      {head + case1 + "     * PILE CAP FLEXIBILITY ESTIMATION *\n     CAP FLEX., 9, FORCE X\n",
       "bad.res, line 6: expected \"CAP FLEX., \" with a degree of freedom from 1 to 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadResultsDataFile(c.text, "bad.res");
      ADD_FAILURE() << "no error";
    } catch (const FileFormatError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
    }
  }
  // An empty text is no error: it gives a file with no analyses.
  EXPECT_TRUE(ReadResultsDataFile("", "empty.res").analyses.empty());
}

TEST(TextFields, NumbersAsTheLayoutsWriteThem) {
  EXPECT_EQ(FieldNumber("  2.15114979E-03 "), 2.15114979E-03);
  // The exponent has no E, as a Fortran layout writes an exponent of three digits.
  EXPECT_EQ(FieldNumber("1.23456789+100"), 1.23456789E+100);  // a three-digit exponent
  EXPECT_EQ(FieldNumber("-0.0536321707"), -0.0536321707);
  EXPECT_EQ(FieldNumber("-Infinity"), -INFINITY);
  EXPECT_TRUE(std::isnan(FieldNumber("NaN").value()));
  // A field filled with asterisks reads as NaN, while a blank field or a comma gives no value at
  // all.
  EXPECT_TRUE(std::isnan(FieldNumber("******************").value()));
  EXPECT_FALSE(FieldNumber("   ").has_value());
  EXPECT_FALSE(FieldNumber("12,5").has_value());
  // A field of asterisks does not run into its neighbour.
  const auto cells = CellsFrom("  **************       1.50000000", 0, 16, 17);
  ASSERT_TRUE(cells.has_value());
  ASSERT_EQ(cells->size(), 2u);
  EXPECT_TRUE(std::isnan((*cells)[0]));
  EXPECT_EQ((*cells)[1], 1.5);
}

}  // namespace
}  // namespace korva::results
