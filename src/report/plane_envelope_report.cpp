/*
 * Writes the envelope report of a plane analysis from the Envelopes held in the run state, picking
 * the minimum or the maximum arrays throughout by `kind`. When the envelopes are empty it stops
 * after the headings. Otherwise each row's envelope node items are converted into the plane node
 * form in one buffer reused for every row, and the result is written as that row's section. The
 * work file is closed before the extreme tables read it back.
 */
#include "report/plane_envelope_report.h"

#include <array>
#include <stdexcept>
#include <string>

#include "model/capacities.h"
#include "report/envelope_report.h"
#include "report/envelopes.h"
#include "report/pile_layout.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "report/plane_cap_table.h"
#include "report/plane_extreme_tables.h"
#include "report/plane_pile_section.h"

namespace korva::report {

void WritePlaneEnvelopeReport(run::Run& run, int32_t which, int32_t kind) {
  // Any other value of either argument throws before anything is written, for example which 3 or
  // kind 0.
  if ((which != kEnvelopeOfCases && which != kEnvelopeOfCombinations) ||
      (kind != kMinimumEnvelope && kind != kMaximumEnvelope)) {
    throw std::invalid_argument("WritePlaneEnvelopeReport: which " + std::to_string(which) +
                                ", kind " + std::to_string(kind));
  }
  const bool combinations = which == kEnvelopeOfCombinations;
  const bool maximum = kind == kMaximumEnvelope;
  Envelopes& env = run.State<Envelopes>();

  WriteEnvelopeHeadings(run, which, kind);
  // Returning here leaves the work file unopened and writes no tables.
  if (!EnvelopeHasAnalyses(run)) return;

  const CapEnvelope& cap = env.cap;
  WritePlaneCapTable(run, maximum ? cap.load_max : cap.load_min,
                     maximum ? cap.displacement_max : cap.displacement_min, TableForm::kEnvelope);
  WriteTableMHeadingEverywhere(run);

  // In envelope reports the print option and interval come from the envelope settings, not from
  // any load case. The demand/capacity columns are shown only for combinations.
  const model::EnvelopeSettings& settings =
      combinations ? run.model.combination_envelopes : run.model.case_envelopes;
  PrintControls controls;
  controls.print_option = settings.print_option;
  controls.print_interval = settings.print_interval;
  controls.combination = combinations;

  const int32_t rows = static_cast<int32_t>(run.model.pile_groups.size());
  text::TextOut& work = OpenPileResultsWork(run);
  // The buffer is sized for the largest subdivision plus the head node; for each row only the
  // first `count` entries are filled and passed on.
  std::array<PlaneNodeItems, model::kMaxPileIncrements + 1> nodes;
  for (int32_t g = 1; g <= rows; ++g) {
    const PileNodeLayout layout = NodeLayoutOf(run.model, g);
    const PileEnvelope& e = env.piles.Pile(g);
    PileTopValues global, local;
    SplitPileTop(maximum ? e.top_max : e.top_min, global, local);
    const auto& envelope_rows = maximum ? e.node_max : e.node_min;
    const size_t count = static_cast<size_t>(layout.Nodes());
    for (size_t k = 0; k < count; ++k) {
      // A row whose nodes never entered the envelopes shows zeros.
      const NodeEnvelopeItems row =
          k < envelope_rows.size() ? envelope_rows[k] : NodeEnvelopeItems{};
      NodeItems items{};
      // The first 11 items keep their places. The two ratios sit at kFirstEnvelopeRatio and the
      // next index in the envelope row, and they move to the last two item slots.
      for (int i = 0; i < kItemsWithoutRatios; ++i) items[i] = row[i];
      items[kBendingRatio] = row[kFirstEnvelopeRatio];
      items[kShearRatio] = row[kFirstEnvelopeRatio + 1];
      nodes[k] = FromNodeItems(items);
    }
    PlaneRowSection section;
    section.row = g;
    section.h = layout.h;
    section.global = FromPileTopValues(global);
    section.local = FromPileTopValues(local);
    section.nodes = std::span<const PlaneNodeItems>(nodes.data(), count);
    WritePlaneRowSection(run, section, TableForm::kEnvelope, controls, work);
    WritePlaneAlongPileExtremes(run, work, g, section.nodes, layout.h);
  }
  // WritePlaneExtremeTables, called next, reads the work file back for every row.
  ClosePileResultsWork(run);
  WritePlaneExtremeTables(run, rows, combinations);
}

}  // namespace korva::report
