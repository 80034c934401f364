#pragma once
// The tables of extreme values over all piles in the output summary file, read back from the
// pile results work file of the same pass: the pile-top displacements and reactions in global
// and in local axes, and the minima and maxima along the piles with their depths.

#include <cstdint>

#include "run/run.h"

namespace korva::report {

// Writes the six tables for piles 1 to `number_of_piles`, each read from the start of the pile
// results work file at run.files.pile_results_work (or from memory when that path is blank).
// `combination`: load combinations are reported, so the along-pile tables show the two
// demand/capacity columns. Per column the first pile sets the minimum and the maximum; a later
// pile replaces them only with a strictly smaller or larger value, so ties keep the lower pile.
void WriteExtremeTables(run::Run& run, int32_t number_of_piles, bool combination);

}  // namespace korva::report
