/*
 * Forwards the axial soil lookups to the profile's soil functions. Each call starts with an OK
 * status, and Checked turns any other status into the run's status and a StopRun exception, so
 * callers only see values from lookups that succeeded. Strain50At reports no status and passes
 * straight through.
 */
#include "axial/profile_axial_soil.h"

#include "run/run.h"

namespace korva::axial {

double ProfileAxialSoil::Checked(double value, int32_t status) {
  if (status != run::kStatusOk) {
    // The status is stored on the run before throwing, so it is kept after the unwinding.
    run_.status = status;
    throw run::StopRun{status};
  }
  return value;
}

double ProfileAxialSoil::AverageUnitWeightAbove(double x) {
  int32_t status = run::kStatusOk;
  const double v = soil::AverageUnitWeightAbove(run_, profile_, x, status);
  return Checked(v, status);
}

double ProfileAxialSoil::StrengthAt(double x) {
  int32_t status = run::kStatusOk;
  const double v = soil::StrengthAt(run_, profile_, x, status);
  return Checked(v, status);
}

double ProfileAxialSoil::FrictionAngleAt(double x) {
  int32_t status = run::kStatusOk;
  const double v = soil::FrictionAngleAt(run_, profile_, x, status);
  return Checked(v, status);
}

double ProfileAxialSoil::Strain50At(double x) { return soil::Strain50At(profile_, x); }

}  // namespace korva::axial
