#pragma once
// A stop of the flexible cap analysis: the plate model cannot be built, read or solved. The
// plate code writes what the plate report shows and throws this; the flexible-cap branch catches
// it, reports "**** FATAL ERROR ****" with the message and returns the status.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace korva::plate {

class PlateStop : public std::runtime_error {
 public:
  PlateStop(int32_t status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int32_t Status() const { return status_; }

 private:
  int32_t status_;
};

}  // namespace korva::plate
