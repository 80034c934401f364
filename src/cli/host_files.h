#pragma once
// The files the host itself writes in the output folder (the results JSON, the CSV tables, the
// charts and their page). Each is written whole or reported as failed, and never over the input
// data file: a run folder may hold the input itself.

#include <filesystem>
#include <string>

namespace korva::cli {

// Writes `content` to `path` (created or emptied; a FIFO without a reader is refused rather than
// waited for). Returns "" on success, else why it failed ("cannot be written: No space left on
// device", "is the input data file ..."). `input` is the input data file of the run.
std::string WriteHostFile(const std::filesystem::path& path, const std::string& content,
                          const std::string& input);

// A number as the shortest text that reads back as the same double ("0.1", "2.15114979e-03"
// reads as written); "" for an infinity or a NaN.
std::string NumberText(double v);

}  // namespace korva::cli
