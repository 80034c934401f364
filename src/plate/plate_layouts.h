#pragma once
// The layouts of the plate module: the flexible cap summary in the output report and the output
// summary file, the plate run list, the plate model files, and the plate report, iteration log
// and step results file of the plate solver.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::plate {

// Each file's own list.
text::LayoutSpan FlexibleCapLayouts();
text::LayoutSpan PlateFilesLayouts();
text::LayoutSpan PlateModelFilesLayouts();
text::LayoutSpan PlateSolverLayouts();
text::LayoutSpan PlateSystemLayouts();
text::LayoutSpan PlateResultsLayouts();

// All of them.
std::vector<std::string_view> PlateLayouts();

}  // namespace korva::plate
