// The layout interpreter and the report cells against gfortran: every case of
// tests/reference/layout_fixture.txt (written by tests/reference/make_layout_fixture.py) must
// give exactly the characters gfortran wrote.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/report_cells.h"
#include "text/format.h"
#include "text/text_out.h"

namespace korva::text {
namespace {

struct FixtureCase {
  int line = 0;
  bool is_cell = false;
  std::string layout;
  std::vector<Value> values;
  // Holds one fixture entry: a layout case (layout text plus values) or, when is_cell is set, a
  // report cell (w, d and cell_value); line and the growing description only feed the failure
  // trace.
  int w = 0, d = 0;
  double cell_value = 0;
  std::string expected;
  std::string description;
};

// Undoes the fixture's escaping: text up to the closing '|', with \n and \\ escaped.
std::string Unescape(const std::string& s) {
  std::string out;
  // Only the text before the last '|' counts, so blanks at the end of the expected text are kept.
  size_t end = s.rfind('|');
  for (size_t i = 0; i < end; ++i) {
    // A backslash just before the '|' is copied as it is; "\n" becomes a newline and any other
    // escaped character, such as a second backslash, stands for itself.
    if (s[i] == '\\' && i + 1 < end) {
      out += s[i + 1] == 'n' ? '\n' : s[i + 1];
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

double FromBits(const std::string& hex) {
  // Reals are stored as 16 hex digits of their bit pattern, so the exact double, sign of zero
  // included, reaches the formatter.
  uint64_t bits = std::stoull(hex, nullptr, 16);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::vector<FixtureCase> ReadFixture() {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/reference/layout_fixture.txt");
  EXPECT_TRUE(in.good()) << "layout fixture missing";
  std::vector<FixtureCase> cases;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    size_t space = line.find(' ');
    std::string key = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    // "case" and "cell" start new entries; the layout, int, real, text and expect lines that
    // follow fill in the last one started.
    if (key == "case") {
      FixtureCase c;
      c.line = number;
      cases.push_back(c);
    } else if (key == "cell") {
      FixtureCase c;
      c.line = number;
      c.is_cell = true;
      std::istringstream fields(rest);
      std::string id, hex;
      // The id is read only to move past it; width, decimals and the hex bits follow.
      fields >> id >> c.w >> c.d >> hex;
      c.cell_value = FromBits(hex);
      c.description = "cell " + rest;
      cases.push_back(c);
    } else if (key == "layout") {
      cases.back().layout = rest;
    } else if (key == "int") {
      cases.back().values.emplace_back(static_cast<int64_t>(std::stoll(rest)));
      cases.back().description += " int " + rest;
    } else if (key == "real") {
      // A real line holds 16 hex digits, a blank, then a readable form that only goes into the
      // description.
      cases.back().values.emplace_back(FromBits(rest.substr(0, 16)));
      cases.back().description += " real " + rest.substr(17);
    } else if (key == "text") {
      cases.back().values.emplace_back(Unescape(rest));
      cases.back().description += " text \"" + Unescape(rest) + "\"";
    } else if (key == "expect") {
      cases.back().expected = Unescape(rest);
    } else {
      ADD_FAILURE() << "fixture line " << number << ": unknown key " << key;
    }
  }
  return cases;
}

TEST(FormatAgainstGfortran, EveryFixtureCaseGivesGfortransText) {
  std::vector<FixtureCase> cases = ReadFixture();
  // ReadFixture only expects the file to open, so an empty or cut-short read would otherwise pass
  // with nothing checked.
  ASSERT_GT(cases.size(), 1000u);
  int layouts = 0, cells = 0;
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE("fixture line " + std::to_string(c.line) + ": " + c.layout + c.description);
    if (c.is_cell) {
      TextOut out;
      run::WriteRealCell(out, c.w, c.d, c.cell_value);
      EXPECT_EQ(out.Text(), c.expected);
      ++cells;
    } else {
      EXPECT_EQ(FormatValues(c.layout, c.values), c.expected);
      ++layouts;
    }
  }
  // Both kinds must be well represented, not just the total.
  EXPECT_GT(layouts, 400);
  EXPECT_GT(cells, 600);
}

}  // namespace
}  // namespace korva::text
