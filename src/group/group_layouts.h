#pragma once
// The report layouts of the group module: the run and analysis headings, the cap iteration and
// its warnings, the completion lines, the cap stiffness estimation tables, the failure warnings
// of the piles and the combined group reduction factors.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::group {

// Each file's own list.
text::LayoutSpan AnalysisDriverLayouts();
text::LayoutSpan CapSolverLayouts();
text::LayoutSpan CapCompletionLayouts();
text::LayoutSpan CapEstimationLayouts();
text::LayoutSpan FailureWarningsLayouts();
text::LayoutSpan ReductionFactorsLayouts();

// All of them.
std::vector<std::string_view> GroupLayouts();

}  // namespace korva::group
