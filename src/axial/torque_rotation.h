#pragma once
// Torque-rotation curves: the torsional counterpart of the load-settlement curves. The same t-z
// curves, read as shear stress on the pile surface against its tangential movement, are
// integrated over the same segments with the torsional rigidity GJ of the sections; the tip
// carries no torque. Only the side friction the user gives is used (no defaults), so a layer
// without it contributes almost no torsional resistance. Nothing is written to the
// load-transfer curve file.
//
// The two branch calls give the same head points (the branch only selects the tip area of the
// tip check), so the assembled curve is point-symmetric about the origin.

#include <array>
#include <cstdint>

#include "axial/axial_soil.h"
#include "axial/segment_integration.h"

namespace korva::axial {

// The 9 head points (torque, twist) of one branch, in the order of the tip rotations. Fatal
// conditions write their message, set the status word and throw run::StopRun.
std::array<HeadPoint, kCurveResultPoints> GenerateTorqueRotation(run::Run& run, AxialSoil& soil,
                                                                 int32_t property, int32_t branch);

// The tip rotations of a pile of diameter `d1`: the tip movements 0.0001 to 2.0 inches (in
// metres in SI units) divided by the pile radius.
std::array<double, kCurveResultPoints> TipRotations(UnitSystem units, double d1);

}  // namespace korva::axial
