// The printed p-y curves of the sand, API sand, liquefied sand, vuggy limestone, silt and weak
// rock criteria at their default deflections, compared line by line with the blocks that
// gfortran writes with the same layouts from the same formulas
// (tests/soil/reference/sand_rock_blocks.f90).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "criterion_test_run.h"

namespace korva::soil {
namespace {

using testing::Layer;
using testing::SoilRow;

// The printed curve of pile 1 (ground line at its head) at X = depth in one uniform layer.
testing::PrintedCurve PrintInUniformLayer(int32_t units_code, bool static_loading, int32_t type,
                                          const SoilRow& row, double width, double spacing,
                                          double depth) {
  testing::SoilRun run;
  testing::SetLoading(run, units_code, static_loading);
  testing::PileInLayers(run, 10.0 * spacing, 10, width,
                        {Layer(type, 0.0, 20.0 * spacing, row, row)});
  return testing::PrintCurveAt(run, depth);
}

TEST(SandRockPrintedCurves, BlocksMatchTheirLayoutsLineByLine) {
  const SoilRow sand{.gamma = 0.0361, .phi_deg = 35.0, .k = 90.0};
  const SoilRow liquefied{.gamma = 9.0};
  const SoilRow limestone{.gamma = 0.0361, .c = 2000.0};
  const SoilRow silt{.gamma = 0.0361, .c = 5.0, .phi_deg = 30.0, .k = 50.0};
  const SoilRow rock{.gamma = 0.0361, .c = 1000.0, .er = 1.0e5, .e50 = 0.0005, .rqd = 50.0};
  const testing::PrintedCurve blocks[] = {
      PrintInUniformLayer(1, true, kSand, sand, 24.0, 48.0, 48.0),
      PrintInUniformLayer(1, true, kApiSand, sand, 24.0, 48.0, 48.0),
      PrintInUniformLayer(2, true, kLiquefiedSand, liquefied, 0.6, 1.0, 2.0),
      PrintInUniformLayer(1, true, kVuggyLimestone, limestone, 24.0, 48.0, 96.0),
      PrintInUniformLayer(1, false, kSilt, silt, 24.0, 48.0, 48.0),
      PrintInUniformLayer(1, true, kWeakRock, rock, 24.0, 48.0, 48.0),
  };
  std::string report, plot;
  for (const testing::PrintedCurve& c : blocks) {
    EXPECT_EQ(c.status, 0);
    report += c.report;
    plot += c.plot;
  }

  const std::vector<std::string> got = testing::Lines(report);
  const std::vector<std::string> want =
      testing::Lines(testing::ReadReference("sand_rock_blocks_report.txt"));
  ASSERT_EQ(got.size(), want.size()) << report;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;

  const std::vector<std::string> got_plot = testing::Lines(plot);
  const std::vector<std::string> want_plot =
      testing::Lines(testing::ReadReference("sand_rock_blocks_plot.txt"));
  ASSERT_EQ(got_plot.size(), want_plot.size()) << plot;
  for (std::size_t i = 0; i < want_plot.size(); ++i) {
    EXPECT_EQ(got_plot[i], want_plot[i]) << "plot line " << i + 1;
  }
}

}  // namespace
}  // namespace korva::soil
