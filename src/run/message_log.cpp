#include "run/message_log.h"

#include "run/run.h"

namespace korva::run {

void MessageLog::Add(uint8_t targets, std::string text) {
  messages_.push_back({targets, false, std::move(text)});
}

void MessageLog::FlushRuntime() {
  if (messages_.empty()) {
    messages_.push_back({kToRuntime, true, std::string()});
  } else {
    messages_.back().flush_runtime = true;
  }
}

void MessageLog::AddFatal(const std::string& message) {
  const char* layout = "(/,5X,'**** FATAL ERROR ****',/,5X,A)";
  Write(kToReport | kToRuntime, layout, message);
  FlushRuntime();
  Write(kToErrorStream, "(1X,'**** FATAL ERROR ****',/,1X,A)", message);
}

void MessageLog::WriteTo(Run& run) const {
  for (const Message& m : messages_) {
    if (m.targets & kToReport) run.output_report.Put(m.text);
    if (m.targets & kToRuntime) run.runtime.Put(m.text);
    if (m.targets & kToErrorStream) run.error_stream.Put(m.text);
    if (m.targets & kToPlot) run.plot.Put(m.text);
    if (m.flush_runtime) run.runtime.Flush();
  }
}

void MessageLog::Append(MessageLog&& other) {
  if (messages_.empty()) {
    messages_ = std::move(other.messages_);
  } else {
    messages_.insert(messages_.end(), std::make_move_iterator(other.messages_.begin()),
                     std::make_move_iterator(other.messages_.end()));
  }
  other.messages_.clear();
}

std::string MessageLog::TextFor(MessageTarget target) const {
  std::string out;
  for (const Message& m : messages_) {
    if (m.targets & target) out += m.text;
  }
  return out;
}

}  // namespace korva::run
