#include "text/format.h"

#include <stdexcept>

namespace korva::text {

// Placeholder until the layout interpreter lands.
std::string FormatValues(std::string_view layout, std::span<const Value> /*values*/) {
  throw std::logic_error("layout interpreter not built yet: " + std::string(layout));
}

}  // namespace korva::text
