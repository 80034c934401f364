#pragma once
// The pile data the axial and torsional curve generators take from a pile property: pile type,
// length, diameters, tip area, the section stiffness tables, the segment count and the head
// coordinate. A property that cannot carry a generated curve (no sections, a zero length,
// diameter or stiffness, a pile type other than 1 or 2, a missing cross section) stops the run
// with a message that names the property and what is wrong.

#include <cstdint>
#include <string>
#include <vector>

#include "axial/axial_soil.h"
#include "axial/segment_integration.h"
#include "model/project_model.h"

namespace korva::axial {

enum class CurveKind { kLoadSettlement, kTorqueRotation };

struct PileAxialData {
  int32_t pile_type = 0;
  double length = 0.0;
  double d1 = 0.0;        // diameter of the top section: the pile diameter of the curves
  double dt = 0.0;        // diameter of the last section (driven pile tip in clay)
  double tip_area = 0.0;  // area of the last section
  int32_t segments = 0;   // load-transfer segments: the increments of the first pile property
  std::vector<StiffnessRow> axial;    // E times area, two rows per section
  std::vector<StiffnessRow> torsion;  // GJ, two rows per section
};

// Reads and checks the data of property `ctx.property`.
PileAxialData ReadPileAxialData(AxialContext& ctx);

// Stops the run because property `ctx.property` cannot carry a generated curve.
[[noreturn]] void PropertyCannotCarryCurve(AxialContext& ctx, const std::string& what);

// "SECTION 2 (LINE 46)": section `section` (0-based) of property `ctx.property`.
std::string SectionText(const AxialContext& ctx, size_t section);
// "CROSS SECTION 1, PROPERTIES ON LINE 51": the cross section of section `section` (0-based) of
// property `ctx.property`, with the line of its "DIMENSIONS" or "PROPERTIES" record.
std::string CrossSectionText(const AxialContext& ctx, size_t section, const char* record);

// The depth coordinate of the pile head in the soil profile for the generated curve of `kind`
// of property `ctx.property`. A curve is generated once per property, while the head coordinate
// belongs to a pile row: the rows that use the generated curve are those of the property whose
// curve reference is 0 (or already minus the property number), and the first of them gives the
// head coordinate. Without such a row, the first row of the property does; without any, 0.
// When the rows that share the curve have heads at different X, a warning in the output report
// and the runtime file names two of them and the coordinate used (when `warn` is set: the
// first of the two calls that build a curve).
double HeadCoordinate(AxialContext& ctx, CurveKind kind, bool warn);

// The pile row (0-based) whose head coordinate the generated curve of `kind` of `property` is
// built for, as HeadCoordinate chooses it; -1 when no row has that property.
int HeadCoordinateRow(const model::ProjectModel& model, int32_t property, CurveKind kind);

}  // namespace korva::axial
