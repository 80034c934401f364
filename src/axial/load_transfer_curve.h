#pragma once
// A load-transfer curve of ten points: a movement and a resistance per point, point 0 at the
// origin. Side curves (t-z) hold unit side friction against the local movement of the pile
// surface; the tip curve (q-w) holds tip force against tip movement.

#include <array>
#include <cstdint>

#include "axial/axial_soil.h"

namespace korva::axial {

inline constexpr int kTransferPoints = 10;

struct LoadTransferCurve {
  std::array<double, kTransferPoints> movement{};    // Z or W
  std::array<double, kTransferPoints> resistance{};  // T or Q
};

// Resistance at movement `w`: linear between the two points that bracket it (the first point
// whose movement is not below `w`, and the one before it); the last resistance beyond the last
// point, which is how a soil that has reached its residual strength keeps carrying it.
double ResistanceAt(const LoadTransferCurve& curve, double w);

// The t-z curve of a curve point, by pile type and soil type, scaled by the ultimate unit side
// friction `fmax`. `phi_degrees` is the friction angle of the point (it sets the initial
// stiffness of the sand curve and chooses the drilled-shaft curve of a user-curve layer); `d1`
// is the pile diameter, which scales the curves given in movement per diameter.
LoadTransferCurve SideTransferCurve(UnitSystem units, int32_t pile_type, int32_t soil_type,
                                    double fmax, double phi_degrees, double d1);

}  // namespace korva::axial
