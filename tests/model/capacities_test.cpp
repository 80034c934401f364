// The project model holds every count up to its capacity: a file at the limits is read whole.

#include "model/capacities.h"

#include <gtest/gtest.h>

#include <string>

#include "../input/reader_fixture.h"

namespace korva::model {
namespace {

using input::testing::Edit;
using input::testing::FirstLines;
using input::testing::kBaseInput;
using input::testing::ReadText;

// Lines `from` to `to` of the base input, without the last line end, `times` times over.
std::string Repeated(int from, int to, int times) {
  const std::string all = kBaseInput;
  const std::string head = FirstLines(all, from - 1);
  std::string block = FirstLines(all, to).substr(head.size());
  block.pop_back();
  std::string out;
  for (int i = 0; i < times; ++i) out += (i == 0 ? "" : "\n") + block;
  return out;
}

TEST(Capacities, AFileWithTheMostLoadCasesCombinationsAndPileRowsIsReadWhole) {
  // Base input: one load case on lines 9 to 18, one combination on lines 21 to 27, two pile
  // rows on lines 35 to 40 (three lines each).
  const std::string input =
      Edit(kBaseInput, {{8, std::to_string(kMaxLoadCases) + " 0 0 0"},
                        {18, "0\n" + Repeated(9, 18, kMaxLoadCases - 1)},
                        {20, std::to_string(kMaxCombinations) + " 0 0 0"},
                        {27, "1 1.5\n" + Repeated(21, 27, kMaxCombinations - 1)},
                        {34, std::to_string(kMaxPileGroups)},
                        {40, "0 36 0 0 90 0\n" + Repeated(35, 37, kMaxPileGroups - 2)}});
  const auto r = ReadText("limits.dat", input);
  ASSERT_EQ(r.stop_status, 0) << r.report();
  EXPECT_EQ(r.model().load_cases.size(), static_cast<size_t>(kMaxLoadCases));
  EXPECT_EQ(r.model().combinations.size(), static_cast<size_t>(kMaxCombinations));
  EXPECT_EQ(r.model().pile_groups.size(), static_cast<size_t>(kMaxPileGroups));
  // The items after the long lists are still read in their place.
  EXPECT_EQ(r.model().load_cases.back().name.substr(0, 8), "CASE ONE");
  EXPECT_EQ(r.model().combinations.back().terms.at(0).factor, 1.5);
  EXPECT_EQ(r.model().cross_sections.size(), 1u);
  EXPECT_EQ(r.model().soil_layers.size(), 1u);
  EXPECT_EQ(r.model().py_print_requests.size(), 1u);
}

}  // namespace
}  // namespace korva::model
