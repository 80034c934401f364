// The free-format reader's own rules: its messages and line numbers, the status codes it
// reports, reading files, and the few places where it is deliberately stricter or more lenient
// than gfortran (the values themselves are checked against gfortran in
// free_format_reference_test.cpp).

#include "text/free_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "run/status.h"

namespace korva::text {
namespace {

// Reads one record of the given kinds ("IRT...") from `input` and returns the message of the
// InputError it raises (empty when the record reads).
struct Failure {
  int32_t status = 0;
  std::string message;
};
Failure ReadFailure(const std::string& input, const std::string& kinds) {
  FreeFormatReader reader("input.dat", input);
  std::vector<int32_t> ints(kinds.size());
  std::vector<double> reals(kinds.size());
  std::vector<std::string> texts(kinds.size());
  static const char* const kNames[] = {"the pile length", "the number of soil layers",
                                       "the case name", "the fourth value", "the fifth value"};
  std::vector<Item> items;
  for (size_t k = 0; k < kinds.size(); ++k) {
    const char* name = kNames[k % 5];
    if (kinds[k] == 'I') items.push_back(Int(ints[k], name));
    if (kinds[k] == 'R') items.push_back(Real(reals[k], name));
    if (kinds[k] == 'T') items.push_back(Text(texts[k], name));
  }
  try {
    reader.ReadRecord(items);
  } catch (const InputError& e) {
    return {e.Status(), e.what()};
  }
  return {};
}

TEST(FreeFormatMessages, NameFileLineItemAndValue) {
  struct Case {
    const char* input;
    const char* kinds;
    int32_t status;
    const char* message;
  };
  const Case cases[] = {
      // The line is the line of the bad value, not of the start of the record.
      {"1.5\n\n2.5 12x 4\n", "RRR", run::kStatusInputMalformed,
       "input.dat, line 3: expected a real number for the case name, found \"12x\""},
      {"10 2.5\n", "RI", run::kStatusInputMalformed,
       "input.dat, line 1: expected an integer for the number of soil layers, found \"2.5\""},
      {"1.2.3", "R", run::kStatusInputMalformed,
       "input.dat, line 1: expected a real number for the pile length, found \"1.2.3\""},
      {"'7'", "I", run::kStatusInputMalformed,
       "input.dat, line 1: expected an integer for the pile length, found \"'7'\""},
      {"2147483648", "I", run::kStatusInputMalformed,
       "input.dat, line 1: expected an integer from -2147483648 to 2147483647 for the pile "
       "length, found \"2147483648\""},
      {"1.0e400", "R", run::kStatusInputMalformed,
       "input.dat, line 1: expected a real number within the range of double precision for "
       "the pile length, found \"1.0e400\""},
      {"0*5", "I", run::kStatusInputMalformed,
       "input.dat, line 1: expected a repeat count of 1 or more for the pile length, found "
       "\"0*5\""},
      {"99999999999*5", "I", run::kStatusInputMalformed,
       "input.dat, line 1: expected a repeat count up to 2147483647 for the pile length, found "
       "\"99999999999*5\""},
      // A repeated value is checked against each item it fills, and the message names that item.
      {"3*7.5", "RRI", run::kStatusInputMalformed,
       "input.dat, line 1: expected an integer for the case name, found \"3*7.5\""},
      {"1\n2 'Pile A'x", "IIT", run::kStatusInputMalformed,
       "input.dat, line 2: expected a blank, comma or slash after the closing quote for the "
       "case name, found \"'Pile A'x\""},
      // A quote where a number is due is refused on its line, even when it is never closed.
      {"5 'unclosed\n1\n2\n", "IR", run::kStatusInputMalformed,
       "input.dat, line 1: expected a real number for the number of soil layers, found "
       "\"'unclosed\""},
      // The end of the file is reported on the line after the last, where the value belongs.
      {"1 2\n3\n", "IIII", run::kStatusInputEndOfFile,
       "input.dat, line 3: the file ends before the fourth value"},
      {"1 2\n3", "IIII", run::kStatusInputEndOfFile,
       "input.dat, line 3: the file ends before the fourth value"},
      {"", "I", run::kStatusInputEndOfFile,
       "input.dat, line 1: the file ends before the pile length"},
      {"1 2 'Pile\nA\n", "IIT", run::kStatusInputEndOfFile,
       "input.dat, line 3: the file ends inside the quoted text for the case name that starts "
       "on line 1"},
      // Control characters are shown as '?', and a long value is cut.
      {"1\x01x", "I", run::kStatusInputMalformed,
       "input.dat, line 1: expected an integer for the pile length, found \"1?x\""},
      {"1234567890123456789012345678901234567890123456789x", "R", run::kStatusInputMalformed,
       "input.dat, line 1: expected a real number for the pile length, found "
       "\"1234567890123456789012345678901234567890...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Failure f = ReadFailure(c.input, c.kinds);
    EXPECT_EQ(f.status, c.status);
    EXPECT_EQ(f.message, c.message);
  }
}

TEST(FreeFormatMessages, UnnamedItemsAndEmptyRequestsAreStillDescribed) {
  FreeFormatReader reader("input.dat", "5\n");
  int32_t a = 0, b = 0;
  try {
    reader.ReadRecord({Int(a, ""), Int(b, "")});
    FAIL() << "expected an InputError";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "input.dat, line 2: the file ends before item 2 of the record");
  }
  FreeFormatReader empty("input.dat", "");
  try {
    empty.ReadRecord({});
    FAIL() << "expected an InputError";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "input.dat, line 1: the file ends before the next record");
  }
  try {
    empty.ReadTextLine("the title line");
    FAIL() << "expected an InputError";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "input.dat, line 1: the file ends before the title line");
  }
}

// gfortran lets these through; a pile analysis must not.
TEST(FreeFormatRules, NonFiniteValuesAndStrayLettersAreRefused) {
  for (const char* input :
       {"inf", "Infinity", "NaN", "-inf", "1e309", "-1.8D+308", "1.5q3", "1.5Q3", "0x1p3", "1_8"}) {
    SCOPED_TRACE(input);
    const Failure f = ReadFailure(input, "R");
    EXPECT_EQ(f.status, run::kStatusInputMalformed) << f.message;
  }
  // The largest double still reads; below the smallest the value is zero, as gfortran has it.
  FreeFormatReader reader("input.dat", "1.7976931348623157E308 4.9e-324 -1e-999\n");
  double a = 0, b = 0, c = 1;
  reader.ReadRecord({Real(a, "a"), Real(b, "b"), Real(c, "c")});
  EXPECT_EQ(a, 1.7976931348623157E308);
  EXPECT_EQ(b, 4.9e-324);
  EXPECT_EQ(c, 0.0);
  EXPECT_TRUE(std::signbit(c));
}

TEST(FreeFormatRules, SemicolonIsNoSeparator) {
  // With a decimal point, "2;5" is neither two values nor a number: refused, where gfortran
  // would read 2 and 5.
  const Failure f = ReadFailure("1;2 3\n", "II");
  EXPECT_EQ(f.message, "input.dat, line 1: expected an integer for the pile length, found \"1;2\"");
}

TEST(FreeFormatRules, RepeatedValueFillsItemsOfDifferentKinds) {
  // r*v is r appearances of v: "2*1" gives the integer 1 and the real 1.0 (gfortran refuses it).
  FreeFormatReader reader("input.dat", "2*1 2*'x'\n");
  int32_t i = 0;
  double r = 0;
  std::string t1, t2;
  reader.ReadRecord({Int(i, "i"), Real(r, "r"), Text(t1, "t1"), Text(t2, "t2")});
  EXPECT_EQ(i, 1);
  EXPECT_EQ(r, 1.0);
  EXPECT_EQ(t1, "x");
  EXPECT_EQ(t2, "x");
}

// A line end counts as a blank wherever it falls, and blank lines before a record are skipped.
// gfortran departs from that in the cases below (its results are noted); the reader keeps the one
// rule so that where the host breaks its lines never changes what a record holds.
TEST(FreeFormatRules, LineEndsActAsBlanksEverywhere) {
  struct Case {
    const char* input;
    std::vector<int32_t> expected;  // four integer items, each starting at -1
  };
  const Case cases[] = {
      {"\n,2 3 4\n", {-1, 2, 3, 4}},      // gfortran: -1 -1 2 3
      {"\n\n,2 3 4\n", {-1, 2, 3, 4}},    // gfortran: 2 3 4 and the next line
      {"1\n,\n,3 4\n", {1, -1, 3, 4}},    // "1 , , 3": gfortran reads 1 3 4 and the next line
      {"1\n/2\n5 6\n", {1, -1, -1, -1}},  // the slash ends the record; gfortran reads 2 on
      {"1 2/", {1, 2, -1, -1}},           // last line without a line end; gfortran: end of file
      {"1 2\n,3 4\n", {1, 2, 3, 4}},      // blanks then a comma: one separator (as gfortran)
      {"1 2,\n,3 4\n", {1, 2, -1, 3}},    // comma, blanks, comma: a null value (as gfortran)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    FreeFormatReader reader("input.dat", c.input);
    std::vector<int32_t> got(4, -1);
    reader.ReadRecord({Int(got[0], "a"), Int(got[1], "b"), Int(got[2], "c"), Int(got[3], "d")});
    EXPECT_EQ(got, c.expected);
  }
}

TEST(FreeFormatRules, TextWidthCutsOrPadsButNullKeepsThePreviousText) {
  FreeFormatReader reader("input.dat", "'Pile row A' 'ABCDEFGHIJ',,\n");
  std::string a, b, c = "kept";
  reader.ReadRecord({Text(a, "a", 12), Text(b, "b", 4), Text(c, "c", 12)});
  EXPECT_EQ(a, "Pile row A  ");
  EXPECT_EQ(b, "ABCD");
  EXPECT_EQ(c, "kept");
}

TEST(FreeFormatRules, ByteOrderMarkIsNotPartOfTheFirstLine) {
  FreeFormatReader title("input.dat", "\xEF\xBB\xBFGroup of 4 piles\r\n3\r\n");
  EXPECT_EQ(title.ReadTextLine("the title", 20), "Group of 4 piles    ");
  int32_t n = 0;
  title.ReadRecord({Int(n, "n")});
  EXPECT_EQ(n, 3);
  FreeFormatReader record("input.dat", "\xEF\xBB\xBF 7\n");
  record.ReadRecord({Int(n, "n")});
  EXPECT_EQ(n, 7);
}

TEST(FreeFormatRules, CrLfFileReadsExactlyLikeLf) {
  const std::string lf =
      "Test group\n"
      "version 1\n"
      "CONTROL\n"
      "1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n"
      "  120.0 ,  80.0\n"
      "  4.0 / trailing words\n"
      "'Dead\n load' 2*\n"
      "1.5D+03 -2.5e-1 3*0.5\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  auto read_all = [](const std::string& content) {
    FreeFormatReader reader("input.dat", content);
    std::vector<std::string> got;
    got.push_back(reader.ReadTextLine("the title"));
    got.push_back(reader.ReadTextLine("the version"));
    got.push_back(reader.ReadTextLine("the header"));
    std::vector<int32_t> sw(12, -1);
    std::vector<Item> items;
    for (auto& v : sw) items.push_back(Int(v, "a switch"));
    reader.ReadRecord(items);
    for (int32_t v : sw) got.push_back(std::to_string(v));
    double len = -1, wid = -1, thk = -1;
    reader.ReadRecord({Real(len, "l"), Real(wid, "w"), Real(thk, "t")});
    std::string name = "unset";
    int32_t a = -1, b = -1;
    reader.ReadRecord({Text(name, "name"), Int(a, "a"), Int(b, "b")});
    std::vector<double> r(5, -1);
    reader.ReadRecord(
        {Real(r[0], "r"), Real(r[1], "r"), Real(r[2], "r"), Real(r[3], "r"), Real(r[4], "r")});
    for (double v : {len, wid, thk}) got.push_back(std::to_string(v));
    got.push_back("[" + name + "]");
    got.push_back(std::to_string(a) + " " + std::to_string(b));
    for (double v : r) got.push_back(std::to_string(v));
    got.push_back(std::to_string(reader.LineNumber()));
    got.push_back(reader.AtEnd() ? "end" : "more");
    return got;
  };
  const std::vector<std::string> from_lf = read_all(lf);
  EXPECT_EQ(read_all(crlf), from_lf);
  EXPECT_EQ(from_lf[0], std::string("Test group") + std::string(70, ' '));
  EXPECT_EQ(from_lf[18], "[Dead load]");
  EXPECT_EQ(from_lf[19], "-1 -1");
  EXPECT_EQ(from_lf[24], "0.500000");
  EXPECT_EQ(from_lf[25], "9");
  EXPECT_EQ(from_lf[26], "end");
}

TEST(FreeFormatLines, LineNumbersFollowRecordsTextLinesAndItems) {
  FreeFormatReader reader("input.dat", "Title\n\n 1\n 2, 3 / 9 9\n,\n5\nlast\n");
  EXPECT_EQ(reader.LineNumber(), 0);
  reader.ReadTextLine("the title");
  EXPECT_EQ(reader.LineNumber(), 1);
  int32_t a = 0, b = 0, c = 0, d = -1;
  reader.ReadRecord({Int(a, "a"), Int(b, "b"), Int(c, "c"), Int(d, "d")});
  EXPECT_EQ(reader.LineNumber(), 4);
  EXPECT_EQ(reader.ItemLine(0), 3);
  EXPECT_EQ(reader.ItemLine(1), 4);
  EXPECT_EQ(reader.ItemLine(2), 4);
  EXPECT_EQ(reader.ItemLine(3), 4);  // left unchanged by the slash on line 4
  EXPECT_EQ(reader.ItemLine(4), 0);
  EXPECT_EQ(d, -1);
  reader.ReadRecord({Int(a, "a"), Int(b, "b")});  // a null on line 5, then 5 on line 6
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(reader.ItemLine(0), 5);
  EXPECT_EQ(reader.LineNumber(), 6);
  EXPECT_FALSE(reader.AtEnd());
  try {
    reader.Fail(run::kStatusInputCapacity, "the number of soil layers 16 is above 15");
    FAIL() << "expected an InputError";
  } catch (const InputError& e) {
    EXPECT_EQ(e.Status(), run::kStatusInputCapacity);
    EXPECT_STREQ(e.what(), "input.dat, line 6: the number of soil layers 16 is above 15");
  }
  try {
    reader.FailAt(0, run::kStatusInputReference, "no such property");
    FAIL() << "expected an InputError";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "input.dat: no such property");
  }
  EXPECT_EQ(reader.ReadTextLine("the last line", 4), "last");
  EXPECT_TRUE(reader.AtEnd());
}

// A line beyond the limit is refused with its number when the reader comes to it, whatever
// comes to it (a text line, a record, blank lines skipped before a value, a quoted text that
// runs on); lines up to the limit, and lines after the last one read, are no concern.
TEST(FreeFormatLines, ALineLongerThanTheLimitIsRefusedWithItsNumber) {
  const std::string longest(kMaxLineLength, '7');
  const std::string too_long(kMaxLineLength + 1, ' ');
  const auto join = [](std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s.append(p);
    return s;
  };
  enum Read { kTextLine, kInteger, kText };
  const struct Case {
    const char* what;
    std::string content;
    Read read;
    int line;  // 0: read without error
  } cases[] = {
      {"a text line", join({too_long, "\n1\n"}), kTextLine, 1},
      {"the line of a record", join({"1", too_long.substr(1), "\n"}), kInteger, 1},
      {"a blank line before a value", join({"\n", too_long, "\n1\n"}), kInteger, 2},
      {"a line inside a quoted text", join({"'PIPE\n", too_long, "\n'\n"}), kText, 2},
      {"the longest line, and CR LF", join({"1 ", longest.substr(2), "\r\n"}), kInteger, 0},
      {"a long line after the last record read", join({"1\n", too_long, "\n"}), kInteger, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const ReadStatus status : {kInputFileStatus, kNamesFileStatus}) {
      FreeFormatReader reader("input.dat", c.content, status);
      int32_t n = 0;
      std::string text;
      try {
        if (c.read == kTextLine) reader.ReadTextLine("the title");
        if (c.read == kInteger) reader.ReadRecord({Int(n, "the number")});
        if (c.read == kText) reader.ReadRecord({Text(text, "the name")});
        EXPECT_EQ(c.line, 0) << "not refused";
      } catch (const InputError& e) {
        EXPECT_EQ(e.Status(), status.malformed);
        EXPECT_EQ(std::string(e.what()), "input.dat, line " + std::to_string(c.line) +
                                             ": the line is 65537 characters "
                                             "long; a line may hold at most 65536 characters");
      }
    }
  }
}

TEST(FreeFormatStatus, EachReaderReportsTheStatusOfItsFile) {
  // The input data file by default, Names.dat with its own codes, or codes set afterwards.
  struct Case {
    ReadStatus status;
    bool set_after;
    int32_t malformed, end_of_file;
  };
  const Case cases[] = {
      {kInputFileStatus, false, run::kStatusInputMalformed, run::kStatusInputEndOfFile},
      {kNamesFileStatus, false, run::kStatusNamesFileMalformed, run::kStatusNamesFileMalformed},
      {kInputFileStatus, true, 7, 8},
  };
  for (const Case& c : cases) {
    FreeFormatReader bad("Names.dat", "x\n", c.status);
    FreeFormatReader short_file("Names.dat", "", c.status);
    if (c.set_after) {
      bad.SetErrorStatus(7, 8);
      short_file.SetErrorStatus(7, 8);
    }
    int32_t v = 0;
    try {
      bad.ReadRecord({Int(v, "the reserved integer")});
      ADD_FAILURE() << "expected an InputError";
    } catch (const InputError& e) {
      EXPECT_EQ(e.Status(), c.malformed);
    }
    try {
      short_file.ReadTextLine("the path of the input data file", 255);
      ADD_FAILURE() << "expected an InputError";
    } catch (const InputError& e) {
      EXPECT_EQ(e.Status(), c.end_of_file);
    }
  }
}

class FreeFormatFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("korva_free_format_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(FreeFormatFile, ReadsTheWholeFileAndLeavesItUnchanged) {
  const std::string path = (dir_ / "group.dat").string();
  const std::string content = "Title\r\n3 4.5\r\n";
  { std::ofstream(path, std::ios::binary) << content; }
  FreeFormatReader reader = FreeFormatReader::FromFile(path);
  EXPECT_EQ(reader.FileName(), path);
  EXPECT_EQ(reader.ReadTextLine("the title", 5), "Title");
  int32_t n = 0;
  double x = 0;
  reader.ReadRecord({Int(n, "n"), Real(x, "x")});
  EXPECT_EQ(n, 3);
  EXPECT_EQ(x, 4.5);
  std::ifstream again(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), content);

  const std::string empty_path = (dir_ / "empty.dat").string();
  { std::ofstream(empty_path, std::ios::binary); }
  EXPECT_TRUE(FreeFormatReader::FromFile(empty_path).AtEnd());
}

TEST_F(FreeFormatFile, MissingFileOrDirectoryIsUnreadable) {
  struct Case {
    std::string path;
    bool use_int_overload;
    int32_t status;
    std::string message_start;
  };
  const std::string missing = (dir_ / "missing.dat").string();
  const Case cases[] = {
      {missing, false, run::kStatusInputUnreadable,
       missing + ": cannot be read (No such file or directory)"},
      {missing, true, run::kStatusNamesFileUnreadable,
       missing + ": cannot be read (No such file or directory)"},
      {dir_.string(), false, run::kStatusInputUnreadable,
       dir_.string() + ": cannot be read (it is a directory, not a regular file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      if (c.use_int_overload) {
        FreeFormatReader::FromFile(c.path, run::kStatusNamesFileUnreadable);
      } else {
        FreeFormatReader::FromFile(c.path);
      }
      ADD_FAILURE() << "expected an InputError";
    } catch (const InputError& e) {
      EXPECT_EQ(e.Status(), c.status);
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message_start)) << e.what();
    }
  }
}

// Any bytes at all: the reader either reads or raises an InputError, and always moves on.
TEST(FreeFormatFuzz, AnyBytesGiveValuesOrAnInputError) {
  std::mt19937 rng(20240611);
  const std::string alphabet = "0123456789+-.eEdD*,/ \t\r\n'\"xq;";
  std::uniform_int_distribution<int> length(0, 60);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) + 5);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> kinds(0, 3);
  for (int round = 0; round < 20000; ++round) {
    std::string input;
    for (int n = length(rng); n > 0; --n) {
      const int k = pick(rng);
      input += k < static_cast<int>(alphabet.size()) ? alphabet[k] : static_cast<char>(byte(rng));
    }
    FreeFormatReader reader("fuzz.dat", input);
    int32_t ints[4] = {};
    double reals[4] = {};
    std::string texts[4];
    try {
      for (int request = 0; request < 6; ++request) {
        const int previous_line = reader.LineNumber();
        const int kind = kinds(rng);
        if (kind == 3) {
          reader.ReadTextLine("a line", 10);
        } else {
          std::vector<Item> items;
          for (int k = 0; k < 4; ++k) {
            const int which = (kind + k) % 3;
            if (which == 0) items.push_back(Int(ints[k], "an integer"));
            if (which == 1) items.push_back(Real(reals[k], "a real"));
            if (which == 2) items.push_back(Text(texts[k], "a text"));
          }
          reader.ReadRecord(items);
        }
        ASSERT_GT(reader.LineNumber(), previous_line) << "no line consumed";
      }
    } catch (const InputError& e) {
      const std::string message = e.what();
      ASSERT_TRUE(message.starts_with("fuzz.dat, line ")) << message;
      ASSERT_TRUE(e.Status() == run::kStatusInputMalformed ||
                  e.Status() == run::kStatusInputEndOfFile)
          << message;
    }
  }
}

}  // namespace
}  // namespace korva::text
