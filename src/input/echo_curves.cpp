// Tables G to J of the input echo: user p-y curves, load-settlement and torque-rotation curves
// (given and generated), and moment-curvature sets.

#include <string>

#include "input/echo.h"
#include "input/echo_text.h"
#include "input/input_layouts.h"
#include "run/report_cells.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kLoadSettlementColumns =
    "(12X,'POINT',8X,'AXIAL LOAD,',A3,7X,'SETTLEMENT,',A3)";
// The moment unit is put together from three cells, the three-letter force unit, a dash label and
// the length unit (A3, A1, A2), as WriteHeadCurveColumns passes them; the rotation column is
// always in radians, so it takes no unit argument.
constexpr std::string_view kTorqueRotationColumns =
    "(12X,'POINT',8X,'TORS.MOMEN,',A3,A1,A2,5X,'ROT. ANGLE,','Rad.')";
constexpr std::string_view kTableGHeading = "(/,/,/,5X,'* TABLE G *   INPUT P-Y CURVES')";
constexpr std::string_view kNumOfSets = "(/,7X,'NUM OF SETS :',I3)";
constexpr std::string_view kPySetHeading = "(/,/,7X,'SET',I3,10X,'NUM OF CURVES',I3,/)";
// This label and the distance label end with a backslash; WriteTableG writes the curve number,
// blanks, the distance and its unit right after them, and the length-unit layout ends the line.
constexpr std::string_view kPyCurveLabel = "/,8X,'CURVE'\\";
constexpr std::string_view kPyCurveDistanceLabel = "'DISTANCE FROM ORIGIN (X-COORD.)'\\";
constexpr std::string_view kLengthUnit3Cell = "(A3)";
constexpr std::string_view kPyColumns = "(12X,'POINT',13X,'P',A4,17X,'Y',A3)";
constexpr std::string_view kTableHHeading = "(/,/,/,5X,'* TABLE H *   AXIAL LOAD VS SETTLEMENT ')";
constexpr std::string_view kTableIHeading = "(/,/,/,5X,'* TABLE I *   TORS. MOM. VS ANGLE ROT. ')";
// Both user-curve headings end with '$'; WriteUserHeadCurves follows each one at once with the
// curve count layout.
constexpr std::string_view kUserDefinedLoadSettlementCurve =
    "(/,5X,'USER DEFINED LOAD-SETTLEMENT CURVE',$)";
constexpr std::string_view kUserDefinedTorqueRotationCurve =
    "(/,5X,'USER DEFINED TORQUE-ROTATION CURVE',$)";
constexpr std::string_view kNumOfCurves = "(/,7X,'NUM OF CURVES',I3)";
// User and generated head curves share this heading. For a generated curve, the first I3 cell
// holds the pile property number, not a running count.
constexpr std::string_view kCurveHeading = "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)";
constexpr std::string_view kGeneratedLoadSettlement =
    "(/,5X,'LOAD-SETTLEMENT CURVES',' GENERATED INTERNALLY ')";
constexpr std::string_view kGeneratedTorqueRotation =
    "(/,5X,'TORQUE-ROTATION CURVES',' GENERATED INTERNALLY ')";
constexpr std::string_view kPlotLoadSettlementHeading = "(5X,'* LOAD-SETTLEMENT CURVES *')";
constexpr std::string_view kPlotTorqueRotationHeading = "(5X,'* TORQUE-ROTATION CURVES *')";
// The plot file gets the curve count in an I5 cell, then per curve three I5 cells: running number,
// property and point count.
constexpr std::string_view kPlotCurveCount = "(5X,I5)";
constexpr std::string_view kPlotCurveHeading = "(5X,3I5)";
constexpr std::string_view kTableJHeading = "(/,/,/,5X,'* TABLE J *   MOMENT CURVATURE SETS    ')";
constexpr std::string_view kUserDefinedMomentCurvature =
    "(/,/,5X,'  USER DEFINED MOMENT CURVATURE')";
constexpr std::string_view kMomentCurvatureSetHeading =
    "(/,/,7X,'CURVE SET',I3,10X,'NUM OF CURVES',I3,/)";
constexpr std::string_view kMomentCurvatureCurveHeading =
    "(/,8X,'CURVE',I3,6X,'        AXIAL LOAD ',3X,E10.3,A4,/)";
constexpr std::string_view kMomentCurvatureColumns =
    "(12X,'POINT',9X,'MOMENT',13X,'CURVATURE',"
    "/,12X,'     ',8X,A4,'-',A2,13X,'RADIAN/',A2)";

// Lists every layout of this file, in declaration order, so that EchoCurvesLayouts can hand the
// whole set out as one span.
constexpr std::string_view kLayouts[] = {kLoadSettlementColumns,
                                         kTorqueRotationColumns,
                                         kTableGHeading,
                                         kNumOfSets,
                                         kPySetHeading,
                                         kPyCurveLabel,
                                         kPyCurveDistanceLabel,
                                         kLengthUnit3Cell,
                                         kPyColumns,
                                         kTableHHeading,
                                         kTableIHeading,
                                         kUserDefinedLoadSettlementCurve,
                                         kUserDefinedTorqueRotationCurve,
                                         kNumOfCurves,
                                         kCurveHeading,
                                         kGeneratedLoadSettlement,
                                         kGeneratedTorqueRotation,
                                         kPlotLoadSettlementHeading,
                                         kPlotTorqueRotationHeading,
                                         kPlotCurveCount,
                                         kPlotCurveHeading,
                                         kTableJHeading,
                                         kUserDefinedMomentCurvature,
                                         kMomentCurvatureSetHeading,
                                         kMomentCurvatureCurveHeading,
                                         kMomentCurvatureColumns};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole program.
text::LayoutSpan EchoCurvesLayouts() { return kLayouts; }

using run::EndLine;
using run::WriteBlanks;
using run::WriteIntCell;
using run::WriteRealCell;

namespace {

// One point line of a curve table: number, force-like value, displacement-like value.
void WritePointLine(text::TextOut& out, int32_t number, double force, double displacement) {
  // The line takes 59 columns: 10 blanks, a 5-wide number, 11 blanks, two 12-wide reals with 5
  // decimals and 9 blanks between them. The force-like value always comes first, although the
  // point types hold the displacement first.
  WriteBlanks(out, 10);
  WriteIntCell(out, 5, number);
  WriteBlanks(out, 11);
  WriteRealCell(out, 12, 5, force);
  WriteBlanks(out, 9);
  WriteRealCell(out, 12, 5, displacement);
  EndLine(out);
}

// The same point in the plot output file, with more digits for the host's plots.
void WritePlotPointLine(text::TextOut& out, int32_t number, double force, double displacement) {
  // Same blanks and number cell as WritePointLine, but the reals are 15 wide with 8 decimals, so
  // each plot line is 6 columns longer.
  WriteBlanks(out, 10);
  WriteIntCell(out, 5, number);
  WriteBlanks(out, 11);
  WriteRealCell(out, 15, 8, force);
  WriteBlanks(out, 9);
  WriteRealCell(out, 15, 8, displacement);
  EndLine(out);
}

// Load-settlement columns take the three-letter force and length units. Torque-rotation columns
// build the moment unit as force, dash, length.
void WriteHeadCurveColumns(text::TextOut& out, HeadCurveKind kind, const model::UnitLabels& u) {
  if (kind == HeadCurveKind::kLoadSettlement) {
    out.Write(kLoadSettlementColumns, u.ForceUnit3, u.LengthUnit3);
  } else {
    out.Write(kTorqueRotationColumns, u.ForceUnit3, model::kLabelDash, u.LengthUnit);
  }
}

}  // namespace

void WriteTableG(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  out.Write(kTableGHeading);
  // Set and curve counts are cast to int32_t for the I3 cells of the heading layouts.
  out.Write(kNumOfSets, static_cast<int32_t>(m.user_py_sets.size()));
  int32_t set_number = 0;
  for (const model::UserPySet& set : m.user_py_sets) {
    // Sets and curves are numbered by position, starting at 1 through the pre-increment, and curve
    // numbers restart in each set.
    out.Write(kPySetHeading, ++set_number, static_cast<int32_t>(set.curves.size()));
    int32_t curve_number = 0;
    for (const model::UserPyCurve& curve : set.curves) {
      out.Write(kPyCurveLabel);
      WriteIntCell(out, 8, ++curve_number);
      WriteBlanks(out, 6);
      out.Write(kPyCurveDistanceLabel);
      WriteBlanks(out, 3);
      // The distance from the origin is the curve's x, written 10 wide with 5 decimals, followed
      // by its three-letter length unit.
      WriteRealCell(out, 10, 5, curve.x);
      out.Write(kLengthUnit3Cell, m.units.LengthUnit3);
      EndLine(out);  // the unit ended the line: this one holds a single blank
      // The P column takes the four-letter force unit and the Y column the three-letter length
      // unit.
      out.Write(kPyColumns, m.units.ForceUnit, m.units.LengthUnit3);
      int32_t point_number = 0;
      for (const model::CurvePoint& p : curve.points) {
        WritePointLine(out, ++point_number, p.force, p.displacement);
      }
    }
  }
}

void WriteHeadCurveTableHeading(run::Run& run, HeadCurveKind kind) {
  if (kind == HeadCurveKind::kLoadSettlement) {
    run.output_report.Write(kTableHHeading);
  } else {
    run.output_report.Write(kTableIHeading);
  }
}

void WriteUserHeadCurves(run::Run& run, HeadCurveKind kind) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  const bool ls = kind == HeadCurveKind::kLoadSettlement;
  // Binds a reference to one of the two model lists, so the loop below reads the model's curves
  // directly.
  const std::vector<model::UserCurve>& curves =
      ls ? m.user_load_settlement : m.user_torque_rotation;
  if (ls) {
    out.Write(kUserDefinedLoadSettlementCurve);
  } else {
    out.Write(kUserDefinedTorqueRotationCurve);
  }
  // The count is written even when there are no curves, so the table still states zero.
  out.Write(kNumOfCurves, static_cast<int32_t>(curves.size()));
  int32_t curve_number = 0;
  for (const model::UserCurve& curve : curves) {
    out.Write(kCurveHeading, ++curve_number, static_cast<int32_t>(curve.points.size()));
    WriteHeadCurveColumns(out, kind, m.units);
    int32_t point_number = 0;
    for (const model::CurvePoint& p : curve.points) {
      WritePointLine(out, ++point_number, p.force, p.displacement);
    }
  }
}

void WriteGeneratedHeadCurves(run::Run& run, HeadCurveKind kind,
                              std::span<const GeneratedCurveEcho> curves) {
  text::TextOut& out = run.output_report;
  text::TextOut& plot = run.plot;
  const bool ls = kind == HeadCurveKind::kLoadSettlement;
  // Cast once and used for both the report count and the plot count, so the two always agree.
  const auto count = static_cast<int32_t>(curves.size());
  if (ls) {
    out.Write(kGeneratedLoadSettlement);
  } else {
    out.Write(kGeneratedTorqueRotation);
  }
  out.Write(kNumOfCurves, count);
  // The plot file starts its own heading only after the report heading and count are written, and
  // the two files then fill curve by curve in step.
  if (ls) {
    plot.Write(kPlotLoadSettlementHeading);
  } else {
    plot.Write(kPlotTorqueRotationHeading);
  }
  plot.Write(kPlotCurveCount, count);
  // Only the plot file numbers the generated curves in sequence; the report identifies each one by
  // its property number.
  int32_t running = 0;
  for (const GeneratedCurveEcho& curve : curves) {
    const auto points = static_cast<int32_t>(curve.points.size());
    // The property takes the place of the curve number in the shared heading.
    out.Write(kCurveHeading, curve.property, points);
    WriteHeadCurveColumns(out, kind, run.model.units);
    int32_t point_number = 0;
    for (const EchoPoint& p : curve.points) {
      WritePointLine(out, ++point_number, p.force, p.displacement);
    }
    plot.Write(kPlotCurveHeading, ++running, curve.property, points);
    // Reset because the same points are numbered again from 1 for the plot file.
    point_number = 0;
    for (const EchoPoint& p : curve.points) {
      WritePlotPointLine(plot, ++point_number, p.force, p.displacement);
    }
  }
}

void WriteTableJ(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  const model::UnitLabels& u = m.units;
  // Table J always prints the user-defined heading and the set count, even when the model has no
  // moment-curvature sets.
  out.Write(kTableJHeading);
  out.Write(kUserDefinedMomentCurvature);
  out.Write(kNumOfSets, static_cast<int32_t>(m.moment_curvature_sets.size()));
  int32_t set_number = 0;
  for (const model::MomentCurvatureSet& set : m.moment_curvature_sets) {
    out.Write(kMomentCurvatureSetHeading, ++set_number, static_cast<int32_t>(set.curves.size()));
    int32_t curve_number = 0;
    for (const model::MomentCurvatureCurve& curve : set.curves) {
      // Each curve heading gives its axial load in E10.3 with the four-letter force unit.
      out.Write(kMomentCurvatureCurveHeading, ++curve_number, curve.axial_load, u.ForceUnit);
      // The moment column unit is force-dash-length and the curvature column is radian per length,
      // which is why the length unit is passed twice.
      out.Write(kMomentCurvatureColumns, u.ForceUnit, u.LengthUnit, u.LengthUnit);
      int32_t point_number = 0;
      for (const model::CurvePoint& p : curve.points) {
        // The curve points hold the moment in the force slot and the curvature in the displacement
        // slot, so they print under the moment and curvature columns.
        WritePointLine(out, ++point_number, p.force, p.displacement);
      }
    }
  }
}

}  // namespace korva::input
