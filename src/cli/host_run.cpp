#include "cli/host_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/analysis_summary.h"
#include "cli/host_files.h"
#include "cli/progress_display.h"
#include "cli/results_csv.h"
#include "cli/results_json.h"
#include "cli/run_plots.h"
#include "cli/status_reasons.h"
#include "plate/plate_files.h"
#include "results/run_results.h"
#include "results/text_fields.h"
#include "run/entry_point.h"
#include "run/names_file.h"
#include "run/status.h"
#include "text/regular_file.h"

#ifndef KORVA_VERSION
#define KORVA_VERSION "0.1.0"
#endif

namespace korva::cli {
namespace fs = std::filesystem;
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr const char* kNamesFile = "Names.dat";
constexpr const char* kPlotsFolder = "plots";
// The progress file holds one message of a few lines.
constexpr size_t kMaxProgressFileBytes = size_t{64} << 10;
constexpr size_t kEngineTextChunk = 4096;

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

// The engine's error stream: a pipe whose read end the host drains between its progress lines,
// so that the banner and a fatal message are never written into the middle of the progress
// line. Unbuffered, so that each message arrives when the engine writes it.
class EngineStream {
 public:
  EngineStream() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    read_fd_ = fds[0];
    ::fcntl(read_fd_, F_SETFL, ::fcntl(read_fd_, F_GETFL) | O_NONBLOCK);
    ::fcntl(read_fd_, F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    write_ = ::fdopen(fds[1], "w");
    if (write_ == nullptr) {
      ::close(fds[1]);
      return;
    }
    std::setvbuf(write_, nullptr, _IONBF, 0);
  }
  ~EngineStream() {
    CloseWriting();
    if (read_fd_ >= 0) ::close(read_fd_);
  }
  EngineStream(const EngineStream&) = delete;
  EngineStream& operator=(const EngineStream&) = delete;

  // The stream the engine writes to (the standard error stream when no pipe could be made).
  std::FILE* ForEngine() const { return write_ != nullptr ? write_ : stderr; }
  void CloseWriting() {
    if (write_ != nullptr) std::fclose(write_);
    write_ = nullptr;
  }
  // What the engine has written since the last call.
  std::string Drain() {
    std::string text;
    if (read_fd_ < 0) return text;
    char buf[kEngineTextChunk];
    while (true) {
      const ssize_t n = ::read(read_fd_, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
    }
    return text;
  }

 private:
  int read_fd_ = -1;
  std::FILE* write_ = nullptr;
};

// Shows the progress file's message when it is new and complete (every message ends its line;
// a file caught while the engine rewrites it is read again at the next poll).
void ShowProgress(const std::string& progress_path, std::string& last_read,
                  ProgressDisplay& display) {
  std::string reason;
  std::optional<std::string> text =
      text::ReadRegularFile(progress_path, kMaxProgressFileBytes, reason);
  if (!text || text->empty() || text->back() != '\n' || *text == last_read) return;
  last_read = *text;
  display.Progress(DescribeProgress(*text));
}

// The engine in a worker thread; the calling thread polls the progress file and the engine's
// error stream meanwhile, as a host would.
int32_t RunEngineWithProgress(const std::string& progress_path, int32_t threads,
                              ProgressDisplay& display) {
  EngineStream engine_stream;
  run::RunOptions options;
  options.error_stream = engine_stream.ForEngine();
  options.threads = threads;
  std::atomic<bool> done{false};
  int32_t status = 0;
  std::thread engine([&] {
    status = run::Rovida8(13, options);
    done.store(true);
  });
  std::string last_read;
  while (!done.load()) {
    std::this_thread::sleep_for(kPollInterval);
    display.EngineText(engine_stream.Drain());
    ShowProgress(progress_path, last_read, display);
  }
  engine.join();
  engine_stream.CloseWriting();
  display.EngineText(engine_stream.Drain());
  ShowProgress(progress_path, last_read, display);
  display.Finish();
  return status;
}

// The files of a flexible cap's plate analysis, named by the engine after the output report
// (line 6), with their roles.
std::vector<std::pair<std::string, const char*>> PlateFileRoles(const std::string& stem) {
  const plate::PlateFiles files = plate::PlateFilesFor(stem + FileOnLine(6).suffix);
  return {{files.numeric_model, "plate model (numeric)"},
          {files.keyword_model, "plate model (keywords)"},
          {files.report, "plate report"},
          {files.step_results, "plate step results"},
          {files.iteration_log, "plate iteration log"},
          {plate::kRunListName, "plate run list"}};
}

// `run_start`: plate files older than this are left from an earlier run and not listed.
void PrintOutcome(int32_t status, const fs::path& out_dir, const std::string& stem,
                  const std::vector<std::string>& host_files, fs::file_time_type run_start) {
  std::printf("korva: status %d: %s\n", status, StatusReason(status).c_str());
  std::printf("Files of the run in %s:\n", out_dir.string().c_str());
  for (const HostFile& f : HostFiles()) {
    if (f.line == 12 || f.line >= 14) continue;  // progress and work files
    const std::string name = stem + f.suffix;
    if (fs::exists(out_dir / name)) std::printf("  %-28s %s\n", name.c_str(), f.role);
  }
  for (const auto& [name, role] : PlateFileRoles(stem)) {
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(out_dir / name, ec);
    if (!ec && written >= run_start) std::printf("  %-28s %s\n", name.c_str(), role);
  }
  for (const std::string& line : host_files) std::printf("  %s\n", line.c_str());
  std::string reason;
  const fs::path status_path = out_dir / (stem + FileOnLine(10).suffix);
  std::optional<std::string> status_text =
      text::ReadRegularFile(status_path.string(), results::kMaxStatusFileBytes, reason);
  std::error_code ec;
  if (!status_text && fs::exists(fs::symlink_status(status_path, ec))) {
    std::fprintf(stderr,
                 "korva: warning: the analysis status file %s cannot be read back (%s); the "
                 "outcomes of the analyses are not listed\n",
                 status_path.string().c_str(), reason.c_str());
  }
  std::vector<AnalysisOutcome> outcomes;
  if (status_text) {
    try {
      outcomes = ReadAnalysisOutcomes(*status_text);
    } catch (const results::FileFormatError& e) {
      std::fprintf(stderr, "korva: warning: %s; the outcomes of the analyses are not listed\n",
                   e.what());
    }
  }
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

// The results of the run as JSON and CSV tables, and its charts, as asked. Each file written is
// added to `listed` ("name  role"); returns false when one could not be written (said on the
// standard error stream).
bool WriteResultsFiles(const RunRequest& request, int32_t status, const fs::path& out_dir,
                       const std::string& input, std::vector<std::string>& listed) {
  results::RunResults run;
  try {
    run = results::ReadRunResults(results::OpenRunFolder(out_dir));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korva: the results of the run cannot be read back: %s\n", e.what());
    return false;
  }
  run.engine_status = status;
  if (!request.quiet) {
    for (const std::string& w : run.warnings)
      std::fprintf(stderr, "korva: warning: %s\n", w.c_str());
  }
  const std::string stem = run.folder.Stem();
  const std::vector<std::string> kept = KeptFiles(run.folder, input);
  bool all_written = true;
  const auto write = [&](const std::string& name, const std::string& content,
                         const std::string& role) {
    const std::string problem = WriteHostFile(out_dir / name, content, kept);
    if (!problem.empty()) {
      std::fprintf(stderr, "korva: %s %s\n", (out_dir / name).string().c_str(), problem.c_str());
      all_written = false;
      return;
    }
    char line[512];
    std::snprintf(line, sizeof line, "%-28s %s", name.c_str(), role.c_str());
    listed.push_back(line);
  };
  if (request.json) {
    write(stem + ".json", ResultsJson(run).dump(1) + "\n", "results (JSON)");
    for (const results::RunAnalysis& a : run.analyses) {
      const std::string csv = AlongPileCsv(run, a);
      if (!csv.empty()) {
        write(CsvFileName(stem, a.id), csv, "along-pile table of " + results::AnalysisName(a.id));
      }
    }
  }
  if (request.plots) {
    const PlotsWritten plots = WriteRunPlots(run, out_dir / kPlotsFolder, input);
    for (const std::string& p : plots.problems) std::fprintf(stderr, "korva: %s\n", p.c_str());
    if (!plots.problems.empty()) all_written = false;
    if (plots.charts > 0 || !plots.index.empty()) {
      char line[512];
      std::snprintf(line, sizeof line, "%-28s %d charts and their page, index.html",
                    (std::string(kPlotsFolder) + "/").c_str(), plots.charts);
      listed.push_back(line);
    }
  }
  return all_written;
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
  // Nothing the host writes in the output folder may be the input itself (the CSV tables and the
  // charts are checked again as they are written).
  std::vector<std::string> written = {kNamesFile};
  for (const HostFile& f : HostFiles()) written.push_back(stem + f.suffix);
  if (request.json) written.push_back(stem + ".json");
  for (const std::string& name : written) {
    if (run::SameFile((out_dir / name).string(), input.string())) {
      return Refuse("the input data file " + input.string() +
                    " would be overwritten by the run's " + name +
                    "; choose another output folder with --out");
    }
  }

  // Written as the host's other files are: a FIFO left in the folder is refused, not waited on.
  if (const std::string problem =
          WriteHostFile(out_dir / kNamesFile, NamesFileText(input_line, stem), {input.string()});
      !problem.empty()) {
    return Refuse("the file-name list " + (out_dir / kNamesFile).string() + " " + problem);
  }
  // A progress message left by an earlier run must not be shown as this run's.
  fs::remove(out_dir / (stem + FileOnLine(12).suffix), ec);

  // File times are kept with a coarse clock: a second's grace before the run starts.
  const fs::file_time_type run_start = fs::file_time_type::clock::now() - std::chrono::seconds(1);
  const fs::path start_dir = fs::current_path(ec);
  fs::current_path(out_dir, ec);
  if (ec) return Refuse("cannot enter the output folder " + out_dir.string() + ": " + ec.message());
  const ProgressDisplay::Mode mode = request.quiet             ? ProgressDisplay::Mode::kQuiet
                                     : ::isatty(STDERR_FILENO) ? ProgressDisplay::Mode::kTerminal
                                                               : ProgressDisplay::Mode::kLines;
  ProgressDisplay display(stderr, mode);
  const int32_t status =
      RunEngineWithProgress(stem + FileOnLine(12).suffix, request.threads, display);
  if (!start_dir.empty()) fs::current_path(start_dir, ec);

  std::vector<std::string> host_files;
  bool written_all = true;
  // A run refused before it wrote anything has no results to show.
  const bool refused =
      status >= run::kStatusNamesFileUnreadable && status <= run::kStatusNamesFileSharedOutput;
  if ((request.json || request.plots) && !refused) {
    written_all = WriteResultsFiles(request, status, out_dir, input.string(), host_files);
  }
  if (!request.quiet) PrintOutcome(status, out_dir, stem, host_files, run_start);
  if (status != 0) {
    if (request.quiet) std::fputs(display.HeldEngineText().c_str(), stderr);
    std::fprintf(stderr, "korva: the run stopped with status %d: %s\n", status,
                 StatusReason(status).c_str());
    return 1;
  }
  return written_all ? 0 : 1;
}

int PlotCommand(const std::string& run_dir) {
  std::error_code ec;
  if (!fs::is_directory(run_dir, ec))
    return Refuse("the run folder " + run_dir + " does not exist");
  results::RunResults run;
  try {
    run = results::ReadRunResults(results::OpenRunFolder(run_dir));
  } catch (const std::exception& e) {
    return Refuse(std::string("the run cannot be read back: ") + e.what());
  }
  for (const std::string& w : run.warnings) std::fprintf(stderr, "korva: warning: %s\n", w.c_str());
  const fs::path plots_dir = run.folder.dir / kPlotsFolder;
  const std::string input = run.folder.Resolve(run.folder.files.input).string();
  const PlotsWritten plots = WriteRunPlots(run, plots_dir, input);
  for (const std::string& p : plots.problems) std::fprintf(stderr, "korva: %s\n", p.c_str());
  if (!plots.index.empty()) {
    std::printf("korva: %d charts of the run in %s; open %s\n", plots.charts,
                plots_dir.string().c_str(), plots.index.c_str());
  }
  return plots.problems.empty() ? 0 : 1;
}

}  // namespace korva::cli
