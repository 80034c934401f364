/*
 * Guards the host's own file writes. KeptFiles gathers the input, Names.dat and the run's named
 * engine files, resolved in the folder. WriteHostFile refuses a path that is the same file as any
 * of them before it writes. NumberText turns a finite double into its shortest round-trip text
 * through std::to_chars.
 */
#include "cli/host_files.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "run/names_file.h"
#include "text/regular_file.h"

namespace korva::cli {

std::vector<std::string> KeptFiles(const results::RunFolder& folder, const std::string& input) {
  std::vector<std::string> kept = {input};
  if (folder.dir.empty()) return kept;  // no folder read: only the input is known
  kept.push_back((folder.dir / "Names.dat").string());
  const run::RunFiles& f = folder.files;
  for (const std::string* name :
       {&f.output_report, &f.summary, &f.plot, &f.runtime, &f.analysis_status, &f.results_data,
        &f.progress, &f.load_transfer, &f.cap_work_1, &f.cap_work_2, &f.pile_results_work,
        &f.warnings_work}) {
    if (!name->empty()) kept.push_back(folder.Resolve(*name).string());
  }
  return kept;
}

std::string WriteHostFile(const std::filesystem::path& path, const std::string& content,
                          const std::vector<std::string>& kept) {
  for (size_t i = 0; i < kept.size(); ++i) {
    // Index 0 is the input, so its message names it as the input data file; empty entries are
    // skipped rather than compared.
    if (kept[i].empty() || !run::SameFile(path.string(), kept[i])) continue;
    return (i == 0 ? "would be the input data file " : "would be the run's file ") + kept[i] +
           "; it is not written";
  }
  std::FILE* f = text::OpenForWriting(path.string());
  if (f == nullptr) return std::string("cannot be written: ") + std::strerror(errno);
  const size_t written = std::fwrite(content.data(), 1, content.size(), f);
  // errno is taken before fclose, which may overwrite it.
  const int write_error = std::ferror(f) ? errno : 0;
  const bool closed = std::fclose(f) == 0;
  // A short write, a stream error or a failed close, where buffered data is flushed, all count as
  // failure.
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
