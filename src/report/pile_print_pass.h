#pragma once
// The print pass of one pile in the final group evaluation of an analysis: everything the pile
// writes once its lateral analysis has converged at the final cap displacement.

#include "report/envelopes.h"
#include "report/pile_values.h"
#include "run/run.h"
#include "text/text_out.h"

namespace korva::report {

// Writes the pile's section of Table M (output report per the print option, results data file,
// records 1 to 4 of the pile results work file), and after the along-pile table of the output
// report the iteration line ("NUMBER OF ITERATIONS IN LLP") to the output report and the runtime
// file; then the along-pile extremes (records 5 to 8) and the merge into the pile envelopes.
//
// At every node printed in the along-pile table (print option 2 and up: the head, then every
// n-th node), each deflection, moment, shear and soil reaction whose magnitude is below 1.0E-14
// is replaced by +1.0E-14 once the line is written: the extremes and the envelopes receive the
// replaced values, the report and the results data file the values as given.
//
// Returns true when at least one node was printed in the along-pile table (the caller then sets
// MinDeflection back to 1.0E-14).
bool WritePilePrintPass(run::Run& run, const PilePrintInput& pile, const PrintControls& controls,
                        PileEnvelopes& envelopes, bool first_envelope,
                        text::TextOut& pile_results_work);

}  // namespace korva::report
