#pragma once
// The along-pile tables of one analysis as CSV text for spreadsheets: one row per node of every
// pile, the pile number first, then x and the node values, headed by their names and units.

#include <string>

#include "results/run_results.h"

namespace korva::cli {

// "pile,x (M),deflection_y (M),...". Numbers are written so that they read back as the same
// double; a value the results data file holds as asterisks, Infinity or NaN is an empty cell.
// Empty when the analysis has no piles.
std::string AlongPileCsv(const results::RunResults& run, const results::RunAnalysis& analysis);

// The file name of an analysis's table: "pier-case-1.csv" for the run "pier".
std::string CsvFileName(const std::string& stem, const results::AnalysisId& id);

}  // namespace korva::cli
