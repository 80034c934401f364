#pragma once
// The engine's one entry point. `interface_value` must be 13; the result is the status word.

#include <cstdint>

namespace korva::run {

int32_t Rovida8(int32_t interface_value);

}  // namespace korva::run
