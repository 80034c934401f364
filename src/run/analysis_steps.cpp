#include "run/analysis_steps.h"

#include "input/input_reader.h"

namespace korva::run {

void RunAnalysisSteps(Run& run, text::FreeFormatReader& input) {
  // The whole input data file first: a run never goes on with a partly read model.
  input::ReadInputFile(run, input);
  // Analysis preparation and the analysis plug in here; until they do, a run ends after the
  // input has been read.
}

}  // namespace korva::run
