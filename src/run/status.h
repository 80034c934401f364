#pragma once
// Status words returned by ROVIDA8. Codes below 100 are the analysis's own; codes from 100 up
// report input and file errors that stop a run before or while the model is read. The README
// lists them all.

#include <cstdint>

namespace korva::run {

inline constexpr int32_t kStatusOk = 0;
inline constexpr int32_t kStatusWrongInterface = 1;
inline constexpr int32_t kStatusPileBelowSoil = 3;
inline constexpr int32_t kStatusPlanePileBelowSoil = 13;
inline constexpr int32_t kStatusWeakRockZeroStrength = 21;
inline constexpr int32_t kStatusBelowUnitWeightProfile = 22;
inline constexpr int32_t kStatusBelowStrengthProfile = 23;
inline constexpr int32_t kStatusBelowFrictionProfile = 24;
inline constexpr int32_t kStatusOutsideSideFrictionProfile = 25;
inline constexpr int32_t kStatusOutsideTipResistanceProfile = 26;
inline constexpr int32_t kStatusOutsideAxialFrictionAngleProfile = 27;
inline constexpr int32_t kStatusSiltZeroFriction = 28;
inline constexpr int32_t kStatusSiltGroundSlope = 29;
inline constexpr int32_t kStatusApiSandZeroFriction = 30;
inline constexpr int32_t kStatusLoadSettlementZeroE50 = 32;
inline constexpr int32_t kStatusLoadSettlementZeroTip = 33;
inline constexpr int32_t kStatusTorqueRotationZeroE50 = 34;
inline constexpr int32_t kStatusTorqueRotationZeroTip = 35;

// File and input errors (no analysis is done, or it stops before any result is written).
inline constexpr int32_t kStatusNamesFileUnreadable = 101;       // Names.dat missing or unreadable
inline constexpr int32_t kStatusNamesFileMalformed = 102;        // short file or bad line 4
inline constexpr int32_t kStatusNamesFileOverwritesInput = 103;  // input named as an output
inline constexpr int32_t kStatusRunFileUnwritable = 104;         // an output file cannot be opened
inline constexpr int32_t kStatusInputUnreadable = 105;        // input data file missing/unreadable
inline constexpr int32_t kStatusRunFileWriteFailed = 106;     // a run file not written completely
inline constexpr int32_t kStatusNamesFileSharedOutput = 107;  // one file named for two run files
inline constexpr int32_t kStatusInputMalformed = 110;         // a value that is not what is due
inline constexpr int32_t kStatusInputEndOfFile = 111;         // input ends before the last record
inline constexpr int32_t kStatusInputCapacity = 112;          // a count above its capacity
inline constexpr int32_t kStatusInputReference = 113;         // a reference to an item not given
inline constexpr int32_t kStatusCurveIterationLimit = 120;    // axial/torsional segment iteration
inline constexpr int32_t kStatusUserUnitsNeedValues = 121;    // user units need FMAX and TIPMAX
inline constexpr int32_t kStatusClayCurveUndefined = 122;     // clay/weak rock p-y, E50 or width 0
inline constexpr int32_t kStatusPropertyCannotCarryCurve = 123;  // no diameter, stiffness, ...
inline constexpr int32_t kStatusPyWidthUndefined = 124;          // sand/rock p-y curve with width 0
inline constexpr int32_t kStatusReductionNoPileDiameter = 130;   // computed factors, zero diameter
inline constexpr int32_t kStatusReductionFactorInvalid = 131;    // user Y-FACTOR <= 0, P-FACTOR < 0
inline constexpr int32_t kStatusReductionPilesCoincide = 132;    // computed, piles on one spot
// Stops of the flexible cap (plate) analysis; the plate report says more.
inline constexpr int32_t kStatusPlateModelRejected = 140;  // cap data or plate model unusable
inline constexpr int32_t kStatusPlateZeroArea = 141;       // an element of zero or negative area
inline constexpr int32_t kStatusPlateZeroPivot = 142;      // singular plate system (zero pivot)
inline constexpr int32_t kStatusPlateFileError = 143;      // a plate file unreadable/unwritable
inline constexpr int32_t kStatusInternalError = 199;  // unexpected failure inside the engine

// A fatal condition of the analysis: the message has been written where the analysis writes
// it, the status word is set, and the run unwinds to the entry point, which closes the files
// and returns `status`.
struct StopRun {
  int32_t status;
};

}  // namespace korva::run
