#pragma once
// Every report layout of a module, listed where the module defines it, so that one test can parse
// them all: a layout with a typo on a rare warning path must not end a real run with status 199.
//
// Each file that writes report lines keeps its layouts as named constants at its top and lists
// them in an array next to them, returned by a function of the module ("EchoLoadsLayouts"); the
// module's own list function (input::InputLayouts, ...) joins the lists of its files. A new layout
// is added to its file's array; a new module adds its list function to the test in
// tests/text/layout_list_test.cpp.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace korva::text {

using LayoutSpan = std::span<const std::string_view>;

// The layouts of several files as one list.
inline std::vector<std::string_view> JoinLayouts(std::initializer_list<LayoutSpan> files) {
  std::vector<std::string_view> all;
  for (LayoutSpan f : files) all.insert(all.end(), f.begin(), f.end());
  return all;
}

}  // namespace korva::text
