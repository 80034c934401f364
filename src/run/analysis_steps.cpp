#include "run/analysis_steps.h"

#include "input/input_reader.h"
#include "input/prepare.h"

namespace korva::run {

void RunAnalysisSteps(Run& run, text::FreeFormatReader& input) {
  // The whole input data file first: a run never goes on with a partly read model.
  input::ReadInputFile(run, input);
  // The working data, the input echo and the generated curves; the analysis of the load cases
  // and combinations plugs in at the end of preparation.
  input::PrepareAnalysis(run);
}

}  // namespace korva::run
