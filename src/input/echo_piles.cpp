// Tables D and E of the input echo: the arrangement of the pile groups, and the pile
// properties, sections and cross sections.

#include <cmath>
#include <string>

#include "input/echo.h"
#include "input/echo_text.h"
#include "input/input_layouts.h"
#include "run/report_cells.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kSpaceGroupColumns =
    "(/,7X,'GROUP  CONNECTY CONNECTZ  PILE PROP   ',"
    "'P-Y CURVE  L-S CURVE  T-R CURVE   ')";
constexpr std::string_view kSpaceGroupRow = "(5X,I5,6X,A3,6X,A3,5X,I5,6X,I5,6X,I5,6X,I5)";
constexpr std::string_view kSpacePositionColumns =
    "(/,7X,'GROUP',5X,'CorX,',A2,6X,'CorY,',A2,6X,'CorZ,',A2,4X,' ALPHA,',A3,3X,"
    "'  BETA,',A3,3X,'GROUND,',A2,2X,'SPR.y,',A3,A1,A2,1X,'SPR.z,',A3,A1,A2)";
constexpr std::string_view kPlaneGroupColumns =
    "(/,7X,'GROUP   CONNECT   NO OF PILE   PILE PROP ','   P-Y CURVE    L-S CURVE')";
constexpr std::string_view kPlaneGroupRow = "(5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,8X,I5)";
constexpr std::string_view kPlanePositionColumns =
    "(/,7X,'GROUP',10X,'VERT,',A2,7X,'HOR,',A2,4X,'SLOPE,',A2,A1,A2,3X,'GROUND,',A2,2X,"
    "'SPRING,',A3,A1,A2)";
constexpr std::string_view kLengthUnitCell = "(' ',A2)";
constexpr std::string_view kEquivalentDiameterLabel = "5X,' EQUIVALENT DIAMETER : '\\";
constexpr std::string_view kExternalWidthLabel = "5X,' EXTERNAL WIDTH      : '\\";
constexpr std::string_view kExternalDepthLabel = "5X,' EXTERNAL DEPTH      : '\\";
constexpr std::string_view kFlangeThicknessLabel = "5X,' FLANGE THICKNESS    : '\\";
constexpr std::string_view kWebThicknessLabel = "5X,' WEB THICKNESS       : '\\";
constexpr std::string_view kGeneralSectionType = "(5X,' CROSS SECTION TYPE  : GENERAL SECTION  ')";
constexpr std::string_view kCircularPipeType = "(5X,' CROSS SECTION TYPE  : CIRCULAR PIPE    ')";
constexpr std::string_view kExternalDiameterLabel = "5X,' EXTERNAL DIAMETER   : '\\";
constexpr std::string_view kInternalDiameterLabel = "5X,' INTERNAL DIAMETER   : '\\";
constexpr std::string_view kRectangularPipeType = "(5X,' CROSS SECTION TYPE  : RECTANGULAR PIPE ')";
constexpr std::string_view kInternalWidthLabel = "5X,' INTERNAL WIDTH      : '\\";
constexpr std::string_view kInternalDepthLabel = "5X,' INTERNAL DEPTH      : '\\";
constexpr std::string_view kISectionType = "(5X,' CROSS SECTION TYPE  : I SECTION        ')";
constexpr std::string_view kHSectionType = "(5X,' CROSS SECTION TYPE  : H SECTION        ')";
constexpr std::string_view kTableDHeading = "(/,/,/,5X,'* TABLE D *   ARRANGEMENT OF PILE GROUPS')";
constexpr std::string_view kTableEHeading =
    "(/,/,/,5X,'* TABLE E *   PILE GEOMETRY AND PROPERTIES ',"
    "/,5X,'              PILE TYPE = 1 - DRIVEN PILE',"
    "/,5X,'                        = 2 - DRILLED SHAFT')";
constexpr std::string_view kPropertyColumns =
    "(/,7X,'PROP  ',' SECTS ','  INC  ','   PILE TYPE',6X,'LENGTH,',A3,4X,'    E,',"
    "A3,A1,A2,A2,A1)";
constexpr std::string_view kSectionsHeading = "(/,5X,'* PILE SECTIONS *')";
constexpr std::string_view kSectionColumns =
    "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT')";
constexpr std::string_view kPlaneSectionColumns =
    "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',4X,'SET_NLEI')";
constexpr std::string_view kSpaceSectionColumns =
    "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',4X,'SET NLEIy',4X,"
    "'SET NLEIz')";
constexpr std::string_view kCrossSectionsHeading = "(/,5X,'* PILE CROSS SECTIONS *')";
constexpr std::string_view kCrossSectionName =
    "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)";
constexpr std::string_view kShearModulusLine =
    "(5X,' SHEAR MODULUS       : ',1P,G13.5,' ',A3,A1,A2,A2,A1)";
constexpr std::string_view kSectionPropertiesHeading =
    "(/,5X,'* PILE CROSS SECTIONS PROPERTIES *')";
constexpr std::string_view kPlaneSectionPropertyColumns =
    "(/,5X,'  SECT',6X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,'  I,',A2,A2,A1,4X,' Mn,',A3,A1,"
    "A2,5X,' Vn,',A3)";
constexpr std::string_view kSpaceSectionPropertyColumns =
    "(/,5X,'  SECT',6X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,' Iz,',A2,A2,A1,5X,' Iy,',A2,A2,"
    "A1,5X,' GJ,',A3,A1,A2,A2,A1,4X,' Mn,',A3,A1,A2,5X,' Vn,',A3)";

// Every layout of this file, returned as one span by EchoPilesLayouts; a new layout must be listed
// here as well to be included.
constexpr std::string_view kLayouts[] = {kSpaceGroupColumns,
                                         kSpaceGroupRow,
                                         kSpacePositionColumns,
                                         kPlaneGroupColumns,
                                         kPlaneGroupRow,
                                         kPlanePositionColumns,
                                         kLengthUnitCell,
                                         kEquivalentDiameterLabel,
                                         kExternalWidthLabel,
                                         kExternalDepthLabel,
                                         kFlangeThicknessLabel,
                                         kWebThicknessLabel,
                                         kGeneralSectionType,
                                         kCircularPipeType,
                                         kExternalDiameterLabel,
                                         kInternalDiameterLabel,
                                         kRectangularPipeType,
                                         kInternalWidthLabel,
                                         kInternalDepthLabel,
                                         kISectionType,
                                         kHSectionType,
                                         kTableDHeading,
                                         kTableEHeading,
                                         kPropertyColumns,
                                         kSectionsHeading,
                                         kSectionColumns,
                                         kPlaneSectionColumns,
                                         kSpaceSectionColumns,
                                         kCrossSectionsHeading,
                                         kCrossSectionName,
                                         kShearModulusLine,
                                         kSectionPropertiesHeading,
                                         kPlaneSectionPropertyColumns,
                                         kSpaceSectionPropertyColumns};

}  // namespace

// The span refers to a static array, so it stays valid after the call.
text::LayoutSpan EchoPilesLayouts() { return kLayouts; }

using run::EndLine;
using run::WriteBlanks;
using run::WriteIntCell;
using run::WriteRealCell;

namespace {

// Writes Table D for space analysis in two passes over pile_groups: first the connection, property
// and curve numbers, then the position and spring values under a second header. Both passes number
// groups from 1 in the same order, so group n means the same group in both lists.
void WriteTableDSpace(text::TextOut& out, const model::ProjectModel& m) {
  const std::string& lu = m.units.LengthUnit;
  const std::string& fu = m.units.ForceUnit3;
  out.Write(kSpaceGroupColumns);
  int32_t number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    // connect_y and connect_z are shown as text through ConnectionLabel; the other four values are
    // printed as stored.
    out.Write(kSpaceGroupRow, ++number, ConnectionLabel(g.connect_y), ConnectionLabel(g.connect_z),
              g.property, g.py_curve, g.ls_curve, g.tr_curve);
  }
  // Unit labels in column order: three lengths for the coordinates, degrees for ALPHA and BETA, a
  // length for GROUND, and force, dash, length for each of the two springs.
  out.Write(kSpacePositionColumns, lu, lu, lu, model::kLabelDeg, model::kLabelDeg, lu, fu,
            model::kLabelDash, lu, fu, model::kLabelDash, lu);
  // The counter is reset so the second pass numbers groups from 1 again.
  number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 5, ++number);
    WriteBlanks(out, 4);
    WriteRealCell(out, 11, 5, g.cor_x);
    for (double v : {g.cor_y, g.cor_z, g.alpha, g.beta, g.ground, g.spr_y, g.spr_z}) {
      WriteRealCell(out, 13, 5, v);
    }
    EndLine(out);
  }
}

// Plane form of Table D: it drops connect_z and the T-R curve, adds the number of piles, and shows
// the batter as a slope instead of ALPHA and BETA.
void WriteTableDPlane(text::TextOut& out, const model::ProjectModel& m) {
  const std::string& lu = m.units.LengthUnit;
  const std::string& fu = m.units.ForceUnit3;
  out.Write(kPlaneGroupColumns);
  int32_t number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    // NO OF PILE is held as a real; the table shows the whole number of piles.
    const auto npiles = static_cast<int32_t>(std::trunc(g.npiles));
    out.Write(kPlaneGroupRow, ++number, ConnectionLabel(g.connect_y), npiles, g.property,
              g.py_curve, g.ls_curve);
  }
  out.Write(kPlanePositionColumns, lu, lu, lu, model::kLabelSlash, lu, lu, fu, model::kLabelDash,
            lu);
  // 2·asin(1) is π, used below to turn ALPHA from degrees to radians.
  const double pi = 2.0 * std::asin(1.0);
  number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 5, ++number);
    WriteBlanks(out, 8);
    // The batter of a plane row is shown as its slope, the tangent of ALPHA.
    const double slope = std::tan(g.alpha * pi / 180.0);
    // Values in column order: cor_x, cor_y, slope, ground, spr_y. An ALPHA of 45 gives a slope of
    // tan(π/4) = 1.0, and an ALPHA of 0 gives 0.
    for (double v : {g.cor_x, g.cor_y, slope, g.ground, g.spr_y}) WriteRealCell(out, 13, 5, v);
    EndLine(out);
  }
}

// One "label : value unit" line of a cross section.
void WriteDimensionLine(text::TextOut& out, std::string_view label_layout, double value,
                        const std::string& length_unit) {
  // The label layout begins the line and the value cell follows; the line is finished by the
  // kLengthUnitCell layout with the unit, not by EndLine.
  out.Write(label_layout);
  WriteRealCell(out, 13, 5, value);
  out.Write(kLengthUnitCell, length_unit);
}

void WriteCrossSectionShape(text::TextOut& out, const model::CrossSection& cs,
                            const std::string& lu) {
  const auto& d = cs.dimensions;
  const auto flanged = [&] {
    WriteDimensionLine(out, kEquivalentDiameterLabel, d[model::kDiameter], lu);
    WriteDimensionLine(out, kExternalWidthLabel, d[model::kExternalWidth], lu);
    WriteDimensionLine(out, kExternalDepthLabel, d[model::kExternalDepth], lu);
    WriteDimensionLine(out, kFlangeThicknessLabel, d[model::kFlangeThickness], lu);
    WriteDimensionLine(out, kWebThicknessLabel, d[model::kWebThickness], lu);
  };
  switch (cs.section_type) {
    case 0:
      out.Write(kGeneralSectionType);
      WriteDimensionLine(out, kEquivalentDiameterLabel, d[model::kDiameter], lu);
      break;
    case 1:
      out.Write(kCircularPipeType);
      WriteDimensionLine(out, kExternalDiameterLabel, d[model::kDiameter], lu);
      WriteDimensionLine(out, kInternalDiameterLabel, d[model::kInternalDiameter], lu);
      break;
    case 2:
      out.Write(kRectangularPipeType);
      WriteDimensionLine(out, kEquivalentDiameterLabel, d[model::kDiameter], lu);
      WriteDimensionLine(out, kExternalWidthLabel, d[model::kExternalWidth], lu);
      WriteDimensionLine(out, kExternalDepthLabel, d[model::kExternalDepth], lu);
      WriteDimensionLine(out, kInternalWidthLabel, d[model::kInternalWidth], lu);
      WriteDimensionLine(out, kInternalDepthLabel, d[model::kInternalDepth], lu);
      break;
    case 3:
      out.Write(kISectionType);
      flanged();
      break;
    default:
      out.Write(kHSectionType);
      flanged();
      break;
  }
}

}  // namespace

// Writes the Table D heading once, then the plane or space form chosen by IsPlane.
void WriteTableD(run::Run& run) {
  text::TextOut& out = run.output_report;
  out.Write(kTableDHeading);
  if (run.model.IsPlane()) {
    WriteTableDPlane(out, run.model);
  } else {
    WriteTableDSpace(out, run.model);
  }
}

// Writes Table E in four parts, in order: one row per pile property, the sections of each
// property, the name and shape of each cross section, and a table of cross-section properties.
// Properties and cross sections are numbered from 1 by position.
void WriteTableE(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  const model::UnitLabels& u = m.units;
  const std::string& lu = u.LengthUnit;
  const std::string& fu = u.ForceUnit3;
  const bool plane = m.IsPlane();
  out.Write(kTableEHeading);
  out.Write(kPropertyColumns, u.LengthUnit3, fu, model::kLabelSlash, lu, model::kLabelPower,
            model::kLabelTwo);
  int32_t number = 0;
  for (const model::PileProperty& p : m.properties) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 5, ++number);
    // The section count comes from the size of p.sections, so it always matches the rows listed
    // under PILE SECTIONS.
    WriteIntCell(out, 7, static_cast<int64_t>(p.sections.size()));
    WriteIntCell(out, 8, p.increments);
    WriteIntCell(out, 11, p.pile_type);
    WriteBlanks(out, 3);
    WriteRealCell(out, 16, 4, p.length);
    WriteRealCell(out, 18, 4, p.e);
    EndLine(out);
  }

  out.Write(kSectionsHeading);
  // The NLEI columns appear only when user_moment_curvature is exactly 1. The header chosen here
  // and the cells added to each row below follow the same flag, with plane getting one set column
  // and space getting two.
  const bool nlei = m.control.user_moment_curvature == 1;
  if (!nlei) {
    out.Write(kSectionColumns, lu, lu);
  } else if (plane) {
    out.Write(kPlaneSectionColumns, lu, lu);
  } else {
    out.Write(kSpaceSectionColumns, lu, lu);
  }
  number = 0;
  for (const model::PileProperty& p : m.properties) {
    // The property number advances even for a property with no sections, so properties with 2, 0
    // and 1 sections give rows 1-1, 1-2 and 3-1.
    ++number;
    int32_t section_number = 0;
    for (const model::PileSection& s : p.sections) {
      WriteBlanks(out, 5);
      WriteIntCell(out, 5, number);
      WriteIntCell(out, 8, ++section_number);
      WriteBlanks(out, 1);
      WriteRealCell(out, 14, 5, s.from);
      WriteRealCell(out, 15, 5, s.to);
      WriteIntCell(out, 8, s.cross_section);
      if (nlei) {
        WriteIntCell(out, 12, s.nlei_y);
        // In space analysis a second cell for nlei_z follows, matching the extra SET NLEIz column.
        if (!plane) WriteIntCell(out, 12, s.nlei_z);
      }
      EndLine(out);
    }
  }

  out.Write(kCrossSectionsHeading);
  number = 0;
  for (const model::CrossSection& cs : m.cross_sections) {
    out.Write(kCrossSectionName, ++number, FixedText(cs.name, 32));
    WriteCrossSectionShape(out, cs, lu);
    // The shear modulus line is written only in space analysis, and only for a cross section whose
    // type is not 0, the general section.
    if (!plane && cs.section_type != 0) {
      out.Write(kShearModulusLine, cs.properties[model::kShearModulus], fu, model::kLabelSlash, lu,
                model::kLabelPower, model::kLabelTwo);
    }
  }

  out.Write(kSectionPropertiesHeading);
  // Labels fill the header in column order: a length for DIAM, length with power two for AREA, and
  // length with power four for each inertia. In space, GJ gets force, dash, length, power, two.
  // Then Mn gets force, dash, length, and Vn gets force.
  if (plane) {
    out.Write(kPlaneSectionPropertyColumns, lu, lu, model::kLabelPower, model::kLabelTwo, lu,
              model::kLabelPower, model::kLabelFour, fu, model::kLabelDash, lu, fu);
  } else {
    out.Write(kSpaceSectionPropertyColumns, lu, lu, model::kLabelPower, model::kLabelTwo, lu,
              model::kLabelPower, model::kLabelFour, lu, model::kLabelPower, model::kLabelFour, fu,
              model::kLabelDash, lu, model::kLabelPower, model::kLabelTwo, fu, model::kLabelDash,
              lu, fu);
  }
  number = 0;
  for (const model::CrossSection& cs : m.cross_sections) {
    const auto& pr = cs.properties;
    WriteBlanks(out, 5);
    WriteIntCell(out, 5, ++number);
    WriteBlanks(out, 1);
    if (plane) {
      for (double v : {cs.dimensions[model::kDiameter], pr[model::kArea], pr[model::kIz],
                       pr[model::kMn], pr[model::kVn]}) {
        WriteRealCell(out, 14, 5, v);
      }
    } else {
      for (double v :
           {cs.dimensions[model::kDiameter], pr[model::kArea], pr[model::kIz], pr[model::kIy]}) {
        WriteRealCell(out, 14, 5, v);
      }
      WriteBlanks(out, 2);
      for (double v : {pr[model::kGJ], pr[model::kMn], pr[model::kVn]}) {
        WriteRealCell(out, 14, 5, v);
      }
    }
    EndLine(out);
  }
}

}  // namespace korva::input
