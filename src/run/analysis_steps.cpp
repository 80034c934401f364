#include "run/analysis_steps.h"

namespace korva::run {

void RunAnalysisSteps(Run& /*run*/, text::FreeFormatReader& /*input*/) {
  // Reading the input data file and the analysis plug in here; until they do, a run ends
  // after the date block.
}

}  // namespace korva::run
