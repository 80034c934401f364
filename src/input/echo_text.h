#pragma once
// Small text helpers of the input echo: fixed-length text fields and the label texts that the
// echo tables print for codes of the input.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva::input {

// `s` cut or blank-padded to exactly `n` characters, as a fixed-length text field holds it.
std::string FixedText(std::string_view s, size_t n);

// The 80-character title as the twenty 4-character pieces that a 20A4 layout prints.
std::vector<std::string> TitlePieces(std::string_view title);

// The 32-character text of a load type code ("Dead, DL", ..., "Special, Sp" for any other code).
std::string LoadTypeText(int32_t load_type);

// Head connection label of a code: "PIN", "FIX", and "RES" for 3. The pile analysis treats every
// code other than 1 and 2 as an elastically restrained head, so such a code is shown as "RES":
// the echo shows the connection that the analysis will use.
const char* ConnectionLabel(int32_t code);

// Distributed-load axis label: "GLOBAL" for 1, "LOCAL " for any other code.
const char* AxisLabel(int32_t axis);

// Echo text of a soil type (empty for a code outside 1 to 11). Type 10 has a second piece.
struct SoilTypeText {
  const char* first;
  const char* second;  // nullptr unless the text has a second piece
};
SoilTypeText SoilTypeEchoText(int32_t soil_type);

}  // namespace korva::input
