#pragma once
// The files of a run as a host finds them afterwards: the output folder holds the Names.dat the
// run read, whose paths are taken from that folder (the engine ran there). Every file is read
// only when it is a regular file and no larger than its limit (text/regular_file.h), so a link
// to a device or a huge file cannot stall or sink the host.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "run/run.h"

namespace korva::results {

// The largest files the host reads back, each far above what a run writes: the analysis status
// file a few lines per analysis; the plot output file some lines per curve; the results data
// file about 300 bytes per pile node and analysis (2000 piles of 101 nodes give some 60 MB per
// analysis).
inline constexpr size_t kMaxStatusFileBytes = size_t{16} << 20;
inline constexpr size_t kMaxPlotFileBytes = size_t{64} << 20;
inline constexpr size_t kMaxResultsDataBytes = size_t{4} << 30;

struct RunFolder {
  std::filesystem::path dir;  // absolute
  run::RunFiles files;        // as Names.dat gives them
  // A path of Names.dat as the engine opened it: relative paths from the folder.
  std::filesystem::path Resolve(const std::string& path) const;
  // The output report's name without its extension: the name of the run ("pier" for pier.out).
  std::string Stem() const;
};

// Reads `dir`/Names.dat. Throws std::runtime_error with a message that names the file and what is
// wrong when the folder or its list cannot be used.
RunFolder OpenRunFolder(const std::filesystem::path& dir);

// The content of a file of the run, read within `max_bytes`; nothing when it is not there or
// cannot be read, with `reason` saying why ("No such file or directory", "it is a character
// device, not a regular file", ...).
std::optional<std::string> ReadRunFile(const std::filesystem::path& path, size_t max_bytes,
                                       std::string& reason);

}  // namespace korva::results
