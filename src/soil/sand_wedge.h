#pragma once
// Quantities shared by the cohesionless criteria (sand, API sand, silt) and by their equivalent
// depths: the passive wedge geometry and earth-pressure coefficients for a friction angle, the
// API coefficients C1, C2, C3, and the depth-ratio tables of the A and B factors.

namespace korva::soil {

// At-rest earth-pressure coefficient: the sand criterion holds it in single precision, the API
// sand criterion and silt exactly.
inline constexpr double kSandK0 = double(0.4f);
inline constexpr double kApiSandK0 = 0.4;

struct SandWedge {
  double phi = 0.0;    // friction angle, radians
  double alpha = 0.0;  // phi / 2
  double beta = 0.0;   // pi/4 + phi/2
  double k0 = 0.0;
  double ka = 0.0;  // tan^2(pi/4 - phi/2)
  double kp = 0.0;  // tan^2(beta)
  double c1 =
      0.0;  // tan(beta) [Kp tan(alpha) + K0 ((1/cos(alpha) + 1) sin(beta) tan(phi) - tan(alpha))]
  double c2 = 0.0;  // Kp - Ka
  double c3 = 0.0;  // Kp^2 (Kp + K0 tan(phi)) - Ka
};

// The wedge of friction angle phi (radians) with at-rest coefficient k0; pi = 2 asin(1).
SandWedge MakeSandWedge(double phi, double k0);

// The A and B factor tables of the sand criteria.
enum class SandFactor { kAStatic, kACyclic, kBStatic, kBCyclic };

// Factor at depth ratio r = zz/b, linear in the table r = 0, 0.5, ..., 3, 4, 5, 6; the first
// segment extended below 0 and the last beyond 6.
double SandFactorLookup(double r, SandFactor table);

}  // namespace korva::soil
