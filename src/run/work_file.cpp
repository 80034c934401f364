/*
 * Implements the write, close and read-back passes of a work file. OpenForWriting binds out_ to a
 * disk file, or to memory for a blank path. ReadBack first closes any pass still open, so the text
 * it reads is complete. Each failure goes to run.Fatal with the file's description and path.
 */
#include "run/work_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "run/status.h"

namespace korva::run {
namespace {

// Gives the system's reason when the failed call set errno, else the given wording; callers zero
// errno just before the call so that a stale value is not reported.
std::string Reason(const char* fallback) { return errno != 0 ? std::strerror(errno) : fallback; }

}  // namespace

text::TextOut& WorkFile::OpenForWriting(Run& run, const std::string& path) {
  if (open_) Close(run);
  path_ = path;
  if (path_.empty()) {
    out_.UseStream(nullptr);  // in memory, emptied
    open_ = true;
    return out_;
  }
  errno = 0;
  if (!out_.Open(path_)) {
    const std::string why = Reason("cannot be created");
    out_.UseStream(nullptr);  // nothing may go to memory in place of the file
    run.Fatal(kStatusRunFileUnwritable,
              "the " + description_ + " \"" + path_ + "\" cannot be opened for writing: " + why);
  }
  open_ = true;
  return out_;
}

void WorkFile::Close(Run& run) {
  if (!open_) return;
  // Cleared before the check, so a later Close after a write failure does nothing.
  open_ = false;
  // A memory work file has nothing to close; its text stays in out_ for ReadBack.
  if (path_.empty()) return;
  if (!out_.Close()) {
    run.Fatal(kStatusRunFileWriteFailed, "the " + description_ + " \"" + path_ +
                                             "\" was not written completely (is the disk full?)");
  }
}

std::string WorkFile::ReadBack(Run& run, const std::string& path) {
  if (open_) Close(run);
  // A blank path reads from memory only when this work file was itself written to memory;
  // otherwise the result is an empty text.
  if (path.empty()) return path_.empty() ? out_.Text() : std::string();
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) {
    const std::string why = Reason("cannot be opened");
    run.Fatal(kStatusRunFileUnwritable, "the " + description_ + " \"" + path +
                                            "\" cannot be opened to read back the records the "
                                            "analysis wrote to it: " +
                                            why);
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  // Checked after the loop, since fread returning 0 means either the end of the file or an error.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    run.Fatal(kStatusRunFileWriteFailed,
              "the " + description_ + " \"" + path + "\" cannot be read back to its end");
  }
  return text;
}

}  // namespace korva::run
