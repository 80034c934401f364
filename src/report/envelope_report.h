#pragma once
// The envelope report: Tables L and M restated with the minimum or the maximum over the analyses
// of the load cases or of the load combinations, then the tables of extreme values over all
// piles. Written twice after the load cases and twice after the combinations, when the input
// asks for envelopes: minimum first, then maximum.

#include <cstdint>

#include "run/run.h"

namespace korva::report {

inline constexpr int32_t kEnvelopeOfCases = 1;
inline constexpr int32_t kEnvelopeOfCombinations = 2;
inline constexpr int32_t kMinimumEnvelope = 1;
inline constexpr int32_t kMaximumEnvelope = 2;

// Writes the envelope headings to the output report, the output summary file, the results data
// file and the analysis status file ("    1 CALCULATED AND PRINTED" in the last), Table L in
// envelope form, the Table M heading, every pile's section in envelope form with its along-pile
// extremes (the pile results work file is opened and closed around them), and the extreme
// tables. `which`: 1 load cases, 2 load combinations; `kind`: 1 minimum, 2 maximum. The print
// option and interval are the envelope settings of the cases or combinations; node counts and
// spacing come from the pile rows' properties; the values from run.State<Envelopes>().
//
// When no analysis has entered the envelopes since their reset (every analysis failed before
// its first load step converged), there is nothing to restate: the headings are followed by a
// warning to the output report and the output summary file, and the analysis status file gets
// no "CALCULATED AND PRINTED" line.
void WriteEnvelopeReport(run::Run& run, int32_t which, int32_t kind);

// The pieces shared with the envelope report of a plane analysis: the envelope headings in the
// four files, and then either "    1 CALCULATED AND PRINTED" in the analysis status file (true:
// some analysis entered the envelopes since their reset) or the warning of an empty envelope in
// the output report and the output summary file (false).
void WriteEnvelopeHeadings(run::Run& run, int32_t which, int32_t kind);
bool EnvelopeHasAnalyses(run::Run& run);

}  // namespace korva::report
