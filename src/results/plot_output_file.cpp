#include "results/plot_output_file.h"

#include <cmath>

#include "results/text_fields.h"

namespace korva::results {
namespace {

constexpr std::string_view kLoadSettlement = "* LOAD-SETTLEMENT CURVES *";
constexpr std::string_view kTorqueRotation = "* TORQUE-ROTATION CURVES *";
constexpr std::string_view kPyCurves = "* GENERATED P-Y CURVES *";
// A point of a generated pile-head curve: B(10) I(5) B(11) R(15,8) B(9) R(15,8).
constexpr size_t kPointNumberFirst = 10, kPointNumberWidth = 5, kFirstValue = 26, kSecondValue = 50,
                 kValueWidth = 15;
// A printed curve announces at most this many points (the requests' capacity is 20, the default
// list 17): a larger count is not a curve heading.
constexpr double kMostPyPoints = 1000.0;

bool IsCount(const std::optional<double>& v) {
  return v && std::isfinite(*v) && *v >= 0.0 && *v == std::trunc(*v) && *v < 1.0e6;
}

class Reader {
 public:
  Reader(std::string_view text, const std::string& file) : lines_(SplitLines(text)), file_(file) {}

  PlotOutputFile Read() {
    PlotOutputFile plot;
    for (n_ = 0; n_ < lines_.size(); ++n_) {
      const std::string_view t = Trimmed(lines_[n_]);
      if (t == kLoadSettlement) {
        plot.load_settlement = HeadCurves("load-settlement");
      } else if (t == kTorqueRotation) {
        plot.torque_rotation = HeadCurves("torque-rotation");
      } else if (t == kPyCurves) {
        plot.has_py_curves = true;
        plot.py_curves = PyCurves();
      }
      // Any other line is a record of another kind (a flexible cap's).
    }
    return plot;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    ThrowFormatError(file_, n_ + 1, what, lines_[n_]);
  }

  // The next line, or nothing at the end of the file (the run stopped while writing it).
  bool Advance() {
    if (n_ + 1 >= lines_.size()) return false;
    ++n_;
    return true;
  }

  std::optional<int> CountLine(const std::string& what) {
    if (!Advance()) return std::nullopt;
    const std::optional<std::vector<double>> v = Words(lines_[n_]);
    if (!v || v->size() != 1 || !IsCount((*v)[0])) Fail(what);
    return static_cast<int>((*v)[0]);
  }

  std::vector<HeadCurve> HeadCurves(const std::string& kind) {
    std::vector<HeadCurve> curves;
    const std::optional<int> count = CountLine("the number of " + kind + " curves");
    for (int c = 0; count && c < *count; ++c) {
      if (!Advance()) break;
      // "(5X,3I5)": the running number, the property and the number of points.
      const std::optional<std::vector<double>> h = Words(lines_[n_]);
      if (!h || h->size() != 3 || !IsCount((*h)[0]) || !IsCount((*h)[1]) || !IsCount((*h)[2])) {
        Fail("the heading of " + kind + " curve " + std::to_string(c + 1) +
             " (its number, property and number of points)");
      }
      HeadCurve curve;
      curve.number = static_cast<int>((*h)[0]);
      curve.property = static_cast<int>((*h)[1]);
      const int points = static_cast<int>((*h)[2]);
      for (int i = 1; i <= points; ++i) {
        if (!Advance()) return curves;
        const std::string_view line = lines_[n_];
        const std::optional<double> number = CellAt(line, kPointNumberFirst, kPointNumberWidth);
        const std::optional<double> a = CellAt(line, kFirstValue, kValueWidth);
        const std::optional<double> b = CellAt(line, kSecondValue, kValueWidth);
        if (!number || *number != i || !a || !b ||
            !Trimmed(line.substr(std::min(line.size(), kSecondValue + kValueWidth))).empty()) {
          Fail("point " + std::to_string(i) + " of " + kind + " curve " +
               std::to_string(curve.number));
        }
        curve.points.push_back({*a, *b});
      }
      curves.push_back(std::move(curve));
    }
    return curves;
  }

  std::vector<PrintedPyCurve> PyCurves() {
    std::vector<PrintedPyCurve> curves;
    const std::optional<int> count = CountLine("the number of printed p-y curves");
    for (int c = 1; count && c <= *count; ++c) {
      if (!Advance()) break;
      // "(I5,I5,I5)": the request, its pile group and the number of points (0: not generated).
      const std::optional<std::vector<double>> h = Words(lines_[n_]);
      if (!h || h->size() != 3 || (*h)[0] != c || !IsCount((*h)[1]) || !IsCount((*h)[2]) ||
          (*h)[2] > kMostPyPoints) {
        Fail("the heading of printed p-y curve " + std::to_string(c) +
             " (its number, pile group and number of points)");
      }
      PrintedPyCurve curve;
      curve.curve = c;
      curve.pile_group = static_cast<int>((*h)[1]);
      const int points = static_cast<int>((*h)[2]);
      for (int i = 1; i <= points; ++i) {
        if (!Advance()) return curves;
        const std::optional<std::vector<double>> v = Words(lines_[n_]);
        // Every point line holds y and p; the criterion's record before them holds one value
        // (the depth below the ground line) or three (depth, width, strength).
        if (v && v->size() != 2 && i == 1 && curve.depth_record.empty() && !v->empty()) {
          curve.depth_record = *v;
          --i;
          continue;
        }
        if (!v || v->size() != 2) {
          Fail("point " + std::to_string(i) + " (y and p) of printed p-y curve " +
               std::to_string(c));
        }
        curve.points.push_back({(*v)[0], (*v)[1]});
      }
      curves.push_back(std::move(curve));
    }
    return curves;
  }

  std::vector<std::string_view> lines_;
  const std::string& file_;
  size_t n_ = 0;
};

}  // namespace

PlotOutputFile ReadPlotOutputFile(std::string_view text, const std::string& file_name) {
  return Reader(text, file_name).Read();
}

}  // namespace korva::results
