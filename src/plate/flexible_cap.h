#pragma once
// The flexible-cap branch of the space cap solver: a cap analysed as a plate on the piles
// instead of as a rigid body.

#include <array>
#include <cstdint>

#include "plate/pile_support.h"
#include "run/run.h"

namespace korva::plate {

// Runs the flexible cap for the analysis under way (the current control values of `run` and
// the equivalent load `load` at the cap origin, cap order). The plate files are named after the
// output report (plate/plate_files.h); none may be a file of the run.
//
// FlexibleCap = 2, model export: writes the numeric and the keyword plate model files and
// nothing else (no report line, no solution).
//
// Any other FlexibleCap (1 or more): plate solution.
//  1. The plot output file gets two list-directed records: the estimation switch of the load
//     case (EstimateCapStiffness; 0 for a combination), then the number of piles, the smallest
//     number of increments over the pile properties plus one, and the units code.
//  2. The output report and the output summary file get the COMPUTATION RESULTS and
//     "* TABLE I *" headings.
//  3. The plate model files and the plate run list are written, and the plate solver runs.
//  4. After the TABLE I heading the output report and the output summary file get a summary of
//     the plate solution: the plate report's name, the steps converged and the load level
//     reached, the final displacement of the plate node nearest the cap origin (cap order), and
//     per pile its head displacement and its force on the cap (global axes), with the sum of the
//     pile forces at the cap origin. A partial solution gets the warning of the rigid cap.
//  5. The analysis status file gets the completion line: 1 (full load), 2 (the percentage
//     reached) or 3 (no step converged).
//
// Returns 0, the status of a plate stop (kStatusPlateModelRejected, kStatusPlateZeroArea,
// kStatusPlateZeroPivot, kStatusPlateFileError; reported as "**** FATAL ERROR ****" naming the
// plate report, with the status word set), or the nonzero status a pile analysis returned.
int32_t RunFlexibleCap(run::Run& run, const std::array<double, 6>& load, PileSupport& piles);

}  // namespace korva::plate
