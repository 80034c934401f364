/*
 * Restates the gathered envelopes, the minimum or maximum over the analyses of the load cases or
 * of the combinations, as report tables. WriteEnvelopeReport checks its arguments, then writes the
 * headings to four files through WriteEnvelopeHeadings. If EnvelopeHasAnalyses finds nothing
 * merged, it stops after a warning. Otherwise it writes Table L in envelope form from the cap
 * envelope and the Table M heading. It then writes each pile's section, rebuilt from that pile's
 * top and node envelope rows, and the along-pile extremes, which also go into the pile results
 * work file. Once that file is closed, WriteExtremeTables reads it back for the summary's extreme
 * tables. The envelopes are only read here.
 */
#include "report/envelope_report.h"

#include <array>
#include <stdexcept>
#include <string>

#include "model/capacities.h"
#include "report/cap_table.h"
#include "report/envelopes.h"
#include "report/extreme_tables.h"
#include "report/pile_layout.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "report/report_layouts.h"

namespace korva::report {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCaseMinimumHeading =
    "(/,/,/,5X,'LOAD CASE ENV : ','1',/,5X,'CASE NAME     : ','MINIMUM ENVELOPE')";
constexpr std::string_view kCaseMinimumInData = "('LOAD CASE ENV : ','1')";
constexpr std::string_view kCaseMinimumInStatus =
    "('LOAD CASE ENV : ','1',/,6X,'MINIMUM ENVELOPE')";
constexpr std::string_view kCaseMaximumHeading =
    "(/,/,/,5X,'LOAD CASE ENV : ','2',/,5X,'CASE NAME     : ','MAXIMUM ENVELOPE')";
constexpr std::string_view kCaseMaximumInData = "('LOAD CASE ENV : ','2')";
constexpr std::string_view kCaseMaximumInStatus =
    "('LOAD CASE ENV : ','2',/,6X,'MAXIMUM ENVELOPE')";
constexpr std::string_view kCombinationMinimumHeading =
    "(/,/,/,5X,'LOAD COMB. ENV : ','1',/,5X,'COMB. NAME     : ','MINIMUM ENVELOPE')";
constexpr std::string_view kCombinationMinimumInData = "('LOAD COMB. ENV : ','1')";
constexpr std::string_view kCombinationMinimumInStatus =
    "('LOAD COMB. ENV : ','1',/,6X,'MINIMUM ENVELOPE')";
constexpr std::string_view kCombinationMaximumHeading =
    "(/,/,/,5X,'LOAD COMB. ENV : ','2',/,5X,'COMB. NAME     : ','MAXIMUM ENVELOPE')";
constexpr std::string_view kCombinationMaximumInData = "('LOAD COMB. ENV : ','2')";
constexpr std::string_view kCombinationMaximumInStatus =
    "('LOAD COMB. ENV : ','2',/,6X,'MAXIMUM ENVELOPE')";
constexpr std::string_view kCalculatedStatus = "('    1 CALCULATED AND PRINTED')";
constexpr std::string_view kEmptyEnvelopeWarning =
    "(/,5X,'** WARNING **  ','NO ANALYSIS REACHED A SOLUTION: THE ENVELOPE IS EMPTY')";

// Every layout string written by this file, returned by EnvelopeReportLayouts.
constexpr std::string_view kLayouts[] = {
    kCaseMinimumHeading,        kCaseMinimumInData,        kCaseMinimumInStatus,
    kCaseMaximumHeading,        kCaseMaximumInData,        kCaseMaximumInStatus,
    kCombinationMinimumHeading, kCombinationMinimumInData, kCombinationMinimumInStatus,
    kCombinationMaximumHeading, kCombinationMaximumInData, kCombinationMaximumInStatus,
    kCalculatedStatus,          kEmptyEnvelopeWarning};

}  // namespace

text::LayoutSpan EnvelopeReportLayouts() { return kLayouts; }

// Takes one of four heading sets. Any `which` other than kEnvelopeOfCombinations counts as cases,
// and any `kind` other than kMaximumEnvelope counts as minimum; only WriteEnvelopeReport rejects
// other values. For example, which = 2 and kind = 1 selects the combination minimum set. In each
// set the report and the summary get the same full heading, the results data file a short one, and
// the analysis status file a two-line form.
void WriteEnvelopeHeadings(run::Run& run, int32_t which, int32_t kind) {
  const bool combinations = which == kEnvelopeOfCombinations;
  const bool maximum = kind == kMaximumEnvelope;
  if (!combinations && !maximum) {
    run.output_report.Write(kCaseMinimumHeading);
    run.summary.Write(kCaseMinimumHeading);
    run.results_data.Write(kCaseMinimumInData);
    run.analysis_status.Write(kCaseMinimumInStatus);
  } else if (!combinations) {
    run.output_report.Write(kCaseMaximumHeading);
    run.summary.Write(kCaseMaximumHeading);
    run.results_data.Write(kCaseMaximumInData);
    run.analysis_status.Write(kCaseMaximumInStatus);
  } else if (!maximum) {
    run.output_report.Write(kCombinationMinimumHeading);
    run.summary.Write(kCombinationMinimumHeading);
    run.results_data.Write(kCombinationMinimumInData);
    run.analysis_status.Write(kCombinationMinimumInStatus);
  } else {
    run.output_report.Write(kCombinationMaximumHeading);
    run.summary.Write(kCombinationMaximumHeading);
    run.results_data.Write(kCombinationMaximumInData);
    run.analysis_status.Write(kCombinationMaximumInStatus);
  }
}

// Decides from cap.analyses alone, which UpdateCapEnvelope raises once per merged solved analysis;
// the pile envelopes are not consulted.
bool EnvelopeHasAnalyses(run::Run& run) {
  if (run.State<Envelopes>().cap.analyses != 0) {
    run.analysis_status.Write(kCalculatedStatus);
    return true;
  }
  // On an empty envelope the analysis status file gets nothing beyond its heading.
  run.output_report.Write(kEmptyEnvelopeWarning);
  run.summary.Write(kEmptyEnvelopeWarning);
  return false;
}

void WriteEnvelopeReport(run::Run& run, int32_t which, int32_t kind) {
  // Bad arguments throw before any file is written, so no partial headings appear.
  if ((which != kEnvelopeOfCases && which != kEnvelopeOfCombinations) ||
      (kind != kMinimumEnvelope && kind != kMaximumEnvelope)) {
    throw std::invalid_argument("WriteEnvelopeReport: which " + std::to_string(which) + ", kind " +
                                std::to_string(kind));
  }
  const bool combinations = which == kEnvelopeOfCombinations;
  const bool maximum = kind == kMaximumEnvelope;
  Envelopes& env = run.State<Envelopes>();

  WriteEnvelopeHeadings(run, which, kind);
  // Returning here leaves the pile results work file unopened and writes no extreme tables.
  if (!EnvelopeHasAnalyses(run)) return;

  const CapEnvelope& cap = env.cap;
  WriteCapTable(run, maximum ? cap.load_max : cap.load_min,
                maximum ? cap.displacement_max : cap.displacement_min, TableForm::kEnvelope);
  WriteTableMHeadingEverywhere(run);

  // The print option and interval come from the case or the combination envelope settings,
  // whichever is being reported.
  const model::EnvelopeSettings& settings =
      combinations ? run.model.combination_envelopes : run.model.case_envelopes;
  PrintControls controls;
  controls.print_option = settings.print_option;
  controls.print_interval = settings.print_interval;
  controls.combination = combinations;

  // Piles are numbered 1 to pile_groups.size(), matching the g - 1 indexing of PileEnvelopes.
  const int32_t piles = static_cast<int32_t>(run.model.pile_groups.size());
  text::TextOut& work = OpenPileResultsWork(run);
  // Buffers reused for every pile. Each pile fills only its first layout.Nodes() entries, which
  // must not exceed kMaxPileIncrements + 1.
  std::array<NodeItems, model::kMaxPileIncrements + 1> nodes;
  std::array<NodeResultants, model::kMaxPileIncrements + 1> resultants;
  for (int32_t g = 1; g <= piles; ++g) {
    const PileNodeLayout layout = NodeLayoutOf(run.model, g);
    const PileEnvelope& e = env.piles.Pile(g);
    PileSection section;
    section.pile = g;
    section.h = layout.h;
    // Turns the 26-value pile-top envelope row back into global and local values, the inverse of
    // the order used when merging.
    SplitPileTop(maximum ? e.top_max : e.top_min, section.global, section.local);
    const auto& rows = maximum ? e.node_max : e.node_min;
    const size_t count = static_cast<size_t>(layout.Nodes());
    for (size_t k = 0; k < count; ++k) {
      // A pile whose nodes never entered the envelopes shows zeros.
      const NodeEnvelopeItems row = k < rows.size() ? rows[k] : NodeEnvelopeItems{};
      NodeItems& items = nodes[k];
      // An envelope row stores items 0 to 10, then the four resultants, then the two ratios. Here
      // the ratios move back into their NodeItems slots; for example row[15] becomes
      // items[kBendingRatio].
      for (int i = 0; i < kItemsWithoutRatios; ++i) {
        items[static_cast<size_t>(i)] = row[static_cast<size_t>(i)];
      }
      items[kBendingRatio] = row[kFirstEnvelopeRatio];
      items[kShearRatio] = row[kFirstEnvelopeRatio + 1];
      // Resultants come from envelope positions 11 to 14 into their own array rather than being
      // recomputed from the extreme items.
      for (int r = 0; r < kResultants; ++r) {
        resultants[k][static_cast<size_t>(r)] = row[static_cast<size_t>(kFirstResultant + r)];
      }
    }
    // The spans view only this pile's nodes. The next pile overwrites the buffers, so both writers
    // must be done with them before the loop moves on.
    section.nodes = std::span<const NodeItems>(nodes.data(), count);
    section.resultants = std::span<const NodeResultants>(resultants.data(), count);
    WritePileSection(run, section, TableForm::kEnvelope, controls, work);
    WriteAlongPileExtremes(run, work, g, section.nodes, layout.h);
  }
  // Closed before WriteExtremeTables, which reads the records written above.
  ClosePileResultsWork(run);
  WriteExtremeTables(run, piles, combinations);
}

}  // namespace korva::report
