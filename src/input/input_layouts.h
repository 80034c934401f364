#pragma once
// The report layouts of the input module: the reading lines of the runtime file, the input echo
// (Tables B to K) and the completion line of the preparation.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::input {

// Each file's own list.
text::LayoutSpan InputReaderLayouts();
text::LayoutSpan EchoHeadingLayouts();
text::LayoutSpan EchoLoadsLayouts();
text::LayoutSpan EchoPilesLayouts();
text::LayoutSpan EchoSoilLayouts();
text::LayoutSpan EchoCurvesLayouts();
text::LayoutSpan EchoReductionLayouts();
text::LayoutSpan PrepareLayouts();

// All of them.
std::vector<std::string_view> InputLayouts();

}  // namespace korva::input
