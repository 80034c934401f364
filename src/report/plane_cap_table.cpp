#include "report/plane_cap_table.h"

#include "report/unit_pieces.h"
#include "run/report_cells.h"

namespace korva::report {
namespace {

void WriteThree(text::TextOut& out, int margin, const std::array<double, 6>& values) {
  run::WriteBlanks(out, margin);
  for (int i = 0; i < 3; ++i) run::WriteRealCell(out, 18, 5, values[i]);
  run::EndLine(out);
}

void WriteTableLines(text::TextOut& out, const model::UnitLabels& u, bool envelope,
                     const std::array<double, 6>& load, const std::array<double, 6>& displacement) {
  const int margin = envelope ? 8 : 10;
  out.Write("(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')");
  out.Write("(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')");
  out.Write("(/,13X,'VERT. LOAD,',A4,4X,'HORI. LOAD,',A4,4X,'MOMENT,',A2,A1,A3)", u.ForceUnit,
            u.ForceUnit, LengthForcePieces(u));
  WriteThree(out, margin, load);
  out.Write("(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')");
  if (envelope) {
    out.Write("(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,4X,'ROTATION,',A3)", u.LengthUnit,
              u.LengthUnit, u.RotUnit);
  } else {
    out.Write("(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,5X,'ROTATION,',A3)", u.LengthUnit,
              u.LengthUnit, u.RotUnit);
  }
  WriteThree(out, margin, displacement);
}

void WriteDataThree(text::TextOut& out, const std::array<double, 6>& values) {
  for (int i = 0; i < 3; ++i) {
    run::WriteRealCell(out, 18, 8, values[i]);
    run::WriteBlanks(out, 5);
  }
  run::EndLine(out);
}

}  // namespace

void WritePlaneCapTable(run::Run& run, const std::array<double, 6>& load,
                        const std::array<double, 6>& displacement, TableForm form) {
  const model::UnitLabels& u = run.model.units;
  const bool envelope = form == TableForm::kEnvelope;
  WriteTableLines(run.output_report, u, envelope, load, displacement);
  WriteTableLines(run.summary, u, envelope, load, displacement);

  text::TextOut& data = run.results_data;
  data.Write("(5X,'* TABLE L *   COMPUTATION ON PILE CAP')");
  data.Write("('* EQUIVALENT CONC. LOAD AT ORIGIN *')");
  WriteDataThree(data, load);
  data.Write("('* DISPLACEMENT OF PILE CAP AT ORIGIN *')");
  WriteDataThree(data, displacement);
}

void WritePlaneIterations(run::Run& run, int32_t iterations) {
  run.output_report.Write("(/,/,10X,'NUMBER OF ITERATIONS = ',I3)", iterations);
  run.runtime.Write("(/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4,/)", iterations);
}

}  // namespace korva::report
