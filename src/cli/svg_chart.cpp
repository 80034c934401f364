#include "cli/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "cli/utf8_text.h"

namespace korva::cli {
namespace {

constexpr const char* kPalette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                    "#9467bd", "#8c564b", "#e377c2", "#17becf"};
constexpr const char* kAxisColor = "#333333";
constexpr const char* kGridColor = "#e3e3e3";
constexpr const char* kFont = "font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\"";
constexpr int kTitleHeight = 30;
constexpr int kLegendRow = 18;
constexpr int kPanelTitleHeight = 22;
constexpr int kLeftMargin = 72;  // tick labels and the vertical axis label
constexpr int kRightMargin = 16;
constexpr int kBottomMargin = 46;  // tick labels and the horizontal axis label
constexpr int kPanelGap = 12;
constexpr int kTickCount = 5;
constexpr int kTickFont = 11;
constexpr int kAxisLabelFont = 12;
// Room between neighbouring tick labels, and between the tick labels of the vertical axis and
// its label.
constexpr double kLabelGap = 6.0;
// Where a vertical-axis label stands left of the plot when the tick labels leave it room.
constexpr double kYLabelOffset = 56.0;
// The tick labels of the vertical axis end this far left of the plot.
constexpr double kYTickLabelOffset = 8.0;
constexpr double kSmallest = 1.0e-300;

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The step among 1, 2, 2.5, 5 times a power of ten nearest above `raw`.
double NiceStep(double raw) {
  if (!(raw > kSmallest) || !std::isfinite(raw)) return 1.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double m = raw / power;
  const double nice = m <= 1.0 ? 1.0 : m <= 2.0 ? 2.0 : m <= 2.5 ? 2.5 : m <= 5.0 ? 5.0 : 10.0;
  return nice * power;
}

// [lo, hi] made usable: finite, ordered and of some extent.
void Usable(double& lo, double& hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) {
    lo = 0.0;
    hi = 1.0;
  }
  if (hi - lo <= std::max(std::abs(lo), std::abs(hi)) * 1.0e-12) {
    const double half = lo == 0.0 ? 1.0 : std::abs(lo) * 0.1;
    lo -= half;
    hi += half;
  }
}

std::vector<double> ValuesWithin(double lo, double hi, double step) {
  std::vector<double> v;
  const double first = std::ceil(lo / step - 1.0e-9) * step;
  for (int i = 0; i < 1000; ++i) {
    double t = first + step * i;
    if (t > hi + step * 1.0e-9) break;
    if (std::abs(t) < step * 1.0e-9) t = 0.0;  // no "-0" or 1e-17 for zero
    v.push_back(t);
  }
  return v;
}

// The data range of a set of series.
void Range(const std::vector<Series>& series, size_t axis, double& lo, double& hi) {
  for (const Series& s : series) {
    for (const auto& p : s.points) {
      if (!std::isfinite(p[axis])) continue;
      lo = std::min(lo, p[axis]);
      hi = std::max(hi, p[axis]);
    }
  }
}

std::string Text(double x, double y, const std::string& text, const char* anchor, int size,
                 const std::string& extra = "") {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor +
         "\" font-size=\"" + std::to_string(size) + "\" " + kFont + extra + ">" + XmlEscaped(text) +
         "</text>\n";
}

// The widest tick label of `ticks`.
double WidestLabel(const Ticks& ticks, int font_size) {
  double widest = 0.0;
  for (double v : ticks.values) {
    widest = std::max(widest, TextWidth(TickLabel(v, ticks.step), font_size));
  }
  return widest;
}

// The room left of a plot that the vertical axis needs: its tick labels, the gap, and its label
// (rotated: the height of its letters).
double LeftRoom(const Ticks& y) {
  return std::max<double>(kLeftMargin, kYTickLabelOffset + WidestLabel(y, kTickFont) + kLabelGap +
                                           kAxisLabelFont + 4.0);
}

// The ticks of `t` taken at larger nice steps over the same range until their labels fit.
void Thinned(Ticks& t, double pixels, bool horizontal) {
  for (int i = 0; i < 60 && t.values.size() > 1 && !TickLabelsFit(t, pixels, horizontal, kTickFont);
       ++i) {
    t.step = NiceStep(t.step * (1.0 + 1.0e-6));
    t.values = ValuesWithin(t.lo, t.hi, t.step);
  }
}

}  // namespace

double TextWidth(std::string_view text, int font_size) {
  // Advance widths in ems, the larger of DejaVu Sans and Arial.
  double ems = 0.0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ems += 0.64;
    } else if (c == '.' || c == ',' || c == ' ') {
      ems += 0.32;
    } else if (c == '-') {
      ems += 0.37;
    } else if (c == '+') {
      ems += 0.84;
    } else if (c == 'e') {
      ems += 0.62;
    } else {
      ems += 0.8;
    }
  }
  return ems * font_size;
}

bool TickLabelsFit(const Ticks& ticks, double pixels, bool horizontal, int font_size) {
  if (ticks.values.size() < 2 || !(ticks.hi > ticks.lo)) return true;
  const double spacing = ticks.step / (ticks.hi - ticks.lo) * pixels;
  if (!horizontal) return spacing >= font_size + 3.0;
  double previous = TextWidth(TickLabel(ticks.values[0], ticks.step), font_size);
  for (size_t i = 1; i < ticks.values.size(); ++i) {
    const double width = TextWidth(TickLabel(ticks.values[i], ticks.step), font_size);
    if ((previous + width) / 2.0 + kLabelGap > spacing) return false;
    previous = width;
  }
  return true;
}

Ticks FittingTicks(double lo, double hi, int target, double pixels, bool horizontal,
                   int font_size) {
  Ticks t = NiceTicks(lo, hi, target);
  for (int n = target - 1; n >= 1 && !TickLabelsFit(t, pixels, horizontal, font_size); --n) {
    t = NiceTicks(lo, hi, n);
  }
  return t;
}

Ticks NiceTicks(double lo, double hi, int target) {
  Usable(lo, hi);
  Ticks t;
  t.step = NiceStep((hi - lo) / std::max(1, target));
  t.lo = std::floor(lo / t.step + 1.0e-9) * t.step;
  t.hi = std::ceil(hi / t.step - 1.0e-9) * t.step;
  if (t.hi <= t.lo) t.hi = t.lo + t.step;
  t.values = ValuesWithin(t.lo, t.hi, t.step);
  return t;
}

std::string TickLabel(double v, double step) {
  char buf[48];
  if (v == 0.0) return "0";
  const double magnitude = std::max(std::abs(v), step);
  if (magnitude >= 1.0e6 || step < 1.0e-4) {
    // Exponent form with the digits the step needs below the value's leading digit (a step of
    // 2.5 times a power of ten needs one more).
    const int value_exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int step_exponent = static_cast<int>(std::floor(std::log10(step)));
    const double step_mantissa = step / std::pow(10.0, step_exponent);
    const int step_digits = std::abs(step_mantissa - std::round(step_mantissa)) > 1e-9 ? 2 : 1;
    const int digits = std::clamp(value_exponent - step_exponent + step_digits, 1, 9);
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    // "2.50e-05" -> "2.5e-05": no trailing zeros in the mantissa.
    std::string s = buf;
    const size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + s.substr(e);
  }
  int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1.0e-9)));
  // Steps like 2.5 or 0.25 need one digit more than their power of ten.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, step);
  if (std::abs(std::strtod(buf, nullptr) - step) > step * 1.0e-6) ++decimals;
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string XmlEscaped(std::string_view text) {
  const std::string s = Utf8Text(text);
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Control characters have no place in XML text.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  return out;
}

const char* SeriesColor(size_t index) { return kPalette[index % std::size(kPalette)]; }

PlotFrame::PlotFrame(double left, double top, double width, double height, Ticks x, Ticks y,
                     bool y_down, bool equal_scale)
    : left_(left), top_(top), width_(width), height_(height), x_(x), y_(y), y_down_(y_down) {
  if (equal_scale) SetEqualScale();
  // Whatever ticks came in, their labels never run into each other.
  Thinned(x_, width_, true);
  Thinned(y_, height_, false);
}

void PlotFrame::SetEqualScale() {
  // One data unit per as many pixels on both axes: the larger extent decides, the other range
  // grows about its middle.
  const double per_pixel = std::max((x_.hi - x_.lo) / width_, (y_.hi - y_.lo) / height_);
  const double xc = 0.5 * (x_.lo + x_.hi), yc = 0.5 * (y_.lo + y_.hi);
  const double step = std::max(x_.step, y_.step);
  x_ = {xc - per_pixel * width_ / 2, xc + per_pixel * width_ / 2, step, {}};
  y_ = {yc - per_pixel * height_ / 2, yc + per_pixel * height_ / 2, step, {}};
  x_.values = ValuesWithin(x_.lo, x_.hi, step);
  y_.values = ValuesWithin(y_.lo, y_.hi, step);
}

double PlotFrame::X(double v) const { return left_ + (v - x_.lo) / (x_.hi - x_.lo) * width_; }

double PlotFrame::Y(double v) const {
  const double f = (v - y_.lo) / (y_.hi - y_.lo);
  return y_down_ ? top_ + f * height_ : top_ + (1.0 - f) * height_;
}

std::string PlotFrame::Axes(const std::string& x_label, const std::string& y_label,
                            bool show_y_label) const {
  std::string s;
  const double right = left_ + width_, bottom = top_ + height_;
  for (double v : x_.values) {
    const double px = X(v);
    s += "<line x1=\"" + Num(px) + "\" y1=\"" + Num(top_) + "\" x2=\"" + Num(px) + "\" y2=\"" +
         Num(bottom) + "\" stroke=\"" + kGridColor + "\"/>\n";
    s += "<line x1=\"" + Num(px) + "\" y1=\"" + Num(bottom) + "\" x2=\"" + Num(px) + "\" y2=\"" +
         Num(bottom + 5) + "\" stroke=\"" + kAxisColor + "\"/>\n";
    s += Text(px, bottom + 18, TickLabel(v, x_.step), "middle", kTickFont);
  }
  for (double v : y_.values) {
    const double py = Y(v);
    s += "<line x1=\"" + Num(left_) + "\" y1=\"" + Num(py) + "\" x2=\"" + Num(right) + "\" y2=\"" +
         Num(py) + "\" stroke=\"" + kGridColor + "\"/>\n";
    s += "<line x1=\"" + Num(left_ - 5) + "\" y1=\"" + Num(py) + "\" x2=\"" + Num(left_) +
         "\" y2=\"" + Num(py) + "\" stroke=\"" + kAxisColor + "\"/>\n";
    s += Text(left_ - kYTickLabelOffset, py + 4, TickLabel(v, y_.step), "end", kTickFont);
  }
  // The zero lines, darker, where they fall inside.
  if (x_.lo < 0.0 && x_.hi > 0.0) {
    s += "<line x1=\"" + Num(X(0.0)) + "\" y1=\"" + Num(top_) + "\" x2=\"" + Num(X(0.0)) +
         "\" y2=\"" + Num(bottom) + "\" stroke=\"#9a9a9a\"/>\n";
  }
  if (y_.lo < 0.0 && y_.hi > 0.0) {
    s += "<line x1=\"" + Num(left_) + "\" y1=\"" + Num(Y(0.0)) + "\" x2=\"" + Num(right) +
         "\" y2=\"" + Num(Y(0.0)) + "\" stroke=\"#9a9a9a\"/>\n";
  }
  s += "<rect x=\"" + Num(left_) + "\" y=\"" + Num(top_) + "\" width=\"" + Num(width_) +
       "\" height=\"" + Num(height_) + "\" fill=\"none\" stroke=\"" + kAxisColor + "\"/>\n";
  s += Text(left_ + width_ / 2, bottom + 38, x_label, "middle", kAxisLabelFont);
  if (show_y_label) {
    // Clear of the widest tick label (the baseline of the rotated text is its right edge,
    // less the descent).
    const double x =
        left_ -
        std::max(kYLabelOffset, kYTickLabelOffset + WidestLabel(y_, kTickFont) + kLabelGap + 4.0);
    const double y = top_ + height_ / 2;
    s += Text(x, y, y_label, "middle", kAxisLabelFont,
              " transform=\"rotate(-90 " + Num(x) + " " + Num(y) + ")\"");
  }
  return s;
}

std::string PlotFrame::Line(const Series& series) const {
  std::string s;
  std::string points;
  const auto flush = [&] {
    if (points.empty()) return;
    s += "<polyline fill=\"none\" stroke=\"" + series.color + "\" stroke-width=\"2\"" +
         (series.dashed ? " stroke-dasharray=\"6 4\"" : "") + " points=\"" + points + "\"/>\n";
    points.clear();
  };
  for (const auto& p : series.points) {
    if (!std::isfinite(p[0]) || !std::isfinite(p[1])) {
      flush();
      continue;
    }
    if (!points.empty()) points += ' ';
    points += Num(X(p[0])) + "," + Num(Y(p[1]));
  }
  flush();
  if (series.markers) {
    for (const auto& p : series.points) {
      if (!std::isfinite(p[0]) || !std::isfinite(p[1])) continue;
      s += "<circle cx=\"" + Num(X(p[0])) + "\" cy=\"" + Num(Y(p[1])) + "\" r=\"2.5\" fill=\"" +
           series.color + "\"/>\n";
    }
  }
  return s;
}

std::string ChartSvg(const Chart& chart) {
  const int panels = std::max<int>(1, static_cast<int>(chart.panels.size()));
  const std::vector<Series> no_series;
  const std::vector<Series>& legend_series =
      chart.panels.empty() ? no_series : chart.panels.front().series;
  const int legend_rows = chart.legend ? static_cast<int>(legend_series.size()) : 0;
  const int top = kTitleHeight + legend_rows * kLegendRow + (legend_rows > 0 ? 6 : 0);

  // The ticks of every panel first: the room their labels take decides the margins. A depth
  // axis is shared: its range covers every panel.
  double depth_lo = std::numeric_limits<double>::infinity(), depth_hi = -depth_lo;
  if (chart.depth_axis) {
    for (const ChartPanel& p : chart.panels) Range(p.series, 1, depth_lo, depth_hi);
  }
  std::vector<std::array<Ticks, 2>> ticks;
  double left_room = kLeftMargin;
  for (const ChartPanel& p : chart.panels) {
    double xlo = std::numeric_limits<double>::infinity(), xhi = -xlo;
    double ylo = xlo, yhi = -xlo;
    Range(p.series, 0, xlo, xhi);
    Range(p.series, 1, ylo, yhi);
    if (chart.depth_axis) {
      ylo = depth_lo;
      yhi = depth_hi;
      if (std::isfinite(ylo) && ylo >= 0.0) ylo = 0.0;  // depths from the head
    }
    ticks.push_back({FittingTicks(xlo, xhi, kTickCount, chart.panel_width, true, kTickFont),
                     FittingTicks(ylo, yhi, kTickCount + 1, chart.panel_height, false, kTickFont)});
    left_room = std::max(left_room, LeftRoom(ticks.back()[1]));
  }
  const int panel_left = static_cast<int>(std::ceil(left_room));
  const int panel_step =
      chart.panel_width + (chart.depth_axis ? kPanelGap + 34 : panel_left + kRightMargin);
  const int width =
      panel_left + panels * panel_step - (panel_step - chart.panel_width) + kRightMargin;
  const int height = top + kPanelTitleHeight + chart.panel_height + kBottomMargin;

  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                  "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                  std::to_string(width) + " " + std::to_string(height) + "\">\n";
  s += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  s += Text(12, 20, chart.title, "start", 14, " font-weight=\"bold\"");
  for (int i = 0; i < legend_rows; ++i) {
    const Series& ser = legend_series[static_cast<size_t>(i)];
    const double y = kTitleHeight + i * kLegendRow + 8;
    s += "<line x1=\"" + Num(panel_left) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(panel_left + 28) +
         "\" y2=\"" + Num(y) + "\" stroke=\"" + ser.color + "\" stroke-width=\"2\"" +
         (ser.dashed ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
    s += Text(panel_left + 36, y + 4, ser.label, "start", 12);
  }

  for (size_t i = 0; i < chart.panels.size(); ++i) {
    const ChartPanel& p = chart.panels[i];
    const double left = panel_left + static_cast<double>(i) * panel_step;
    const double plot_top = top + kPanelTitleHeight;
    const PlotFrame frame(left, plot_top, chart.panel_width, chart.panel_height, ticks[i][0],
                          ticks[i][1], chart.depth_axis, false);
    s += Text(left + chart.panel_width / 2.0, top + 15, p.title, "middle", 12,
              " font-weight=\"bold\"");
    s += frame.Axes(p.x_label, p.y_label, i == 0 || !chart.depth_axis);
    for (const Series& ser : p.series) s += frame.Line(ser);
  }
  s += "</svg>\n";
  return s;
}

}  // namespace korva::cli
