// Table F of the input echo, the soil profile as the analysis will use it, and the list of p-y
// curves to print.

#include <cmath>
#include <initializer_list>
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

bool TypeIn(int32_t type, std::initializer_list<int32_t> types) {
  for (int32_t t : types) {
    if (t == type) return true;
  }
  return false;
}

enum class UnitPart { kUnitWeight, kStress, kDegrees, kNone, kPercent };

void WriteUnitPart(text::TextOut& out, UnitPart unit, const model::UnitLabels& u) {
  switch (unit) {
    case UnitPart::kUnitWeight:
      // The last field is one column wide and shows the "3" of "3  ".
      out.Write("'(',A3,A1,A2,A2,A1,') '\\", u.ForceUnit3, model::kLabelSlash, u.LengthUnit,
                model::kLabelPower, model::kLabelThree);
      break;
    case UnitPart::kStress:
      out.Write("'(',A3,A1,A2,A2,A1,') '\\", u.ForceUnit3, model::kLabelSlash, u.LengthUnit,
                model::kLabelPower, model::kLabelTwo);
      break;
    case UnitPart::kDegrees:
      out.Write("2X,'(DEGREES) '\\");
      break;
    case UnitPart::kNone:
      out.Write("8X,'    '\\");
      break;
    case UnitPart::kPercent:
      out.Write("8X,'(%) '\\");
      break;
  }
}

void WriteParameterLine(text::TextOut& out, const char* label_layout, UnitPart unit,
                        const model::UnitLabels& u, double top, double bottom) {
  out.Write(label_layout);
  WriteUnitPart(out, unit, u);
  WriteRealCell(out, 14, 5, top);
  WriteBlanks(out, 4);
  WriteRealCell(out, 14, 5, bottom);
  EndLine(out);
}

void WriteLayer(text::TextOut& out, int32_t number, const SoilLayerEcho& layer,
                const model::UnitLabels& u) {
  const int32_t t = layer.soil_type;
  out.Write("(/,9X,'LAYER',I3)", number);
  const SoilTypeText text = SoilTypeEchoText(t);
  if (text.second != nullptr) {
    out.Write("(9X,A,A)", text.first, text.second);
  } else if (text.first != nullptr) {
    out.Write("(9X,A)", text.first);
  }
  out.Write("(9X,'                              ',15X,' TOP OF LAYER    BOTTOM OF LAYER ')");
  out.Write("8X,' X COORDINATE                  '\\");
  out.Write("7X,'(',A2,') '\\", u.LengthUnit);
  WriteRealCell(out, 14, 5, layer.x_top);
  WriteBlanks(out, 4);
  WriteRealCell(out, 14, 5, layer.x_bottom);
  EndLine(out);

  const auto& top = layer.top;
  const auto& bot = layer.bottom;
  const auto line = [&](const char* label, UnitPart unit, model::SoilValue v, double scale = 1.0) {
    WriteParameterLine(out, label, unit, u, top[v] * scale, bot[v] * scale);
  };
  line("8X,' EFFECTIVE UNIT WEIGHT         '\\", UnitPart::kUnitWeight, model::kUnitWeight);
  if (TypeIn(t, {1, 2, 3, 7, 10})) {
    line("8X,' UNDRAINED COHESION, C         '\\", UnitPart::kStress, model::kCohesion);
  }
  if (TypeIn(t, {6, 9})) {
    line("8X,' UNIAXIAL COMPRESSIVE STRENGTH '\\", UnitPart::kStress, model::kCohesion);
  }
  if (TypeIn(t, {4, 7, 8})) {
    // The profile holds friction angles in radians; the echo shows degrees.
    const double to_degrees = 180.0 / (2.0 * std::asin(1.0));
    line("8X,' FRICTION ANGLE                '\\", UnitPart::kDegrees, model::kFrictionAngle,
         to_degrees);
  }
  if (TypeIn(t, {2, 4, 7, 8, 10})) {
    line("8X,' P-Y SUBGRADE MODULUS          '\\", UnitPart::kUnitWeight, model::kSubgradeModulus);
  }
  if (t == 9)
    line("8X,' YOUNG MODULUS,ER              '\\", UnitPart::kStress, model::kRockModulus);
  if (TypeIn(t, {1, 2, 3, 7, 10})) {
    line("8X,' STRAIN AT 50% STRESS          '\\", UnitPart::kNone, model::kE50);
  }
  if (t == 9) {
    line("8X,' KRM                           '\\", UnitPart::kNone, model::kE50);
    line("8X,' RQD                           '\\", UnitPart::kPercent, model::kRQD);
  }
  line("8X,' ULTIMATE UNIT SIDE FRICTION   '\\", UnitPart::kStress, model::kFMAX);
  line("8X,' ULTIMATE UNIT TIP RESISTANCE  '\\", UnitPart::kStress, model::kTIPMAX);
}

}  // namespace

void WriteTableF(run::Run& run, std::span<const SoilLayerEcho> layers) {
  text::TextOut& out = run.output_report;
  const model::UnitLabels& u = run.model.units;
  out.Write("(/,/,/,5X,'* TABLE F *   SOIL DATA')");
  if (layers.empty()) {
    out.Write("(/,5X,'  NO SOIL LAYERS DEFINED')");
    return;
  }
  out.Write("(/,/,5X,'SOILS INFORMATION')");
  out.Write("/,8X,' GROUND SURFACE          ='\\");
  WriteRealCell(out, 13, 5, layers.front().x_top);
  out.Write("(' ',A3)", u.LengthUnit3);
  const auto count = static_cast<int32_t>(layers.size());
  if (count < 10) {
    out.Write("(/,9X,I1,' LAYER(S) OF SOIL')", count);
  } else {
    // A one-digit field would print ten or more layers as "*".
    out.Write("(/,9X,I2,' LAYER(S) OF SOIL')", count);
  }
  int32_t number = 0;
  for (const SoilLayerEcho& layer : layers) WriteLayer(out, ++number, layer, u);
  out.Write(
      "(/,5X,'  Note :  Default values will be generated for ',"
      "/,5X,'          ULTIMATE UNIT SIDE FRICTION  and ','ULTIMATE UNIT TIP RESISTANCE ',"
      "/,5X,'          when input values are 0.')");
}

void WritePyPrintRequests(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  out.Write("(/,/,5X,'* DATA TO PRINT GENERATED P-Y CURVES *')");
  if (m.py_print_requests.empty()) return;
  out.Write("(/,5X,' NUMBER OF CURVES TO PRINT : ',I5)",
            static_cast<int32_t>(m.py_print_requests.size()));
  out.Write("(/,5X,'  CURVE NUMBER  ','   PILE GROUP   ','      DEPTH (',A2,')   ')",
            m.units.LengthUnit);
  int32_t number = 0;
  for (const model::PyPrintRequest& r : m.py_print_requests) {
    WriteBlanks(out, 5);
    WriteIntCell(out, 8, ++number);
    WriteBlanks(out, 8);
    WriteIntCell(out, 8, r.pile_group);
    WriteBlanks(out, 10);
    WriteRealCell(out, 14, 5, r.depth);
    EndLine(out);
  }
}

}  // namespace korva::input
