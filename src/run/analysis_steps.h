#pragma once
// What a run does after the date block: read the input data file into the project model, then
// prepare and run the analysis. The entry point calls this once, with the status word at 0.

#include "run/run.h"
#include "text/free_format.h"

namespace korva::run {

// Reads the input data file from `input` and runs the analysis on `run`. Fatal conditions
// unwind with run::StopRun or text::InputError; the entry point reports them and closes the
// files.
void RunAnalysisSteps(Run& run, text::FreeFormatReader& input);

}  // namespace korva::run
