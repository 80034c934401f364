/*
 * Picks the report labels for a units code, then builds the moment and stress labels from the
 * force and length pieces it chose.
 */
#include "model/units.h"

namespace korva::model {

UnitLabels UnitLabelsFor(int32_t units_code) {
  UnitLabels u;
  switch (units_code) {
    case 1:
      u.name = "ENGL";
      u.LengthUnit = "IN";
      u.LengthUnit3 = " IN";
      u.ForceUnit3 = "LBS";
      u.ForceUnit = " LBS";
      break;
    case 2:
      u.name = "METR";
      u.LengthUnit = " M";
      u.LengthUnit3 = "  M";
      u.ForceUnit3 = " KN";
      u.ForceUnit = "  KN";
      break;
    default:
      // Every code other than 1 and 2 gets the generic labels, but only code 3 gets a name.
      u.name = units_code == 3 ? "OPEN" : "";
      u.LengthUnit = " L";
      u.LengthUnit3 = "  L";
      u.ForceUnit3 = "  F";
      u.ForceUnit = "   F";
      break;
  }
  // Code 2, for example, gives " KN" + "-" + " M" = " KN- M", and the stress label " KN/ M**2".
  u.MomentUnit = u.ForceUnit3 + kLabelDash + u.LengthUnit;
  u.StressUnit = u.ForceUnit3 + kLabelSlash + u.LengthUnit + kLabelPower + kLabelTwo;
  u.RotUnit = kLabelRad;
  return u;
}

}  // namespace korva::model
