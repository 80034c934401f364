#pragma once
// The tables of extreme values over all rows of a plane analysis in the output summary file,
// read back from the plane records of the pile results work file of the same pass: the head
// displacements and reactions in global and in local axes, and the minima and maxima along the
// piles with their depths. Order, titles and tie rules are those of the space tables
// (report/extreme_tables.h); the columns are those of the plane.

#include <cstdint>

#include "run/run.h"

namespace korva::report {

// Writes the six tables for rows 1 to `number_of_rows`. `combination`: load combinations are
// reported, so the along-pile tables show the two demand/capacity columns.
void WritePlaneExtremeTables(run::Run& run, int32_t number_of_rows, bool combination);

}  // namespace korva::report
