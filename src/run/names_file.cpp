#include "run/names_file.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "text/free_format.h"
#include "text/input_error.h"
#include "text/regular_file.h"

namespace korva::run {
namespace {

constexpr int kNamesLines = 17;
constexpr size_t kVersionWidth = 8;
constexpr size_t kReservedWidth = 255;
// Symbolic links followed from one path before it counts as a loop (the system's own limit).
constexpr int kMaxLinkHops = 40;

// The path lines 5 to 17, what they name, and whether the run needs the path from its start.
// The progress file may be left blank (the host then sees no progress); the work files are
// opened later by the analysis that uses them.
struct PathLine {
  int line;
  std::string RunFiles::*field;
  const char* what;
  bool needed_at_start;
};
constexpr std::array<PathLine, 13> kPathLines = {{
    {5, &RunFiles::input, "the input data file", true},
    {6, &RunFiles::output_report, "the output report", true},
    {7, &RunFiles::summary, "the output summary file", true},
    {8, &RunFiles::plot, "the plot output file", true},
    {9, &RunFiles::runtime, "the runtime file", true},
    {10, &RunFiles::analysis_status, "the analysis status file", true},
    {11, &RunFiles::results_data, "the results data file", true},
    {12, &RunFiles::progress, "the progress file", false},
    {13, &RunFiles::load_transfer, "the load-transfer curve file", true},
    {14, &RunFiles::cap_work_1, "the first cap estimation work file", false},
    {15, &RunFiles::cap_work_2, "the second cap estimation work file", false},
    {16, &RunFiles::pile_results_work, "the pile results work file", false},
    {17, &RunFiles::warnings_work, "the warnings work file", false},
}};

std::string WithoutTrailingBlanks(std::string s) {
  // A tab is a blank as in every other line the engine reads, and a CR left by a CR LF line end
  // is not part of the text either.
  const size_t last = s.find_last_not_of(" \t\r");
  s.resize(last == std::string::npos ? 0 : last + 1);
  return s;
}

std::string LinePrefix(const std::string& names_path, int line) {
  return names_path + ", line " + std::to_string(line) + ": ";
}

// The next line of the list, taken from its first column; a missing line is named.
std::string NextLine(text::FreeFormatReader& names, int line, const std::string& what,
                     size_t width) {
  if (names.AtEnd()) {
    throw text::InputError(kStatusNamesFileMalformed,
                           names.FileName() + ": the file-name list ends after line " +
                               std::to_string(line - 1) + "; line " + std::to_string(line) + " (" +
                               what + ") is missing (" + std::to_string(kNamesLines) +
                               " lines are needed)");
  }
  return names.ReadTextLine(what, width);
}

// Line 4 holds one free-format integer. It is read on its own, with the three lines before it
// standing empty so that messages give its true line number: a blank or short line 4 must not
// let the record run on into the path of line 5.
int32_t ReadReservedInteger(const std::string& names_path, const std::string& line_text) {
  if (WithoutTrailingBlanks(line_text).find_first_not_of(" \t") == std::string::npos) {
    throw text::InputError(
        kStatusNamesFileMalformed,
        LinePrefix(names_path, 4) + "expected the reserved integer, found a blank line");
  }
  text::FreeFormatReader line4(names_path, std::string(3, '\n') + line_text + '\n',
                               text::kNamesFileStatus);
  int32_t value = 0;
  line4.ReadRecord({text::Int(value, "the reserved integer of line 4")});
  return value;
}

// Whether writing to `path` keeps what is written there: a regular file, or one not there yet. A
// device such as /dev/null keeps nothing, so a host may send several unwanted files to it.
bool KeepsContent(const std::string& path) {
  struct stat s {};
  if (::stat(path.c_str(), &s) != 0) return true;
  return S_ISREG(s.st_mode);
}

}  // namespace

RunFiles ReadNamesFile(const std::string& path) {
  std::string reason;
  std::optional<std::string> content =
      text::ReadRegularFile(path, text::kMaxNamesFileBytes, reason);
  if (!content) {
    throw text::InputError(kStatusNamesFileUnreadable,
                           path + ": the file-name list cannot be read: " + reason);
  }
  return ParseNamesFile(path, std::move(*content));
}

RunFiles ParseNamesFile(const std::string& path, std::string content) {
  text::FreeFormatReader names(path, std::move(content), text::kNamesFileStatus);

  RunFiles files;
  files.version = NextLine(names, 1, "the program version", kVersionWidth);
  files.version.resize(kVersionWidth, ' ');
  files.reserved_2 = WithoutTrailingBlanks(NextLine(names, 2, "reserved text", kReservedWidth));
  files.reserved_3 = WithoutTrailingBlanks(NextLine(names, 3, "reserved text", kReservedWidth));
  const std::string line4 = NextLine(names, 4, "the reserved integer", kReservedWidth);
  files.reserved_4 = ReadReservedInteger(path, line4);

  for (const PathLine& p : kPathLines) {
    const std::string what = std::string("the path of ") + p.what;
    // One character more than a path may hold shows a path that would be cut.
    std::string value = WithoutTrailingBlanks(NextLine(names, p.line, what, kMaxPathLength + 1));
    if (value.size() > kMaxPathLength) {
      throw text::InputError(kStatusNamesFileMalformed,
                             LinePrefix(path, p.line) + what + " is longer than " +
                                 std::to_string(kMaxPathLength) + " characters");
    }
    // The file system would take the path only up to a NUL and so open another file.
    if (value.find('\0') != std::string::npos) {
      throw text::InputError(kStatusNamesFileMalformed,
                             LinePrefix(path, p.line) + what + " holds a NUL character");
    }
    if (value.empty() && p.needed_at_start) {
      throw text::InputError(kStatusNamesFileMalformed, LinePrefix(path, p.line) + "expected " +
                                                            what + ", found a blank line");
    }
    files.*p.field = std::move(value);
  }
  return files;
}

std::filesystem::path FinalTarget(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  if (ec) p = fs::path(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const fs::path name = p.filename();
    if (name.empty() || name == "." || name == "..") break;
    // The folders on the way are followed as they are (they must exist to open the file).
    fs::path folder = fs::weakly_canonical(p.parent_path(), ec);
    if (ec) folder = p.parent_path();
    const fs::path here = folder / name;
    const fs::file_status status = fs::symlink_status(here, ec);
    if (ec || !fs::is_symlink(status)) return here.lexically_normal();
    const fs::path target = fs::read_symlink(here, ec);
    if (ec) return here.lexically_normal();
    p = target.is_absolute() ? target : folder / target;
  }
  fs::path resolved = fs::weakly_canonical(p, ec);
  return (ec ? p : resolved).lexically_normal();
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  // At least one does not exist yet: the two name one file when opening them reaches one path,
  // through links that lead nowhere yet as well.
  return FinalTarget(a) == FinalTarget(b);
}

void CheckInputNotOverwritten(const RunFiles& files, const std::string& names_path) {
  for (const PathLine& p : kPathLines) {
    if (p.line == 5) continue;
    const std::string& output = files.*p.field;
    if (output.empty()) continue;
    if (SameFile(output, files.input)) {
      throw text::InputError(kStatusNamesFileOverwritesInput,
                             LinePrefix(names_path, p.line) + std::string(p.what) + " \"" + output +
                                 "\" is the input data file \"" + files.input +
                                 "\" (line 5); the run would overwrite its own input, so "
                                 "nothing is run and no file is written");
    }
    // The host may read the list again, or keep it as the record of the run.
    if (SameFile(output, names_path)) {
      throw text::InputError(kStatusNamesFileOverwritesInput,
                             LinePrefix(names_path, p.line) + std::string(p.what) + " \"" + output +
                                 "\" is the file-name list " + names_path +
                                 " itself; the run would overwrite it, so nothing is run and no "
                                 "file is written");
    }
  }
}

void CheckOutputsDistinct(const RunFiles& files, const std::string& names_path) {
  // kPathLines[0] is the input data file (line 5); the others are the files the run writes.
  for (size_t i = 1; i < kPathLines.size(); ++i) {
    const std::string& first = files.*kPathLines[i].field;
    if (first.empty() || !KeepsContent(first)) continue;
    for (size_t j = i + 1; j < kPathLines.size(); ++j) {
      const std::string& second = files.*kPathLines[j].field;
      if (second.empty() || !SameFile(first, second)) continue;
      throw text::InputError(
          kStatusNamesFileSharedOutput,
          LinePrefix(names_path, kPathLines[j].line) + kPathLines[j].what + " \"" + second +
              "\" is the same file as " + kPathLines[i].what + " \"" + first + "\" (line " +
              std::to_string(kPathLines[i].line) +
              "); one would overwrite the other, so nothing is run and no file is written");
    }
  }
}

}  // namespace korva::run
