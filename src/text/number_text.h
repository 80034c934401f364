#pragma once
// A number as a message shows it: the fewest digits that give the value back, so that a value
// read from the input reads as the engineer typed it ("720", "0.02", "-1e-05").

#include <string>

namespace korva::text {

std::string NumberText(double value);

}  // namespace korva::text
