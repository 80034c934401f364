// The heading of the input echo and Table B, the pile cap.

#include "input/echo.h"
#include "input/echo_text.h"

namespace korva::input {

namespace {
// Dimensions that add up to less than this are taken as "no cap dimensions given".
constexpr double kNoCapDimensions = 1.0E-10;
}  // namespace

void WriteEchoHeading(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  out.Write("(/,/)");
  out.Write("(/,/,/,16X,'*****',5X,'INPUT INFORMATION',5X,'*****')");
  out.Write("(/,/,5X,20A4)", TitlePieces(m.title));
  out.Write("(/,5X,'ANALYSIS TYPE = ',I1,'D ANALYSIS',5X)", m.control.analysis_type);
  out.Write("(/,5X,'UNITS SYSTEM  = ',A4)", m.units.name);
}

void WriteTableB(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::PileCap& cap = run.model.cap;
  const bool embedded = run.model.control.cap_embedded == 1;
  if (!embedded && cap.length_yy + cap.width_zz + cap.thickness_xx <= kNoCapDimensions) return;
  const std::string& lu = run.model.units.LengthUnit;
  out.Write("(/,/,/,5X,'* TABLE B *  PILE CAP OPTIONS')");
  out.Write(
      "(/,5X,'LENGTH,YY    ( ',A2,' ) = ',1P,G12.4,'   ',"
      "/,5X,'WIDTH, ZZ    ( ',A2,' ) = ',G12.4,'   ',"
      "/,5X,'THICKNESS,XX ( ',A2,' ) = ',G12.4)",
      lu, cap.length_yy, lu, cap.width_zz, lu, cap.thickness_xx);
  if (embedded) {
    out.Write(
        "(/,5X,'* PILE CAP IS EMBEDDED AND PASSIVE EARTH',"
        "/,5X,'  RESISTANCE IN FRONT OF PILE CAP WILL BE CONSIDERED',/)");
  } else {
    out.Write(
        "(/,5X,'* PILE CAP DIMENSIONS ARE NOT CONSIDERED',"
        "/,5X,'  FOR THE PILE GROUP ANALYSIS ',/)");
  }
}

}  // namespace korva::input
