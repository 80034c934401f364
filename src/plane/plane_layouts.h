#pragma once
// The report layouts of the plane module: the progress and iteration lines of the plane cap
// solver and its warnings.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::plane {

// Each file's own list.
text::LayoutSpan PlaneCapSolverLayouts();

// All of them.
std::vector<std::string_view> PlaneLayouts();

}  // namespace korva::plane
