// The `korva` program as a user runs it from a shell.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "cli/host_run.h"
#include "korva_process.h"

namespace korva::cli {
namespace {

namespace fs = std::filesystem;
using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

using testing::Has;
using testing::Korva;
using testing::Outcome;

const std::string kExample = std::string(KORVA_SOURCE_DIR) + "/examples/single-pile.dat";

TEST(KorvaCli, HelpAndVersion) {
  // Every command has its help, with its usage, its options and the exit status.
  TempFolder dir;
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {{"--help"}, {"Usage: korva [OPTIONS] [SUBCOMMAND]", "  run ", "  plot ", "--version"}},
      {{"-h"}, {"Usage: korva [OPTIONS] [SUBCOMMAND]"}},
      {{"run", "--help"},
       {"Usage: korva run [OPTIONS] INPUT", "--out DIR", "--threads N", "--json", "--plots",
        "--quiet", "KORVA_THREADS", "INPUT-out"}},
      {{"plot", "--help"}, {"Usage: korva plot [OPTIONS] RUN_DIR", "index.html"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const Outcome o = Korva(c.args, dir.Path());
    EXPECT_EQ(o.exit_code, 0);
    for (const std::string& part : c.parts) EXPECT_TRUE(Has(o.out, part)) << part << "\n" << o.out;
    EXPECT_TRUE(Has(o.out, "Exit status: 0 ")) << o.out;
  }
  const Outcome v = Korva({"--version"}, dir.Path());
  EXPECT_EQ(v.exit_code, 0);
  EXPECT_EQ(v.out, std::string("korva ") + KorvaVersion() + "\n");
}

TEST(KorvaCli, BadUsageSaysWhatIsWrongAndExitsWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"analyse", "pier.dat"}, "unknown command \"analyse\""},
      {{"run"}, "INPUT is required"},
      {{"run", "a.dat", "b.dat"}, "The following argument was not expected: b.dat"},
      {{"run", "a.dat", "--out"}, "--out: 1 required DIR missing"},
      {{"run", "a.dat", "--out="}, "--out: 1 required DIR missing"},
      {{"run", "a.dat", "--out", "x", "--out", "y"}, "--out: At Most 1 required but received 2"},
      {{"run", "--fast", "a.dat"}, "The following argument was not expected: --fast"},
      {{"run", "a.dat", "--threads"}, "--threads: 1 required N:INT in [1 - 64] missing"},
      {{"run", "a.dat", "--threads", "0"}, "--threads: Value 0 not in range 1 to 64"},
      {{"run", "a.dat", "--threads=65"}, "--threads: Value 65 not in range 1 to 64"},
      {{"run", "a.dat", "--threads", "two"}, "--threads: Value two not in range 1 to 64"},
      {{"run", "a.dat", "--threads=-1"}, "--threads: Value -1 not in range 1 to 64"},
      {{"run", "a.dat", "--threads", "1", "--threads", "2"},
       "--threads: At Most 1 required but received 2"},
      {{"plot"}, "RUN_DIR is required"},
      {{"plot", "a", "b"}, "The following argument was not expected: b"},
      {{"--version", "extra"}, "unknown command \"extra\""},
      {{"--version", "run", "a.dat"}, "--version takes no command"},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const Outcome o = Korva(c.args, dir.Path());
    EXPECT_EQ(o.exit_code, 2);
    EXPECT_EQ(o.err,
              "korva: " + c.problem + "\nRun 'korva --help' for the commands and their options.\n");
    EXPECT_EQ(o.out, "");
  }
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(KorvaCli, RunsTheExampleIntoAFolderNextToTheInput) {
  TempFolder dir;
  fs::copy_file(kExample, dir.Path() / "single-pile.dat");
  const std::string input_text = ReadWholeFile(dir / "single-pile.dat");
  const Outcome o = Korva({"run", "single-pile.dat"}, dir.Path());
  EXPECT_EQ(o.exit_code, 0) << o.err;

  const fs::path out = dir.Path() / "single-pile-out";
  EXPECT_EQ(ReadWholeFile((out / "Names.dat").string()),
            NamesFileText((dir.Path() / "single-pile.dat").string(), "single-pile"));
  const std::string report = ReadWholeFile((out / "single-pile.out").string());
  EXPECT_TRUE(Has(report, "  KORVA for Windows, Version 0.1.0   \n")) << report;
  EXPECT_TRUE(Has(report, "     Path to file locations      : " + dir.Path().string() + "/\n"))
      << report;
  EXPECT_TRUE(Has(report, "     Name of input data file     : single-pile.dat\n")) << report;
  // The last progress message, read from the progress file as a host reads it and said in
  // words (on a line of its own: the standard error stream is not a terminal here), and the
  // banner.
  EXPECT_TRUE(Has(o.err, "korva: load case 1 of 1: finished\n")) << o.err;
  EXPECT_TRUE(Has(o.err, "  KORVA for Windows, Version 0.1.0")) << o.err;
  EXPECT_TRUE(Has(o.out, "korva: status 0: the run reached its end\n")) << o.out;
  EXPECT_TRUE(Has(o.out, "Files of the run in " + out.string() + ":\n")) << o.out;
  for (const char* name : {"single-pile.out", "single-pile.sum", "single-pile.run"}) {
    EXPECT_TRUE(Has(o.out, std::string("  ") + name)) << o.out;
    EXPECT_TRUE(fs::exists(out / name)) << name;
  }
  EXPECT_EQ(ReadWholeFile(dir / "single-pile.dat"), input_text);

  // Again, into a chosen folder given before the input.
  const Outcome again = Korva({"run", "--out=results/pier", "single-pile.dat"}, dir.Path());
  EXPECT_EQ(again.exit_code, 0) << again.err;
  EXPECT_TRUE(fs::exists(dir.Path() / "results/pier/single-pile.out"));
  EXPECT_EQ(ReadWholeFile(dir / "single-pile.dat"), input_text);

  // On two threads, the same report.
  const Outcome two =
      Korva({"run", "single-pile.dat", "--threads", "2", "--out", "two"}, dir.Path());
  EXPECT_EQ(two.exit_code, 0) << two.err;
  const auto without_date = [](std::string text) {
    const size_t at = text.find("Date:");
    return at == std::string::npos ? text : text.erase(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(without_date(ReadWholeFile((dir.Path() / "two/single-pile.out").string())),
            without_date(report));
}

TEST(KorvaCli, EveryExampleRunsAndItsReportEchoesTheInput) {
  // Every input file of examples/ (new ones included) through the program as a user runs it:
  // the report restates the input table by table, the generated axial curves also go to the
  // plot output file, and the runtime file ends with the completion line.
  const fs::path examples = fs::path(KORVA_SOURCE_DIR) / "examples";
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".dat") continue;
    ++count;
    const std::string file = entry.path().filename().string();
    const std::string stem = entry.path().stem().string();
    SCOPED_TRACE(file);
    TempFolder dir;
    fs::copy_file(entry.path(), dir.Path() / file);
    const std::string input_text = ReadWholeFile(dir / file);
    const Outcome o = Korva({"run", file}, dir.Path());
    EXPECT_EQ(o.exit_code, 0) << o.err;
    EXPECT_TRUE(Has(o.out, "korva: status 0: the run reached its end\n")) << o.out;

    const fs::path out = dir.Path() / (stem + "-out");
    const std::string report = ReadWholeFile((out / (stem + ".out")).string());
    // The report shows the title in its 80 columns, so an example's title must fit in them.
    std::string title = input_text.substr(0, input_text.find('\n'));
    EXPECT_LE(title.size(), 80u) << "the title is cut in the report: " << title;
    title.resize(80, ' ');
    size_t at = 0;
    for (const std::string& part :
         {std::string("\n                *****     INPUT INFORMATION     *****\n"),
          "\n     " + title + "\n",
          std::string("\n     * TABLE C *  LOAD AND CONTROL PARAMETERS\n"),
          std::string("\n     * TABLE D *   ARRANGEMENT OF PILE GROUPS\n"),
          std::string("\n     * TABLE E *   PILE GEOMETRY AND PROPERTIES \n"),
          std::string("\n     * TABLE F *   SOIL DATA\n"),
          std::string("\n     * TABLE H *   AXIAL LOAD VS SETTLEMENT \n")}) {
      const size_t found = report.find(part, at);
      ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part;
      at = found + part.size();
    }
    EXPECT_FALSE(Has(report, "FATAL")) << report;
    EXPECT_TRUE(
        Has(ReadWholeFile((out / (stem + ".plt")).string()), "     * LOAD-SETTLEMENT CURVES *\n"));
    const std::string runtime = ReadWholeFile((out / (stem + ".run")).string());
    const std::string completion = "\n     ANALYSIS COMPLETED\n";
    EXPECT_EQ(runtime.substr(runtime.size() - std::min(runtime.size(), completion.size())),
              completion);
    EXPECT_EQ(ReadWholeFile(dir / file), input_text);
  }
  EXPECT_GE(count, 4);
}

// A flexible cap's plate files are named by the engine after the output report; the host lists
// them with the run's other files, and not when they are left from an earlier run.
TEST(KorvaCli, ListsThePlateFilesOfAFlexibleCap) {
  TempFolder dir;
  const std::string input = dir / "flexible-cap.dat";
  fs::copy_file(std::string(KORVA_SOURCE_DIR) + "/examples/flexible-cap.dat", input);
  const Outcome o = Korva({"run", "flexible-cap.dat", "--out", "job"}, dir.Path());
  ASSERT_EQ(o.exit_code, 0) << o.err;
  const char* const plate_files[][2] = {{"flexible-cap.plate.dat", "plate model (numeric)"},
                                        {"flexible-cap.plate.key", "plate model (keywords)"},
                                        {"flexible-cap.plate.out", "plate report"},
                                        {"flexible-cap.plate.stp", "plate step results"},
                                        {"flexible-cap.plate.log", "plate iteration log"},
                                        {"ravuv.dat", "plate run list"}};
  for (const auto& [name, role] : plate_files) {
    std::string line = std::string("  ") + name;
    line.resize(31, ' ');
    EXPECT_TRUE(Has(o.out, line + role + "\n")) << o.out;
    EXPECT_TRUE(fs::exists(dir.Path() / "job" / name)) << name;
  }

  // A rigid cap of the same name in the same folder leaves the plate files as they were: they
  // are not this run's.
  for (const auto& [name, role] : plate_files) {
    fs::last_write_time(dir.Path() / "job" / name,
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  fs::remove(input);
  fs::copy_file(kExample, input);
  const Outcome rigid = Korva({"run", "flexible-cap.dat", "--out", "job"}, dir.Path());
  ASSERT_EQ(rigid.exit_code, 0) << rigid.err;
  EXPECT_TRUE(Has(rigid.out, "  flexible-cap.out")) << rigid.out;
  EXPECT_FALSE(Has(rigid.out, "plate")) << rigid.out;
}

TEST(KorvaCli, PilesOnOneSpotWithComputedReductionFactorsStopTheRun) {
  // The battered example with pile 4 moved onto the head of pile 2 (an A-frame): the spacing
  // rules cannot reduce piles that stand on one spot, and the run says so.
  TempFolder dir;
  std::string input = ReadWholeFile(std::string(KORVA_SOURCE_DIR) + "/examples/battered-group.dat");
  const std::string pile4 = "0.0 0.9 0.9 0.0 80.5377 0.0\n";
  ASSERT_TRUE(Has(input, pile4));
  input.replace(input.find(pile4), pile4.size(), "0.0 0.9 -0.9 0.0 -80.5377 0.0\n");
  WriteWholeFile(dir / "aframe.dat", input);
  const Outcome o = Korva({"run", "aframe.dat"}, dir.Path());
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_TRUE(Has(o.err,
                  "korva: the run stopped with status 132: computed group reduction factors: "
                  "two piles stand on one spot\n"))
      << o.err;
  const std::string report = ReadWholeFile(dir / "aframe-out/aframe.out");
  // The message names both pile groups, the position they share and the lines that give it.
  EXPECT_TRUE(Has(report,
                  "aframe.dat, line 53: the group reduction factors cannot be computed: "
                  "pile groups 2 and 4 stand on one spot (the same CorY 0.9 and CorZ "
                  "-0.9, lines 47 and 53)"))
      << report;
  EXPECT_FALSE(Has(ReadWholeFile(dir / "aframe-out/aframe.run"), "ANALYSIS COMPLETED"));
  EXPECT_EQ(ReadWholeFile(dir / "aframe.dat"), input);
}

TEST(KorvaCli, RefusesToRunWhereTheInputWouldBeOverwritten) {
  TempFolder dir;
  fs::create_directory(dir.Path() / "job");
  // An input named like one of the host's own files in the output folder.
  for (const std::string name : {"Names.dat", "pier.out", "pier.progress"}) {
    SCOPED_TRACE(name);
    const std::string input = dir / ("job/" + name);
    WriteWholeFile(input, "TITLE\n");
    const Outcome o = Korva({"run", input, "--out", "job"}, dir.Path());
    EXPECT_EQ(o.exit_code, 1);
    EXPECT_TRUE(Has(o.err, "would be overwritten")) << o.err;
    EXPECT_EQ(ReadWholeFile(input), "TITLE\n");
    fs::remove(input);
  }
}

// The host reads back the analysis status file; a run file that leads to a device must not make
// it read without end.
TEST(KorvaCli, AStatusFileLinkedToADeviceIsNotReadBack) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero on this system";
  TempFolder dir;
  fs::copy_file(kExample, dir.Path() / "pier.dat");
  fs::create_directory(dir.Path() / "pier-out");
  fs::create_symlink("/dev/zero", dir.Path() / "pier-out/pier.status");
  const Outcome o = Korva({"run", "pier.dat"}, dir.Path());
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_TRUE(Has(o.out, "korva: status 0: the run reached its end\n")) << o.out;
  EXPECT_TRUE(Has(o.err,
                  "pier.status cannot be read back (it is a character device, not a regular "
                  "file); the outcomes of the analyses are not listed\n"))
      << o.err;
}

// A FIFO or a device left under the name of the file-name list in the output folder: korva
// says so and stops, rather than wait for a reader that never comes.
TEST(KorvaCli, AFifoOrDeviceInPlaceOfNamesDatIsRefusedAtOnce) {
  TempFolder dir;
  fs::copy_file(kExample, dir.Path() / "pier.dat");
  fs::create_directory(dir.Path() / "pier-out");
  const fs::path names = dir.Path() / "pier-out/Names.dat";
  ASSERT_EQ(::mkfifo(names.c_str(), 0600), 0);
  // `timeout` ends a korva that would wait (exit 124).
  const Outcome fifo = Korva({"run", "pier.dat", "--quiet"}, dir.Path(), "timeout 60");
  EXPECT_EQ(fifo.exit_code, 1) << fifo.err;
  EXPECT_TRUE(Has(fifo.err, "korva: the file-name list " + names.string() + " cannot be written"))
      << fifo.err;
  EXPECT_FALSE(fs::exists(dir.Path() / "pier-out/pier.out"));
  if (fs::exists("/dev/full")) {
    fs::remove(names);
    fs::create_symlink("/dev/full", names);
    const Outcome full = Korva({"run", "pier.dat", "--quiet"}, dir.Path(), "timeout 60");
    EXPECT_EQ(full.exit_code, 1) << full.err;
    EXPECT_TRUE(Has(full.err, "korva: the file-name list " + names.string())) << full.err;
  }
}

TEST(KorvaCli, RefusesRunFilesThatWouldBeWrittenOverEachOther) {
  // The plot output file is a link to the report, which is not there yet: both would be written
  // to one file.
  TempFolder dir;
  fs::copy_file(kExample, dir.Path() / "pier.dat");
  fs::create_directory(dir.Path() / "pier-out");
  fs::create_symlink("pier.out", dir.Path() / "pier-out/pier.plt");
  const Outcome o = Korva({"run", "pier.dat"}, dir.Path());
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_TRUE(Has(o.err,
                  "the plot output file \"pier.plt\" is the same file as the output "
                  "report \"pier.out\" (line 6)"))
      << o.err;
  EXPECT_TRUE(Has(o.err, "korva: the run stopped with status 107")) << o.err;
  EXPECT_FALSE(fs::exists(dir.Path() / "pier-out/pier.out"));
}

TEST(KorvaCli, RefusesAKernelInterfaceFileAsInput) {
  // /proc files claim to be regular; some would block the run (/proc/kmsg).
  if (!fs::exists("/proc/self/status")) GTEST_SKIP() << "no /proc on this system";
  TempFolder dir;
  const Outcome o = Korva({"run", "/proc/self/status", "--out", "out"}, dir.Path());
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_TRUE(Has(o.err, "it is a file of the kernel's /proc or /sys interface")) << o.err;
  EXPECT_TRUE(Has(o.err, "korva: the run stopped with status 105")) << o.err;
}

TEST(KorvaCli, RefusesAnInputPathThatNamesDatCannotCarry) {
  // The engine takes trailing blanks and tabs of a path line as no part of the path, so it would
  // read another file.
  TempFolder dir;
  for (const std::string name : {"pier.dat ", "pier.dat\t"}) {
    SCOPED_TRACE(name);
    fs::copy_file(kExample, dir.Path() / name);
    const Outcome o = Korva({"run", name, "--out", "out"}, dir.Path());
    EXPECT_EQ(o.exit_code, 1);
    EXPECT_TRUE(Has(o.err, "ends with a blank or a tab; Names.dat cannot carry it")) << o.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "out/Names.dat"));
  }
}

TEST(KorvaCli, FailedRunGivesTheStatusAndAOneLineReason) {
  TempFolder dir;
  const Outcome missing = Korva({"run", "nothing.dat"}, dir.Path());
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "korva: the input data file nothing.dat does not exist\n");
  EXPECT_FALSE(fs::exists(dir.Path() / "nothing-out"));

  // A folder where the output report should be: the engine cannot open it.
  fs::copy_file(kExample, dir.Path() / "pier.dat");
  fs::create_directories(dir.Path() / "pier-out/pier.out");
  const Outcome o = Korva({"run", "pier.dat"}, dir.Path());
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_TRUE(Has(o.err,
                  "the output report \"pier.out\" (line 6 of Names.dat) cannot be opened "
                  "for writing"))
      << o.err;
  EXPECT_TRUE(Has(o.err,
                  "korva: the run stopped with status 104: an output file cannot be "
                  "opened for writing\n"))
      << o.err;
  EXPECT_TRUE(Has(o.out, "korva: status 104")) << o.out;
}

}  // namespace
}  // namespace korva::cli
