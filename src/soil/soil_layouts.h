#pragma once
// The report layouts of the soil module: the soil profile warnings, the p-y dispatch, the
// warnings and printed curves of each p-y criterion, and the table of printed p-y curves.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::soil {

// Each file's own list.
text::LayoutSpan SoilProfileLayouts();
text::LayoutSpan PyDispatchLayouts();
text::LayoutSpan CriterionProtocolLayouts();
text::LayoutSpan CriterionCommonLayouts();
text::LayoutSpan ClayCommonLayouts();
text::LayoutSpan SoftClayLayouts();
text::LayoutSpan StiffClayBelowWaterLayouts();
text::LayoutSpan StiffClayAboveWaterLayouts();
text::LayoutSpan SandLayouts();
text::LayoutSpan UserPyCurvesLayouts();
text::LayoutSpan VuggyLimestoneLayouts();
text::LayoutSpan SiltLayouts();
text::LayoutSpan ApiSandLayouts();
text::LayoutSpan WeakRockLayouts();
text::LayoutSpan LiquefiedSandLayouts();
text::LayoutSpan PrintedCurvesLayouts();

// All of them.
std::vector<std::string_view> SoilLayouts();

}  // namespace korva::soil
