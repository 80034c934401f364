/*
 * Opens and closes the run files as one ordered set. kOutputFiles pairs each TextOut of the Run
 * with its path in RunFiles through member pointers, so opening, the error messages and closing
 * all walk the same table in the same order. The input data file is read whole before any output
 * is opened, so an unreadable input stops the run before any output file is created or truncated.
 */
#include "run/run_files.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "text/input_error.h"
#include "text/regular_file.h"

namespace korva::run {
namespace {

// One row of the table: the stream in the Run, its path in RunFiles, its Names.dat line and the
// name used in messages.
struct OutputFile {
  text::TextOut Run::*file;
  std::string RunFiles::*path;
  int line;  // line of Names.dat
  const char* what;
};
// The run files that stay open from the start to the end of the run, in their order.
constexpr OutputFile kOutputFiles[] = {
    {&Run::output_report, &RunFiles::output_report, 6, "the output report"},
    {&Run::summary, &RunFiles::summary, 7, "the output summary file"},
    {&Run::plot, &RunFiles::plot, 8, "the plot output file"},
    {&Run::runtime, &RunFiles::runtime, 9, "the runtime file"},
    {&Run::analysis_status, &RunFiles::analysis_status, 10, "the analysis status file"},
    {&Run::results_data, &RunFiles::results_data, 11, "the results data file"},
    {&Run::load_transfer, &RunFiles::load_transfer, 13, "the load-transfer curve file"},
};

}  // namespace

text::FreeFormatReader OpenRunFiles(Run& run, const std::string& names_path) {
  const std::string& input_path = run.files.input;
  std::string reason;
  std::optional<std::string> input =
      text::ReadRegularFile(input_path, text::kMaxInputFileBytes, reason);
  if (!input) {
    throw text::InputError(kStatusInputUnreadable, "the input data file \"" + input_path +
                                                       "\" (line 5 of " + names_path +
                                                       ") cannot be read: " + reason);
  }
  for (const OutputFile& f : kOutputFiles) {
    const std::string& path = run.files.*f.path;
    // errno is cleared so that a value left by an earlier call is not given as the reason. When
    // Open fails without setting errno, the message says "cannot be created".
    errno = 0;
    if (!(run.*f.file).Open(path)) {
      const char* why = errno != 0 ? std::strerror(errno) : "cannot be created";
      throw text::InputError(kStatusRunFileUnwritable,
                             std::string(f.what) + " \"" + path + "\" (line " +
                                 std::to_string(f.line) + " of " + names_path +
                                 ") cannot be opened for writing: " + why);
    }
  }
  return text::FreeFormatReader(input_path, std::move(*input));
}

void CloseRunFiles(Run& run) {
  for (const OutputFile& f : kOutputFiles) {
    text::TextOut& file = run.*f.file;
    // IsFile is read before Close. A TextOut that is not writing to a file, such as the in-memory
    // streams of a default-constructed Run, is never reported when Close returns false.
    const bool was_file = file.IsFile();
    if (file.Close() || !was_file) continue;
    // The runtime file and the report may be the ones that failed: the standard error stream
    // is the one place sure to be seen.
    run.WriteFatalToErrorStream(std::string(f.what) + " \"" + run.files.*f.path +
                                "\" was not written completely (is the disk full?)");
    // A status already set by a fatal error is kept. The loop still goes on, so every file is
    // closed and every incomplete one is reported.
    if (run.status == kStatusOk) run.status = kStatusRunFileWriteFailed;
  }
}

}  // namespace korva::run
