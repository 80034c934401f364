#pragma once
// Text meant for the run files, kept in the order it arose, for code that must not write to the
// run files itself: one evaluation of one pile (which may run beside other evaluations) collects
// its warnings here, and the caller writes them, in pile order, where each belongs.
//
//   run::MessageLog log;
//   log.Write(run::kToReport | run::kToRuntime, "(/,/,5X,'** WARNING **  ',A)", text);
//   ...
//   log.WriteTo(run);  // in the order the messages arose

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/format.h"

namespace korva::run {

class Run;

// The files a message goes to (any combination).
enum MessageTarget : uint8_t {
  kToReport = 1,       // the output report
  kToRuntime = 2,      // the runtime file
  kToErrorStream = 4,  // the standard error stream
  kToPlot = 8,         // the plot output file
};

class MessageLog {
 public:
  struct Message {
    uint8_t targets = 0;
    bool flush_runtime = false;  // the runtime file is flushed after this message
    std::string text;
  };

  // Appends text already formatted (a record ends with its newline, as Format returns it).
  void Add(uint8_t targets, std::string text);
  // Appends the text of `layout` with `values`.
  template <class... Args>
  void Write(uint8_t targets, std::string_view layout, const Args&... values) {
    Add(targets, text::Format(layout, values...));
  }
  // The runtime file is flushed once the last message so far has been written (a milestone that
  // a host reading the runtime file during the run should see at once).
  void FlushRuntime();
  // "**** FATAL ERROR ****" and `message`, to the output report, the runtime file (flushed) and
  // the standard error stream, in the layouts of a fatal error of the run.
  void AddFatal(const std::string& message);

  // Writes every message to its files, in order, flushing the runtime file where asked.
  void WriteTo(Run& run) const;
  // Moves every message of `other` to the end of this log.
  void Append(MessageLog&& other);

  void Clear() { messages_.clear(); }
  bool Empty() const { return messages_.empty(); }
  const std::vector<Message>& Messages() const { return messages_; }
  // The text of the messages that go to `target`, in order (for tests and for the host).
  std::string TextFor(MessageTarget target) const;

 private:
  std::vector<Message> messages_;
};

}  // namespace korva::run
