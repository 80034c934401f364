// The commands of korva beyond a plain run: the progress on a terminal, --quiet, --threads,
// --plots and `korva plot`, and the host's own files, which never overwrite the input.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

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
using testing::Quoted;

const fs::path kExamples = fs::path(KORVA_SOURCE_DIR) / "examples";

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(KorvaRun, OnATerminalTheProgressIsOneLineUpdatedInPlace) {
  if (::access("/usr/bin/script", X_OK) != 0) {
    GTEST_SKIP() << "script (util-linux) is not installed: no terminal to run korva on";
  }
  TempFolder dir;
  fs::copy_file(kExamples / "battered-group.dat", dir.Path() / "pier.dat");
  // script gives korva a terminal for both its output streams and copies what it shows.
  const std::string command = "cd " + Quoted(dir.Path().string()) + " && script -qec " +
                              Quoted(Quoted(KORVA_CLI_PATH) + " run pier.dat") + " /dev/null > " +
                              Quoted(dir / "screen") + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string screen = ReadWholeFile(dir / "screen");
  // Every progress message rewrites the one line: a carriage return, the words, then the rest
  // of the line erased; no message has a line of its own.
  EXPECT_GE(Count(screen, "\rkorva: load "), 1u) << screen;
  EXPECT_EQ(Count(screen, "\rkorva: "), Count(screen, "\x1b[K") - Count(screen, "\r\x1b[K"))
      << screen;
  EXPECT_FALSE(std::regex_search(screen, std::regex("\nkorva: load (case|combination)"))) << screen;
  // The last message stays, ended by a line end, above the list of files.
  EXPECT_TRUE(Has(screen, "korva: load combination 1 of 1: finished\x1b[K\r\n")) << screen;
  EXPECT_TRUE(Has(screen, "korva: status 0: the run reached its end")) << screen;
  // The banner stands on its own lines.
  EXPECT_TRUE(Has(screen, "KORVA for Windows, Version 0.1.0")) << screen;
}

TEST(KorvaRun, QuietShowsNothingUnlessTheRunFails) {
  TempFolder dir;
  fs::copy_file(kExamples / "single-pile.dat", dir.Path() / "pier.dat");
  const Outcome ok = Korva({"run", "pier.dat", "--quiet"}, dir.Path());
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(ok.out, "");
  EXPECT_EQ(ok.err, "");
  EXPECT_TRUE(fs::exists(dir.Path() / "pier-out/pier.out"));

  // A pile row moved below the deepest soil layer: the run stops; the engine's message and the
  // reason are said all the same.
  std::string input = ReadWholeFile((kExamples / "battered-group.dat").string());
  const std::string pile4 = "0.0 0.9 0.9 0.0 80.5377 0.0\n";
  input.replace(input.find(pile4), pile4.size(), "0.0 0.9 -0.9 0.0 -80.5377 0.0\n");
  WriteWholeFile(dir / "aframe.dat", input);
  const Outcome failed = Korva({"run", "aframe.dat", "--quiet"}, dir.Path());
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_TRUE(Has(failed.err, "**** FATAL ERROR ****")) << failed.err;
  EXPECT_TRUE(Has(failed.err, "korva: the run stopped with status 132")) << failed.err;
}

// The charts a page refers to.
std::set<std::string> ChartsOfPage(const std::string& page) {
  std::set<std::string> charts;
  const std::regex img("<img src=\"([^\"]+)\"");
  for (std::sregex_iterator it(page.begin(), page.end(), img), end; it != end; ++it) {
    charts.insert((*it)[1]);
  }
  return charts;
}

TEST(KorvaPlots, EveryPileOfEveryAnalysisThePlanAndTheCurvesOnOnePage) {
  TempFolder dir;
  fs::copy_file(kExamples / "battered-group.dat", dir.Path() / "pier.dat");
  const Outcome o = Korva({"run", "pier.dat", "--plots"}, dir.Path());
  ASSERT_EQ(o.exit_code, 0) << o.err;
  EXPECT_TRUE(Has(o.out, "  plots/                       23 charts and their page, index.html\n"))
      << o.out;
  const fs::path plots = dir.Path() / "pier-out/plots";
  const std::string page = ReadWholeFile((plots / "index.html").string());
  // 5 analyses of 4 piles, the plan, the load-settlement and torque-rotation curves: every one
  // on the page, and nothing else in the folder.
  const std::set<std::string> charts = ChartsOfPage(page);
  EXPECT_EQ(charts.size(), 23u);
  std::set<std::string> files;
  for (const auto& e : fs::directory_iterator(plots)) {
    if (e.path().extension() == ".svg") files.insert(e.path().filename().string());
  }
  EXPECT_EQ(files, charts);
  for (const char* key : {"case-1", "case-2", "case-env-min", "case-env-max", "comb-1"}) {
    for (int pile = 1; pile <= 4; ++pile) {
      EXPECT_TRUE(charts.count(std::string(key) + "-pile-" + std::to_string(pile) + ".svg"))
          << key << " " << pile;
    }
    EXPECT_TRUE(Has(page, "<h2 id=\"" + std::string(key) + "\">")) << key;
  }
  // The summary: one row per analysis, with the outcome and Table L.
  EXPECT_EQ(Count(page, "<tr><td><a href=\"#"), 5u);
  EXPECT_TRUE(Has(page, "<td>STRENGTH: 1.2 DEAD + 1.6 WIND</td>")) << page;
  EXPECT_TRUE(Has(page, "<th>horizontal Y (KN)</th>")) << page;
  EXPECT_TRUE(Has(page, "<th>rotation Z (RAD)</th>")) << page;

  // A pile's chart: four panels, both planes in each, labelled with their units.
  const std::string pile = ReadWholeFile((plots / "case-2-pile-1.svg").string());
  EXPECT_EQ(Count(pile, "<polyline"), 8u);
  for (const char* label :
       {">deflection, M<", ">bending moment, KN-M<", ">shear force, KN<", ">soil reaction, KN/M<",
        ">depth below the pile head x, M<", ">plane y: along local y (bending about local z)<",
        ">plane z: along local z (bending about local y)<"}) {
    EXPECT_TRUE(Has(pile, label)) << label;
  }
  // The plan: four numbered heads with their batter, the cap, the origin and the loads of the
  // cases and the combination.
  const std::string plan = ReadWholeFile((plots / "plan.svg").string());
  EXPECT_EQ(Count(plan, "r=\"6\""), 4u);
  EXPECT_EQ(Count(plan, "stroke-dasharray=\"8 4\""), 4u);  // the cap's four sides
  EXPECT_TRUE(Has(plan, ">horizontal load of load case 2: Y 250, Z 60 KN<")) << plan;
  EXPECT_TRUE(Has(plan, ">horizontal load of load combination 1: Y 400, Z 96 KN<")) << plan;
  EXPECT_TRUE(Has(plan, ">Z (downward on the page), M<")) << plan;
}

TEST(KorvaPlot, DrawsTheChartsOfARunMadeEarlier) {
  TempFolder dir;
  fs::copy_file(kExamples / "all-sections.dat", dir.Path() / "shafts.dat");
  ASSERT_EQ(Korva({"run", "shafts.dat", "--quiet"}, dir.Path()).exit_code, 0);
  EXPECT_FALSE(fs::exists(dir.Path() / "shafts-out/plots"));
  const Outcome o = Korva({"plot", "shafts-out"}, dir.Path());
  EXPECT_EQ(o.exit_code, 0) << o.err;
  const fs::path plots = dir.Path() / "shafts-out/plots";
  EXPECT_TRUE(Has(o.out, "korva: 7 charts of the run in " + plots.string() + "; open " +
                             (plots / "index.html").string() + "\n"))
      << o.out;
  // One case of three piles, the plan, the axial and torsional curves and the p-y curves.
  const std::set<std::string> charts = ChartsOfPage(ReadWholeFile((plots / "index.html").string()));
  EXPECT_EQ(charts, (std::set<std::string>{"case-1-pile-1.svg", "case-1-pile-2.svg",
                                           "case-1-pile-3.svg", "plan.svg", "load-settlement.svg",
                                           "torque-rotation.svg", "py-curves.svg"}));
  const std::string py = ReadWholeFile((plots / "py-curves.svg").string());
  EXPECT_TRUE(Has(py, ">curve 1, pile 2, 120 IN below the ground line<")) << py;
  EXPECT_TRUE(Has(py, ">p (soil resistance), LBS/IN<")) << py;
}

TEST(KorvaPlot, SaysWhyARunCannotBeDrawn) {
  TempFolder dir;
  const Outcome missing = Korva({"plot", "nowhere"}, dir.Path());
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "korva: the run folder nowhere does not exist\n");

  fs::create_directory(dir.Path() / "empty");
  const Outcome empty = Korva({"plot", "empty"}, dir.Path());
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_TRUE(Has(empty.err, "korva: the run cannot be read back: " +
                                 (dir.Path() / "empty/Names.dat").string() +
                                 " cannot be read (No such file or directory): the folder does "
                                 "not hold a run of korva\n"))
      << empty.err;

  // A results data file that is not the engine's: the line that is wrong, and no charts.
  fs::copy_file(kExamples / "single-pile.dat", dir.Path() / "pier.dat");
  ASSERT_EQ(Korva({"run", "pier.dat", "--quiet"}, dir.Path()).exit_code, 0);
  std::string res = ReadWholeFile(dir / "pier-out/pier.res");
  res.replace(res.find("* PILE GROUP *"), 14, "* PILE GRUOP *");
  WriteWholeFile(dir / "pier-out/pier.res", res);
  const Outcome broken = Korva({"plot", "pier-out"}, dir.Path());
  EXPECT_EQ(broken.exit_code, 1);
  EXPECT_TRUE(std::regex_search(broken.err,
                                std::regex("korva: the run cannot be read back: pier.res, line "
                                           "[0-9]+: expected a record of the results data file, "
                                           "found \"\\* PILE GRUOP \\*     1\"\n")))
      << broken.err;
  EXPECT_FALSE(fs::exists(dir.Path() / "pier-out/plots"));
}

TEST(KorvaPlot, AnInputChangedOrGoneSinceTheRunIsNotTakenForTheRuns) {
  // The units, the names and the plan come from the input read again: an input with another
  // title is no longer the run's, and a missing one cannot be read; the charts of the results
  // are drawn all the same, without them, and a warning says why.
  TempFolder dir;
  fs::copy_file(kExamples / "single-pile.dat", dir.Path() / "pier.dat");
  ASSERT_EQ(Korva({"run", "pier.dat", "--quiet"}, dir.Path()).exit_code, 0);
  std::string input = ReadWholeFile(dir / "pier.dat");
  input.replace(0, 6, "DOUBLE");
  WriteWholeFile(dir / "pier.dat", input);
  const Outcome changed = Korva({"plot", "pier-out"}, dir.Path());
  EXPECT_EQ(changed.exit_code, 0) << changed.err;
  EXPECT_TRUE(Has(changed.err, "korva: warning: the input data file " +
                                   (dir.Path() / "pier.dat").string() +
                                   " is no longer the one the run read (its title differs); the "
                                   "units, the names of the analyses and the plan of the group "
                                   "are left out\n"))
      << changed.err;
  EXPECT_FALSE(fs::exists(dir.Path() / "pier-out/plots/plan.svg"));
  EXPECT_TRUE(fs::exists(dir.Path() / "pier-out/plots/case-1-pile-1.svg"));
  const std::string page = ReadWholeFile(dir / "pier-out/plots/index.html");
  EXPECT_TRUE(Has(page, "is no longer the one the run read")) << page;

  fs::remove(dir.Path() / "pier.dat");
  const Outcome gone = Korva({"plot", "pier-out"}, dir.Path());
  EXPECT_EQ(gone.exit_code, 0) << gone.err;
  EXPECT_TRUE(Has(gone.err, "cannot be read again (")) << gone.err;
  // Without the input the charts have no units to show.
  EXPECT_TRUE(Has(ReadWholeFile(dir / "pier-out/plots/case-1-pile-1.svg"), ">deflection<"));
}

TEST(KorvaPlots, NamesFromTheInputAreShownAsTextNotMarkup) {
  TempFolder dir;
  std::string input = ReadWholeFile((kExamples / "single-pile.dat").string());
  const std::string name = input.substr(0, input.find('\n'));
  const size_t case_name = input.find("SERVICE LOAD");
  ASSERT_NE(case_name, std::string::npos);
  input.replace(case_name, 12, "<b>SERVICE & \"LOAD\"</b>");
  WriteWholeFile(dir / "pier.dat", input);
  ASSERT_EQ(Korva({"run", "pier.dat", "--plots", "--quiet"}, dir.Path()).exit_code, 0);
  const std::string page = ReadWholeFile(dir / "pier-out/plots/index.html");
  EXPECT_TRUE(Has(page, "&lt;b&gt;SERVICE &amp; &quot;LOAD&quot;&lt;/b&gt;")) << page;
  EXPECT_FALSE(Has(page, "<b>SERVICE")) << page;
  const std::string chart = ReadWholeFile(dir / "pier-out/plots/case-1-pile-1.svg");
  EXPECT_TRUE(Has(chart, "&lt;b&gt;SERVICE &amp; &quot;LOAD&quot;&lt;/b&gt;")) << chart;
}

// Whether `text` is well-formed UTF-8 (the checks of a strict reader: no stray continuation
// byte, no lead byte without its continuations, no overlong two-byte form).
bool IsUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t n = b < 0x80                 ? 1
                     : b >= 0xC2 && b <= 0xDF ? 2
                     : b >= 0xE0 && b <= 0xEF ? 3
                     : b >= 0xF0 && b <= 0xF4 ? 4
                                              : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

TEST(KorvaRun, AnInputSavedInALatin1CodePageGivesItsJsonAndCharts) {
  // A title and a case name written by an editor in Latin-1: "PILÉ À 10°" as single bytes.
  TempFolder dir;
  std::string input = ReadWholeFile(kExamples / "single-pile.dat");
  input.replace(0, input.find('\n'), "PIL\xC9 \xC0 10\xB0");
  const size_t case_name = input.find("SERVICE LOAD");
  ASSERT_NE(case_name, std::string::npos);
  input.replace(case_name, 7, "S\xC9RVICE");
  WriteWholeFile(dir / "pier.dat", input);
  const Outcome o = Korva({"run", "pier.dat", "--json", "--plots", "--quiet"}, dir.Path());
  EXPECT_EQ(o.exit_code, 0) << o.err;
  const std::string json = ReadWholeFile(dir / "pier-out/pier.json");
  EXPECT_TRUE(Has(json, "\"title\": \"PIL\u00c9 \u00c0 10\u00b0\"")) << json.substr(0, 200);
  EXPECT_TRUE(Has(json, "S\u00c9RVICE LOAD"));
  for (const char* file : {"pier-out/plots/index.html", "pier-out/plots/case-1-pile-1.svg"}) {
    const std::string text = ReadWholeFile(dir / file);
    EXPECT_TRUE(IsUtf8(text)) << file;
    EXPECT_TRUE(Has(text, "S\u00c9RVICE LOAD")) << file;
  }
  // Text that is UTF-8 already stays as it is.
  input.replace(case_name, 7, "S\u00c9RVICE");
  WriteWholeFile(dir / "pier.dat", input);
  ASSERT_EQ(Korva({"run", "pier.dat", "--json", "--quiet"}, dir.Path()).exit_code, 0);
  EXPECT_TRUE(Has(ReadWholeFile(dir / "pier-out/pier.json"), "S\u00c9RVICE LOAD"));
}

TEST(KorvaRun, TheHostsOwnFilesNeverOverwriteTheInput) {
  TempFolder dir;
  fs::create_directory(dir.Path() / "job");
  // The input is the JSON file the run would write: refused before the run.
  fs::copy_file(kExamples / "single-pile.dat", dir.Path() / "job/pier.json");
  const std::string text = ReadWholeFile(dir / "job/pier.json");
  const Outcome o = Korva({"run", "job/pier.json", "--out", "job", "--json"}, dir.Path());
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_TRUE(Has(o.err, "would be overwritten by the run's pier.json")) << o.err;
  EXPECT_FALSE(fs::exists(dir.Path() / "job/pier.out"));
  EXPECT_EQ(ReadWholeFile(dir / "job/pier.json"), text);

  // A CSV table that leads to the input (a link in the output folder): the table is not
  // written, the run says so and fails, and the input is whole.
  fs::copy_file(kExamples / "single-pile.dat", dir.Path() / "pier.dat");
  fs::create_directory(dir.Path() / "out");
  fs::create_symlink(dir.Path() / "pier.dat", dir.Path() / "out/pier-case-1.csv");
  const Outcome csv = Korva({"run", "pier.dat", "--out", "out", "--json"}, dir.Path());
  EXPECT_EQ(csv.exit_code, 1);
  EXPECT_TRUE(
      Has(csv.err, (dir.Path() / "out/pier-case-1.csv").string() + " would be the input data file"))
      << csv.err;
  EXPECT_EQ(ReadWholeFile(dir / "pier.dat"), text);
  EXPECT_TRUE(fs::exists(dir.Path() / "out/pier.json"));
}

TEST(KorvaRun, TheHostsOwnFilesNeverReplaceTheFilesOfTheRun) {
  // Names of the host's files that are links to the run's record and its results: each is
  // refused with its name, the run fails, and the files it leads to keep the run's text.
  TempFolder dir;
  fs::copy_file(kExamples / "single-pile.dat", dir.Path() / "pier.dat");
  fs::create_directories(dir.Path() / "out/plots");
  fs::create_symlink("Names.dat", dir.Path() / "out/pier.json");
  fs::create_symlink("pier.res", dir.Path() / "out/pier-case-1.csv");
  fs::create_symlink("../pier.status", dir.Path() / "out/plots/index.html");
  const Outcome o = Korva({"run", "pier.dat", "--out", "out", "--json", "--plots"}, dir.Path());
  EXPECT_EQ(o.exit_code, 1) << o.err;
  for (const char* link : {"out/pier.json", "out/pier-case-1.csv", "out/plots/index.html"}) {
    EXPECT_TRUE(Has(o.err, (dir.Path() / link).string() + " would be the run's file")) << o.err;
  }
  EXPECT_EQ(ReadWholeFile(dir / "out/Names.dat").rfind("0.1", 0), 0u);
  EXPECT_EQ(ReadWholeFile(dir / "out/pier.res").find("korva-results"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(dir / "out/pier.status").find("<html"), std::string::npos);
  // The run can still be drawn from its own files afterwards.
  fs::remove(dir.Path() / "out/plots/index.html");
  EXPECT_EQ(Korva({"plot", "out"}, dir.Path()).exit_code, 0);
}

}  // namespace
}  // namespace korva::cli
