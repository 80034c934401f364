#pragma once
// A number as the plate messages quote it: up to six significant digits ("0.25", "1e-05").

#include <sstream>
#include <string>

namespace korva::plate {

inline std::string ShortNumber(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace korva::plate
