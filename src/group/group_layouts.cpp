/*
 * Gathers the report layouts of every group-module file into one list, through text::JoinLayouts.
 */
#include "group/group_layouts.h"

namespace korva::group {

std::vector<std::string_view> GroupLayouts() {
  return text::JoinLayouts({AnalysisDriverLayouts(), CapSolverLayouts(), CapCompletionLayouts(),
                            CapEstimationLayouts(), FailureWarningsLayouts(),
                            ReductionFactorsLayouts()});
}

}  // namespace korva::group
