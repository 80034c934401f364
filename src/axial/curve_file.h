#pragma once
// The load-transfer curve file: for every property with a generated load-settlement curve, the
// t-z curves of its curve points (written with the pull-out branch) and its q-w tip curve
// (written with the compression branch).

#include <cstdint>
#include <vector>

#include "axial/axial_units.h"
#include "axial/segment_integration.h"
#include "text/text_out.h"

namespace korva::axial {

// `points` hold depth coordinates of the soil profile (not yet measured from the pile head).
void WriteSideCurveTable(text::TextOut& file, UnitSystem units, int32_t property,
                         const std::vector<SideCurvePoint>& points);

void WriteTipCurveTable(text::TextOut& file, UnitSystem units, int32_t property,
                        const LoadTransferCurve& tip);

}  // namespace korva::axial
