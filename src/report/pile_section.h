#pragma once
// Table M: the heading of the computation on individual piles, and the section of one pile in
// it (pile-top displacements and reactions in global and local axes, and the quantities along
// the pile) in the output report, the results data file and the pile results work file.

#include <cstdint>
#include <span>

#include "report/pile_values.h"
#include "run/run.h"
#include "text/text_out.h"

namespace korva::report {

// The Table M heading of the final print pass of an analysis: to the output report and the
// output summary file unless the print option is 0 (results only at the pile cap), and to the
// results data file always.
void WriteTableMHeading(run::Run& run, int32_t print_option);
// The same heading in all three files, whatever the print option (envelope reports).
void WriteTableMHeadingEverywhere(run::Run& run);

// The values of one pile's section.
struct PileSection {
  int32_t pile = 0;
  double h = 0.0;  // node spacing
  PileTopValues global, local;
  std::span<const NodeItems> nodes;  // from the head to the tip
  // Envelope form only: the four resultants of each node, written to the results data file.
  std::span<const NodeResultants> resultants;
};

// The step between the nodes printed in the along-pile table of the output report: the print
// interval, reduced to the number of increments when it is larger. 0 when the interval is 0 or
// less: the head node alone is printed.
int32_t PrintedNodeStep(int32_t print_interval, int32_t increments);

// The section of one pile: the output report per the print option in force (nothing at 0, the
// pile-top blocks from 1, the along-pile table at the head and every printed node from 2), the
// results data file whatever the print option (every node), and records 1 to 4 of the pile
// results work file.
void WritePileSection(run::Run& run, const PileSection& section, TableForm form,
                      const PrintControls& controls, text::TextOut& pile_results_work);

// The column heading of the along-pile table in the output report, with or without the
// demand/capacity columns.
void WriteAlongPileHeading(run::Run& run, text::TextOut& out, bool combination);

}  // namespace korva::report
