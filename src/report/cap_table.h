#pragma once
// Table L: the load at the origin of the cap and the cap displacement, after a solved analysis
// (ordinary form) or as the minimum or maximum envelope (envelope form); and the line with the
// number of global iterations that follows it.

#include <array>
#include <cstdint>

#include "report/pile_values.h"
#include "run/run.h"

namespace korva::report {

// Table L to the output report, the output summary file and the results data file. `load` and
// `displacement` are in DOF order (X, Y, Z, then the rotations about X, Y, Z).
void WriteCapTable(run::Run& run, const std::array<double, 6>& load,
                   const std::array<double, 6>& displacement, TableForm form);

// "NUMBER OF GLOBAL ITERATIONS" to the output report and the runtime file.
void WriteGlobalIterations(run::Run& run, int32_t iterations);

}  // namespace korva::report
