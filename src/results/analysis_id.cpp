/*
 * Gives names to an analysis for people, for files and JSON keys, and for its kind, and recognizes
 * the heading line that opens a block. For envelopes, number 1 reads as minimum and any other
 * number as maximum. AnalysisHeading trims the line, matches it against the four heading prefixes
 * and checks the number that follows.
 */
#include "results/analysis_id.h"

#include "results/text_fields.h"

namespace korva::results {
namespace {

struct Heading {
  std::string_view text;
  AnalysisKind kind;
};
constexpr Heading kHeadings[] = {
    {"LOAD CASE :", AnalysisKind::kLoadCase},
    {"LOAD COMB. :", AnalysisKind::kLoadCombination},
    {"LOAD CASE ENV :", AnalysisKind::kCaseEnvelope},
    {"LOAD COMB. ENV :", AnalysisKind::kCombinationEnvelope},
};

}  // namespace

std::string AnalysisName(const AnalysisId& id) {
  const char* extreme = id.number == kMinimumEnvelope ? "minimum" : "maximum";
  switch (id.kind) {
    case AnalysisKind::kLoadCase:
      return "load case " + std::to_string(id.number);
    case AnalysisKind::kLoadCombination:
      return "load combination " + std::to_string(id.number);
    case AnalysisKind::kCaseEnvelope:
      return std::string(extreme) + " envelope of the load cases";
    case AnalysisKind::kCombinationEnvelope:
      return std::string(extreme) + " envelope of the load combinations";
  }
  // Reached only for a kind value outside the four enumerators.
  return "";
}

std::string AnalysisKey(const AnalysisId& id) {
  const char* extreme = id.number == kMinimumEnvelope ? "min" : "max";
  switch (id.kind) {
    case AnalysisKind::kLoadCase:
      return "case-" + std::to_string(id.number);
    case AnalysisKind::kLoadCombination:
      return "comb-" + std::to_string(id.number);
    case AnalysisKind::kCaseEnvelope:
      return std::string("case-env-") + extreme;
    case AnalysisKind::kCombinationEnvelope:
      return std::string("comb-env-") + extreme;
  }
  return "";
}

std::string KindName(AnalysisKind kind) {
  switch (kind) {
    case AnalysisKind::kLoadCase:
      return "load_case";
    case AnalysisKind::kLoadCombination:
      return "load_combination";
    case AnalysisKind::kCaseEnvelope:
      return "case_envelope";
    case AnalysisKind::kCombinationEnvelope:
      return "combination_envelope";
  }
  return "";
}

std::optional<AnalysisId> AnalysisHeading(std::string_view line) {
  const std::string_view t = Trimmed(line);
  for (const Heading& h : kHeadings) {
    if (!StartsWith(t, h.text)) continue;
    const std::optional<double> n = FieldNumber(t.substr(h.text.size()));
    // The number must be at least 1, at most 1.0E9 and whole. The negated comparison also rejects
    // NaN, the cast round trip rejects fractions (2.5 becomes 2 and no longer compares equal), and
    // the upper bound keeps the cast within int range.
    if (!n || !(*n >= 1.0) || *n > 1.0e9 || *n != static_cast<double>(static_cast<int>(*n))) {
      return std::nullopt;
    }
    AnalysisId id{h.kind, static_cast<int>(*n)};
    // An envelope heading needs 1 or 2, so "LOAD CASE ENV : 3" gives nothing.
    if (id.IsEnvelope() && id.number != kMinimumEnvelope && id.number != kMaximumEnvelope) {
      return std::nullopt;
    }
    return id;
  }
  return std::nullopt;
}

}  // namespace korva::results
