// The charts the host draws: tick values a reader can use, the right columns in the right
// panels, text that cannot break the drawing, and the drawing of the group.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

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
  // Bytes of a single-byte code page become their Latin-1 characters; UTF-8 stays as it is.
  const std::pair<std::string, std::string> texts[] = {
      {"PIL\xC9 10\xB0", "PIL\u00c9 10\u00b0"},
      {"\u00c9 \u20ac \U0001F4A1", "\u00c9 \u20ac \U0001F4A1"},
      {"\xE2\x82", "\u00e2\u0082"},            // a cut sequence
      {"\xC0\xAF", "\u00c0\u00af"},            // an overlong slash
      {"\xED\xA0\x80", "\u00ed\u00a0\u0080"},  // a surrogate
  };
  for (const auto& [in, out] : texts) EXPECT_EQ(XmlEscaped(in), out) << in;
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

// The tick labels of a drawn chart, as the SVG places them.
struct DrawnLabel {
  double x, y;
  std::string anchor, text;
};
std::vector<DrawnLabel> TickLabels(const std::string& svg) {
  std::vector<DrawnLabel> labels;
  const std::regex text_element(
      "<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" text-anchor=\"(\\w+)\" font-size=\"11\"[^>]*>([^<]*)"
      "</text>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), text_element), end; it != end; ++it) {
    labels.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3], (*it)[4]});
  }
  return labels;
}

// The width of a tick label at 11 pixels in DejaVu Sans, the widest of the sans fonts the
// charts name (advance widths in ems; Arial and Helvetica are narrower).
double WidthBound(const std::string& text) {
  double ems = 0.0;
  for (char c : text) {
    ems += c == '+' ? 0.838 : c == '-' ? 0.361 : c == '.' ? 0.318 : c == 'e' ? 0.615 : 0.636;
  }
  return ems * 11.0;
}

TEST(ChartSvg, TickLabelsNeverRunIntoEachOtherOrIntoTheAxisLabel) {
  // Deflections of a few tenths of a millimetre, as a stiff group gives them, and other ranges
  // whose labels are long for the step.
  const std::pair<double, double> ranges[] = {
      {-0.00052, 0.00041}, {-0.0017, 0.00027}, {-3.3e-5, 2.1e-5}, {-1.23e6, 2.2e6},
      {0.0, 0.0047},       {-123456.0, 98765}, {1.0e-7, 7.3e-7},  {-0.049, 0.051},
      {-2.5e-3, -1.0e-3},  {0.0, 18.0},        {-1.0e9, 3.0e9},   {0.0, 1.0}};
  for (const auto& [lo, hi] : ranges) {
    for (bool depth : {true, false}) {
      SCOPED_TRACE(std::to_string(lo) + " to " + std::to_string(hi) +
                   (depth ? ", against depth" : ", a curve"));
      Chart c;
      c.depth_axis = depth;
      if (!depth) c.panel_width = 560;
      ChartPanel p;
      p.x_label = "deflection, M";
      p.y_label = "depth below the pile head x, M";
      // The same range across and (for the curve) up: both axes carry long labels.
      p.series.push_back({"s", {{lo, depth ? 0.0 : lo}, {hi, depth ? 12.0 : hi}}, SeriesColor(0)});
      c.panels = {p, p};
      const std::string svg = ChartSvg(c);
      const std::vector<DrawnLabel> labels = TickLabels(svg);
      std::vector<DrawnLabel> across, up;
      for (const DrawnLabel& l : labels) (l.anchor == "middle" ? across : up).push_back(l);
      ASSERT_GE(across.size(), 4u);  // two panels, at least two ticks each
      // Across: neighbours on one row keep apart (a new panel starts further right).
      for (size_t i = 1; i < across.size(); ++i) {
        if (across[i].x <= across[i - 1].x) continue;  // the next panel's first label
        EXPECT_LE(across[i - 1].x + WidthBound(across[i - 1].text) / 2 + 2,
                  across[i].x - WidthBound(across[i].text) / 2)
            << across[i - 1].text << " and " << across[i].text;
      }
      // Up: one line of text above the other, and clear of the axis label and of the edge.
      double widest = 0.0;
      for (size_t i = 0; i < up.size(); ++i) {
        widest = std::max(widest, WidthBound(up[i].text));
        EXPECT_GE(up[i].x - WidthBound(up[i].text), 0.0) << up[i].text;
        if (i > 0 && up[i].x == up[i - 1].x) {
          EXPECT_GE(std::abs(up[i].y - up[i - 1].y), 12.0) << up[i - 1].text << ", " << up[i].text;
        }
      }
      const std::smatch axis_label = [&] {
        std::smatch m;
        std::regex_search(svg, m, std::regex("<text x=\"([-0-9.]+)\"[^>]*rotate\\(-90"));
        return m;
      }();
      ASSERT_FALSE(axis_label.empty());
      const double label_x = std::stod(axis_label[1]);
      // The rotated label's letters stand left of its baseline, its descent 3 pixels right.
      EXPECT_LE(label_x + 3.0, up.front().x - widest) << "the vertical-axis label";
      EXPECT_GE(label_x - 10.0, 0.0);
    }
  }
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

TEST(GroupPlanSvg, ASinglePlumbPileGetsARoomyPlanWithoutABatterArrow) {
  korva::testing::TempFolder dir;
  fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "examples/single-pile.dat", dir.Path() / "one.dat");
  ASSERT_EQ(testing::Korva({"run", "one.dat", "--quiet"}, dir.Path()).exit_code, 0);
  const results::RunResults run =
      results::ReadRunResults(results::OpenRunFolder(dir.Path() / "one-out"));
  const std::string svg = GroupPlanSvg(run);
  ASSERT_FALSE(svg.empty());
  // The axes span a fifth of the pile length (inches here), not a rounding error.
  const std::vector<DrawnLabel> labels = TickLabels(svg);
  ASSERT_GE(labels.size(), 4u);
  double widest = 0.0;
  for (const DrawnLabel& l : labels) {
    EXPECT_EQ(l.text.find('e'), std::string::npos) << l.text;
    widest = std::max(widest, std::abs(std::stod(l.text)));
  }
  EXPECT_GE(widest, 50.0);
  // One arrow: the horizontal load; a plumb pile has no batter to show.
  size_t arrows = 0;
  for (size_t at = svg.find("<polygon"); at != std::string::npos;
       at = svg.find("<polygon", at + 1)) {
    ++arrows;
  }
  EXPECT_EQ(arrows, 1u);
}

TEST(GroupPlanSvg, EveryArrowStaysInsideTheDrawing) {
  // The battered group moved 8 M along -Y: the origin, where the load arrows start, is at the
  // right edge of the group.
  const auto moved = [](std::string text) {
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\n0.0 -0.9 ", "\n0.0 -8.9 "},
          {"\n0.0 0.9 ", "\n0.0 -7.1 "}}) {
      for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        text.replace(at, from.size(), to);
      }
    }
    return text;
  };
  const std::pair<const char*, bool> examples[] = {{"plane-two-rows", false},
                                                   {"plane-battered-bent", false},
                                                   {"battered-group", false},
                                                   {"battered-group", true}};
  for (const auto& [example, move] : examples) {
    SCOPED_TRACE(std::string(example) + (move ? ", moved" : ""));
    korva::testing::TempFolder dir;
    const std::string text = korva::testing::ReadWholeFile(
        (fs::path(KORVA_SOURCE_DIR) / "examples" / (std::string(example) + ".dat")).string());
    korva::testing::WriteWholeFile(dir / "g.dat", move ? moved(text) : text);
    ASSERT_EQ(testing::Korva({"run", "g.dat", "--quiet"}, dir.Path()).exit_code, 0);
    const std::string svg =
        GroupPlanSvg(results::ReadRunResults(results::OpenRunFolder(dir.Path() / "g-out")));
    std::smatch frame;
    ASSERT_TRUE(
        std::regex_search(svg, frame,
                          std::regex("<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\" "
                                     "height=\"([0-9.]+)\" fill=\"none\"")));
    const double left = std::stod(frame[1]), top = std::stod(frame[2]);
    const double right = left + std::stod(frame[3]), bottom = top + std::stod(frame[4]);
    // The arrow heads (batter and loads): every corner inside the frame.
    const std::regex corner("(-?[0-9.]+),(-?[0-9.]+)");
    size_t heads = 0;
    for (size_t at = svg.find("<polygon points=\""); at != std::string::npos;
         at = svg.find("<polygon points=\"", at + 1), ++heads) {
      const std::string points = svg.substr(at + 17, svg.find('"', at + 17) - at - 17);
      for (std::sregex_iterator it(points.begin(), points.end(), corner), end; it != end; ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        EXPECT_TRUE(x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1)
            << x << "," << y << " outside " << left << ".." << right << " x " << top << ".."
            << bottom;
      }
    }
    EXPECT_GE(heads, 2u);
  }
}

}  // namespace
}  // namespace korva::cli
