#pragma once
// The report field notation: a layout such as "(/,5X,'LOAD CASE : ',I5)" plus its values gives
// the text of one or more report lines. Every report line of the engine is written through this
// interpreter, with the layout text exactly as the report defines it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace korva::text {

// One value handed to a layout. Integers feed I, reals feed F, E, D and G, text feeds A.
using Value = std::variant<int64_t, double, std::string>;

// Formats `values` under `layout`. Every record that the layout ends (a slash, or the end of the
// layout) is followed by '\n'; a record left open by '$' or '\' at the end is returned without
// its newline so that the next output continues the same line.
std::string FormatValues(std::string_view layout, std::span<const Value> values);

namespace detail {
template <class T>
void Append(std::vector<Value>& out, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    out.emplace_back(int64_t{v ? 1 : 0});
  } else if constexpr (std::is_integral_v<T>) {
    out.emplace_back(static_cast<int64_t>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.emplace_back(static_cast<double>(v));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out.emplace_back(std::string(std::string_view(v)));
  } else if constexpr (std::is_same_v<T, Value>) {
    out.push_back(v);
  } else {
    // A range of values (an array row, a list of reals) is spread item by item, as an
    // array in an output list is.
    for (const auto& item : v) Append(out, item);
  }
}
}  // namespace detail

// korva::text::Format("(5X,'N = ',I5)", 12) == "     N =    12\n"
template <class... Args>
std::string Format(std::string_view layout, const Args&... args) {
  std::vector<Value> values;
  values.reserve(sizeof...(args));
  (detail::Append(values, args), ...);
  return FormatValues(layout, values);
}

}  // namespace korva::text
