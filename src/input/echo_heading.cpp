// The heading of the input echo and Table B, the pile cap.

#include "input/echo.h"
#include "input/echo_text.h"
#include "input/input_layouts.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kTwoEmptyLines = "(/,/)";
constexpr std::string_view kInputInformationHeading =
    "(/,/,/,16X,'*****',5X,'INPUT INFORMATION',5X,'*****')";
constexpr std::string_view kTitle = "(/,/,5X,20A4)";
constexpr std::string_view kAnalysisType = "(/,5X,'ANALYSIS TYPE = ',I1,'D ANALYSIS',5X)";
constexpr std::string_view kUnitsSystem = "(/,5X,'UNITS SYSTEM  = ',A4)";
constexpr std::string_view kTableBHeading = "(/,/,/,5X,'* TABLE B *  PILE CAP OPTIONS')";
constexpr std::string_view kCapDimensions =
    "(/,5X,'LENGTH,YY    ( ',A2,' ) = ',1P,G12.4,'   ',"
    "/,5X,'WIDTH, ZZ    ( ',A2,' ) = ',G12.4,'   ',"
    "/,5X,'THICKNESS,XX ( ',A2,' ) = ',G12.4)";
constexpr std::string_view kEmbeddedCapNote =
    "(/,5X,'* PILE CAP IS EMBEDDED AND PASSIVE EARTH',"
    "/,5X,'  RESISTANCE IN FRONT OF PILE CAP WILL BE CONSIDERED',/)";
constexpr std::string_view kCapNotConsideredNote =
    "(/,5X,'* PILE CAP DIMENSIONS ARE NOT CONSIDERED',"
    "/,5X,'  FOR THE PILE GROUP ANALYSIS ',/)";

// Every layout above is listed here so that EchoHeadingLayouts can return them all as one span; a
// layout added to this file but left out of this list is not in that span.
constexpr std::string_view kLayouts[] = {
    kTwoEmptyLines, kInputInformationHeading, kTitle,           kAnalysisType,        kUnitsSystem,
    kTableBHeading, kCapDimensions,           kEmbeddedCapNote, kCapNotConsideredNote};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
text::LayoutSpan EchoHeadingLayouts() { return kLayouts; }

namespace {
// Dimensions that add up to less than this are taken as "no cap dimensions given".
constexpr double kNoCapDimensions = 1.0E-10;
}  // namespace

// Writes the heading in a fixed order; no step here depends on the model's values.
void WriteEchoHeading(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::ProjectModel& m = run.model;
  out.Write(kTwoEmptyLines);
  out.Write(kInputInformationHeading);
  out.Write(kTitle, TitlePieces(m.title));
  out.Write(kAnalysisType, m.control.analysis_type);
  out.Write(kUnitsSystem, m.units.name);
}

void WriteTableB(run::Run& run) {
  text::TextOut& out = run.output_report;
  const model::PileCap& cap = run.model.cap;
  // Only a value of exactly 1 counts as embedded; 0, 2 or any other value takes the not-embedded
  // path.
  const bool embedded = run.model.control.cap_embedded == 1;
  // Table B is skipped only for a cap that is not embedded and whose three dimensions sum to at
  // most 1e-10, e.g. 0 + 0 + 0. An embedded cap is printed even when all its dimensions are zero.
  if (!embedded && cap.length_yy + cap.width_zz + cap.thickness_xx <= kNoCapDimensions) return;
  const std::string& lu = run.model.units.LengthUnit;
  out.Write(kTableBHeading);
  out.Write(kCapDimensions, lu, cap.length_yy, lu, cap.width_zz, lu, cap.thickness_xx);
  // Each printed Table B ends with exactly one of the two notes.
  if (embedded) {
    out.Write(kEmbeddedCapNote);
  } else {
    out.Write(kCapNotConsideredNote);
  }
}

}  // namespace korva::input
