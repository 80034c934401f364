/*
 * Writes Table L of a plane analysis (the load at the cap origin and the cap displacement) and,
 * separately, the iteration count after it. The output report and the summary file get identical
 * lines from one helper, while the results data file gets its own shorter headings and wider
 * 8-decimal cells. Only the first three of the six components of each array are written.
 */
#include "report/plane_cap_table.h"

#include "report/report_layouts.h"
#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kTableLHeading = "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')";
constexpr std::string_view kLoadHeading = "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')";
constexpr std::string_view kLoadColumns =
    "(/,13X,'VERT. LOAD,',A4,4X,'HORI. LOAD,',A4,4X,'MOMENT,',A2,A1,A3)";
constexpr std::string_view kDisplacementHeading =
    "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')";
constexpr std::string_view kEnvelopeDisplacementColumns =
    "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,4X,'ROTATION,',A3)";
constexpr std::string_view kDisplacementColumns =
    "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,5X,'ROTATION,',A3)";
constexpr std::string_view kTableLHeadingInData = "(5X,'* TABLE L *   COMPUTATION ON PILE CAP')";
constexpr std::string_view kLoadHeadingInData = "('* EQUIVALENT CONC. LOAD AT ORIGIN *')";
constexpr std::string_view kDisplacementHeadingInData =
    "('* DISPLACEMENT OF PILE CAP AT ORIGIN *')";
constexpr std::string_view kIterations = "(/,/,10X,'NUMBER OF ITERATIONS = ',I3)";
constexpr std::string_view kGlobalIterationsInRuntime =
    "(/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4,/)";

// This array is every layout above, and PlaneCapTableLayouts returns it, so a layout left out here
// is missing from that list.
constexpr std::string_view kLayouts[] = {kTableLHeading,
                                         kLoadHeading,
                                         kLoadColumns,
                                         kDisplacementHeading,
                                         kEnvelopeDisplacementColumns,
                                         kDisplacementColumns,
                                         kTableLHeadingInData,
                                         kLoadHeadingInData,
                                         kDisplacementHeadingInData,
                                         kIterations,
                                         kGlobalIterationsInRuntime};

// Writes only the first three of the six values, after `margin` blanks, each in an 18-wide cell
// with 5 decimals; with margin 10 the first field covers columns 11 to 28.
void WriteThree(text::TextOut& out, int margin, const std::array<double, 6>& values) {
  run::WriteBlanks(out, margin);
  for (int i = 0; i < 3; ++i) run::WriteRealCell(out, 18, 5, values[i]);
  run::EndLine(out);
}

void WriteTableLines(text::TextOut& out, const model::UnitLabels& u, bool envelope,
                     const std::array<double, 6>& load, const std::array<double, 6>& displacement) {
  // The envelope form starts its values two columns nearer the edge than the ordinary form.
  const int margin = envelope ? 8 : 10;
  out.Write(kTableLHeading);
  out.Write(kLoadHeading);
  // LengthForcePieces supplies the three pieces that the layout takes as A2, A1, A3 for the
  // moment's unit.
  out.Write(kLoadColumns, u.ForceUnit, u.ForceUnit, LengthForcePieces(u));
  WriteThree(out, margin, load);
  out.Write(kDisplacementHeading);
  // The two column layouts differ only in the blanks before the rotation label, one fewer in the
  // envelope form.
  if (envelope) {
    out.Write(kEnvelopeDisplacementColumns, u.LengthUnit, u.LengthUnit, u.RotUnit);
  } else {
    out.Write(kDisplacementColumns, u.LengthUnit, u.LengthUnit, u.RotUnit);
  }
  WriteThree(out, margin, displacement);
}

// The data-file form has no left margin and uses 18-wide cells with 8 decimals, each followed by 5
// blanks.
void WriteDataThree(text::TextOut& out, const std::array<double, 6>& values) {
  for (int i = 0; i < 3; ++i) {
    run::WriteRealCell(out, 18, 8, values[i]);
    run::WriteBlanks(out, 5);
  }
  run::EndLine(out);
}

}  // namespace

text::LayoutSpan PlaneCapTableLayouts() { return kLayouts; }

void WritePlaneCapTable(run::Run& run, const std::array<double, 6>& load,
                        const std::array<double, 6>& displacement, TableForm form) {
  const model::UnitLabels& u = run.model.units;
  const bool envelope = form == TableForm::kEnvelope;
  WriteTableLines(run.output_report, u, envelope, load, displacement);
  WriteTableLines(run.summary, u, envelope, load, displacement);

  text::TextOut& data = run.results_data;
  data.Write(kTableLHeadingInData);
  data.Write(kLoadHeadingInData);
  WriteDataThree(data, load);
  data.Write(kDisplacementHeadingInData);
  WriteDataThree(data, displacement);
}

// The same count goes to two files, in a 3-digit field in the report and a 4-digit field in the
// runtime file.
void WritePlaneIterations(run::Run& run, int32_t iterations) {
  run.output_report.Write(kIterations, iterations);
  run.runtime.Write(kGlobalIterationsInRuntime, iterations);
}

}  // namespace korva::report
