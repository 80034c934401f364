#pragma once
// Unit labels printed in the reports. Numbers are never converted: the units code only chooses
// these labels (and a few constants that some criteria choose per code).

#include <cstdint>
#include <string>

namespace korva::model {

struct UnitLabels {
  std::string name;           // "ENGL", "METR", "OPEN"; empty for any other code
  std::string LengthUnit;     // 2 characters: "IN", " M", " L"
  std::string LengthUnit3;    // 3 characters
  std::string ForceUnit3;     // 3 characters
  std::string ForceUnit;      // 4 characters
  std::string MomentUnit;     // ForceUnit3 + "-" + LengthUnit, e.g. "LBS-IN"
  std::string StressUnit;     // ForceUnit3 + "/" + LengthUnit + "**2", e.g. "LBS/IN**2"
  std::string RotUnit = "RAD";
};

// Fixed label pieces used to build composite labels in the reports.
inline constexpr const char* kLabelSlash = "/";
inline constexpr const char* kLabelDash = "-";
inline constexpr const char* kLabelPower = "**";
inline constexpr const char* kLabelTwo = "2";
inline constexpr const char* kLabelThree = "3  ";
inline constexpr const char* kLabelFour = "4";
inline constexpr const char* kLabelRad = "RAD";
inline constexpr const char* kLabelDeg = "DEG";

// Labels of a units code: 1 English, 2 SI; any other code gets the labels of code 3 (and a
// printed name only for code 3).
UnitLabels UnitLabelsFor(int32_t units_code);

}  // namespace korva::model
