#pragma once
// Lookups in the strength table of the axial curves: the ultimate unit side friction (FMAX), the
// ultimate unit tip resistance (TIPMAX) and the friction angle, interpolated linearly between
// the rows that bracket the depth coordinate. A depth above the first row is extrapolated along
// the first two rows; on a boundary between two layers the lower layer's top row applies. A
// depth below the last row writes a warning to the output report and the runtime file and stops
// the run with status 25, 26 or 27.

#include "axial/axial_soil.h"

namespace korva::axial {

double SideFrictionAt(AxialContext& ctx, double x);
double TipResistanceAt(AxialContext& ctx, double x);
// Radians. Its warning names the table "BPHI".
double FrictionAngleAt(AxialContext& ctx, double x);

}  // namespace korva::axial
