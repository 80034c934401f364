#pragma once
// The ultimate strengths from which the axial curves are built: the unit side friction at a
// curve point and the tip capacity of the pile. A value the user gives per soil layer is used as
// it stands; a zero, negative or vanishingly small one selects the default rule of the pile type
// and the soil type.
//
// The defaults use the effective overburden stress at the point: the average effective unit
// weight from the ground surface down to the point times the depth of the point below the ground
// surface (the top of the first layer). Where the ground surface is at X = 0 this depth is the
// depth coordinate itself.

#include <cstdint>

#include "axial/axial_soil.h"

namespace korva::axial {

// Ultimate unit side friction (stress) at depth coordinate `x` of a point in a layer of
// `soil_type`, for `pile_type` (1 driven pile, 2 drilled shaft).
double UnitSideFriction(AxialContext& ctx, double x, int32_t pile_type, int32_t soil_type);

struct TipCapacityResult {
  double force = 0.0;     // ultimate tip force
  int32_t soil_type = 0;  // the soil type the tip curve is chosen by
};

// Ultimate tip force of a pile whose tip is at depth coordinate `x`, with tip area `area`, and
// the soil type at the tip (a cohesive soil without friction angle counts as stiff clay, 3).
TipCapacityResult TipCapacity(AxialContext& ctx, double x, int32_t pile_type, double area);

// The soil type of the layer that holds depth coordinate `x`: the first layer whose bottom is
// below `x`, or the last layer.
int32_t TipSoilType(const AxialSoil& soil, double x);

// Bearing factor Nq of a driven pile tip in sand, by the friction angle in degrees.
double BearingFactorNq(double phi_degrees);

// Adhesion factor of a driven pile in clay, before the soft-clay override: from the ratio of
// the cohesion to the effective overburden stress.
double AdhesionFactor(double cohesion, double overburden);

// Skin-friction factor beta of a drilled shaft in sand at `depth_feet` below the ground.
double DrilledShaftBeta(double depth_feet);

}  // namespace korva::axial
