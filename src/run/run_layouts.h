#pragma once
// The report layouts of the run module: the banner, the file-name and date blocks, the first
// progress message and the fatal messages.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::run {

text::LayoutSpan RunHeaderLayouts();
text::LayoutSpan RunFatalLayouts();

std::vector<std::string_view> RunLayouts();

}  // namespace korva::run
