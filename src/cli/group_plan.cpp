#include "cli/group_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "cli/svg_chart.h"
#include "results/node_columns.h"

namespace korva::cli {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int kWidth = 760, kPlotSize = 520, kLeft = 80, kTop = 40;
constexpr const char* kPileColor = "#1a1a1a";
constexpr const char* kBatterColor = "#6b6b6b";
constexpr const char* kCapColor = "#7f7f7f";

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string Short(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}

struct Segment {
  double x0, y0, x1, y1;  // page axes: x to the right, y downward
};

struct PileMark {
  int number = 0;
  double x = 0.0, y = 0.0;  // the head
  double tip_x = 0.0, tip_y = 0.0;
  std::string note;  // plane: "3 piles"
};

struct LoadArrow {
  std::string label;
  double dx = 0.0, dy = 0.0;  // the load's components along the page axes
  std::string color;
};

std::string Arrow(const PlotFrame& f, double x0, double y0, double x1, double y1,
                  const std::string& color, double width) {
  const double px0 = f.X(x0), py0 = f.Y(y0), px1 = f.X(x1), py1 = f.Y(y1);
  const double len = std::hypot(px1 - px0, py1 - py0);
  std::string s = "<line x1=\"" + Num(px0) + "\" y1=\"" + Num(py0) + "\" x2=\"" + Num(px1) +
                  "\" y2=\"" + Num(py1) + "\" stroke=\"" + color + "\" stroke-width=\"" +
                  Num(width) + "\"/>\n";
  if (len > 1.0) {
    const double ux = (px1 - px0) / len, uy = (py1 - py0) / len;
    const double head = std::min(12.0, len * 0.4);
    const double ax = px1 - ux * head, ay = py1 - uy * head;
    s += "<polygon points=\"" + Num(px1) + "," + Num(py1) + " " + Num(ax - uy * head * 0.45) + "," +
         Num(ay + ux * head * 0.45) + " " + Num(ax + uy * head * 0.45) + "," +
         Num(ay - ux * head * 0.45) + "\" fill=\"" + color + "\"/>\n";
  }
  return s;
}

}  // namespace

std::string GroupPlanSvg(const results::RunResults& run) {
  if (!run.model || run.model->pile_groups.empty()) return "";
  const model::ProjectModel& m = *run.model;
  const bool plane = m.IsPlane();
  const std::string length = results::UnitLabel(run.units, results::Dimension::kLength);
  const std::string force = results::UnitLabel(run.units, results::Dimension::kForce);

  std::vector<PileMark> piles;
  double longest = 0.0;
  for (size_t i = 0; i < m.pile_groups.size(); ++i) {
    const model::PileGroup& g = m.pile_groups[i];
    const auto property = static_cast<size_t>(g.property - 1);
    const double pile_length =
        g.property >= 1 && property < m.properties.size() ? m.properties[property].length : 0.0;
    PileMark p;
    p.number = static_cast<int>(i + 1);
    if (plane) {
      // Elevation: the row's axis runs down by cos(slope) and along Y by sin(slope).
      const double slope = g.alpha * kDegree;
      p.x = g.cor_y;
      p.y = g.cor_x;
      p.tip_x = g.cor_y + pile_length * std::sin(slope);
      p.tip_y = g.cor_x + pile_length * std::cos(slope);
      if (g.npiles != 1.0) p.note = Short(g.npiles) + " piles";
    } else {
      // Plan: the pile axis leaves the head along (cos a cos b, sin a cos b) in Y and Z.
      const double a = g.alpha * kDegree, b = g.beta * kDegree;
      p.x = g.cor_y;
      p.y = g.cor_z;
      p.tip_x = g.cor_y + pile_length * std::cos(a) * std::cos(b);
      p.tip_y = g.cor_z + pile_length * std::sin(a) * std::cos(b);
    }
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!std::isfinite(p.tip_x) || !std::isfinite(p.tip_y)) {
      p.tip_x = p.x;
      p.tip_y = p.y;
    }
    // A plumb pile's cosine of 90 degrees leaves its tip a rounding error off its head: no
    // batter to draw.
    const double rounding = 1.0e-9 * std::abs(pile_length);
    if (std::abs(p.tip_x - p.x) <= rounding) p.tip_x = p.x;
    if (std::abs(p.tip_y - p.y) <= rounding) p.tip_y = p.y;
    longest = std::max(longest, std::isfinite(pile_length) ? std::abs(pile_length) : 0.0);
    piles.push_back(p);
  }
  if (piles.empty()) return "";

  // The extent of the drawing: heads, tips, the origin and the cap outline.
  double xlo = 0.0, xhi = 0.0, ylo = 0.0, yhi = 0.0;
  const auto take = [&](double x, double y) {
    xlo = std::min(xlo, x);
    xhi = std::max(xhi, x);
    ylo = std::min(ylo, y);
    yhi = std::max(yhi, y);
  };
  double head_xlo = std::numeric_limits<double>::infinity(), head_xhi = -head_xlo;
  double head_ylo = head_xlo, head_yhi = head_xhi;
  for (const PileMark& p : piles) {
    take(p.x, p.y);
    take(p.tip_x, p.tip_y);
    head_xlo = std::min(head_xlo, p.x);
    head_xhi = std::max(head_xhi, p.x);
    head_ylo = std::min(head_ylo, p.y);
    head_yhi = std::max(head_yhi, p.y);
  }
  // The cap outline: a flexible cap lies where its plate record puts it; a rigid cap's position
  // is not part of the input, so its outline is centred on the pile heads.
  std::vector<Segment> cap;
  const double cap_a = m.cap.length_yy;
  const double cap_b = plane ? m.cap.thickness_xx : m.cap.width_zz;
  if (cap_a > 0.0 && cap_b > 0.0 && std::isfinite(cap_a) && std::isfinite(cap_b)) {
    double cx = 0.5 * (head_xlo + head_xhi), cy = 0.5 * (head_ylo + head_yhi);
    double y0 = cy - cap_b / 2, y1 = cy + cap_b / 2;
    if (!plane && m.control.flexible_cap > 0) {
      cx = m.cap.plate_y;
      cy = -m.cap.plate_z;
      y0 = cy - cap_b / 2;
      y1 = cy + cap_b / 2;
    } else if (plane) {
      y0 = head_ylo - cap_b;  // the cap above the heads
      y1 = head_ylo;
    }
    const double x0 = cx - cap_a / 2, x1 = cx + cap_a / 2;
    cap = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
    take(x0, y0);
    take(x1, y1);
  }

  // The horizontal load at the origin of every load case and combination (Table L).
  std::vector<LoadArrow> loads;
  double largest = 0.0;
  for (const results::RunAnalysis& a : run.analyses) {
    if (a.id.IsEnvelope() || !a.results.cap) continue;
    const std::vector<double>& p = a.results.cap->load;
    LoadArrow arrow;
    arrow.dx = p.size() > 1 ? p[1] : 0.0;
    arrow.dy = plane || p.size() < 3 ? 0.0 : p[2];
    if (!std::isfinite(arrow.dx) || !std::isfinite(arrow.dy)) continue;
    arrow.color = SeriesColor(loads.size());
    arrow.label =
        results::AnalysisName(a.id) + ": " +
        (plane ? "H = " + Short(arrow.dx) : "Y " + Short(arrow.dx) + ", Z " + Short(arrow.dy)) +
        (force.empty() ? "" : " " + force);
    largest = std::max(largest, std::hypot(arrow.dx, arrow.dy));
    loads.push_back(arrow);
  }
  double extent = std::max(xhi - xlo, yhi - ylo);
  if (!(extent > 0.0)) {
    // Plumb piles at one point (a single pile): a square about them of a fifth of the pile
    // length, so that the heads and the load have room.
    extent = longest > 0.0 ? 0.2 * longest : 1.0;
    const double cx = 0.5 * (xlo + xhi), cy = 0.5 * (ylo + yhi);
    take(cx - extent / 2, cy - extent / 2);
    take(cx + extent / 2, cy + extent / 2);
  }
  const double arrow_length = 0.35 * extent;
  // The load arrows start at the origin: their heads must fall inside the drawing too.
  for (const LoadArrow& l : loads) {
    const double scale = largest > 0.0 ? arrow_length / largest : 0.0;
    take(l.dx * scale, l.dy * scale);
  }

  // The number of piles of each plane row, said below the drawing.
  std::string rows;
  for (const PileMark& p : piles) {
    if (p.note.empty()) continue;
    rows +=
        (rows.empty() ? "" : ", ") + std::string("row ") + std::to_string(p.number) + ": " + p.note;
  }
  const int legend_rows = static_cast<int>(loads.size()) + (rows.empty() ? 1 : 2);
  const int height = kTop + kPlotSize + 56 + legend_rows * 18;
  const double margin = 0.08 * extent;
  const PlotFrame frame(kLeft, kTop, kPlotSize, kPlotSize, NiceTicks(xlo - margin, xhi + margin, 6),
                        NiceTicks(ylo - margin, yhi + margin, 6), true, true);
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                  "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                  std::to_string(kWidth) + " " + std::to_string(height) + "\">\n";
  s += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  s += "<text x=\"12\" y=\"22\" font-size=\"14\" font-weight=\"bold\" "
       "font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">" +
       XmlEscaped(plane ? "Pile rows in elevation" : "Pile group in plan") + "</text>\n";
  const std::string unit = length.empty() ? "" : ", " + length;
  s += frame.Axes((plane ? "Y (horizontal)" : "Y") + unit,
                  (plane ? "X (downward)" : "Z (downward on the page)") + unit, true);
  for (const Segment& c : cap) {
    s += "<line x1=\"" + Num(frame.X(c.x0)) + "\" y1=\"" + Num(frame.Y(c.y0)) + "\" x2=\"" +
         Num(frame.X(c.x1)) + "\" y2=\"" + Num(frame.Y(c.y1)) + "\" stroke=\"" + kCapColor +
         "\" stroke-width=\"2\" stroke-dasharray=\"8 4\"/>\n";
  }
  // The origin, where the loads are reduced.
  s += "<circle cx=\"" + Num(frame.X(0.0)) + "\" cy=\"" + Num(frame.Y(0.0)) +
       "\" r=\"4\" fill=\"none\" stroke=\"#000000\"/>\n";
  for (const PileMark& p : piles) {
    if (std::hypot(p.tip_x - p.x, p.tip_y - p.y) > 0.0) {
      s += Arrow(frame, p.x, p.y, p.tip_x, p.tip_y, kBatterColor, 1.5);
    }
    s += "<circle cx=\"" + Num(frame.X(p.x)) + "\" cy=\"" + Num(frame.Y(p.y)) +
         "\" r=\"6\" fill=\"" + kPileColor + "\"/>\n";
    s += "<text x=\"" + Num(frame.X(p.x) + 9) + "\" y=\"" + Num(frame.Y(p.y) - 8) +
         "\" font-size=\"12\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">" +
         std::to_string(p.number) + "</text>\n";
  }
  for (const LoadArrow& l : loads) {
    const double scale = largest > 0.0 ? arrow_length / largest : 0.0;
    if (std::hypot(l.dx, l.dy) * scale <= 0.0) continue;
    s += Arrow(frame, 0.0, 0.0, l.dx * scale, l.dy * scale, l.color, 3.0);
  }
  // The legend: what the marks are, then one line per load.
  double y = kTop + kPlotSize + 62;
  const std::string key = std::string(plane ? "rows: head (dot) and axis to the tip (arrow)"
                                            : "piles: head (dot) and batter to the tip in plan "
                                              "(arrow)") +
                          (cap.empty() ? "" : "; cap outline dashed") + "; origin (ring)";
  s += "<text x=\"" + Num(kLeft) + "\" y=\"" + Num(y) +
       "\" font-size=\"12\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">" +
       XmlEscaped(key) + "</text>\n";
  if (!rows.empty()) {
    y += 18;
    s += "<text x=\"" + Num(kLeft) + "\" y=\"" + Num(y) +
         "\" font-size=\"12\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">" +
         XmlEscaped(rows) + "</text>\n";
  }
  for (const LoadArrow& l : loads) {
    y += 18;
    s += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(y - 4) + "\" x2=\"" + Num(kLeft + 28) +
         "\" y2=\"" + Num(y - 4) + "\" stroke=\"" + l.color + "\" stroke-width=\"3\"/>\n";
    s += "<text x=\"" + Num(kLeft + 36) + "\" y=\"" + Num(y) +
         "\" font-size=\"12\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">" +
         XmlEscaped("horizontal load of " + l.label) + "</text>\n";
  }
  s += "</svg>\n";
  return s;
}

}  // namespace korva::cli
