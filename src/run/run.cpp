#include "run/run.h"

#include <cstdio>

#include "text/regular_file.h"

namespace korva::run {

void Run::WriteProgress(const std::string& text) const {
  if (files.progress.empty()) return;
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
  const std::string layout = "(/,5X,'**** FATAL ERROR ****',/,5X,A)";
  output_report.Write(layout, message);
  runtime.Write(layout, message);
  runtime.Flush();
  error_stream.Write("(1X,'**** FATAL ERROR ****',/,1X,A)", message);
  status = status_code;
}

}  // namespace korva::run
