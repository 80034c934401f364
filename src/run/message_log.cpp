/*
 * Collects formatted messages with their target files, in the order they arise, and replays them
 * into a Run later. FlushRuntime marks the latest message, so WriteTo flushes the runtime file
 * right after writing that message.
 */
#include "run/message_log.h"

#include "run/run.h"
#include "run/run_layouts.h"

namespace korva::run {

void MessageLog::Add(uint8_t targets, std::string text) {
  messages_.push_back({targets, false, std::move(text)});
}

void MessageLog::FlushRuntime() {
  if (messages_.empty()) {
    // With nothing logged yet, an empty runtime-only message carries the flush mark, so the flush
    // still happens at this point.
    messages_.push_back({kToRuntime, true, std::string()});
  } else {
    messages_.back().flush_runtime = true;
  }
}

void MessageLog::AddFatal(const std::string& message) {
  // The layouts of Run::ReportFatal: in the files, then on the standard error stream.
  const text::LayoutSpan layouts = RunFatalLayouts();
  Write(kToReport | kToRuntime, layouts[0], message);
  FlushRuntime();
  Write(kToErrorStream, layouts[1], message);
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
    // Moving the whole vector avoids copying when this log is empty. The clear below leaves
    // `other` empty on both paths.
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
