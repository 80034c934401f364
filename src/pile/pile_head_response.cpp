#include "pile/pile_head_response.h"

#include "axial/generated_curves.h"
#include "pile/pile_layouts.h"
#include "text/format.h"

namespace korva::pile {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kBearingFailure =
    "(/,5X,'** WARNING **  ','APPARENT FAILURE IN BEARING     ',2X,'PILE GROUP',I5,/,20X,"
    "'AX. DISP.=',E12.4,' > ',E12.4,5X,'AX. FORCE=',E12.4)";
constexpr std::string_view kPullOutFailure =
    "(/,5X,'** WARNING **  ','APPARENT FAILURE IN PULL OUT    ',2X,'PILE GROUP',I5,/,20X,"
    "'AX. DISP.=',E12.4,' > ',E12.4,5X,'AX. FORCE=',E12.4)";
constexpr std::string_view kTorsionFailure =
    "(/,5X,'** WARNING **  ','APPARENT FAILURE IN TORSION     ',2X,'PILE GROUP',I5,/,20X,"
    "'ROTATION =',E12.4,' > ',E12.4,5X,'T. MOMENT=',E12.4)";

constexpr std::string_view kLayouts[] = {kBearingFailure, kPullOutFailure, kTorsionFailure};

HeadCurve CurveOf(const PileContext& pile, int32_t reference,
                  const std::vector<model::UserCurve>& user,
                  const std::array<axial::GeneratedCurve, model::kMaxPileProperties>* generated) {
  HeadCurve c;
  if (reference > 0) {
    if (reference <= static_cast<int32_t>(user.size())) c.user = user[reference - 1].points;
    return c;
  }
  const int32_t property = -reference;
  if (generated != nullptr && property >= 1 && property <= model::kMaxPileProperties) {
    const axial::GeneratedCurve& g = (*generated)[property - 1];
    c.generated = std::span<const axial::HeadPoint>(g.points.data(), g.point_count);
  }
  (void)pile;
  return c;
}

enum class Failure { kBearing, kPullOut, kTorsion };

void Warn(CurveFailures& failures, Failure kind, int32_t g, double value, double limit) {
  switch (kind) {
    case Failure::kBearing:
      ++failures.bearing;
      failures.warnings += text::Format(kBearingFailure, g, value, limit, 0.0);
      break;
    case Failure::kPullOut:
      ++failures.pull_out;
      failures.warnings += text::Format(kPullOutFailure, g, value, limit, 0.0);
      break;
    case Failure::kTorsion:
      ++failures.torsion;
      failures.warnings += text::Format(kTorsionFailure, g, value, limit, 0.0);
      break;
  }
}

// The curve's force at displacement u, linear between the points around it; `beyond` tells which
// end u lies beyond (-1 below the first point, +1 above the last, 0 inside).
double Interpolate(const HeadCurve& curve, double u, int& beyond) {
  beyond = 0;
  const int32_t n = curve.Size();
  if (n < 2) {
    // A curve needs two points to give a force; the input checks make sure every curve the
    // analysis reads has them.
    beyond = n == 0 ? 1 : (u < curve.Displacement(0) ? -1 : 1);
    return 0.0;
  }
  for (int32_t k = 1; k < n; ++k) {
    const double sk = curve.Displacement(k);
    if (!(u <= sk)) continue;
    const double s0 = curve.Displacement(k - 1);
    if (u < curve.Displacement(0)) {
      beyond = -1;
      return 0.0;
    }
    const double q0 = curve.Force(k - 1), qk = curve.Force(k);
    // Measured from the nearer point of the segment: the tangent of the cap solver perturbs the
    // head by 1.0E-13, and a point at the origin must give such a displacement its own digits
    // rather than lose them against the far end of the segment.
    if (u - s0 <= sk - u) return q0 + (qk - q0) * (u - s0) / (sk - s0);
    return qk - (qk - q0) * (sk - u) / (sk - s0);
  }
  beyond = 1;
  return 0.0;
}

}  // namespace

text::LayoutSpan PileHeadResponseLayouts() { return kLayouts; }

HeadCurve LoadSettlementCurveOf(const PileContext& pile) {
  return CurveOf(pile, pile.row.ls_curve, pile.inputs.model.user_load_settlement,
                 pile.generated_load_settlement);
}

HeadCurve TorqueRotationCurveOf(const PileContext& pile) {
  return CurveOf(pile, pile.row.tr_curve, pile.inputs.model.user_torque_rotation,
                 pile.generated_torque_rotation);
}

double AxialHeadForce(const HeadCurve& curve, int32_t g, double ua, bool warn,
                      CurveFailures& failures) {
  if (ua == 0.0) return 0.0;
  int beyond = 0;
  const double q = Interpolate(curve, ua, beyond);
  if (beyond != 0 && warn) {
    const int32_t n = curve.Size();
    if (beyond < 0) {
      Warn(failures, Failure::kPullOut, g, ua, n > 0 ? curve.Displacement(0) : 0.0);
    } else {
      Warn(failures, Failure::kBearing, g, ua, n > 0 ? curve.Displacement(n - 1) : 0.0);
    }
  }
  return q;
}

double HeadTorque(const HeadCurve& curve, int32_t g, double theta, bool warn,
                  CurveFailures& failures) {
  int beyond = 0;
  const double t = Interpolate(curve, theta, beyond);
  if (beyond != 0 && warn) {
    const int32_t n = curve.Size();
    const double limit =
        n == 0 ? 0.0 : (beyond < 0 ? curve.Displacement(0) : curve.Displacement(n - 1));
    Warn(failures, Failure::kTorsion, g, theta, limit);
  }
  return t;
}

PileHeadResult PileHeadResponse(const PileContext& pile, const group::PileHeadTransform& tr,
                                const group::Vec6& u_head, bool warn, PileWorkspace& ws) {
  PileHeadResult result;
  const model::PileGroup& row = pile.row;
  const int32_t g = pile.pile;

  // 3. The head displacement in the pile's axes, kept for the print pass.
  const group::Vec6 u = group::MatVec6(tr.q, u_head);
  ws.lateral.local_head_displacement = u;

  // 4, 5. Axial force (times the axial multiplier) and torque; a pinned head transmits no torque,
  // but its curve is consulted first so that a twist beyond it is still told.
  const double axial = AxialHeadForce(LoadSettlementCurveOf(pile), g, u[0], warn, result.failures) *
                       row.axial_multiplier;
  double torque = HeadTorque(TorqueRotationCurveOf(pile), g, u[3], warn, result.failures);
  if (row.connect_y == model::kConnectPin || row.connect_z == model::kConnectPin) torque = 0.0;

  // 6, 7. The lateral analysis of both planes: plane y takes minus the rotation about local z,
  // plane z the rotation about local y.
  LateralHeadLoad head;
  head.uy = u[1];
  head.theta_y = -u[5];
  head.uz = u[2];
  head.theta_z = u[4];
  head.axial = axial;
  head.torque = torque;
  LateralResult lateral = LateralPileAnalysis(pile, head, ws);
  result.status = lateral.status;
  result.not_converged = lateral.not_converged;
  result.ground = lateral.ground;
  result.cap_level_resistance = lateral.cap_level_resistance;
  result.carry = lateral.carry;
  result.messages = std::move(lateral.messages);
  if (result.status != 0) return result;

  // 8, 9. The reactions on the cap: the moment about local y comes from plane z and the moment
  // about local z from plane y.
  const double n = row.npiles;
  const group::Vec6 local{-n * axial,  -n * lateral.vy, -n * lateral.vz,
                          -n * torque, n * lateral.mz,  -n * lateral.my};
  result.force = group::MatVec6(tr.qt, local);
  return result;
}

}  // namespace korva::pile
