/*
 * Checks that ListDirectedLine formats each value of kValues, alone in its record, and then three
 * values together, exactly as the lines of the reference text file give them, in the same order.
 */
#include "soil/plot_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace korva::soil {
namespace {

// The values that tests/soil/reference/list_directed.f90 writes, in its order.
const double kValues[] = {12.5,
                          0.0,
                          -3.25,
                          1.0e-5,
                          123456789.0,
                          0.1,
                          1.0e16,
                          0.2,
                          1.0e17,
                          99999999999999999.0,
                          0.099999999999999992,
                          2.54,
                          36.0,
                          -0.5,
                          1.0e-300,
                          1.0e300,
                          7.0 / 3.0,
                          120.0,
                          0.3048,
                          -1.0e-7,
                          5.0e-2,
                          1234.5678};

TEST(PlotLines, ListDirectedRecordsMatchGfortran) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/soil/reference/list_directed.txt");
  std::vector<std::string> want;
  // getline drops the newline, so it is put back, since each record is compared whole, newline
  // included.
  for (std::string line; std::getline(in, line);) want.push_back(line + "\n");
  // The file must hold one line per value plus a last line for the three-value record; a short or
  // missing file stops the test here before want is indexed.
  ASSERT_EQ(want.size(), std::size(kValues) + 1);
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    // A one-element array makes each value a record of its own.
    const double v[] = {kValues[i]};
    EXPECT_EQ(ListDirectedLine(v), want[i]) << kValues[i];
  }
  const double three[] = {12.5, -3.25, 1.0e-5};
  EXPECT_EQ(ListDirectedLine(three), want.back());
}

}  // namespace
}  // namespace korva::soil
