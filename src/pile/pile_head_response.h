#pragma once
// The response of one pile of the space group to a displacement of its head: the force and moment
// that the pile exerts on the cap. The head displacement is turned into the pile's local axes;
// the axial force comes from the pile's load-settlement curve, the torque from its torque-rotation
// curve, the lateral forces and moments from the laterally loaded pile analysis of its two planes;
// the forces on the cap are the reactions of those on the pile head, turned back into global axes
// and multiplied by the number of piles the row stands for.
//
// Like the lateral analysis it calls, an evaluation reads only its context and writes only its
// workspace and its result: the failure warnings for the warnings work file, the messages for the
// run files and the carried values come back in the result, for the caller to write and keep in
// pile order.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "group/pile_transform.h"
#include "pile/pile_workspace.h"

namespace korva::pile {

// The pile's curve of axial force against settlement, or of torque against twist, as points in
// increasing order of their displacement-like value (user and generated curves alike).
struct HeadCurve {
  std::span<const model::CurvePoint> user;
  std::span<const axial::HeadPoint> generated;
  int32_t Size() const {
    return static_cast<int32_t>(user.empty() ? generated.size() : user.size());
  }
  double Displacement(int32_t i) const {
    return user.empty() ? generated[i].displacement : user[i].displacement;
  }
  double Force(int32_t i) const { return user.empty() ? generated[i].force : user[i].force; }
};

// The load-settlement (or torque-rotation) curve of row `row`: its user curve when the reference
// is positive, else the generated curve of property minus the reference. An empty curve when the
// reference names no curve.
HeadCurve LoadSettlementCurveOf(const PileContext& pile);
HeadCurve TorqueRotationCurveOf(const PileContext& pile);

// What a pile beyond an end of its curves tells the cap solver.
struct CurveFailures {
  int32_t bearing = 0;
  int32_t pull_out = 0;
  int32_t torsion = 0;
  std::string warnings;  // three lines per failure, for the warnings work file
};

// The axial force of the pile at axial head displacement ua (compression and settlement
// positive). ua exactly 0 gives 0 without the curve. Beyond either end of the curve the force is
// 0 and, when `warn` is set, the failure is counted and its warning added to `failures`.
double AxialHeadForce(const HeadCurve& curve, int32_t g, double ua, bool warn,
                      CurveFailures& failures);
// The torsional moment of the pile at twist theta, by the same rule on the torque-rotation curve
// (without the shortcut for a zero twist).
double HeadTorque(const HeadCurve& curve, int32_t g, double theta, bool warn,
                  CurveFailures& failures);

struct PileHeadResult {
  group::Vec6 force{};  // on the cap, at the head, global axes, times NPILES
  // 0, or the fatal status of the node placement or of the soil moduli (force then 0); the
  // message is in `messages`.
  int32_t status = 0;
  bool not_converged = false;  // the lateral analysis is void (the cap solver discards it)
  CurveFailures failures;
  double ground = 0.0;                // GROUND of the pile, left by the p-y dispatch
  double cap_level_resistance = 0.0;  // soil resistance at the base of an embedded cap
  soil::SoilCarry carry;              // the values carried on to the next evaluation
  run::MessageLog messages;
};

// The force that pile `pile.pile` exerts on the cap for head displacement `u_head` (global axes),
// in workspace `ws`. `warn` is the warnings switch of the cap solver (on while it evaluates the
// group reaction). The local head displacement is kept in ws.lateral for the print pass.
PileHeadResult PileHeadResponse(const PileContext& pile, const group::PileHeadTransform& tr,
                                const group::Vec6& u_head, bool warn, PileWorkspace& ws);

}  // namespace korva::pile
