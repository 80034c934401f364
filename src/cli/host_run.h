#pragma once
// The `korva run` command: stands in for the graphical host. It writes Names.dat in the output
// folder, calls the engine there, shows the progress messages while the run goes on, and says
// how the run ended and where its files are.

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
  // Threads for the pile evaluations (--threads); 0: the engine's default (KORVA_THREADS when
  // set, else one per core).
  int32_t threads = 0;
};

// Runs the request; returns the exit code of the command: 0 when the engine returned status
// 0, 1 when the run could not be made or stopped with an error (a one-line reason is printed).
int RunCommand(const RunRequest& request);

}  // namespace korva::cli
