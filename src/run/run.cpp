/*
 * Reports a run's progress and its fatal errors. ReportFatal writes one message to the output
 * report, the runtime file and the standard error stream and records the status word. Fatal then
 * adds the unwinding to the entry point.
 */
#include "run/run.h"

#include <cstdio>

#include "run/run_layouts.h"
#include "text/regular_file.h"

namespace korva::run {
namespace {

// The fatal message in the output report and the runtime file, and on the standard error stream.
constexpr std::string_view kFatalInFile = "(/,5X,'**** FATAL ERROR ****',/,5X,A)";
constexpr std::string_view kFatalOnErrorStream = "(1X,'**** FATAL ERROR ****',/,1X,A)";

// This file's layout set, handed out by RunFatalLayouts.
constexpr std::string_view kLayouts[] = {kFatalInFile, kFatalOnErrorStream};

}  // namespace

text::LayoutSpan RunFatalLayouts() { return kLayouts; }

void Run::WriteProgress(const std::string& text) const {
  if (files.progress.empty()) return;
  // The file is reopened and rewritten for each message, so it holds only the latest one. A file
  // that cannot be opened just loses that message.
  std::FILE* f = text::OpenForWriting(files.progress);
  if (f == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

void Run::Fatal(int32_t status_code, const std::string& message) {
  ReportFatal(status_code, message);
  throw StopRun{status_code};
}

void Run::ReportFatal(int32_t status_code, const std::string& message) {
  output_report.Write(kFatalInFile, message);
  runtime.Write(kFatalInFile, message);
  // The runtime file is flushed at once, so the message reaches it before the run goes on to
  // unwind.
  runtime.Flush();
  WriteFatalToErrorStream(message);
  status = status_code;
}

void Run::WriteFatalToErrorStream(const std::string& message) {
  error_stream.Write(kFatalOnErrorStream, message);
}

}  // namespace korva::run
