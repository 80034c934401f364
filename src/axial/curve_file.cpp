#include "axial/curve_file.h"

namespace korva::axial {

void WriteSideCurveTable(text::TextOut& file, UnitSystem units, int32_t property,
                         const std::vector<SideCurvePoint>& points) {
  const CurveFileLabels labels = CurveFileLabelsFor(units);
  file.Write("(/,/,5X,'T-Z CURVES, PILE PROPERTY:',I3,/)", property);
  file.Write("(10X,'CURVE',3X,'N. POINTS',5X,'DEPTH',11X,'T Value',9X,'Z Value')");
  file.Write("(10X,5X,3X,9X,5X,'(',A3,')',12X,'(',A3,')',11X,'(',A3,')')", labels.length,
             labels.stress, labels.length);
  for (size_t k = 0; k < points.size(); ++k) {
    file.Write("(8X,I5,I11,E16.4)", static_cast<int32_t>(k + 1), kTransferPoints, points[k].depth);
    for (int j = 0; j < kTransferPoints; ++j) {
      file.Write("(40X,E17.4,E16.4)", points[k].curve.resistance[j], points[k].curve.movement[j]);
    }
  }
}

void WriteTipCurveTable(text::TextOut& file, UnitSystem units, int32_t property,
                        const LoadTransferCurve& tip) {
  const CurveFileLabels labels = CurveFileLabelsFor(units);
  file.Write("(/,5X,'Q-W CURVE, PILE PROPERTY:',I3,/)", property);
  file.Write("(9X,'Q Value',12X,'W Value')");
  file.Write("(10X,'(',A3,')',14X,'(',A3,')')", labels.force, labels.length);
  for (int j = 0; j < kTransferPoints; ++j) {
    file.Write("(E18.4,E19.4)", tip.resistance[j], tip.movement[j]);
  }
}

}  // namespace korva::axial
