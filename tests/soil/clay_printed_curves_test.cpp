// The printed p-y curves of the clay criteria (PrintMode), compared line by line with the blocks
// that gfortran writes with the same layouts from the same formulas (tests/soil/reference).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "soil_test_model.h"

namespace korva::soil {
namespace {

using testing::SoilRow;

// Reads the whole reference file named by name, from tests/soil/reference under the source tree,
// into one string.
std::string ReadFixture(const char* name) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/soil/reference/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// std::getline splits on newlines and drops a final empty piece, so a text with or without a
// trailing newline gives the same lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) lines.push_back(line);
  return lines;
}

// Prints the curve of pile 1 at X = 24 (24 below the ground line) in a uniform first layer.
void PrintAt24(int32_t type, const SoilRow& soil, bool static_loading, std::string& report,
               std::string& plot, std::span<const double> deflections = {}, double cycles = 0.0) {
  // Each call builds a fresh run, so nothing from an earlier block carries into the next; only
  // report and plot accumulate.
  testing::SoilRun run;
  testing::UniformClay(run, type, soil, static_loading);
  // Set after UniformClay and before the print node is set up; callers other than the cyclic
  // above-water case leave it at 0.
  run.model.control.current.cycles = cycles;
  run.model.control.KPYOP = 1;
  // The node is placed at X = 24, and the returned layer must be the uniform first layer.
  const int32_t layer = SetUpPrintNode(run, PileSoilContextFor(run, 1), 24.0, deflections);
  ASSERT_EQ(layer, 1);
  ASSERT_EQ(ComputeLayerSoilModuli(run), 0);
  // Appending keeps the blocks in call order, which must match the order of blocks in the
  // fixtures.
  report += run.output_report.Text();
  plot += run.plot.Text();
}

TEST(ClayPrintedCurves, BlocksMatchTheirLayoutsLineByLine) {
  std::string report, plot;
  PrintAt24(kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02}, true, report, plot);
  const SoilRow stiff{0.04, 10.0, 0, 500.0, 0, 0.005};
  PrintAt24(kStiffClayBelowWater, stiff, true, report, plot);
  PrintAt24(kStiffClayBelowWater, stiff, false, report, plot);
  PrintAt24(kStiffClayAboveWater, stiff, true, report, plot);
  PrintAt24(kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02}, false, report, plot);
  // The only call with 100 cycles: the cyclic stiff clay above the water table stretches its
  // deflections by the cycle count.
  PrintAt24(kStiffClayAboveWater, stiff, false, report, plot, {}, 100.0);
  PrintAt24(kStiffClayInitialK, {0.04, 10.0, 0, 20.0, 0, 0.005}, true, report, plot);

  const std::vector<std::string> got = Lines(report);
  const std::vector<std::string> want = Lines(ReadFixture("clay_blocks_report.txt"));
  // Sizes are asserted first so the line loop never reads past the end of got.
  ASSERT_EQ(got.size(), want.size()) << report;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;

  const std::vector<std::string> got_plot = Lines(plot);
  const std::vector<std::string> want_plot = Lines(ReadFixture("clay_blocks_plot.txt"));
  ASSERT_EQ(got_plot.size(), want_plot.size()) << plot;
  for (std::size_t i = 0; i < want_plot.size(); ++i) {
    EXPECT_EQ(got_plot[i], want_plot[i]) << "plot line " << i + 1;
  }
}

TEST(ClayPrintedCurves, TheRequestsDeflectionsReplaceTheDefaultList) {
  std::string report, plot;
  const double ys[] = {0.3, 6.0};
  PrintAt24(kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02}, true, report, plot, ys);
  const std::vector<std::string> lines = Lines(report);
  // Six lines come before the points; with two requested deflections exactly two point lines
  // follow. Worked: 0.3 gives 0.5*106.368*(0.3/0.6)^(1/3) = 42.212, and 6.0 lies beyond 8 y50 =
  // 4.8, so p = pu.
  ASSERT_EQ(lines.size(), 6u + 2u);
  EXPECT_EQ(lines[6], "                                    0.300              42.212");
  EXPECT_EQ(lines[7], "                                    6.000             106.368");
  // The plot has one line before the points plus one per deflection.
  EXPECT_EQ(Lines(plot).size(), 1u + 2u);
}

TEST(ClayPrintedCurves, MultipliersScaleThePrintedPoints) {
  testing::SoilRun run;
  testing::UniformClay(run, kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02});
  run.model.control.KPYOP = 1;
  PileSoilContext pile = PileSoilContextFor(run, 1);
  // Set on the context handed to SetUpPrintNode, so the printed point is scaled and the run's own
  // pile is left as it is.
  pile.p_multiplier = 0.5;
  pile.y_multiplier = 2.0;
  const double ys[] = {0.3};
  SetUpPrintNode(run, pile, 24.0, ys);
  ASSERT_EQ(ComputeLayerSoilModuli(run), 0);
  // y printed as 0.3*2, p as p(0.3)*0.5 = 42.212/2.
  EXPECT_EQ(Lines(run.output_report.Text()).back(),
            "                                    0.600              21.106");
}

TEST(ClayPrintedCurves, SoftClayWarnsOfDeflectionsBelowMinDeflectionAfterTheFirstPoint) {
  std::string report, plot;
  // Two zero deflections: the first prints plainly and only the second carries the warning; 0.6
  // equals y50, so p = 0.5 pu = 53.184.
  const double ys[] = {0.0, 0.0, 0.6};
  PrintAt24(kSoftClay, {0.036, 2.0, 0, 0, 0, 0.02}, true, report, plot, ys);
  // M = 0.5 pu (y50/MinDeflection)^(2/3) / y50 with pu = 106.368, y50 = 0.6:
  // 88.64 * (6.0E+13)^(2/3) = 88.64 * 1.5330E+09 = 1.359E+11.
  const std::string warning =
      "\n                             **** WARNING ****\n"
      "     DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM\n"
      "     USED A SOIL MODULUS OF   0.1359E+12\n";
  const std::string points = "                                    0.000               0.000\n" +
                             warning +
                             "                                    0.000               0.000\n"
                             "                                    0.600              53.184\n";
  // Checked before substr so a short report fails here instead of throwing out_of_range.
  ASSERT_GE(report.size(), points.size());
  EXPECT_EQ(report.substr(report.size() - points.size()), points);
}

}  // namespace
}  // namespace korva::soil
