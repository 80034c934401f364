#pragma once
// The plot output file read back: the generated load-settlement and torque-rotation curves (Table
// H and Table I of the input echo) and the printed p-y curves of Table N. Other records of the
// file (the two records a flexible cap writes before its plate solution) are passed over.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::results {

// A generated pile-head curve: (axial load, settlement) or (torque, rotation) points.
struct HeadCurve {
  int number = 0;    // running number among the curves of its kind
  int property = 0;  // the pile property the curve was generated for
  std::vector<std::array<double, 2>> points;
};

// A printed p-y curve of Table N.
struct PrintedPyCurve {
  int curve = 0;  // request number
  int pile_group = 0;
  // The free-format record the soil criterion writes before the points: the depth below the
  // ground line (some criteria add the width and the strength); empty when it writes none.
  std::vector<double> depth_record;
  std::vector<std::array<double, 2>> points;  // (y, p); none when the curve was not generated
};

struct PlotOutputFile {
  std::vector<HeadCurve> load_settlement;
  std::vector<HeadCurve> torque_rotation;
  bool has_py_curves = false;  // the file holds Table N's heading
  std::vector<PrintedPyCurve> py_curves;
};

// Reads the text of a plot output file; `file_name` names it in messages. A curve whose lines
// are not those its heading announces throws FileFormatError naming the line; a file cut short
// gives the curves that are complete.
PlotOutputFile ReadPlotOutputFile(std::string_view text, const std::string& file_name);

}  // namespace korva::results
