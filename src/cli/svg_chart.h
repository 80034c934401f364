#pragma once
// Line charts as SVG text, drawn by our own code: a chart is one or more panels side by side,
// each with its axes, readable tick values, axis labels with units, and a legend where several
// lines share the panels. Numbers that are not finite break a line rather than bend it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korva::cli {

// Evenly spaced tick values at "nice" steps (1, 2, 2.5 or 5 times a power of ten) covering
// [lo, hi], about `target` of them. A range of one value is widened around it.
struct Ticks {
  double lo = 0.0, hi = 1.0, step = 1.0;
  std::vector<double> values;
};
Ticks NiceTicks(double lo, double hi, int target);

// A tick value as text with just the digits its step needs: 0.25 steps give "0.25", "0.5";
// very large or small magnitudes the exponent form "2.5e-05".
std::string TickLabel(double v, double step);

// The width in pixels of `text` at `font_size`: an estimate on the wide side of the fonts a
// browser may pick for our charts (DejaVu Sans, Arial, Helvetica).
double TextWidth(std::string_view text, int font_size);

// Whether the labels of `ticks` on an axis `pixels` long stay apart: side by side on a
// horizontal axis (each label centred on its tick), one above the other on a vertical one.
bool TickLabelsFit(const Ticks& ticks, double pixels, bool horizontal, int font_size);

// NiceTicks for an axis `pixels` long: about `target` ticks, fewer when their labels would run
// into each other (small numbers like -0.0005 need more room than the step leaves).
Ticks FittingTicks(double lo, double hi, int target, double pixels, bool horizontal, int font_size);

// Text for an SVG or HTML document: & < > " ' escaped, as UTF-8 (Utf8Text).
std::string XmlEscaped(std::string_view s);

// A colour of the series palette (the lines of a chart), by index.
const char* SeriesColor(size_t index);

struct Series {
  std::string label;                          // legend text
  std::vector<std::array<double, 2>> points;  // (x, y) in data units
  std::string color;
  bool dashed = false;
  bool markers = false;
};

struct ChartPanel {
  std::string title;
  std::string x_label, y_label;  // with their units: "deflection, M"
  std::vector<Series> series;
};

struct Chart {
  std::string title;
  std::vector<ChartPanel> panels;  // side by side
  // The panels share the vertical axis (drawn downward: depth below the pile head) and only the
  // first shows its label.
  bool depth_axis = false;
  bool legend = false;  // a legend of the series of the first panel, above the panels
  int panel_width = 240, panel_height = 320;
};

std::string ChartSvg(const Chart& chart);

// The plot area of a panel: maps data to pixels and draws the axes with their ticks and labels.
class PlotFrame {
 public:
  // `left`, `top`, `width`, `height`: the plot area in pixels. `y_down`: y grows downward
  // (depth). `equal_scale`: one data unit is as long on both axes (a plan).
  PlotFrame(double left, double top, double width, double height, Ticks x, Ticks y, bool y_down,
            bool equal_scale);
  double X(double v) const;
  double Y(double v) const;
  // The axes, the grid, the tick labels and the axis labels.
  std::string Axes(const std::string& x_label, const std::string& y_label, bool show_y_label) const;
  // A polyline of the points (split where a point is not finite), with markers if asked.
  std::string Line(const Series& s) const;

 private:
  // One data unit per as many pixels on both axes.
  void SetEqualScale();

  double left_, top_, width_, height_;
  Ticks x_, y_;
  bool y_down_;
};

}  // namespace korva::cli
