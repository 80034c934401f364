/*
 * Builds a folder of SVG charts and an index.html page that shows them, all from one run's
 * results. WriteRunPlots first creates the folder. It then builds the page body in order: a header
 * paragraph with the title, units and engine status, the summary table, the group plan, the curve
 * charts of the plot output, and one PileChart per pile of each analysis. Every SVG goes through a
 * single PlotWriter, which shares the PlotsWritten record with WriteRunPlots: it counts the files
 * written and collects one sentence per failed file, and a chart that fails is left off the page
 * instead of stopping the run. The page itself is written last, with the same kept-file list as
 * the charts.
 */
#include "cli/run_plots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/group_plan.h"
#include "cli/host_files.h"
#include "cli/host_run.h"
#include "cli/status_reasons.h"
#include "results/node_columns.h"

namespace korva::cli {
namespace fs = std::filesystem;
namespace {

using results::Dimension;

// Curves of one kind share a chart up to this many; more go to further charts.
constexpr size_t kCurvesPerChart = 8;

std::string Short(double v) {
  if (!std::isfinite(v)) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.5g", v);
  return buf;
}

// Joins a label and its unit with a comma, for example "settlement" and "ft" give "settlement,
// ft". An empty unit label leaves the text bare, so a run without known units shows no dangling
// comma.
std::string WithUnit(const std::string& what, const std::string& unit) {
  return unit.empty() ? what : what + ", " + unit;
}

// Upper-cases only a leading ASCII lowercase letter. Any other first byte, including a multi-byte
// UTF-8 character, is kept as it is, and an empty string stays empty.
std::string Capitalised(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// An envelope's user name is never appended, even when it is set. Every other analysis with a name
// reads "Name: user name".
std::string AnalysisTitle(const results::RunAnalysis& a) {
  std::string t = Capitalised(results::AnalysisName(a.id));
  if (!a.name.empty() && !a.id.IsEnvelope()) t += ": " + a.name;
  return t;
}

// The index of the node column called `name`, or -1.
int ColumnOf(const std::vector<results::NodeColumn>& columns, const std::string& name) {
  // A linear search in which the first column with the name wins.
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Each node row becomes one point: the chosen column on the horizontal axis and the row's first
// value on the vertical (depth) axis. With column -1 the series keeps its label and colour but has
// no points, so the panel still draws and the legend still lists it. Rows too short to hold the
// column are skipped, not padded.
Series NodeSeries(const results::PileResults& pile, int column, const std::string& label,
                  const char* color) {
  Series s;
  s.label = label;
  s.color = color;
  if (column < 0) return s;
  for (const std::vector<double>& node : pile.nodes) {
    if (static_cast<size_t>(column) < node.size()) s.points.push_back({node[column], node[0]});
  }
  return s;
}

// One chart per group of at most kCurvesPerChart curves.
std::vector<Chart> CurveCharts(const std::string& title, const std::string& x_label,
                               const std::string& y_label, std::vector<Series> series) {
  // With more than eight series, each chart's title names its share. For example, 19 series give
  // three charts, titled "(1 to 8 of 19)", "(9 to 16 of 19)" and "(17 to 19 of 19)". With eight or
  // fewer the title is bare, and no series at all gives no chart.
  std::vector<Chart> charts;
  for (size_t first = 0; first < series.size(); first += kCurvesPerChart) {
    Chart c;
    const size_t last = std::min(series.size(), first + kCurvesPerChart);
    c.title = title;
    if (series.size() > kCurvesPerChart) {
      c.title += " (" + std::to_string(first + 1) + " to " + std::to_string(last) + " of " +
                 std::to_string(series.size()) + ")";
    }
    c.legend = true;
    c.panel_width = 560;
    c.panel_height = 340;
    ChartPanel p;
    p.x_label = x_label;
    p.y_label = y_label;
    for (size_t i = first; i < last; ++i) {
      // Colours restart at the first palette entry in each chart, so the up to eight curves of one
      // chart get distinct colours. `series` is taken by value, so this recolouring does not reach
      // the caller.
      series[i].color = SeriesColor(i - first);
      series[i].markers = true;
      p.series.push_back(series[i]);
    }
    c.panels.push_back(p);
    charts.push_back(c);
  }
  return charts;
}

Series HeadCurveSeries(const results::HeadCurve& curve) {
  Series s;
  s.label =
      "curve " + std::to_string(curve.number) + ", pile property " + std::to_string(curve.property);
  // Drawn with the displacement along the horizontal axis and the force up the vertical one.
  for (const auto& p : curve.points) s.points.push_back({p[1], p[0]});
  return s;
}

// What the page needs to embed one written SVG. `file` is relative to the chart folder, so the
// page's img src resolves beside index.html. Width and height stay 0 when the SVG's size could not
// be read.
struct Figure {
  std::string file;
  std::string alt;
  int width = 0, height = 0;
};

// The size an SVG of ours declares in its root element.
void SvgSize(const std::string& svg, int& width, int& height) {
  // sscanf stops at the first character that differs from the pattern. Only SVG text that begins
  // with exactly this root tag yields a size; any other text leaves both values at the 0 set just
  // above.
  width = height = 0;
  std::sscanf(svg.c_str(), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\"",
              &width, &height);
}

// Holds a reference to the caller's PlotsWritten, so that record must outlive the writer. In
// WriteRunPlots both are locals of the same call.
class PlotWriter {
 public:
  PlotWriter(const fs::path& dir, const std::vector<std::string>& kept, PlotsWritten& out)
      : dir_(dir), kept_(kept), out_(out) {}

  // Writes `svg` as `file`; the figure for the page, or nothing when it could not be written.
  std::optional<Figure> Write(const std::string& file, const std::string& svg,
                              const std::string& alt) {
    // A non-empty result from WriteHostFile is taken as the reason the write failed. The file's
    // full path is put in front of that reason to make one problem sentence.
    const std::string problem = WriteHostFile(dir_ / file, svg, kept_);
    if (!problem.empty()) {
      out_.problems.push_back((dir_ / file).string() + " " + problem);
      return std::nullopt;
    }
    // Only successful writes are counted, so `charts` can be lower than the number of charts
    // built.
    ++out_.charts;
    Figure f{file, alt, 0, 0};
    SvgSize(svg, f.width, f.height);
    return f;
  }

 private:
  fs::path dir_;
  std::vector<std::string> kept_;
  PlotsWritten& out_;
};

// The declared width and height let the browser reserve each chart's box before the image loads.
// Both file name and alt text are escaped, since either can hold quotes or angle brackets.
std::string FigureHtml(const Figure& f) {
  return "<figure class=\"chart\"><img src=\"" + XmlEscaped(f.file) + "\" width=\"" +
         std::to_string(f.width) + "\" height=\"" + std::to_string(f.height) + "\" alt=\"" +
         XmlEscaped(f.alt) + "\"></figure>\n";
}

// Column headings per degree of freedom: six in a space run and three in a plane run. Their order
// must match `unit_of` in SummaryTable, which treats index 3 and up (space) or index 2 (plane) as
// rotational.
std::vector<std::string> DofNames(bool space, bool displacement) {
  if (space) {
    return displacement ? std::vector<std::string>{"vertical X", "horizontal Y", "horizontal Z",
                                                   "rotation X", "rotation Y",   "rotation Z"}
                        : std::vector<std::string>{"vertical X", "horizontal Y", "horizontal Z",
                                                   "moment X",   "moment Y",     "moment Z"};
  }
  return displacement ? std::vector<std::string>{"vertical", "horizontal", "rotation"}
                      : std::vector<std::string>{"vertical", "horizontal", "moment"};
}

// One row per analysis. Each row links to the analysis section through AnalysisKey, the same key
// WriteRunPlots uses as that section's id, then gives name and outcome, then `dofs` load values
// and `dofs` cap-displacement values.
std::string SummaryTable(const results::RunResults& run) {
  const std::string length = results::UnitLabel(run.units, Dimension::kLength);
  const std::string force = results::UnitLabel(run.units, Dimension::kForce);
  const std::string moment = results::UnitLabel(run.units, Dimension::kMoment);
  const std::string rotation = results::UnitLabel(run.units, Dimension::kRotation);
  const size_t dofs = run.space ? 6 : 3;
  // In a plane run, for example, k = 2 of the displacement block takes the rotation unit and k = 1
  // of the load block takes the force unit. An empty unit label adds no parentheses.
  const auto unit_of = [&](size_t k, bool displacement) {
    const bool rotational = run.space ? k >= 3 : k == 2;
    const std::string u =
        displacement ? (rotational ? rotation : length) : (rotational ? moment : force);
    return u.empty() ? std::string() : " (" + u + ")";
  };
  std::string h =
      "<table class=\"summary\">\n<thead><tr><th rowspan=\"2\">Analysis</th>"
      "<th rowspan=\"2\">Name</th><th rowspan=\"2\">Outcome</th><th colspan=\"" +
      std::to_string(dofs) + "\">Load at the origin</th><th colspan=\"" + std::to_string(dofs) +
      "\">Cap displacement at the origin</th></tr>\n<tr>";
  for (bool displacement : {false, true}) {
    const std::vector<std::string> names = DofNames(run.space, displacement);
    for (size_t k = 0; k < dofs; ++k) {
      h += "<th>" + XmlEscaped(names[k] + unit_of(k, displacement)) + "</th>";
    }
  }
  h += "</tr></thead>\n<tbody>\n";
  for (const results::RunAnalysis& a : run.analyses) {
    h += "<tr><td><a href=\"#" + results::AnalysisKey(a.id) + "\">" +
         XmlEscaped(Capitalised(results::AnalysisName(a.id))) + "</a></td><td>" +
         XmlEscaped(a.name) + "</td><td class=\"outcome code" +
         std::to_string(a.outcome ? a.outcome->code : 0) + "\">" +
         XmlEscaped(a.outcome ? std::to_string(a.outcome->code) + " " + a.outcome->text
                              : "not finished") +
         "</td>";
    for (bool displacement : {false, true}) {
      for (size_t k = 0; k < dofs; ++k) {
        // A missing cap result, or a vector shorter than `dofs`, leaves empty cells, so every row
        // keeps the same number of columns as the header.
        const results::CapResults* cap = a.results.cap ? &*a.results.cap : nullptr;
        const std::vector<double>* v =
            cap ? (displacement ? &cap->displacement : &cap->load) : nullptr;
        h += "<td class=\"number\">" + (v && k < v->size() ? Short((*v)[k]) : "") + "</td>";
      }
    }
    h += "</tr>\n";
  }
  h += "</tbody>\n</table>\n";
  return h;
}

// td.outcome.code1 comes before td.outcome but still wins, because its selector names two classes
// and is the more specific.
constexpr const char* kStyle = R"(
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; margin: 24px; color: #1a1a1a;
       background: #ffffff; }
h1 { font-size: 20px; } h2 { font-size: 17px; margin-top: 28px; }
table.summary { border-collapse: collapse; font-size: 12px; }
table.summary th, table.summary td { border: 1px solid #c8c8c8; padding: 3px 6px; }
table.summary th { background: #f2f2f2; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.outcome.code1 { color: #17601a; } td.outcome { color: #9a1b1b; }
figure.chart { display: inline-block; margin: 8px 12px 8px 0; border: 1px solid #d0d0d0; }
figure.chart img { display: block; }
p.missing { color: #9a1b1b; font-weight: bold; }
ul.warnings { color: #9a5a00; }
)";

// Marks every chart that the browser could not show, and records where each chart is drawn on
// the page (its box in page pixels), so that a check of the page can look at those pixels.
constexpr const char* kScript = R"(
window.addEventListener('load', function () {
  var shown = 0, missing = 0;
  document.querySelectorAll('figure.chart img').forEach(function (img) {
    if (img.complete && img.naturalWidth > 0) {
      shown++;
      var r = img.getBoundingClientRect();
      img.setAttribute('data-box', [Math.round(r.left + window.scrollX),
        Math.round(r.top + window.scrollY), Math.round(r.width), Math.round(r.height)].join(','));
    } else {
      missing++;
      var note = document.createElement('p');
      note.className = 'missing';
      note.textContent = 'The chart ' + img.getAttribute('src') + ' cannot be shown.';
      img.parentElement.appendChild(note);
    }
  });
  document.body.setAttribute('data-charts-shown', shown);
  document.body.setAttribute('data-charts-missing', missing);
});
)";

}  // namespace

// Four panels (deflection, bending moment, shear, soil reaction), all plotted against one shared
// depth axis. The node columns are looked up by name in the layout NodeColumns gives for this
// run's space, envelope and combination flags, and a name not found there gives an empty series.
// The legend is drawn only in space runs, where each panel carries two planes.
Chart PileChart(const results::RunResults& run, const results::RunAnalysis& analysis,
                const results::PileResults& pile) {
  const std::vector<results::NodeColumn> columns =
      results::NodeColumns(run.space, analysis.id.IsEnvelope(), analysis.id.IsCombination());
  const auto unit = [&](Dimension d) { return results::UnitLabel(run.units, d); };
  Chart c;
  c.title = AnalysisTitle(analysis) + " \u2014 pile " + std::to_string(pile.pile);
  c.depth_axis = true;
  c.legend = run.space;
  struct Quantity {
    const char* title;
    const char* label;
    Dimension dimension;
    const char* plane_y;  // the columns of the two planes (a plane analysis: the one column)
    const char* plane_z;
    const char* plane;
  };
  // Bending in plane y turns about local z, so the moment and plane-y slot takes "moment_z" and
  // plane z takes "moment_y", matching the series labels below.
  const Quantity quantities[] = {
      {"Deflection", "deflection", Dimension::kLength, "deflection_y", "deflection_z",
       "deflection"},
      {"Bending moment", "bending moment", Dimension::kMoment, "moment_z", "moment_y", "moment"},
      {"Shear force", "shear force", Dimension::kForce, "shear_y", "shear_z", "shear"},
      {"Soil reaction", "soil reaction", Dimension::kForcePerLength, "soil_reaction_y",
       "soil_reaction_z", "soil_reaction"},
  };
  const std::string depth = WithUnit("depth below the pile head x", unit(Dimension::kLength));
  for (const Quantity& q : quantities) {
    ChartPanel p;
    p.title = q.title;
    p.x_label = WithUnit(q.label, unit(q.dimension));
    p.y_label = depth;
    if (run.space) {
      p.series.push_back(NodeSeries(pile, ColumnOf(columns, q.plane_y),
                                    "plane y: along local y (bending about local z)",
                                    SeriesColor(0)));
      Series z = NodeSeries(pile, ColumnOf(columns, q.plane_z),
                            "plane z: along local z (bending about local y)", SeriesColor(1));
      // The plane z curve is dashed, so the two planes differ by stroke as well as colour.
      // ChartSvg's legend draws the dash too.
      z.dashed = true;
      p.series.push_back(z);
    } else {
      p.series.push_back(NodeSeries(pile, ColumnOf(columns, q.plane), q.label, SeriesColor(0)));
    }
    c.panels.push_back(p);
  }
  return c;
}

PlotsWritten WriteRunPlots(const results::RunResults& run, const fs::path& dir,
                           const std::string& input) {
  PlotsWritten out;
  std::error_code ec;
  // Errors go into `ec` rather than throwing. The is_directory check also catches an existing path
  // that is not a folder. On failure nothing is written and `index` stays empty.
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    out.problems.push_back("cannot create the folder of the charts " + dir.string() +
                           (ec ? ": " + ec.message() : ""));
    return out;
  }
  // Worked out once and handed to every write, so no chart and not the page can replace the run's
  // input data file or another kept file.
  const std::vector<std::string> kept = KeptFiles(run.folder, input);
  PlotWriter writer(dir, kept, out);
  const auto unit = [&](Dimension d) { return results::UnitLabel(run.units, d); };
  const std::string stem = run.folder.Stem();

  std::string body;
  // A run without a title is headed by its file stem instead.
  const std::string title = run.title.empty() ? stem : run.title;
  body += "<h1>" + XmlEscaped(title) + "</h1>\n<p>Run <code>" + XmlEscaped(stem) + "</code> in " +
          XmlEscaped(run.folder.dir.string()) + " (" + (run.space ? "space" : "plane") +
          " analysis";
  if (run.units_known) {
    body += "; lengths in " + XmlEscaped(unit(Dimension::kLength)) + ", forces in " +
            XmlEscaped(unit(Dimension::kForce));
  }
  body += ").";
  if (run.engine_status) {
    body += " Status " + std::to_string(*run.engine_status) + ": " +
            XmlEscaped(StatusReason(*run.engine_status)) + ".";
  }
  body += " Drawn by korva " + std::string(KorvaVersion()) + ".</p>\n";
  if (!run.warnings.empty()) {
    body += "<ul class=\"warnings\">\n";
    for (const std::string& w : run.warnings) body += "<li>" + XmlEscaped(w) + "</li>\n";
    body += "</ul>\n";
  }
  body += "<h2>Summary</h2>\n" + SummaryTable(run);

  const std::string plan = GroupPlanSvg(run);
  // An empty plan SVG leaves out the whole section. If writing the plan fails, the heading stays
  // without a figure and the problem is recorded.
  if (!plan.empty()) {
    body += "<h2>Pile group</h2>\n";
    if (auto f = writer.Write("plan.svg", plan, "the pile group")) body += FigureHtml(*f);
  }

  // The curves of the plot output file.
  std::vector<std::pair<std::string, Chart>> curve_charts;
  // The first chart of a kind takes the bare name and later ones a number, for example
  // load-settlement.svg, load-settlement-2.svg, load-settlement-3.svg.
  const auto add_curves = [&](const std::string& file, const std::vector<Chart>& charts) {
    for (size_t i = 0; i < charts.size(); ++i) {
      curve_charts.emplace_back(file + (i == 0 ? "" : "-" + std::to_string(i + 1)) + ".svg",
                                charts[i]);
    }
  };
  {
    std::vector<Series> s;
    for (const results::HeadCurve& c : run.plot.load_settlement) s.push_back(HeadCurveSeries(c));
    add_curves("load-settlement", CurveCharts("Load-settlement curves (generated)",
                                              WithUnit("settlement", unit(Dimension::kLength)),
                                              WithUnit("axial load", unit(Dimension::kForce)), s));
  }
  {
    std::vector<Series> s;
    for (const results::HeadCurve& c : run.plot.torque_rotation) s.push_back(HeadCurveSeries(c));
    add_curves("torque-rotation", CurveCharts("Torque-rotation curves (generated)",
                                              WithUnit("rotation", unit(Dimension::kRotation)),
                                              WithUnit("torque", unit(Dimension::kMoment)), s));
  }
  std::string not_generated;
  {
    std::vector<Series> s;
    for (const results::PrintedPyCurve& c : run.plot.py_curves) {
      // A printed p-y curve with no points gets no chart. Its number is added to a comma-separated
      // list, such as "3, 7", that is shown as a sentence instead.
      if (c.points.empty()) {
        not_generated += (not_generated.empty() ? "" : ", ") + std::to_string(c.curve);
        continue;
      }
      Series ser;
      ser.label = "curve " + std::to_string(c.curve) + ", pile " + std::to_string(c.pile_group);
      // Only the first value of the depth record is shown, as the curve's depth below the ground
      // line.
      if (!c.depth_record.empty()) {
        ser.label += ", " + Short(c.depth_record[0]) +
                     (unit(Dimension::kLength).empty() ? "" : " " + unit(Dimension::kLength)) +
                     " below the ground line";
      }
      ser.points = c.points;
      s.push_back(ser);
    }
    add_curves("py-curves",
               CurveCharts("Printed p-y curves (Table N)",
                           WithUnit("y (deflection)", unit(Dimension::kLength)),
                           WithUnit("p (soil resistance)", unit(Dimension::kForcePerLength)), s));
  }
  // The section also appears when every p-y curve lacks points, so that the list of curves not
  // generated is still shown.
  if (!curve_charts.empty() || !not_generated.empty()) {
    body += "<h2>Curves</h2>\n";
    for (const auto& [file, chart] : curve_charts) {
      if (auto f = writer.Write(file, ChartSvg(chart), chart.title)) body += FigureHtml(*f);
    }
    if (!not_generated.empty()) {
      body += "<p>Printed p-y curves not generated (see Table N of the output report): " +
              not_generated + ".</p>\n";
    }
  }

  for (const results::RunAnalysis& a : run.analyses) {
    const std::string key = results::AnalysisKey(a.id);
    // This id is the anchor that the analysis links in the summary table point to.
    body += "<h2 id=\"" + key + "\">" + XmlEscaped(AnalysisTitle(a)) + "</h2>\n";
    // The sentence combines up to three parts: the outcome code and text (or that the run stopped
    // first), a note when the data file ends inside the analysis, and a note when results were
    // read but hold no piles.
    body += "<p>" +
            XmlEscaped(a.outcome ? std::to_string(a.outcome->code) + " " + a.outcome->text
                                 : "The run stopped before this analysis finished.") +
            (a.results.cut_short ? " The results data file ends inside this analysis." : "") +
            (a.has_results && a.results.piles.empty()
                 ? " The results data file holds no pile results for it."
                 : "") +
            "</p>\n";
    for (const results::PileResults& p : a.results.piles) {
      const Chart chart = PileChart(run, a, p);
      if (auto f = writer.Write(key + "-pile-" + std::to_string(p.pile) + ".svg", ChartSvg(chart),
                                chart.title)) {
        body += FigureHtml(*f);
      }
    }
  }

  // The page is put together only after every chart write, so it embeds exactly the charts that
  // were written. Style and script are inline, so the page needs no other file besides the SVGs.
  const std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>" +
      XmlEscaped("korva: " + title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n" +
      body + "<script>" + kScript + "</script>\n</body>\n</html>\n";
  // `index` is set only when the page was written, so an empty `index` tells the caller there is
  // no page to open.
  const std::string problem = WriteHostFile(dir / "index.html", page, kept);
  if (!problem.empty()) {
    out.problems.push_back((dir / "index.html").string() + " " + problem);
  } else {
    out.index = (dir / "index.html").string();
  }
  return out;
}

}  // namespace korva::cli
