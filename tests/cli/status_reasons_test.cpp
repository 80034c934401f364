// Every status word the README documents has its own one-line reason in the host's messages.

#include "cli/status_reasons.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace korva::cli {
namespace {

// The codes of the README's status table: the numbers of the first cell of each row after the
// "## Status codes" heading ("| 22, 23, 24 | ... |").
std::set<int> DocumentedCodes() {
  std::ifstream readme(std::string(KORVA_SOURCE_DIR) + "/README.md");
  std::set<int> codes;
  std::string line;
  bool in_section = false;
  const std::regex row(R"(^\| *([0-9][0-9, ]*) *\|)");
  while (std::getline(readme, line)) {
    if (line.rfind("## ", 0) == 0) in_section = line == "## Status codes";
    std::smatch m;
    if (!in_section || !std::regex_search(line, m, row)) continue;
    const std::string cell = m[1];
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), number);
         it != std::sregex_iterator(); ++it) {
      codes.insert(std::stoi(it->str()));
    }
  }
  return codes;
}

TEST(StatusReason, EveryDocumentedCodeHasItsOwnReason) {
  const std::set<int> codes = DocumentedCodes();
  ASSERT_GT(codes.size(), 30u) << "the README's status table was not found";
  std::set<std::string> reasons;
  for (int code : codes) {
    SCOPED_TRACE(code);
    const std::string reason = StatusReason(code);
    EXPECT_EQ(reason.find("not documented"), std::string::npos) << reason;
    EXPECT_TRUE(reasons.insert(reason).second) << "reason given twice: " << reason;
  }
  EXPECT_NE(StatusReason(98).find("not documented"), std::string::npos);
}

}  // namespace
}  // namespace korva::cli
