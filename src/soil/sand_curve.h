#pragma once
// The p-y curve shape shared by sand (soil type 4) and silt (soil type 7), and the pieces of
// their ultimate resistance: the passive wedge near the surface and the flow around the pile
// deeper down.
//
// The curve runs along the initial straight line kx y, joins a parabola C y^(1/n) at yk, reaches
// pm at ym = b/60, rises (or, for silt, may fall) linearly to pu at yu = 3b/80 and stays at pu:
//
//   p
//   |            ym    yu
//   |             *-----*-----------  pu
//   |          .*
//   |       .*   parabola
//   |    .*
//   |  / initial line kx y
//   +------------------------------- y
//
// API sand (soil type 8) prints its curve at the same default deflections.

#include <cstdint>
#include <span>

#include "soil/criterion_protocol.h"
#include "soil/py_dispatch.h"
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
// With a `zero_friction` warning layout, a friction angle below kNoFriction is refused at any
// node of the layer (the wedge coefficients would divide by zero): the warning goes out through
// StopCriterion and `zero_friction_status` is returned.
int32_t ReadFrictionalSoil(CriterionEnv& env, const NodeSite& site, FrictionalSoil& soil,
                           const char* zero_friction = nullptr, const char* what = nullptr,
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

class SandCurve {
 public:
  // Fits the curve to the ultimate resistance pu, the resistance pm at ym, the width b and the
  // initial modulus kx at depth zz. At the ground line (zz <= 0) the parabola is not used: the
  // curve is the initial line up to ym.
  void Fit(double pu, double pm, double b, double kx, double zz);

  // Soil resistance at deflection y >= 0, never above the initial line kx y.
  double At(double y) const;

  double ym() const { return ym_; }
  double yu() const { return yu_; }

 private:
  double pu_ = 0.0, pm_ = 0.0, kx_ = 0.0;
  double yu_ = 0.0, ym_ = 0.0;
  double slope_ = 0.0;     // m, of the line from (ym, pm) to (yu, pu)
  double exponent_ = 0.0;  // 1/n of the parabola
  double c_ = 0.0;         // C of the parabola
  double yk_ = 0.0;        // where the parabola meets the initial line
};

// The 17 deflections of a printed sand curve: 13 points from 0 to ym = b/60 in steps of ym/12,
// then yu = 3b/80, yu + b, yu + 2b and yu + 3b.
void SandDeflections(double b, std::span<double, kDefaultCurvePoints> y);

}  // namespace korva::soil
