#pragma once
// The number forms of free-format input: integers for counts, codes and references, reals for
// every dimension, load and soil value.

#include <cstdint>
#include <string_view>

namespace korva::text {

enum class NumberParse { kOk, kMalformed, kOutOfRange };

// An optional sign and one or more digits, nothing else. kOutOfRange when the value does not fit
// in 32 bits.
NumberParse ParseFreeFormatInt(std::string_view token, int32_t& value);

// An optional sign, digits with or without a decimal point (".5" and "5." included), and an
// optional exponent: E or D in either case followed by an optionally signed integer, or a sign
// followed by digits with no letter ("1.0+5" is 1.0E+5). The value is the correctly rounded
// double. A value too small for double precision reads as zero; one too large is kOutOfRange.
NumberParse ParseFreeFormatReal(std::string_view token, double& value);

}  // namespace korva::text
