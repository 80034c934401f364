/*
 * Reads a whole file into a string in 64 KiB chunks, giving the system's error text when the file
 * cannot be opened or read.
 */
#include "run/file_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace korva::run {

std::optional<std::string> ReadFileText(const std::string& path, std::string& reason) {
  // Cleared so that a failure which sets no errno falls back to the generic reason.
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
    return std::nullopt;
  }
  std::string content;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, got);
  // A directory opens on some systems and fails only when it is read.
  const bool failed = std::ferror(f) != 0;
  // errno is saved before fclose, which may change it.
  const int read_errno = errno;
  std::fclose(f);
  if (failed) {
    reason = read_errno != 0 ? std::strerror(read_errno) : "cannot be read";
    return std::nullopt;
  }
  return content;
}

}  // namespace korva::run
