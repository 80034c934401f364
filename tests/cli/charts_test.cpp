// The charts the host draws: tick values a reader can use, the right columns in the right
// panels, text that cannot break the drawing, and the drawing of the group.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../run/run_test_support.h"
#include "cli/group_plan.h"
#include "cli/run_plots.h"
#include "cli/svg_chart.h"
#include "korva_process.h"
#include "results/node_columns.h"
#include "results/run_results.h"

namespace korva::cli {
namespace {

namespace fs = std::filesystem;

TEST(NiceTicks, StepsOfOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
  struct Case {
    double lo, hi;
    int target;
    double step, first, last;
  };
  const Case cases[] = {
      {0.0, 18.0, 6, 5.0, 0.0, 20.0},
      {-0.0017, 0.00027, 5, 0.0005, -0.002, 0.0005},
      {-23.4, 57.1, 5, 20.0, -40.0, 60.0},
      {0.0, 1.0, 4, 0.25, 0.0, 1.0},
      {2400.0, 2400.0, 5, 100.0, 2100.0, 2700.0},  // one value: widened by a tenth either side
      {0.0, 0.0, 5, 0.5, -1.0, 1.0},               // nothing but zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + " to " + std::to_string(c.hi));
    const Ticks t = NiceTicks(c.lo, c.hi, c.target);
    EXPECT_DOUBLE_EQ(t.step, c.step);
    ASSERT_FALSE(t.values.empty());
    EXPECT_NEAR(t.values.front(), c.first, 1e-12 * std::abs(c.step));
    EXPECT_NEAR(t.values.back(), c.last, 1e-12 * std::abs(c.step));
    EXPECT_LE(t.lo, std::min(c.lo, c.hi));
    EXPECT_GE(t.hi, std::max(c.lo, c.hi));
  }
  // Whatever comes in, the ticks are finite and few.
  for (const auto& [lo, hi] : std::vector<std::pair<double, double>>{{NAN, 1.0},
                                                                     {1.0, INFINITY},
                                                                     {5.0, -5.0},
                                                                     {1e300, 1.0000000001e300},
                                                                     {-1e-300, 1e-300}}) {
    const Ticks t = NiceTicks(lo, hi, 5);
    EXPECT_TRUE(std::isfinite(t.lo) && std::isfinite(t.hi) && t.hi > t.lo);
    EXPECT_LE(t.values.size(), 12u);
  }
}

TEST(TickLabel, AsManyDigitsAsTheStepNeeds) {
  EXPECT_EQ(TickLabel(0.0, 0.25), "0");
  EXPECT_EQ(TickLabel(0.5, 0.25), "0.50");
  EXPECT_EQ(TickLabel(0.75, 0.25), "0.75");
  EXPECT_EQ(TickLabel(-20.0, 20.0), "-20");
  EXPECT_EQ(TickLabel(2.5, 2.5), "2.5");
  EXPECT_EQ(TickLabel(-0.0015, 0.0005), "-0.0015");
  EXPECT_EQ(TickLabel(2.5e-5, 2.5e-5), "2.5e-05");
  EXPECT_EQ(TickLabel(6.0e9, 2.0e9), "6e+09");
  EXPECT_EQ(TickLabel(1.25e6, 2.5e5), "1.25e+06");
}

TEST(XmlEscaped, NamesFromTheInputCannotBreakTheDrawing) {
  EXPECT_EQ(XmlEscaped("WIND <DESIGN> & 'ICE' \"B\""),
            "WIND &lt;DESIGN&gt; &amp; &#39;ICE&#39; &quot;B&quot;");
  EXPECT_EQ(XmlEscaped(std::string("A\tB\x01")), "A B ");
}

// The plane bent of the examples, run by korva and read back.
results::RunResults PlaneBent() {
  korva::testing::TempFolder dir;
  fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "examples/plane-battered-bent.dat",
                dir.Path() / "bent.dat");
  EXPECT_EQ(testing::Korva({"run", "bent.dat", "--quiet"}, dir.Path()).exit_code, 0);
  return results::ReadRunResults(results::OpenRunFolder(dir.Path() / "bent-out"));
}

TEST(PileChart, EachPanelDrawsItsQuantityAgainstTheDepth) {
  // A space analysis: two planes per panel, plane y with the moment about z.
  results::RunResults run;
  run.space = true;
  run.units = model::UnitLabelsFor(2);
  run.units_known = true;
  results::RunAnalysis a;
  a.id = {results::AnalysisKind::kLoadCase, 1};
  results::PileResults pile;
  pile.pile = 3;
  // x, then deflection y and z, moment z and y, shear y and z, soil reaction y and z, stress,
  // the two rigidities: each column holds its own number times the depth.
  for (double x : {0.0, 1.5, 3.0}) {
    std::vector<double> node{x};
    for (int c = 1; c <= 11; ++c) node.push_back(c * 100.0 + x);
    pile.nodes.push_back(node);
  }
  const Chart c = PileChart(run, a, pile);
  EXPECT_EQ(c.title, "Load case 1 \u2014 pile 3");
  ASSERT_EQ(c.panels.size(), 4u);
  const int plane_y[] = {1, 3, 5, 7}, plane_z[] = {2, 4, 6, 8};
  const char* labels[] = {"deflection, M", "bending moment, KN-M", "shear force, KN",
                          "soil reaction, KN/M"};
  for (size_t p = 0; p < 4; ++p) {
    SCOPED_TRACE(labels[p]);
    EXPECT_EQ(c.panels[p].x_label, labels[p]);
    EXPECT_EQ(c.panels[p].y_label, "depth below the pile head x, M");
    ASSERT_EQ(c.panels[p].series.size(), 2u);
    for (size_t k = 0; k < 3; ++k) {
      const double x = pile.nodes[k][0];
      EXPECT_EQ(c.panels[p].series[0].points[k],
                (std::array<double, 2>{plane_y[p] * 100.0 + x, x}));
      EXPECT_EQ(c.panels[p].series[1].points[k],
                (std::array<double, 2>{plane_z[p] * 100.0 + x, x}));
    }
  }
  EXPECT_TRUE(c.legend);

  // A plane analysis: one line per panel, from the plane columns.
  const results::RunResults plane = PlaneBent();
  const results::RunAnalysis& comb = plane.analyses.at(4);
  const Chart pc = PileChart(plane, comb, comb.results.piles.at(1));
  ASSERT_EQ(pc.panels.size(), 4u);
  ASSERT_EQ(pc.panels[1].series.size(), 1u);
  const std::vector<std::vector<double>>& nodes = comb.results.piles.at(1).nodes;
  ASSERT_EQ(pc.panels[1].series[0].points.size(), nodes.size());
  EXPECT_EQ(pc.panels[1].series[0].points.back(),
            (std::array<double, 2>{nodes.back()[2], nodes.back()[0]}));  // the moment
  EXPECT_FALSE(pc.legend);
}

TEST(ChartSvg, AxesLabelsLegendAndLinesThatSkipMissingNumbers) {
  Chart c;
  c.title = "T <1>";
  c.legend = true;
  ChartPanel p;
  p.title = "P";
  p.x_label = "settlement, M";
  p.y_label = "axial load, KN";
  p.series.push_back(
      {"first", {{0.0, 0.0}, {1.0, 2.0}, {NAN, 3.0}, {2.0, 4.0}, {3.0, 5.0}}, SeriesColor(0)});
  p.series.push_back({"second", {{0.0, 1.0}, {3.0, 1.0}}, SeriesColor(1), true});
  c.panels.push_back(p);
  const std::string svg = ChartSvg(c);
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", 0), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  for (const char* part : {">T &lt;1&gt;</text>", ">settlement, M</text>", ">axial load, KN</text>",
                           ">first</text>", ">second</text>", "stroke-dasharray=\"6 4\""}) {
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  }
  // The NaN splits the first series in two lines: three polylines in all.
  size_t polylines = 0;
  for (size_t at = svg.find("<polyline"); at != std::string::npos;
       at = svg.find("<polyline", at + 1)) {
    ++polylines;
  }
  EXPECT_EQ(polylines, 3u);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
}

TEST(GroupPlanSvg, TheRowsOfAPlaneRunInElevation) {
  const results::RunResults run = PlaneBent();
  const std::string svg = GroupPlanSvg(run);
  ASSERT_FALSE(svg.empty());
  EXPECT_NE(svg.find("Pile rows in elevation"), std::string::npos);
  EXPECT_NE(svg.find(">X (downward), M</text>"), std::string::npos);
  // One head per row, each numbered.
  size_t heads = 0;
  for (size_t at = svg.find("r=\"6\""); at != std::string::npos; at = svg.find("r=\"6\"", at + 1)) {
    ++heads;
  }
  EXPECT_EQ(heads, run.model->pile_groups.size());
  EXPECT_NE(svg.find("horizontal load of load case 2: H = "), std::string::npos);

  // Without the input, no drawing.
  results::RunResults bare = run;
  bare.model.reset();
  EXPECT_EQ(GroupPlanSvg(bare), "");
}

}  // namespace
}  // namespace korva::cli
