#include "run/analysis_steps.h"

namespace korva::run {

void RunAnalysisSteps(Run& /*run*/, text::FreeFormatReader& /*input*/) {
  // The input reader and the analysis are not built yet: a run ends after the date block.
}

}  // namespace korva::run
