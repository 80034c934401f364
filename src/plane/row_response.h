#pragma once
// The response of one row of a plane analysis to a displacement of the cap: the load the row
// carries at the cap origin, and its head values for the print pass.
//
// A row stands for NPILES identical piles side by side, across the plane. The cap displacement
// U = (UV, UH, Utheta) gives the head displacement of every pile of the row in its own axes,
// u = T(i)^T U = (ua, ul, phi) (plane/row_transform.h). The axial force Pa comes from the row's
// load-settlement curve (times the row's axial multiplier), the lateral force V and the head
// moment M from the plane laterally loaded pile (PlanePileAnalysis); the row carries
// T(i) NPILES (Pa, V, M) at the origin, with the sign of the load it balances.
//
// Like the space pile-head response, an evaluation reads only its context and writes only its
// workspace and its result: the failure warnings, the messages for the run files and the carried
// values come back in the result, for the caller to merge in row order
// (group::MergePileEvaluation).

#include <cstdint>

#include "pile/lateral_pile.h"
#include "pile/pile_head_response.h"
#include "pile/pile_workspace.h"
#include "plane/row_transform.h"

namespace korva::plane {

// The plane laterally loaded pile of the row of `pile`: plane y of the lateral pile solver alone
// (pile::LateralAnalysis::kPlane), under the lateral head displacement ul, the head rotation phi
// (the solver's rotation argument is -phi, so that a "FIX" head takes the slope phi of the cap)
// and the axial force pa. V is the result's vy, M its my (M = -EI y'' at the head); a pile below
// the deepest soil layer gives status 13.
pile::LateralResult PlanePileAnalysis(const pile::PileContext& pile, double ul, double phi,
                                      double pa, pile::PileWorkspace& ws);

struct RowResponse {
  // What every evaluation hands back to the run: status, non-convergence, failure warnings,
  // ground line and cap-base resistance, carried values, messages. Its `force` is not used.
  pile::PileHeadResult head;
  Vec3 at_origin{};           // T(i) NPILES (Pa, V, M), the sign of the load
  Vec3 local_displacement{};  // ua, ul, phi of the head
  Vec3 local_force{};         // Pa, V, M on one pile head
};

// The row `pile.pile` with transform `t` under cap displacement `u`, in workspace `ws`. `warn`
// is the warnings switch of the cap solver: a head beyond an end of the load-settlement curve is
// then counted and its warning kept. With a nonzero status the forces are 0.
RowResponse PlaneRowResponse(const pile::PileContext& pile, const Mat3& t, const Vec3& u, bool warn,
                             pile::PileWorkspace& ws);

}  // namespace korva::plane
