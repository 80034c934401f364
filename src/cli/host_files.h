#pragma once
// The files the host itself writes in the output folder (the results JSON, the CSV tables, the
// charts and their page). Each is written whole or reported as failed, and never over the input
// data file or a file of the run itself: a run folder may hold the input, and a name in it may
// be a link to Names.dat or to the results the host reads.

#include <filesystem>
#include <string>
#include <vector>

#include "results/run_folder.h"

namespace korva::cli {

// The files a file of the host must never replace: first the input data file `input`, then
// Names.dat and every file the engine writes in `folder`.
std::vector<std::string> KeptFiles(const results::RunFolder& folder, const std::string& input);

// Writes `content` to `path` (created or emptied; a FIFO without a reader is refused rather than
// waited for). Returns "" on success, else why it failed ("cannot be written: No space left on
// device", "would be the input data file ..."). `kept` are the files that `path` must not be,
// links followed (KeptFiles; its first is the input data file).
std::string WriteHostFile(const std::filesystem::path& path, const std::string& content,
                          const std::vector<std::string>& kept);

// A number as the shortest text that reads back as the same double ("0.1", "2.15114979e-03"
// reads as written); "" for an infinity or a NaN.
std::string NumberText(double v);

}  // namespace korva::cli
