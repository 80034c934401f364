#pragma once
// The report field notation: a layout such as "(/,5X,'LOAD CASE : ',I5)" plus its values gives
// the text of one or more report lines. Every report line of the engine is written through this
// interpreter, with the layout text exactly as the report defines it.
//
// The output is that of a Fortran formatted WRITE of the same layout and values (gfortran is
// the reference, checked character for character by the tests): values are taken in order by
// the data descriptors, output stops at the first data descriptor that has no value left, and
// values that outrun the layout start a new record and resume at the last group of the outer
// level (with its repeat count), or at the start. The notation accepted is described in
// text/format_layout.h; field editing in text/format_edit.h.
//
// Two points depart from gfortran, which does not know `\` and drops what follows `$`:
// - A line left open by `$` or `\` keeps the blanks skipped at its end, because the output that
//   follows continues the line there: "5X,I4,4X" \ followed by a cell puts the cell four
//   columns after the integer. At the end of an ended record skipped blanks are not written.
// - `$` and `\` only keep the last line open; records ended by `/` or by reversion still end.
//
// Value kinds: integers feed I, reals feed F, E, D, ES and G, text feeds A. An integer given to
// F, E, D, ES or G is written with its value; a real given to I is truncated toward zero (a
// NaN or a real beyond the integer range gives asterisks). Text given to a numeric descriptor,
// a number given to A, a layout that is not one, or values for a layout without a data
// descriptor are programming errors: std::invalid_argument naming the layout.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "text/format_layout.h"

namespace korva::text {

// One value handed to a layout. Integers feed I, reals feed F, E, D and G, text feeds A.
using Value = std::variant<int64_t, double, std::string>;

// Formats `values` under `layout`. Every record that the layout ends (a slash, or the end of the
// layout) is followed by '\n'; a record left open by '$' or '\' at the end is returned without
// its newline so that the next output continues the same line.
std::string FormatValues(std::string_view layout, std::span<const Value> values);
// The same with a layout parsed once (for rows written many times with one layout).
std::string FormatValues(const Layout& layout, std::span<const Value> values);

// `count` pieces of `width` characters of `text` (blank-padded), for layouts that write a text
// as an array of short pieces, such as the 80-character title under "(20A4)".
std::vector<std::string> Pieces(std::string_view text, int width, int count);

namespace detail {
template <class T>
void Append(std::vector<Value>& out, const T& v) {
  if constexpr (std::is_same_v<T, char>) {
    out.emplace_back(std::string(1, v));  // a single character is a text of length 1
  } else if constexpr (std::is_same_v<T, bool>) {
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

template <class... Args>
std::string Format(const Layout& layout, const Args&... args) {
  std::vector<Value> values;
  values.reserve(sizeof...(args));
  (detail::Append(values, args), ...);
  return FormatValues(layout, values);
}

}  // namespace korva::text
