#include "run/run.h"

#include <cstdio>

#include "run/message_log.h"

namespace korva::run {

void Run::WriteProgress(const std::string& text) const {
  if (files.progress.empty()) return;
  std::FILE* f = std::fopen(files.progress.c_str(), "w");
  if (f == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

void Run::Fatal(int32_t status_code, const std::string& message) {
  ReportFatal(status_code, message);
  throw StopRun{status_code};
}

void Run::ReportFatal(int32_t status_code, const std::string& message) {
  MessageLog log;
  log.AddFatal(message);
  log.WriteTo(*this);
  status = status_code;
}

}  // namespace korva::run
