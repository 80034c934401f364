// Table F of the input echo, the soil profile as the analysis will use it, and the list of p-y
// curves to print.

#include <cmath>
#include <initializer_list>
#include <string>

#include "input/echo.h"
#include "input/echo_text.h"
#include "input/input_layouts.h"
#include "run/report_cells.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kPowerUnitCell = "'(',A3,A1,A2,A2,A1,') '\\";
// Each unit cell fills 12 columns: kPowerUnitCell takes 1+3+1+2+2+1+2, this one 2 blanks plus 10
// characters, kNoUnitCell and kPercentCell 8 blanks plus 4, and kLengthUnitCell 7 blanks plus 5.
// The values of every parameter line therefore start in the same column.
constexpr std::string_view kDegreesCell = "2X,'(DEGREES) '\\";
constexpr std::string_view kNoUnitCell = "8X,'    '\\";
constexpr std::string_view kPercentCell = "8X,'(%) '\\";
constexpr std::string_view kLayerNumber = "(/,9X,'LAYER',I3)";
constexpr std::string_view kSoilTypeTwoPieces = "(9X,A,A)";
constexpr std::string_view kSoilType = "(9X,A)";
constexpr std::string_view kLayerColumns =
    "(9X,'                              ',15X,' TOP OF LAYER    BOTTOM OF LAYER ')";
// The label layouts leave the line open: the unit cell and the two value cells follow on it, and
// EndLine closes it.
constexpr std::string_view kXCoordinateLabel = "8X,' X COORDINATE                  '\\";
constexpr std::string_view kLengthUnitCell = "7X,'(',A2,') '\\";
constexpr std::string_view kUnitWeightLabel = "8X,' EFFECTIVE UNIT WEIGHT         '\\";
constexpr std::string_view kCohesionLabel = "8X,' UNDRAINED COHESION, C         '\\";
constexpr std::string_view kCompressiveStrengthLabel = "8X,' UNIAXIAL COMPRESSIVE STRENGTH '\\";
constexpr std::string_view kFrictionAngleLabel = "8X,' FRICTION ANGLE                '\\";
constexpr std::string_view kSubgradeModulusLabel = "8X,' P-Y SUBGRADE MODULUS          '\\";
constexpr std::string_view kRockModulusLabel = "8X,' YOUNG MODULUS,ER              '\\";
constexpr std::string_view kStrain50Label = "8X,' STRAIN AT 50% STRESS          '\\";
constexpr std::string_view kKrmLabel = "8X,' KRM                           '\\";
constexpr std::string_view kRqdLabel = "8X,' RQD                           '\\";
constexpr std::string_view kSideFrictionLabel = "8X,' ULTIMATE UNIT SIDE FRICTION   '\\";
constexpr std::string_view kTipResistanceLabel = "8X,' ULTIMATE UNIT TIP RESISTANCE  '\\";
constexpr std::string_view kTableFHeading = "(/,/,/,5X,'* TABLE F *   SOIL DATA')";
constexpr std::string_view kNoSoilLayersDefined = "(/,5X,'  NO SOIL LAYERS DEFINED')";
constexpr std::string_view kSoilsInformation = "(/,/,5X,'SOILS INFORMATION')";
constexpr std::string_view kGroundSurfaceLabel = "/,8X,' GROUND SURFACE          ='\\";
// Closes the line that kGroundSurfaceLabel left open, after the value cell that WriteTableF
// writes.
constexpr std::string_view kLengthUnit3Cell = "(' ',A3)";
constexpr std::string_view kLayerCountOneDigit = "(/,9X,I1,' LAYER(S) OF SOIL')";
constexpr std::string_view kLayerCountTwoDigits = "(/,9X,I2,' LAYER(S) OF SOIL')";
constexpr std::string_view kDefaultValuesNote =
    "(/,5X,'  Note :  Default values will be generated for ',"
    "/,5X,'          ULTIMATE UNIT SIDE FRICTION  and ','ULTIMATE UNIT TIP RESISTANCE ',"
    "/,5X,'          when input values are 0.')";
constexpr std::string_view kPyPrintHeading = "(/,/,5X,'* DATA TO PRINT GENERATED P-Y CURVES *')";
constexpr std::string_view kNumberOfCurvesToPrint = "(/,5X,' NUMBER OF CURVES TO PRINT : ',I5)";
constexpr std::string_view kPyPrintColumns =
    "(/,5X,'  CURVE NUMBER  ','   PILE GROUP   ','      DEPTH (',A2,')   ')";

// Every layout of this file, in the order declared; EchoSoilLayouts returns it for InputLayouts to
// join.
constexpr std::string_view kLayouts[] = {kPowerUnitCell,
                                         kDegreesCell,
                                         kNoUnitCell,
                                         kPercentCell,
                                         kLayerNumber,
                                         kSoilTypeTwoPieces,
                                         kSoilType,
                                         kLayerColumns,
                                         kXCoordinateLabel,
                                         kLengthUnitCell,
                                         kUnitWeightLabel,
                                         kCohesionLabel,
                                         kCompressiveStrengthLabel,
                                         kFrictionAngleLabel,
                                         kSubgradeModulusLabel,
                                         kRockModulusLabel,
                                         kStrain50Label,
                                         kKrmLabel,
                                         kRqdLabel,
                                         kSideFrictionLabel,
                                         kTipResistanceLabel,
                                         kTableFHeading,
                                         kNoSoilLayersDefined,
                                         kSoilsInformation,
                                         kGroundSurfaceLabel,
                                         kLengthUnit3Cell,
                                         kLayerCountOneDigit,
                                         kLayerCountTwoDigits,
                                         kDefaultValuesNote,
                                         kPyPrintHeading,
                                         kNumberOfCurvesToPrint,
                                         kPyPrintColumns};

}  // namespace

text::LayoutSpan EchoSoilLayouts() { return kLayouts; }

using run::EndLine;
using run::WriteBlanks;
using run::WriteIntCell;
using run::WriteRealCell;

namespace {

// A linear scan of the listed codes; a code not in the list, or an empty list, gives false.
bool TypeIn(int32_t type, std::initializer_list<int32_t> types) {
  for (int32_t t : types) {
    if (t == type) return true;
  }
  return false;
}

// Chooses the 12-column cell between a parameter's label and its values. kUnitWeight and kStress
// share kPowerUnitCell and differ only in the last piece, model::kLabelThree or model::kLabelTwo;
// the subgrade modulus takes the kUnitWeight cell too.
enum class UnitPart { kUnitWeight, kStress, kDegreesCell, kNone, kPercent };

void WriteUnitPart(text::TextOut& out, UnitPart unit, const model::UnitLabels& u) {
  switch (unit) {
    case UnitPart::kUnitWeight:
      // The last field is one column wide and shows the "3" of "3  ".
      out.Write(kPowerUnitCell, u.ForceUnit3, model::kLabelSlash, u.LengthUnit, model::kLabelPower,
                model::kLabelThree);
      break;
    case UnitPart::kStress:
      out.Write(kPowerUnitCell, u.ForceUnit3, model::kLabelSlash, u.LengthUnit, model::kLabelPower,
                model::kLabelTwo);
      break;
    case UnitPart::kDegreesCell:
      out.Write(kDegreesCell);
      break;
    case UnitPart::kNone:
      out.Write(kNoUnitCell);
      break;
    case UnitPart::kPercent:
      out.Write(kPercentCell);
      break;
  }
}

// Writes the label, the unit cell, then the top and bottom values in 14-column cells with 5
// decimals, 4 blanks apart, and ends the line.
void WriteParameterLine(text::TextOut& out, std::string_view label_layout, UnitPart unit,
                        const model::UnitLabels& u, double top, double bottom) {
  out.Write(label_layout);
  WriteUnitPart(out, unit, u);
  WriteRealCell(out, 14, 5, top);
  WriteBlanks(out, 4);
  WriteRealCell(out, 14, 5, bottom);
  EndLine(out);
}

// Writes the layer number, the soil type text and the X coordinates of top and bottom, then only
// the parameter lines that the soil type uses. Unit weight, side friction and tip resistance
// appear for every type. For type 9 the lines are unit weight, compressive strength, rock modulus,
// KRM, RQD, side friction and tip resistance. Types 5 and 11, and codes outside 1 to 11, get only
// the three common lines.
void WriteLayer(text::TextOut& out, int32_t number, const SoilLayerEcho& layer,
                const model::UnitLabels& u) {
  const int32_t t = layer.soil_type;
  out.Write(kLayerNumber, number);
  const SoilTypeText text = SoilTypeEchoText(t);
  // Type 10 prints both pieces on one line; a code outside 1 to 11 has no text and prints no type
  // line.
  if (text.second != nullptr) {
    out.Write(kSoilTypeTwoPieces, text.first, text.second);
  } else if (text.first != nullptr) {
    out.Write(kSoilType, text.first);
  }
  out.Write(kLayerColumns);
  out.Write(kXCoordinateLabel);
  // This cell uses u.LengthUnit, the two-character label, while the ground surface line uses
  // LengthUnit3.
  out.Write(kLengthUnitCell, u.LengthUnit);
  WriteRealCell(out, 14, 5, layer.x_top);
  WriteBlanks(out, 4);
  WriteRealCell(out, 14, 5, layer.x_bottom);
  EndLine(out);

  const auto& top = layer.top;
  const auto& bot = layer.bottom;
  // Reads slot v of the top values and of the bottom values, and scales both by the same factor,
  // which is 1 unless given.
  const auto line = [&](std::string_view label, UnitPart unit, model::SoilValue v,
                        double scale = 1.0) {
    WriteParameterLine(out, label, unit, u, top[v] * scale, bot[v] * scale);
  };
  line(kUnitWeightLabel, UnitPart::kUnitWeight, model::kUnitWeight);
  if (TypeIn(t, {1, 2, 3, 7, 10})) {
    line(kCohesionLabel, UnitPart::kStress, model::kCohesion);
  }
  if (TypeIn(t, {6, 9})) {
    // The compressive strength of types 6 and 9 is held in the kCohesion slot.
    line(kCompressiveStrengthLabel, UnitPart::kStress, model::kCohesion);
  }
  if (TypeIn(t, {4, 7, 8})) {
    // The profile holds friction angles in radians; the echo shows degrees.
    const double to_degrees = 180.0 / (2.0 * std::asin(1.0));
    line(kFrictionAngleLabel, UnitPart::kDegreesCell, model::kFrictionAngle, to_degrees);
  }
  if (TypeIn(t, {2, 4, 7, 8, 10})) {
    line(kSubgradeModulusLabel, UnitPart::kUnitWeight, model::kSubgradeModulus);
  }
  if (t == 9) line(kRockModulusLabel, UnitPart::kStress, model::kRockModulus);
  if (TypeIn(t, {1, 2, 3, 7, 10})) {
    line(kStrain50Label, UnitPart::kNone, model::kE50);
  }
  if (t == 9) {
    // KRM of type 9 is printed from the kE50 slot, the same slot the clay types use for strain at
    // 50% stress.
    line(kKrmLabel, UnitPart::kNone, model::kE50);
    line(kRqdLabel, UnitPart::kPercent, model::kRQD);
  }
  line(kSideFrictionLabel, UnitPart::kStress, model::kFMAX);
  line(kTipResistanceLabel, UnitPart::kStress, model::kTIPMAX);
}

}  // namespace

// An empty span prints only the heading and the no-layers line, without the default-values note.
// Otherwise the ground surface is the first layer's top X, the count line follows, and the layers
// are numbered from 1 in span order.
void WriteTableF(run::Run& run, std::span<const SoilLayerEcho> layers) {
  text::TextOut& out = run.output_report;
  const model::UnitLabels& u = run.model.units;
  out.Write(kTableFHeading);
  if (layers.empty()) {
    out.Write(kNoSoilLayersDefined);
    return;
  }
  out.Write(kSoilsInformation);
  out.Write(kGroundSurfaceLabel);
  // The ground surface value takes a 13-column cell, one column narrower than the layer values.
  WriteRealCell(out, 13, 5, layers.front().x_top);
  out.Write(kLengthUnit3Cell, u.LengthUnit3);
  const auto count = static_cast<int32_t>(layers.size());
  // A count of 9 prints with I1, and a count of 12 prints with I2.
  if (count < 10) {
    out.Write(kLayerCountOneDigit, count);
  } else {
    // A one-digit field would print ten or more layers as "*".
    out.Write(kLayerCountTwoDigits, count);
  }
  int32_t number = 0;
  for (const SoilLayerEcho& layer : layers) WriteLayer(out, ++number, layer, u);
  out.Write(kDefaultValuesNote);
}

// The heading is always written, and with no requests nothing follows it. Otherwise come the
// count, a column heading with the length unit, and one row per request, numbered from 1, with its
// pile group and depth.
void WritePyPrintRequests(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  out.Write(kPyPrintHeading);
  if (m.py_print_requests.empty()) return;
  out.Write(kNumberOfCurvesToPrint, static_cast<int32_t>(m.py_print_requests.size()));
  out.Write(kPyPrintColumns, m.units.LengthUnit);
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
