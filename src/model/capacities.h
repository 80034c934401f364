#pragma once
// The capacities of the project model: the largest counts an input data file may give.

namespace korva::model {

inline constexpr int kMaxLoadCases = 100;
inline constexpr int kMaxConcentratedLoads = 100;      // per load case
inline constexpr int kMaxDistributedLoadLines = 100;   // per load case
inline constexpr int kMaxStiffnessLoadLevels = 10;     // per load case
inline constexpr int kMaxCombinations = 100;
inline constexpr int kMaxCombinationTerms = 100;       // per combination
inline constexpr int kMaxDistributedLoadSets = 2000;
inline constexpr int kMaxDistributedLoadPoints = 101;  // per set
inline constexpr int kMaxPileGroups = 2000;            // pile rows (piles of a space analysis)
inline constexpr int kMaxPileProperties = 50;
inline constexpr int kMaxSectionsPerProperty = 20;
inline constexpr int kMaxCrossSections = 100;
inline constexpr int kMaxSoilLayers = 15;
inline constexpr int kMaxSoilRows = 2;                 // rows per soil layer (top, bottom)
inline constexpr int kMaxSoilValues = 10;              // values per soil-layer row (9 used)
inline constexpr int kMaxPyPrintRequests = 50;
inline constexpr int kMaxPyPrintDeflections = 20;      // per request
inline constexpr int kMaxUserPySets = 50;
inline constexpr int kMaxUserPyCurvesPerSet = 20;
inline constexpr int kMaxUserCurvePoints = 25;         // points of any user curve
inline constexpr int kMaxLoadSettlementCurves = 50;
inline constexpr int kMaxTorqueRotationCurves = 50;
inline constexpr int kMaxMomentCurvatureSets = 20;
inline constexpr int kMaxMomentCurvatureCurvesPerSet = 20;
inline constexpr int kMaxPileIncrements = 100;         // a pile has at most 101 nodes
inline constexpr int kGeneratedCurvePoints = 19;       // generated load-settlement/torque curves

}  // namespace korva::model
