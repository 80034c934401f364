/*
 * Writes Table L, the equivalent load at the cap origin and the cap displacement, and the line
 * with the global iteration count. WriteCapTable picks the cell shape for each output from the
 * table form. It then runs WriteCapTableLines once for the output report and once for the summary;
 * each value line takes three consecutive entries of a six-entry DOF array through WriteCapValues.
 * The results data file gets short headings and two lines of six values from WriteResultsDataSix.
 * kLayouts collects every layout string, and CapTableLayouts hands it out.
 */
#include "report/cap_table.h"

#include "report/report_layouts.h"
#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kTableLHeading = "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')";
constexpr std::string_view kLoadHeading = "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')";
constexpr std::string_view kForceColumns =
    "(/,/,11X,'VERT. LOAD,',A4,4X,'HOR. LOAD Y,',A4,3X,'HOR. LOAD Z,',A4)";
constexpr std::string_view kMomentColumns =
    "(/,10X,'MOMENT X ,',A2,A1,A3,4X,'MOMENT Y,',A2,A1,A3,4X,'MOMENT Z,',A2,A1,A3)";
constexpr std::string_view kDisplacementHeading =
    "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')";
constexpr std::string_view kTranslationColumns =
    "(/,/,10X,'  VERTICAL ,',A2,6X,'HORIZONTAL Y,',A2,5X,'HORIZONTAL Z,',A2)";
constexpr std::string_view kRotationColumns =
    "(/,10X,'ANGLE ROT. X,',A3,4X,'ANGLE ROT. Y,',A3,4X,'ANGLE ROT. Z,',A3)";
constexpr std::string_view kTableLHeadingInData = "(5X,'* TABLE L *   COMPUTATION ON PILE CAP')";
constexpr std::string_view kLoadHeadingInData = "('* EQUIVALENT CONC. LOAD AT ORIGIN *')";
constexpr std::string_view kDisplacementHeadingInData =
    "('* DISPLACEMENT OF PILE CAP AT ORIGIN *')";
constexpr std::string_view kGlobalIterations = "(/,/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4)";
constexpr std::string_view kGlobalIterationsInRuntime =
    "(/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4,/)";

// Every layout string written by this file, in the order CapTableLayouts returns them.
constexpr std::string_view kLayouts[] = {kTableLHeading,       kLoadHeading,
                                         kForceColumns,        kMomentColumns,
                                         kDisplacementHeading, kTranslationColumns,
                                         kRotationColumns,     kTableLHeadingInData,
                                         kLoadHeadingInData,   kDisplacementHeadingInData,
                                         kGlobalIterations,    kGlobalIterationsInRuntime};

// The value lines of Table L: three values after a margin, in the widths of the form and file.
struct CapLine {
  // Blanks written before the first of the three values.
  int margin;
  // Width of each real cell; all three values use the same width.
  int width;
  // Digits after the decimal point in each cell.
  int decimals;
};

// Reads exactly values[0], values[1] and values[2]. A caller passes &array[0] for the
// translational DOFs and &array[3] for the rotational ones. With the envelope report line {8, 18,
// 5} this writes 8 blanks, then three cells 18 wide with 5 decimals.
void WriteCapValues(text::TextOut& out, const CapLine& line, const double* values) {
  run::WriteBlanks(out, line.margin);
  for (int i = 0; i < 3; ++i) run::WriteRealCell(out, line.width, line.decimals, values[i]);
  run::EndLine(out);
}

// The lines of Table L in the output report or the output summary file.
void WriteCapTableLines(text::TextOut& out, const model::UnitLabels& u, const CapLine& line,
                        const std::array<double, 6>& load,
                        const std::array<double, 6>& displacement) {
  out.Write(kTableLHeading);
  out.Write(kLoadHeading);
  out.Write(kForceColumns, u.ForceUnit, u.ForceUnit, u.ForceUnit);
  // load[0..2] are the vertical and two horizontal loads, matching the three force unit columns
  // above.
  WriteCapValues(out, line, &load[0]);
  // One moment label built from the length and force units serves all three moment columns.
  const Label3 moment = LengthForcePieces(u);
  out.Write(kMomentColumns, moment, moment, moment);
  // load[3..5] are the moments about X, Y and Z.
  WriteCapValues(out, line, &load[3]);
  out.Write(kDisplacementHeading);
  out.Write(kTranslationColumns, u.LengthUnit, u.LengthUnit, u.LengthUnit);
  WriteCapValues(out, line, &displacement[0]);
  out.Write(kRotationColumns, u.RotUnit, u.RotUnit, u.RotUnit);
  // displacement[3..5] are the rotations, printed under the rotation unit labels.
  WriteCapValues(out, line, &displacement[3]);
}

// One line of six values of the results data file.
void WriteResultsDataSix(text::TextOut& out, const std::array<double, 6>& values) {
  // Each of the six values is a cell 18 wide with 8 decimals followed by 5 blanks, all on one line
  // with no margin before it.
  for (double v : values) {
    run::WriteRealCell(out, 18, 8, v);
    run::WriteBlanks(out, 5);
  }
  run::EndLine(out);
}

}  // namespace

text::LayoutSpan CapTableLayouts() { return kLayouts; }

void WriteCapTable(run::Run& run, const std::array<double, 6>& load,
                   const std::array<double, 6>& displacement, TableForm form) {
  const model::UnitLabels& u = run.model.units;
  const bool envelope = form == TableForm::kEnvelope;
  // Both forms use {5, 19, 5} except in envelope form: there the report line has an 8-blank margin
  // and 18-wide cells.
  const CapLine report_line = envelope ? CapLine{8, 18, 5} : CapLine{5, 19, 5};
  // In envelope form the summary keeps the 19-wide cells but drops to 4 decimals.
  const CapLine summary_line = envelope ? CapLine{5, 19, 4} : CapLine{5, 19, 5};
  // The same load and displacement go to the report and the summary; only the line shape differs.
  WriteCapTableLines(run.output_report, u, report_line, load, displacement);
  WriteCapTableLines(run.summary, u, summary_line, load, displacement);

  text::TextOut& data = run.results_data;
  // The results data file gets its own shorter headings and no unit column lines.
  data.Write(kTableLHeadingInData);
  data.Write(kLoadHeadingInData);
  WriteResultsDataSix(data, load);
  data.Write(kDisplacementHeadingInData);
  WriteResultsDataSix(data, displacement);
}

// The same count goes to two files with different layouts: the runtime file version has one
// leading blank line fewer and a trailing one.
void WriteGlobalIterations(run::Run& run, int32_t iterations) {
  run.output_report.Write(kGlobalIterations, iterations);
  run.runtime.Write(kGlobalIterationsInRuntime, iterations);
}

}  // namespace korva::report
