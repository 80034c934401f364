/*
 * Interpolates a column of the strength table against the depth rows given by the soil. All three
 * public lookups share the same depth column and differ only in value column, stop status, warning
 * layout and the value name in the fatal message. StrengthTableLayouts returns both warning
 * layouts as a span.
 */
#include "axial/strength_table.h"

#include "axial/axial_layouts.h"
#include "axial/axial_messages.h"
#include "run/run.h"

namespace korva::axial {
namespace {

// Bracketing rows closer than this are averaged rather than interpolated, which avoids dividing by
// a near-zero spacing.
constexpr double kMinRowSpacing = 1e-6;

// The report layouts of this file, as the report writes them: the warnings of a depth below the
// last row of the strength table.
constexpr std::string_view kBeyondLoadTransfer =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF/',5X,"
    "'THE INPUT MAX. LOAD TRANSFER')";
constexpr std::string_view kBeyondFrictionAngle =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF/',5X,"
    "'THE INPUT STRENGTH CURVE, BPHI')";

constexpr std::string_view kLayouts[] = {kBeyondLoadTransfer, kBeyondFrictionAngle};

double Interpolate(AxialContext& ctx, std::span<const double> xs, std::span<const double> vs,
                   double x, int32_t status, std::string_view warning, const char* value_name) {
  const size_t n = xs.size();
  size_t k = 0;
  // k becomes the first row strictly deeper than x. Example: rows at 0, 5, 5, 10 and x = 5 give k
  // = 3, so the lower layer's top row applies.
  for (size_t i = 1; i < n; ++i) {
    if (x < xs[i]) {
      k = i;
      break;
    }
  }
  if (k == 0) {
    // When no row is deeper, x exactly on the last row still uses the last interval. A deeper x,
    // or a table with fewer than two rows, writes the warning and stops with the caller's status.
    if (n >= 2 && x <= xs[n - 1]) {
      k = n - 1;
    } else {
      // The warning goes to both the output report and the runtime file with x, and the runtime
      // file is flushed before the run stops.
      ctx.run.output_report.Write(warning, x);
      ctx.run.runtime.Write(warning, x);
      ctx.run.runtime.Flush();
      const int layers = ctx.soil.LayerCount();
      StopGeneration(
          ctx, status,
          std::string("THE ") + ctx.curve + " CURVE NEEDS " + value_name +
              " AT X = " + Computed(x) +
              (n == 0 || layers == 0
                   ? std::string(", BUT THE SOIL PROFILE HAS NO LAYERS.")
                   : ", BELOW THE LAST ROW OF THE STRENGTH TABLE, X = " + Computed(xs[n - 1]) +
                         ", THE BOTTOM OF " + LayerText(ctx, layers) +
                         ". THE SOIL LAYERS MUST REACH DOWN TO THE PILE TIP."));
    }
  }
  const double d = xs[k] - xs[k - 1];
  // Example: rows at 2 and 4 with values 10 and 20 give 15 at x = 3, and x = 1 extrapolates to 5.
  if (d >= kMinRowSpacing) return vs[k - 1] + (vs[k] - vs[k - 1]) * (x - xs[k - 1]) / d;
  return (vs[k - 1] + vs[k]) / 2.0;
}

}  // namespace

text::LayoutSpan StrengthTableLayouts() { return kLayouts; }

double SideFrictionAt(AxialContext& ctx, double x) {
  return Interpolate(ctx, ctx.soil.RowX(), ctx.soil.RowSideFriction(), x,
                     run::kStatusOutsideSideFrictionProfile, kBeyondLoadTransfer,
                     "THE ULTIMATE UNIT SIDE FRICTION (FMAX)");
}

double TipResistanceAt(AxialContext& ctx, double x) {
  return Interpolate(ctx, ctx.soil.RowX(), ctx.soil.RowTipResistance(), x,
                     run::kStatusOutsideTipResistanceProfile, kBeyondLoadTransfer,
                     "THE ULTIMATE UNIT TIP RESISTANCE (TIPMAX)");
}

double FrictionAngleAt(AxialContext& ctx, double x) {
  return Interpolate(ctx, ctx.soil.RowX(), ctx.soil.RowFrictionAngle(), x,
                     run::kStatusOutsideAxialFrictionAngleProfile, kBeyondFrictionAngle,
                     "THE FRICTION ANGLE");
}

}  // namespace korva::axial
