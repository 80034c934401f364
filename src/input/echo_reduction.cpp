// Table K of the input echo: the group reduction factors after preparation.

#include "group/reduction_factors.h"
#include "input/echo.h"
#include "input/input_layouts.h"
#include "run/report_cells.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kPileDiameter = "(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)";
// Heading of Table K; WriteTableK writes it for every nonzero option, before any factor rows.
constexpr std::string_view kTableKHeading = "(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')";
constexpr std::string_view kPlaneFactorsHeading =
    "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',"
    "/,7X,'                                 ',"
    "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)";
// The A3 field takes "(+)" or "(-)" from DirectionSign for the cap load's component at index 1;
// kComputedFactorsAlongZ does the same for index 2.
constexpr std::string_view kComputedFactorsAlongY =
    "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',"
    "/,7X,'ESTIMATED ASSUMING MOVEMENT IN',1X,'THE DIRECTION OF Y-FORCE ',A3,"
    "/,7X,'                                 ',"
    "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)";
constexpr std::string_view kComputedFactorsAlongZ =
    "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',"
    "/,7X,'ESTIMATED ASSUMING MOVEMENT IN',1X,'THE DIRECTION OF Z-FORCE ',A3,"
    "/,7X,'                                 ',"
    "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)";
constexpr std::string_view kUserFactorsAlongY =
    "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',"
    "/,7X,'                                 ',"
    "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)";
constexpr std::string_view kUserFactorsAlongZ =
    "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',"
    "/,7X,'                                 ',"
    "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)";

// Every layout of this file; EchoReductionLayouts hands this array out, and InputLayouts joins it
// with the other input files' lists.
constexpr std::string_view kLayouts[] = {
    kPileDiameter,          kTableKHeading,     kPlaneFactorsHeading, kComputedFactorsAlongY,
    kComputedFactorsAlongZ, kUserFactorsAlongY, kUserFactorsAlongZ};

}  // namespace

text::LayoutSpan EchoReductionLayouts() { return kLayouts; }

namespace {

// One row per group, numbered from 1. The count comes from p alone, so y must hold at least
// p.size() entries. For p = {0.8, 0.6} and y = {1.0, 1.0} the rows are groups 1 and 2, each factor
// in a 12-column cell with 4 decimals.
void WriteFactorRows(text::TextOut& out, const std::vector<double>& p,
                     const std::vector<double>& y) {
  for (size_t i = 0; i < p.size(); ++i) {
    run::WriteBlanks(out, 12);
    run::WriteIntCell(out, 5, static_cast<int64_t>(i + 1));
    run::WriteBlanks(out, 5);
    run::WriteRealCell(out, 12, 4, p[i]);
    run::WriteBlanks(out, 1);
    run::WriteRealCell(out, 12, 4, y[i]);
    run::EndLine(out);
  }
}

void WritePileDiameter(run::Run& run) {
  // Prints the diameter that group::ReductionPileDiameter gives for the model, followed by the
  // three-character length unit.
  run.output_report.Write(kPileDiameter, group::ReductionPileDiameter(run.model),
                          run.model.units.LengthUnit3);
}

// "(+)" for a load component that is zero or positive, else "(-)".
const char* DirectionSign(double component) { return component < 0.0 ? "(-)" : "(+)"; }

}  // namespace

// Option 0 prints nothing. A plane model gets one table of f.p and f.y, and a space model gets one
// table along Y and one along Z. For option 1 the space headings carry load signs; for any other
// nonzero option they are plain user headings. Option 1 also prints the pile diameter first.
void WriteTableK(run::Run& run, const group::CapLoad& at_origin) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  const int32_t option = m.control.group_reduction_option;
  // Returns before the factors are fetched from the run state.
  if (option == 0) return;
  const auto& f = run.State<group::ReductionFactors>();
  out.Write(kTableKHeading);
  if (m.IsPlane()) {
    if (option == 1) WritePileDiameter(run);
    out.Write(kPlaneFactorsHeading);
    WriteFactorRows(out, f.p, f.y);
    return;
  }
  if (option == 1) {
    WritePileDiameter(run);
    out.Write(kComputedFactorsAlongY, DirectionSign(at_origin[1]));
    WriteFactorRows(out, f.p_along_y, f.y_along_y);
    out.Write(kComputedFactorsAlongZ, DirectionSign(at_origin[2]));
    WriteFactorRows(out, f.p_along_z, f.y_along_z);
    return;
  }
  // User factors per pile row and direction.
  out.Write(kUserFactorsAlongY);
  WriteFactorRows(out, f.p_along_y, f.y_along_y);
  out.Write(kUserFactorsAlongZ);
  WriteFactorRows(out, f.p_along_z, f.y_along_z);
}

}  // namespace korva::input
