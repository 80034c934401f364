/*
 * Turns a cap displacement into one row's response. The displacement is taken into the row's axes
 * by T^T. The axial force comes from the load-settlement curve, and the lateral force and moment
 * from the plane lateral pile solver. NPILES times these forces go back to the origin through T.
 */
#include "plane/row_response.h"

#include <utility>

namespace korva::plane {

pile::LateralResult PlanePileAnalysis(const pile::PileContext& pile, double ul, double phi,
                                      double pa, pile::PileWorkspace& ws) {
  pile::LateralHeadLoad head;
  head.uy = ul;
  head.theta_y = -phi;
  head.axial = pa;
  return pile::LateralPileAnalysis(pile, head, ws, pile::LateralAnalysis::kPlane);
}

RowResponse PlaneRowResponse(const pile::PileContext& pile, const Mat3& t, const Vec3& u, bool warn,
                             pile::PileWorkspace& ws) {
  RowResponse r;
  const model::PileGroup& row = pile.row;
  const Vec3 local = ApplyTransposed(t, u);
  r.local_displacement = local;

  const double pa = pile::AxialHeadForce(pile::LoadSettlementCurveOf(pile), pile.pile, local[0],
                                         warn, r.head.failures) *
                    row.axial_multiplier;
  pile::LateralResult lateral = PlanePileAnalysis(pile, local[1], local[2], pa, ws);
  r.head.status = lateral.status;
  r.head.not_converged = lateral.not_converged;
  r.head.ground = lateral.ground;
  r.head.cap_level_resistance = lateral.cap_level_resistance;
  r.head.carry = lateral.carry;
  r.head.messages = std::move(lateral.messages);
  // A nonzero lateral status returns before the forces are set, so local_force and at_origin stay
  // zero.
  if (r.head.status != 0) return r;

  r.local_force = {pa, lateral.vy, lateral.my};
  const double n = row.npiles;
  r.at_origin = Apply(t, {n * pa, n * lateral.vy, n * lateral.my});
  return r;
}

}  // namespace korva::plane
