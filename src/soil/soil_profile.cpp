/*
 * Builds the per-run soil profile as point lists from the input layers, then reads soil parameters
 * from it at any X. BuildSoilProfile must run first, because every lookup reads the lists it
 * fills; it also zeroes the parameters that a layer's soil type does without. The point lookups
 * share Interpolate, which finds the segment with SegmentEnd and then takes an exact point, a
 * layer boundary or a linear interpolation. The two averages integrate the piecewise-linear unit
 * weight or strength from the profile top down to X. The run::Run overloads collect warnings in a
 * local MessageLog and then hand them to the run.
 */
#include "soil/soil_profile.h"

#include <cmath>
#include <string>

#include "run/message_log.h"
#include "run/run.h"
#include "soil/soil_layouts.h"

namespace korva::soil {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kBelowStrengthCurve =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.1,' IS BEYOND THE EXTENT OF',"
    "/,5X,'THE INPUT STRENGTH CURVE')";
// Written by FrictionAngleAt when X lies below the last point.
constexpr std::string_view kBelowPhiCurve =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.1,' IS BEYOND THE EXTENT OF',"
    "/,5X,'THE INPUT PHI CURVE')";
// Written by AverageUnitWeightAbove when X lies below the last unit-weight point.
constexpr std::string_view kBelowUnitWeightCurve =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF/',"
    "5X,'THE INPUT CURVE FOR UNIT WEIGHT')";
// Written by AverageStrengthAbove, to the report only, before it extends the last segment.
constexpr std::string_view kBelowAverageStrengthCurve =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF THE/',"
    "5X,'INPUT CURVE FOR STRENGTH')";

// The list that SoilProfileLayouts returns; a layout of this file is listed only if it appears
// here.
constexpr std::string_view kLayouts[] = {kBelowStrengthCurve, kBelowPhiCurve, kBelowUnitWeightCurve,
                                         kBelowAverageStrengthCurve};

// Which parameters each soil type's criterion does without (they are forced to 0).
struct Zeroing {
  // A true flag forces that parameter to 0 at both points of the layer. The value then falls below
  // kAbsentValue, so a boundary lookup takes the neighbour's value. The unit weight, fmax and
  // tipmax are never zeroed.
  bool c, phi, k, er, e50, rqd;
};

// A type with no case here zeroes nothing. For example, sand (4) keeps phi and k and zeroes c, er,
// e50 and rqd, while types 5 and 11 zero all six.
Zeroing ZeroingFor(int32_t type) {
  switch (type) {
    case kSoftClay:
      return {false, true, true, false, false, true};
    case kStiffClayBelowWater:
      return {false, true, false, false, false, true};
    case kStiffClayAboveWater:
      return {false, true, true, false, false, true};
    case kSand:
      return {true, false, false, true, true, true};
    case kUserCurves:
      return {true, true, true, true, true, true};
    case kVuggyLimestone:
      return {false, true, true, true, false, true};
    case kSilt:
      return {false, false, false, true, true, false};
    case kApiSand:
      return {true, false, false, true, true, true};
    case kWeakRock:
      return {false, true, true, false, false, false};
    case kStiffClayInitialK:
      return {false, true, false, false, false, true};
    case kLiquefiedSand:
      return {true, true, true, true, true, true};
    default:
      return {false, false, false, false, false, false};
  }
}

// First point k (2 <= k <= np) with x <= X(k); np + 1 when x lies below the last point.
int32_t SegmentEnd(const SoilProfile& p, const PointList& xs, double x) {
  // Starts at 2 because a point is the lower end of a segment. With points X = 0, 10, 10, 20: x =
  // 5 gives 2, x = 10 gives 2, and x = 25 gives 5 (np + 1).
  int32_t k = 2;
  while (k <= p.np && x > xs[k]) ++k;
  return k;
}

// kMean averages the two layers' values at a shared boundary X; kLowerLayer prefers the lower
// layer's value.
enum class BoundaryRule { kMean, kLowerLayer };

// The interpolation shared by the parameter functions. Returns false below the last point.
bool Interpolate(const SoilProfile& p, const PointList& v, double x, BoundaryRule rule,
                 double& out) {
  if (p.np < 2) {  // no layers: every X lies beyond the profile
    out = 0.0;
    return false;
  }
  const int32_t k = SegmentEnd(p, p.x, x);
  // Below the last point the last value is still stored, but false tells the caller to warn.
  if (k > p.np) {
    out = v[p.np];
    return false;
  }
  // This is checked before the boundary test, so that test reads p.x[k + 1] only when x == p.x[k]
  // and k < np, where point k + 1 exists.
  if (x == p.x[p.np]) {
    out = v[k];
  } else if (x == p.x[k] && p.x[k + 1] == p.x[k]) {
    // On a boundary between two layers: V(k) is the bottom of the upper layer, V(k+1) the top
    // of the lower one.
    const double upper = v[k], lower = v[k + 1];
    // Take points 0, 10, 10, 20 with c equal to 50 at the bottom of layer 1 and 80 at the top of
    // layer 2. At x = 10, kLowerLayer gives 80 and kMean gives 65. If layer 2 zeroed c, both rules
    // give 50.
    if (rule == BoundaryRule::kLowerLayer) {
      out = lower >= kAbsentValue ? lower : upper;
    } else if (upper < kAbsentValue) {
      out = lower;
    } else if (lower < kAbsentValue) {
      out = upper;
    } else {
      out = 0.5 * (upper + lower);
    }
  } else if (x == p.x[k]) {
    // An exact point that is not a shared boundary, such as the top of the first layer.
    out = v[k];
  } else {
    // A linear interpolation along segment k. For example, points X 0 and 10 with values 20 and 40
    // give 30 at x = 5. For x above the first point, k is 2 and the first segment is extended.
    const double x0 = p.x[k - 1], x1 = p.x[k];
    // A layer of zero thickness at the top of the profile leaves no segment to extend.
    out = x1 == x0 ? v[k] : v[k - 1] + (v[k] - v[k - 1]) * (x - x0) / (x1 - x0);
  }
  return true;
}

// The result flag is ignored, so below the profile this returns v[np], and with fewer than two
// points it returns 0.
double Lookup(const SoilProfile& p, const PointList& v, double x) {
  double out = 0.0;
  Interpolate(p, v, x, BoundaryRule::kMean, out);
  return out;
}

void WriteBoth(run::MessageLog& log, std::string_view layout, double x) {
  log.Write(run::kToReport | run::kToRuntime, layout, x);
}

}  // namespace

text::LayoutSpan SoilProfileLayouts() { return kLayouts; }

// Builds into the profile that the run keeps as its state, which callers then read with
// run.State<SoilProfile>().
void BuildSoilProfile(run::Run& run) { BuildSoilProfile(run, run.State<SoilProfile>()); }

void BuildSoilProfile(run::Run& run, SoilProfile& p) {
  const auto& layers = run.model.soil_layers;
  // The arrays hold at most kMaxLayers layers, so the count is checked before p is reset or
  // filled.
  if (layers.size() > static_cast<std::size_t>(kMaxLayers)) {
    run.Fatal(run::kStatusInputCapacity,
              "THE SOIL PROFILE HOLDS AT MOST " + std::to_string(kMaxLayers) +
                  " LAYERS; THE INPUT DATA FILE GIVES " + std::to_string(layers.size()));
  }
  // Resetting clears the values of any earlier, longer profile that the new point count would not
  // overwrite.
  p = SoilProfile{};
  const double pi = 2.0 * std::asin(1.0);
  const double to_radians = pi / 180.0;
  p.nl = static_cast<int32_t>(layers.size());
  p.np = 2 * p.nl;
  // Row 0 of layer i fills point 2i - 1 (its top) and row 1 fills point 2i (its bottom); for
  // example, layer 2 fills points 3 and 4.
  for (int32_t i = 1; i <= p.nl; ++i) {
    const model::SoilLayer& in = layers[i - 1];
    p.soil_type[i] = in.soil_type;
    p.xt[i] = in.x_top;
    p.xb[i] = in.x_bottom;
    const Zeroing zero = ZeroingFor(in.soil_type);
    for (int32_t r = 0; r < 2; ++r) {
      const int32_t k = 2 * i - 1 + r;
      const auto& row = in.rows[r];
      p.x[k] = p.xw[k] = r == 0 ? in.x_top : in.x_bottom;
      p.w[k] = row[model::kUnitWeight];
      p.c[k] = zero.c ? 0.0 : row[model::kCohesion];
      p.phi[k] = zero.phi ? 0.0 : row[model::kFrictionAngle] * to_radians;
      p.k[k] = zero.k ? 0.0 : row[model::kSubgradeModulus];
      p.er[k] = zero.er ? 0.0 : row[model::kRockModulus];
      p.e50[k] = zero.e50 ? 0.0 : row[model::kE50];
      // The fixed E50 replaces the input value even though vuggy limestone does not zero E50.
      if (in.soil_type == kVuggyLimestone) p.e50[k] = kVuggyLimestoneE50;
      p.rqd[k] = zero.rqd ? 0.0 : row[model::kRQD];
      p.fmax[k] = row[model::kFMAX];
      p.tipmax[k] = row[model::kTIPMAX];
    }
  }
  // A sentinel top one past the last layer, equal to the profile bottom.
  if (p.nl > 0) p.xt[p.nl + 1] = p.xb[p.nl];
}

double SubgradeModulusAt(const SoilProfile& p, double x) { return Lookup(p, p.k, x); }
double Strain50At(const SoilProfile& p, double x) { return Lookup(p, p.e50, x); }
double RockModulusAt(const SoilProfile& p, double x) { return Lookup(p, p.er, x); }
double RqdAt(const SoilProfile& p, double x) { return Lookup(p, p.rqd, x); }

double StrengthAt(run::MessageLog& log, const SoilProfile& p, double x, int32_t& status) {
  double out = 0.0;
  // Strength uses the lower-layer rule at boundaries, unlike the kMean lookups above.
  if (Interpolate(p, p.c, x, BoundaryRule::kLowerLayer, out)) return out;
  WriteBoth(log, kBelowStrengthCurve, x);
  // Status is written only here, so the caller's value stays as it was when the lookup succeeds.
  // The result below the profile is 0, not the last value.
  status = run::kStatusBelowStrengthProfile;
  return 0.0;
}

double FrictionAngleAt(run::MessageLog& log, const SoilProfile& p, double x, int32_t& status) {
  double out = 0.0;
  if (Interpolate(p, p.phi, x, BoundaryRule::kMean, out)) return out;
  WriteBoth(log, kBelowPhiCurve, x);
  status = run::kStatusBelowFrictionProfile;
  return 0.0;
}

// Uses its own interpolation, not Interpolate. It returns 0 above the first point instead of
// extending, and its boundary mean ignores kAbsentValue. For example, k of 100 above and a zeroed
// k below give 50 here but 100 from SubgradeModulusAt.
double SolverSubgradeModulusAt(const SoilProfile& p, double x, int32_t units_code) {
  constexpr double kTinyModulus = double(1.0e-4f);
  if (p.np < 2 || x < p.x[1]) return 0.0;
  double value = 0.0;
  const int32_t k = SegmentEnd(p, p.x, x);
  if (k > p.np) {
    value = p.k[p.np];
  } else if (x == p.x[p.np] || (x == p.x[k] && p.x[k + 1] != p.x[k])) {
    value = p.k[k];
  } else if (x == p.x[k]) {
    value = 0.5 * (p.k[k] + p.k[k + 1]);
  } else {
    const double x0 = p.x[k - 1], x1 = p.x[k];
    value = x1 == x0 ? p.k[k] : p.k[k - 1] + (p.k[k] - p.k[k - 1]) * (x - x0) / (x1 - x0);
  }
  // A near-zero modulus, including the 0 of a layer whose type zeroes k, is replaced by a fixed
  // starting value chosen by whether units_code is 2.
  if (std::abs(value) <= kTinyModulus) value = units_code == 2 ? 13575.0 : 50.0;
  return value;
}

// Integrates the piecewise-linear unit weight from the top down to X and divides by the depth. For
// one layer from 0 to 10 with w of 100 and 120, x = 5 gives (5/5)·(100 + 2·5/2) = 105.
double AverageUnitWeightAbove(run::MessageLog& log, const SoilProfile& p, double x,
                              int32_t& status) {
  constexpr double kTinyDepth = double(1.0e-6f);
  if (p.np < 1) return 0.0;
  const double x0 = p.xt[1];
  if (x < x0) return 0.0;
  const double depth = x - x0;
  // At the top there is no depth to divide by, so this takes the first positive unit weight, or
  // the last point's value if none is positive.
  if (depth < kTinyDepth) {
    for (int32_t k = 1; k <= p.np; ++k) {
      if (p.w[k] > 0.0) return p.w[k];
    }
    return p.w[p.np];
  }
  double sum = 0.0;
  for (int32_t k = 2; k <= p.np; ++k) {
    // X inside segment k: adds the partial trapezoid from xw[k - 1] to X, skipping a segment of
    // near-zero length such as a boundary pair.
    if (x < p.xw[k]) {
      const double d = x - p.xw[k - 1];
      const double len = p.xw[k] - p.xw[k - 1];
      if (len >= kTinyDepth) {
        const double slope = (p.w[k] - p.w[k - 1]) / len;
        sum += (d / depth) * (p.w[k - 1] + slope * d / 2.0);
      }
      return sum;
    }
    // Each whole segment is weighted by its share of the depth; a boundary pair has zero length
    // and adds nothing.
    sum += ((p.xw[k] - p.xw[k - 1]) / depth) * (p.w[k] + p.w[k - 1]) / 2.0;
  }
  if (x <= p.xw[p.np]) return sum;
  WriteBoth(log, kBelowUnitWeightCurve, x);
  status = run::kStatusBelowUnitWeightProfile;
  return 0.0;
}

double AverageStrengthAbove(run::MessageLog& log, const SoilProfile& p, double x) {
  constexpr double kTinyDepth = double(1.0e-6f);
  if (p.np < 2) return 0.0;
  const double x0 = p.xt[1];
  if (x < x0) return 0.0;
  const double depth = x - x0;
  // At the top this uses the point strength, with any warning in log; the status is discarded.
  if (depth < kTinyDepth) {
    int32_t ignored = 0;
    return StrengthAt(log, p, x, ignored);
  }
  double sum = 0.0;
  // Adds the trapezoid from x[k - 1] down to X along segment k's line; it also serves below the
  // profile, where it extends the last segment.
  const auto partial = [&](int32_t k) {
    const double d = x - p.x[k - 1];
    const double len = p.x[k] - p.x[k - 1];
    if (len >= kTinyDepth) {
      const double slope = (p.c[k] - p.c[k - 1]) / len;
      sum += (d / depth) * (p.c[k - 1] + slope * d / 2.0);
    }
  };
  for (int32_t k = 2; k <= p.np; ++k) {
    if (x < p.x[k]) {
      partial(k);
      return sum;
    }
    // The last segment is added whole only when X is exactly at the last point; otherwise
    // partial(np) below covers it down to X. For points 0 and 10 with c of 20 and 40, x = 15 gives
    // (15/15)·(20 + 2·15/2) = 35.
    if (k < p.np || x == p.x[p.np]) {
      sum += ((p.x[k] - p.x[k - 1]) / depth) * (p.c[k] + p.c[k - 1]) / 2.0;
    }
  }
  if (x <= p.x[p.np]) return sum;
  // Below the strength profile: warn, then extend the last segment down to X.
  log.Write(run::kToReport, kBelowAverageStrengthCurve, x);
  partial(p.np);
  return sum;
}

// The same lookups for callers that write their warnings straight to the run (analysis
// preparation, which runs one thing at a time).
double StrengthAt(run::Run& run, const SoilProfile& p, double x, int32_t& status) {
  // Each call gets its own log, and WriteTo passes its messages to the run once the lookup
  // returns.
  run::MessageLog log;
  const double v = StrengthAt(log, p, x, status);
  log.WriteTo(run);
  return v;
}

double FrictionAngleAt(run::Run& run, const SoilProfile& p, double x, int32_t& status) {
  run::MessageLog log;
  const double v = FrictionAngleAt(log, p, x, status);
  log.WriteTo(run);
  return v;
}

double AverageUnitWeightAbove(run::Run& run, const SoilProfile& p, double x, int32_t& status) {
  run::MessageLog log;
  const double v = AverageUnitWeightAbove(log, p, x, status);
  log.WriteTo(run);
  return v;
}

}  // namespace korva::soil
