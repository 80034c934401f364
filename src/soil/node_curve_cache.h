#pragma once
// The p-y curves of a pile's nodes, kept from one dispatch to the next.
//
// A p-y dispatch (ComputeLayerSoilModuli) runs the criterion of every layer over the layer's
// nodes. Nearly all of that work does not depend on the deflections: the soil values at the node,
// the depth zz with its equivalent depth, the ultimate resistance and the constants of the curve.
// The lateral pile solver dispatches about ten times per evaluation and the cap solver evaluates
// every pile fourteen times per iteration, each time with the same nodes and only the deflections
// changed. So the first full dispatch of a node layout records, node by node in the order the
// criteria treat them, each node's curve (node_curves.h) and the values the criteria hand on to
// the nodes after them, and the later dispatches replay the record: they set MinDeflection and
// raise the number of cycles exactly where the criteria do (also where the value coming in
// happens to be the one a criterion sets), and evaluate each kept curve at its node's new
// deflection. A replay writes what the full dispatch writes, to the last bit.
//
// The record serves while everything the criteria read beside the deflections is what it was
// built from (CurveCacheKey): the node layout (the pile's property, head and ground line), the
// run's data (model, soil profile and section table, which the analyses do not change), the
// loading, the number of cycles carried in and the pile's equivalent depths. The p- and
// y-multipliers, MinDeflection and the cap deflection are read at every replay. A dispatch that
// writes a message (a warning, a printed curve) or meets a fatal status is not recorded: it runs
// in full every time, so that its messages come out every time.

#include <array>
#include <cstdint>

#include "model/capacities.h"
#include "soil/node_curves.h"
#include "soil/soil_profile.h"

namespace korva::pile {
struct SectionTable;
}

namespace korva::soil {

struct DispatchState;

// How a criterion raises the number of cycles it finds; each rule sets it to 1.0 when its
// condition holds.
enum class CyclesRule : uint8_t {
  kNone = 0,
  kAlways = 1,       // stiff clay above the water table under static loading: one cycle
  kNonPositive = 2,  // stiff clay above the water table under cyclic loading: a value <= 0
  kZero = 3,         // weak rock: a value of exactly 0
  kNotPositive = 4,  // liquefied sand: a value that is not above 0
};

// Applies `rule` to the number of cycles.
void ApplyCyclesRule(CyclesRule rule, double& cycles);

// What a p-y dispatch does to the values carried on to the next one: the MinDeflection that the
// last criterion setting it left (when any did) and the rules that raised the number of cycles.
// Both depend only on which criteria treat which nodes, and on the widths there: not on the
// deflections, nor on the values carried in.
struct CarryEffect {
  bool sets_min_deflection = false;
  double min_deflection = 0.0;
  uint8_t cycles_rules = 0;  // bit (1 << rule) of every rule applied

  void SetMinDeflection(double value) {
    sets_min_deflection = true;
    min_deflection = value;
  }
  void AddCyclesRule(CyclesRule rule) { cycles_rules |= uint8_t(1u << static_cast<int>(rule)); }
  // The carried values after a dispatch with this effect. Every rule only sets 1.0, a value that
  // no rule changes again, so the rules applied one after the other, in any order, give what
  // they gave node after node.
  void ApplyTo(double& min_deflection_carried, double& cycles) const;
};

// Everything a record depends on beside the deflections, the multipliers, MinDeflection and the
// cap deflection.
struct CurveCacheKey {
  const void* model = nullptr;
  const void* profile = nullptr;
  const void* sections = nullptr;
  int32_t property = 0;  // the pile's property
  int32_t py_curve = 0;  // its p-y curve reference (the user curve set of a layer of type 5)
  int32_t nn = 0;
  double h = 0.0;
  double head_x = 0.0;
  double ground = 0.0;
  bool static_loading = true;
  int32_t cap_option = 0;
  double cap_width = 0.0;
  int32_t units_code = 0;
  double cycles = 0.0;  // the number of cycles carried in

  bool operator==(const CurveCacheKey&) const = default;
};

// One node write of the dispatch (or, with node 0, a change of the carried values alone).
struct CurveVisit {
  int32_t node = 0;
  bool deflection_of_cap = false;     // y is the cap deflection (cap-level curve, cap option 1)
  bool keeps_cap_resistance = false;  // p is the cap-level resistance of an embedded cap
  bool sets_min_deflection = false;   // the criterion sets MinDeflection before the curve
  CyclesRule cycles_rule = CyclesRule::kNone;
  double min_deflection = 0.0;
  NodeCurve curve;  // monostate: the node gets modulus 0 (it lies above the ground line)
};

class NodeCurveCache {
 public:
  // A dispatch writes at most one curve per node and the cap-level curve; the rest is margin.
  static constexpr int kMaxVisits = model::kMaxPileIncrements + 1 + kMaxLayers + 2;

  // Whether the record serves a dispatch with `key` whose pile carries in `depths`: the depths
  // the recorded dispatch started from (it computed the ones still unknown, and a replay hands
  // on what it computed), or those it left.
  bool Serves(const CurveCacheKey& key, const std::array<double, kMaxLayers + 1>& depths) const {
    return valid_ && key_ == key && (depths == depths_after_ || depths == depths_before_);
  }

  // Recording during a full dispatch: Start (with the pile's equivalent depths as they come
  // in), then the criteria's effects and node writes in the order they happen, then Finish (the
  // dispatch ended without a message or a status) or Clear.
  void Start(const CurveCacheKey& key, const std::array<double, kMaxLayers + 1>& depths);
  bool Recording() const { return recording_; }
  void RecordMinDeflection(double value);
  void RecordCyclesRule(CyclesRule rule);
  void RecordNode(int32_t node, const NodeCurve& curve, bool deflection_of_cap,
                  bool keeps_cap_resistance);
  // Keeps the state the full dispatch left (layer sums, equivalent depths) and makes the record
  // serve.
  void Finish(const DispatchState& s);
  void Clear();

  // Replays the record on `s` (its layout is the recorded one): node moduli, cap-level
  // resistance, GS, layer sums, the pile's equivalent depths, and the carried values changed
  // where the criteria change them.
  void Replay(DispatchState& s);

  // Whether dispatches keep and replay curves (on unless switched off). Off, every dispatch runs
  // in full: the check that a replay writes what a full dispatch writes, on whole runs.
  bool Keeping() const { return keeping_; }
  void SetKeeping(bool keep) {
    keeping_ = keep;
    if (!keep) Clear();
  }

  const CarryEffect& Effect() const { return effect_; }
  bool Valid() const { return valid_; }
  // Dispatches replayed from records of this cache so far.
  int64_t Replays() const { return replays_; }

 private:
  CurveVisit& Pending();

  bool keeping_ = true;
  bool valid_ = false;
  bool recording_ = false;
  CurveCacheKey key_;
  std::array<double, kMaxLayers + 1> depths_before_{};
  std::array<double, kMaxLayers + 1> depths_after_{};
  std::array<double, kMaxLayers + 1> layer_sums_{};
  double stiff_clay_previous_pc_ = 0.0;
  CarryEffect effect_;
  int32_t count_ = 0;
  int64_t replays_ = 0;
  bool pending_ = false;  // visits_[count_] holds effects not yet closed by a node write
  std::array<CurveVisit, kMaxVisits> visits_{};
};

}  // namespace korva::soil
