#pragma once
// The report layouts of the report module: Table L and Table M of the space and the plane
// analysis, the tables of extremes, the envelope headings, and the records of the pile results
// work file.

#include <string_view>
#include <vector>

#include "text/layout_list.h"

namespace korva::report {

// Each file's own list.
text::LayoutSpan CapTableLayouts();
text::LayoutSpan PileSectionLayouts();
text::LayoutSpan PilePrintPassLayouts();
text::LayoutSpan PileResultsWorkLayouts();
text::LayoutSpan ExtremeTablesLayouts();
text::LayoutSpan EnvelopeReportLayouts();
text::LayoutSpan PlaneCapTableLayouts();
text::LayoutSpan PlanePileSectionLayouts();
text::LayoutSpan PlaneExtremeTablesLayouts();

// All of them.
std::vector<std::string_view> ReportLayouts();

}  // namespace korva::report
