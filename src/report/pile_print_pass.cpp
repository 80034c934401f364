#include "report/pile_print_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/capacities.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "report/report_layouts.h"

namespace korva::report {
namespace {

// Values of a printed node smaller than this in magnitude enter the extremes and the envelopes
// as this value.
constexpr double kPrintedNodeFloor = 1.0E-14;
// The items the floor applies to: deflection, moment, shear and soil reaction of both planes.
constexpr int kFlooredItems = 8;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kIterationsInReport = "(/,5X,'NUMBER OF ITERATIONS IN LLP = ',I5)";
constexpr std::string_view kIterationsInRuntime =
    "(5X,'NUMBER OF ITERATIONS IN LLP = ',I4,' (PILE No ',I4,')')";

constexpr std::string_view kLayouts[] = {kIterationsInReport, kIterationsInRuntime};

}  // namespace

text::LayoutSpan PilePrintPassLayouts() { return kLayouts; }

bool WritePilePrintPass(run::Run& run, const PilePrintInput& pile, const PrintControls& controls,
                        PileEnvelopes& envelopes, bool first_envelope,
                        text::TextOut& pile_results_work) {
  // The node values as the extremes and the envelopes receive them (at most 101 nodes).
  std::array<NodeItems, model::kMaxPileIncrements + 1> values;
  const size_t count = pile.nodes.size();
  if (pile.increments < 0 || count != static_cast<size_t>(pile.increments) + 1 ||
      count > values.size()) {
    throw std::invalid_argument("WritePilePrintPass: pile " + std::to_string(pile.pile) + " has " +
                                std::to_string(pile.increments) + " increments and " +
                                std::to_string(count) + " node rows");
  }
  std::copy_n(pile.nodes.begin(), count, values.begin());
  const std::span<const NodeItems> nodes(values.data(), count);

  PileSection section;
  section.pile = pile.pile;
  section.h = pile.h;
  section.global = pile.global;
  section.local = pile.local;
  section.nodes = nodes;
  WritePileSection(run, section, TableForm::kOrdinary, controls, pile_results_work);

  const bool printed = controls.print_option >= 2 && count > 0;
  if (printed) {
    run.output_report.Write(kIterationsInReport, pile.iterations);
    run.runtime.Write(kIterationsInRuntime, pile.iterations, pile.pile);
    const int32_t last = static_cast<int32_t>(count - 1);
    const int32_t step = PrintedNodeStep(controls.print_interval, last);
    for (int32_t k = 0; k <= last; k += step) {
      NodeItems& node = values[static_cast<size_t>(k)];
      for (int i = 0; i < kFlooredItems; ++i) {
        double& v = node[static_cast<size_t>(i)];
        if (std::fabs(v) < kPrintedNodeFloor) v = kPrintedNodeFloor;
      }
      if (step == 0) break;
    }
  }

  WriteAlongPileExtremes(run, pile_results_work, pile.pile, nodes, pile.h);
  MergePileTopEnvelope(envelopes, pile.pile, pile.global, pile.local, first_envelope);
  MergeNodeEnvelope(envelopes, pile.pile, nodes, first_envelope);
  return printed;
}

}  // namespace korva::report
