/*
 * Merges analysis results into running minimum and maximum envelopes for the cap, each pile top
 * and each pile node. Merge holds the one rule: take the value outright on a first merge,
 * otherwise replace only on a strictly larger or smaller value. UpdateCapEnvelope,
 * MergePileTopEnvelope and MergeNodeEnvelope flatten their values into fixed rows and call it. The
 * per-pile flags and the cap's analysis count turn a first merge after a reset into a take. Reset
 * and ResetEnvelopes size the state, Pile grows it on demand, and SplitPileTop undoes PileTopRow's
 * order.
 */
#include "report/envelopes.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "report/pile_layout.h"

namespace korva::report {
namespace {

// On a first merge both bounds become the value. After that, with max 3 and min -1, a value of 3
// changes nothing, 5 raises max to 5, and -2 lowers min to -2.
template <size_t n>
void Merge(std::array<double, n>& min, std::array<double, n>& max,
           const std::array<double, n>& value, bool first) {
  for (size_t i = 0; i < n; ++i) {
    if (first) {
      min[i] = value[i];
      max[i] = value[i];
      continue;
    }
    if (value[i] > max[i]) max[i] = value[i];
    if (value[i] < min[i]) min[i] = value[i];
  }
}

// Lays out global displacements, forces and stress, then the same for local values, in the exact
// order SplitPileTop reads them back.
PileTopEnvelopeItems PileTopRow(const PileTopValues& global, const PileTopValues& local) {
  PileTopEnvelopeItems row{};
  size_t i = 0;
  for (const PileTopValues* v : {&global, &local}) {
    for (double d : v->displacement) row[i++] = d;
    for (double f : v->force) row[i++] = f;
    row[i++] = v->stress;
  }
  return row;
}

}  // namespace

void UpdateCapEnvelope(CapEnvelope& cap, const std::array<double, 6>& load,
                       const std::array<double, 6>& displacement, bool first) {
  // A zero analysis count also forces a take, so the first update after a reset sets both bounds
  // even when `first` is false.
  const bool take = first || cap.analyses == 0;
  Merge(cap.load_min, cap.load_max, load, take);
  Merge(cap.displacement_min, cap.displacement_max, displacement, take);
  ++cap.analyses;
}

void PileEnvelopes::Reset(const model::ProjectModel& model) {
  // Discards every earlier envelope. Each pile then gets zeroed node rows sized for its current
  // node layout.
  piles.assign(model.pile_groups.size(), PileEnvelope{});
  for (size_t g = 0; g < piles.size(); ++g) {
    const int32_t nodes = NodeLayoutOf(model, static_cast<int32_t>(g + 1)).Nodes();
    piles[g].node_min.assign(static_cast<size_t>(nodes), NodeEnvelopeItems{});
    piles[g].node_max.assign(static_cast<size_t>(nodes), NodeEnvelopeItems{});
  }
}

PileEnvelope& PileEnvelopes::Pile(int32_t pile) {
  if (pile < 1) throw std::invalid_argument("PileEnvelopes: pile " + std::to_string(pile));
  const size_t index = static_cast<size_t>(pile - 1);
  // A pile beyond the sized range is appended with empty node rows and clear merged flags, so its
  // first node merge resizes and takes.
  if (index >= piles.size()) piles.resize(index + 1);
  return piles[index];
}

// For example, y = 3 and z = 4 give 5. The moment pair is taken as Z then Y, matching the column
// order of the bending moment table.
NodeResultants ResultantsOf(const NodeItems& node) {
  auto resultant = [](double a, double b) { return std::sqrt(a * a + b * b); };
  return {resultant(node[kDeflectionY], node[kDeflectionZ]),
          resultant(node[kMomentZ], node[kMomentY]), resultant(node[kShearY], node[kShearZ]),
          resultant(node[kSoilReactionY], node[kSoilReactionZ])};
}

void MergePileTopEnvelope(PileEnvelopes& envelopes, int32_t pile, const PileTopValues& global,
                          const PileTopValues& local, bool first) {
  PileEnvelope& e = envelopes.Pile(pile);
  // A pile top not merged since the reset takes its values even after other piles have cleared
  // `first`.
  Merge(e.top_min, e.top_max, PileTopRow(global, local), first || !e.top_merged);
  e.top_merged = true;
}

void MergeNodeEnvelope(PileEnvelopes& envelopes, int32_t pile, std::span<const NodeItems> nodes,
                       bool first) {
  PileEnvelope& e = envelopes.Pile(pile);
  bool take = first || !e.nodes_merged;
  if (e.node_min.size() != nodes.size()) {
    // Sized for another node layout: this pile's envelope starts again from these values.
    e.node_min.assign(nodes.size(), NodeEnvelopeItems{});
    e.node_max.assign(nodes.size(), NodeEnvelopeItems{});
    take = true;
  }
  for (size_t k = 0; k < nodes.size(); ++k) {
    const NodeItems& node = nodes[k];
    const NodeResultants resultants = ResultantsOf(node);
    NodeEnvelopeItems row{};
    // Builds the 17-value envelope row: the 11 items, the resultants at 11 to 14, the two ratios
    // at 15 and 16.
    for (int i = 0; i < kItemsWithoutRatios; ++i)
      row[static_cast<size_t>(i)] = node[static_cast<size_t>(i)];
    for (int r = 0; r < kResultants; ++r) {
      row[static_cast<size_t>(kFirstResultant + r)] = resultants[static_cast<size_t>(r)];
    }
    row[kFirstEnvelopeRatio] = node[kBendingRatio];
    row[kFirstEnvelopeRatio + 1] = node[kShearRatio];
    Merge(e.node_min[k], e.node_max[k], row, take);
  }
  e.nodes_merged = true;
}

void ResetEnvelopes(run::Run& run) {
  Envelopes& env = run.State<Envelopes>();
  // Zeroes the cap bounds and its analysis count.
  env.cap = CapEnvelope{};
  env.piles.Reset(run.model);
  env.first = true;
}

void SplitPileTop(const PileTopEnvelopeItems& items, PileTopValues& global, PileTopValues& local) {
  size_t i = 0;
  for (PileTopValues* v : {&global, &local}) {
    for (double& d : v->displacement) d = items[i++];
    for (double& f : v->force) f = items[i++];
    v->stress = items[i++];
  }
}

}  // namespace korva::report
