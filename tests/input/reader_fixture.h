#pragma once
// Helpers for the input reader tests: read a text or an example file into a fresh run, and a
// small complete input file whose lines the error tests replace one at a time.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "input/input_reader.h"
#include "run/run.h"
#include "text/free_format.h"

namespace korva::input::testing {

struct ReadResult {
  std::unique_ptr<run::Run> run = std::make_unique<run::Run>();
  int32_t stop_status = 0;  // the StopRun code, 0 when the file was read
  const model::ProjectModel& model() const { return run->model; }
  std::string report() const { return run->output_report.Text(); }
  std::string runtime() const { return run->runtime.Text(); }
  std::string error_stream() const { return run->error_stream.Text(); }
};

inline ReadResult ReadText(const std::string& file_name, const std::string& content) {
  ReadResult r;
  r.run->error_stream.UseStream(nullptr);  // in memory, so that the tests can read it
  text::FreeFormatReader in(file_name, content);
  try {
    ReadInputFile(*r.run, in);
  } catch (const run::StopRun& stop) {
    r.stop_status = stop.status;
  }
  return r;
}

inline std::string ExamplePath(const std::string& name) {
  return std::string(KORVA_SOURCE_DIR) + "/examples/" + name;
}

inline std::string FileText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline ReadResult ReadExample(const std::string& name) {
  return ReadText(name, FileText(ExamplePath(name)));
}

// A small space model that gives every section 1 to 10 one item, so that each kind of bad
// input can be made by replacing one line. Line numbers are those in the comments of the tests.
inline const char* const kBaseInput =
    "BASE MODEL FOR INPUT ERRORS\n"                           // 1
    "VERSION LINE\n"                                          // 2
    "CONTROL\n"                                               // 3
    "1 3 0 0 0 0 0 0 0 0 1 0\n"                               // 4
    "CAP\n"                                                   // 5
    "0 0 0\n"                                                 // 6
    "LOAD CASES\n"                                            // 7
    "1 0 0 0\n"                                               // 8
    "0 0 0 1 0 100 100\n"                                     // 9
    "1.0E-5 1.0E-5 0.25 0.001\n"                              // 10
    "CASE ONE\n"                                              // 11
    "0 0 0 0 0 0 0\n"                                         // 12
    "1 1 1.0 0\n"                                             // 13
    "1\n"                                                     // 14
    "1000.0 100.0 0 0 0 0 0 0 0\n"                            // 15
    "1\n"                                                     // 16
    "0 0 1 2 1 1 1.0 0 0.0\n"                                 // 17
    "0\n"                                                     // 18
    "COMBINATIONS\n"                                          // 19
    "1 0 0 0\n"                                               // 20
    "0 0 0 1 0 100 100\n"                                     // 21
    "1.0E-5 1.0E-5 0.25 0.001\n"                              // 22
    "COMB ONE\n"                                              // 23
    "1.0 1.0 0\n"                                             // 24
    "1 1 0 0\n"                                               // 25
    "1\n"                                                     // 26
    "1 1.5\n"                                                 // 27
    "DISTRIBUTED LOAD SETS\n"                                 // 28
    "1\n"                                                     // 29
    "2\n"                                                     // 30
    "0.0 1.0\n"                                               // 31
    "100.0 1.0\n"                                             // 32
    "PILE GROUPS\n"                                           // 33
    "2\n"                                                     // 34
    "2 2 1 0 0 0\n"                                           // 35
    "0 0 1 1 1 1 1\n"                                         // 36
    "0 0 0 0 90 0\n"                                          // 37
    "2 2 1 0 0 0\n"                                           // 38
    "0 0 1 1 1 1 1\n"                                         // 39
    "0 36 0 0 90 0\n"                                         // 40
    "PROPERTIES\n"                                            // 41
    "1\n"                                                     // 42
    "1 1\n"                                                   // 43
    "50 600.0 29000000.0 1\n"                                 // 44
    "0.0 600.0 1 0 0\n"                                       // 45
    "CROSS SECTIONS\n"                                        // 46
    "1\n"                                                     // 47
    "0 0 1\n"                                                 // 48
    "'PIPE 12'\n"                                             // 49
    "12.0 11.0 0 0 0 0 0 0\n"                                 // 50
    "11200000.0 18.06 300.0 300.0 0 6.7E9 2.0E6 2.0E5 0 0\n"  // 51
    "SOIL LAYERS\n"                                           // 52
    "1\n"                                                     // 53
    "1 1\n"                                                   // 54
    "0.0 900.0\n"                                             // 55
    "2 9\n"                                                   // 56
    "0.03 4.0 0 0 0 0.02 0 0 0\n"                             // 57
    "0.03 6.0 0 0 0 0.01 0 0 0\n"                             // 58
    "PY PRINT\n"                                              // 59
    "1\n"                                                     // 60
    "1 120.0\n"                                               // 61
    "0\n";                                                    // 62

// Content that deletes a line in Edit.
inline const char* const kDeleteLine = "\x7f<delete>";

// `text` with its lines replaced (1-based line numbers of `text`, new content, which may hold
// several lines, or kDeleteLine), and `appended` added at the end (whole lines, each ended by
// '\n').
inline std::string Edit(const std::string& text,
                        const std::vector<std::pair<int, std::string>>& lines,
                        const std::string& appended = {}) {
  std::vector<std::string> all;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) all.push_back(line);
  for (const auto& [number, content] : lines) all.at(number - 1) = content;
  std::string out;
  for (const std::string& line : all) {
    if (line != kDeleteLine) out += line + "\n";
  }
  return out + appended;
}

// The first `n` lines of `text`.
inline std::string FirstLines(const std::string& text, int n) {
  std::string out;
  std::stringstream s(text);
  std::string line;
  for (int i = 0; i < n && std::getline(s, line); ++i) out += line + "\n";
  return out;
}

}  // namespace korva::input::testing
