#pragma once
// One-line reasons for the status words the engine returns, for the host's messages.

#include <cstdint>
#include <string>

namespace korva::cli {

// What status `status` means, in a few words ("the input data file is missing or cannot be
// read"); a code the engine does not document is said to be so.
std::string StatusReason(int32_t status);

}  // namespace korva::cli
