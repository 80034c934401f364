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

// The most threads a run uses.
inline constexpr int32_t kMaxThreads = 64;
// The environment variable through which a host of the shared library sets the number of threads
// (ROVIDA8 keeps its one argument): a whole number from 1 to kMaxThreads.
inline constexpr const char* kThreadsVariable = "KORVA_THREADS";

// Where a run takes its file-name list and its date from, how many threads it may use, and where
// it writes what goes to the standard error stream (the banner and the fatal messages). Tests and
// the command-line host set them; the library uses the defaults.
struct RunOptions {
  std::string names_path = "Names.dat";
  RunDate (*clock)() = nullptr;  // nullptr: the local clock
  // Threads for the pile evaluations of the group analysis, 1 to kMaxThreads (more are cut to
  // kMaxThreads). 0: as KORVA_THREADS says when it is set, else as many as the machine has cores.
  int32_t threads = 0;
  // The host shows the engine's messages between its own progress lines; the stream is not
  // closed by the run. nullptr keeps them in the run's memory (nothing is shown).
  std::FILE* error_stream = stderr;
};
int32_t Rovida8(int32_t interface_value, const RunOptions& options);

// The number of threads of a run with `options`: options.threads when set, else the value of
// KORVA_THREADS, else the machine's cores; at least 1 and at most kMaxThreads. A KORVA_THREADS
// that is not a whole number from 1 up is ignored, and `note` then says so (for the standard
// error stream); otherwise `note` is left empty.
int32_t ThreadsOfRun(const RunOptions& options, std::string& note);

// One complete run on `run`, from reading the file-name list to closing the run files. Fatal
// conditions are reported and leave their code in run.status, which is returned.
int32_t ExecuteRun(Run& run, const RunOptions& options);

}  // namespace korva::run
