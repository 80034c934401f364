/*
 * Builds the CSV text of one analysis's along-pile results and its file name, taking the columns
 * and units from the same NodeColumns and UnitLabel the JSON writer uses.
 */
#include "cli/results_csv.h"

#include "cli/host_files.h"
#include "results/node_columns.h"

namespace korva::cli {

std::string AlongPileCsv(const results::RunResults& run, const results::RunAnalysis& analysis) {
  if (analysis.results.piles.empty()) return "";
  // The columns depend on plane or space analysis and on whether the analysis is an envelope or a
  // combination, so the header matches the node vectors of this analysis kind.
  const std::vector<results::NodeColumn> columns =
      results::NodeColumns(run.space, analysis.id.IsEnvelope(), analysis.id.IsCombination());
  std::string csv = "pile";
  for (const results::NodeColumn& c : columns) {
    const std::string unit = results::UnitLabel(run.units, c.dimension);
    csv.append(",").append(c.name);
    // A dimensionless column gets no " (…)" suffix, because UnitLabel gives it an empty label.
    if (!unit.empty()) csv.append(" (").append(unit).append(")");
  }
  csv += "\n";
  for (const results::PileResults& p : analysis.results.piles) {
    for (const std::vector<double>& node : p.nodes) {
      csv += std::to_string(p.pile);
      // Every row starts with the pile number, followed by the node's values in column order.
      for (double v : node) csv.append(",").append(NumberText(v));
      csv += "\n";
    }
  }
  return csv;
}

std::string CsvFileName(const std::string& stem, const results::AnalysisId& id) {
  return stem + "-" + results::AnalysisKey(id) + ".csv";
}

}  // namespace korva::cli
