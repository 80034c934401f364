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
// in axial::GeneratedCurvesState. The user curves are read from the model by the analysis: they
// have one representation only.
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

struct PreparedData {
  std::vector<PreparedPile> piles;
  int32_t min_increments = 0;  // smallest number of increments over all properties
};

}  // namespace korva::input
