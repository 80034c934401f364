#pragma once
// Table M of a plane analysis: the section of one row (its head displacements and reactions in
// global and in local axes, and the quantities along its piles) in the output report, the results
// data file and the pile results work file, after a solved analysis (the print pass of the row)
// or in an envelope report.

#include <cstdint>
#include <span>

#include "report/envelopes.h"
#include "report/pile_values.h"
#include "report/plane_values.h"
#include "run/run.h"
#include "text/text_out.h"

namespace korva::report {

// The values of one row's section.
struct PlaneRowSection {
  int32_t row = 0;
  double h = 0.0;  // node spacing
  PlaneTopValues global, local;
  std::span<const PlaneNodeItems> nodes;  // from the head to the tip
};

// The section of one row, and records 1 to 4 of the pile results work file. The output report
// gets the head blocks when the print option in force is 1 or more and the along-pile table at
// the head and every printed node when it is 2 or more; the results data file gets the row
// whatever the print option, every node. The two forms differ in their headings and columns:
// the ordinary form is that of the print pass of an analysis, the envelope form that of an
// envelope report.
void WritePlaneRowSection(run::Run& run, const PlaneRowSection& section, TableForm form,
                          const PrintControls& controls, text::TextOut& pile_results_work);

// The print pass of one row after a solved analysis: its section in ordinary form, then, when
// the along-pile table was printed, the iteration lines ("NUMBER OF ITERATIONS IN LLP") to the
// output report and the runtime file; records 5 to 8 of the work file, and the merge into the
// envelopes of the row.
//
// At every node printed in the along-pile table, each deflection, moment, shear and soil
// reaction whose magnitude is below 1.0E-14 is replaced by +1.0E-14 once its line is written: the
// extremes and the envelopes receive the replaced values, the report and the results data file
// the values as given.
//
// Returns true when at least one node was printed (the caller then sets MinDeflection back to
// 1.0E-14).
bool WritePlanePrintPass(run::Run& run, const PlaneRowPrintInput& row,
                         const PrintControls& controls, PileEnvelopes& envelopes,
                         bool first_envelope, text::TextOut& pile_results_work);

// The column heading of the along-pile table of the output report, with or without the
// demand/capacity columns.
void WritePlaneAlongPileHeading(run::Run& run, text::TextOut& out, bool combination);

}  // namespace korva::report
