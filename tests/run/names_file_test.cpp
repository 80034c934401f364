#include "run/names_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "run_test_support.h"
#include "text/input_error.h"

namespace korva::run {
namespace {

using korva::testing::TempFolder;
using korva::testing::WriteWholeFile;

// The 17 lines of a file-name list, input first among the paths.
std::vector<std::string> NamesLines(const std::string& input = "/jobs/pier.dat") {
  return {"0.1.0",       "host text",    "more host text", "0",
          input,         "/o/pier.out",  "/o/pier.sum",    "/o/pier.plt",
          "/o/pier.run", "/o/pier.sts",  "/o/pier.res",    "/o/pier.prg",
          "/o/pier.tz",  "/o/pier.cap1", "/o/pier.cap2",   "/o/pier.piles",
          "/o/pier.warn"};
}

// end goes after every line, the last one included, so the file ends with a line ending.
std::string Joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& l : lines) text += l + end;
  return text;
}

// The status and message of the InputError that reading `content` as Names.dat raises.
std::pair<int32_t, std::string> ReadFailure(const TempFolder& dir, const std::string& content) {
  const std::string path = dir / "Names.dat";
  WriteWholeFile(path, content);
  try {
    ReadNamesFile(path);
  } catch (const text::InputError& e) {
    return {e.Status(), e.what()};
  }
  return {0, ""};
}

TEST(ReadNamesFile, ReadsEveryLineWithLfOrCrLf) {
  TempFolder dir;
  std::vector<std::string> lines = NamesLines("/jobs/pier.dat   ");  // trailing blanks
  // The version keeps its first 8 characters: "2024.10 beta" becomes "2024.10 " with its blank.
  lines[0] = "2024.10 beta";                                         // version cut to 8
  // Blanks around the integer are skipped, so "  42  " reads as 42.
  lines[3] = "  42  ";
  // With CR LF endings the CR must not stay on the end of any value.
  for (const std::string end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end == "\n" ? "LF" : "CR LF");
    WriteWholeFile(dir / "Names.dat", Joined(lines, end));
    const RunFiles f = ReadNamesFile(dir / "Names.dat");
    EXPECT_EQ(f.version, "2024.10 ");
    EXPECT_EQ(f.reserved_2, "host text");
    EXPECT_EQ(f.reserved_3, "more host text");
    EXPECT_EQ(f.reserved_4, 42);
    EXPECT_EQ(f.input, "/jobs/pier.dat");
    EXPECT_EQ(f.output_report, "/o/pier.out");
    EXPECT_EQ(f.summary, "/o/pier.sum");
    EXPECT_EQ(f.plot, "/o/pier.plt");
    EXPECT_EQ(f.runtime, "/o/pier.run");
    EXPECT_EQ(f.analysis_status, "/o/pier.sts");
    EXPECT_EQ(f.results_data, "/o/pier.res");
    EXPECT_EQ(f.progress, "/o/pier.prg");
    EXPECT_EQ(f.load_transfer, "/o/pier.tz");
    EXPECT_EQ(f.cap_work_1, "/o/pier.cap1");
    EXPECT_EQ(f.cap_work_2, "/o/pier.cap2");
    EXPECT_EQ(f.pile_results_work, "/o/pier.piles");
    EXPECT_EQ(f.warnings_work, "/o/pier.warn");
  }
}

TEST(ReadNamesFile, TrailingTabsAreBlanksToo) {
  // A path cut at its blanks but not at its tabs would name another file than the host meant.
  TempFolder dir;
  std::vector<std::string> lines = NamesLines("/jobs/pier.dat\t");
  // Blanks and tabs mixed at the end are all removed.
  lines[5] = "/o/pier.out \t \t";
  lines[2] = "host text\t";
  WriteWholeFile(dir / "Names.dat", Joined(lines, "\r\n"));
  const RunFiles f = ReadNamesFile(dir / "Names.dat");
  EXPECT_EQ(f.input, "/jobs/pier.dat");
  EXPECT_EQ(f.output_report, "/o/pier.out");
  EXPECT_EQ(f.reserved_3, "host text");
}

TEST(ReadNamesFile, ShortVersionIsPaddedAndLeadingBlanksOfAPathAreKept) {
  TempFolder dir;
  std::vector<std::string> lines = NamesLines(" /jobs/pier.dat");
  // A version shorter than 8 characters is padded with blanks: "1.0" gets five of them.
  lines[0] = "1.0";
  WriteWholeFile(dir / "Names.dat", Joined(lines));
  const RunFiles f = ReadNamesFile(dir / "Names.dat");
  EXPECT_EQ(f.version, "1.0     ");
  // Only trailing blanks are removed; a leading blank stays part of the path.
  EXPECT_EQ(f.input, " /jobs/pier.dat");
}

TEST(ReadNamesFile, PathsUpTo255CharactersAreTakenLongerOnesRefused) {
  TempFolder dir;
  // 1 + 250 + 4 = 255 characters, exactly at the limit.
  const std::string longest = "/" + std::string(250, 'p') + ".dat";  // 255 characters
  ASSERT_EQ(longest.size(), 255u);
  WriteWholeFile(dir / "Names.dat", Joined(NamesLines(longest)));
  EXPECT_EQ(ReadNamesFile(dir / "Names.dat").input, longest);

  // Cut at 255 this path would name another file; the run must not read or write that one.
  std::vector<std::string> lines = NamesLines();
  // 1 + 252 + 4 = 257 characters, two over the limit.
  lines[6] = "/" + std::string(252, 'o') + ".sum";  // line 7, 257 characters
  const auto [status, message] = ReadFailure(dir, Joined(lines));
  EXPECT_EQ(status, kStatusNamesFileMalformed);
  EXPECT_NE(message.find("line 7"), std::string::npos) << message;
  EXPECT_NE(message.find("longer than 255"), std::string::npos) << message;
}

TEST(ReadNamesFile, APathWithANulCharacterIsRefused) {
  // Cut at the NUL, "/o/pier.out<NUL>x" would name /o/pier.out, which line 6 names already.
  TempFolder dir;
  std::vector<std::string> lines = NamesLines();
  // The length 13 keeps the NUL and the "x" after it; built from the literal alone, the string
  // would stop at the NUL.
  lines[6] = std::string("/o/pier.out\0x", 13);
  const auto [status, message] = ReadFailure(dir, Joined(lines));
  EXPECT_EQ(status, kStatusNamesFileMalformed);
  EXPECT_NE(message.find("line 7: the path of the output summary file holds a NUL character"),
            std::string::npos)
      << message;
}

TEST(ReadNamesFile, AShortListNamesTheMissingLine) {
  TempFolder dir;
  const std::vector<std::string> all = NamesLines();
  for (int count : {0, 3, 4, 9, 16}) {
    SCOPED_TRACE(count);
    const std::vector<std::string> lines(all.begin(), all.begin() + count);
    const auto [status, message] = ReadFailure(dir, Joined(lines));
    EXPECT_EQ(status, kStatusNamesFileMalformed);
    EXPECT_NE(message.find("Names.dat"), std::string::npos) << message;
    EXPECT_NE(message.find("line " + std::to_string(count + 1)), std::string::npos) << message;
  }
}

TEST(ReadNamesFile, LineFourMustHoldAnInteger) {
  TempFolder dir;
  // A blank line 4 must not let the integer be taken from the path on line 5.
  for (const std::string bad : {"abc", "2.5", "1e3", "", "   ", " \t "}) {
    SCOPED_TRACE("line 4: \"" + bad + "\"");
    std::vector<std::string> lines = NamesLines("17");
    lines[3] = bad;
    const auto [status, message] = ReadFailure(dir, Joined(lines));
    EXPECT_EQ(status, kStatusNamesFileMalformed);
    EXPECT_NE(message.find("line 4"), std::string::npos) << message;
    // A blank line is named as one, not as a file that ends early.
    if (bad.find_first_not_of(" \t") == std::string::npos) {
      EXPECT_NE(
          message.find("Names.dat, line 4: expected the reserved integer, found a blank line"),
          std::string::npos)
          << message;
    }
  }
  for (const auto& [text, value] : std::vector<std::pair<std::string, int32_t>>{
           {"0", 0}, {"  -3  ", -3}, {"+12", 12}, {"7, 8 host note", 7}}) {
    SCOPED_TRACE("line 4: \"" + text + "\"");
    std::vector<std::string> lines = NamesLines();
    lines[3] = text;
    WriteWholeFile(dir / "Names.dat", Joined(lines));
    EXPECT_EQ(ReadNamesFile(dir / "Names.dat").reserved_4, value);
  }
}

TEST(ReadNamesFile, BlankPathOfAFileOpenedAtTheStartIsRefused) {
  TempFolder dir;
  // The input (5), report (6), results data (11) and load transfer (13) lines must each hold a
  // path.
  for (int line : {5, 6, 11, 13}) {
    SCOPED_TRACE(line);
    std::vector<std::string> lines = NamesLines();
    lines[line - 1] = "   ";
    const auto [status, message] = ReadFailure(dir, Joined(lines));
    EXPECT_EQ(status, kStatusNamesFileMalformed);
    EXPECT_NE(message.find("line " + std::to_string(line)), std::string::npos) << message;
  }
  // The progress file may be left out: the host then sees no progress.
  std::vector<std::string> lines = NamesLines();
  lines[11] = "";
  WriteWholeFile(dir / "Names.dat", Joined(lines));
  EXPECT_EQ(ReadNamesFile(dir / "Names.dat").progress, "");
}

TEST(ReadNamesFile, MissingOrUnreadableListIsReported) {
  TempFolder dir;
  // A path that does not exist and a path that is a folder both give kStatusNamesFileUnreadable,
  // with the path in the message.
  for (const std::string& path : {dir / "Names.dat", dir.Path().string()}) {
    SCOPED_TRACE(path);
    try {
      ReadNamesFile(path);
      FAIL() << "no error";
    } catch (const text::InputError& e) {
      EXPECT_EQ(e.Status(), kStatusNamesFileUnreadable);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST(CheckInputNotOverwritten, RefusesAnyOutputThatIsTheInputFile) {
  TempFolder dir;
  std::filesystem::create_directory(dir.Path() / "sub");
  const std::string input = dir / "pier.dat";
  WriteWholeFile(input, "title\n");
  // A symbolic link and a hard link to the input are different names for the same file, so both
  // must be refused.
  std::filesystem::create_symlink(input, dir.Path() / "link.dat");
  ASSERT_EQ(::link(input.c_str(), (dir / "hard.dat").c_str()), 0);

  // Each spelling reaches the input: directly, through a "..", through a ".", through the symlink,
  // or through the hard link.
  const std::string refused[] = {input, dir / "sub/../pier.dat", dir / "./pier.dat",
                                 dir / "link.dat", dir / "hard.dat"};
  for (const std::string& output : refused) {
    // The first output line, the progress line and the last line are each tried with every
    // spelling.
    for (int line : {6, 12, 17}) {
      SCOPED_TRACE(output + " on line " + std::to_string(line));
      std::vector<std::string> lines = NamesLines(input);
      lines[line - 1] = output;
      WriteWholeFile(dir / "Names.dat", Joined(lines));
      const RunFiles files = ReadNamesFile(dir / "Names.dat");
      try {
        CheckInputNotOverwritten(files, "Names.dat");
        FAIL() << "not refused";
      } catch (const text::InputError& e) {
        EXPECT_EQ(e.Status(), kStatusNamesFileOverwritesInput);
        EXPECT_NE(std::string(e.what()).find("line " + std::to_string(line)), std::string::npos)
            << e.what();
      }
    }
  }
  // A relative spelling is resolved from the current directory.
  {
    korva::testing::InDirectory in(dir.Path() / "sub");
    RunFiles files;
    files.input = input;
    // Resolved from sub, "../pier.dat" is the input.
    files.plot = "../pier.dat";
    EXPECT_THROW(CheckInputNotOverwritten(files, "Names.dat"), text::InputError);
    // sub/pier.dat does not exist and is not the input, so it passes.
    files.plot = "pier.dat";  // sub/pier.dat: another file
    EXPECT_NO_THROW(CheckInputNotOverwritten(files, "Names.dat"));
  }
  WriteWholeFile(dir / "Names.dat", Joined(NamesLines(input)));
  // An unchanged list, with no output equal to the input, passes.
  EXPECT_NO_THROW(CheckInputNotOverwritten(ReadNamesFile(dir / "Names.dat"), "Names.dat"));
}

TEST(CheckInputNotOverwritten, RefusesTheFileNameListItselfAsAnOutput) {
  TempFolder dir;
  korva::testing::InDirectory in(dir.Path());
  WriteWholeFile(dir / "pier.dat", "title\n");
  // The relative target "Names.dat" resolves in dir, so the link leads to the list.
  std::filesystem::create_symlink("Names.dat", dir.Path() / "names-link");
  for (const std::string& output :
       {std::string("Names.dat"), dir / "Names.dat", std::string("./names-link")}) {
    for (int line : {6, 12, 16}) {
      SCOPED_TRACE(output + " on line " + std::to_string(line));
      std::vector<std::string> lines = NamesLines(dir / "pier.dat");
      lines[line - 1] = output;
      WriteWholeFile(dir / "Names.dat", Joined(lines));
      try {
        CheckInputNotOverwritten(ReadNamesFile("Names.dat"), "Names.dat");
        FAIL() << "not refused";
      } catch (const text::InputError& e) {
        // The list is refused with the same status as the input, and the message names it as the
        // list itself.
        EXPECT_EQ(e.Status(), kStatusNamesFileOverwritesInput);
        EXPECT_NE(std::string(e.what()).find("Names.dat, line " + std::to_string(line) + ": "),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("is the file-name list Names.dat itself"),
                  std::string::npos)
            << e.what();
      }
    }
  }
}

// Two run files on one path would be written over each other (the summary over the report,
// the progress message over the runtime log) and the run would still end with status 0.
TEST(CheckOutputsDistinct, RefusesOneFileNamedForTwoRunFiles) {
  TempFolder dir;
  std::filesystem::create_directory(dir.Path() / "o");
  // An output that already exists is checked the same way as one still to be created.
  WriteWholeFile(dir / "o/old.out", "an earlier report\n");
  struct Case {
    int first, second;       // lines of Names.dat
    std::string path_first;  // spellings of the one file
    std::string path_second;
  };
  // In each case the error names line second as the offending one and line first in parentheses.
  const Case cases[] = {
      {6, 7, dir / "o/pier.out", dir / "o/pier.out"},        // report and summary
      {9, 12, dir / "o/pier.run", dir / "o/../o/pier.run"},  // runtime log and progress
      {14, 15, dir / "o/work", dir / "o/./work"},            // the two cap estimation files
      {6, 17, dir / "o/old.out", dir / "o/old.out"},         // a file already there
      {13, 16, "relative.tz", (dir.Path() / "relative.tz").string()},
      // Links followed to where the file will be, though it is not there yet.
      {6, 8, dir / "o/pier.out", dir / "o/plot-link"},            // link to the report
      {6, 8, dir / "o/pier.out", dir / "o/chain-link"},           // link to a link to it
      {7, 11, dir / "o/sum-link", dir / "o/res-link"},            // two links to one file
      {9, 10, dir / "o/pier.run", dir / "linked-o/status-link"},  // through a linked folder
  };
  // A relative link target resolves against the link's own folder, so plot-link leads to
  // o/pier.out, which does not exist yet.
  std::filesystem::create_symlink("pier.out", dir.Path() / "o/plot-link");
  std::filesystem::create_symlink("plot-link", dir.Path() / "o/chain-link");
  std::filesystem::create_symlink(dir / "o/new.sum", dir.Path() / "o/sum-link");
  std::filesystem::create_symlink("../o/new.sum", dir.Path() / "o/res-link");
  std::filesystem::create_directory_symlink(dir / "o", dir.Path() / "linked-o");
  std::filesystem::create_symlink("../o/pier.run", dir.Path() / "o/status-link");
  // Needed so that "relative.tz" resolves to the same file as the absolute path in its case.
  korva::testing::InDirectory in(dir.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.second));
    std::vector<std::string> lines = NamesLines(dir / "pier.dat");
    lines[c.first - 1] = c.path_first;
    lines[c.second - 1] = c.path_second;
    WriteWholeFile(dir / "Names.dat", Joined(lines));
    const RunFiles files = ReadNamesFile(dir / "Names.dat");
    try {
      CheckOutputsDistinct(files, "Names.dat");
      FAIL() << "not refused";
    } catch (const text::InputError& e) {
      EXPECT_EQ(e.Status(), kStatusNamesFileSharedOutput);
      const std::string message = e.what();
      EXPECT_NE(message.find("Names.dat, line " + std::to_string(c.second) + ": "),
                std::string::npos)
          << message;
      EXPECT_NE(message.find("(line " + std::to_string(c.first) + ")"), std::string::npos)
          << message;
    }
  }
  // Distinct files pass; blank optional lines and a device named twice are no conflict.
  std::vector<std::string> lines = NamesLines(dir / "pier.dat");
  // The lambda writes the list and reads it back inside the EXPECT, so reading errors are counted
  // as failures too.
  EXPECT_NO_THROW(CheckOutputsDistinct(
      [&] {
        WriteWholeFile(dir / "Names.dat", Joined(lines));
        return ReadNamesFile(dir / "Names.dat");
      }(),
      "Names.dat"));
  // Several empty optional lines are not taken as one shared file.
  lines[11] = lines[13] = lines[14] = "";
  // /dev/null named twice is allowed.
  lines[15] = lines[16] = "/dev/null";
  WriteWholeFile(dir / "Names.dat", Joined(lines));
  EXPECT_NO_THROW(CheckOutputsDistinct(ReadNamesFile(dir / "Names.dat"), "Names.dat"));
}

}  // namespace
}  // namespace korva::run
