#include "run/report_cells.h"

#include <cmath>
#include <string>

#include "text/format_edit.h"

namespace korva::run {
namespace {

// Values this small are written as 0.
constexpr double kZeroCellMagnitude = 1.0E-50;

// 10 raised to n in single precision, by repeated squaring and, for a negative power, the
// reciprocal of the positive one (the way the single-precision power of the original runtime
// forms it; for |n| up to 10 this is the nearest single-precision value of 10^n).
float SinglePowerOfTen(int n) {
  unsigned int u = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
  float x = 10.0f;
  float y = (u % 2) ? x : 1.0f;
  while (u >>= 1) {
    x = x * x;
    if (u % 2) y = y * x;
  }
  return n < 0 ? 1.0f / y : y;
}

// Decimals of the fixed-point form, or -1 for the exponent form.
int FixedDecimals(int d, double v) {
  const double magnitude = std::fabs(v);
  const double low = static_cast<double>(SinglePowerOfTen(3 - d));
  const double high = static_cast<double>(SinglePowerOfTen(d));
  // A NaN fails every comparison; it takes the exponent form, which writes "NaN".
  if (!(magnitude > low && magnitude < high)) return -1;
  int k = static_cast<int>(std::log10(magnitude));  // truncated toward zero
  if (k < 0) --k;
  int n = d - k;
  return n > d + 2 ? -1 : n;
}

}  // namespace

void AppendRealCell(std::string& out, int w, int d, double v) {
  if (v == 0.0 || std::fabs(v) < kZeroCellMagnitude) {
    text::EditFixed(out, 0.0, w, d, 0, text::SignMode::kDefault);
    return;
  }
  int n = FixedDecimals(d, v);
  if (n < 0) {
    text::EditExponent(out, v, w, d, -1, 1, 'E', text::SignMode::kDefault);
  } else {
    text::EditFixed(out, v, w, n, 0, text::SignMode::kDefault);
  }
}

void WriteBlanks(text::TextOut& file, int n) {
  if (n < 1) return;
  file.Put(std::string(static_cast<size_t>(n), ' '));
}

void WriteIntCell(text::TextOut& file, int w, int64_t i) {
  std::string cell;
  text::EditInteger(cell, i, w, -1, text::SignMode::kDefault);
  file.Put(cell);
}

void WriteRealCell(text::TextOut& file, int w, int d, double v) {
  std::string cell;
  AppendRealCell(cell, w, d, v);
  file.Put(cell);
}

void EndLine(text::TextOut& file) { file.Put(" \n"); }

}  // namespace korva::run
