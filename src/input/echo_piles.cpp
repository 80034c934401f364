// Tables D and E of the input echo: the arrangement of the pile groups, and the pile
// properties, sections and cross sections.

#include <cmath>
#include <string>

#include "input/echo.h"
#include "input/echo_text.h"
#include "run/report_cells.h"

namespace korva::input {

using run::EndLine;
using run::WriteBlanks;
using run::WriteIntCell;
using run::WriteRealCell;

namespace {

void WriteTableDSpace(text::TextOut& out, const model::ProjectModel& m) {
  const std::string& lu = m.units.LengthUnit;
  const std::string& fu = m.units.ForceUnit3;
  out.Write(
      "(/,7X,'GROUP  CONNECTY CONNECTZ  PILE PROP   ',"
      "'P-Y CURVE  L-S CURVE  T-R CURVE   ')");
  int32_t number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    out.Write("(5X,I5,6X,A3,6X,A3,5X,I5,6X,I5,6X,I5,6X,I5)", ++number, ConnectionLabel(g.connect_y),
              ConnectionLabel(g.connect_z), g.property, g.py_curve, g.ls_curve, g.tr_curve);
  }
  out.Write(
      "(/,7X,'GROUP',5X,'CorX,',A2,6X,'CorY,',A2,6X,'CorZ,',A2,4X,' ALPHA,',A3,3X,"
      "'  BETA,',A3,3X,'GROUND,',A2,2X,'SPR.y,',A3,A1,A2,1X,'SPR.z,',A3,A1,A2)",
      lu, lu, lu, model::kLabelDeg, model::kLabelDeg, lu, fu, model::kLabelDash, lu, fu,
      model::kLabelDash, lu);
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

void WriteTableDPlane(text::TextOut& out, const model::ProjectModel& m) {
  const std::string& lu = m.units.LengthUnit;
  const std::string& fu = m.units.ForceUnit3;
  out.Write("(/,7X,'GROUP   CONNECT   NO OF PILE   PILE PROP ','   P-Y CURVE    L-S CURVE')");
  int32_t number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    // NO OF PILE is held as a real; the table shows the whole number of piles.
    const auto npiles = static_cast<int32_t>(std::trunc(g.npiles));
    out.Write("(5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,8X,I5)", ++number, ConnectionLabel(g.connect_y),
              npiles, g.property, g.py_curve, g.ls_curve);
  }
  out.Write(
      "(/,7X,'GROUP',10X,'VERT,',A2,7X,'HOR,',A2,4X,'SLOPE,',A2,A1,A2,3X,'GROUND,',A2,2X,"
      "'SPRING,',A3,A1,A2)",
      lu, lu, lu, model::kLabelSlash, lu, lu, fu, model::kLabelDash, lu);
  const double pi = 2.0 * std::asin(1.0);
  number = 0;
  for (const model::PileGroup& g : m.pile_groups) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 5, ++number);
    WriteBlanks(out, 8);
    // The batter of a plane row is shown as its slope, the tangent of ALPHA.
    const double slope = std::tan(g.alpha * pi / 180.0);
    for (double v : {g.cor_x, g.cor_y, slope, g.ground, g.spr_y}) WriteRealCell(out, 13, 5, v);
    EndLine(out);
  }
}

// One "label : value unit" line of a cross section.
void WriteDimensionLine(text::TextOut& out, const char* label_layout, double value,
                        const std::string& length_unit) {
  out.Write(label_layout);
  WriteRealCell(out, 13, 5, value);
  out.Write("(' ',A2)", length_unit);
}

void WriteCrossSectionShape(text::TextOut& out, const model::CrossSection& cs,
                            const std::string& lu) {
  const auto& d = cs.dimensions;
  const auto flanged = [&] {
    WriteDimensionLine(out, "5X,' EQUIVALENT DIAMETER : '\\", d[model::kDiameter], lu);
    WriteDimensionLine(out, "5X,' EXTERNAL WIDTH      : '\\", d[model::kExternalWidth], lu);
    WriteDimensionLine(out, "5X,' EXTERNAL DEPTH      : '\\", d[model::kExternalDepth], lu);
    WriteDimensionLine(out, "5X,' FLANGE THICKNESS    : '\\", d[model::kFlangeThickness], lu);
    WriteDimensionLine(out, "5X,' WEB THICKNESS       : '\\", d[model::kWebThickness], lu);
  };
  switch (cs.section_type) {
    case 0:
      out.Write("(5X,' CROSS SECTION TYPE  : GENERAL SECTION  ')");
      WriteDimensionLine(out, "5X,' EQUIVALENT DIAMETER : '\\", d[model::kDiameter], lu);
      break;
    case 1:
      out.Write("(5X,' CROSS SECTION TYPE  : CIRCULAR PIPE    ')");
      WriteDimensionLine(out, "5X,' EXTERNAL DIAMETER   : '\\", d[model::kDiameter], lu);
      WriteDimensionLine(out, "5X,' INTERNAL DIAMETER   : '\\", d[model::kInternalDiameter], lu);
      break;
    case 2:
      out.Write("(5X,' CROSS SECTION TYPE  : RECTANGULAR PIPE ')");
      WriteDimensionLine(out, "5X,' EQUIVALENT DIAMETER : '\\", d[model::kDiameter], lu);
      WriteDimensionLine(out, "5X,' EXTERNAL WIDTH      : '\\", d[model::kExternalWidth], lu);
      WriteDimensionLine(out, "5X,' EXTERNAL DEPTH      : '\\", d[model::kExternalDepth], lu);
      WriteDimensionLine(out, "5X,' INTERNAL WIDTH      : '\\", d[model::kInternalWidth], lu);
      WriteDimensionLine(out, "5X,' INTERNAL DEPTH      : '\\", d[model::kInternalDepth], lu);
      break;
    case 3:
      out.Write("(5X,' CROSS SECTION TYPE  : I SECTION        ')");
      flanged();
      break;
    default:
      out.Write("(5X,' CROSS SECTION TYPE  : H SECTION        ')");
      flanged();
      break;
  }
}

}  // namespace

void WriteTableD(run::Run& run) {
  text::TextOut& out = run.output_report;
  out.Write("(/,/,/,5X,'* TABLE D *   ARRANGEMENT OF PILE GROUPS')");
  if (run.model.IsPlane()) {
    WriteTableDPlane(out, run.model);
  } else {
    WriteTableDSpace(out, run.model);
  }
}

void WriteTableE(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  const model::UnitLabels& u = m.units;
  const std::string& lu = u.LengthUnit;
  const std::string& fu = u.ForceUnit3;
  const bool plane = m.IsPlane();
  out.Write(
      "(/,/,/,5X,'* TABLE E *   PILE GEOMETRY AND PROPERTIES ',"
      "/,5X,'              PILE TYPE = 1 - DRIVEN PILE',"
      "/,5X,'                        = 2 - DRILLED SHAFT')");
  out.Write(
      "(/,7X,'PROP  ',' SECTS ','  INC  ','   PILE TYPE',6X,'LENGTH,',A3,4X,'    E,',"
      "A3,A1,A2,A2,A1)",
      u.LengthUnit3, fu, model::kLabelSlash, lu, model::kLabelPower, model::kLabelTwo);
  int32_t number = 0;
  for (const model::PileProperty& p : m.properties) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 5, ++number);
    WriteIntCell(out, 7, static_cast<int64_t>(p.sections.size()));
    WriteIntCell(out, 8, p.increments);
    WriteIntCell(out, 11, p.pile_type);
    WriteBlanks(out, 3);
    WriteRealCell(out, 16, 4, p.length);
    WriteRealCell(out, 18, 4, p.e);
    EndLine(out);
  }

  out.Write("(/,5X,'* PILE SECTIONS *')");
  const bool nlei = m.control.user_moment_curvature == 1;
  if (!nlei) {
    out.Write("(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT')", lu, lu);
  } else if (plane) {
    out.Write("(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',4X,'SET_NLEI')",
              lu, lu);
  } else {
    out.Write(
        "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',4X,'SET NLEIy',4X,"
        "'SET NLEIz')",
        lu, lu);
  }
  number = 0;
  for (const model::PileProperty& p : m.properties) {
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
        if (!plane) WriteIntCell(out, 12, s.nlei_z);
      }
      EndLine(out);
    }
  }

  out.Write("(/,5X,'* PILE CROSS SECTIONS *')");
  number = 0;
  for (const model::CrossSection& cs : m.cross_sections) {
    out.Write("(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)", ++number,
              FixedText(cs.name, 32));
    WriteCrossSectionShape(out, cs, lu);
    if (!plane && cs.section_type != 0) {
      out.Write("(5X,' SHEAR MODULUS       : ',1P,G13.5,' ',A3,A1,A2,A2,A1)",
                cs.properties[model::kShearModulus], fu, model::kLabelSlash, lu, model::kLabelPower,
                model::kLabelTwo);
    }
  }

  out.Write("(/,5X,'* PILE CROSS SECTIONS PROPERTIES *')");
  if (plane) {
    out.Write(
        "(/,5X,'  SECT',6X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,'  I,',A2,A2,A1,4X,' Mn,',A3,A1,"
        "A2,5X,' Vn,',A3)",
        lu, lu, model::kLabelPower, model::kLabelTwo, lu, model::kLabelPower, model::kLabelFour, fu,
        model::kLabelDash, lu, fu);
  } else {
    out.Write(
        "(/,5X,'  SECT',6X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,' Iz,',A2,A2,A1,5X,' Iy,',A2,A2,"
        "A1,5X,' GJ,',A3,A1,A2,A2,A1,4X,' Mn,',A3,A1,A2,5X,' Vn,',A3)",
        lu, lu, model::kLabelPower, model::kLabelTwo, lu, model::kLabelPower, model::kLabelFour, lu,
        model::kLabelPower, model::kLabelFour, fu, model::kLabelDash, lu, model::kLabelPower,
        model::kLabelTwo, fu, model::kLabelDash, lu, fu);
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
