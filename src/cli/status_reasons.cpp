/*
 * Turns the engine's status codes, named by constants from run/status.h, into short lowercase
 * phrases with no final full stop. This lets a caller place them after "Status N: " and add its
 * own punctuation, as WriteRunPlots does. The whole mapping is one switch without state, and any
 * code not listed still gives a readable sentence that shows its number.
 */
#include "cli/status_reasons.h"

#include "run/status.h"

namespace korva::cli {

// Each named constant maps to one fixed phrase, chosen by a single switch. No phrase depends on
// anything but the code, so the same status always reads the same in every message.
std::string StatusReason(int32_t status) {
  using namespace korva::run;
  // The case labels must all be distinct constants. If two constants in run/status.h shared a
  // value, this switch would fail to compile instead of choosing one phrase silently.
  switch (status) {
    case kStatusOk:
      return "the run reached its end";
    case kStatusWrongInterface:
      return "wrong interface value (the argument was not 13); no file was touched";
    case kStatusPileBelowSoil:
      return "a pile reaches below the deepest soil layer";
    case kStatusPlanePileBelowSoil:
      return "a pile reaches below the deepest soil layer (plane analysis)";
    case kStatusWeakRockZeroStrength:
      return "weak rock with zero compressive strength";
    case kStatusBelowUnitWeightProfile:
      return "a depth below the unit-weight profile of the soil";
    case kStatusBelowStrengthProfile:
      return "a depth below the strength profile of the soil";
    case kStatusBelowFrictionProfile:
      return "a depth below the friction-angle profile of the soil";
    case kStatusOutsideSideFrictionProfile:
      return "a depth outside the side-friction profile of the axial curves";
    case kStatusOutsideTipResistanceProfile:
      return "a depth outside the tip-resistance profile of the axial curves";
    case kStatusOutsideAxialFrictionAngleProfile:
      return "a depth outside the friction-angle profile of the axial curves";
    case kStatusSiltZeroFriction:
      return "silt with a zero friction angle";
    case kStatusSiltGroundSlope:
      return "silt failing the ground-slope check";
    case kStatusApiSandZeroFriction:
      return "API sand with a zero friction angle";
    case kStatusLoadSettlementZeroE50:
      return "load-settlement curve generation with a zero or negative E50 at a driven pile's "
             "clay tip";
    case kStatusLoadSettlementZeroTip:
      return "load-settlement curve generation with zero tip capacity";
    case kStatusTorqueRotationZeroE50:
      return "torque-rotation curve generation with zero E50";
    case kStatusTorqueRotationZeroTip:
      return "torque-rotation curve generation with zero tip capacity";
    case kStatusNamesFileUnreadable:
      // The phrases name Names.dat literally, so a message points the user at that file by the
      // name it has on disk.
      return "Names.dat is missing or cannot be read";
    case kStatusNamesFileMalformed:
      return "Names.dat is malformed";
    case kStatusNamesFileOverwritesInput:
      // Several phrases say in parentheses that nothing was written, so the user knows no earlier
      // output was replaced by a refused run.
      return "Names.dat names the input data file as an output file (refused, nothing written)";
    case kStatusRunFileUnwritable:
      return "an output file cannot be opened for writing";
    case kStatusInputUnreadable:
      return "the input data file is missing or cannot be read";
    case kStatusRunFileWriteFailed:
      return "an output file was not written completely (disk full?)";
    case kStatusNamesFileSharedOutput:
      return "Names.dat names one file for two of the run's files (refused, nothing written)";
    case kStatusInputMalformed:
      return "the input data file holds a value that is not what is due";
    case kStatusInputEndOfFile:
      return "the input data file ends before its last record";
    case kStatusInputCapacity:
      return "a count in the input data file is above its capacity";
    case kStatusInputReference:
      return "the input data file refers to an item that it does not give";
    case kStatusCurveIterationLimit:
      return "the segment iteration of a load-settlement or torque-rotation curve did not "
             "converge";
    case kStatusUserUnitsNeedValues:
      return "the user-defined units system needs user values of the side friction and tip "
             "resistance";
    case kStatusClayCurveUndefined:
      return "a clay or weak-rock p-y curve cannot be formed: E50 (KRM) or the pile width is 0 "
             "at a node";
    case kStatusPropertyCannotCarryCurve:
      return "a pile property cannot have generated load-settlement or torque-rotation curves";
    case kStatusPyWidthUndefined:
      return "a sand, silt or rock p-y curve cannot be formed: the pile width is 0 at a node";
    case kStatusReductionNoPileDiameter:
      return "computed group reduction factors need a pile diameter, and the first section of "
             "pile group 1 has none";
    case kStatusReductionFactorInvalid:
      return "a user group reduction factor is unusable (a Y-FACTOR of zero or below, a "
             "P-FACTOR below zero)";
    case kStatusReductionPilesCoincide:
      return "computed group reduction factors: two piles stand on one spot";
    // The plate-related phrases point to the plate report for details, since this one line cannot
    // hold the plate solver's own reasons.
    case kStatusPlateModelRejected:
      return "the flexible cap cannot be analysed as a plate: its cap data or plate model fails "
             "the plate solver's checks (see the plate report)";
    case kStatusPlateZeroArea:
      return "the plate solver stopped: a plate element of zero or negative area";
    case kStatusPlateZeroPivot:
      return "the plate solver stopped: a zero pivot, the cap plate is not held in some "
             "direction";
    case kStatusPlateFileError:
      return "a plate file of the flexible cap cannot be read or written, or would replace a file "
             "of the run";
    case kStatusInternalError:
      return "internal error in the engine";
    // Covers any value with no case above, negative ones included. The number itself is put into
    // the text, so the host's message still tells which code came back.
    default:
      return "status " + std::to_string(status) + " is not documented";
  }
}

}  // namespace korva::cli
