/*
 * Gathers the report layouts of the six axial sources into one list, joining their spans in a
 * fixed order.
 */
#include "axial/axial_layouts.h"

namespace korva::axial {

std::vector<std::string_view> AxialLayouts() {
  return text::JoinLayouts({CurveFileLayouts(), GeneratedCurvesLayouts(), LoadSettlementLayouts(),
                            PileAxialDataLayouts(), StrengthTableLayouts(),
                            TorqueRotationLayouts()});
}

}  // namespace korva::axial
