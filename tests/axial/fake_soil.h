/*
 * FakeSoil flattens each layer into two rows, top then bottom, kept in parallel arrays in the
 * order the layers are given, so two touching layers leave two rows at the same depth. The point
 * lookups interpolate between neighbouring rows and hold the last row's value below the profile.
 * Each hold is counted in lookups_below_profile for the tests to check. The unit-weight average
 * integrates those same rows piece by piece.
 */
#pragma once
// A small hand-made soil profile for the axial curve tests: layers with their values at top and
// bottom, linear interpolation between rows, the mean on a layer boundary, and the average unit
// weight as the trapezoidal mean from the ground surface.

#include <cmath>
#include <stdexcept>
#include <vector>

#include "axial/axial_soil.h"

namespace korva::axial::fake {

struct FakeLayerValues {
  double gamma = 0.0;
  double c = 0.0;
  double phi_degrees = 0.0;
  double e50 = 0.0;
  double fmax = 0.0;
  double tipmax = 0.0;
};

struct FakeLayer {
  int32_t soil_type = 1;
  double top = 0.0;
  double bottom = 0.0;
  FakeLayerValues at_top;
  FakeLayerValues at_bottom;
};

inline FakeLayer UniformLayer(int32_t type, double top, double bottom, FakeLayerValues v) {
  return {type, top, bottom, v, v};
}

class FakeSoil : public AxialSoil {
 public:
  explicit FakeSoil(std::vector<FakeLayer> layers) : layers_(std::move(layers)) {
    for (const FakeLayer& l : layers_) {
      // Each pair is pushed once for the top and once for the bottom; nothing sorts or merges the
      // rows.
      for (const auto& [x, v] : {std::pair{l.top, l.at_top}, std::pair{l.bottom, l.at_bottom}}) {
        x_.push_back(x);
        gamma_.push_back(v.gamma);
        c_.push_back(v.c);
        // asin(1) is pi/2, so this is degrees times pi/180: 30 degrees becomes 0.5236 rad.
        phi_.push_back(v.phi_degrees * std::asin(1.0) / 90.0);
        e50_.push_back(v.e50);
        fmax_.push_back(v.fmax);
        tipmax_.push_back(v.tipmax);
      }
    }
  }

  int LayerCount() const override { return static_cast<int>(layers_.size()); }
  // Layers are numbered from 1; at() throws std::out_of_range for 0 or a number past the count.
  int32_t LayerSoilType(int layer) const override { return layers_.at(layer - 1).soil_type; }
  double LayerTop(int layer) const override { return layers_.at(layer - 1).top; }
  double LayerBottom(int layer) const override { return layers_.at(layer - 1).bottom; }
  std::span<const double> RowX() const override { return x_; }
  std::span<const double> RowSideFriction() const override { return fmax_; }
  std::span<const double> RowTipResistance() const override { return tipmax_; }
  std::span<const double> RowFrictionAngle() const override { return phi_; }

  // Above the first row it gives 0, and within 1e-6 of it the top value, so there is no division
  // by a near-zero depth. Worked case: one layer from 0 to 600 with gamma 0.04 at both ends, x =
  // 300, sums 300 x 0.04 = 12 and returns 12 / 300 = 0.04.
  double AverageUnitWeightAbove(double x) override {
    const double x0 = x_.front();
    if (x < x0) return 0.0;
    if (x - x0 < 1e-6) return gamma_.front();
    double sum = 0.0;
    for (size_t k = 1; k < x_.size(); ++k) {
      const double a = x_[k - 1];
      const double b = std::min(x_[k], x);
      if (b > a) {
        const double ga = gamma_[k - 1];
        const double gb = Lerp(gamma_, k, b);
        sum += (b - a) * (ga + gb) / 2.0;
      }
      if (x <= x_[k]) break;
    }
    return sum / (x - x0);
  }
  double StrengthAt(double x) override { return At(c_, x); }
  double FrictionAngleAt(double x) override { return At(phi_, x); }
  double Strain50At(double x) override { return At(e50_, x); }

  // Public, so a test can assert how often a lookup fell below the last row.
  int lookups_below_profile = 0;

 private:
  double Lerp(const std::vector<double>& v, size_t k, double x) const {
    const double d = x_[k] - x_[k - 1];
    // A zero-thickness pair, the two rows at a layer boundary, takes the lower row's value.
    if (d <= 0.0) return v[k];
    return v[k - 1] + (v[k] - v[k - 1]) * (x - x_[k - 1]) / d;
  }
  double At(const std::vector<double>& v, double x) {
    const size_t n = x_.size();
    if (x > x_[n - 1]) {
      ++lookups_below_profile;
      return v[n - 1];
    }
    for (size_t k = 1; k < n; ++k) {
      if (x <= x_[k]) {
        // Exactly on a boundary shared by two layers it averages them: c of 10 above and 20 below
        // gives 15.
        if (x == x_[k] && k + 1 < n && x_[k + 1] == x_[k]) return (v[k] + v[k + 1]) / 2.0;
        return Lerp(v, k, x);
      }
    }
    return v[n - 1];
  }

  std::vector<FakeLayer> layers_;
  std::vector<double> x_, gamma_, c_, phi_, e50_, fmax_, tipmax_;
};

}  // namespace korva::axial::fake
