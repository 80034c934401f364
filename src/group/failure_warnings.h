#pragma once
// Piles that may fail: the warnings that the group evaluations gather for the warnings work file,
// and what the cap solvers write from them after the step loop of an analysis.
//
// While a cap solver evaluates the group reaction, a pile pushed beyond an end of its axial (or,
// in the space analysis, torsional) curve is counted and its three-line warning kept; the
// warnings of the reaction are written to the warnings work file (line 17 of Names.dat), which
// holds those of the latest reaction only. After the step loop the solver writes one warning per
// kind of failure still counted and copies the three lines of every counted pile from the work
// file into the output report and the runtime file.
//
//   StartFailureWarnings(run);          // counters and warnings switched on
//   r = SumPileReactions(run, u);       // or SumPileReactionsPlane
//   KeepFailureWarnings(run);           // switched off, written to the work file
//   ... after the step loop:
//   WriteFailureWarnings(run, errors, state);

#include <cstdint>

#include "group/cap_errors.h"
#include "run/run.h"

namespace korva::group {

// Switches the warnings on for the evaluation of the group reaction that follows, with no
// warning kept yet.
void StartFailureWarnings(run::Run& run);
// Switches them off and writes the warnings of that reaction to the warnings work file (from
// its start). Stops the run (104, 106) when the work file cannot be written.
void KeepFailureWarnings(run::Run& run);

// The warnings of piles that may fail in bearing, pull-out or torsion, for every counter of
// `errors` above 0, to the output report (the three lines) and the runtime file (the first two);
// `state` becomes kCapErrorPilesMayFail when one is written. Then three lines per counted pile,
// bearing first, then pull-out, then torsion, are copied unchanged (at most 255 characters each)
// from the start of the warnings work file to the output report and the runtime file.
void WriteFailureWarnings(run::Run& run, const CapErrors& errors, int32_t& state);

}  // namespace korva::group
