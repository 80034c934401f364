#include "soil/clay_factors.h"

namespace korva::soil {

namespace {

constexpr float kAs[] = {0.223f, 0.46f, 0.55f, 0.59f, 0.6f, 0.6f};  // r = 0..5
constexpr float kAc[] = {0.2f, 0.29f, 0.3f, 0.3f};                  // r = 0..3

// Table at unit steps of r: segment [i, i+1] for i <= r < i+1, clamped to the first and last.
template <int N>
double Interpolate(const float (&t)[N], double r) {
  int i = 0;
  while (i < N - 2 && r >= i + 1) ++i;
  const double lo = t[i], hi = t[i + 1];
  return lo + (hi - lo) * (r - i);
}

}  // namespace

double ClayFactorAs(double r) { return Interpolate(kAs, r); }
double ClayFactorAc(double r) { return Interpolate(kAc, r); }

}  // namespace korva::soil
