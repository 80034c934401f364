#pragma once
// The field editors of the report notation: one value in one field, appended to a string. The
// layout interpreter and the report number writers both use them, so a cell written by
// WriteRealCell and the same field in a layout give the same characters.
//
// Numbers are rounded on their exact binary value, half to even (0.125 in F5.2 gives " 0.12",
// 2.5 in F3.0 gives " 2."), a negative value keeps its sign even when it rounds to zero
// ("-0.000"), a leading "0" before the point is written only when the field has room for it,
// and a value that does not fit its field gives w asterisks. Infinities and NaNs are written as
// "Infinity", "Inf" or "NaN", right-justified (asterisks when too narrow).

#include <cstdint>
#include <string>
#include <string_view>

namespace korva::text {

enum class SignMode : uint8_t {
  kDefault,  // '-' for negative values only
  kPlus,     // '+' for positive values as well (SP)
};

// Iw and Iw.m (`min_digits` -1 when not given). Width 0 writes the value at its own width.
void EditInteger(std::string& out, int64_t value, int width, int min_digits, SignMode sign);

// Fw.d with scale factor k (the value is shown multiplied by 10^k). Width 0 writes the value
// at its own width.
void EditFixed(std::string& out, double value, int width, int decimals, int scale, SignMode sign);

// Ew.d, Ew.dEe and Dw.d with scale factor k (`letter` 'E' or 'D'; `exponent_digits` -1 when not
// given). `scale` must lie in -d < k < d+2; the caller checks it.
void EditExponent(std::string& out, double value, int width, int decimals, int exponent_digits,
                  int scale, char letter, SignMode sign);

// ESw.d and ESw.dEe: one nonzero digit before the point.
void EditScientific(std::string& out, double value, int width, int decimals, int exponent_digits,
                    SignMode sign);

// Gw.d and Gw.dEe: the fixed-point form (scale factor ignored, followed by 4 blanks, or e+2
// with Ee) for magnitudes from 0.1 up to 10^d once rounded to d digits, and for zero; the
// exponent form Ew.d with the scale factor otherwise.
void EditGeneral(std::string& out, double value, int width, int decimals, int exponent_digits,
                 int scale, SignMode sign);

// Aw: the first w characters of a longer text, a shorter one right-justified. `width` -1 (A
// alone) writes the text at its own length.
void EditText(std::string& out, std::string_view text, int width);

// True when the scale factor k is usable with Ew.d (-d < k < d+2).
inline bool ExponentScaleAllowed(int decimals, int scale) {
  return scale > -decimals && scale < decimals + 2;
}

}  // namespace korva::text
