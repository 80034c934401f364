#pragma once
// The run's working soil profile as the axial and torsional curve generators read it. The
// profile's lookups report a depth outside their lists through a status; here such a status
// stops the run (the lookup has already written its warning).

#include "axial/axial_soil.h"
#include "soil/soil_profile.h"

namespace korva::axial {

class ProfileAxialSoil : public AxialSoil {
 public:
  ProfileAxialSoil(run::Run& run, const soil::SoilProfile& profile)
      : run_(run), profile_(profile) {}

  int LayerCount() const override { return profile_.nl; }
  int32_t LayerSoilType(int layer) const override { return profile_.soil_type[layer]; }
  double LayerTop(int layer) const override { return profile_.xt[layer]; }
  double LayerBottom(int layer) const override { return profile_.xb[layer]; }
  std::span<const double> RowX() const override { return Rows(profile_.x); }
  std::span<const double> RowSideFriction() const override { return Rows(profile_.fmax); }
  std::span<const double> RowTipResistance() const override { return Rows(profile_.tipmax); }
  std::span<const double> RowFrictionAngle() const override { return Rows(profile_.phi); }

  double AverageUnitWeightAbove(double x) override;
  double StrengthAt(double x) override;
  double FrictionAngleAt(double x) override;
  double Strain50At(double x) override;

 private:
  // The profile's lists keep element 0 unused.
  std::span<const double> Rows(const soil::PointList& list) const {
    return std::span<const double>(list.data() + 1, static_cast<size_t>(profile_.np));
  }
  double Checked(double value, int32_t status);

  run::Run& run_;
  const soil::SoilProfile& profile_;
};

}  // namespace korva::axial
