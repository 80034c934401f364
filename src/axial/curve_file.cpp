/*
 * Writes the tables of one pile property in the load-transfer curve file: a heading, column titles
 * and unit labels. For the side curves it then writes one row per curve point (number, point
 * count, depth), followed by that point's kTransferPoints resistance-movement pairs. For the tip
 * it writes one resistance-movement pair per line. The layouts are Fortran-style format strings
 * handed to TextOut, and the same array is given out through CurveFileLayouts.
 */
#include "axial/curve_file.h"

#include "axial/axial_layouts.h"

namespace korva::axial {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kSideCurvesHeading = "(/,/,5X,'T-Z CURVES, PILE PROPERTY:',I3,/)";
constexpr std::string_view kSideCurveColumns =
    "(10X,'CURVE',3X,'N. POINTS',5X,'DEPTH',11X,'T Value',9X,'Z Value')";
constexpr std::string_view kSideCurveUnits =
    "(10X,5X,3X,9X,5X,'(',A3,')',12X,'(',A3,')',11X,'(',A3,')')";
constexpr std::string_view kSideCurveRow = "(8X,I5,I11,E16.4)";
constexpr std::string_view kSideCurvePointRow = "(40X,E17.4,E16.4)";
constexpr std::string_view kTipCurveHeading = "(/,5X,'Q-W CURVE, PILE PROPERTY:',I3,/)";
constexpr std::string_view kTipCurveColumns = "(9X,'Q Value',12X,'W Value')";
constexpr std::string_view kTipCurveUnits = "(10X,'(',A3,')',14X,'(',A3,')')";
constexpr std::string_view kTipCurvePointRow = "(E18.4,E19.4)";

// CurveFileLayouts returns only the layouts listed here, so a layout that is written but not
// listed is not among them.
constexpr std::string_view kLayouts[] = {kSideCurvesHeading, kSideCurveColumns,  kSideCurveUnits,
                                         kSideCurveRow,      kSideCurvePointRow, kTipCurveHeading,
                                         kTipCurveColumns,   kTipCurveUnits,     kTipCurvePointRow};

}  // namespace

text::LayoutSpan CurveFileLayouts() { return kLayouts; }

void WriteSideCurveTable(text::TextOut& file, UnitSystem units, int32_t property,
                         const std::vector<SideCurvePoint>& points) {
  const CurveFileLabels labels = CurveFileLabelsFor(units);
  file.Write(kSideCurvesHeading, property);
  file.Write(kSideCurveColumns);
  // The three A3 fields take length for the depth, stress for T and length again for Z, in that
  // order.
  file.Write(kSideCurveUnits, labels.length, labels.stress, labels.length);
  for (size_t k = 0; k < points.size(); ++k) {
    // Curve numbers count from 1, and every curve states the same point count, kTransferPoints.
    file.Write(kSideCurveRow, static_cast<int32_t>(k + 1), kTransferPoints, points[k].depth);
    for (int j = 0; j < kTransferPoints; ++j) {
      file.Write(kSideCurvePointRow, points[k].curve.resistance[j], points[k].curve.movement[j]);
    }
  }
}

void WriteTipCurveTable(text::TextOut& file, UnitSystem units, int32_t property,
                        const LoadTransferCurve& tip) {
  const CurveFileLabels labels = CurveFileLabelsFor(units);
  file.Write(kTipCurveHeading, property);
  file.Write(kTipCurveColumns);
  // The tip's Q is a force rather than a stress, so the force label comes first here.
  file.Write(kTipCurveUnits, labels.force, labels.length);
  for (int j = 0; j < kTransferPoints; ++j) {
    file.Write(kTipCurvePointRow, tip.resistance[j], tip.movement[j]);
  }
}

}  // namespace korva::axial
