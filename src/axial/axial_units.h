#pragma once
// The unit system as the axial and torsional curve generators see it. The load-transfer
// shapes, tip curves and movement lists are defined in inches (and pounds per square foot for
// the sand stiffness); a run in SI units (code 2) takes them converted to metres and kPa, a run
// in English units (code 1) as they stand. For the user-defined system (code 3, and any other
// code) no conversion is defined: movements and the sand stiffness are taken as in English
// units, and the generators warn the engineer once per run (generated_curves.cpp). Default
// strengths that need a unit-dependent constant are not guessed in that system: the run stops
// and asks for the user's strengths (side_friction.cpp).

#include <cstdint>
#include <string>

namespace korva::axial {

enum class UnitSystem { kEnglish, kSI, kUser };

inline UnitSystem UnitSystemOf(int32_t units_code) {
  if (units_code == 1) return UnitSystem::kEnglish;
  if (units_code == 2) return UnitSystem::kSI;
  return UnitSystem::kUser;
}

// Metres per inch.
inline constexpr double kMetresPerInch = 0.0254;

// A length given in inches, in the run's length unit.
inline double FromInches(UnitSystem units, double inches) {
  return units == UnitSystem::kSI ? inches * kMetresPerInch : inches;
}

// Unit labels of the load-transfer curve file (three characters each).
struct CurveFileLabels {
  std::string length;  // "IN." or " M."
  std::string stress;  // "PSI" or "KPA"
  std::string force;   // "LBS" or "KN."
};

inline CurveFileLabels CurveFileLabelsFor(UnitSystem units) {
  switch (units) {
    case UnitSystem::kEnglish:
      return {"IN.", "PSI", "LBS"};
    case UnitSystem::kSI:
      return {" M.", "KPA", "KN."};
    case UnitSystem::kUser:
      break;
  }
  // User units: the length and force letters of the system's own labels; stress as force
  // per area.
  return {" L.", "F/A", " F."};
}

}  // namespace korva::axial
