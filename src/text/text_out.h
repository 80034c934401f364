#pragma once
// A text file written by a run (output report, runtime file, ...), or an in-memory buffer for
// tests. Layout output is appended exactly as the layout interpreter returns it.

#include <cstdio>
#include <string>
#include <string_view>

#include "text/format.h"

namespace korva::text {

class TextOut {
 public:
  TextOut() = default;  // in-memory until Open is called
  ~TextOut();
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  // Creates or truncates the file at `path` for writing. Returns false when it cannot be opened
  // (errno says why); a FIFO with no reader is refused rather than waited for.
  bool Open(const std::string& path);
  // Writes to an already open stream (the standard error stream) that it does not close.
  void UseStream(std::FILE* stream);
  // Closes a file opened by Open. Returns false when something written to it did not reach
  // the file (a full disk, a failed close), so that a truncated report is never taken as whole.
  bool Close();
  bool IsFile() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

  template <class... Args>
  void Write(std::string_view layout, const Args&... args) {
    Put(Format(layout, args...));
  }
  // Appends raw text (already formatted).
  void Put(std::string_view s);
  // Commits what was written to the operating system (the runtime-file flush).
  void Flush();
  // In-memory content; empty for a file (read the file back instead).
  const std::string& Text() const { return text_; }
  void ClearText() { text_.clear(); }

 private:
  std::FILE* file_ = nullptr;
  bool owns_file_ = false;
  std::string path_;
  std::string text_;
};

}  // namespace korva::text
