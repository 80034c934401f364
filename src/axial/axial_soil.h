#pragma once
// What the axial and torsional curve generators read from the working soil profile: the layers,
// the rows of the strength table (one at the top and one at the bottom of every layer, in layer
// order) and the profile's own lookups. The run's implementation forwards to the soil module
// (ProfileAxialSoil); tests may give a small hand-made profile.

#include <cstdint>
#include <span>

#include "axial/axial_units.h"

namespace korva::run {
class Run;
}

namespace korva::axial {

class AxialSoil {
 public:
  virtual ~AxialSoil() = default;

  virtual int LayerCount() const = 0;
  // Layers are numbered from 1, from the top down.
  virtual int32_t LayerSoilType(int layer) const = 0;
  virtual double LayerTop(int layer) const = 0;
  virtual double LayerBottom(int layer) const = 0;

  // Strength-table rows 2L-1 (top of layer L) and 2L (bottom), all of the same length.
  virtual std::span<const double> RowX() const = 0;
  virtual std::span<const double> RowSideFriction() const = 0;   // FMAX, stress
  virtual std::span<const double> RowTipResistance() const = 0;  // TIPMAX, stress
  virtual std::span<const double> RowFrictionAngle() const = 0;  // PHI, radians

  // The profile's lookups at a depth coordinate. Each may write its own warning and stop the
  // run with its own status (unit weight 22, strength 23, friction angle 24).
  virtual double AverageUnitWeightAbove(double x) = 0;  // from the ground surface down to x
  virtual double StrengthAt(double x) = 0;              // cohesion, or rock strength
  virtual double FrictionAngleAt(double x) = 0;         // radians
  virtual double Strain50At(double x) = 0;

  // The ground surface of the profile: the top of the first layer.
  double GroundSurface() const { return LayerCount() > 0 ? LayerTop(1) : 0.0; }
};

// The soil type the axial generators use: a code outside 1..11 is treated as soft clay (1),
// as the lateral analysis treats it.
inline int32_t AxialSoilType(int32_t soil_type) {
  return (soil_type >= 1 && soil_type <= 11) ? soil_type : 1;
}

// Everything a generator call works with: the run (reports, status), the profile, the unit
// system and the pile property whose curve is being built (named in messages).
struct AxialContext {
  run::Run& run;
  AxialSoil& soil;
  UnitSystem units;
  int32_t property;
  const char* curve = "AXIAL";  // "LOAD-SETTLEMENT" or "TORQUE-ROTATION", for messages
};

}  // namespace korva::axial
