#pragma once
// The pieces of the messages with which a curve generator stops the run: where the pile property
// and the soil layers it meets stand in the input data file, and the values that failed. Every
// such message begins with the input line of the property, "pier.dat, line 43: PILE PROPERTY 1:".

#include <cstdint>
#include <string>

#include "axial/axial_soil.h"

namespace korva::axial {

// "pier.dat, line 43: PILE PROPERTY 1" (the line of the property's first record).
std::string PropertyLead(const AxialContext& ctx);

// The soil layer (1-based) that holds depth coordinate `x` by the tip rule: the first layer whose
// bottom is below `x`, or the last layer. 0 for a profile without layers.
int LayerAt(const AxialSoil& soil, double x);

// "SOIL LAYER 2 (LINE 60)", the line being that of the layer's first record when the input
// gives the layer.
std::string LayerText(const AxialContext& ctx, int layer);

// The input values of soil-layer value `value` (a model::SoilValue) of `layer`, named `name`:
// "E50 0.02 AT ITS TOP (LINE 57) AND 0 AT ITS BOTTOM (LINE 58)", with a note when the layer gives
// fewer than two rows ("THE LAYER GIVES NO ROWS OF VALUES (NR = 0, LINE 56), SO ALL ITS VALUES
// ARE 0"). Empty when the input does not give the layer.
std::string LayerValuesText(const AxialContext& ctx, int layer, int value, const char* name);

// A value of the input in the fewest digits that give it back, with a capital exponent letter
// ("2.5E-05"), so that it reads as the engineer typed it.
std::string Upper(double value);
// A value the generator computed (a depth, an interpolated E50), to six significant digits.
std::string Computed(double value);

// Stops the run with `status`: "<PropertyLead>: <what>" as a fatal error in the output report,
// the runtime file and the standard error stream.
[[noreturn]] void StopGeneration(AxialContext& ctx, int32_t status, const std::string& what);

}  // namespace korva::axial
