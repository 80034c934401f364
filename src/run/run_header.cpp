#include "run/run_header.h"

#include "run/path_split.h"
#include "run/run_date.h"
#include "text/format.h"

namespace korva::run {

void WriteStartProgress(const Run& run) {
  run.WriteProgress(text::Format("(1X,'- ANALYSIS STARTED',/)"));
}

void WriteBanner(Run& run) {
  const std::string& version = run.files.version;
  for (text::TextOut* out : {&run.error_stream, &run.output_report}) {
    out->Write("(5X,73('='),/)");
    out->Write("(20X,'  KORVA for Windows, Version ',A8)", version);
  }
  text::TextOut& report = run.output_report;
  report.Write("(A)", "");
  report.Write("(20X,'   Analysis of A Group of Piles ')");
  report.Write("(20X,'Subjected to Axial and Lateral Loading ',/)");
  report.Write("(5X,73('='),/,/)");
}

void WriteRuntimeBanner(Run& run) {
  run.runtime.Write("(/,10X,'  KORVA for Windows, Version ',A8,/)", run.files.version);
  run.runtime.Flush();
}

void WriteFileNameBlock(Run& run) {
  text::TextOut& report = run.output_report;
  const PathPieces input = SplitPath(run.files.input);
  report.Write(
      "(5X,'Path to file locations      : ',A,A,/,5X,'Name of input data file     : ',A,A)",
      input.drive, input.directory, input.name, input.extension);
  const PathPieces output = SplitPath(run.files.output_report);
  report.Write("(5X,'Name of output file         : ',A,A)", output.name, output.extension);
  const PathPieces summary = SplitPath(run.files.summary);
  report.Write("(5X,'Name of output summary file : ',A,A)", summary.name, summary.extension);
  const PathPieces plot = SplitPath(run.files.plot);
  report.Write("(5X,'Name of plot output file    : ',A,A)", plot.name, plot.extension);
  const PathPieces runtime = SplitPath(run.files.runtime);
  report.Write("(5X,'Name of runtime file        : ',A,A,/,/)", runtime.name, runtime.extension);
}

void WriteDateBlock(Run& run) {
  const RunDate& d = run.date;
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    out->Write("(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)");
    if (d.month >= 1 && d.month <= 12) {
      // The month's name stands where the layout's "January " stands, followed by one blank.
      out->Write("(15X,'Date:  ',A,' ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
                 MonthName(d.month), d.day, d.year, d.hour, d.minute, d.second);
    }
  }
  run.error_stream.Write("(A)", "");
}

}  // namespace korva::run
