/*
 * Drives one engine run from the library entry point. Rovida8 checks the interface value, creates
 * a Run and hands it to ExecuteRun. ExecuteRun picks the thread count, reads and checks the
 * file-name list, opens the run files, writes the banners and date block, and runs the analysis.
 * It turns each caught exception into a status word before closing the files. Nothing escapes
 * Rovida8: a failure outside ExecuteRun's own handling is printed plainly to stderr.
 */
#include "run/entry_point.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "run/analysis_steps.h"
#include "run/names_file.h"
#include "run/run_date.h"
#include "run/run_files.h"
#include "run/run_header.h"
#include "text/input_error.h"

namespace korva::run {
namespace {

// The last resort when something unforeseen fails: plain text to the standard error stream,
// because the layout writer itself may be what failed.
void ReportInternalError(const char* what) {
  std::fprintf(stderr, " **** FATAL ERROR ****\n internal error in the engine: %s\n", what);
  std::fflush(stderr);
}

// The number of cores of the machine (1 when it cannot tell).
int32_t MachineCores() {
  const unsigned cores = std::thread::hardware_concurrency();
  // A machine reporting 128 cores still gets kMaxThreads, 64.
  return cores == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(cores, kMaxThreads));
}

}  // namespace

int32_t ThreadsOfRun(const RunOptions& options, std::string& note) {
  note.clear();
  if (options.threads > 0) return std::min(options.threads, kMaxThreads);
  const char* value = std::getenv(kThreadsVariable);
  // An empty variable counts as unset, not as an error, so it gives no note.
  if (value == nullptr || *value == '\0') return MachineCores();
  // A whole number, with blanks around it at most.
  const char* p = value;
  while (*p == ' ') ++p;
  long n = 0;
  bool digits = false;
  while (*p >= '0' && *p <= '9') {
    digits = true;
    // Digits stop accumulating once n passes kMaxThreads, so n stays below 650 and a long string
    // such as "99999999999" cannot overflow before the clamp.
    if (n <= kMaxThreads) n = n * 10 + (*p - '0');
    ++p;
  }
  while (*p == ' ') ++p;
  // "  8 " gives 8, while "0", "-2" and "4x" fall back to the machine's cores with a note.
  if (digits && *p == '\0' && n >= 1) return static_cast<int32_t>(std::min<long>(n, kMaxThreads));
  const int32_t cores = MachineCores();
  note = std::string(kThreadsVariable) + "=\"" + value +
         "\" is not a number of threads (a whole number from 1 up); the run uses " +
         std::to_string(cores) + (cores == 1 ? " thread" : " threads") + ", one per core";
  return cores;
}

int32_t ExecuteRun(Run& run, const RunOptions& options) {
  std::string threads_note;
  run.threads = ThreadsOfRun(options, threads_note);
  // The note is written before the file-name list is read, so it appears even when the run fails
  // later.
  if (!threads_note.empty()) run.error_stream.Put(" " + threads_note + "\n");
  try {
    run.files = ReadNamesFile(options.names_path);
    CheckInputNotOverwritten(run.files, options.names_path);
    CheckOutputsDistinct(run.files, options.names_path);
    text::FreeFormatReader input = OpenRunFiles(run, options.names_path);
    WriteStartProgress(run);
    run.date = options.clock != nullptr ? options.clock() : LocalClock();
    WriteBanner(run);
    WriteRuntimeBanner(run);
    WriteFileNameBlock(run);
    WriteDateBlock(run);
    run.status = kStatusOk;
    RunAnalysisSteps(run, input);
  } catch (const StopRun& stop) {
    // The condition wrote its own messages.
    run.status = stop.status;
  } catch (const text::InputError& error) {
    run.ReportFatal(error.Status(), error.what());
  } catch (const std::exception& error) {
    run.status = kStatusInternalError;
    // Reporting may itself throw, since the layout writer may be what failed. The plain stderr
    // fallback then runs, and status is already set above.
    try {
      run.ReportFatal(kStatusInternalError,
                      std::string("internal error in the engine: ") + error.what());
    } catch (...) {
      ReportInternalError(error.what());
    }
  }
  // Reached after success and after every caught failure alike, so the run files are always
  // closed.
  CloseRunFiles(run);
  return run.status;
}

int32_t Rovida8(int32_t interface_value, const RunOptions& options) {
  if (interface_value != 13) return kStatusWrongInterface;
  try {
    auto run = std::make_unique<Run>();
    run->error_stream.UseStream(options.error_stream);
    return ExecuteRun(*run, options);
  } catch (const std::exception& error) {
    ReportInternalError(error.what());
  } catch (...) {
    ReportInternalError("unknown failure");
  }
  return kStatusInternalError;
}

int32_t Rovida8(int32_t interface_value) { return Rovida8(interface_value, RunOptions{}); }

}  // namespace korva::run
