#include "text/free_format_number.h"

#include <charconv>
#include <string>
#include <system_error>

namespace korva::text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t CountDigits(std::string_view s, size_t from) {
  size_t i = from;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i - from;
}

}  // namespace

NumberParse ParseFreeFormatInt(std::string_view token, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const size_t digits = CountDigits(token, i);
  if (digits == 0 || i + digits != token.size()) return NumberParse::kMalformed;
  // Accumulate as a negative number so that -2147483648 fits.
  int64_t v = 0;
  for (; i < token.size(); ++i) {
    v = v * 10 - (token[i] - '0');
    if (v < int64_t{INT32_MIN}) return NumberParse::kOutOfRange;
  }
  if (!negative) {
    v = -v;
    if (v > int64_t{INT32_MAX}) return NumberParse::kOutOfRange;
  }
  value = static_cast<int32_t>(v);
  return NumberParse::kOk;
}

NumberParse ParseFreeFormatReal(std::string_view token, double& value) {
  size_t i = 0;
  const bool negative = i < token.size() && token[i] == '-';
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  const size_t int_begin = i;
  const size_t int_digits = CountDigits(token, i);
  i += int_digits;
  size_t frac_begin = i, frac_digits = 0;
  if (i < token.size() && token[i] == '.') {
    frac_begin = ++i;
    frac_digits = CountDigits(token, i);
    i += frac_digits;
  }
  if (int_digits + frac_digits == 0) return NumberParse::kMalformed;

  bool exp_negative = false;
  size_t exp_begin = i, exp_digits = 0;
  if (i < token.size()) {
    const char c = token[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
      exp_negative = token[i] == '-';
      ++i;
    } else if (i == exp_begin) {
      return NumberParse::kMalformed;  // neither an exponent letter nor a sign
    }
    exp_begin = i;
    exp_digits = CountDigits(token, i);
    i += exp_digits;
    if (exp_digits == 0 || i != token.size()) return NumberParse::kMalformed;
  }

  // Rewrite in the one form from_chars takes (locale-free and correctly rounded): the host may
  // run with a locale whose decimal mark is a comma.
  std::string normal;
  normal.reserve(token.size() + 4);
  if (negative) normal += '-';
  if (int_digits > 0) {
    normal.append(token.substr(int_begin, int_digits));
  } else {
    normal += '0';
  }
  normal += '.';
  if (frac_digits > 0) {
    normal.append(token.substr(frac_begin, frac_digits));
  } else {
    normal += '0';
  }
  if (exp_digits > 0) {
    normal += exp_negative ? "e-" : "e+";
    normal.append(token.substr(exp_begin, exp_digits));
  }

  double v = 0.0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  if (ec == std::errc() && end == normal.data() + normal.size()) {
    value = v;
    return NumberParse::kOk;
  }
  if (ec != std::errc::result_out_of_range) return NumberParse::kMalformed;

  // Out of range: an underflow reads as zero, an overflow is refused. The decimal exponent of
  // the leading significant digit tells which (bounded so a long exponent cannot overflow).
  const std::string_view mantissa_int = token.substr(int_begin, int_digits);
  const std::string_view mantissa_frac = token.substr(frac_begin, frac_digits);
  int64_t lead = 0;  // decimal exponent of the first nonzero digit, without the exponent part
  bool found = false;
  for (size_t k = 0; k < mantissa_int.size() && !found; ++k) {
    if (mantissa_int[k] != '0') {
      lead = static_cast<int64_t>(mantissa_int.size() - 1 - k);
      found = true;
    }
  }
  for (size_t k = 0; k < mantissa_frac.size() && !found; ++k) {
    if (mantissa_frac[k] != '0') {
      lead = -static_cast<int64_t>(k + 1);
      found = true;
    }
  }
  int64_t exponent = 0;
  for (char c : token.substr(exp_begin, exp_digits)) {
    exponent = exponent * 10 + (c - '0');
    if (exponent > 1'000'000'000) break;
  }
  if (exp_negative) exponent = -exponent;
  if (!found || lead + exponent < 0) {
    value = negative ? -0.0 : 0.0;
    return NumberParse::kOk;
  }
  return NumberParse::kOutOfRange;
}

}  // namespace korva::text
