#pragma once
// Splitting a file path into the pieces the file-name block of the output report shows: drive,
// directory, file name and extension. Paths may come from a Windows host ("C:\jobs\pier.dat") or
// from this machine ("/home/jobs/pier.dat"); both separators are accepted.

#include <string>

namespace korva::run {

// The pieces are held in fixed fields, as the report prints them: longer pieces are cut.
inline constexpr size_t kDriveWidth = 3;
inline constexpr size_t kDirectoryWidth = 256;
inline constexpr size_t kFileNameWidth = 256;
inline constexpr size_t kExtensionWidth = 5;  // dot included

struct PathPieces {
  std::string drive;      // "C:" when the path starts with a letter and a colon, else empty
  std::string directory;  // up to and including the last '/' or '\'
  std::string name;       // the file name without its extension
  std::string extension;  // from the last '.' of the file name, dot included
};

// Splits `path`; every piece is cut to its field width and returned without trailing blanks.
PathPieces SplitPath(const std::string& path);

}  // namespace korva::run
