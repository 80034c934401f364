#pragma once
// The `korva run` and `korva plot` commands: `run` stands in for the graphical host. It writes
// Names.dat in the output folder, calls the engine there, shows the progress while the run goes
// on, says how the run ended and where its files are, and on request writes the results as JSON
// and CSV tables and draws them as SVG charts. `plot` draws the charts of a run made earlier.

#include <array>
#include <cstdint>
#include <string>

namespace korva::cli {

// The program version, written on line 1 of Names.dat and shown by `korva --version`.
const char* KorvaVersion();

// The files the host names in Names.dat (lines 6 to 17): the input's name with these suffixes.
struct HostFile {
  int line;            // line of Names.dat
  const char* suffix;  // ".out", ...
  const char* role;    // "output report", ...
};
const std::array<HostFile, 12>& HostFiles();

// The 17 lines of Names.dat for the input at `input_path`, with output files named `stem` plus
// the suffixes above (relative to the output folder, where the engine runs).
std::string NamesFileText(const std::string& input_path, const std::string& stem);

struct RunRequest {
  std::string input;
  std::string out_dir;  // empty: "<input folder>/<input name>-out"
  // Threads for the pile evaluations (--threads, 1 to run::kMaxThreads); 0: the engine's
  // default (KORVA_THREADS when set, else one per core).
  int32_t threads = 0;
  bool json = false;   // <stem>.json and one CSV table per analysis
  bool plots = false;  // the charts and their page in plots/
  bool quiet = false;  // nothing on the standard error stream unless the run fails
};

// Runs the request; returns the exit code of the command: 0 when the engine returned status 0
// and every file asked for was written, 1 when the run could not be made, stopped with an error
// or a file could not be written (a one-line reason is printed).
int RunCommand(const RunRequest& request);

// Draws the charts of the run in `run_dir` (a folder where `korva run` ran: it holds Names.dat)
// into `run_dir`/plots. Returns the exit code: 0, or 1 with a one-line reason.
int PlotCommand(const std::string& run_dir);

}  // namespace korva::cli
