#include "cli/host_run.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/analysis_summary.h"
#include "cli/status_reasons.h"
#include "run/entry_point.h"
#include "run/names_file.h"
#include "text/regular_file.h"

#ifndef KORVA_VERSION
#define KORVA_VERSION "0.1.0"
#endif

namespace korva::cli {
namespace fs = std::filesystem;
namespace {

constexpr auto kProgressPollInterval = std::chrono::milliseconds(200);
constexpr const char* kNamesFile = "Names.dat";
// The host reads back two files of the run, each only when it is a regular file and up to a
// limit far above what a run writes: the progress file holds one message of a few lines, the
// analysis status file a few lines per analysis.
constexpr size_t kMaxProgressFileBytes = size_t{64} << 10;
constexpr size_t kMaxStatusFileBytes = size_t{16} << 20;

const HostFile& FileOnLine(int line) { return HostFiles()[line - 6]; }

// A path the file-name list can carry: at most 255 characters, one line, and no trailing
// blank or tab (the engine does not take trailing blanks as part of a path).
std::string PathProblem(const std::string& path) {
  if (path.size() > run::kMaxPathLength) {
    return "is longer than " + std::to_string(run::kMaxPathLength) + " characters";
  }
  if (path.find_first_of("\r\n") != std::string::npos) return "holds a line break";
  if (!path.empty() && (path.back() == ' ' || path.back() == '\t')) {
    return "ends with a blank or a tab";
  }
  return "";
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "korva: %s\n", message.c_str());
  return 1;
}

// Shows the progress file's message when it is new and complete (every message ends its line;
// a file caught while the engine rewrites it is read again at the next poll).
void ShowProgress(const std::string& progress_path, std::string& last_shown) {
  std::string reason;
  std::optional<std::string> text =
      text::ReadRegularFile(progress_path, kMaxProgressFileBytes, reason);
  if (!text || text->empty() || text->back() != '\n' || *text == last_shown) return;
  std::string message;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t first = line.find_first_not_of(" \r");
    if (first == std::string::npos) continue;
    const size_t last = line.find_last_not_of(" \r");
    if (!message.empty()) message += ' ';
    message += line.substr(first, last + 1 - first);
  }
  if (message.empty()) return;
  last_shown = *text;
  std::fprintf(stderr, "korva: %s\n", message.c_str());
  std::fflush(stderr);
}

// The engine in a worker thread; the calling thread polls the progress file meanwhile, as a
// host would.
int32_t RunEngineWithProgress(const std::string& progress_path, int32_t threads) {
  std::atomic<bool> done{false};
  int32_t status = 0;
  run::RunOptions options;
  options.threads = threads;
  std::thread engine([&] {
    status = run::Rovida8(13, options);
    done.store(true);
  });
  std::string last_shown;
  while (!done.load()) {
    std::this_thread::sleep_for(kProgressPollInterval);
    ShowProgress(progress_path, last_shown);
  }
  engine.join();
  ShowProgress(progress_path, last_shown);
  return status;
}

void PrintOutcome(int32_t status, const fs::path& out_dir, const std::string& stem) {
  std::printf("korva: status %d: %s\n", status, StatusReason(status).c_str());
  std::printf("Files of the run in %s:\n", out_dir.string().c_str());
  for (const HostFile& f : HostFiles()) {
    if (f.line == 12 || f.line >= 14) continue;  // progress and work files
    const std::string name = stem + f.suffix;
    if (fs::exists(out_dir / name)) std::printf("  %-28s %s\n", name.c_str(), f.role);
  }
  std::string reason;
  const fs::path status_path = out_dir / (stem + FileOnLine(10).suffix);
  std::optional<std::string> status_text =
      text::ReadRegularFile(status_path.string(), kMaxStatusFileBytes, reason);
  std::error_code ec;
  if (!status_text && fs::exists(fs::symlink_status(status_path, ec))) {
    std::fprintf(stderr,
                 "korva: warning: the analysis status file %s cannot be read back (%s); the "
                 "outcomes of the analyses are not listed\n",
                 status_path.string().c_str(), reason.c_str());
  }
  const std::vector<AnalysisOutcome> outcomes =
      status_text ? ReadAnalysisOutcomes(*status_text) : std::vector<AnalysisOutcome>{};
  if (!outcomes.empty()) std::printf("Analyses:\n");
  int incomplete = 0;
  for (const AnalysisOutcome& o : outcomes) {
    std::printf("  %-22s %d %s\n", (o.analysis + ":").c_str(), o.code, o.result.c_str());
    if (o.code != 1) ++incomplete;
  }
  std::fflush(stdout);
  if (incomplete > 0) {
    std::fprintf(stderr,
                 "korva: warning: %d of %zu analyses did not complete under the full load; "
                 "see %s\n",
                 incomplete, outcomes.size(), (stem + FileOnLine(6).suffix).c_str());
  }
}

}  // namespace

const char* KorvaVersion() { return KORVA_VERSION; }

const std::array<HostFile, 12>& HostFiles() {
  static constexpr std::array<HostFile, 12> kFiles = {{
      {6, ".out", "output report"},
      {7, ".sum", "output summary"},
      {8, ".plt", "plot output"},
      {9, ".run", "runtime log"},
      {10, ".status", "analysis status"},
      {11, ".res", "results data"},
      {12, ".progress", "progress message"},
      {13, ".tz", "load-transfer (t-z, q-w) curves"},
      {14, ".cap1", "cap estimation work file 1"},
      {15, ".cap2", "cap estimation work file 2"},
      {16, ".piles", "pile results work file"},
      {17, ".warn", "warnings work file"},
  }};
  return kFiles;
}

std::string NamesFileText(const std::string& input_path, const std::string& stem) {
  std::string text;
  text += std::string(KorvaVersion()) + "\n";
  text += "korva command-line host\n";  // lines 2 to 4 are reserved for the host
  text += "reserved\n";
  text += "0\n";
  text += input_path + "\n";
  for (const HostFile& f : HostFiles()) text += stem + f.suffix + "\n";
  return text;
}

int RunCommand(const RunRequest& request) {
  std::error_code ec;
  const fs::path input = fs::absolute(request.input, ec).lexically_normal();
  if (ec || !fs::exists(input, ec)) {
    return Refuse("the input data file " + request.input + " does not exist");
  }
  if (!fs::is_regular_file(input, ec)) {
    return Refuse("the input data file " + request.input + " is not a regular file");
  }
  const std::string stem = input.stem().string();
  const fs::path out_dir = request.out_dir.empty()
                               ? input.parent_path() / (stem + "-out")
                               : fs::absolute(request.out_dir, ec).lexically_normal();
  fs::create_directories(out_dir, ec);
  if (ec || !fs::is_directory(out_dir)) {
    return Refuse("cannot create the output folder " + out_dir.string() +
                  (ec ? ": " + ec.message() : ""));
  }

  // The engine runs in the output folder: the input is named by its absolute path, or by its
  // path from there when that is too long for a line of the list.
  std::string input_line = input.string();
  if (!PathProblem(input_line).empty()) {
    const std::string relative = fs::relative(input, out_dir, ec).string();
    if (!ec && PathProblem(relative).empty()) input_line = relative;
  }
  if (const std::string problem = PathProblem(input_line); !problem.empty()) {
    return Refuse("the path of the input data file " + input.string() + " " + problem +
                  "; Names.dat cannot carry it");
  }
  if (const std::string problem = PathProblem(stem + ".progress"); !problem.empty()) {
    return Refuse("the name of the input data file " + stem + " is too long for its output files");
  }
  // Nothing the host writes in the output folder may be the input itself.
  std::vector<std::string> written = {kNamesFile};
  for (const HostFile& f : HostFiles()) written.push_back(stem + f.suffix);
  for (const std::string& name : written) {
    if (run::SameFile((out_dir / name).string(), input.string())) {
      return Refuse("the input data file " + input.string() +
                    " would be overwritten by the run's " + name +
                    "; choose another output folder with --out");
    }
  }

  {
    std::ofstream names(out_dir / kNamesFile, std::ios::binary | std::ios::trunc);
    names << NamesFileText(input_line, stem);
    names.close();
    if (!names) return Refuse("cannot write " + (out_dir / kNamesFile).string());
  }
  // A progress message left by an earlier run must not be shown as this run's.
  fs::remove(out_dir / (stem + FileOnLine(12).suffix), ec);

  const fs::path start_dir = fs::current_path(ec);
  fs::current_path(out_dir, ec);
  if (ec) return Refuse("cannot enter the output folder " + out_dir.string() + ": " + ec.message());
  const int32_t status = RunEngineWithProgress(stem + FileOnLine(12).suffix, request.threads);
  if (!start_dir.empty()) fs::current_path(start_dir, ec);

  PrintOutcome(status, out_dir, stem);
  if (status != 0) {
    std::fprintf(stderr, "korva: the run stopped with status %d: %s\n", status,
                 StatusReason(status).c_str());
    return 1;
  }
  return 0;
}

}  // namespace korva::cli
