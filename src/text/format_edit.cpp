#include "text/format_edit.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace korva::text {
namespace {

// Decimal digits of a finite non-negative value: value = 0.D1 D2 ... Dn x 10^point, D1 nonzero
// unless the value is zero (count 0). Digits past `count` are zeros.
struct Digits {
  // A double has at most 309 integer digits and 1074 exact decimals; requests for more
  // decimals are capped at kMaxPrecision, past which every digit is zero anyway.
  static constexpr int kMaxPrecision = 1100;
  std::array<char, 1500> d;
  int count = 0;
  int point = 0;
  char At(int i) const { return (i >= 0 && i < count) ? d[static_cast<size_t>(i)] : '0'; }
};

// Reads the text of std::to_chars (fixed "123.0450" or scientific "1.2345e+07") into Digits.
void ReadChars(const char* first, const char* last, Digits& out) {
  out.count = 0;
  int integer_digits = 0;
  bool in_fraction = false;
  int exponent = 0;
  bool leading = true;  // still skipping leading zeros
  int skipped_fraction_zeros = 0;
  for (const char* p = first; p < last; ++p) {
    char c = *p;
    if (c == '.') {
      in_fraction = true;
    } else if (c == 'e') {
      std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
      break;
    } else {
      if (leading && c == '0') {
        if (in_fraction) ++skipped_fraction_zeros;
        continue;
      }
      leading = false;
      if (!in_fraction) ++integer_digits;
      out.d[static_cast<size_t>(out.count++)] = c;
    }
  }
  out.point = out.count == 0 ? 0 : integer_digits - skipped_fraction_zeros + exponent;
}

// Rounds the exact digits in `digits` to `keep` digits, half to even.
void RoundAt(Digits& digits, int keep) {
  if (keep >= digits.count) return;
  if (keep < 0) {
    digits.count = 0;
    digits.point = 0;
    return;
  }
  char first_dropped = digits.d[static_cast<size_t>(keep)];
  bool more = false;
  for (int i = keep + 1; i < digits.count; ++i) {
    if (digits.d[static_cast<size_t>(i)] != '0') {
      more = true;
      break;
    }
  }
  bool odd = keep > 0 && ((digits.d[static_cast<size_t>(keep - 1)] - '0') % 2 == 1);
  bool up = first_dropped > '5' || (first_dropped == '5' && (more || odd));
  digits.count = keep;
  if (!up) {
    if (keep == 0) digits.point = 0;
    return;
  }
  int i = keep - 1;
  while (i >= 0 && digits.d[static_cast<size_t>(i)] == '9') {
    digits.d[static_cast<size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++digits.d[static_cast<size_t>(i)];
  } else {
    // Carried past the first digit: 0.999 becomes 0.1 x 10^(point+1).
    digits.d[0] = '1';
    digits.count = 1;
    ++digits.point;
  }
}

void ExactDigits(double a, Digits& out) {
  char buf[Digits::kMaxPrecision + 20];
  auto res =
      std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, Digits::kMaxPrecision);
  ReadChars(buf, res.ptr, out);
}

// `a` rounded to `decimals` places after the point (any sign of `decimals`).
void RoundToDecimals(double a, int decimals, Digits& out) {
  if (decimals >= 0) {
    char buf[sizeof(Digits::d)];
    int precision = decimals < Digits::kMaxPrecision ? decimals : Digits::kMaxPrecision;
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, precision);
    ReadChars(buf, res.ptr, out);
    return;
  }
  ExactDigits(a, out);
  if (out.count > 0) RoundAt(out, out.point + decimals);
}

// `a` rounded to `significant` digits.
void RoundToSignificant(double a, int significant, Digits& out) {
  if (a == 0.0) {
    out.count = 0;
    out.point = 0;
    return;
  }
  if (significant >= 1) {
    char buf[Digits::kMaxPrecision + 20];
    int precision =
        significant - 1 < Digits::kMaxPrecision ? significant - 1 : Digits::kMaxPrecision;
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision);
    ReadChars(buf, res.ptr, out);
    return;
  }
  ExactDigits(a, out);
  RoundAt(out, significant);
}

void Asterisks(std::string& out, int width) {
  if (width > 0) out.append(static_cast<size_t>(width), '*');
}

// Writes `body` (sign included) right-justified in `width`, or asterisks when it does not fit;
// width 0 writes it as it is.
void Place(std::string& out, std::string_view body, int width) {
  if (width <= 0) {
    out.append(body);
  } else if (static_cast<int>(body.size()) > width) {
    Asterisks(out, width);
  } else {
    out.append(static_cast<size_t>(width) - body.size(), ' ');
    out.append(body);
  }
}

// Infinity and NaN in a real field, as the Fortran runtime writes them.
void EditInfNan(std::string& out, double value, int width, SignMode sign_mode) {
  bool nan = std::isnan(value);
  bool negative = std::signbit(value);
  bool shows_sign = !nan && (negative || sign_mode == SignMode::kPlus);
  int nb = width;
  if (nb == 0) nb = nan ? 3 : (shows_sign ? 4 : 3);
  if (nb < 3 || (!nan && negative && nb == 3)) {
    Asterisks(out, nb);
    return;
  }
  std::string field(static_cast<size_t>(nb), ' ');
  if (nan) {
    field.replace(static_cast<size_t>(nb - 3), 3, "NaN");
  } else {
    int mark = shows_sign ? 8 : 7;
    if (nb > mark) {
      field.replace(static_cast<size_t>(nb - 8), 8, "Infinity");
    } else {
      field.replace(static_cast<size_t>(nb - 3), 3, "Inf");
    }
    if (shows_sign) {
      char mark_char = negative ? '-' : '+';
      if (nb < 9 && nb > 3) {
        field[static_cast<size_t>(nb - 4)] = mark_char;
      } else if (nb > 8) {
        field[static_cast<size_t>(nb - 9)] = mark_char;
      }
    }
  }
  out.append(field);
}

// The sign that precedes a number, or '\0' for none.
char SignChar(bool negative, SignMode mode) {
  if (negative) return '-';
  return mode == SignMode::kPlus ? '+' : '\0';
}

// 10^d as the Fortran runtime forms it for the G decision (repeated multiplication, then the
// reciprocal for negative powers).
double PowerOfTen(int d) {
  double r = 1.0;
  for (int i = 0; i < std::abs(d); ++i) r *= 10.0;
  return d >= 0 ? r : 1.0 / r;
}

// Exponent part of E/D/ES editing: "E+05", "+100" (three digits, no letter), "E+0005" (Ee).
// Returns false when the exponent does not fit.
bool AppendExponentField(std::string& body, int exponent, int exponent_digits, char letter) {
  int magnitude = std::abs(exponent);
  char sign = exponent < 0 ? '-' : '+';
  char digits[16];
  auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
  int n = static_cast<int>(res.ptr - digits);
  if (exponent_digits < 0) {
    if (magnitude <= 99) {
      body += letter;
      body += sign;
      if (n < 2) body += '0';
    } else if (magnitude <= 999) {
      body += sign;
    } else {
      return false;
    }
  } else {
    if (n > exponent_digits) return false;
    body += letter;
    body += sign;
    body.append(static_cast<size_t>(exponent_digits - n), '0');
  }
  body.append(digits, static_cast<size_t>(n));
  return true;
}

// Mantissa and exponent of an exponent-form field given its rounded digits: `before` digits
// ahead of the point, `after` behind it, `leading_zeros` zeros right after the point (for a
// negative scale factor).
void EditExponentDigits(std::string& out, const Digits& digits, bool negative, int width,
                        int before, int after, int leading_zeros, int exponent, int exponent_digits,
                        char letter, SignMode sign_mode) {
  std::string body;
  body.reserve(static_cast<size_t>(width) + 8);
  if (char s = SignChar(negative, sign_mode)) body += s;
  size_t zero_slot = body.size();
  int next = 0;
  for (int i = 0; i < before; ++i) body += digits.At(next++);
  body += '.';
  for (int i = 0; i < after; ++i) body += i < leading_zeros ? '0' : digits.At(next++);
  if (!AppendExponentField(body, exponent, exponent_digits, letter)) {
    Asterisks(out, width);
    return;
  }
  // "0.1234E+01" when the field has room for the optional zero, ".1234E+01" otherwise.
  if (before == 0 && static_cast<int>(body.size()) < width) body.insert(zero_slot, 1, '0');
  Place(out, body, width);
}

}  // namespace

void EditInteger(std::string& out, int64_t value, int width, int min_digits, SignMode sign) {
  bool negative = value < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[24];
  int n = 0;
  if (!(magnitude == 0 && min_digits == 0)) {
    auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
    n = static_cast<int>(res.ptr - digits);
  }
  std::string body;
  if (char s = SignChar(negative, sign)) body += s;
  if (min_digits > n) body.append(static_cast<size_t>(min_digits - n), '0');
  body.append(digits, static_cast<size_t>(n));
  Place(out, body, width);
}

void EditFixed(std::string& out, double value, int width, int decimals, int scale, SignMode sign) {
  if (!std::isfinite(value)) {
    EditInfNan(out, value, width, sign);
    return;
  }
  bool negative = std::signbit(value);
  Digits digits;
  RoundToDecimals(std::fabs(value), decimals + scale, digits);
  if (digits.count > 0) digits.point += scale;
  std::string body;
  body.reserve(static_cast<size_t>(width) + 8);
  if (char s = SignChar(negative, sign)) body += s;
  size_t zero_slot = body.size();
  int integer_digits = digits.point > 0 ? digits.point : 0;
  for (int i = 0; i < integer_digits; ++i) body += digits.At(i);
  body += '.';
  for (int j = 0; j < decimals; ++j) body += digits.At(digits.point + j);
  if (integer_digits == 0) {
    // A zero before the point: always when there are no decimals ("0."), otherwise only when
    // the field has room for it ("0.50" in F4.2, ".50" in F3.2 and F0.2).
    if (decimals == 0 || (width > 0 && static_cast<int>(body.size()) < width)) {
      body.insert(zero_slot, 1, '0');
    }
  }
  Place(out, body, width);
}

void EditExponent(std::string& out, double value, int width, int decimals, int exponent_digits,
                  int scale, char letter, SignMode sign) {
  if (!ExponentScaleAllowed(decimals, scale)) {
    throw std::invalid_argument("scale factor " + std::to_string(scale) +
                                "P is out of range for exponent editing with " +
                                std::to_string(decimals) + " decimals");
  }
  if (!std::isfinite(value)) {
    EditInfNan(out, value, width, sign);
    return;
  }
  int significant = scale <= 0 ? decimals + scale : decimals + 1;
  Digits digits;
  RoundToSignificant(std::fabs(value), significant, digits);
  int exponent = digits.count == 0 ? 0 : digits.point - scale;
  int before = scale > 0 ? scale : 0;
  int after = scale > 0 ? decimals - scale + 1 : decimals;
  int leading_zeros = scale < 0 ? -scale : 0;
  EditExponentDigits(out, digits, std::signbit(value), width, before, after, leading_zeros,
                     exponent, exponent_digits, letter, sign);
}

void EditScientific(std::string& out, double value, int width, int decimals, int exponent_digits,
                    SignMode sign) {
  if (!std::isfinite(value)) {
    EditInfNan(out, value, width, sign);
    return;
  }
  Digits digits;
  RoundToSignificant(std::fabs(value), decimals + 1, digits);
  int exponent = digits.count == 0 ? 0 : digits.point - 1;
  EditExponentDigits(out, digits, std::signbit(value), width, 1, decimals, 0, exponent,
                     exponent_digits, 'E', sign);
}

void EditGeneral(std::string& out, double value, int width, int decimals, int exponent_digits,
                 int scale, SignMode sign) {
  if (!std::isfinite(value)) {
    EditInfNan(out, value, width, sign);
    return;
  }
  // The choice between the forms follows the Fortran runtime: the magnitude is compared, in
  // double precision, with 0.1*(1 - 0.5/10^d) and with 10^d - 0.5.
  const double m = std::fabs(value);
  const int d = decimals;
  const double r = 0.5;
  const double exp_d = PowerOfTen(d);
  const double r_sc = 1.0 - r / exp_d;
  if ((m > 0.0 && (m < 0.1 * r_sc || r >= exp_d - m)) || d == 0) {
    EditExponent(out, value, width, d, exponent_digits, scale, 'E', sign);
    return;
  }
  // Number of digits ahead of the point once rounded (plus one), by bisection on the bounds
  // 10^(mid-1)*(1 - 0.5/10^d).
  int mid = 0, low = 0, high = d + 1, lbound = 0, ubound = d + 1;
  while (low <= high) {
    mid = (low + high) / 2;
    double bound = PowerOfTen(mid - 1) * r_sc;
    if (m < bound) {
      ubound = mid;
      if (ubound == lbound + 1) break;
      high = mid - 1;
    } else if (m > bound) {
      lbound = mid;
      if (ubound == lbound + 1) {
        ++mid;
        break;
      }
      low = mid + 1;
    } else {
      ++mid;
      break;
    }
  }
  int pad = exponent_digits <= 0 ? 4 : exponent_digits + 2;
  if (pad >= width) pad = width - 1;
  int fixed_decimals = m == 0.0 ? d - 1 : d + 1 - mid;
  if (fixed_decimals < 0) fixed_decimals = 0;
  size_t start = out.size();
  EditFixed(out, value, width - pad, fixed_decimals, 0, sign);
  if (out.size() > start && out[start] == '*') {
    // The fixed form does not fit: the whole field is asterisks.
    out.resize(start);
    Asterisks(out, width);
    return;
  }
  out.append(static_cast<size_t>(pad), ' ');
}

void EditText(std::string& out, std::string_view text, int width) {
  if (width < 0) {
    out.append(text);
  } else if (static_cast<int>(text.size()) >= width) {
    out.append(text.substr(0, static_cast<size_t>(width)));
  } else {
    out.append(static_cast<size_t>(width) - text.size(), ' ');
    out.append(text);
  }
}

}  // namespace korva::text
