// The report number writers: the form chosen for a real cell by its magnitude, worked out by
// hand, and the cells put together into a table line. The cells are also checked character for
// character against gfortran in tests/text/format_gfortran_test.cpp.

#include "run/report_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/text_out.h"

namespace korva::run {
namespace {

std::string RealCell(int w, int d, double v) {
  text::TextOut out;
  WriteRealCell(out, w, d, v);
  return out.Text();
}

TEST(WriteRealCell, FormFollowsTheMagnitude) {
  const double kLowD4 = static_cast<double>(0.1f);  // 10^(3-4) held in single precision
  struct Case {
    int w, d;
    double v;
    const char* expected;
  };
  const Case cases[] = {
      // d = 4: 4 decimals below 10, one fewer per decade up to 10^4, then the exponent form.
      {12, 4, 0.5, "      0.5000"},
      {12, 4, -0.5, "     -0.5000"},
      {12, 4, 12.5, "      12.500"},
      {12, 4, 1234.5, "      1234.5"},
      {12, 4, 9999.99, "     10000.0"},  // k = 3 picks one decimal; rounding carries
      {12, 4, 12345.0, "  1.2345E+04"},
      {12, 4, 10000.0, "  1.0000E+04"},  // at 10^d: exponent form
      {12, 4, 3.0, "      3.0000"},
      // Zero and magnitudes below 1.0E-50: 0 in fixed point, never "-0".
      {12, 4, 0.0, "      0.0000"},
      {12, 4, -0.0, "      0.0000"},
      {12, 4, 1e-51, "      0.0000"},
      {12, 4, -1e-51, "      0.0000"},
      {12, 4, 1e-50, "  1.0000E-50"},
      // The lower bound 10^(3-d) is the single-precision 0.1 (0.10000000149...): values up to
      // it take the exponent form, even those above the double 0.1.
      {12, 4, 0.1, "  1.0000E-01"},
      {12, 4, 0.100000001, "  1.0000E-01"},
      {12, 4, kLowD4, "  1.0000E-01"},
      {12, 4, std::nextafter(kLowD4, 1.0), "      0.1000"},
      {12, 4, 0.25, "      0.2500"},
      // d = 5 between 10^-2 and 10^-1: log10 truncates to -1, less one gives k = -2 and
      // d + 2 = 7 decimals.
      {13, 5, 0.015, "    0.0150000"},
      {13, 5, 0.5, "      0.50000"},
      {13, 5, 99999.4, "      99999.4"},
      // d = 8: below 10^-2 more than d + 2 decimals would be needed; exponent form.
      {15, 8, 0.02, "   0.0200000000"},
      {15, 8, 0.002, " 2.00000000E-03"},
      // d = 11: 10^11 in single precision is 99999997952, so 99999999000 is at the bound.
      {20, 11, 99999999000.0, "   9.99999990000E+10"},
      {20, 11, 99999997000.0, "       99999997000.0"},
      // Too wide for the field: asterisks.
      {11, 5, -1.5e-5, "***********"},
      {12, 5, -1.5e-5, "-1.50000E-05"},
      // Infinities and NaNs take the exponent form.
      {12, 4, std::numeric_limits<double>::infinity(), "    Infinity"},
      {12, 4, -std::numeric_limits<double>::infinity(), "   -Infinity"},
      {12, 4, std::numeric_limits<double>::quiet_NaN(), "         NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "R(" << c.w << "," << c.d << ") " << c.v);
    EXPECT_EQ(RealCell(c.w, c.d, c.v), c.expected);
  }
}

TEST(ReportCells, ALineIsALayoutThenCellsThenEndLine) {
  text::TextOut out;
  out.Write("5X,I4,3X,A6,3(I8,2X),4X\\", 1, "GLOBAL", 1, 9, 2);
  WriteBlanks(out, 2);
  WriteIntCell(out, 8, 3);
  WriteRealCell(out, 14, 4, 0.75);
  WriteIntCell(out, 8, 0);
  WriteRealCell(out, 14, 4, -1250.0);
  EndLine(out);
  EXPECT_EQ(out.Text(),
            "        1   GLOBAL       1         9         2               3        0.7500"
            "       0       -1250.0 \n");
}

TEST(ReportCells, BlanksIntegersAndLineEnd) {
  text::TextOut out;
  WriteBlanks(out, 0);
  WriteBlanks(out, -3);
  EXPECT_EQ(out.Text(), "");
  WriteBlanks(out, 3);
  WriteIntCell(out, 5, 42);
  WriteIntCell(out, 4, -7);
  WriteIntCell(out, 3, 12345);  // too wide
  WriteIntCell(out, 6, 0);
  EndLine(out);
  EndLine(out);
  EXPECT_EQ(out.Text(), "      42  -7***     0 \n \n");
}

}  // namespace
}  // namespace korva::run
