#include "soil/plot_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korva::soil {

namespace {

constexpr int kField = 25;        // width of one value
constexpr int kDigits = 17;       // significant digits
constexpr int kExponentPart = 5;  // "E+ddd", left blank in the fixed form

std::string RightJustified(const std::string& s, int width) {
  if (static_cast<int>(s.size()) >= width) return s;
  return std::string(width - s.size(), ' ') + s;
}

std::string Field(double v) {
  char buf[64];
  if (v == 0.0) {
    std::snprintf(buf, sizeof buf, "%.*f", kDigits - 1, v);
    return RightJustified(buf, kField - kExponentPart) + std::string(kExponentPart, ' ');
  }
  // The decade of the value once rounded to 17 significant digits decides the form.
  std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, v);
  const char* e = std::strchr(buf, 'e');
  const int exponent = std::atoi(e + 1);
  if (exponent >= -1 && exponent < kDigits) {
    std::snprintf(buf, sizeof buf, "%#.*f", kDigits - 1 - exponent, v);
    return RightJustified(buf, kField - kExponentPart) + std::string(kExponentPart, ' ');
  }
  const std::string mantissa(static_cast<const char*>(buf), e);
  char exp_text[16];
  std::snprintf(exp_text, sizeof exp_text, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return RightJustified(mantissa + exp_text, kField);
}

}  // namespace

std::string ListDirectedLine(std::span<const double> values) {
  std::string line;
  for (double v : values) line += ' ' + Field(v);
  line += '\n';
  return line;
}

}  // namespace korva::soil
