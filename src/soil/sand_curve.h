#pragma once
// What sand (soil type 4) and silt (soil type 7) share besides their curve shape
// (sand_curve_shape.h): the soil values they read and the pieces of their ultimate resistance,
// the passive wedge near the surface and the flow around the pile deeper down. API sand (soil
// type 8) prints its curve at the same default deflections.

#include <cstdint>
#include <span>
#include <string_view>

#include "soil/criterion_protocol.h"
#include "soil/py_dispatch.h"
#include "soil/sand_curve_shape.h"
#include "soil/sand_wedge.h"

namespace korva::soil {

// Soil values of the frictional criteria at a node.
struct FrictionalSoil {
  double gamma = 0.0;  // average effective unit weight above the node
  double c = 0.0;      // strength (cohesion of a silt; read, unused, for the sands)
  double phi = 0.0;    // friction angle, radians
  double k = 0.0;      // subgrade modulus
};

// A friction angle below this is no friction at all.
inline constexpr double kNoFriction = double(1.0e-10f);

// Reads the soil values at the node. A status of the parameter functions ends the reading.
// With a `zero_friction` warning layout (not empty), a friction angle below kNoFriction is refused
// at any node of the layer (the wedge coefficients would divide by zero): the warning goes out
// through StopCriterion and `zero_friction_status` is returned.
int32_t ReadFrictionalSoil(CriterionEnv& env, const NodeSite& site, FrictionalSoil& soil,
                           std::string_view zero_friction = {}, const char* what = nullptr,
                           int32_t zero_friction_status = 0);

// The node depth that the equivalent depth of a frictional layer takes for its deep rate: the
// depth below the ground line, or X - XT(1) for a node at the ground line.
double NodeDepthForEquivalentDepth(const CriterionEnv& env, const NodeSite& site);

// Ultimate resistance of the passive wedge at depth z (the depth used for the resistance):
//   gamma z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//            + tan(beta) / tan(beta - phi) (b + z tan(beta) tan(alpha))
//            + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
double SandWedgeResistance(const SandWedge& w, double gamma, double z, double b);

// Ultimate resistance of the soil flowing around the pile at depth z:
//   Ka b gamma z (tan^8(beta) - 1) + K0 b gamma z tan(phi) tan^4(beta)
double SandFlowResistance(const SandWedge& w, double gamma, double z, double b);

// The 17 deflections of a printed sand curve: 13 points from 0 to ym = b/60 in steps of ym/12,
// then yu = 3b/80, yu + b, yu + 2b and yu + 3b.
void SandDeflections(double b, std::span<double, kDefaultCurvePoints> y);

}  // namespace korva::soil
