/*
 * Pads or cuts text to fixed-length fields and maps input codes to the label texts that the echo
 * tables print; each function works only from its arguments and its constant tables.
 */
#include "input/echo_text.h"

namespace korva::input {

// substr cuts a longer s to n characters and resize blank-pads a shorter one, so "ABC" with n = 5
// gives "ABC  ".
std::string FixedText(std::string_view s, size_t n) {
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

std::vector<std::string> TitlePieces(std::string_view title) {
  const std::string full = FixedText(title, 80);
  std::vector<std::string> pieces;
  pieces.reserve(20);
  // Twenty pieces, from 80 / 4, each exactly 4 characters because full is already padded to 80.
  for (size_t i = 0; i < 80; i += 4) pieces.push_back(full.substr(i, 4));
  return pieces;
}

std::string LoadTypeText(int32_t load_type) {
  static constexpr const char* kTexts[] = {
      "Dead, DL", "Live, LL",   "Seismic, EQ",   "Impact, IM", "Wind, WN", "Water, WT",
      "Ice, IC",  "Soils, Hsl", "Roof Live, Lr", "Rain, Rn",   "Snow, Sn", "Temperature, Tm"};
  // Codes 0 to 11 index kTexts, and any other code, negative ones included, gives "Special, Sp";
  // either text is then padded to 32 characters.
  const char* text = (load_type >= 0 && load_type <= 11) ? kTexts[load_type] : "Special, Sp";
  return FixedText(text, 32);
}

const char* ConnectionLabel(int32_t code) {
  // Codes 1 and 2 are the only ones with their own label; every other code falls to the default.
  switch (code) {
    case 1:
      return "PIN";
    case 2:
      return "FIX";
    default:
      return "RES";
  }
}

const char* AxisLabel(int32_t axis) { return axis == 1 ? "GLOBAL" : "LOCAL "; }

SoilTypeText SoilTypeEchoText(int32_t soil_type) {
  switch (soil_type) {
    case 1:
      return {"THE SOIL IS A SOFT CLAY", nullptr};
    case 2:
      return {"THE SOIL IS A STIFF CLAY BELOW THE WATER TABLE", nullptr};
    case 3:
      return {"THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE", nullptr};
    case 4:
      return {"THE SOIL IS A SAND", nullptr};
    case 5:
      return {"THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER", nullptr};
    case 6:
      return {"THE LAYER IS A VUGGY LIMESTONE", nullptr};
    case 7:
      return {"THE SOIL IS A SILT", nullptr};
    case 8:
      return {"THE SOIL IS A SAND USING API CRITERIA", nullptr};
    case 9:
      return {"THE LAYER IS A WEAK ROCK", nullptr};
    case 10:
      return {"THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE", " USING INITIAL K VALUE"};
    case 11:
      return {"THE SOIL IS A LIQUEFIED SAND", nullptr};
    default:
      return {nullptr, nullptr};
  }
}

}  // namespace korva::input
