#pragma once
// The report layouts of the axial module: the warnings of the curve generators and the tables of
// the load-transfer curve file.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::axial {

text::LayoutSpan CurveFileLayouts();
text::LayoutSpan GeneratedCurvesLayouts();
text::LayoutSpan LoadSettlementLayouts();
text::LayoutSpan PileAxialDataLayouts();
text::LayoutSpan StrengthTableLayouts();
text::LayoutSpan TorqueRotationLayouts();

std::vector<std::string_view> AxialLayouts();

}  // namespace korva::axial
