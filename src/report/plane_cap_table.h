#pragma once
// Table L of a plane analysis: the load at the cap origin (vertical load, horizontal load,
// moment) and the cap displacement (vertical, horizontal, rotation), after a solved analysis
// (ordinary form) or as the minimum or maximum envelope (envelope form).

#include <array>
#include <cstdint>

#include "report/pile_values.h"
#include "run/run.h"

namespace korva::report {

// Table L to the output report, the output summary file and the results data file; the first
// three components of `load` and `displacement` are those of the plane. The ordinary form puts
// its values 10 columns in, the envelope form 8 (and its rotation label a column nearer).
void WritePlaneCapTable(run::Run& run, const std::array<double, 6>& load,
                        const std::array<double, 6>& displacement, TableForm form);

// "NUMBER OF ITERATIONS" to the output report and "NUMBER OF GLOBAL ITERATIONS" to the runtime
// file, after Table L of a solved plane analysis.
void WritePlaneIterations(run::Run& run, int32_t iterations);

}  // namespace korva::report
