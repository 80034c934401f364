/*
 * Gathers what a host shows of a finished run. ReadRunResults reads the status, results data and
 * plot files of a RunFolder, each within its own size limit, and turns a file that cannot be read
 * into a warning. It merges status lines and result blocks into one RunAnalysis per AnalysisId. It
 * then reads the input data file again through ReadInputModel for units and names, and uses that
 * model only when its title matches the run's.
 */
#include "results/run_results.h"

#include <exception>
#include <memory>

#include "input/input_reader.h"
#include "results/text_fields.h"
#include "run/run.h"
#include "text/free_format.h"
#include "text/input_error.h"

namespace korva::results {
namespace {

std::string TrimmedText(const std::string& s) { return std::string(Trimmed(s)); }

std::string NameOf(const model::ProjectModel& m, const AnalysisId& id) {
  // id.number counts from 1. An index past the model's list, including one that wraps to a huge
  // size_t, yields an empty name.
  const auto index = static_cast<size_t>(id.number - 1);
  switch (id.kind) {
    case AnalysisKind::kLoadCase:
      return index < m.load_cases.size() ? TrimmedText(m.load_cases[index].name) : "";
    case AnalysisKind::kLoadCombination:
      return index < m.combinations.size() ? TrimmedText(m.combinations[index].name) : "";
    case AnalysisKind::kCaseEnvelope:
    case AnalysisKind::kCombinationEnvelope:
      return id.number == kMinimumEnvelope ? "MINIMUM ENVELOPE" : "MAXIMUM ENVELOPE";
  }
  return "";
}

// Returns the entry for `id`, or appends a new one. This lets the status line and the result block
// of one analysis share an entry, and the entries keep the order in which the files first name
// them.
RunAnalysis& AnalysisFor(std::vector<RunAnalysis>& analyses, const AnalysisId& id) {
  for (RunAnalysis& a : analyses) {
    if (a.id == id) return a;
  }
  analyses.push_back({});
  analyses.back().id = id;
  return analyses.back();
}

}  // namespace

std::optional<model::ProjectModel> ReadInputModel(const std::string& path, std::string& problem) {
  auto run = std::make_unique<run::Run>();
  run->error_stream.UseStream(nullptr);  // the reader's messages stay in memory
  try {
    text::FreeFormatReader in = text::FreeFormatReader::FromFile(path);
    input::ReadInputFile(*run, in);
    return std::move(run->model);
  } catch (const run::StopRun&) {
    // The reader's message is the last line it wrote.
    const std::string_view said = Trimmed(run->error_stream.Text());
    // For a text ending "...\n bad value" the part after the last newline is taken; a message with
    // no newline is taken whole.
    problem = std::string(
        said.substr(said.find_last_of('\n') == said.npos ? 0 : said.find_last_of('\n') + 1));
    if (problem.empty()) problem = "it does not read as an input data file";
  } catch (const std::exception& e) {
    problem = e.what();
  }
  return std::nullopt;
}

RunResults ReadRunResults(const RunFolder& folder) {
  RunResults r;
  r.folder = folder;
  std::string reason;

  const std::string status_name = folder.files.analysis_status;
  AnalysisStatusFile status;
  if (std::optional<std::string> text =
          ReadRunFile(folder.Resolve(status_name), kMaxStatusFileBytes, reason)) {
    status = ReadAnalysisStatusFile(*text, status_name);
  } else {
    r.warnings.push_back("the analysis status file " + status_name + " cannot be read back (" +
                         reason + "); the outcomes of the analyses are left out");
  }
  const std::string results_name = folder.files.results_data;
  ResultsDataFile results;
  if (std::optional<std::string> text =
          ReadRunFile(folder.Resolve(results_name), kMaxResultsDataBytes, reason)) {
    results = ReadResultsDataFile(*text, results_name);
  } else {
    r.warnings.push_back("the results data file " + results_name + " cannot be read back (" +
                         reason + "); the results of the analyses are left out");
  }
  const std::string plot_name = folder.files.plot;
  if (std::optional<std::string> text =
          ReadRunFile(folder.Resolve(plot_name), kMaxPlotFileBytes, reason)) {
    r.plot = ReadPlotOutputFile(*text, plot_name);
  } else {
    r.warnings.push_back("the plot output file " + plot_name + " cannot be read back (" + reason +
                         "); its curves are left out");
  }
  // The results data file's title is preferred; the status file's title is used when the first is
  // empty, for instance when the results data file could not be read.
  r.title = !results.title.empty() ? results.title : status.title;

  for (const AnalysisStatus& s : status.analyses) {
    RunAnalysis& a = AnalysisFor(r.analyses, s.id);
    a.outcome = s.id.IsEnvelope() ? s.envelope : s.total_load;
    a.estimation_outcomes = s.estimation;
  }
  int dofs = 0;
  for (AnalysisResults& res : results.analyses) {
    RunAnalysis& a = AnalysisFor(r.analyses, res.id);
    // The count is taken from the first analysis whose CapDofs is nonzero. Six means a space
    // analysis and any other nonzero count a plane one; 0 leaves the choice to the input model
    // below.
    if (dofs == 0) dofs = CapDofs(res);
    a.results = std::move(res);
    a.has_results = true;
  }
  if (dofs != 0) r.space = dofs == 6;

  const std::string input = folder.Resolve(folder.files.input).string();
  std::string problem;
  std::optional<model::ProjectModel> model = ReadInputModel(input, problem);
  if (!model) {
    r.warnings.push_back("the input data file " + folder.files.input + " cannot be read again (" +
                         problem +
                         "); the units, the names of the analyses and the plan of the "
                         "group are left out");
  } else if (!r.title.empty() && TrimmedText(model->title) != TrimmedText(r.title)) {
    r.warnings.push_back("the input data file " + folder.files.input +
                         " is no longer the one the run read (its title differs); the units, "
                         "the names of the analyses and the plan of the group are left out");
  } else {
    r.units = model->units;
    r.units_known = true;
    // The model decides whether the run is a space analysis only when no result block gave a
    // count.
    if (dofs == 0) r.space = model->IsSpace();
    for (RunAnalysis& a : r.analyses) a.name = NameOf(*model, a.id);
    r.model = std::move(model);
  }
  return r;
}

}  // namespace korva::results
