/*
 * Gathers the layout lists of the space and plane report files into one list through
 * text::JoinLayouts, in the order named on the call.
 */
#include "report/report_layouts.h"

namespace korva::report {

std::vector<std::string_view> ReportLayouts() {
  return text::JoinLayouts({CapTableLayouts(), PileSectionLayouts(), PilePrintPassLayouts(),
                            PileResultsWorkLayouts(), ExtremeTablesLayouts(),
                            EnvelopeReportLayouts(), PlaneCapTableLayouts(),
                            PlanePileSectionLayouts(), PlaneExtremeTablesLayouts()});
}

}  // namespace korva::report
