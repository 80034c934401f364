#pragma once
// Lines of the plot output file that the p-y curves write without a layout: the depth (and for
// some criteria the width and strength) before the points of a printed curve, written as a
// list-directed record.

#include <span>
#include <string>

namespace korva::soil {

// One list-directed record of reals: every value as one blank and a 25-column field holding it
// with 17 significant digits (fixed form from 0.1 up to 1.0E+17, exponent form E+ddd outside),
// the record ended by '\n'.
//   ListDirectedLine({12.5}) == "   12.500000000000000     \n"
std::string ListDirectedLine(std::span<const double> values);

}  // namespace korva::soil
