/*
 * Checks the writers of a run's header against text spelt out by hand: the banner in the output
 * report with its head repeated on the error stream, the runtime banner, the file name block, the
 * date block, and the progress file. Each test builds a MemoryRun, calls one writer and compares
 * every stream it touches through Text(), including the streams that must stay empty.
 */
#include "run/run_header.h"

#include <gtest/gtest.h>

#include "run_test_support.h"

namespace korva::run {
namespace {

// The lines as the report layouts give them, spelt out by hand.
const std::string kRuleEquals = std::string(5, ' ') + std::string(73, '=') + "\n";
// Both rules are five blanks and then 73 characters.
const std::string kRuleDashes = std::string(5, ' ') + std::string(73, '-') + "\n";
std::string Blanks(int n) { return std::string(n, ' '); }

// A run whose files are all in memory.
struct MemoryRun : Run {
  MemoryRun() {
    error_stream.Close();  // the standard error stream, in memory too
    // The version is padded to eight characters, and the banner copies it as it stands, trailing
    // blanks included.
    files.version = "0.1.0   ";
  }
};

TEST(RunHeader, BannerInReportAndItsHeadOnStandardError) {
  MemoryRun run;
  WriteBanner(run);
  // Twenty blanks of layout, and then two more inside the text.
  const std::string version_line = Blanks(20) + "  KORVA for Windows, Version 0.1.0   \n";
  EXPECT_EQ(run.output_report.Text(), kRuleEquals + "\n" + version_line + "\n" + Blanks(20) +
                                          "   Analysis of A Group of Piles \n" + Blanks(20) +
                                          "Subjected to Axial and Lateral Loading \n\n" +
                                          kRuleEquals + "\n\n");
  // The error stream gets only the head of the banner: the rule, an empty line and the version
  // line.
  EXPECT_EQ(run.error_stream.Text(), kRuleEquals + "\n" + version_line);
  EXPECT_EQ(run.runtime.Text(), "");
}

TEST(RunHeader, RuntimeBannerIsTheVersionLineBetweenEmptyLines) {
  MemoryRun run;
  run.files.version = "12345678";
  WriteRuntimeBanner(run);
  // The runtime banner indents the same text by 10 blanks instead of 20.
  EXPECT_EQ(run.runtime.Text(), "\n" + Blanks(10) + "  KORVA for Windows, Version 12345678\n\n");
  EXPECT_EQ(run.output_report.Text(), "");
}

TEST(RunHeader, FileNameBlockShowsInputLocationAndRunFileNames) {
  MemoryRun run;
  // Splitting cuts ".INPUT" to ".INPU", so the name line reads PIER.INPU, and the path line keeps
  // the drive.
  run.files.input = "C:\\jobs\\pier 12\\PIER.INPUT";  // extension cut to five characters
  run.files.output_report = "/out/pier.out";
  run.files.summary = "pier.sum";
  // Only the input file gives the path line; the other files show just their name and extension,
  // so "pier" and "pier.run" lose their folders.
  run.files.plot = "D:\\plots\\pier";
  run.files.runtime = "../logs/pier.run";
  WriteFileNameBlock(run);
  EXPECT_EQ(run.output_report.Text(),
            "     Path to file locations      : C:\\jobs\\pier 12\\\n"
            "     Name of input data file     : PIER.INPU\n"
            "     Name of output file         : pier.out\n"
            "     Name of output summary file : pier.sum\n"
            "     Name of plot output file    : pier\n"
            "     Name of runtime file        : pier.run\n\n\n");
}

TEST(RunHeader, DateBlockInReportAndSummary) {
  struct Case {
    RunDate date;
    std::string date_line;  // empty: only the header lines
  };
  const Case cases[] = {
      {{2024, 1, 5, 9, 3, 7}, "Date:  January 05, 2024     Time:  09:03:07"},
      {{1999, 9, 30, 23, 59, 58}, "Date:  September 30, 1999     Time:  23:59:58"},
      {{2031, 12, 31, 0, 0, 0}, "Date:  December 31, 2031     Time:  00:00:00"},
      {{2024, 0, 5, 9, 3, 7}, ""},
      {{2024, 13, 5, 9, 3, 7}, ""},
  };
  // Months 0 and 13 leave only the heading; every case puts a single newline on the error stream.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date_line);
    MemoryRun run;
    run.date = c.date;
    WriteDateBlock(run);
    std::string expected =
        kRuleDashes + Blanks(26) + "Time and Date of Analysis\n" + kRuleDashes + "\n";
    if (!c.date_line.empty()) expected += Blanks(15) + c.date_line + "\n";
    EXPECT_EQ(run.output_report.Text(), expected);
    EXPECT_EQ(run.summary.Text(), expected);
    EXPECT_EQ(run.error_stream.Text(), "\n");
  }
}

TEST(RunHeader, StartProgressReplacesThePreviousMessage) {
  korva::testing::TempFolder dir;
  MemoryRun run;
  run.files.progress = dir / "run.progress";
  korva::testing::WriteWholeFile(run.files.progress,
                                 "- ANALYSIS FOR LOAD CASE   3/  3 FINISHED\n\n");
  WriteStartProgress(run);
  // The earlier message is gone and the new one starts with a blank.
  EXPECT_EQ(korva::testing::ReadWholeFile(run.files.progress), " - ANALYSIS STARTED\n\n");
  // A folder that does not exist, or no progress file at all: nothing happens.
  run.files.progress = dir / "missing/run.progress";
  EXPECT_NO_THROW(WriteStartProgress(run));
  run.files.progress = "";
  EXPECT_NO_THROW(WriteStartProgress(run));
}

}  // namespace
}  // namespace korva::run
