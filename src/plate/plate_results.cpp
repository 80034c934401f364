/*
 * Turns a plate solution into the plate report and the step results file. PlateResultants
 * evaluates shell resultants at each element's Gauss points from a displacement vector.
 * NodalResultants averages those resultants onto the nodes, weighting by inverse squared distance.
 * The Write functions print the per-step node tables, the per-element Gauss-point stresses with
 * their maxima and minima, and the nodal rows of the step results file. Every node vector is read
 * as six consecutive entries per node in degree-of-freedom order.
 */
#include "plate/plate_results.h"

#include <string>
#include <string_view>

#include "plate/plate_layouts.h"
#include "text/format.h"

namespace korva::plate {

namespace {

// The layouts of the plate report and of the plate step results file.
constexpr std::string_view kNodeRow = "(I10,6E14.6)";
constexpr std::string_view kStepLine = "('   STEP =',I5,'   TIME =',F10.4)";
constexpr std::string_view kDisplacementsTitle = "(/,' ',5X,'DISPLACEMENTS')";
constexpr std::string_view kDisplacementColumns =
    "(/,' ',5X,'NODE',5X,'X-DISP',8X,'Y-DISP',7X,'Z-DISP',8X,'XZ-ROT.',7X,'YZ-ROT.',7X,"
    "'Z-ROT')";
constexpr std::string_view kReactionsTitle = "(/,' ',5X,'REACTIONS')";
constexpr std::string_view kReactionColumns =
    "(/,' ',5X,'NODE',4X,'X-FORCE',7X,'Y-FORCE',7X,'Z-FORCE',6X,'XZ-MOMENT',6X,'YZ-MOMENT',"
    "5X,'Z-MOMENT')";
constexpr std::string_view kStressesTitle = "(/,10X,'STRESSES',/)";
constexpr std::string_view kStressColumns =
    "(/,' ','G,P.',2X,'X-COORD.',2X,'Y-COORD.',3X,'SIGMA_XX',4X,'SIGMA_YY',4X,'SIGMA_XY',3X,"
    "'X-MOMENT',4X,'Y-MOMENT',3X,'XY-MOMENT',2X,'XZ-S,FORCE',2X,'YZ-S,FORCE')";
constexpr std::string_view kGaussPointRow = "(I5,2F10.4,8E13.5)";
constexpr std::string_view kElementLine = "(/,5X,'ELEMENT NO.=',I5)";
constexpr std::string_view kExtremeColumns =
    "(' ','    ',2X,'        ',2X,'        ',3X,'SIGMA_XX',4X,'SIGMA_YY',4X,'SIGMA_XY',3X,"
    "'X-MOMENT',4X,'Y-MOMENT',3X,'XY-MOMENT',2X,'XZ-S,FORCE',2X,'YZ-S,FORCE')";
constexpr std::string_view kExtremeValues = "(10X,A6,9X,8E13.5)";
constexpr std::string_view kExtremePlaces = "(10X,A6,9X,I6,7I12)";
constexpr std::string_view kMaximaTitle = "(/,10X,'MAXIMUM STRESSES',/)";
constexpr std::string_view kMinimaTitle = "(/,10X,'MINIMUM STRESSES',/)";
constexpr std::string_view kStepDataHeading = "('STEP_DATA',/,'14')";
constexpr std::string_view kStepDataColumns =
    "('UX UY UZ ROTX ROTY ROTZ ','SXX SYY SXY MOM_X MOM_Y MOM_XY SH_XZ SH_YZ')";
constexpr std::string_view kStepDataStep = "('STEP',I8)";
constexpr std::string_view kStepDataRow = "(I5,15E12.4)";

constexpr std::string_view kLayouts[] = {
    kNodeRow,         kStepLine,        kDisplacementsTitle, kDisplacementColumns, kReactionsTitle,
    kReactionColumns, kStressesTitle,   kStressColumns,      kGaussPointRow,       kElementLine,
    kExtremeColumns,  kExtremeValues,   kExtremePlaces,      kMaximaTitle,         kMinimaTitle,
    kStepDataHeading, kStepDataColumns, kStepDataStep,       kStepDataRow};

// `node` is 0-based: node 2 reads entries 12 to 17.
std::array<double, 6> NodeValues(const Eigen::VectorXd& v, size_t node) {
  std::array<double, 6> out{};
  for (int d = 0; d < 6; ++d)
    out[static_cast<size_t>(d)] = v(6 * static_cast<Eigen::Index>(node) + d);
  return out;
}

// The row count is v.size() / 6, and rows are numbered from 1.
void WriteNodeTable(text::TextOut& report, const Eigen::VectorXd& v) {
  const text::Layout row(kNodeRow);
  const size_t nodes = static_cast<size_t>(v.size() / 6);
  for (size_t n = 0; n < nodes; ++n) report.Put(text::Format(row, n + 1, NodeValues(v, n)));
}

// An extreme resultant, with its 1-based element and Gauss point numbers.
struct Extreme {
  double value = 0.0;
  int32_t element = 0;
  int32_t point = 0;
};

}  // namespace

text::LayoutSpan PlateResultsLayouts() { return kLayouts; }

// Each element gets its Gauss-point list from its geometry, its section, the shared Gauss rule and
// its own gathered displacements.
ElementResultants PlateResultants(const PlateSystem& system, const Eigen::VectorXd& u) {
  ElementResultants out(system.Elements());
  for (size_t e = 0; e < system.Elements(); ++e) {
    out[e] = ShellResultants(system.Geometry()[e], system.Sections()[e], system.Gauss(),
                             system.Gather(e, u));
  }
  return out;
}

// Each Gauss point of an element adds to each of its eight nodes with weight 1/d², where d is the
// in-plane distance; Z is ignored. E.g. points at 0.5 and 1.0 give weights 4 and 1, and the node
// value is (4a + b) / 5.
std::vector<Resultants> NodalResultants(const PlateSystem& system, const ElementResultants& r) {
  const auto& xy = system.NodeXY();
  std::vector<Resultants> sum(xy.size(), Resultants{});
  std::vector<double> weight(xy.size(), 0.0);
  for (size_t e = 0; e < r.size(); ++e) {
    for (int a = 0; a < kNodesPerElement; ++a) {
      const auto node = static_cast<size_t>(system.ElementNodes()[e][static_cast<size_t>(a)]);
      for (const GaussResultants& g : r[e]) {
        const double dx = g.x - xy[node][0], dy = g.y - xy[node][1];
        const double w = 1.0 / (dx * dx + dy * dy);
        weight[node] += w;
        for (int k = 0; k < kResultants; ++k) sum[node][k] += w * g.values[k];
      }
    }
  }
  for (size_t n = 0; n < sum.size(); ++n) {
    // A node that no element touches keeps zero weight; it is skipped so there is no division by
    // zero, and its values stay zero.
    if (weight[n] == 0.0) continue;
    for (double& v : sum[n]) v /= weight[n];
  }
  return sum;
}

void WriteStepTables(text::TextOut& report, int32_t step, double tcur, const Eigen::VectorXd& u,
                     const Eigen::VectorXd& reactions) {
  // Each step prints its step line, then the displacement table, then the reaction table, both in
  // the same node-row layout.
  report.Write(kStepLine, step, tcur);
  report.Write(kDisplacementsTitle);
  report.Write(kDisplacementColumns);
  WriteNodeTable(report, u);
  report.Write(kReactionsTitle);
  report.Write(kReactionColumns);
  WriteNodeTable(report, reactions);
}

void WriteStressTables(text::TextOut& report, const ElementResultants& r) {
  report.Write(kStressesTitle);
  report.Write(kStressColumns);
  const text::Layout point_row(kGaussPointRow);
  std::array<Extreme, kResultants> high{}, low{};
  // `any` lets the first Gauss point seed both extremes. With no points at all, every extreme
  // stays 0 at element 0, point 0.
  bool any = false;
  for (size_t e = 0; e < r.size(); ++e) {
    report.Write(kElementLine, e + 1);
    for (size_t g = 0; g < r[e].size(); ++g) {
      const GaussResultants& p = r[e][g];
      report.Put(text::Format(point_row, g + 1, p.x, p.y, p.values));
      for (int k = 0; k < kResultants; ++k) {
        const Extreme here{p.values[k], static_cast<int32_t>(e + 1), static_cast<int32_t>(g + 1)};
        // The comparisons are strict, so on a tie the earliest element and point are kept.
        if (!any || p.values[k] > high[k].value) high[k] = here;
        if (!any || p.values[k] < low[k].value) low[k] = here;
      }
      any = true;
    }
  }
  // Prints three rows per title: the extreme values, their element numbers and their Gauss point
  // numbers, one column per resultant.
  auto write_extremes = [&](std::string_view title, const std::array<Extreme, kResultants>& x) {
    report.Write(title);
    report.Write(kExtremeColumns);
    std::array<double, kResultants> values{};
    std::array<int32_t, kResultants> elements{}, points{};
    for (int k = 0; k < kResultants; ++k) {
      values[k] = x[k].value;
      elements[k] = x[k].element;
      points[k] = x[k].point;
    }
    report.Write(kExtremeValues, "STRESS", values);
    report.Write(kExtremePlaces, "ELEM. ", elements);
    report.Write(kExtremePlaces, "IP    ", points);
  };
  write_extremes(kMaximaTitle, high);
  write_extremes(kMinimaTitle, low);
}

// The heading and column names are written only when `first` is set. Then each step writes a STEP
// line and one row per node: the node number, six displacements and its nodal resultants.
void WriteStepResults(text::TextOut& steps, bool first, int32_t step, const Eigen::VectorXd& u,
                      const std::vector<Resultants>& nodal) {
  if (first) {
    steps.Write(kStepDataHeading);
    steps.Write(kStepDataColumns);
  }
  steps.Write(kStepDataStep, step);
  const text::Layout row(kStepDataRow);
  // Rows follow nodal.size(), so u must hold six entries for each of those nodes.
  for (size_t n = 0; n < nodal.size(); ++n) {
    steps.Put(text::Format(row, n + 1, NodeValues(u, n), nodal[n]));
  }
}

}  // namespace korva::plate
