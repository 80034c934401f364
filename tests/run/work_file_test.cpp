// A work file of the run: written by one pass and read back, on disk or in memory, and stopping
// the run plainly when the disk refuses it.

#include "run/work_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run/run.h"
#include "run/status.h"
#include "run_test_support.h"

namespace korva::run {
namespace {

using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

// Runs `body`, which must stop the run; returns the status it stopped with.
template <class Body>
int32_t StopStatus(Body body) {
  try {
    body();
  } catch (const StopRun& stop) {
    return stop.status;
  }
  ADD_FAILURE() << "the run did not stop";
  return kStatusOk;
}

TEST(WorkFile, EachPassRewritesTheFileFromItsStartAndReadsItBack) {
  TempFolder dir;
  const std::string path = dir / "group.piles";
  WriteWholeFile(path, std::string(3000, '#') + "\nthe records of an earlier run\n");
  run::Run run;
  WorkFile work("pile results work file");
  work.OpenForWriting(run, path).Write("(5X,I6)", 1);
  EXPECT_EQ(ReadWholeFile(path), "");  // the former content is gone at once
  work.Close(run);
  EXPECT_EQ(work.ReadBack(run, path), "          1\n");
  work.OpenForWriting(run, path).Write("(5X,I6)", 2);
  // Reading back ends the pass that is still writing.
  EXPECT_EQ(work.ReadBack(run, path), "          2\n");
  EXPECT_FALSE(work.IsOpen());
  EXPECT_EQ(run.status, kStatusOk);
}

TEST(WorkFile, ABlankPathKeepsTheRecordsInMemory) {
  run::Run run;
  WorkFile work("pile results work file");
  work.OpenForWriting(run, "").Write("(A)", "first pass");
  work.Close(run);
  EXPECT_EQ(work.ReadBack(run, ""), "first pass\n");
  work.OpenForWriting(run, "").Write("(A)", "second");
  EXPECT_EQ(work.ReadBack(run, ""), "second\n");
}

TEST(WorkFile, AFileThatCannotBeWrittenOrReadStopsTheRunNamingIt) {
  TempFolder dir;
  const std::string missing_folder = dir / "no-such-folder/group.piles";
  {
    run::Run run;
    WorkFile work("pile results work file");
    EXPECT_EQ(StopStatus([&] { work.OpenForWriting(run, missing_folder); }),
              kStatusRunFileUnwritable);
    EXPECT_EQ(run.status, kStatusRunFileUnwritable);
    EXPECT_NE(run.output_report.Text().find("**** FATAL ERROR ****"), std::string::npos);
    EXPECT_NE(run.output_report.Text().find("the pile results work file \"" + missing_folder +
                                            "\" cannot be opened for writing"),
              std::string::npos)
        << run.output_report.Text();
    EXPECT_NE(run.runtime.Text().find("pile results work file"), std::string::npos);
  }
  {
    run::Run run;
    WorkFile work("pile results work file");
    EXPECT_EQ(StopStatus([&] { work.ReadBack(run, missing_folder); }), kStatusRunFileUnwritable);
    EXPECT_NE(run.output_report.Text().find("cannot be opened to read back"), std::string::npos);
  }
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  {
    // A full disk: the records do not all reach the file, which shows at the close.
    run::Run run;
    WorkFile work("pile results work file");
    text::TextOut& out = work.OpenForWriting(run, "/dev/full");
    for (int i = 0; i < 2000; ++i) out.Write("(5X,I6,6X,1P,6(G12.5,2X))", i, 1.0, 2.0, 3.0);
    EXPECT_EQ(StopStatus([&] { work.Close(run); }), kStatusRunFileWriteFailed);
    EXPECT_NE(run.output_report.Text().find("\"/dev/full\" was not written completely"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace korva::run
