#pragma once
// The results of a run as one JSON document (the schema is described in docs/results-json.md):
// the run's title, units and status; per load case, combination and envelope its outcome, its
// estimation tables, Table L and per pile the pile-top values in global and local axes and every
// node's values; the generated and printed curves of the plot output file. Every number is the
// one of the text file it comes from, written so that it reads back as the same double; a number
// that the text file holds as asterisks, Infinity or NaN is null.

#include <nlohmann/json.hpp>
#include <string>

#include "results/run_results.h"

namespace korva::cli {

// The version of the document's layout, raised when a key changes meaning or goes away.
inline constexpr int kResultsJsonFormatVersion = 1;

nlohmann::ordered_json ResultsJson(const results::RunResults& run);

}  // namespace korva::cli
