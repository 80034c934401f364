#pragma once
// The report layouts of the pile module: the warning of a lateral analysis that does not close
// and the apparent-failure warnings of the pile-head curves.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::pile {

// Each file's own list.
text::LayoutSpan LateralPileLayouts();
text::LayoutSpan PileHeadResponseLayouts();

// All of them.
std::vector<std::string_view> PileLayouts();

}  // namespace korva::pile
