// The layout interpreter where gfortran cannot be the reference (the `\` descriptor, lines left
// open, values of the wrong kind, programming errors) and every layout the reports use.
// Agreement with gfortran is checked in format_gfortran_test.cpp.

#include "text/format.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/text_out.h"

namespace korva::text {
namespace {

std::vector<std::string> CorpusLayouts() {
  // An unreadable file gives an empty list, which the size assertion of the corpus test then
  // rejects.
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/text/layout_corpus.txt");
  std::vector<std::string> layouts;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) layouts.push_back(line);
  }
  return layouts;
}

// Values of the kinds the layout's data descriptors take.
std::vector<Value> SampleValues(const Layout& layout) {
  std::vector<Value> values;
  for (char kind : layout.DataKinds()) {
    if (kind == 'I') {
      values.emplace_back(int64_t{7});
    } else if (kind == 'A') {
      values.emplace_back(std::string("AB"));
    } else {
      values.emplace_back(1.5);
    }
  }
  return values;
}

TEST(LayoutCorpus, EveryReportLayoutParsesAndWritesItsTexts) {
  std::vector<std::string> layouts = CorpusLayouts();
  ASSERT_GT(layouts.size(), 300u);
  for (const std::string& text : layouts) {
    SCOPED_TRACE(text);
    Layout layout(text);
    std::string out = FormatValues(layout, SampleValues(layout));
    ASSERT_FALSE(out.empty());
    bool open = false;
    // A layout with an open-end node (a `\` or `$`) leaves its last record open, so only then is
    // the trailing newline missing.
    for (const LayoutNode& node : layout.Nodes()) open |= node.kind == LayoutNode::Kind::kOpenEnd;
    EXPECT_EQ(out.back() == '\n', !open);
    // Every quoted text of the layout stands in the output as it is written.
    for (const LayoutNode& node : layout.Nodes()) {
      if (node.kind != LayoutNode::Kind::kText) continue;
      // The slice of the layout text this node covers must appear unchanged in the output.
      std::string quoted =
          text.substr(static_cast<size_t>(node.offset), static_cast<size_t>(node.length));
      EXPECT_NE(out.find(quoted), std::string::npos) << quoted;
    }
  }
}

struct Case {
  const char* layout;
  std::vector<Value> values;
  const char* expected;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // The whole output is compared, trailing newline included.
    EXPECT_EQ(FormatValues(c.layout, c.values), c.expected);
  }
}

TEST(LayoutOpenLine, BackslashOrDollarLeavesTheLineOpenWithItsSkippedBlanks) {
  // With the line open the trailing 4X is written as blanks: 5 blanks, "   3" from I4, then 4
  // blanks make 13 columns.
  ExpectCases({
      // The same layout with and without its parentheses, `\` or `$` inside or after them.
      {"5X,I4,4X\\", {int64_t{3}}, "        3    "},
      {"(5X,I4,4X)\\", {int64_t{3}}, "        3    "},
      {"(5X,I4,4X) \\", {int64_t{3}}, "        3    "},
      {"5X,I4,4X,$", {int64_t{3}}, "        3    "},
      {"(5X,I4,4X,$)", {int64_t{3}}, "        3    "},
      {"(5X,I4,4X)$", {int64_t{3}}, "        3    "},
      {"5X,'SCALE FACTOR : '\\", {}, "     SCALE FACTOR : "},
      {"/,8X,' GROUND SURFACE          ='\\", {}, "\n         GROUND SURFACE          ="},
      // Skipped blanks at the end of an ended record are not written.
      {"(I3,4X)", {int64_t{1}}, "  1\n"},
      {"5X,I4,4X", {int64_t{3}}, "        3\n"},
      // Only the last record stays open: reversion and slashes still end records.
      {"(1P,E14.4,$)", {1.0, 2.0}, "    1.0000E+00\n    2.0000E+00"},
      {"('a',/,'b',$)", {}, "a\nb"},
  });
}

TEST(LayoutOpenLine, ATableLineLinesUpUnderItsHeading) {
  // "5X,I4,4X" \ then a 13-column cell: the value ends under the end of "LOAD LEVEL".
  std::string heading = Format("(5X,'  NL       LOAD LEVEL')");
  // The heading is 5 blanks, "  NL" (4), 7 blanks and "LOAD " (5), so LEVEL starts at column 21
  // and ends at 26; the row gives 13 columns, then F13.5 puts "0.25000" at 19, which also ends at
  // 26.
  std::string line = Format("5X,I4,4X\\", 1) + Format("(F13.5,$)", 0.25) + " \n";
  EXPECT_EQ(line, "        1          0.25000 \n");
  EXPECT_EQ(heading.find("LEVEL") + 5, line.find("0.25000") + 7);
  // A following layout that starts with a slash ends the open line.
  TextOut out;
  // The `$` leaves this line open; the next layout's leading slash ends it without an extra blank
  // line.
  out.Write("(/,5X,'USER DEFINED LOAD-SETTLEMENT CURVE',$)");
  out.Write("(/,7X,'NUM OF CURVES',I3)", 2);
  EXPECT_EQ(out.Text(), "\n     USER DEFINED LOAD-SETTLEMENT CURVE\n       NUM OF CURVES  2\n");
}

TEST(LayoutValues, NumbersOfTheOtherKindAreConverted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ExpectCases({
      {"(F8.2)", {int64_t{3}}, "    3.00\n"},
      {"(1P,E12.4)", {int64_t{-12345}}, " -1.2345E+04\n"},
      {"(1P,G12.4)", {int64_t{5}}, "   5.000    \n"},
      {"(I5)", {-3.9}, "   -3\n"},
      {"(I5)", {3.9}, "    3\n"},
      {"(I5)", {1e300}, "*****\n"},
      {"(I5)", {nan}, "*****\n"},
  });
  // Booleans are written as 1 and 0, a char and string literals go to A, and containers give one
  // value per element.
  EXPECT_EQ(Format("(I2,I2)", true, false), " 1 0\n");
  EXPECT_EQ(Format("(A3,A1,A2)", " KN", '-', " M"), " KN- M\n");
  EXPECT_EQ(Format("(3F5.1)", std::vector<double>{1, 2, 3}), "  1.0  2.0  3.0\n");
  EXPECT_EQ(Format("(2I3,A2)", std::array<int, 2>{4, 5}, "ok"), "  4  5ok\n");
}

TEST(LayoutValues, MisuseIsAProgrammingErrorNamingTheLayout) {
  struct Bad {
    const char* layout;
    std::vector<Value> values;
  };
  const std::vector<Bad> bad = {
      // Not layouts.
      {"(Q5)", {}},
      {"(I)", {}},
      {"(F8)", {}},
      {"(E0.3)", {}},
      {"(5X,'abc)", {}},
      {"(I5", {}},
      {"I5)", {}},
      {"(0I5)", {}},
      {"(H5)", {}},
      {"(EN12.4)", {}},
      {"(L2)", {}},
      {"(A0)", {}},
      {"(-2X)", {}},
      {"(F8.)", {}},
      {"(+)", {}},
      {"(3T5)", {}},
      // Values that no descriptor can take.
      {"(I5)", {std::string("12")}},
      {"(A)", {1.5}},
      {"(F8.2)", {std::string("x")}},
      {"('no data')", {int64_t{1}}},
      {"(I3,('x'))", {int64_t{1}, int64_t{2}}},
      // Scale factors outside what the exponent form can show.
      {"(-4P,E12.4)", {1.0}},
      {"(6P,E12.4)", {1.0}},
      {"(G12.0)", {1.0}},
  };
  // Each entry must throw std::invalid_argument whose message contains the layout text; returning
  // normally is a failure.
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.layout);
    try {
      FormatValues(b.layout, b.values);
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(b.layout), std::string::npos) << e.what();
    }
  }
}

TEST(LayoutParsing, SpellingVariantsGiveTheSameText) {
  // Case, blanks, a 1P glued to the next descriptor, a slash, BN, a repeated quoted text and an X
  // without count all parse.
  ExpectCases({
      {"( 5x , i3 )", {int64_t{7}}, "       7\n"},
      {"(1PE12.4)", {1.5}, "  1.5000E+00\n"},
      {"(1P2E12.4)", {1.5, 2.5}, "  1.5000E+00  2.5000E+00\n"},
      {"(I3/I3)", {int64_t{1}, int64_t{2}}, "  1\n  2\n"},
      {"(BN,I3)", {int64_t{1}}, "  1\n"},
      {"(3'ab')", {}, "ababab\n"},
      {"(I3,X,I1)", {int64_t{1}, int64_t{2}}, "  1 2\n"},
  });
}

TEST(LayoutParsing, DataKindsExpandRepeatCounts) {
  // 2I5 gives II, A gives A, 3(F8.2,2(E10.3)) gives FEE three times, 'x' and 1P add nothing and G
  // adds G: "IIAFEEFEEFEEG".
  EXPECT_EQ(Layout("(2I5,A,3(F8.2,2(E10.3)),'x',1P,G12.4)").DataKinds(), "IIAFEEFEEFEEG");
  EXPECT_EQ(Layout("5X,73('=')").DataKinds(), "");
  // ES is reported as E, while D keeps its own letter.
  EXPECT_EQ(Layout("(ES12.4,D12.4)").DataKinds(), "ED");
}

TEST(LayoutParsing, AParsedLayoutWritesTheSameAsItsText) {
  const char* text = "(5X,I6,6X,1P,6(G12.5,2X))";
  Layout row(text);
  std::vector<double> six = {1, -2.5, 3e-7, 4e9, 0, 1.0 / 3};
  // The expected row shows G12.5 turning to the exponent form for 3E-07 and 4E+09, and zero
  // written with trailing blanks.
  EXPECT_EQ(Format(row, 12, six), Format(text, 12, six));
  EXPECT_EQ(Format(row, 12, six),
            "         12        1.0000       -2.5000       3.00000E-07   4.00000E+09    0.0000  "
            "     0.33333    \n");
}

TEST(LayoutValues, PiecesSplitATitleForTwentyA4) {
  // The 19-character title is cut into 4-character pieces, "GROU", "P OF", " NIN", "E PI", "LES ",
  // and the rest are padded with blanks up to 20.
  std::vector<std::string> pieces = Pieces("GROUP OF NINE PILES", 4, 20);
  ASSERT_EQ(pieces.size(), 20u);
  EXPECT_EQ(pieces[0], "GROU");
  EXPECT_EQ(pieces[4], "LES ");
  EXPECT_EQ(pieces[19], "    ");
  std::string title(80, ' ');
  title.replace(0, 19, "GROUP OF NINE PILES");
  EXPECT_EQ(Format("(20A4)", pieces), title + "\n");
  // A text longer than the pieces is cut.
  EXPECT_EQ(Pieces(std::string(90, 'x'), 4, 20).back(), "xxxx");
}

}  // namespace
}  // namespace korva::text

namespace korva::text {
namespace {

// Whatever the value, a field of width w takes exactly w columns.
TEST(LayoutRobustness, EveryFieldTakesExactlyItsWidth) {
  // A fixed seed makes every run try the same values.
  std::mt19937_64 random(20240611);
  const double specials[] = {0.0,
                             -0.0,
                             1e-320,
                             -5e-324,
                             1e308,
                             -1.7976931348623157e308,
                             0.5,
                             9.5,
                             0.05,
                             99999.5,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
  for (int trial = 0; trial < 20000; ++trial) {
    double v;
    // Every fourth trial cycles through the specials; trial % 4 == 1 takes an integer within ±1e6
    // scaled by 2^-20 to 2^19, and the rest are raw bit patterns, NaNs and subnormals among them.
    if (trial % 4 == 0) {
      v = specials[trial / 4 % std::size(specials)];
    } else {
      uint64_t bits = random();
      std::memcpy(&v, &bits, sizeof v);
      if (trial % 4 == 1)
        v = std::ldexp(static_cast<double>(bits % 2000000) - 1e6, trial % 40 - 20);
    }
    // w is 1..30, d is 0..11, and the scale factor k is -1..2.
    int w = 1 + static_cast<int>(random() % 30);
    int d = static_cast<int>(random() % 12);
    int k = static_cast<int>(random() % 4) - 1;
    // E and G get d + 2 digits and D d + 1, so the scale factor stays within what the exponent
    // form accepts, which the misuse test shows is refused for (6P,E12.4) and (G12.0); I's minimum
    // digits d % (w + 1) never exceed w.
    std::string layouts[] = {
        "(F" + std::to_string(w) + "." + std::to_string(d) + ")",
        "(" + std::to_string(k) + "P,F" + std::to_string(w) + "." + std::to_string(d) + ")",
        "(" + std::to_string(k) + "P,G" + std::to_string(w) + "." + std::to_string(d + 2) + ")",
        "(" + std::to_string(k) + "P,E" + std::to_string(w) + "." + std::to_string(d + 2) + ")",
        "(ES" + std::to_string(w) + "." + std::to_string(d) + "E" + std::to_string(1 + d % 4) + ")",
        "(D" + std::to_string(w) + "." + std::to_string(d + 1) + ")",
        "(I" + std::to_string(w) + "." + std::to_string(d % (w + 1)) + ")",
    };
    for (const std::string& layout : layouts) {
      SCOPED_TRACE(layout + " " + std::to_string(v));
      std::string out = Format(layout, v);
      // w columns for the field plus the newline: a value too large must fill the field with
      // asterisks rather than widen it.
      ASSERT_EQ(out.size(), static_cast<size_t>(w) + 1);
    }
  }
}

// Layouts damaged at random either parse or are refused with std::invalid_argument.
TEST(LayoutRobustness, DamagedLayoutsAreRefusedCleanly) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/text/layout_corpus.txt");
  std::vector<std::string> corpus;
  // Blank lines are kept here; the edit loop skips an empty layout.
  for (std::string line; std::getline(in, line);) corpus.push_back(line);
  ASSERT_FALSE(corpus.empty());
  std::mt19937 random(7);
  // Only characters that layouts use, so most damaged layouts stay close to valid ones.
  const std::string alphabet = "()',/$\\:0123456789.XIFEDGAPTLRS -\"";
  int refused = 0;
  for (int trial = 0; trial < 5000; ++trial) {
    std::string layout = corpus[random() % corpus.size()];
    // One to three edits, each deleting, inserting or replacing a single character.
    for (int edits = 1 + random() % 3; edits > 0 && !layout.empty(); --edits) {
      size_t at = random() % layout.size();
      switch (random() % 3) {
        case 0:
          layout.erase(at, 1);
          break;
        case 1:
          layout.insert(at, 1, alphabet[random() % alphabet.size()]);
          break;
        default:
          layout[at] = alphabet[random() % alphabet.size()];
          break;
      }
    }
    try {
      Layout parsed(layout);
      std::vector<Value> values;
      // Values of the matching kind, so a refusal comes from the layout and not from a mismatch of
      // kinds.
      for (char kind : parsed.DataKinds()) {
        if (kind == 'I')
          values.emplace_back(int64_t{-42});
        else if (kind == 'A')
          values.emplace_back(std::string("TEXT"));
        else
          values.emplace_back(-1234.5678);
      }
      // Any exception other than std::invalid_argument escapes and fails the test.
      FormatValues(parsed, values);
    } catch (const std::invalid_argument&) {
      ++refused;
    }
  }
  // At least 100 refusals in 5000 trials show the damage does produce invalid layouts.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace korva::text
