#include "cli/host_files.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "run/names_file.h"
#include "text/regular_file.h"

namespace korva::cli {

std::string WriteHostFile(const std::filesystem::path& path, const std::string& content,
                          const std::string& input) {
  if (!input.empty() && run::SameFile(path.string(), input)) {
    return "would be the input data file " + input + "; it is not written";
  }
  std::FILE* f = text::OpenForWriting(path.string());
  if (f == nullptr) return std::string("cannot be written: ") + std::strerror(errno);
  const size_t written = std::fwrite(content.data(), 1, content.size(), f);
  const int write_error = std::ferror(f) ? errno : 0;
  const bool closed = std::fclose(f) == 0;
  if (written != content.size() || write_error != 0 || !closed) {
    return std::string("was not written completely: ") +
           std::strerror(write_error != 0 ? write_error : errno);
  }
  return "";
}

std::string NumberText(double v) {
  if (!std::isfinite(v)) return "";
  char buf[32];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace korva::cli
