#pragma once
// Everything a host shows of a finished run, gathered from the run's own files: the results data
// file, the analysis status file and the plot output file, plus the input data file read again
// (only read) through the engine's reader for what those files do not carry: the units, the
// names of the load cases and combinations, and the arrangement of the piles and the cap.

#include <optional>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "results/analysis_id.h"
#include "results/analysis_status_file.h"
#include "results/plot_output_file.h"
#include "results/results_data_file.h"
#include "results/run_folder.h"

namespace korva::results {

// One analysis of the run: its outcome from the analysis status file and its numbers from the
// results data file.
struct RunAnalysis {
  AnalysisId id;
  std::string name;  // the case or combination name of the input; "" when not known
  // The result line of the total-load analysis, or an envelope's line; absent when the run
  // stopped before it was written.
  std::optional<ResultLine> outcome;
  std::vector<EstimationOutcome> estimation_outcomes;
  AnalysisResults results;   // no Table L and no piles when the results data file has none
  bool has_results = false;  // the results data file has a block for this analysis
};

struct RunResults {
  RunFolder folder;
  std::string title;                 // the run title, without trailing blanks
  bool space = true;                 // a space analysis (false: a plane analysis)
  std::optional<int> engine_status;  // the status word, when the host that ran it knows it
  // The input data file as read again; absent when it cannot be read or is no longer the one
  // the run read (its title differs), with the reason in `warnings`.
  std::optional<model::ProjectModel> model;
  bool units_known = false;
  model::UnitLabels units;            // of the input's units code (blank labels when not known)
  std::vector<RunAnalysis> analyses;  // in the order of the run
  PlotOutputFile plot;
  // What could not be read, one sentence each ("the plot output file pier.plt cannot be read
  // back (...); its curves are left out").
  std::vector<std::string> warnings;
};

// Reads the files of the run in `folder`. A results data file, analysis status file or plot
// output file that is missing or cannot be read leaves its part out with a warning; one whose
// lines are not those the engine writes throws FileFormatError.
RunResults ReadRunResults(const RunFolder& folder);

// The input data file at `path` read through the engine's reader into a project model (nothing
// is written anywhere); nothing when it cannot be read, with the reason in `problem`.
std::optional<model::ProjectModel> ReadInputModel(const std::string& path, std::string& problem);

}  // namespace korva::results
