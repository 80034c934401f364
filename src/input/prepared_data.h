#pragma once
// Working data that analysis preparation derives from the input, for the analysis to use.
//
// Preparation also updates a few fields of the model in place, as the model records say:
//   - PileCap::width_zz of a space analysis becomes sqrt(LENGTH,YY^2 + WIDTH,ZZ^2) once Table B
//     has been written;
//   - PileGroup::alpha and ::beta of a space analysis are held in radians once Table D has been
//     written (a plane analysis keeps ALPHA in degrees: its radians are PreparedPile::angle);
//   - PileGroup::ls_curve (and ::tr_curve in a space analysis) 0 becomes minus the property
//     number when the curve is generated;
//   - LoadCase::stiffness_load_levels gets the ten default levels when the case estimates the
//     cap stiffness and gives none.
// The reduction factors of each row live in group::ReductionFactors, the section stiffness data
// in pile::SectionTable, the working soil profile in soil::SoilProfile and the generated curves
// in axial::GeneratedCurvesState.
//
// Get it with run.State<input::PreparedData>(); preparation rebuilds it in every run.

#include <cstdint>
#include <vector>

namespace korva::input {

// Per pile row (element 0 is row 1).
struct PreparedPile {
  double vert = 0.0;         // head X (copy of CorX), used by the axial curve generators
  double angle = 0.0;        // plane analysis: ALPHA in radians; space analysis: not used
  double third_angle = 0.0;  // space analysis: 0 for every pile
};

// A point of a working curve: the displacement-like value first (deflection, settlement,
// rotation or curvature), then the force-like value (soil resistance, axial load, torque or
// moment). The input gives them the other way round.
struct WorkingPoint {
  double displacement = 0.0;
  double force = 0.0;
};

struct WorkingCurve {
  double position = 0.0;  // p-y curve: X of the curve; moment-curvature curve: its axial load
  std::vector<WorkingPoint> points;
};

struct WorkingCurveSet {
  std::vector<WorkingCurve> curves;
};

struct PreparedData {
  std::vector<PreparedPile> piles;
  int32_t min_increments = 0;  // smallest number of increments over all properties

  std::vector<WorkingCurveSet> py_sets;           // user p-y curve sets
  std::vector<WorkingCurve> load_settlement;      // user load-settlement curves
  std::vector<WorkingCurve> torque_rotation;      // user torque-rotation curves
  std::vector<WorkingCurveSet> moment_curvature;  // moment-curvature sets
};

}  // namespace korva::input
