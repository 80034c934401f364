#pragma once
// The charts of a run, as SVG files in a folder with a page (index.html) that shows them all
// with the run's summary table:
//  - per analysis and pile, deflection, bending moment, shear and soil reaction against the
//    depth below the pile head, both lateral planes in each panel;
//  - the arrangement of the group (group_plan.h);
//  - the generated load-settlement and torque-rotation curves and the printed p-y curves of the
//    plot output file.

#include <filesystem>
#include <string>
#include <vector>

#include "cli/svg_chart.h"
#include "results/run_results.h"

namespace korva::cli {

struct PlotsWritten {
  int charts = 0;                     // SVG files written
  std::string index;                  // the page, when written
  std::vector<std::string> problems;  // files that could not be written, one sentence each
};

// The chart of one pile of one analysis (empty panels when the pile has no nodes).
Chart PileChart(const results::RunResults& run, const results::RunAnalysis& analysis,
                const results::PileResults& pile);

// Writes the charts and index.html into `dir` (created when missing). `input` is the input data
// file of the run, which is never written over.
PlotsWritten WriteRunPlots(const results::RunResults& run, const std::filesystem::path& dir,
                           const std::string& input);

}  // namespace korva::cli
