#pragma once
// The minimum and maximum envelopes over the analyses of the load cases (and, after a reset, over
// those of the load combinations): at the cap, at every pile top, and at every node of every pile.
//
// The run-wide state is run.State<report::Envelopes>(). The group analysis uses it so:
//   - at the start of the analyses:   env.first = true;
//   - before the first load case and again before the first combination:  ResetEnvelopes(run);
//   - after each solved analysis (not one in which no load step converged):
//       UpdateCapEnvelope(env.cap, load, displacement, env.first);   // with Table L
//       ... the print pass of every pile merges its values with env.first
//           (WritePilePrintPass(run, pile, controls, env.piles, env.first, work));
//       env.first = false;                                            // after the last pile
//   - WriteEnvelopeReport(run, which, kind) then prints what was gathered.
//
// Merging: on the first analysis after a reset the minimum and the maximum are both set to the
// value; afterwards the maximum is replaced only by a strictly larger value and the minimum only
// by a strictly smaller one. A pile that has not been merged since the reset (its print pass
// failed in the first analysis) also takes its first values as they are, so that its envelope
// never starts from the zeros of the reset.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/project_model.h"
#include "report/pile_values.h"
#include "run/run.h"

namespace korva::report {

// The cap: per DOF the minimum and maximum of the load at the origin and of the displacement.
struct CapEnvelope {
  std::array<double, 6> load_min{}, load_max{};
  std::array<double, 6> displacement_min{}, displacement_max{};
  int32_t analyses = 0;  // solved analyses merged since the last reset
};

void UpdateCapEnvelope(CapEnvelope& cap, const std::array<double, 6>& load,
                       const std::array<double, 6>& displacement, bool first);

// Pile-top envelope: the 13 global values (six displacements, six forces, the stress), then the
// 13 local values.
inline constexpr int kPileTopEnvelopeItems = 26;
using PileTopEnvelopeItems = std::array<double, kPileTopEnvelopeItems>;

// Node envelope: items 1 to 11, the four resultants, then items 12 and 13.
inline constexpr int kNodeEnvelopeItems = 17;
using NodeEnvelopeItems = std::array<double, kNodeEnvelopeItems>;
inline constexpr int kFirstResultant = kItemsWithoutRatios;                    // 11
inline constexpr int kFirstEnvelopeRatio = kItemsWithoutRatios + kResultants;  // 15

struct PileEnvelope {
  bool top_merged = false;
  bool nodes_merged = false;
  PileTopEnvelopeItems top_min{}, top_max{};
  std::vector<NodeEnvelopeItems> node_min, node_max;  // one per node, from the head
};

struct PileEnvelopes {
  std::vector<PileEnvelope> piles;  // element g - 1 is pile row g

  // Empties the envelopes and sizes them for the piles of `model` and their nodes.
  void Reset(const model::ProjectModel& model);
  // Pile row g (1-based), added when the envelopes were sized for fewer piles. A pile number
  // below 1 is a programming error (std::invalid_argument).
  PileEnvelope& Pile(int32_t pile);
};

// The resultants of the two lateral planes at a node: sqrt(y² + z²) of the deflections, the
// moments, the shears and the soil reactions.
NodeResultants ResultantsOf(const NodeItems& node);

void MergePileTopEnvelope(PileEnvelopes& envelopes, int32_t pile, const PileTopValues& global,
                          const PileTopValues& local, bool first);
// `nodes` from the head to the tip; the resultants are formed here.
void MergeNodeEnvelope(PileEnvelopes& envelopes, int32_t pile, std::span<const NodeItems> nodes,
                       bool first);

// The envelope state of the run.
struct Envelopes {
  CapEnvelope cap;
  PileEnvelopes piles;
  // The first-envelope marker: true until the first solved analysis after the start of the
  // analyses or a reset has been merged.
  bool first = true;
};

// Empties the cap and pile envelopes of the run, sizes them for the model's piles and raises the
// first-envelope marker.
void ResetEnvelopes(run::Run& run);

// Splits a pile-top envelope row into its global and local values.
void SplitPileTop(const PileTopEnvelopeItems& items, PileTopValues& global, PileTopValues& local);

}  // namespace korva::report
