// Replays the reads recorded from gfortran's list-directed READ (tests/reference/
// free_format_gfortran.txt, made by free_format_reference.py) through FreeFormatReader and
// compares every value, every item left unchanged and every failure.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/status.h"
#include "text/free_format.h"

namespace korva::text {
namespace {

struct ReferenceCase {
  // The name also becomes the reader's file name; reads holds one token per READ, expected one
  // output word per line.
  std::string name;
  std::vector<std::string> reads;
  std::string input;
  std::vector<std::string> expected;
};

std::string Unescape(const std::string& s) {
  std::string out;
  // A trailing backslash is kept as it is; \n, \r and \t give control characters, \xHH a byte from
  // two hex digits, and any other escaped character itself.
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    if (c == 'n') {
      out += '\n';
    } else if (c == 'r') {
      out += '\r';
    } else if (c == 't') {
      out += '\t';
    } else if (c == 'x' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<ReferenceCase> LoadCases() {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/reference/free_format_gfortran.txt");
  std::vector<ReferenceCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    // Lines are told apart by their prefix and any other line is ignored; READS, INPUT and OUT
    // lines belong to the last CASE.
    if (line.rfind("CASE ", 0) == 0) {
      cases.push_back({line.substr(5), {}, {}, {}});
    } else if (line.rfind("READS ", 0) == 0) {
      std::istringstream reads(line.substr(6));
      for (std::string r; reads >> r;) cases.back().reads.push_back(r);
    } else if (line.rfind("INPUT ", 0) == 0) {
      cases.back().input = Unescape(line.substr(6));
    } else if (line.rfind("OUT ", 0) == 0) {
      cases.back().expected.push_back(Unescape(line.substr(4)));
    }
  }
  return cases;
}

std::string RightTrimmed(std::string s) {
  // On an all-blank string find_last_not_of gives npos, npos + 1 wraps to 0, and the string
  // becomes empty.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Performs the reads of one case the way the Fortran program did and writes what it got in the
// same words: "I 5", "R <value>", "T [text]", "L [line]", "SKIP", "EOF", "ERR".
std::vector<std::string> Replay(const ReferenceCase& c, std::vector<double>& reals) {
  FreeFormatReader reader(c.name + ".dat", c.input);
  std::vector<std::string> out;
  try {
    for (const std::string& read : c.reads) {
      // "L" reads a whole line, "-" reads a record with no items and so skips it, and any other
      // token names one item per character: I, R or T.
      if (read == "L") {
        out.push_back("L [" + RightTrimmed(reader.ReadTextLine("the line")) + "]");
        continue;
      }
      if (read == "-") {
        reader.ReadRecord({});
        out.push_back("SKIP");
        continue;
      }
      // The sentinels -777, -7.5 and "unset" show which items a short record left unchanged, which
      // must agree with what gfortran left in its variables.
      std::vector<int32_t> ints(read.size(), -777);
      std::vector<double> values(read.size(), -7.5);
      std::vector<std::string> texts(read.size(), "unset");
      std::vector<Item> items;
      for (size_t k = 0; k < read.size(); ++k) {
        if (read[k] == 'I') items.push_back(Int(ints[k], "an integer"));
        if (read[k] == 'R') items.push_back(Real(values[k], "a real"));
        if (read[k] == 'T') items.push_back(Text(texts[k], "a text", 40));
      }
      reader.ReadRecord(items);
      for (size_t k = 0; k < read.size(); ++k) {
        if (read[k] == 'I') out.push_back("I " + std::to_string(ints[k]));
        if (read[k] == 'R') {
          // Reals go to a separate list for the bitwise check, so the output keeps only "R".
          out.push_back("R");
          reals.push_back(values[k]);
        }
        if (read[k] == 'T') out.push_back("T [" + RightTrimmed(texts[k]) + "]");
      }
    }
  } catch (const InputError& e) {
    // Reads after the failing one are not performed; the kind of failure and its message end the
    // output.
    EXPECT_TRUE(e.Status() == run::kStatusInputEndOfFile ||
                e.Status() == run::kStatusInputMalformed)
        << e.what();
    out.push_back(e.Status() == run::kStatusInputEndOfFile ? "EOF" : "ERR");
    out.push_back(std::string("(") + e.what() + ")");
  }
  return out;
}

TEST(FreeFormatReference, EveryCaseReadsAsGfortranReadsIt) {
  const std::vector<ReferenceCase> cases = LoadCases();
  ASSERT_GT(cases.size(), 90u) << "fixture missing or cut short";
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> reals;
    std::vector<std::string> got = Replay(c, reals);
    // The message after a failure is checked elsewhere; here only the kind of failure counts.
    std::string message;
    // The message, written in parentheses, is left out of the comparison.
    if (!got.empty() && got.back().starts_with("(")) {
      message = got.back();
      got.pop_back();
    }
    ASSERT_EQ(got.size(), c.expected.size()) << message;
    size_t next_real = 0;
    for (size_t k = 0; k < got.size(); ++k) {
      if (got[k] == "R") {
        ASSERT_TRUE(c.expected[k].starts_with("R ")) << c.expected[k];
        // The expected real is parsed from the text after "R ".
        const double want = std::strtod(c.expected[k].c_str() + 2, nullptr);
        const double have = reals[next_real++];
        // Bit for bit: the same rounding and the same sign of zero.
        EXPECT_EQ(std::bit_cast<uint64_t>(have), std::bit_cast<uint64_t>(want))
            << "item " << k << ": " << have << " against " << c.expected[k];
      } else {
        EXPECT_EQ(got[k], c.expected[k]) << "item " << k << " " << message;
      }
    }
  }
}

}  // namespace
}  // namespace korva::text
