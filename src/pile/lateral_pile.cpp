// The lateral pile analysis: setup of one call, the secant-modulus iteration and the results.

#include "pile/lateral_pile.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "pile/lateral_loads.h"
#include "pile/pile_layouts.h"
#include "pile/pile_workspace.h"
#include "pile/section_rigidity.h"
#include "pile/section_table.h"
#include "run/status.h"
#include "soil/py_dispatch.h"
#include "soil/soil_profile.h"
#include "soil/user_py_curves.h"

namespace korva::pile {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kNoClosure =
    "(/,/,5X,'** WARNING **  ','NO CLOSURE OF A LLP AFTER ',I5,2X,'ITERATIONS',10X,"
    "'PILE GROUP',I5)";

constexpr std::string_view kLayouts[] = {kNoClosure};

// A pile without flexural rigidity at a node cannot be solved as a beam (the tip conditions
// divide by it): the modulus of elasticity or the cross section of the property is missing.
// Returns 0, or status 110 with its message in `log`.
// A row of the plane analysis bends in plane y alone: only its rigidity is checked.
int32_t CheckRigidities(const LateralPileState& s, bool plane_y_only, run::MessageLog& log) {
  for (int32_t m = kHeadIndex; m <= s.n + 4; ++m) {
    for (const LateralPlane* p : {&s.plane_y, &s.plane_z}) {
      if (plane_y_only && p == &s.plane_z) continue;
      const double ei = p->ei[m];
      if (ei > 0.0 && std::isfinite(ei)) continue;
      std::ostringstream message;
      message << "PILE PROPERTY " << s.property << ": THE FLEXURAL RIGIDITY "
              << (p == &s.plane_y ? "E*Iz" : "E*Iy") << " OF THE SECTION AT "
              << (m - kHeadIndex) * s.h << " BELOW THE PILE HEAD IS " << ei
              << "; IT MUST BE GREATER THAN 0 (CHECK THE MODULUS OF ELASTICITY AND THE CROSS "
                 "SECTION)";
      log.AddFatal(message.str());
      return run::kStatusInputMalformed;
    }
  }
  return 0;
}

// A pile takes all its p-y curves from the input when the run gives input curves and the pile's
// curve reference is not negative.
bool UsesInputCurves(const PileContext& pile) {
  return pile.inputs.model.control.user_py_curves == 1 && pile.row.py_curve >= 0;
}

// The soil moduli of the real nodes from the node deflections the dispatch holds: the input
// curves, or the criteria of the layers. Returns 0 or the fatal status of a criterion. Input
// curves that end above a node set `curves_short`: the iterations go on, and the evaluation
// counts as not converged.
int32_t UpdateSoilModuli(const PileContext& pile, soil::DispatchState& soil, bool input_curves,
                         LateralPileState& s, run::MessageLog& log, bool& curves_short) {
  if (input_curves) {
    const soil::InputCurveStatus c = soil::ComputeInputCurveModuli(pile.inputs.model, soil, log);
    if (c.status != 0) return c.status;
    if (!c.reaches) curves_short = true;
  } else {
    const int32_t status = soil::ComputeLayerSoilModuli(pile.inputs, soil, log);
    if (status != 0) return status;
  }
  for (int32_t j = 1; j <= s.n + 1; ++j) s.es[j + 3] = soil.node_secant_modulus[j];
  return 0;
}

// Starting moduli of a pile on generated curves: the subgrade modulus times the depth, 0 above
// the top of the profile. The depth is taken as X - GROUND, as the moduli have always been
// started; a node that this puts above the ground line starts without soil rather than with a
// negative spring.
void StartingSubgradeModuli(const PileContext& pile, const soil::DispatchState& soil,
                            LateralPileState& s) {
  const soil::SoilProfile& prof = pile.inputs.profile;
  const double ground = pile.row.ground;
  const int32_t units = pile.inputs.model.control.units_code;
  for (int32_t j = 1; j <= s.n + 1; ++j) {
    double es = 0.0;
    const double x_node = soil.node_x[j];
    if (prof.nl > 0 && x_node >= prof.xt[1]) {
      const double x = x_node - ground;
      if (x > 0.0) es = soil::SolverSubgradeModulusAt(prof, x, units) * x;
    }
    s.es[j + 3] = es;
  }
}

// Starting moduli of a row of the plane analysis on input curves: numerically the distance of
// the node below the head. Only a starting point: the iteration then follows the curves.
void StartingDistanceModuli(LateralPileState& s) {
  for (int32_t j = 1; j <= s.n + 1; ++j) s.es[j + 3] = (j - 1) * s.h;
}

void ZeroArrays(LateralPlane& p, int32_t count) {
  for (SolverArray* a : {&p.y, &p.y_previous, &p.ei, &p.q, &p.a, &p.b, &p.c, &p.slope, &p.moment,
                         &p.shear, &p.reaction}) {
    std::fill_n(a->begin(), count, 0.0);
  }
  p.head_force = 0.0;
}

// The resultant of the two planes' deflections; where one of them is zero hypot gives the other
// one's magnitude exactly, without its work.
double Resultant(double a, double b) {
  if (b == 0.0) return std::abs(a);
  if (a == 0.0) return std::abs(b);
  return std::hypot(a, b);
}

bool Settled(const LateralPlane& p, int32_t n, double tol) {
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) {
    if (!(std::abs(p.y[m] - p.y_previous[m]) < tol)) return false;
  }
  return true;
}

}  // namespace

text::LayoutSpan LateralPileLayouts() { return kLayouts; }

namespace {

// The analysis itself; LateralPileAnalysis hands the carried values in and out around it.
void Analyse(const PileContext& pile, const LateralHeadLoad& head, PileWorkspace& ws,
             LateralAnalysis analysis, LateralResult& result) {
  const bool plane = analysis == LateralAnalysis::kPlane;
  LateralPileState& s = ws.lateral;
  soil::DispatchState& soil = ws.soil;
  run::MessageLog& log = result.messages;
  const model::PileProperty& prop = pile.property;
  const model::PileGroup& row = pile.row;
  const model::AnalysisControl& control = pile.control;
  const SectionTable& sections = pile.inputs.sections;
  const int32_t g = pile.pile;

  // 1. Setup.
  const int32_t n = prop.increments;
  const double h = prop.length / n;
  s.pile = g;
  s.property = row.property;
  s.n = n;
  s.h = h;
  s.iterations = 1;
  s.converged = false;
  s.axial = head.axial;
  s.torque = head.torque;
  const int32_t count = n + 8;
  ZeroArrays(s.plane_y, count);
  ZeroArrays(s.plane_z, count);
  for (SolverArray* a : {&s.es, &s.stress, &s.bending_ratio, &s.shear_ratio}) {
    std::fill_n(a->begin(), count, 0.0);
  }
  s.local_head_forces.fill(0.0);
  s.head_stress = 0.0;

  // The pile and its multipliers are the caller's, at every call; the node layout depends only
  // on the pile and is kept while the workspace serves the same pile.
  soil.pile = soil::PileSoilContextFor(pile.inputs.model, g);
  soil.pile.p_multiplier = pile.p_multiplier;
  soil.pile.y_multiplier = pile.y_multiplier;
  soil.cap_deflection = pile.cap_deflection;
  // What the evaluation leaves for the embedded cap is this pile's: its ground line, and no
  // cap-level resistance until one of its own dispatches forms it. A pile on input curves
  // throughout (or one stopped before its first dispatch) would otherwise hand on the values of
  // whatever pile the workspace served before, which depends on the thread that evaluated it.
  soil.gs = soil.pile.ground;
  soil.cap_level_resistance = 0.0;
  if (soil.print_mode || soil.layout_pile != g || soil.nn != n + 1) {
    const int32_t below_soil = plane ? run::kStatusPlanePileBelowSoil : run::kStatusPileBelowSoil;
    if (const int32_t status = soil::AssignNodesToLayers(pile.inputs, soil, log, below_soil);
        status != 0) {
      result.status = status;
      return;
    }
  }

  InterpolateLateralLoads(pile.distributed_loads, n, h, s.plane_y.q, s.plane_z.q);

  const bool input_curves = UsesInputCurves(pile);
  bool curves_short = false;
  if (plane && input_curves) {
    StartingDistanceModuli(s);
  } else if (plane) {
    // A straight line from the head deflection to 0 at the tip.
    for (int32_t j = 1; j <= n + 1; ++j) {
      soil.node_deflection[j] = head.uy * (1.0 - static_cast<double>(j - 1) / n);
    }
    const int32_t status = UpdateSoilModuli(pile, soil, false, s, log, curves_short);
    if (status != 0) {
      result.status = status;
      return;
    }
  } else if (input_curves) {
    std::fill_n(soil.node_deflection.begin(), n + 2, 0.0);
    const int32_t status = UpdateSoilModuli(pile, soil, true, s, log, curves_short);
    if (status != 0) {
      result.status = status;
      return;
    }
  } else {
    StartingSubgradeModuli(pile, soil, s);
  }

  for (int32_t m = 3; m <= n + 6; ++m) {
    const double d = (std::clamp(m - 3, 1, n + 1) - 1) * h;
    s.plane_y.ei[m] = SectionEIzAt(sections, s.property, d);
    if (!plane) s.plane_z.ei[m] = SectionEIyAt(sections, s.property, d);
  }
  if (const int32_t status = CheckRigidities(s, plane, log); status != 0) {
    result.status = status;
    return;
  }

  // 2. Head conditions of the two planes.
  const HeadCondition head_y{row.connect_y, head.uy, head.theta_y, row.spr_y};
  const HeadCondition head_z{row.connect_z, head.uz, head.theta_z, row.spr_z};

  const bool nonlinear_ei = pile.inputs.model.control.user_moment_curvature == 1;
  const auto& curvature_sets = pile.inputs.model.moment_curvature_sets;
  const double tol = control.tol_deflection;
  for (;;) {
    // 3 to 5. One solve of each plane.
    SetHeadRows(s.plane_y, head_y, h);
    if (plane) {
      SolveBeamColumn(s.plane_y, s.es, n, h, s.axial);
    } else {
      SetHeadRows(s.plane_z, head_z, h);
      SolveBeamColumns(s.plane_y, s.plane_z, s.es, n, h, s.axial);
    }

    // 6. Secant rigidities from the moment-curvature curves at the new curvatures.
    if (nonlinear_ei) {
      UpdateNonlinearEI(sections, curvature_sets, s.property, Plane::kY, n, h, s.axial, s.plane_y.y,
                        s.plane_y.ei);
      if (!plane) {
        UpdateNonlinearEI(sections, curvature_sets, s.property, Plane::kZ, n, h, s.axial,
                          s.plane_z.y, s.plane_z.ei);
      }
    }

    // 7. Convergence: never on the first solve.
    if (s.iterations != 1 && Settled(s.plane_y, n, tol) && (plane || Settled(s.plane_z, n, tol))) {
      break;
    }
    ++s.iterations;
    if (s.iterations > control.max_iter_pile) {
      log.Write(run::kToReport | run::kToRuntime, kNoClosure, control.max_iter_pile, g);
      result.not_converged = true;
      return;
    }

    // 8. New soil moduli at the resultant deflections (in the plane analysis the deflections of
    // plane y with their sign: the curves take their magnitude).
    for (int32_t j = 1; j <= n + 1; ++j) {
      soil.node_deflection[j] =
          plane ? s.plane_y.y[j + 3] : Resultant(s.plane_y.y[j + 3], s.plane_z.y[j + 3]);
    }
    const int32_t status = UpdateSoilModuli(pile, soil, input_curves, s, log, curves_short);
    if (status != 0) {
      result.status = status;
      return;
    }
  }

  // 9. Results along the pile.
  ComputePlaneResults(s.plane_y, s.es, n, h, s.axial);
  if (!plane) ComputePlaneResults(s.plane_z, s.es, n, h, s.axial);
  const double bending_rf = pile.bending_rf;
  const double shear_rf = pile.shear_rf;
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) {
    const double d = (m - kHeadIndex) * h;
    const StressAndRatios r =
        plane ? PlaneSectionStressAndRatios(sections, s.property, d, s.axial, s.plane_y.moment[m],
                                            s.plane_y.shear[m], bending_rf, shear_rf)
              : SectionStressAndRatios(sections, s.property, d, s.axial, s.plane_y.moment[m],
                                       s.plane_z.moment[m], s.plane_y.shear[m], s.plane_z.shear[m],
                                       bending_rf, shear_rf);
    s.stress[m] = r.stress;
    s.bending_ratio[m] = r.bending_ratio;
    s.shear_ratio[m] = r.shear_ratio;
  }

  // 10. Head forces and moments.
  result.vy = s.plane_y.head_force;
  result.vz = s.plane_z.head_force;
  result.my = s.plane_y.moment[kHeadIndex];
  result.mz = s.plane_z.moment[kHeadIndex];
  s.local_head_forces = {s.axial, result.vy, result.vz, s.torque, -result.mz, result.my};
  s.head_stress = s.stress[kHeadIndex];
  s.converged = true;
  // Input curves that stop short of a node leave results that the cap solver cannot use (they
  // are still there for the print pass, which runs after the cap has converged).
  result.not_converged = curves_short;
}

}  // namespace

LateralResult LateralPileAnalysis(const PileContext& pile, const LateralHeadLoad& head,
                                  PileWorkspace& ws, LateralAnalysis analysis) {
  LateralResult result;
  ws.soil.carry = pile.carry;
  Analyse(pile, head, ws, analysis, result);
  result.carry = ws.soil.carry;
  result.ground = ws.soil.gs;
  result.cap_level_resistance = ws.soil.cap_level_resistance;
  return result;
}

}  // namespace korva::pile
