#pragma once
// An input error: a value, line or file that the run cannot use. It names the file and line so
// the engineer can find the fault, and carries the status code the run returns.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace korva::text {

class InputError : public std::runtime_error {
 public:
  InputError(int32_t status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int32_t Status() const { return status_; }

 private:
  int32_t status_;
};

}  // namespace korva::text
