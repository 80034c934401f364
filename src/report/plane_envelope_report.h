#pragma once
// The envelope report of a plane analysis: Tables L and M restated with the minimum or the
// maximum over the analyses of the load cases or of the load combinations, in the plane layouts,
// then the plane tables of extreme values over all rows. Called by the analysis driver in the
// order of the space report (report/envelope_report.h): minimum, then maximum; load cases, then
// load combinations.

#include <cstdint>

#include "run/run.h"

namespace korva::report {

// Writes the envelope headings (as the space report), Table L in envelope form, the Table M
// heading whatever the envelope print option, every row's section in envelope form with its
// along-pile extremes (the pile results work file is opened and closed around them), and the
// plane extreme tables. `which`: 1 load cases, 2 load combinations; `kind`: 1 minimum,
// 2 maximum. When no analysis has entered the envelopes since their reset, the headings are
// followed by the warning of an empty envelope only.
void WritePlaneEnvelopeReport(run::Run& run, int32_t which, int32_t kind);

}  // namespace korva::report
