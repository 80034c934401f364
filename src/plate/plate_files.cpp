/*
 * Derives the five plate file names from the output report path, keeps them off the run's own
 * files, and writes and reads the plate run list that hands those names to the solver. kEntries
 * fixes both the line order of the run list and the wording of its messages, so RunListText and
 * ReadRunList stay in step.
 */
#include "plate/plate_files.h"

#include <array>
#include <fstream>
#include <sstream>

#include "plate/plate_layouts.h"
#include "plate/plate_stop.h"
#include "run/names_file.h"
#include "text/format.h"
#include "text/text_out.h"

namespace korva::plate {

namespace {

// Paths up to this length are padded to it with the (A75) layout, and longer ones are written
// whole with (A). Reading trims the padding again.
constexpr size_t kRunListColumns = 75;

// The layouts of the lines of the plate run list.
constexpr std::string_view kPaddedPath = "(A75)";
constexpr std::string_view kLongPath = "(A)";

constexpr std::string_view kLayouts[] = {kPaddedPath, kLongPath};

// Pairs a member pointer into PlateFiles with its description, so one table drives writing,
// reading and collision messages.
struct Entry {
  std::string PlateFiles::*field;
  const char* what;
};
constexpr std::array<Entry, 5> kEntries{{
    {&PlateFiles::keyword_model, "keyword plate model file"},
    {&PlateFiles::numeric_model, "numeric plate model file"},
    {&PlateFiles::report, "plate report"},
    {&PlateFiles::step_results, "plate step results file"},
    {&PlateFiles::iteration_log, "plate iteration log"},
}};

// The folder part of a path (up to and including its last '/' or '\') and the rest.
size_t NameStart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string RightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

text::LayoutSpan PlateFilesLayouts() { return kLayouts; }

PlateFiles PlateFilesFor(const std::string& output_report) {
  const size_t start = NameStart(output_report);
  std::string stem = output_report;
  const size_t dot = output_report.find_last_of('.');
  // Only a dot after the folder part ends the stem: "out/case.rpt" gives "out/case.plate.key",
  // while "runs.v2/case" and "dir/.rpt" keep the whole path as stem.
  if (dot != std::string::npos && dot > start) stem = output_report.substr(0, dot);
  PlateFiles files;
  files.keyword_model = stem + ".plate.key";
  files.numeric_model = stem + ".plate.dat";
  files.report = stem + ".plate.out";
  files.step_results = stem + ".plate.stp";
  files.iteration_log = stem + ".plate.log";
  return files;
}

std::string RunListPathFor(const std::string& output_report) {
  // The run list sits in the output report's folder under kRunListName, so every output report in
  // one folder maps to the same run list path.
  return output_report.substr(0, NameStart(output_report)) + kRunListName;
}

void CheckPlateFilesSpareRunFiles(const run::RunFiles& files, const PlateFiles& plate,
                                  const std::string& run_list) {
  const std::array<std::pair<const std::string*, const char*>, 13> run_files{{
      {&files.input, "the input data file"},
      {&files.output_report, "the output report"},
      {&files.summary, "the output summary file"},
      {&files.plot, "the plot output file"},
      {&files.runtime, "the runtime file"},
      {&files.analysis_status, "the analysis status file"},
      {&files.results_data, "the results data file"},
      {&files.progress, "the progress file"},
      {&files.load_transfer, "the load-transfer curve file"},
      {&files.cap_work_1, "the first cap estimation work file"},
      {&files.cap_work_2, "the second cap estimation work file"},
      {&files.pile_results_work, "the pile results work file"},
      {&files.warnings_work, "the warnings work file"},
  }};
  // Five plate files plus the run list, each compared with the thirteen run files. Empty run paths
  // are skipped, and the first match throws.
  std::array<std::pair<std::string, std::string>, 6> ours;
  for (size_t i = 0; i < kEntries.size(); ++i) {
    ours[i] = {plate.*kEntries[i].field, kEntries[i].what};
  }
  ours[5] = {run_list, "plate run list"};
  for (const auto& [path, what] : ours) {
    for (const auto& [run_path, run_what] : run_files) {
      if (run_path->empty() || !run::SameFile(path, *run_path)) continue;
      throw PlateStop(run::kStatusPlateFileError,
                      "the " + what + " \"" + path + "\" would be " + run_what + " \"" + *run_path +
                          "\"; the flexible cap analysis does not write over a file of the run");
    }
  }
}

std::string RunListText(const PlateFiles& plate) {
  std::string out;
  for (const Entry& e : kEntries) {
    const std::string& path = plate.*e.field;
    if (path.size() <= kRunListColumns) {
      out += text::Format(kPaddedPath, path + std::string(kRunListColumns - path.size(), ' '));
    } else {
      out += text::Format(kLongPath, path);
    }
  }
  return out;
}

void WriteRunList(const std::string& path, const PlateFiles& plate) {
  text::TextOut file;
  bool ok = file.Open(path);
  if (ok) {
    file.Put(RunListText(plate));
    // ok also takes the result of Close, so a failure when closing throws just like a failed open.
    ok = file.Close();
  }
  if (!ok) throw PlateStop(run::kStatusPlateFileError, "cannot write the plate run list " + path);
}

PlateFiles ReadRunList(const std::string& path) {
  // The file is opened in binary, so a trailing carriage return stays in each line and
  // RightTrimmed removes it along with the padding.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PlateStop(run::kStatusPlateFileError, "cannot read the plate run list " + path);
  PlateFiles files;
  for (size_t i = 0; i < kEntries.size(); ++i) {
    std::string line;
    // A missing or blank line throws with its 1-based number and the expected entry; lines after
    // the fifth are not read.
    if (!std::getline(in, line) || RightTrimmed(line).empty()) {
      throw PlateStop(run::kStatusPlateFileError, path + ", line " + std::to_string(i + 1) +
                                                      ": expected the path of the " +
                                                      kEntries[i].what);
    }
    files.*kEntries[i].field = RightTrimmed(line);
  }
  return files;
}

}  // namespace korva::plate
