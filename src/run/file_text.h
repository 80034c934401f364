#pragma once
// Reading a whole text file that the run only reads (Names.dat, the input data file). The file is
// opened for reading only: it is never created, truncated or written.

#include <optional>
#include <string>

namespace korva::run {

// The content of the file at `path`, or nothing when it cannot be opened or read; `reason`
// then says why ("No such file or directory", "Is a directory", ...).
std::optional<std::string> ReadFileText(const std::string& path, std::string& reason);

}  // namespace korva::run
