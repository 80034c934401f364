#pragma once
// p-y curves given by the user: numbered sets of curves, each curve at a depth X along the pile
// axis with its (p, y) points in increasing y. A pile refers to a set by the absolute value of
// its p-y curve reference. The curves serve two ways:
//   - a soil layer of type 5 takes its moduli from the set of the pile (RunUserCurves, in the
//     p-y dispatch like any other criterion);
//   - a pile whose reference is not negative while the user curves are switched on takes all its
//     moduli from its set, instead of the soil layers (ComputeInputCurveModuli, called by the
//     lateral pile solver in place of ComputeLayerSoilModuli).
// At a node between two curves the secant moduli of the two curves are interpolated linearly in
// X; a node at the X of a curve takes that curve alone.

#include <cstdint>

#include "model/project_model.h"
#include "run/message_log.h"
#include "soil/py_dispatch.h"

namespace korva::soil {

// Soil resistance of one curve at deflection y: linear between the points around y, the first
// segment extended below the first point, the last p beyond the last point.
double UserCurveResistance(const model::UserPyCurve& curve, double y);

// The value of a set at X for deflection y, with p-multiplier pm and y-multiplier ym.
struct UserSetValue {
  bool reaches = false;     // a curve lies at or below X
  double modulus = 0.0;     // secant modulus p pm / (y ym)
  double resistance = 0.0;  // p (no multipliers)
  double ultimate = 0.0;    // the last p of the curve (its ultimate resistance)
};

// Evaluates set `set` at X: the first curve (from the second on) whose X is not above the node
// X and the curve before it, interpolated in X; the curve alone when the node lies at its X (or
// when the set has a single curve at or below the node). A node above the shallowest curve
// extends the first two curves up to it, but never to a negative value. When every curve lies
// above X (reaches = false) the values are those of the deepest curve. y > 0.
UserSetValue EvaluateUserPySet(const model::UserPySet& set, double x, double y, double pm,
                               double ym);

// What the input-curve evaluation found: a fatal status (113, the pile's curve set is not given;
// its message is in the log), and whether the curves reach every node.
struct InputCurveStatus {
  int32_t status = 0;
  bool reaches = true;
};

// Soil moduli of the current pile of the dispatch (s.pile) from its own curve set, at
// NodeDeflection of every node: NodeSecantModulus, and with the embedded cap (cap option 1) the
// cap-level resistance at the cap deflection. Nodes above X = 0 get 0. When no curve lies at or
// below a node, logs "  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE" for the output
// report, gives that node and every node below it 0 and reports `reaches` false: the pile
// analysis then counts as not converged, and the cap solver discards the evaluation.
InputCurveStatus ComputeInputCurveModuli(const model::ProjectModel& model, DispatchState& s,
                                         run::MessageLog& log);

}  // namespace korva::soil
