// Table N, the printed p-y curves of the print requests: which requests give a curve, their
// headings and messages (checked against gfortran, tests/soil/reference/table_n_headings.f90),
// the plot output file line of every request, and the curves themselves, which must be the
// hand-calculated blocks of the criteria (clay_blocks, sand_rock_blocks) once the request has
// found its pile, layer, depth below the ground line, width and multipliers.

#include "soil/printed_curves.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "criterion_test_run.h"
#include "layouts_available.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::Lines;
using testing::SoilRow;

struct TableN {
  int32_t status = 0;
  std::string report, plot, runtime;
};

// Builds the sections and the profile of the run's model and prints its requests, with the
// carried values `carried` and the multipliers of each pile row.
TableN Print(testing::SoilRun& run, const SoilCarryState& carried = {},
             const std::vector<double>& pm = {}, const std::vector<double>& ym = {},
             int32_t kpyop = 1) {
  pile::PrepareSectionStiffness(run);
  BuildSoilProfile(run);
  SoilInputs in = SoilInputsOf(run);
  in.kpyop = kpyop;
  run::MessageLog log;
  TableN t;
  t.status = PrintRequestedPyCurves(in, carried, {pm, ym}, log);
  t.report = log.TextFor(run::kToReport);
  t.plot = log.TextFor(run::kToPlot);
  t.runtime = log.TextFor(run::kToRuntime);
  return t;
}

void AddRequest(model::ProjectModel& m, int32_t pile, double depth,
                std::vector<double> deflections = {}) {
  m.py_print_requests.push_back({pile, depth, std::move(deflections)});
}

// The report text from `line` on (lines from 0).
std::string FromLine(const std::string& text, std::size_t line) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < line && at != std::string::npos; ++i) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : text.substr(at);
}

// The (y, p) pairs of plot output lines.
std::vector<std::pair<double, double>> Points(const std::vector<std::string>& lines) {
  std::vector<std::pair<double, double>> points;
  for (const std::string& line : lines) {
    double y = 0.0, p = 0.0;
    EXPECT_EQ(std::sscanf(line.c_str(), "%lf %lf", &y, &p), 2) << line;
    points.emplace_back(y, p);
  }
  return points;
}

// The soil profile and piles of the heading fixture: sand X 10..40, user curves 40..60, soft
// clay 60..100, an embedded cap 60 wide; pile 1 with its ground line at the soil top and its
// head (the cap base) 10 below it, pile 2 with its ground line above the soil top, pile 3 with
// its ground line at X = -2.25.
void HeadingFixtureModel(testing::SoilRun& run) {
  testing::SetEnglishStatic(run);
  model::ProjectModel& m = run.model;
  m.control.cap_embedded = 1;
  m.cap.width_zz = 60.0;
  testing::AddUniformProperty(m, 90.0, 9, 12.0);
  testing::AddPile(m, 1, 20.0, -10.0);
  testing::AddPile(m, 1, 0.0, 5.0);
  testing::AddPile(m, 1, -3.5, 1.25);
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  const SoilRow clay{.gamma = 0.036, .c = 2.0, .e50 = 0.02};
  m.soil_layers = {Layer(kSand, 10.0, 40.0, sand, sand), Layer(kUserCurves, 40.0, 60.0, {}, {}),
                   Layer(kSoftClay, 60.0, 100.0, clay, clay)};
  AddRequest(m, 1, 15.0);
  AddRequest(m, 1, 18.0);
  AddRequest(m, 1, 10.0);
  AddRequest(m, 2, 10.0);
  AddRequest(m, 2, 100.0);
  AddRequest(m, 2, 50.0);
  AddRequest(m, 2, 60.0);
  AddRequest(m, 2, 30.0, {0.1, 0.2, 0.4, 0.8, 1.6});
  AddRequest(m, 1, 70.0);
  AddRequest(m, 3, -2.25);
}

// The report split at the headings of the curves: the table's own lines first, then one piece
// per request from its first line (two blank lines before "CURVE NUMBER").
std::vector<std::string> SplitAtCurves(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 2 < lines.size() && lines[i].empty() && lines[i + 1].empty() &&
        lines[i + 2].rfind("         CURVE NUMBER", 0) == 0) {
      pieces.emplace_back();
    }
    pieces.back() += lines[i] + "\n";
  }
  return pieces;
}

TEST(PrintedPyCurves, HeadingsAndMessagesOfEveryKindOfRequestMatchTheirLayouts) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  HeadingFixtureModel(run);
  const TableN t = Print(run);
  EXPECT_EQ(t.status, 0) << t.report;

  // A curve not generated is its message alone; a generated one starts with its heading and goes
  // on with the criterion's block.
  const std::vector<std::string> got = SplitAtCurves(t.report);
  const std::vector<std::string> want =
      SplitAtCurves(testing::ReadReference("table_n_headings_report.txt"));
  ASSERT_EQ(got.size(), want.size()) << t.report;
  const bool generated[] = {false, true,  false, false, false, false,
                            false, false, true,  true,  false};
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (generated[i]) {
      EXPECT_EQ(got[i].substr(0, want[i].size()), want[i]) << "piece " << i;
      EXPECT_GT(got[i].size(), want[i].size()) << "piece " << i;
    } else {
      EXPECT_EQ(got[i], want[i]) << "piece " << i;
    }
  }

  // The plot output file: one line per request, followed by the depth line and exactly the
  // points it announces, so that a reader can step from one curve to the next.
  const std::vector<std::string> plot = Lines(t.plot);
  const std::vector<std::string> want_plot =
      Lines(testing::ReadReference("table_n_headings_plot.txt"));
  ASSERT_GE(plot.size(), 2u);
  EXPECT_EQ(plot[0], want_plot[0]);
  EXPECT_EQ(plot[1], want_plot[1]);
  std::size_t at = 2;
  std::vector<std::vector<std::string>> curves;
  for (std::size_t k = 2; k < want_plot.size(); ++k) {
    ASSERT_LT(at, plot.size());
    EXPECT_EQ(plot[at], want_plot[k]);
    const int points = std::stoi(plot[at].substr(10, 5));
    const std::size_t first = at + 1 + (points > 0 ? 1 : 0);  // the depth line
    ASSERT_LE(first + points, plot.size());
    curves.emplace_back(plot.begin() + first, plot.begin() + first + points);
    at = first + points;
  }
  EXPECT_EQ(at, plot.size());

  // Request 1 is the cap-level curve: the sand at 5 below the ground line, with the cap's width.
  EXPECT_NE(got[1].find("               5.00          60.00     35.00"), std::string::npos)
      << got[1];
  // Request 8 gives its five deflections; request 9 the soft clay's 17 (from 0.1 y50 on, with
  // y50 = 2.5 E50 b = 0.6).
  const auto request8 = Points(curves[7]);
  const double ys[] = {0.1, 0.2, 0.4, 0.8, 1.6};
  ASSERT_EQ(request8.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(request8[i].first, ys[i]);
  EXPECT_EQ(curves[8].size(), 17u);
  // Request 9 is pile 1's: 60 below its ground line, in the soft clay of layer 3.
  EXPECT_NE(got[9].find("             60.00          12.000   0.2000E+01"), std::string::npos)
      << got[9];
}

TEST(PrintedPyCurves, EachRequestIsDecidedByItsPileTheCapAndTheSoilAtItsDepth) {
  using enum PrintedCurveCase;
  struct Request {
    int32_t pile;
    double depth;
  };
  const struct {
    const char* what;
    int32_t cap_option;
    std::vector<Request> requests;
    std::vector<PrintedCurveCase> kinds;
    std::vector<int32_t> layers;  // checked where given
  } cases[] = {
      {"two and three requests at or above the cap base: the first is the cap-level curve",
       1,
       {{1, 15.0}, {1, 18.0}, {1, 20.0}, {1, 25.0}},
       {kCapLevel, kOnlyOneAtCapLevel, kOnlyOneAtCapLevel, kGenerated},
       {1, 0, 0, 1}},
      {"a cap-level request at the ground line does not use up the cap-level curve",
       1,
       {{1, 10.0}, {1, 15.0}, {1, 18.0}},
       {kAtOrAboveGround, kCapLevel, kOnlyOneAtCapLevel},
       {}},
      {"nor does one above the soil top (pile 4: ground line X 2, cap base X 12)",
       1,
       {{4, 8.0}, {4, 11.0}, {4, 12.0}},
       {kAtOrAboveSoilTop, kCapLevel, kOnlyOneAtCapLevel},
       {}},
      {"without an embedded cap a request above the pile head is an ordinary one",
       0,
       {{1, 15.0}, {1, 18.0}, {1, 10.0}},
       {kGenerated, kGenerated, kAtOrAboveGround},
       {}},
      {"any cap option above 0 embeds the cap",
       2,
       {{1, 15.0}, {1, 18.0}},
       {kCapLevel, kOnlyOneAtCapLevel},
       {}},
      {"the ground line of the requested pile decides, not the soil top",
       0,
       {{1, 4.0}, {3, -2.25}, {2, 10.0}, {2, 10.5}},
       {kAtOrAboveGround, kAtOrAboveGround, kAtOrAboveSoilTop, kGenerated},
       {0, 0, 0, 1}},
      {"layers of user curves include both ends; the soil bottom is refused",
       0,
       {{2, 39.9}, {2, 40.0}, {2, 50.0}, {2, 60.0}, {2, 60.5}, {2, 99.9}, {2, 100.0}},
       {kGenerated, kUserCurveLayer, kUserCurveLayer, kUserCurveLayer, kGenerated, kGenerated,
        kAtOrBelowSoilBottom},
       {1, 2, 2, 2, 3, 3, 0}},
      {"a pile row that the model does not give",
       0,
       {{9, 20.0}, {0, 20.0}, {2, 20.0}},
       {kNoPile, kNoPile, kGenerated},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SoilRun run;
    HeadingFixtureModel(run);
    testing::AddPile(run.model, 1, 12.0, -10.0);
    run.model.control.cap_embedded = c.cap_option;
    run.model.py_print_requests.clear();
    for (const Request& r : c.requests) AddRequest(run.model, r.pile, r.depth);
    pile::PrepareSectionStiffness(run);
    BuildSoilProfile(run);
    const std::vector<PrintRequestPlan> plans = PlanPrintRequests(SoilInputsOf(run));
    ASSERT_EQ(plans.size(), c.kinds.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
      EXPECT_EQ(plans[i].kind, c.kinds[i]) << "request " << i + 1;
      if (i < c.layers.size()) {
        EXPECT_EQ(plans[i].layer, c.layers[i]) << "request " << i + 1;
      }
    }
  }
}

// One curve of the hand-calculated reference blocks: a pile `width` wide at `z` below its ground
// line in a uniform first layer, with the loading of the last analysis and the cycles the run
// carries.
struct Block {
  const char* what;
  int32_t units_code;
  bool static_loading;
  int32_t type;
  SoilRow row;
  double width;
  double spacing;  // node spacing of the pile
  double z;
  double cycles = 0.0;
};

// Lines of the report and of the plot output file before a curve's block: the table's first
// lines and the heading of an ordinary curve (of a cap-level curve: two lines fewer), and the
// table's two plot lines and the curve's line.
constexpr std::size_t kReportLinesBeforeBlock = 5 + 9;
constexpr std::size_t kReportLinesBeforeCapLevelBlock = 5 + 7;
constexpr std::size_t kPlotLinesBeforeBlock = 3;

// The block as Table N prints it for pile 2 (head X 30, ground line 6 below the head, at the top
// of the profile), with pile 1 (twice as wide, head and ground line at X 0) there to be mistaken
// for it, and the multipliers pm, ym of the two rows.
TableN PrintForPile2(const Block& b, const std::vector<double>& pm = {},
                     const std::vector<double>& ym = {}) {
  testing::SoilRun run;
  testing::SetLoading(run, b.units_code, b.static_loading);
  testing::AddUniformProperty(run.model, 10.0 * b.spacing, 10, 2.0 * b.width);
  testing::AddUniformProperty(run.model, 10.0 * b.spacing, 10, b.width);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  testing::AddPile(run.model, 2, 30.0, 6.0);
  run.model.soil_layers = {Layer(b.type, 36.0, 36.0 + 20.0 * b.spacing, b.row, b.row)};
  AddRequest(run.model, 2, 36.0 + b.z);
  SoilCarryState carried;
  carried.cycles = b.cycles;
  TableN t = Print(run, carried, pm, ym);
  EXPECT_EQ(t.status, 0) << b.what << "\n" << t.report;
  t.report = FromLine(t.report, kReportLinesBeforeBlock);
  t.plot = FromLine(t.plot, kPlotLinesBeforeBlock);
  return t;
}

void ExpectSameLines(const std::string& got, const std::string& want) {
  const std::vector<std::string> g = Lines(got);
  const std::vector<std::string> w = Lines(want);
  ASSERT_EQ(g.size(), w.size()) << got;
  for (std::size_t i = 0; i < w.size(); ++i) EXPECT_EQ(g[i], w[i]) << "line " << i + 1;
}

TEST(PrintedPyCurves, EverySoilTypesCurveIsItsHandCalculatedBlockAtTheRequestedDepth) {
  KORVA_REQUIRE_LAYOUTS();
  // The sequences of the reference programs clay_blocks.f90 and sand_rock_blocks.f90.
  const SoilRow soft{0.036, 2.0, 0, 0, 0, 0.02};
  const SoilRow stiff{0.04, 10.0, 0, 500.0, 0, 0.005};
  const SoilRow initial_k{0.04, 10.0, 0, 20.0, 0, 0.005};
  const Block clays[] = {
      {"soft clay, static", 1, true, kSoftClay, soft, 12.0, 24.0, 24.0},
      {"stiff clay below water, static", 1, true, kStiffClayBelowWater, stiff, 12.0, 24.0, 24.0},
      {"stiff clay below water, cyclic", 1, false, kStiffClayBelowWater, stiff, 12.0, 24.0, 24.0},
      {"stiff clay above water, static", 1, true, kStiffClayAboveWater, stiff, 12.0, 24.0, 24.0},
      {"soft clay, cyclic", 1, false, kSoftClay, soft, 12.0, 24.0, 24.0},
      {"stiff clay above water, 100 cycles", 1, false, kStiffClayAboveWater, stiff, 12.0, 24.0,
       24.0, 100.0},
      {"stiff clay with initial k", 1, true, kStiffClayInitialK, initial_k, 12.0, 24.0, 24.0},
  };
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  const SoilRow limestone{.gamma = 0.0361, .c = 2000.0};
  const SoilRow silt{.gamma = 0.0361, .c = 5.0, .phi_deg = 30.0, .k = 50.0};
  const SoilRow rock{.gamma = 0.0361, .c = 1000.0, .er = 1.0e5, .e50 = 0.0005, .rqd = 50.0};
  const Block others[] = {
      {"sand", 1, true, kSand, sand, 24.0, 48.0, 48.0},
      {"API sand", 1, true, kApiSand, sand, 24.0, 48.0, 48.0},
      {"liquefied sand", 2, true, kLiquefiedSand, {.gamma = 9.0}, 0.6, 1.0, 2.0},
      {"vuggy limestone", 1, true, kVuggyLimestone, limestone, 24.0, 48.0, 96.0},
      {"silt, cyclic", 1, false, kSilt, silt, 24.0, 48.0, 48.0},
      {"weak rock", 1, true, kWeakRock, rock, 24.0, 48.0, 48.0},
  };
  const struct {
    std::span<const Block> blocks;
    const char* report;
    const char* plot;
  } references[] = {
      {clays, "clay_blocks_report.txt", "clay_blocks_plot.txt"},
      {others, "sand_rock_blocks_report.txt", "sand_rock_blocks_plot.txt"},
  };
  for (const auto& r : references) {
    SCOPED_TRACE(r.report);
    std::string report, plot;
    for (const Block& b : r.blocks) {
      const TableN t = PrintForPile2(b);
      report += t.report;
      plot += t.plot;
    }
    ExpectSameLines(report, testing::ReadReference(r.report));
    ExpectSameLines(plot, testing::ReadReference(r.plot));
  }
}

// The points of the first reference block of sand_rock_blocks (the sand, 17 points after its
// depth line).
std::vector<std::pair<double, double>> SandReferencePoints() {
  const std::vector<std::string> lines = Lines(testing::ReadReference("sand_rock_blocks_plot.txt"));
  return Points({lines.begin() + 1, lines.begin() + 1 + kDefaultCurvePoints});
}

TEST(PrintedPyCurves, TheRequestedPilesMultipliersScaleTheCurve) {
  KORVA_REQUIRE_LAYOUTS();
  const Block sand{"sand", 1,    true, kSand, {.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0},
                   24.0,   48.0, 48.0};
  const TableN t = PrintForPile2(sand, {0.25, 0.5}, {4.0, 2.0});
  // The soil at the node is the same; its points are (ym y, pm p).
  EXPECT_EQ(Lines(t.report)[3],
            "               48.00          24.00     35.00  0.36E-01      1.48      1.05         "
            "   0.39E+03  0.22E+04");
  const std::vector<std::string> lines = Lines(t.plot);
  ASSERT_EQ(lines.size(), 1u + kDefaultCurvePoints);
  const auto got = Points({lines.begin() + 1, lines.end()});
  const auto want = SandReferencePoints();
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].first, 2.0 * want[i].first, 1.0e-7 * (1.0 + got[i].first)) << i;
    EXPECT_NEAR(got[i].second, 0.5 * want[i].second, 1.0e-7 * (1.0 + got[i].second)) << i;
  }
}

TEST(PrintedPyCurves, TheCapLevelCurveHasTheCapWidthAndNoMultipliers) {
  KORVA_REQUIRE_LAYOUTS();
  // Pile 1, 12 wide, under a cap 24 wide whose base lies 54 below the ground line: at 48 below
  // the ground line the curve is the cap's, the sand reference block of a width of 24.
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  run.model.control.cap_embedded = 1;
  run.model.cap.width_zz = 24.0;
  testing::AddUniformProperty(run.model, 480.0, 10, 12.0);
  testing::AddPile(run.model, 1, 90.0, -54.0);
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  run.model.soil_layers = {Layer(kSand, 36.0, 996.0, sand, sand)};
  AddRequest(run.model, 1, 84.0);
  const TableN t = Print(run, {}, {0.5}, {2.0});
  ASSERT_EQ(t.status, 0);
  const std::vector<std::string> report =
      Lines(FromLine(t.report, kReportLinesBeforeCapLevelBlock));
  const std::vector<std::string> want =
      Lines(testing::ReadReference("sand_rock_blocks_report.txt"));
  ASSERT_EQ(report.size(), 7u + kDefaultCurvePoints) << t.report;
  for (std::size_t i = 0; i < report.size(); ++i) EXPECT_EQ(report[i], want[i]) << i;
  EXPECT_NE(t.report.find("AT PILE CAP LEVEL, DEPTH  =     84.00 IN"), std::string::npos);
}

TEST(PrintedPyCurves, ALowerLayerTakesTheEquivalentDepthTheRequestedPileCarries) {
  KORVA_REQUIRE_LAYOUTS();
  // Two layers of the same soft clay, the boundary at X 12: a pile whose equivalent depth of the
  // lower layer is 12 (the thickness of the upper one, as the analysis finds it for equal clays)
  // has at X 24 the curve of the uniform clay at 24, the first reference block of clay_blocks.
  // Pile 2 stands at the same place with another equivalent depth.
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  const SoilRow soft{0.036, 2.0, 0, 0, 0, 0.02};
  run.model.soil_layers = {Layer(kSoftClay, 0.0, 12.0, soft, soft),
                           Layer(kSoftClay, 12.0, 100.0, soft, soft)};
  AddRequest(run.model, 1, 24.0);
  AddRequest(run.model, 2, 24.0);
  SoilCarryState carried;
  carried.equivalent_depths.resize(2);
  carried.equivalent_depths[0][2] = 12.0;
  carried.equivalent_depths[1][2] = 40.0;
  const TableN t = Print(run, carried);
  ASSERT_EQ(t.status, 0);
  const std::vector<std::string> curves = SplitAtCurves(t.report);
  ASSERT_EQ(curves.size(), 3u);
  const std::string pile1 = FromLine(curves[1], 9);
  const std::string pile2 = FromLine(curves[2], 9);
  const std::vector<std::string> want = Lines(testing::ReadReference("clay_blocks_report.txt"));
  ExpectSameLines(pile1, [&] {
    std::string first;
    for (std::size_t i = 0; i < 6 + kDefaultCurvePoints; ++i) first += want[i] + "\n";
    return first;
  }());
  EXPECT_NE(pile1, pile2);
}

TEST(PrintedPyCurves, ACurveItsCriterionCannotFormLeavesTheStatusAndNoPoints) {
  KORVA_REQUIRE_LAYOUTS();
  // Soft clay without E50 above a sand: the clay's request stops with status 122 and its warning;
  // the plot output file announces no points for it; the sand's request is printed all the same.
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, 96.0, 4, 12.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  const SoilRow clay{.gamma = 0.036, .c = 2.0};
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  run.model.soil_layers = {Layer(kSoftClay, 0.0, 30.0, clay, clay),
                           Layer(kSand, 30.0, 100.0, sand, sand)};
  AddRequest(run.model, 1, 24.0);
  AddRequest(run.model, 1, 48.0);
  const TableN t = Print(run);
  EXPECT_EQ(t.status, run::kStatusClayCurveUndefined);
  EXPECT_NE(t.report.find("THE STRAIN AT 50% STRESS IS  0.0000E+00"), std::string::npos)
      << t.report;
  EXPECT_NE(t.runtime.find("THE STRAIN AT 50% STRESS IS"), std::string::npos);
  const std::vector<std::string> plot = Lines(t.plot);
  ASSERT_EQ(plot.size(), 2u + 1u + 1u + 1u + kDefaultCurvePoints) << t.plot;
  EXPECT_EQ(plot[2], "    1    1    0");
  EXPECT_EQ(plot[3], "    2    1   17");
  EXPECT_EQ(SplitAtCurves(t.report).size(), 3u);
}

TEST(PrintedPyCurves, ARequestForAPileTheModelDoesNotGiveIsReportedAndTheOthersPrinted) {
  testing::SoilRun run;
  HeadingFixtureModel(run);
  run.model.py_print_requests.clear();
  AddRequest(run.model, 7, 30.0);
  AddRequest(run.model, 2, 30.0);
  const TableN t = Print(run);
  EXPECT_EQ(t.status, run::kStatusInputReference);
  EXPECT_NE(t.report.find("P-Y PRINT REQUEST 1 REFERS TO PILE GROUP 7"), std::string::npos);
  const std::vector<std::string> plot = Lines(t.plot);
  ASSERT_GE(plot.size(), 4u);
  EXPECT_EQ(plot[2], "    1    7    0");
  EXPECT_EQ(plot[3], "    2    2   17");
}

TEST(PrintedPyCurves, TheCapLevelCurveIsPrintedOnceUnderEveryCapOption) {
  KORVA_REQUIRE_LAYOUTS();
  for (const int32_t cap_option : {1, 2}) {
    SCOPED_TRACE(cap_option);
    testing::SoilRun run;
    HeadingFixtureModel(run);
    run.model.control.cap_embedded = cap_option;
    run.model.py_print_requests = {{1, 15.0, {}}};
    const TableN t = Print(run);
    ASSERT_EQ(t.status, 0);
    // The table's two lines, the curve's line, its depth line and the 17 points it announces.
    EXPECT_EQ(Lines(t.plot).size(), 2u + 1u + 1u + kDefaultCurvePoints) << t.plot;
    const std::string heading = "DEPTH BELOW GS";
    const std::size_t first = t.report.find(heading);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(t.report.find(heading, first + 1), std::string::npos) << t.report;
  }
}

// Weak rock over soft clay (pile 24 wide, ground line at its head), with a request in the rock
// and one in the clay at deflections of its own; the weak rock raises MinDeflection to 2.0E-5 b
// while it forms its curve.
void RockOverClay(testing::SoilRun& run) {
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, 192.0, 8, 24.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  const SoilRow rock{.gamma = 0.0361, .c = 1000.0, .er = 1.0e5, .e50 = 0.0005, .rqd = 50.0};
  const SoilRow clay{.gamma = 0.036, .c = 2.0, .e50 = 0.02};
  run.model.soil_layers = {Layer(kWeakRock, 0.0, 48.0, rock, rock),
                           Layer(kSoftClay, 48.0, 400.0, clay, clay)};
  AddRequest(run.model, 1, 24.0);
  AddRequest(run.model, 1, 96.0, {0.0, 1.0e-4, 0.6});
}

TEST(PrintedPyCurves, ACurveDoesNotDependOnTheRequestsBeforeIt) {
  KORVA_REQUIRE_LAYOUTS();
  // The clay's deflection 1.0E-4 lies above the 1.0E-14 below which the clay warns of a small
  // deflection, though below the 4.8E-4 the rock (or the last pile of the analysis) left.
  SoilCarryState carried;
  carried.min_deflection = 2.0e-5 * 24.0;
  testing::SoilRun both;
  RockOverClay(both);
  const TableN after_rock = Print(both, carried);
  testing::SoilRun alone;
  RockOverClay(alone);
  alone.model.py_print_requests.erase(alone.model.py_print_requests.begin());
  const TableN clay_only = Print(alone, carried);
  ASSERT_EQ(after_rock.status, 0);
  const std::string clay_curve = SplitAtCurves(after_rock.report).back();
  EXPECT_EQ(FromLine(clay_curve, 4), FromLine(SplitAtCurves(clay_only.report).back(), 4));
  EXPECT_EQ(clay_curve.find("WARNING"), std::string::npos) << clay_curve;
}

TEST(PrintedPyCurves, PrintingLeavesTheRunsStateAsItFoundIt) {
  KORVA_REQUIRE_LAYOUTS();
  testing::SoilRun run;
  RockOverClay(run);
  pile::PrepareSectionStiffness(run);
  BuildSoilProfile(run);
  SoilCarryState& carried = run.State<SoilCarryState>();
  carried.min_deflection = 3.0e-9;
  carried.cycles = 0.0;  // the rock raises a number of cycles of 0 to 1 while it prints
  carried.equivalent_depths.assign(1, EquivalentDepths{});
  carried.equivalent_depths[0][2] = 7.5;
  const SoilCarryState before = carried;

  ASSERT_EQ(PrintRequestedPyCurves(run, 1, {}), 0);
  const std::string report = run.output_report.Text();
  const std::string plot = run.plot.Text();
  EXPECT_NE(report.find("GENERATED P-Y CURVES"), std::string::npos);
  EXPECT_EQ(carried.min_deflection, before.min_deflection);
  EXPECT_EQ(carried.cycles, before.cycles);
  EXPECT_EQ(carried.equivalent_depths, before.equivalent_depths);
  EXPECT_EQ(run.model.control.KPYOP, 0);

  // Printed again in the same run, the curves come out the same.
  ASSERT_EQ(PrintRequestedPyCurves(run, 1, {}), 0);
  EXPECT_EQ(run.output_report.Text(), report + report);
  EXPECT_EQ(run.plot.Text(), plot + plot);
}

}  // namespace
}  // namespace korva::soil
