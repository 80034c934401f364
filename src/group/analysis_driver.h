#pragma once
// The analysis driver: every load case and then every load combination of the run through the
// cap solver, the envelopes after the cases and after the combinations, and finally the printed
// p-y curves (Table N) when the input asks for them. Analysis preparation calls it once, with the
// p-y print code of the input saved and the run's code set to 0 for the analysis.

#include <cstdint>

#include "run/run.h"

namespace korva::group {

// Runs the analyses of the run. `saved_kpyop` is the p-y print code of the input. Fatal
// conditions unwind with run::StopRun.
void RunAnalyses(run::Run& run, int32_t saved_kpyop);

// Table N, after all analyses of a run whose input p-y print code `kpyop` is not 0 (the space
// and the plane driver alike): its title, then the requested p-y curves as the dispatch would
// form them for each pile at that point (the loading of the last analysis, the cycles the run
// carries, the reduction factors in force). A curve that its criterion cannot form leaves that
// criterion's status in the run's status word; the other curves are still printed and the run
// goes on to its end.
void WritePrintedPyCurves(run::Run& run, int32_t kpyop);

}  // namespace korva::group
