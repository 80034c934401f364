#pragma once
// Which analysis of a run a block of results belongs to: a load case, a load combination, or the
// minimum or maximum envelope over the load cases or over the load combinations. The analysis
// status file and the results data file both head every block with it.

#include <optional>
#include <string>
#include <string_view>

namespace korva::results {

enum class AnalysisKind { kLoadCase, kLoadCombination, kCaseEnvelope, kCombinationEnvelope };

inline constexpr int kMinimumEnvelope = 1;
inline constexpr int kMaximumEnvelope = 2;

struct AnalysisId {
  AnalysisKind kind = AnalysisKind::kLoadCase;
  int number = 0;  // the case or combination number; for an envelope 1 minimum, 2 maximum

  bool IsEnvelope() const {
    return kind == AnalysisKind::kCaseEnvelope || kind == AnalysisKind::kCombinationEnvelope;
  }
  bool IsCombination() const {
    return kind == AnalysisKind::kLoadCombination || kind == AnalysisKind::kCombinationEnvelope;
  }
  bool operator==(const AnalysisId&) const = default;
};

// "load case 2", "load combination 1", "minimum envelope of the load cases", ...
std::string AnalysisName(const AnalysisId& id);
// A short name for files and JSON keys: "case-2", "comb-1", "case-env-min", "comb-env-max".
std::string AnalysisKey(const AnalysisId& id);
// "load_case", "load_combination", "case_envelope", "combination_envelope".
std::string KindName(AnalysisKind kind);

// The analysis a heading line of the analysis status file or the results data file starts
// ("LOAD CASE :     2", "LOAD COMB. :     1", "LOAD CASE ENV : 1", "LOAD COMB. ENV : 2"); nothing
// for any other line, or for a heading whose number is not a positive integer (an envelope
// number not 1 or 2).
std::optional<AnalysisId> AnalysisHeading(std::string_view line);

}  // namespace korva::results
