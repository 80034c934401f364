#pragma once
// The engine's one entry point. `interface_value` must be 13; the result is the status word.

#include <cstdint>
#include <cstdio>
#include <string>

#include "run/run.h"

namespace korva::run {

// ROVIDA8 as the library exports it: Names.dat from the current directory, the local clock.
// Nothing is thrown out of it.
int32_t Rovida8(int32_t interface_value);

// Where a run takes its file-name list and its date from, and where it writes what goes to the
// standard error stream (the banner and the fatal messages). Tests and the command-line host set
// them; the library uses the defaults.
struct RunOptions {
  std::string names_path = "Names.dat";
  RunDate (*clock)() = nullptr;  // nullptr: the local clock
  // The host shows the engine's messages between its own progress lines; the stream is not
  // closed by the run. nullptr keeps them in the run's memory (nothing is shown).
  std::FILE* error_stream = stderr;
};
int32_t Rovida8(int32_t interface_value, const RunOptions& options);

// One complete run on `run`, from reading the file-name list to closing the run files. Fatal
// conditions are reported and leave their code in run.status, which is returned.
int32_t ExecuteRun(Run& run, const RunOptions& options);

}  // namespace korva::run
