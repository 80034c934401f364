#include "run/entry_point.h"

#include <cstdio>
#include <exception>
#include <memory>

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

}  // namespace

int32_t ExecuteRun(Run& run, const RunOptions& options) {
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
    try {
      run.ReportFatal(kStatusInternalError,
                      std::string("internal error in the engine: ") + error.what());
    } catch (...) {
      ReportInternalError(error.what());
    }
  }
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
