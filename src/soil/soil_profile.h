#pragma once
// The working soil profile: the soil layers as point lists along X, built once per run from the
// layer input, and the functions that read a soil parameter at any X.
//
// Each layer contributes two points to every list, its top (point 2i-1) and its bottom (point 2i),
// so a boundary between two layers is a pair of points with the same X. A parameter that the
// layer's p-y criterion does not use is set to 0 at both points of the layer, so that at a
// boundary the interpolation takes the neighbour's value alone (it treats a value below 1.0E-20
// as absent) instead of pulling the mean toward zero.
//
// INDEXING: layers, points and nodes are numbered from 1 as the engineer numbers them; element 0
// of every array here is unused. Layer i has its top at xt[i] and bottom at xb[i]; point k of a
// list is x[k], w[k], ... for k = 1..np.
//
// Usage (analysis preparation, once, after the input is read):
//   soil::BuildSoilProfile(run);
//   const soil::SoilProfile& prof = run.State<soil::SoilProfile>();
//   double c = soil::StrengthAt(run, prof, x, status);

#include <array>
#include <cstdint>

#include "model/capacities.h"
#include "run/message_log.h"

namespace korva::run {
class Run;
}

namespace korva::soil {

inline constexpr int kMaxLayers = model::kMaxSoilLayers;
inline constexpr int kMaxPoints = 2 * kMaxLayers;

// The eleven soil types.
enum SoilType : int32_t {
  kSoftClay = 1,
  kStiffClayBelowWater = 2,
  kStiffClayAboveWater = 3,
  kSand = 4,
  kUserCurves = 5,
  kVuggyLimestone = 6,
  kSilt = 7,
  kApiSand = 8,
  kWeakRock = 9,
  kStiffClayInitialK = 10,
  kLiquefiedSand = 11,
};

// The E50 that a vuggy-limestone layer gets at both of its points.
inline constexpr double kVuggyLimestoneE50 = double(0.0005f);
// Values below this count as absent at a layer boundary.
inline constexpr double kAbsentValue = 1.0e-20;

using PointList = std::array<double, kMaxPoints + 1>;  // element 0 unused

struct SoilProfile {
  int32_t nl = 0;  // number of layers
  int32_t np = 0;  // number of points, 2 * nl
  std::array<int32_t, kMaxLayers + 2> soil_type{};
  std::array<double, kMaxLayers + 2> xt{};  // xt[nl + 1] is set to xb[nl] (a sentinel top)
  std::array<double, kMaxLayers + 2> xb{};
  PointList x{};       // X of the points (all parameters but the unit weight)
  PointList xw{};      // X of the points for the unit-weight average (the same values)
  PointList w{};       // effective unit weight
  PointList c{};       // undrained cohesion; uniaxial compressive strength for types 6 and 9
  PointList phi{};     // friction angle, radians
  PointList k{};       // p-y subgrade modulus
  PointList er{};      // rock mass modulus
  PointList e50{};     // strain at 50% stress; KRM for weak rock
  PointList rqd{};     // rock quality designation, percent
  PointList fmax{};    // ultimate unit side friction
  PointList tipmax{};  // ultimate unit tip resistance
};

// Builds the working profile of the run from model.soil_layers: the point lists, friction angles
// in radians (pi/180, pi = 2 asin 1), the per-type zeroing and the E50 of vuggy limestone. More
// layers than the profile holds stop the run with a clear message (status 112).
void BuildSoilProfile(run::Run& run);
// The same, into a given profile (for tests and callers that keep their own).
void BuildSoilProfile(run::Run& run, SoilProfile& profile);

// Parameter at X, interpolated along the points: on a boundary between two layers the mean of the
// two layers' values (the value of one alone when the other is absent); above the first point the
// first segment extended. Callers never ask below the last point (every node lies inside the
// profile); there the last value is returned.
double SubgradeModulusAt(const SoilProfile& prof, double x);
double Strain50At(const SoilProfile& prof, double x);
double RockModulusAt(const SoilProfile& prof, double x);
double RqdAt(const SoilProfile& prof, double x);

// Strength (cohesion) at X. On a boundary the lower layer's value (the upper one's when the lower
// layer's is absent). Below the last point: the strength-curve warning (for the output report and
// runtime file) to `log`, status 23, and 0.
double StrengthAt(run::MessageLog& log, const SoilProfile& prof, double x, int32_t& status);
// Friction angle (radians) at X, with the boundary mean. Below the last point: the phi-curve
// warning, status 24, and 0.
double FrictionAngleAt(run::MessageLog& log, const SoilProfile& prof, double x, int32_t& status);

// Subgrade modulus for the starting soil moduli of the lateral pile solvers: 0 above the first
// point, the plain mean on a boundary, and a result of magnitude at most 1.0E-4 replaced by
// 13575.0 in SI units (units code 2) and 50.0 otherwise.
double SolverSubgradeModulusAt(const SoilProfile& prof, double x, int32_t units_code);

// Depth-weighted mean effective unit weight ("GAMMA AVG") from the top of the profile down to X.
// 0 above the top; the first positive unit weight at the top. Below the last point: the
// unit-weight warning to the output report and runtime file, status 22, and 0.
double AverageUnitWeightAbove(run::MessageLog& log, const SoilProfile& prof, double x,
                              int32_t& status);
// Depth-weighted mean strength from the top of the profile down to X (the average strength of the
// first layer). Below the last point it logs its warning for the output report only and
// extends the last segment; it never sets a status.
double AverageStrengthAbove(run::MessageLog& log, const SoilProfile& prof, double x);

// StrengthAt, FrictionAngleAt and AverageUnitWeightAbove for callers that write the warnings
// straight to the run files (analysis preparation).
double StrengthAt(run::Run& run, const SoilProfile& prof, double x, int32_t& status);
double FrictionAngleAt(run::Run& run, const SoilProfile& prof, double x, int32_t& status);
double AverageUnitWeightAbove(run::Run& run, const SoilProfile& prof, double x, int32_t& status);

}  // namespace korva::soil
