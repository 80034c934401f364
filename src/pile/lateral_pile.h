#pragma once
// The laterally loaded pile: one pile of the group under a prescribed lateral displacement and
// rotation of its head in its two lateral planes, with an axial force constant along the pile.
//
// The pile is a beam-column on nonlinear soil springs, cut into N increments of length h and
// solved by finite differences. Plane y (deflection along local y, bending stiffness E Iz) and
// plane z (along local z, E Iy) are two independent beam-columns that share one secant soil
// modulus per node, taken at the resultant of the two deflections; the moduli are iterated until
// no node deflection changes by TolDeflection or more between two solves.
//
// One call is a function of what it is given: the pile's context (the pile, its property, the
// control values, the multipliers, the values carried in from the previous evaluation; see
// pile_workspace.h) and a workspace owned by the caller. It writes no run file and nothing of the
// model; everything it produces comes back in its result or stays in the workspace.
//
// Usage (the pile-head response, for pile g):
//   PileWorkspace& ws = ...;                                  // the caller's scratch
//   LateralResult r = LateralPileAnalysis(PileContextFor(run, g), head, ws);
//   r.messages.WriteTo(run);                                  // warnings, in the order they arose
//   if (r.status != 0) ... fatal: node placement (3) or the soil moduli (22, 23, 24, ...)
//   if (r.not_converged) ... the evaluation is void (the cap solver discards it)
//   carry = r.carry;                                          // MinDeflection and the like
// The node results of the call stay in ws.lateral for the print pass.
//
// INDEXING: solver index m = j + 3 for the real node j = 1..N+1 (m = 4 the head, N + 4 the tip);
// m = 1..3 lie above the head and N+5..N+7 below the tip (imaginary nodes). Element m of every
// array is index m; element 0 is unused.

#include <array>
#include <cstdint>
#include <span>

#include "model/capacities.h"
#include "run/message_log.h"
#include "soil/py_dispatch.h"

namespace korva::pile {

struct PileContext;
struct PileWorkspace;

inline constexpr int32_t kHeadIndex = 4;
// Indices 1..N+7, with N at most 100.
inline constexpr int32_t kSolverArraySize = model::kMaxPileIncrements + 8;
using SolverArray = std::array<double, kSolverArraySize>;

// The prescribed state of the head in one plane.
struct HeadCondition {
  int32_t connect = 1;      // 1 "PIN", 2 "FIX", anything else "RES"
  double deflection = 0.0;  // imposed head deflection
  double rotation = 0.0;    // the plane's rotation argument: the head slope of "FIX" is minus it
  double spring = 0.0;      // rotational spring kr of "RES"
};

// One lateral plane of the pile: the finite-difference unknowns, the recursion coefficients
// y(m) = A(m) y(m+1) + B(m) y(m+2) + C(m), and the results along the pile.
struct LateralPlane {
  SolverArray y{};           // deflection
  SolverArray y_previous{};  // deflection of the previous solve (m = 4..N+4)
  SolverArray ei{};          // flexural rigidity
  SolverArray q{};           // distributed load per unit length
  SolverArray a{}, b{}, c{};
  // After convergence.
  SolverArray slope{};      // m = 4..N+5
  SolverArray moment{};     // internal sign, M = -EI y''; m = 3..N+6 (0 at 3 and N+6)
  SolverArray shear{};      // m = 4..N+4
  SolverArray reaction{};   // soil reaction p = Es y, m = 4..N+4
  double head_force = 0.0;  // soil reaction integrated along the pile minus distributed load
};

// Working state of the lateral pile solver: the lateral half of a pile workspace. All of it is
// rewritten by every call; the print pass of the same call reads it.
struct LateralPileState {
  int32_t pile = 0;
  int32_t property = 0;
  int32_t n = 0;           // increments
  double h = 0.0;          // node spacing
  int32_t iterations = 0;  // solves made by the last call (its final counter)
  bool converged = false;  // the last call produced results
  double axial = 0.0;      // P, compression positive
  double torque = 0.0;     // T at the head (printed only)

  LateralPlane plane_y, plane_z;
  SolverArray es{};             // soil modulus, shared by both planes
  SolverArray stress{};         // total stress at the extreme fibre, m = 4..N+4
  SolverArray bending_ratio{};  // DCb
  SolverArray shear_ratio{};    // DCs

  // Pile-top vectors in local axes, in DOF order (axial, y, z, twist, about y, about z). The
  // displacement is written by the pile-head response before the call; the forces are
  // (P, Vy, Vz, T, -Mz, My) of the last converged call.
  std::array<double, 6> local_head_displacement{};
  std::array<double, 6> local_head_forces{};
  double head_stress = 0.0;
};

// What the solver is asked: the head displacements and rotation arguments of both planes, the
// axial force and the torque.
struct LateralHeadLoad {
  double uy = 0.0;       // lateral head displacement along local y
  double theta_y = 0.0;  // rotation argument of plane y (minus the local rotation about z)
  double uz = 0.0;       // along local z
  double theta_z = 0.0;  // rotation argument of plane z (the local rotation about y)
  double axial = 0.0;    // P, compression positive, already times the axial multiplier
  double torque = 0.0;   // T, used only for the printed head forces
};

struct LateralResult {
  double vy = 0.0;  // lateral head force of plane y
  double vz = 0.0;  // of plane z
  double my = 0.0;  // head moment of plane y, internal sign (M = -EI y'')
  double mz = 0.0;  // head moment of plane z
  // 0, or the fatal status of the node placement (3), of the soil-modulus computation (22, 23,
  // 24, ...) or of pile data the solver cannot use; its message is in `messages`.
  int32_t status = 0;
  // The solves did not settle within MaxIterPile, or input p-y curves do not reach a node: the
  // results are not meaningful and the cap solver discards the evaluation.
  bool not_converged = false;
  // What the p-y dispatch leaves for the embedded-cap resistance: the pile's GROUND and the
  // unscaled soil resistance at the cap base.
  double ground = 0.0;
  double cap_level_resistance = 0.0;
  // The values the p-y rules carry on to the next evaluation.
  soil::SoilCarry carry;
  // Warnings and fatal messages for the run files, in the order they arose.
  run::MessageLog messages;
};

// Which analysis the pile belongs to.
//   kSpace: both lateral planes, sharing one soil modulus per node taken at the resultant
//     deflection; the iteration starts from the subgrade modulus times the depth (piles on
//     generated curves) or from the input curves at MinDeflection; a pile below the deepest
//     layer gives status 3.
//   kPlane: a row of a plane analysis, which bends in plane y alone (its deflection along the
//     row's lateral axis, EIz, "SET NLEIy", the local-y distributed load); plane z is neither set
//     up nor solved and its arrays stay 0. The iteration starts from the soil moduli of a
//     straight line of deflections from the head deflection down to 0 at the tip (generated
//     curves), or from moduli numerically equal to the distance below the head (input curves);
//     the moduli follow the signed deflections of plane y; the stress is |P|/AREA +
//     |M| w / (2 Iz); a pile below the deepest layer gives status 13.
// Everything else (head rows, elimination, tip, convergence, results) is the same solver.
enum class LateralAnalysis { kSpace, kPlane };

// Analyses pile `pile.pile` under `head` in workspace `ws`. Places the pile's nodes in the soil
// layers unless the workspace already holds that pile's layout. When the solves do not settle
// within MaxIterPile, logs the "NO CLOSURE OF A LLP" warning and returns zero forces with
// not_converged set. A property whose length is not positive, or a section without flexural
// rigidity, gives a fatal status (110) with its message.
LateralResult LateralPileAnalysis(const PileContext& pile, const LateralHeadLoad& head,
                                  PileWorkspace& ws,
                                  LateralAnalysis analysis = LateralAnalysis::kSpace);

// The pieces of one solve, on one plane (n increments, spacing h, axial force P).

// The two boundary rows at the head (indices 3 and 4): the imposed deflection, and zero moment
// ("PIN"), the imposed slope ("FIX") or the moment of the rotational spring ("RES", with the
// rigidity EI(4) the next solve uses).
void SetHeadRows(LateralPlane& plane, const HeadCondition& head, double h);

// Forward elimination over m = 5..N+5, the tip conditions (no moment, no shear) and the back
// substitution, with soil moduli `es`. The deflections of the previous solve are kept in
// y_previous first. A zero pivot gives a zero row; a singular tip system leaves the two
// imaginary tip deflections at 0.
void SolveBeamColumn(LateralPlane& plane, std::span<const double> es, int32_t n, double h,
                     double axial);
// SolveBeamColumn of the two planes of a pile, which share the soil moduli `es`: the same
// arithmetic for each plane, the two eliminations run side by side.
void SolveBeamColumns(LateralPlane& plane_y, LateralPlane& plane_z, std::span<const double> es,
                      int32_t n, double h, double axial);

// Slopes, moments, shears and soil reactions along the pile, and the head force (the soil
// reaction by the trapezoidal rule minus h times the distributed load at every node), from the
// converged deflections.
void ComputePlaneResults(LateralPlane& plane, std::span<const double> es, int32_t n, double h,
                         double axial);

}  // namespace korva::pile
