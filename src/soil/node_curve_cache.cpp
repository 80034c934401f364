/*
 * Records one full p-y dispatch as an ordered list of visits, each holding a node's curve and any
 * change the criteria made to the carried MinDeflection or number of cycles, and replays that list
 * on later dispatches where only the deflections differ. Start resets the record.
 * RecordMinDeflection and RecordCyclesRule attach effects to a pending visit, and RecordNode
 * closes it. Finish keeps the state the dispatch left and makes the record valid. Replay restores
 * that state and re-evaluates each kept curve at the current deflections. Running past kMaxVisits
 * stops recording, so Finish leaves the record invalid.
 */
#include "soil/node_curve_cache.h"

#include <algorithm>
#include <cmath>

#include "soil/py_dispatch.h"

namespace korva::soil {

// kNonPositive and kNotPositive differ only for NaN, which only kNotPositive raises. For example,
// cycles -2 stays -2 under kZero but becomes 1.0 under kNonPositive.
void ApplyCyclesRule(CyclesRule rule, double& cycles) {
  switch (rule) {
    case CyclesRule::kNone:
      break;
    case CyclesRule::kAlways:
      cycles = 1.0;
      break;
    case CyclesRule::kNonPositive:
      if (cycles <= 0.0) cycles = 1.0;
      break;
    case CyclesRule::kZero:
      if (cycles == 0.0) cycles = 1.0;
      break;
    case CyclesRule::kNotPositive:
      if (!(cycles > 0.0)) cycles = 1.0;
      break;
  }
}

void CarryEffect::ApplyTo(double& min_deflection_carried, double& cycles) const {
  if (sets_min_deflection) min_deflection_carried = min_deflection;
  // Bit 0 (kNone) is skipped, and rules apply in enum order, which gives the node-by-node result
  // because each rule only sets 1.0.
  for (int r = 1; r <= static_cast<int>(CyclesRule::kNotPositive); ++r) {
    if (cycles_rules & (1u << r)) ApplyCyclesRule(static_cast<CyclesRule>(r), cycles);
  }
}

void NodeCurveCache::Start(const CurveCacheKey& key,
                           const std::array<double, kMaxLayers + 1>& depths) {
  valid_ = false;
  recording_ = true;
  key_ = key;
  depths_before_ = depths;
  effect_ = CarryEffect{};
  count_ = 0;
  pending_ = false;
}

// The slot is reset only when a visit opens, so several effects gather in one visit until a node
// write closes it.
CurveVisit& NodeCurveCache::Pending() {
  CurveVisit& v = visits_[count_];
  if (!pending_) {
    v = CurveVisit{};
    pending_ = true;
  }
  return v;
}

void NodeCurveCache::RecordMinDeflection(double value) {
  if (!recording_) return;
  CurveVisit& v = Pending();
  v.sets_min_deflection = true;
  v.min_deflection = value;
  effect_.SetMinDeflection(value);
}

void NodeCurveCache::RecordCyclesRule(CyclesRule rule) {
  if (!recording_) return;
  CurveVisit& v = Pending();
  // A node meets at most one rule (its criterion's); a second one closes the visit first, so
  // that the order of the rules is kept.
  if (v.cycles_rule != CyclesRule::kNone) {
    // Node 0 with monostate closes the visit as a carried-values-only step; this can overflow,
    // hence the check after it.
    RecordNode(0, std::monostate{}, false, false);
    if (!recording_) return;
    Pending().cycles_rule = rule;
  } else {
    v.cycles_rule = rule;
  }
  effect_.AddCyclesRule(rule);
}

void NodeCurveCache::RecordNode(int32_t node, const NodeCurve& curve, bool deflection_of_cap,
                                bool keeps_cap_resistance) {
  if (!recording_) return;
  // Keeping count_ below kMaxVisits - 1 after the increment leaves visits_[count_] in range for
  // the next Pending.
  if (count_ + 1 >= kMaxVisits) {
    // More node writes than any layout holds: the record is given up and the dispatches run in
    // full.
    recording_ = false;
    return;
  }
  CurveVisit& v = Pending();
  v.node = node;
  v.curve = curve;
  v.deflection_of_cap = deflection_of_cap;
  v.keeps_cap_resistance = keeps_cap_resistance;
  ++count_;
  pending_ = false;
}

void NodeCurveCache::Finish(const DispatchState& s) {
  if (!recording_) return;
  // Effects after the last node write become a node-0 visit, so a replay still applies them.
  if (pending_) RecordNode(0, std::monostate{}, false, false);
  if (!recording_) return;
  recording_ = false;
  depths_after_ = s.carry.equivalent_depth;
  layer_sums_ = s.layer_resistance_sum;
  stiff_clay_previous_pc_ = s.stiff_clay_previous_pc;
  valid_ = true;
}

void NodeCurveCache::Clear() {
  valid_ = false;
  recording_ = false;
  pending_ = false;
  count_ = 0;
}

void NodeCurveCache::Replay(DispatchState& s) {
  ++replays_;
  s.gs = s.pile.ground;
  std::fill(s.node_secant_modulus.begin(), s.node_secant_modulus.end(), 0.0);
  s.layer_resistance_sum = layer_sums_;
  s.carry.equivalent_depth = depths_after_;
  s.stiff_clay_previous_pc = stiff_clay_previous_pc_;
  s.cap_level_resistance = 0.0;
  s.effect = effect_;
  CurveInputs in;
  in.pm = s.pile.p_multiplier;
  in.ym = s.pile.y_multiplier;
  for (int32_t i = 0; i < count_; ++i) {
    const CurveVisit& v = visits_[i];
    // The carried values change before the curve, so the curve reads the MinDeflection the
    // criterion had at that node.
    if (v.sets_min_deflection) s.carry.min_deflection = v.min_deflection;
    if (v.cycles_rule != CyclesRule::kNone) ApplyCyclesRule(v.cycles_rule, s.carry.cycles);
    if (v.node == 0) continue;
    in.min_deflection = s.carry.min_deflection;
    const double y =
        v.deflection_of_cap ? std::abs(s.cap_deflection) : std::abs(s.node_deflection[v.node]);
    double p = 0.0;
    s.node_secant_modulus[v.node] = CurveModulus(v.curve, y, in, p);
    if (v.keeps_cap_resistance) s.cap_level_resistance = p;
  }
  // Nodes above the ground line have no soil, as after a full dispatch.
  for (int32_t j = 1; j <= s.nn; ++j) {
    if (s.node_x[j] - s.pile.head_x - s.gs < kSurfaceDepth) s.node_secant_modulus[j] = 0.0;
  }
}

}  // namespace korva::soil
