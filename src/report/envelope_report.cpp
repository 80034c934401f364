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

namespace korva::report {

void WriteEnvelopeHeadings(run::Run& run, int32_t which, int32_t kind) {
  const bool combinations = which == kEnvelopeOfCombinations;
  const bool maximum = kind == kMaximumEnvelope;
  if (!combinations && !maximum) {
    const char* report =
        "(/,/,/,5X,'LOAD CASE ENV : ','1',/,5X,'CASE NAME     : ','MINIMUM ENVELOPE')";
    run.output_report.Write(report);
    run.summary.Write(report);
    run.results_data.Write("('LOAD CASE ENV : ','1')");
    run.analysis_status.Write("('LOAD CASE ENV : ','1',/,6X,'MINIMUM ENVELOPE')");
  } else if (!combinations) {
    const char* report =
        "(/,/,/,5X,'LOAD CASE ENV : ','2',/,5X,'CASE NAME     : ','MAXIMUM ENVELOPE')";
    run.output_report.Write(report);
    run.summary.Write(report);
    run.results_data.Write("('LOAD CASE ENV : ','2')");
    run.analysis_status.Write("('LOAD CASE ENV : ','2',/,6X,'MAXIMUM ENVELOPE')");
  } else if (!maximum) {
    const char* report =
        "(/,/,/,5X,'LOAD COMB. ENV : ','1',/,5X,'COMB. NAME     : ','MINIMUM ENVELOPE')";
    run.output_report.Write(report);
    run.summary.Write(report);
    run.results_data.Write("('LOAD COMB. ENV : ','1')");
    run.analysis_status.Write("('LOAD COMB. ENV : ','1',/,6X,'MINIMUM ENVELOPE')");
  } else {
    const char* report =
        "(/,/,/,5X,'LOAD COMB. ENV : ','2',/,5X,'COMB. NAME     : ','MAXIMUM ENVELOPE')";
    run.output_report.Write(report);
    run.summary.Write(report);
    run.results_data.Write("('LOAD COMB. ENV : ','2')");
    run.analysis_status.Write("('LOAD COMB. ENV : ','2',/,6X,'MAXIMUM ENVELOPE')");
  }
}

bool EnvelopeHasAnalyses(run::Run& run) {
  if (run.State<Envelopes>().cap.analyses != 0) {
    run.analysis_status.Write("('    1 CALCULATED AND PRINTED')");
    return true;
  }
  const char* warning =
      "(/,5X,'** WARNING **  ','NO ANALYSIS REACHED A SOLUTION: THE ENVELOPE IS EMPTY')";
  run.output_report.Write(warning);
  run.summary.Write(warning);
  return false;
}

void WriteEnvelopeReport(run::Run& run, int32_t which, int32_t kind) {
  if ((which != kEnvelopeOfCases && which != kEnvelopeOfCombinations) ||
      (kind != kMinimumEnvelope && kind != kMaximumEnvelope)) {
    throw std::invalid_argument("WriteEnvelopeReport: which " + std::to_string(which) + ", kind " +
                                std::to_string(kind));
  }
  const bool combinations = which == kEnvelopeOfCombinations;
  const bool maximum = kind == kMaximumEnvelope;
  Envelopes& env = run.State<Envelopes>();

  WriteEnvelopeHeadings(run, which, kind);
  if (!EnvelopeHasAnalyses(run)) return;

  const CapEnvelope& cap = env.cap;
  WriteCapTable(run, maximum ? cap.load_max : cap.load_min,
                maximum ? cap.displacement_max : cap.displacement_min, TableForm::kEnvelope);
  WriteTableMHeadingEverywhere(run);

  const model::EnvelopeSettings& settings =
      combinations ? run.model.combination_envelopes : run.model.case_envelopes;
  PrintControls controls;
  controls.print_option = settings.print_option;
  controls.print_interval = settings.print_interval;
  controls.combination = combinations;

  const int32_t piles = static_cast<int32_t>(run.model.pile_groups.size());
  text::TextOut& work = OpenPileResultsWork(run);
  std::array<NodeItems, model::kMaxPileIncrements + 1> nodes;
  std::array<NodeResultants, model::kMaxPileIncrements + 1> resultants;
  for (int32_t g = 1; g <= piles; ++g) {
    const PileNodeLayout layout = NodeLayoutOf(run.model, g);
    const PileEnvelope& e = env.piles.Pile(g);
    PileSection section;
    section.pile = g;
    section.h = layout.h;
    SplitPileTop(maximum ? e.top_max : e.top_min, section.global, section.local);
    const auto& rows = maximum ? e.node_max : e.node_min;
    const size_t count = static_cast<size_t>(layout.Nodes());
    for (size_t k = 0; k < count; ++k) {
      // A pile whose nodes never entered the envelopes shows zeros.
      const NodeEnvelopeItems row = k < rows.size() ? rows[k] : NodeEnvelopeItems{};
      NodeItems& items = nodes[k];
      for (int i = 0; i < kItemsWithoutRatios; ++i) {
        items[static_cast<size_t>(i)] = row[static_cast<size_t>(i)];
      }
      items[kBendingRatio] = row[kFirstEnvelopeRatio];
      items[kShearRatio] = row[kFirstEnvelopeRatio + 1];
      for (int r = 0; r < kResultants; ++r) {
        resultants[k][static_cast<size_t>(r)] = row[static_cast<size_t>(kFirstResultant + r)];
      }
    }
    section.nodes = std::span<const NodeItems>(nodes.data(), count);
    section.resultants = std::span<const NodeResultants>(resultants.data(), count);
    WritePileSection(run, section, TableForm::kEnvelope, controls, work);
    WriteAlongPileExtremes(run, work, g, section.nodes, layout.h);
  }
  ClosePileResultsWork(run);
  WriteExtremeTables(run, piles, combinations);
}

}  // namespace korva::report
