#pragma once
// The pile results work file: per pile, in pile order, eight records that the pass printing the
// piles writes (the final print pass of an analysis, or an envelope report) and that the tables
// of extreme values over all piles read back in the same pass.
//
//   1. "(5X,I6,6X,1P,6(G12.5,2X))": pile number, the six global pile-top displacements
//   2. "(5X,I6,6X,1P,3(G12.5,2X),3(G12.5,2X),G12.5)": pile number, the six global pile-top
//      forces and the stress
//   3., 4. the same in local axes
//   5. "(1X,I8,2X,13E11.3)": pile number, the minima along the pile of the 13 node items
//   6. "(1X,4X,'x(',A2,')',3X,13(F9.2,2X))": the depths below the head of those minima
//   7., 8. the maxima and their depths
//
// A plane analysis writes the same eight records per row in its own layouts (its rows have three
// head values per set of axes and eight node quantities):
//   1. "(5X,I6,6X,1P,3(G12.5,2X))": row number, the three global head displacements
//   2. "(5X,I6,6X,1P,3(G12.5,2X),G12.5)": row number, the three global head forces and the stress
//   3., 4. the same in local axes
//   5. "(1X,I8,2X,13E12.4)": row number, the minima along the pile of the 8 node items
//   6. "(1X,4X,'x(',A2,')',3X,13(F10.4,2X))": their depths below the head
//   7., 8. the maxima and their depths
//
// The file lives at the path of line 16 of Names.dat, or in memory when that line is blank. The
// pass that writes it opens it (rewriting it from its start) and closes it; every table that
// reads it opens it and reads it from its start.
//
//   text::TextOut& work = OpenPileResultsWork(run);
//   ... WritePilePrintPass(run, pile, controls, envelopes.piles, envelopes.first, work) ...
//   ClosePileResultsWork(run);
//   WriteExtremeTables(run, number_of_piles, combination);

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "report/pile_values.h"
#include "report/plane_values.h"
#include "run/run.h"
#include "run/work_file.h"
#include "text/text_out.h"

namespace korva::report {

// Run-wide holder of the pile results work file (run.State<PileResultsWork>()).
struct PileResultsWork {
  run::WorkFile file{"pile results work file"};
};

// Opens the work file at run.files.pile_results_work for a new pass; stops the run (104) when
// it cannot be created.
text::TextOut& OpenPileResultsWork(run::Run& run);
// Ends the pass; stops the run (106) when the records did not all reach the file.
void ClosePileResultsWork(run::Run& run);

// Records 1 to 4 of one pile.
void WritePileTopRecords(text::TextOut& work, int32_t pile, const PileTopValues& global,
                         const PileTopValues& local);

// The minimum and the maximum of each node item along a pile, with the depths where they occur.
struct AlongPileExtremes {
  NodeItems min{}, min_depth{}, max{}, max_depth{};
};
// The first node sets both; a later node replaces the minimum only when strictly smaller and the
// maximum only when strictly larger, so ties keep the shallower node. Node k lies at k h.
AlongPileExtremes FindAlongPileExtremes(std::span<const NodeItems> nodes, double h);

// Records 5 to 8 of one pile from its node items (head first), nodes spaced h.
void WriteAlongPileExtremes(run::Run& run, text::TextOut& work, int32_t pile,
                            std::span<const NodeItems> nodes, double h);

// The records of a plane analysis: 1 to 4 of one row from its head values, and 5 to 8 from the
// eight node items of its pile (head first, nodes spaced h).
void WritePlaneTopRecords(text::TextOut& work, int32_t row, const PlaneTopValues& global,
                          const PlaneTopValues& local);
void WritePlaneAlongPileExtremes(run::Run& run, text::TextOut& work, int32_t row,
                                 std::span<const PlaneNodeItems> nodes, double h);

// Which layouts the records of the file have.
enum class ResultsRecordForm { kSpace, kPlane };

// The eight records of one pile as read back. The values are held in record order; the plane
// records fill the first places only: three displacements, three forces and the stress (in
// global_force[3] and local_force[3]), and eight node items.
struct PileResultsRecords {
  int32_t pile = 0;
  std::array<double, 6> global_displacement{}, local_displacement{};
  std::array<double, 7> global_force{}, local_force{};  // six forces, then the stress
  NodeItems minima{}, minima_depth{}, maxima{}, maxima_depth{};
  // The five characters "x(..)" before the depths of records 6 and 8, e.g. x(IN).
  std::string minima_depth_label, maxima_depth_label;
};

// Reads the records of `number_of_piles` piles from the start of the work file. A record that
// is missing or cannot be read (a work file changed or cut short behind the run's back) stops
// the run with status 106 and a message naming the file, the line and what was expected.
std::vector<PileResultsRecords> ReadPileResultsWork(
    run::Run& run, int32_t number_of_piles, ResultsRecordForm form = ResultsRecordForm::kSpace);

// The same from the text of the work file; `file_name` names it in messages.
std::vector<PileResultsRecords> ParsePileResultsRecords(
    run::Run& run, const std::string& text, const std::string& file_name, int32_t number_of_piles,
    ResultsRecordForm form = ResultsRecordForm::kSpace);

}  // namespace korva::report
