/*
 * Builds the generated load-settlement and torque-rotation curves of a pile property and keeps
 * them in the run's GeneratedCurvesState, one slot per property and kind. Each generation clears
 * its slot, writes the user-units warning at most once per run, and calls the generator first for
 * the pull-out branch, then for the compression branch. It then joins the two branches into one
 * curve through zero. A StopRun thrown inside Generate is caught, stored as the run's status and
 * returned.
 */
#include "axial/generated_curves.h"

#include <string>

#include "axial/axial_layouts.h"
#include "axial/load_settlement.h"
#include "axial/profile_axial_soil.h"
#include "axial/torque_rotation.h"
#include "run/run.h"

namespace korva::axial {
namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kUserUnitsWarning =
    "(/,29X,'**** WARNING ****',/,5X,'USER-DEFINED UNITS: THE GENERATED LOAD-SETTLEMENT AND',"
    "' TORQUE-ROTATION',/,5X,'CURVES TAKE THE MOVEMENTS OF THEIR LOAD-TRANSFER CURVES,',"
    "' DEFINED IN INCHES,',/,5X,'AS LENGTHS OF THE USER UNITS, UNCONVERTED; THE INITIAL',"
    "' STIFFNESS OF THE SAND',/,5X,'CURVES, DEFINED IN PSI PER INCH, IS TAKEN IN THE USER',"
    "' UNITS IN THE SAME WAY.')";

constexpr std::string_view kLayouts[] = {kUserUnitsWarning};

}  // namespace

text::LayoutSpan GeneratedCurvesLayouts() { return kLayouts; }

namespace {

using Generator = std::array<HeadPoint, kCurveResultPoints> (*)(run::Run&, AxialSoil&, int32_t,
                                                                int32_t);

GeneratedCurve& Slot(run::Run& run, int32_t property, bool torsion) {
  // A property must lie in 1..kMaxPileProperties and within the model's properties; any other
  // number stops the run with the input-reference status before the state is indexed.
  if (property < 1 || property > model::kMaxPileProperties ||
      property > static_cast<int32_t>(run.model.properties.size())) {
    run.Fatal(run::kStatusInputReference, "A GENERATED CURVE IS ASKED FOR PILE PROPERTY " +
                                              std::to_string(property) + ", BUT THE INPUT GIVES " +
                                              std::to_string(run.model.properties.size()) +
                                              " PILE PROPERTIES.");
  }
  GeneratedCurvesState& state = run.State<GeneratedCurvesState>();
  // Slots are indexed by property - 1, so property 1 is element 0.
  return torsion ? state.torque_rotation[property - 1] : state.load_settlement[property - 1];
}

// In user-defined units the load-transfer movements of the curves (given in inches) and the
// initial stiffness of the sand curves (psi per inch) are taken as they stand; the engineer is
// told so once per run.
void WarnUserUnits(run::Run& run) {
  GeneratedCurvesState& state = run.State<GeneratedCurvesState>();
  // Only user-defined units (any code other than 1 and 2) warn, and the flag keeps it to one
  // warning per run across both curve kinds.
  if (UnitSystemOf(run.model.control.units_code) != UnitSystem::kUser ||
      state.user_units_warning_written) {
    return;
  }
  state.user_units_warning_written = true;
  run.output_report.Write(kUserUnitsWarning);
  run.runtime.Write(kUserUnitsWarning);
}

int32_t Generate(run::Run& run, AxialSoil& soil, int32_t property, bool torsion,
                 Generator generator) {
  try {
    GeneratedCurve& slot = Slot(run, property, torsion);
    // The slot is cleared first, so a generator that stops leaves an empty curve behind rather
    // than the previous one.
    slot = GeneratedCurve{};
    WarnUserUnits(run);
    const auto pull_out = generator(run, soil, property, kPullOutBranch);
    const auto compression = generator(run, soil, property, kCompressionBranch);
    slot = AssembleCurve(pull_out, compression);
    return run::kStatusOk;
  } catch (const run::StopRun& stop) {
    // The status is stored in the run as well as returned, so code that reads run.status also sees
    // the stop.
    run.status = stop.status;
    return stop.status;
  }
}

}  // namespace

GeneratedCurve AssembleCurve(const std::array<HeadPoint, kCurveResultPoints>& pull_out,
                             const std::array<HeadPoint, kCurveResultPoints>& compression) {
  GeneratedCurve c;
  c.point_count = 2 * kCurveResultPoints + 1;
  for (int i = 0; i < kCurveResultPoints; ++i) {
    // Pull-out points are taken in reverse and negated. With kCurveResultPoints = 3, pull-out p0,
    // p1, p2 land as -p2, -p1, -p0 at 0..2, zero sits at 3, compression c0..c2 at 4..6, and
    // point_count is 7.
    const HeadPoint& p = pull_out[kCurveResultPoints - 1 - i];
    c.points[i] = {-p.force, -p.displacement};
    c.points[kCurveResultPoints + 1 + i] = compression[i];
  }
  // The origin sits between the two branches, which is why point_count is 2 * kCurveResultPoints +
  // 1.
  c.points[kCurveResultPoints] = {0.0, 0.0};
  return c;
}

int32_t GenerateLoadSettlementCurve(run::Run& run, AxialSoil& soil, int32_t property) {
  return Generate(run, soil, property, false, &GenerateLoadSettlement);
}

int32_t GenerateTorqueRotationCurve(run::Run& run, AxialSoil& soil, int32_t property) {
  return Generate(run, soil, property, true, &GenerateTorqueRotation);
}

int32_t GenerateLoadSettlementCurve(run::Run& run, int32_t property) {
  // These overloads view the run's SoilProfile through ProfileAxialSoil for the length of one
  // generation.
  ProfileAxialSoil soil(run, run.State<soil::SoilProfile>());
  return GenerateLoadSettlementCurve(run, soil, property);
}

int32_t GenerateTorqueRotationCurve(run::Run& run, int32_t property) {
  ProfileAxialSoil soil(run, run.State<soil::SoilProfile>());
  return GenerateTorqueRotationCurve(run, soil, property);
}

// These accessors go through Slot, so an out-of-range property stops the run here too, and no try
// block catches that stop in this function.
const GeneratedCurve& GeneratedLoadSettlement(run::Run& run, int32_t property) {
  return Slot(run, property, false);
}

const GeneratedCurve& GeneratedTorqueRotation(run::Run& run, int32_t property) {
  return Slot(run, property, true);
}

}  // namespace korva::axial
