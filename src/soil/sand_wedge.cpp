#include "soil/sand_wedge.h"

#include <cmath>

namespace korva::soil {

namespace {

constexpr int kPoints = 10;
constexpr float kRatios[kPoints] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f};
constexpr float kTables[4][kPoints] = {
    {2.83f, 2.48f, 2.11f, 1.76f, 1.48f, 1.23f, 1.06f, 0.9f, 0.88f, 0.88f},  // A static
    {0.75f, 0.93f, 1.07f, 1.11f, 1.03f, 0.98f, 0.94f, 0.9f, 0.88f, 0.88f},  // A cyclic
    {2.14f, 1.83f, 1.54f, 1.27f, 1.05f, 0.86f, 0.71f, 0.53f, 0.5f, 0.5f},   // B static
    {0.53f, 0.72f, 0.83f, 0.86f, 0.82f, 0.77f, 0.7f, 0.55f, 0.55f, 0.55f},  // B cyclic
};

}  // namespace

SandWedge MakeSandWedge(double phi, double k0) {
  const double pi = 2.0 * std::asin(1.0);
  SandWedge w;
  w.phi = phi;
  w.alpha = phi / 2.0;
  w.beta = pi / 4.0 + phi / 2.0;
  w.k0 = k0;
  const double ta = std::tan(pi / 4.0 - phi / 2.0);
  w.ka = ta * ta;
  const double tb = std::tan(w.beta);
  w.kp = tb * tb;
  const double tan_alpha = std::tan(w.alpha);
  const double tan_phi = std::tan(phi);
  w.c1 = tb * (w.kp * tan_alpha +
               k0 * ((1.0 / std::cos(w.alpha) + 1.0) * std::sin(w.beta) * tan_phi - tan_alpha));
  w.c2 = w.kp - w.ka;
  w.c3 = w.kp * w.kp * (w.kp + k0 * tan_phi) - w.ka;
  return w;
}

double SandFactorLookup(double r, SandFactor table) {
  const float* v = kTables[static_cast<int>(table)];
  // Segment [i-1, i]: the first i in 2..9 (1-based) with r < r(i), otherwise [r(9), r(10)].
  int i = 1;  // 0-based end of the segment
  while (i < kPoints - 1 && !(r < kRatios[i])) ++i;
  const double r0 = kRatios[i - 1], r1 = kRatios[i];
  return v[i - 1] + (v[i] - v[i - 1]) * (r - r0) / (r1 - r0);
}

}  // namespace korva::soil
