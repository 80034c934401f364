/*
 * Exercises the run entry point Rovida8 end to end in a temporary folder that holds a real input
 * data file and a Names.dat naming it and twelve output paths. RunFolder builds that folder, and
 * tests edit its lines and call WriteNames before Execute. Expected report, summary and runtime
 * openings are built from blank counts and the fixed clock dates, and are compared only as
 * prefixes because later steps append to them. Other tests cover refused interface values,
 * failures before and during start-up, writes to a full device, and how ThreadsOfRun chooses a
 * thread count from the options, an environment variable and the core count.
 */
#include "run/entry_point.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "run_test_support.h"

namespace korva::run {
namespace {

namespace fs = std::filesystem;
using korva::testing::ReadWholeFile;
using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

// A real input data file, so that the run goes on through whatever the later steps do.
const std::string kInputText =
    ReadWholeFile(std::string(KORVA_SOURCE_DIR) + "/examples/single-pile.dat");

// A fixed clock makes the date line predictable: this one yields kFirstDate, with day, hour,
// minute and second zero-padded to two digits.
RunDate FixedClock() { return {2024, 3, 7, 14, 5, 9}; }
// A second, distinct date, so a test can tell which of two runs last wrote a file.
RunDate LaterClock() { return {2025, 11, 30, 8, 0, 59}; }

// The run files named on lines 6 to 17, relative to the test folder.
const char* const kOutputNames[] = {"pier.out",  "pier.sum",  "pier.plt",   "pier.run",
                                    "pier.sts",  "pier.res",  "pier.prg",   "pier.tz",
                                    "pier.cap1", "pier.cap2", "pier.piles", "pier.warn"};

// A test folder with an input data file and a Names.dat naming files in it.
struct RunFolder {
  // Judged from its uses here, operator/ on TempFolder gives a std::string path and Path() gives a
  // filesystem path.
  TempFolder dir;
  // Entry i holds Names.dat line i+1: the version, two host strings, the reserved integer, the
  // input path, then the twelve outputs in kOutputNames order.
  std::vector<std::string> lines;

  RunFolder() {
    WriteWholeFile(dir / "pier.dat", kInputText);
    lines = {"0.1.0", "host", "host", "0", dir / "pier.dat"};
    for (const char* name : kOutputNames) lines.push_back(dir / name);
    // Written at once, so an unchanged RunFolder can run without further setup.
    WriteNames();
  }
  // Rebuilds the whole file from lines with LF endings; an edit to lines has no effect on the run
  // until this is called.
  void WriteNames() const {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    WriteWholeFile(Names(), text);
  }
  std::string Names() const { return dir / "Names.dat"; }
  std::string File(const std::string& name) const { return ReadWholeFile(dir / name); }
  bool Exists(const std::string& name) const { return fs::exists(dir.Path() / name); }
  // 13 is the interface value Rovida8 accepts; any other value returns kStatusWrongInterface. The
  // Names.dat path is passed explicitly, so the current directory does not matter.
  int32_t Execute(RunDate (*clock)() = FixedClock) const {
    return Rovida8(13, RunOptions{Names(), clock});
  }
};

std::string Blanks(int n) { return std::string(n, ' '); }

// The summary file opens with exactly this block: a rule of 73 dashes indented 5, the title
// indented 26, the same rule, a blank line, then the date line indented 15.
std::string ExpectedDateBlock(const std::string& date_line) {
  const std::string dashes = Blanks(5) + std::string(73, '-') + "\n";
  return dashes + Blanks(26) + "Time and Date of Analysis\n" + dashes + "\n" + Blanks(15) +
         date_line + "\n";
}

// The banner sits between two rules of 73 '=' indented 5. The folder is printed once, with a
// trailing slash, and the five files follow by bare name only; the date block comes last.
std::string ExpectedReport(const RunFolder& f, const std::string& date_line) {
  const std::string equals = Blanks(5) + std::string(73, '=') + "\n";
  return equals + "\n" + Blanks(20) + "  KORVA for Windows, Version 0.1.0   \n\n" + Blanks(20) +
         "   Analysis of A Group of Piles \n" + Blanks(20) +
         "Subjected to Axial and Lateral Loading \n\n" + equals + "\n\n" +
         "     Path to file locations      : " + f.dir.Path().string() + "/\n" +
         "     Name of input data file     : pier.dat\n" +
         "     Name of output file         : pier.out\n" +
         "     Name of output summary file : pier.sum\n" +
         "     Name of plot output file    : pier.plt\n" +
         "     Name of runtime file        : pier.run\n\n\n" + ExpectedDateBlock(date_line);
}

const std::string kFirstDate = "Date:  March 07, 2024     Time:  14:05:09";
// Shows the padding on a later date: the month name is spelled out in full and the hour 8 is
// printed as "08".
const std::string kLaterDate = "Date:  November 30, 2025     Time:  08:00:59";

// Whether `text` starts with `head` (later steps of the run append to the files).
::testing::AssertionResult StartsWith(const std::string& text, const std::string& head) {
  // compare(0, n, head) also handles a text shorter than head by returning nonzero. On failure,
  // 200 extra characters of text are printed to show where it departs from head.
  if (text.compare(0, head.size(), head) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected to start with:\n"
                                       << head << "\nfound:\n"
                                       << text.substr(0, head.size() + 200);
}

TEST(Rovida8, RunWritesItsOpeningToEveryFileAndLeavesTheInputAlone) {
  RunFolder f;
  korva::testing::StandardErrorCapture capture;
  EXPECT_EQ(f.Execute(), kStatusOk);
  // Take returns everything written to the standard error stream since the capture began.
  const std::string standard_error = capture.Take();

  EXPECT_TRUE(StartsWith(f.File("pier.out"), ExpectedReport(f, kFirstDate)));
  EXPECT_TRUE(StartsWith(f.File("pier.sum"), ExpectedDateBlock(kFirstDate)));
  // The runtime file starts with a newline and the banner indented 10, with no rules around it.
  EXPECT_TRUE(StartsWith(f.File("pier.run"),
                         "\n" + Blanks(10) + "  KORVA for Windows, Version 0.1.0   \n\n"));
  // The standard error stream gets the banner too, after an '=' rule.
  EXPECT_TRUE(StartsWith(standard_error, Blanks(5) + std::string(73, '=') + "\n\n" + Blanks(20) +
                                             "  KORVA for Windows, Version 0.1.0   \n\n"));
  // The progress file holds one message: the start, or a later one of the analysis.
  EXPECT_NE(f.File("pier.prg").find("- ANALYSIS"), std::string::npos);
  // These files only have to exist; what goes in them depends on the later analysis steps.
  for (const char* name : {"pier.plt", "pier.sts", "pier.res", "pier.tz"}) {
    EXPECT_TRUE(f.Exists(name)) << name;
  }
  // The run must read the input without changing it.
  EXPECT_EQ(f.File("pier.dat"), kInputText);
}

TEST(Rovida8, SecondRunWithTheSameNamesLeavesOnlyItsOwnOutput) {
  RunFolder f;
  korva::testing::StandardErrorCapture capture;
  // What one run alone writes.
  ASSERT_EQ(f.Execute(LaterClock), kStatusOk);
  std::vector<std::string> alone;
  // A file the run does not create is recorded as empty, so the comparison below still holds for
  // it.
  for (const char* name : kOutputNames) alone.push_back(f.Exists(name) ? f.File(name) : "");

  // Older, longer content in every file, then two runs.
  for (const char* name : kOutputNames) WriteWholeFile(f.dir / name, std::string(200000, '#'));
  EXPECT_EQ(f.Execute(FixedClock), kStatusOk);
  // The FixedClock run goes first, so matching the baseline shows that the later run replaced its
  // content rather than appending to it.
  EXPECT_EQ(f.Execute(LaterClock), kStatusOk);
  capture.Take();
  for (size_t i = 0; i < 8; ++i) {  // the files of lines 6 to 13
    EXPECT_EQ(f.File(kOutputNames[i]), alone[i]) << kOutputNames[i];
  }
  // The report carries the date of the last run, not of the first.
  EXPECT_TRUE(StartsWith(f.File("pier.out"), ExpectedReport(f, kLaterDate)));
  EXPECT_EQ(f.File("pier.dat"), kInputText);
}

TEST(Rovida8, WrongInterfaceValueTouchesNoFile) {
  RunFolder f;
  WriteWholeFile(f.dir / "pier.out", "earlier report\n");
  const auto before = fs::last_write_time(f.dir.Path() / "pier.out");
  // With the folder as the current directory, a run that went ahead anyway would find Names.dat
  // there and write its files.
  korva::testing::InDirectory in(f.dir.Path());
  // Values on both sides of 13, zero and a negative value are all refused before any file is
  // opened.
  for (int32_t value : {12, 14, 0, -13}) {
    EXPECT_EQ(Rovida8(value), kStatusWrongInterface) << value;
  }
  EXPECT_EQ(f.File("pier.out"), "earlier report\n");
  // The timestamp catches a rewrite that left the same content behind.
  EXPECT_EQ(fs::last_write_time(f.dir.Path() / "pier.out"), before);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(f.dir.Path())) ++files;
  EXPECT_EQ(files, 3);  // Names.dat, pier.dat, pier.out
}

TEST(Rovida8, ReadsNamesFromTheCurrentDirectoryWithTheLocalDate) {
  RunFolder f;
  korva::testing::InDirectory in(f.dir.Path());
  korva::testing::StandardErrorCapture capture;
  // With no options, Rovida8 reads Names.dat from the current directory and takes the date from
  // the local clock.
  EXPECT_EQ(Rovida8(13), kStatusOk);
  capture.Take();
  const std::string summary = f.File("pier.sum");
  // The actual date is unknown, so only the shape of the line is checked, with its 15 leading
  // blanks and the 5 blanks before "Time".
  const std::regex date_line(
      " {15}Date:  (January|February|March|April|May|June|July|August|September|October|"
      "November|December) [0-3][0-9], [0-9]{4} {5}Time:  [0-2][0-9]:[0-5][0-9]:[0-6][0-9]\n");
  EXPECT_TRUE(std::regex_search(summary, date_line)) << summary;
}

// Failures before the analysis: the status, the message on the standard error stream, and
// which files exist afterwards.
TEST(Rovida8, FailuresToStartAreReportedAndDestroyNothing) {
  // Each case changes a fresh RunFolder, then states the expected status, a part of the expected
  // message, and whether the report and summary exist afterwards.
  struct Case {
    const char* name;
    void (*prepare)(RunFolder&);
    int32_t status;
    std::string message;  // expected on the standard error stream
    bool outputs_created;
  };
  const Case cases[] = {
      {"missing Names.dat", [](RunFolder& f) { fs::remove(f.Names()); }, kStatusNamesFileUnreadable,
       "Names.dat: the file-name list cannot be read", false},
      {"short Names.dat",
       [](RunFolder& f) {
         f.lines.resize(10);
         f.WriteNames();
       },
       kStatusNamesFileMalformed, "line 11 (the path of the results data file) is missing", false},
      {"line 4 not an integer",
       [](RunFolder& f) {
         f.lines[3] = "none";
         f.WriteNames();
       },
       kStatusNamesFileMalformed, "line 4", false},
      {"summary file is the input",
       [](RunFolder& f) {
         f.lines[6] = f.lines[4];
         f.WriteNames();
       },
       kStatusNamesFileOverwritesInput, "line 7: the output summary file", false},
      {"summary file is the report",
       [](RunFolder& f) {
         f.lines[6] = f.lines[5];
         f.WriteNames();
       },
       kStatusNamesFileSharedOutput, "pier.out\" is the same file as the output report", false},
      {"missing input", [](RunFolder& f) { fs::remove(f.dir.Path() / "pier.dat"); },
       kStatusInputUnreadable, "the input data file", false},
      {"input is a folder",
       [](RunFolder& f) {
         fs::remove(f.dir.Path() / "pier.dat");
         fs::create_directory(f.dir.Path() / "pier.dat");
       },
       kStatusInputUnreadable, "cannot be read", false},
      {"runtime file in a missing folder",
       [](RunFolder& f) {
         f.lines[8] = f.dir / "no/such/folder/pier.run";
         f.WriteNames();
       },
       kStatusRunFileUnwritable, "the runtime file", true},
      // A link whose target is not there yet leads to the file it will create.
      {"plot file a link to the report that is not there yet",
       [](RunFolder& f) { fs::create_symlink("pier.out", f.dir.Path() / "pier.plt"); },
       kStatusNamesFileSharedOutput, "the plot output file", false},
      {"report is Names.dat",
       [](RunFolder& f) {
         f.lines[5] = f.Names();
         f.WriteNames();
       },
       kStatusNamesFileOverwritesInput, "is the file-name list", false},
      // Nothing the run reads may block it or fill its memory.
      {"input is a FIFO",
       [](RunFolder& f) {
         // Reading a FIFO with no writer would block the run, so it has to be refused by its kind
         // before any attempt to read it.
         fs::remove(f.dir.Path() / "pier.dat");
         ::mkfifo((f.dir / "pier.dat").c_str(), 0600);
       },
       kStatusInputUnreadable, "cannot be read: it is a FIFO, not a regular file", false},
      {"Names.dat is a FIFO",
       [](RunFolder& f) {
         fs::remove(f.Names());
         ::mkfifo(f.Names().c_str(), 0600);
       },
       kStatusNamesFileUnreadable, "cannot be read: it is a FIFO", false},
      {"input is a kernel interface file",
       [](RunFolder& f) {
         // /proc/self/status is a kernel file, refused by where it lives rather than by its
         // content.
         f.lines[4] = "/proc/self/status";
         f.WriteNames();
       },
       kStatusInputUnreadable, "it is a file of the kernel's /proc or /sys interface", false},
      {"input beyond 64 MiB",
       [](RunFolder& f) { fs::resize_file(f.dir.Path() / "pier.dat", (64 << 20) + 1); },
       kStatusInputUnreadable, "it is larger than 67108864 bytes", false},
      {"runtime file a FIFO that no one reads",
       [](RunFolder& f) { ::mkfifo((f.dir / "pier.run").c_str(), 0600); }, kStatusRunFileUnwritable,
       "the runtime file", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunFolder f;
    c.prepare(f);
    // Checked after prepare, because some cases remove the input or replace it with a folder or
    // FIFO.
    const bool input_there = fs::is_regular_file(f.dir.Path() / "pier.dat");
    const std::string input_before = input_there ? f.File("pier.dat") : "";
    korva::testing::StandardErrorCapture capture;
    EXPECT_EQ(f.Execute(), c.status);
    const std::string standard_error = capture.Take();
    // Every start failure prints this fatal-error heading, whatever the cause.
    EXPECT_NE(standard_error.find("**** FATAL ERROR ****"), std::string::npos) << standard_error;
    EXPECT_NE(standard_error.find(c.message), std::string::npos) << standard_error;
    EXPECT_EQ(f.Exists("pier.out"), c.outputs_created);
    EXPECT_EQ(f.Exists("pier.sum"), c.outputs_created);
    // No case creates the progress file: every one of these failures happens before it would be
    // written.
    EXPECT_FALSE(f.Exists("pier.prg"));
    if (input_there) {
      EXPECT_EQ(f.File("pier.dat"), input_before);
    }
  }
}

TEST(Rovida8, RunFileThatCannotBeOpenedIsReportedInTheFilesAlreadyOpen) {
  RunFolder f;
  f.lines[9] = f.dir / "missing/pier.sts";  // analysis status file, after report and runtime
  f.WriteNames();
  korva::testing::StandardErrorCapture capture;
  EXPECT_EQ(f.Execute(), kStatusRunFileUnwritable);
  capture.Take();
  // The message names both the bad path and the Names.dat line that gave it.
  const std::string message = "the analysis status file \"" + f.lines[9] + "\" (line 10 of " +
                              f.Names() + ") cannot be opened for writing";
  for (const char* name : {"pier.out", "pier.run"}) {
    SCOPED_TRACE(name);
    const std::string text = f.File(name);
    // rfind(x, 0) == 0 checks that the text starts with x, so the fatal-error block comes before
    // any opening text in these files.
    EXPECT_EQ(text.rfind("\n     **** FATAL ERROR ****\n     " + message, 0), 0u) << text;
  }
  EXPECT_FALSE(f.Exists("pier.res"));
}

TEST(Rovida8, ProgressFileInAMissingFolderDoesNotStopTheRun) {
  RunFolder f;
  f.lines[11] = f.dir / "no/such/folder/pier.prg";
  f.WriteNames();
  korva::testing::StandardErrorCapture capture;
  EXPECT_EQ(f.Execute(), kStatusOk);
  capture.Take();
  EXPECT_TRUE(StartsWith(f.File("pier.out"), ExpectedReport(f, kFirstDate)));
  EXPECT_TRUE(StartsWith(f.File("pier.sum"), ExpectedDateBlock(kFirstDate)));
  // The run does not create missing folders to open the progress file.
  EXPECT_FALSE(fs::exists(f.dir.Path() / "no"));
}

TEST(Rovida8, ReportThatDoesNotReachTheDiskIsAFailureNotASuccess) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  RunFolder f;
  // /dev/full accepts the open, but every write to it fails, so only a check of the write itself
  // can catch this.
  f.lines[5] = "/dev/full";  // the output report: every write fails with a full disk
  f.WriteNames();
  korva::testing::StandardErrorCapture capture;
  // A failed write ends the run with its own status instead of kStatusOk.
  EXPECT_EQ(f.Execute(), kStatusRunFileWriteFailed);
  const std::string standard_error = capture.Take();
  EXPECT_NE(standard_error.find("the output report \"/dev/full\" was not written completely"),
            std::string::npos)
      << standard_error;
}

// Sets an environment variable for the life of the object (and restores it).
class Environment {
 public:
  // The old value is saved before the change so the destructor can put it back; a nullptr value
  // unsets the variable.
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  // An empty old_ is read as "was not set", so the variable is unset again.
  ~Environment() {
    if (old_.empty()) {
      ::unsetenv(name_);
    } else {
      ::setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  // Holds the caller's pointer, so the name must outlive the object; kThreadsVariable, used below,
  // does.
  const char* name_;
  std::string old_;
};

TEST(ThreadsOfRun, TheHostsNumberElseKorvaThreadsElseTheCores) {
  // hardware_concurrency may return 0, so the result is raised to at least 1 and kept at or below
  // kMaxThreads.
  const int32_t cores = std::max<int32_t>(
      1, std::min<int32_t>(static_cast<int32_t>(std::thread::hardware_concurrency()), kMaxThreads));
  struct Case {
    int32_t option;
    const char* variable;  // nullptr: not set
    int32_t threads;
    // Whether ThreadsOfRun puts an explanation in note.
    bool note;
  } cases[] = {
      {3, "7", 3, false},  // the host's own setting comes first
      {500, nullptr, kMaxThreads, false},
      {0, nullptr, cores, false},  // nothing set: one thread per core
      {0, "", cores, false},
      {0, "5", 5, false},
      {0, " 2 ", 2, false},
      {0, "1000", kMaxThreads, false},
      {0, "0", cores, true},  // not a number of threads: said, and the cores are used
      {0, "-4", cores, true},
      {0, "two", cores, true},
      {0, "3x", cores, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable == nullptr ? "(unset)" : c.variable);
    // Each case sets or clears the variable only for its own scope.
    const Environment env(kThreadsVariable, c.variable);
    RunOptions options;
    options.threads = c.option;
    std::string note;
    // A nonzero options.threads wins, clamped to kMaxThreads; otherwise a valid positive variable
    // is used, blanks around it allowed and clamped the same way; otherwise the cores are used.
    EXPECT_EQ(ThreadsOfRun(options, note), c.threads);
    EXPECT_EQ(!note.empty(), c.note) << note;
    if (c.note) {
      // The note quotes the rejected value, so "3x" appears as KORVA_THREADS="3x.
      EXPECT_NE(note.find(std::string("KORVA_THREADS=\"") + c.variable), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace korva::run
