// The lateral pile analysis: setup of one call, the secant-modulus iteration and the results.

#include "pile/lateral_pile.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "pile/lateral_loads.h"
#include "pile/section_rigidity.h"
#include "pile/section_table.h"
#include "run/run.h"
#include "soil/py_dispatch.h"
#include "soil/soil_profile.h"
#include "soil/user_py_curves.h"

namespace korva::pile {

namespace {

// The pile's property, checked so that the fixed arrays can hold it and h can be formed.
const model::PileProperty& CheckedProperty(run::Run& run, int32_t g) {
  const auto& groups = run.model.pile_groups;
  if (g < 1 || g > static_cast<int32_t>(groups.size())) {
    run.Fatal(run::kStatusInternalError, "THE LATERAL PILE ANALYSIS WAS ASKED FOR PILE GROUP " +
                                             std::to_string(g) + ", WHICH THE INPUT DOES NOT GIVE");
  }
  const int32_t c = groups[g - 1].property;
  const auto& props = run.model.properties;
  if (c < 1 || c > static_cast<int32_t>(props.size())) {
    run.Fatal(run::kStatusInputReference, "PILE GROUP " + std::to_string(g) +
                                              " REFERS TO PILE PROPERTY " + std::to_string(c) +
                                              ", WHICH THE INPUT DATA FILE DOES NOT GIVE");
  }
  const model::PileProperty& p = props[c - 1];
  if (p.increments < 1 || p.increments > model::kMaxPileIncrements) {
    run.Fatal(run::kStatusInputCapacity,
              "PILE PROPERTY " + std::to_string(c) + ": THE NUMBER OF INCREMENTS (" +
                  std::to_string(p.increments) + ") MUST LIE BETWEEN 1 AND " +
                  std::to_string(model::kMaxPileIncrements));
  }
  if (!(p.length > 0.0) || !std::isfinite(p.length)) {
    run.Fatal(run::kStatusInputMalformed,
              "PILE PROPERTY " + std::to_string(c) + ": THE PILE LENGTH MUST BE GREATER THAN 0");
  }
  return p;
}

// A pile without flexural rigidity at a node cannot be solved as a beam (the tip conditions
// divide by it): the modulus of elasticity or the cross section of the property is missing.
void CheckRigidities(run::Run& run, const LateralPileState& s) {
  for (int32_t m = kHeadIndex; m <= s.n + 4; ++m) {
    for (const LateralPlane* p : {&s.plane_y, &s.plane_z}) {
      const double ei = p->ei[m];
      if (ei > 0.0 && std::isfinite(ei)) continue;
      std::ostringstream message;
      message << "PILE PROPERTY " << s.property << ": THE FLEXURAL RIGIDITY "
              << (p == &s.plane_y ? "E*Iz" : "E*Iy") << " OF THE SECTION AT "
              << (m - kHeadIndex) * s.h << " BELOW THE PILE HEAD IS " << ei
              << "; IT MUST BE GREATER THAN 0 (CHECK THE MODULUS OF ELASTICITY AND THE CROSS "
                 "SECTION)";
      run.Fatal(run::kStatusInputMalformed, message.str());
    }
  }
}

// A pile takes all its p-y curves from the input when the run gives input curves and the pile's
// curve reference is not negative.
bool UsesInputCurves(const run::Run& run, int32_t g) {
  return run.model.control.user_py_curves == 1 && run.model.pile_groups[g - 1].py_curve >= 0;
}

// The secant moduli of the input p-y curves of the current pile at the node deflections. Curves
// that end above a node leave the shared error state at 1; the iterations go on and the cap
// solver discards the evaluation.
void EvaluateInputPyCurves(run::Run& run) { soil::ComputeInputCurveModuli(run); }

// The soil moduli of the real nodes from the node deflections the dispatch holds: the input
// curves, or the criteria of the layers. Returns 0 or the fatal status of a criterion.
int32_t UpdateSoilModuli(run::Run& run, soil::DispatchState& soil, bool input_curves,
                         LateralPileState& s) {
  if (input_curves) {
    EvaluateInputPyCurves(run);
  } else {
    const int32_t status = soil::ComputeLayerSoilModuli(run);
    if (status != 0) return status;
  }
  for (int32_t j = 1; j <= s.n + 1; ++j) s.es[j + 3] = soil.node_secant_modulus[j];
  return 0;
}

// Starting moduli of a pile on generated curves: the subgrade modulus times the depth, 0 above
// the top of the profile. The depth is taken as X - GROUND, as the moduli have always been
// started; a node that this puts above the ground line starts without soil rather than with a
// negative spring.
void StartingSubgradeModuli(run::Run& run, const soil::DispatchState& soil, LateralPileState& s) {
  const soil::SoilProfile& prof = run.State<soil::SoilProfile>();
  const double ground = run.model.pile_groups[s.pile - 1].ground;
  const int32_t units = run.model.control.units_code;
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

void ZeroArrays(LateralPlane& p, int32_t count) {
  for (SolverArray* a : {&p.y, &p.y_previous, &p.ei, &p.q, &p.a, &p.b, &p.c, &p.slope, &p.moment,
                         &p.shear, &p.reaction}) {
    std::fill_n(a->begin(), count, 0.0);
  }
  p.head_force = 0.0;
}

bool Settled(const LateralPlane& p, int32_t n, double tol) {
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) {
    if (!(std::abs(p.y[m] - p.y_previous[m]) < tol)) return false;
  }
  return true;
}

}  // namespace

LateralResult LateralPileAnalysis(run::Run& run, int32_t g, const LateralHeadLoad& head) {
  LateralPileState& s = run.State<LateralPileState>();
  const model::PileProperty& prop = CheckedProperty(run, g);
  const model::PileGroup& row = run.model.pile_groups[g - 1];
  const model::AnalysisControl& control = run.model.control.current;
  const SectionTable& sections = run.State<SectionTable>();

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

  soil::DispatchState& soil = run.State<soil::DispatchState>();
  if (soil.print_mode || soil.pile.pile != g || soil.nn != n + 1) {
    soil.pile = soil::PileSoilContextFor(run, g);
    soil::AssignNodesToLayers(run);
  }

  InterpolateLateralLoads(run.State<PileLateralLoads>().Of(g), n, h, s.plane_y.q, s.plane_z.q);

  const bool input_curves = UsesInputCurves(run, g);
  if (input_curves) {
    std::fill_n(soil.node_deflection.begin(), n + 2, 0.0);
    if (const int32_t status = UpdateSoilModuli(run, soil, true, s); status != 0) {
      return {.status = status};
    }
  } else {
    StartingSubgradeModuli(run, soil, s);
  }

  for (int32_t m = 3; m <= n + 6; ++m) {
    const double d = (std::clamp(m - 3, 1, n + 1) - 1) * h;
    s.plane_y.ei[m] = SectionEIzAt(sections, s.property, d);
    s.plane_z.ei[m] = SectionEIyAt(sections, s.property, d);
  }
  CheckRigidities(run, s);

  // 2. Head conditions of the two planes.
  const HeadCondition head_y{row.connect_y, head.uy, head.theta_y, row.spr_y};
  const HeadCondition head_z{row.connect_z, head.uz, head.theta_z, row.spr_z};

  const bool nonlinear_ei = run.model.control.user_moment_curvature == 1;
  const double tol = control.tol_deflection;
  for (;;) {
    // 3 to 5. One solve of each plane.
    SetHeadRows(s.plane_y, head_y, h);
    SetHeadRows(s.plane_z, head_z, h);
    SolveBeamColumn(s.plane_y, s.es, n, h, s.axial);
    SolveBeamColumn(s.plane_z, s.es, n, h, s.axial);

    // 6. Secant rigidities from the moment-curvature curves at the new curvatures.
    if (nonlinear_ei) {
      UpdateNonlinearEI(sections, run.model.moment_curvature_sets, s.property, Plane::kY, n, h,
                        s.axial, s.plane_y.y, s.plane_y.ei);
      UpdateNonlinearEI(sections, run.model.moment_curvature_sets, s.property, Plane::kZ, n, h,
                        s.axial, s.plane_z.y, s.plane_z.ei);
    }

    // 7. Convergence: never on the first solve.
    if (s.iterations != 1 && Settled(s.plane_y, n, tol) && Settled(s.plane_z, n, tol)) break;
    ++s.iterations;
    if (s.iterations > control.max_iter_pile) {
      const char* layout =
          "(/,/,5X,'** WARNING **  ','NO CLOSURE OF A LLP AFTER ',I5,2X,'ITERATIONS',10X,"
          "'PILE GROUP',I5)";
      run.output_report.Write(layout, control.max_iter_pile, g);
      run.runtime.Write(layout, control.max_iter_pile, g);
      run.cap_errors.state = run::kCapErrorPileNotConverged;
      return {};
    }

    // 8. New soil moduli at the resultant deflections.
    for (int32_t j = 1; j <= n + 1; ++j) {
      soil.node_deflection[j] = std::hypot(s.plane_y.y[j + 3], s.plane_z.y[j + 3]);
    }
    if (const int32_t status = UpdateSoilModuli(run, soil, input_curves, s); status != 0) {
      return {.status = status};
    }
  }

  // 9. Results along the pile.
  ComputePlaneResults(s.plane_y, s.es, n, h, s.axial);
  ComputePlaneResults(s.plane_z, s.es, n, h, s.axial);
  const double bending_rf = run.model.control.bending_rf;
  const double shear_rf = run.model.control.shear_rf;
  for (int32_t m = kHeadIndex; m <= n + 4; ++m) {
    const StressAndRatios r = SectionStressAndRatios(
        sections, s.property, (m - kHeadIndex) * h, s.axial, s.plane_y.moment[m],
        s.plane_z.moment[m], s.plane_y.shear[m], s.plane_z.shear[m], bending_rf, shear_rf);
    s.stress[m] = r.stress;
    s.bending_ratio[m] = r.bending_ratio;
    s.shear_ratio[m] = r.shear_ratio;
  }

  // 10. Head forces and moments.
  LateralResult result;
  result.vy = s.plane_y.head_force;
  result.vz = s.plane_z.head_force;
  result.my = s.plane_y.moment[kHeadIndex];
  result.mz = s.plane_z.moment[kHeadIndex];
  s.local_head_forces = {s.axial, result.vy, result.vz, s.torque, -result.mz, result.my};
  s.head_stress = s.stress[kHeadIndex];
  s.converged = true;
  return result;
}

}  // namespace korva::pile
