#include "run/run_header.h"

#include "run/path_split.h"
#include "run/run_date.h"
#include "run/run_layouts.h"
#include "text/format.h"

namespace korva::run {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kAnalysisStarted = "(1X,'- ANALYSIS STARTED',/)";
constexpr std::string_view kBannerRule = "(5X,73('='),/)";
constexpr std::string_view kVersionLine = "(20X,'  KORVA for Windows, Version ',A8)";
constexpr std::string_view kEmptyLine = "(A)";
constexpr std::string_view kBannerTitle1 = "(20X,'   Analysis of A Group of Piles ')";
constexpr std::string_view kBannerTitle2 = "(20X,'Subjected to Axial and Lateral Loading ',/)";
constexpr std::string_view kBannerRuleAndTwoLines = "(5X,73('='),/,/)";
constexpr std::string_view kRuntimeVersionBanner = "(/,10X,'  KORVA for Windows, Version ',A8,/)";
constexpr std::string_view kInputFileNames =
    "(5X,'Path to file locations      : ',A,A,/,5X,'Name of input data file     : ',A,A)";
constexpr std::string_view kOutputFileName = "(5X,'Name of output file         : ',A,A)";
constexpr std::string_view kSummaryFileName = "(5X,'Name of output summary file : ',A,A)";
constexpr std::string_view kPlotFileName = "(5X,'Name of plot output file    : ',A,A)";
constexpr std::string_view kRuntimeFileName = "(5X,'Name of runtime file        : ',A,A,/,/)";
constexpr std::string_view kDateBlockHeading =
    "(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)";
// I2.2 pads to two digits with a leading zero: day 7 is written "07", and hour 9, minute 5, second
// 3 are written "09:05:03".
constexpr std::string_view kDateLine =
    "(15X,'Date:  ',A,' ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)";

constexpr std::string_view kLayouts[] = {kAnalysisStarted,
                                         kBannerRule,
                                         kVersionLine,
                                         kEmptyLine,
                                         kBannerTitle1,
                                         kBannerTitle2,
                                         kBannerRuleAndTwoLines,
                                         kRuntimeVersionBanner,
                                         kInputFileNames,
                                         kOutputFileName,
                                         kSummaryFileName,
                                         kPlotFileName,
                                         kRuntimeFileName,
                                         kDateBlockHeading,
                                         kDateLine};

}  // namespace

text::LayoutSpan RunHeaderLayouts() { return kLayouts; }

void WriteStartProgress(const Run& run) { run.WriteProgress(text::Format(kAnalysisStarted)); }

void WriteBanner(Run& run) {
  const std::string& version = run.files.version;
  // The rule and version line go to the standard error stream first, then to the report. The title
  // lines below go to the report only.
  for (text::TextOut* out : {&run.error_stream, &run.output_report}) {
    out->Write(kBannerRule);
    out->Write(kVersionLine, version);
  }
  text::TextOut& report = run.output_report;
  // The "(A)" layout with an empty string writes one blank line.
  report.Write(kEmptyLine, "");
  report.Write(kBannerTitle1);
  report.Write(kBannerTitle2);
  report.Write(kBannerRuleAndTwoLines);
}

void WriteRuntimeBanner(Run& run) {
  run.runtime.Write(kRuntimeVersionBanner, run.files.version);
  run.runtime.Flush();
}

void WriteFileNameBlock(Run& run) {
  text::TextOut& report = run.output_report;
  const PathPieces input = SplitPath(run.files.input);
  // Only the input data file shows its drive and directory, as the path to file locations. The
  // output, summary, plot and runtime files show only their name and extension.
  report.Write(kInputFileNames, input.drive, input.directory, input.name, input.extension);
  const PathPieces output = SplitPath(run.files.output_report);
  report.Write(kOutputFileName, output.name, output.extension);
  const PathPieces summary = SplitPath(run.files.summary);
  report.Write(kSummaryFileName, summary.name, summary.extension);
  const PathPieces plot = SplitPath(run.files.plot);
  report.Write(kPlotFileName, plot.name, plot.extension);
  const PathPieces runtime = SplitPath(run.files.runtime);
  report.Write(kRuntimeFileName, runtime.name, runtime.extension);
}

void WriteDateBlock(Run& run) {
  const RunDate& d = run.date;
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    out->Write(kDateBlockHeading);
    // A month outside 1 to 12, as left by a failed clock read, leaves the heading without a date
    // line under it, in both the report and the summary.
    if (d.month >= 1 && d.month <= 12) {
      // The month's name stands where the layout's "January " stands, followed by one blank.
      out->Write(kDateLine, MonthName(d.month), d.day, d.year, d.hour, d.minute, d.second);
    }
  }
  run.error_stream.Write(kEmptyLine, "");
}

}  // namespace korva::run
