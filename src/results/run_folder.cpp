/*
 * Locates a finished run from its folder: OpenRunFolder makes the folder absolute, checks that it
 * is a directory, then reads and parses its Names.dat. The resulting RunFolder turns the listed
 * paths into paths from that folder, and ReadRunFile reads any of those files within a byte limit.
 */
#include "results/run_folder.h"

#include <stdexcept>

#include "run/names_file.h"
#include "text/input_error.h"
#include "text/regular_file.h"

namespace korva::results {
namespace fs = std::filesystem;

fs::path RunFolder::Resolve(const std::string& path) const {
  const fs::path p(path);
  // Absolute paths are kept as written. A relative one joins the folder and is normalized, so
  // "../x" from /runs/a gives /runs/x.
  return p.is_absolute() ? p : (dir / p).lexically_normal();
}

std::string RunFolder::Stem() const { return fs::path(files.output_report).stem().string(); }

RunFolder OpenRunFolder(const fs::path& dir) {
  std::error_code ec;
  RunFolder folder;
  folder.dir = fs::absolute(dir, ec).lexically_normal();
  if (ec || !fs::is_directory(folder.dir, ec)) {
    throw std::runtime_error("the run folder " + dir.string() + " is not a folder");
  }
  const fs::path names = folder.dir / "Names.dat";
  std::string reason;
  std::optional<std::string> text =
      text::ReadRegularFile(names.string(), text::kMaxNamesFileBytes, reason);
  if (!text) {
    throw std::runtime_error(names.string() + " cannot be read (" + reason +
                             "): the folder does not hold a run of korva");
  }
  try {
    folder.files = run::ParseNamesFile(names.string(), std::move(*text));
  } catch (const text::InputError& e) {
    // Parse errors are rethrown as std::runtime_error, so callers of OpenRunFolder catch one type.
    throw std::runtime_error(e.what());
  }
  return folder;
}

std::optional<std::string> ReadRunFile(const fs::path& path, size_t max_bytes,
                                       std::string& reason) {
  return text::ReadRegularFile(path.string(), max_bytes, reason);
}

}  // namespace korva::results
