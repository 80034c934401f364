// korva: the command-line host of the engine.
//
//   korva run INPUT [--out DIR] [--threads N] [--json] [--plots] [--quiet]
//   korva plot RUN_DIR
//   korva --help, korva --version

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/host_run.h"
#include "run/entry_point.h"

namespace {

constexpr int kBadCommandLine = 2;

constexpr const char* kExitStatus =
    "Exit status: 0 on success; 1 when a run could not be made, stopped with an error or a file "
    "could not be written (a one-line reason is printed); 2 for a bad command line.";
constexpr const char* kRunDetails =
    "The files of the run (output report, output summary, plot output, runtime log, analysis "
    "status, results data, t-z and q-w curves) are written to the folder DIR, named after INPUT "
    "(model.dat gives model.out, model.sum, ...); without --out, DIR is the folder INPUT-out "
    "next to INPUT (model.dat: model-out/). The input data file is only read.\n\n"
    "While the run goes on, the standard error stream shows its progress (analysis k of n, "
    "step, load reached, iteration: one updating line on a terminal, a line per message "
    "otherwise) and the engine's own messages; at its end the status, the files and the outcome "
    "of every analysis are listed.\n\n"
    "Exit status: 0 when the run reached its end and every file asked for was written; 1 when "
    "it could not run, stopped with an error or a file could not be written (a one-line reason "
    "is printed); 2 for a bad command line.";
constexpr const char* kPlotDetails =
    "RUN_DIR is the output folder of a run of korva (it holds the run's Names.dat). The charts "
    "are drawn from the run's results data file, analysis status file and plot output file, and "
    "from its input data file for the units, the names of the analyses and the plan of the "
    "group. They are written to RUN_DIR/plots with index.html, which shows them all with the "
    "run's summary table.\n\n"
    "Exit status: 0 when every chart was written; 1 when the run cannot be read back or a chart "
    "could not be written (a one-line reason is printed); 2 for a bad command line.";

int BadCommandLine(const std::string& problem) {
  std::fprintf(stderr, "korva: %s\nRun 'korva --help' for the commands and their options.\n",
               problem.c_str());
  return kBadCommandLine;
}

// A folder given with --out cannot be empty.
std::string NonEmptyFolder(const std::string& s) {
  return s.empty() ? std::string("needs a folder") : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("korva " + std::string(korva::cli::KorvaVersion()) +
                   ": the analysis of pile groups (piles joined by a cap, each pile a "
                   "beam-column on nonlinear soil springs).",
               "korva");
  bool version = false;
  app.add_flag("--version", version, "Show the version and exit");
  app.set_help_flag("-h,--help", "Show this help and exit (korva COMMAND --help for a command)");
  app.require_subcommand(0, 1);
  app.footer(kExitStatus);

  korva::cli::RunRequest request;
  CLI::App* run = app.add_subcommand("run", "Run the analysis of the input data file INPUT");
  run->add_option("INPUT", request.input, "The input data file")->required();
  run->add_option("--out", request.out_dir, "The output folder (created when missing)")
      ->type_name("DIR")
      ->check(CLI::Validator(NonEmptyFolder, "", "folder"));
  run->add_option("--threads", request.threads,
                  "Threads that analyse the piles of a group at once, 1 to " +
                      std::to_string(korva::run::kMaxThreads) + "; without it the engine takes " +
                      korva::run::kThreadsVariable +
                      ", else one thread per core. The files of the run are the same whatever "
                      "the number of threads")
      ->type_name("N")
      ->check(CLI::Range(1, korva::run::kMaxThreads));
  run->add_flag("--json", request.json,
                "Also write the results as JSON (INPUT.json, described in docs/results-json.md) "
                "and the along-pile table of every analysis as CSV (INPUT-case-1.csv, ...)");
  run->add_flag("--plots", request.plots,
                "Also draw the results as SVG charts in DIR/plots, with index.html to view "
                "them all");
  run->add_flag("--quiet", request.quiet,
                "Show nothing while the run goes on and list nothing at its end; a run that "
                "fails still says why");
  run->footer(kRunDetails);

  std::string run_dir;
  CLI::App* plot = app.add_subcommand("plot", "Draw the charts of the run in RUN_DIR as SVG");
  plot->add_option("RUN_DIR", run_dir, "The output folder of the run")->required();
  plot->footer(kPlotDetails);

  // A word that names no command is kept, to be named in the message.
  app.allow_extras();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return BadCommandLine(e.what());
  }
  if (!app.remaining().empty()) {
    return BadCommandLine("unknown command \"" + app.remaining().front() + "\"");
  }
  if (version) {
    if (*run || *plot) return BadCommandLine("--version takes no command");
    std::printf("korva %s\n", korva::cli::KorvaVersion());
    return 0;
  }
  if (!*run && !*plot) return BadCommandLine("no command given");
  // A failure the host did not foresee ends with its reason and status 1, never with an abort.
  try {
    if (*run) return korva::cli::RunCommand(request);
    return korva::cli::PlotCommand(run_dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korva: internal error: %s\n", e.what());
    return 1;
  }
}
