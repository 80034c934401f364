/*
 * Formats a double as the shortest decimal text that reads back as the same value, using
 * std::to_chars.
 */
#include "text/number_text.h"

#include <charconv>

namespace korva::text {

std::string NumberText(double value) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace korva::text
