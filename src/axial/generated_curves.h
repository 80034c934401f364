#pragma once
// The generated load-settlement and torque-rotation curves of a run, one of each per pile
// property, addressed by property number (a pile row records a generated curve by minus its
// property number). Analysis preparation calls GenerateLoadSettlementCurve (and, in a space
// analysis, GenerateTorqueRotationCurve) for every property that a pile row marks, then prints
// and uses the stored curves.
//
// A stored curve has 19 points, settlements (twists) increasing along it: points 1 to 9 are
// the pull-out results negated and in reverse order (the largest pull-out first), point 10 is
// the origin, points 11 to 19 are the compression results in order. Compression and downward
// settlement are positive.

#include <array>
#include <cstdint>

#include "axial/axial_soil.h"
#include "axial/segment_integration.h"
#include "model/capacities.h"

namespace korva::run {
class Run;
}

namespace korva::axial {

struct GeneratedCurve {
  int32_t point_count = 0;  // 0 until generated, then 19
  std::array<HeadPoint, model::kMaxUserCurvePoints> points{};
};

// Working state of the axial curve generators, owned by the run.
struct GeneratedCurvesState {
  std::array<GeneratedCurve, model::kMaxPileProperties> load_settlement{};
  std::array<GeneratedCurve, model::kMaxPileProperties> torque_rotation{};
  bool user_units_warning_written = false;
};

// Generates both branches of the load-settlement curve of `property` and stores the assembled
// curve. Returns the status: 0, or the code of the fatal condition met (its message has been
// written, run.status holds it and the stored curve is left empty); the caller then stops the
// run. The first form reads the run's working soil profile (soil::BuildSoilProfile has built
// it); the second a given profile.
int32_t GenerateLoadSettlementCurve(run::Run& run, int32_t property);
int32_t GenerateLoadSettlementCurve(run::Run& run, AxialSoil& soil, int32_t property);

// The same for the torque-rotation curve.
int32_t GenerateTorqueRotationCurve(run::Run& run, int32_t property);
int32_t GenerateTorqueRotationCurve(run::Run& run, AxialSoil& soil, int32_t property);

// The stored curves of `property` (1 to the number of properties).
const GeneratedCurve& GeneratedLoadSettlement(run::Run& run, int32_t property);
const GeneratedCurve& GeneratedTorqueRotation(run::Run& run, int32_t property);

// Joins the two branches: the pull-out points negated in reverse order, the origin, the
// compression points.
GeneratedCurve AssembleCurve(const std::array<HeadPoint, kCurveResultPoints>& pull_out,
                             const std::array<HeadPoint, kCurveResultPoints>& compression);

}  // namespace korva::axial
