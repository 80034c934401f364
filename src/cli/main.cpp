// korva: the command-line host of the engine.
//
//   korva run INPUT [--out DIR] [--threads N]   run the analysis of an input data file
//   korva --help, korva --version

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/host_run.h"
#include "run/entry_point.h"

namespace {

constexpr const char* kUsage =
    "usage: korva run INPUT [--out DIR] [--threads N]\n"
    "       korva --help\n"
    "       korva --version\n";

constexpr const char* kHelp =
    "\n"
    "Runs the pile-group analysis of the input data file INPUT. The files of the run (output\n"
    "report, output summary, plot output, runtime log, analysis status, results data, t-z and\n"
    "q-w curves) are written to the folder DIR, named after INPUT (model.dat gives model.out,\n"
    "model.sum, ...). Without --out, DIR is the folder INPUT-out next to INPUT\n"
    "(model.dat: model-out/). The input data file is only read.\n"
    "\n"
    "The piles of a group are analysed on N threads at once (--threads N, 1 to 64); by\n"
    "default the engine takes the environment variable KORVA_THREADS, else one thread per core.\n"
    "The files of the run are the same whatever the number of threads.\n"
    "\n"
    "Progress messages and the engine's banner appear on the standard error stream while the\n"
    "run goes on; at its end the status and the files are listed.\n"
    "\n"
    "Exit status: 0 when the run reached its end, 1 when it could not run or stopped with an\n"
    "error (a one-line reason is printed), 2 for a bad command line.\n";

// A thread count of --threads: digits only, from 1 to the engine's maximum.
std::optional<int32_t> ThreadCount(const std::string& value) {
  if (value.empty() || value.size() > 3) return std::nullopt;
  int32_t n = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > korva::run::kMaxThreads) return std::nullopt;
  return n;
}

int BadUsage(const std::string& problem) {
  std::fprintf(stderr, "korva: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return BadUsage("no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::printf("%s%s", kUsage, kHelp);
    return args.size() == 1 ? 0 : BadUsage("--help takes no arguments");
  }
  if (command == "--version") {
    if (args.size() != 1) return BadUsage("--version takes no arguments");
    std::printf("korva %s\n", korva::cli::KorvaVersion());
    return 0;
  }
  if (command != "run") return BadUsage("unknown command \"" + command + "\"");

  korva::cli::RunRequest request;
  std::optional<std::string> input;
  bool out_given = false;
  bool threads_given = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::printf("%s%s", kUsage, kHelp);
      return 0;
    }
    if (a == "--threads" || a.rfind("--threads=", 0) == 0) {
      if (threads_given) return BadUsage("--threads given twice");
      threads_given = true;
      std::string value;
      if (a == "--threads") {
        if (i + 1 >= args.size()) return BadUsage("--threads needs a number of threads");
        value = args[++i];
      } else {
        value = a.substr(10);
      }
      const std::optional<int32_t> n = ThreadCount(value);
      if (!n) {
        return BadUsage("--threads takes a whole number from 1 to " +
                        std::to_string(korva::run::kMaxThreads) + ", not \"" + value + "\"");
      }
      request.threads = *n;
    } else if (a == "--out" || a.rfind("--out=", 0) == 0) {
      if (out_given) return BadUsage("--out given twice");
      out_given = true;
      if (a == "--out") {
        if (i + 1 >= args.size()) return BadUsage("--out needs a folder");
        request.out_dir = args[++i];
      } else {
        request.out_dir = a.substr(6);
      }
      if (request.out_dir.empty()) return BadUsage("--out needs a folder");
    } else if (a.size() > 1 && a[0] == '-') {
      return BadUsage("unknown option \"" + a + "\"");
    } else if (input) {
      return BadUsage("more than one input file given (\"" + *input + "\" and \"" + a + "\")");
    } else {
      input = a;
    }
  }
  if (!input || input->empty()) return BadUsage("run needs an input data file");
  request.input = *input;
  return korva::cli::RunCommand(request);
}
