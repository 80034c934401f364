// Bad input data files: each class of fault stops the run before any analysis with
// "**** FATAL ERROR ****", a message naming the file, the line and the item, and its own status
// code; the input data file itself is left as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input_reader.h"
#include "reader_fixture.h"

namespace korva::input {
namespace {

using testing::Edit;
using testing::FirstLines;
using testing::kBaseInput;
using testing::kDeleteLine;
using testing::ReadResult;
using testing::ReadText;

struct BadInput {
  const char* what;
  std::string input;
  int32_t status;
  std::vector<std::string> phrases;  // each must appear in the message, "base.dat, line n: ..."
};

BadInput Bad(const char* what, const std::vector<std::pair<int, std::string>>& edits,
             int32_t status, std::vector<std::string> phrases, const std::string& appended = {}) {
  // The line edits and the appended text are handed to `Edit` together. `phrases` is moved because
  // `Bad` received it by value.
  return {what, Edit(kBaseInput, edits, appended), status, std::move(phrases)};
}

// Checks one bad input against every place a fatal stop must show up: the returned stop status,
// the status kept on the run, the output report, the runtime text and the error stream. It uses
// EXPECT rather than ASSERT, so a single case reports all its mismatches at once.
void ExpectFatal(const BadInput& c) {
  // Every failure message below carries the case label, which is how a case is found inside the
  // loops that run a whole table.
  SCOPED_TRACE(c.what);
  // The text is read under the name "base.dat", which is why each expected phrase begins
  // "base.dat, line n".
  const ReadResult r = ReadText("base.dat", c.input);
  // The status carried by the stop and the status left on the run are checked separately. They
  // must agree, and both must equal the status of the fault class.
  EXPECT_EQ(r.stop_status, c.status);
  EXPECT_EQ(r.run->status, c.status);
  const std::string report = r.report();
  // In the report the banner must appear indented by five spaces and end its line. A banner run
  // into other text would not match.
  EXPECT_NE(report.find("     **** FATAL ERROR ****\n"), std::string::npos) << report;
  // The runtime text must carry the same indented banner line as the report.
  EXPECT_NE(r.runtime().find("     **** FATAL ERROR ****\n"), std::string::npos);
  // The error stream only needs to contain the banner somewhere; its indentation and line end are
  // not checked.
  EXPECT_NE(r.error_stream().find("**** FATAL ERROR ****"), std::string::npos);
  // Each phrase must be found in all three outputs, so a message that reaches the report but not
  // the error stream still fails.
  for (const std::string& phrase : c.phrases) {
    EXPECT_NE(report.find(phrase), std::string::npos) << "missing: " << phrase << "\n" << report;
    EXPECT_NE(r.runtime().find(phrase), std::string::npos) << "missing: " << phrase;
    EXPECT_NE(r.error_stream().find(phrase), std::string::npos) << "missing: " << phrase;
  }
}

// Each count is set one above the largest value its table allows; for example, 101 load cases
// where 100 is the limit. The read must stop with the capacity status, naming the line that holds
// the count.
TEST(ReadInputFileErrors, CountAboveItsCapacity) {
  // Every case in this table shares the capacity status.
  const int32_t k = run::kStatusInputCapacity;
  const BadInput cases[] = {
      Bad("load cases", {{8, "101 0 0 0"}}, k,
          {"base.dat, line 8: 101 load cases given, at most 100 are allowed"}),
      Bad("concentrated loads", {{14, "101"}}, k,
          {"base.dat, line 14: load case 1 has 101 concentrated loads, at most 100 are allowed"}),
      Bad("distributed-load lines", {{16, "101"}}, k,
          {"base.dat, line 16: load case 1 has 101 distributed-load lines, at most 100"}),
      Bad("stiffness load levels", {{18, "11"}}, k,
          {"base.dat, line 18: load case 1 has 11 stiffness load levels, at most 10"}),
      Bad("load combinations", {{20, "101 0 0 0"}}, k,
          {"base.dat, line 20: 101 load combinations given, at most 100 are allowed"}),
      Bad("combination terms", {{26, "101"}}, k,
          {"base.dat, line 26: load combination 1 has 101 terms, at most 100 are allowed"}),
      Bad("distributed load sets", {{29, "2001"}}, k,
          {"base.dat, line 29: 2001 distributed load sets given, at most 2000 are allowed"}),
      Bad("points of a distributed load set", {{30, "102"}}, k,
          {"base.dat, line 30: distributed load set 1 has 102 points, at most 101"}),
      Bad("piles", {{34, "2001"}}, k,
          {"base.dat, line 34: 2001 piles (pile groups) given, at most 2000 are allowed"}),
      Bad("pile properties", {{42, "51"}}, k,
          {"base.dat, line 42: 51 pile properties given, at most 50 are allowed"}),
      Bad("sections of a property", {{43, "1 21"}}, k,
          {"base.dat, line 43: pile property 1 has 21 sections, at most 20 are allowed"}),
      Bad("increments of a pile", {{44, "101 600.0 29000000.0 1"}}, k,
          {"base.dat, line 44: pile property 1 has 101 increments (INC), at most 100"}),
      Bad("cross sections", {{47, "101"}}, k,
          {"base.dat, line 47: 101 cross sections given, at most 100 are allowed"}),
      Bad("soil layers", {{53, "16"}}, k,
          {"base.dat, line 53: 16 soil layers given, at most 15 are allowed"}),
      Bad("rows of a soil layer (NR)", {{56, "3 9"}}, k,
          {"base.dat, line 56: soil layer 1 has 3 rows (NR), at most 2 are allowed"}),
      Bad("values per soil row (NV)", {{56, "2 11"}}, k,
          {"base.dat, line 56: soil layer 1 has 11 values per row (NV), at most 10"}),
      Bad("p-y print requests", {{60, "51"}}, k,
          {"base.dat, line 60: 51 p-y print requests given, at most 50 are allowed"}),
      Bad("deflections of a print request (ND)", {{62, "21"}}, k,
          {"base.dat, line 62: p-y print request 1 has 21 deflections, at most 20"}),
      Bad("user p-y points", {{4, "1 3 0 0 1 0 0 0 0 0 1 0"}}, k,
          {"base.dat, line 67: curve 1 of user p-y curve set 1 has 26 points, at most 25"},
          "USER P-Y\n1\n1 1\n0.0\n26\n"),
      Bad("user p-y curves per set", {{4, "1 3 0 0 1 0 0 0 0 0 1 0"}}, k,
          {"base.dat, line 65: user p-y curve set 1 has 21 curves, at most 20"}, "PY\n1\n1 21\n"),
      Bad("user load-settlement curves", {{4, "1 3 0 0 0 1 0 0 0 0 1 0"}}, k,
          {"base.dat, line 64: 51 user load-settlement curves given, at most 50"}, "LS\n51\n"),
      Bad("user torque-rotation points", {{4, "1 3 0 0 0 0 1 0 0 0 1 0"}}, k,
          {"base.dat, line 65: user torque-rotation curve 1 has 26 points, at most 25"},
          "TR\n1\n1 26\n"),
      Bad("moment-curvature sets", {{4, "1 3 0 0 0 0 0 0 1 0 1 0"}}, k,
          {"base.dat, line 64: 21 moment-curvature sets given, at most 20"}, "MC\n21\n"),
      Bad("moment-curvature curves per set", {{4, "1 3 0 0 0 0 0 0 1 0 1 0"}}, k,
          {"base.dat, line 65: moment-curvature set 1 has 21 curves, at most 20"}, "MC\n1\n1 21\n"),
      // A record split over lines: the message names the line that holds the count.
      Bad("a count on the first line of its record", {{8, "101\n0 0 0"}}, k,
          {"base.dat, line 8: 101 load cases given"}),
      Bad("NR above NV on the next line", {{56, "3\n9"}}, k,
          {"base.dat, line 56: soil layer 1 has 3 rows (NR)"}),
      Bad("NV on the line after NR", {{56, "2\n11"}}, k,
          {"base.dat, line 57: soil layer 1 has 11 values per row (NV)"}),
      Bad("load-settlement points after the identification number",
          {{4, "1 3 0 0 0 1 0 0 0 0 1 0"}}, k,
          {"base.dat, line 66: user load-settlement curve 1 has 26 points, at most 25"},
          "LS\n1\n1\n26\n"),
  };
  // All cases run even after one fails, each under its own trace label.
  for (const BadInput& c : cases) ExpectFatal(c);
}

// Two statuses are tested here. A value that cannot be read as the item due, or that breaks an
// order or lower bound, gives the malformed status. A file that stops before an item gives the
// end-of-file status. Truncated cases keep the first n lines, so the message names line n+1, the
// line that was expected next.
TEST(ReadInputFileErrors, MalformedValueOrEarlyEnd) {
  // Malformed covers values of the wrong kind as well as readable values out of their allowed
  // order or range, such as INC 0 or a deflection below 0.
  const int32_t bad = run::kStatusInputMalformed;
  const int32_t eof = run::kStatusInputEndOfFile;
  // Some cases are built with braces rather than `Bad` because their text is a truncated copy of
  // the base input and has no line edits.
  const BadInput cases[] = {
      Bad("a letter in the control record", {{4, "1 3 X 0 0 0 0 0 0 0 1 0"}}, bad,
          {"base.dat, line 4:", "the embedded-cap switch"}),
      Bad("a misspelt load value", {{15, "1000.0 1O0.0 0 0 0 0 0 0 0"}}, bad,
          {"base.dat, line 15:", "the force along Y of concentrated load 1 of load case 1"}),
      Bad("a real where the increments are due", {{44, "50.5 600.0 29000000.0 1"}}, bad,
          {"base.dat, line 44:", "the number of increments INC of pile property 1"}),
      Bad("a text in a soil row", {{57, "0.03 four 0 0 0 0.02 0 0 0"}}, bad,
          {"base.dat, line 57:", "value 2 in row 1 of soil layer 1"}),
      Bad("a second line of a split record", {{35, "2 2 1\n0 zero 0"}}, bad,
          {"base.dat, line 36:", "the load-settlement curve of pile group 1"}),
      Bad("a pile without increments", {{44, "0 600.0 29000000.0 1"}}, bad,
          {"base.dat, line 44: pile property 1 has 0 increments (INC); a pile needs at least 1"}),
      Bad("an AXIS code other than LOCAL and GLOBAL", {{17, "0 2 1 2 1 1 1.0 0 0.0"}}, bad,
          {"base.dat, line 17: AXIS 2 of distributed-load line 1 of load case 1: expected 0 "
           "(LOCAL) or 1 (GLOBAL)"}),
      {"the file ends before a case name",
       FirstLines(kBaseInput, 10),
       eof,
       {"base.dat, line 11:", "the name of load case 1"}},
      {"the file ends inside the pile groups",
       FirstLines(kBaseInput, 36),
       eof,
       {"base.dat, line 37:", "CorX of pile group 1"}},
      {"the file ends before a section header",
       FirstLines(kBaseInput, 58),
       eof,
       {"base.dat, line 59:", "the header line of the p-y print request section"}},
      {"an empty file", "", eof, {"base.dat, line 1:", "the title line"}},
      Bad("a switched-on section that is missing", {{4, "1 3 0 0 0 0 0 0 1 0 1 0"}}, eof,
          {"base.dat, line 63:", "the header line of the moment-curvature section"}),
      // Curves are searched by their displacement-like value, sets by X or axial load.
      Bad("a p-y point that goes back in deflection", {{4, "1 3 0 0 1 0 0 0 0 0 1 0"}}, bad,
          {"base.dat, line 70: the deflection y of point 3 of curve 1 of user p-y curve set 1 "
           "(0.5) is below that of point 2 (1); the points of a curve are given in increasing "
           "order of the deflection y"},
          "PY\n1\n1 1\n0.0\n3\n0.0 0.0\n10.0 1.0\n12.0 0.5\n"),
      Bad("p-y curves that go up in X", {{4, "1 3 0 0 1 0 0 0 0 0 1 0"}}, bad,
          {"base.dat, line 70: the X position of curve 2 of user p-y curve set 1 (-12.5) is "
           "below that of curve 1 (0); the curves of a set are given in increasing order of X"},
          "PY\n1\n1 2\n0.0\n2\n0.0 0.0\n10.0 1.0\n-12.5\n"),
      Bad("a negative deflection of a p-y print request", {{62, "3\n0.0 0.5 -0.1"}}, bad,
          {"base.dat, line 63: deflection 3 of p-y print request 1 (-0.1) is below 0; the curve "
           "is printed at deflections of 0 or more"}),
      Bad("a settlement that goes back", {{4, "1 3 0 0 0 1 0 0 0 0 1 0"}}, bad,
          {"base.dat, line 67: the settlement of point 2 of user load-settlement curve 1 "
           "(-0.25) is below that of point 1 (0)"},
          "LS\n1\n1 3\n0.0 0.0\n-100.0 -0.25\n"),
      Bad("moment-curvature curves out of axial-load order", {{4, "1 3 0 0 0 0 0 0 1 0 1 0"}}, bad,
          {"base.dat, line 70: the axial load of curve 2 of moment-curvature set 1 (-1000) is "
           "below that of curve 1 (0); the curves of a set are given in increasing order of "
           "axial load"},
          "MC\n1\n1 2\n0.0\n1 2\n0.0 0.0\n1.0E6 1.0E-4\n-1.0E3\n"),
  };
  for (const BadInput& c : cases) ExpectFatal(c);
}

// The units code and the analysis type decide which records follow: a code outside them would
// make the reader take later records for others, and the error would point at an unrelated line.
TEST(ReadInputFileErrors, ControlSwitchesThatDecideTheRecords) {
  // Both switches are checked against their value lists as soon as they are read, so the message
  // points at the control record itself.
  const int32_t bad = run::kStatusInputMalformed;
  // Splitting the record over two lines moves the reported line to 5, where the analysis type
  // stands. A slash ends the record early, and the expected message shows the analysis type then
  // reads as 0.
  const BadInput cases[] = {
      Bad("analysis type 1", {{4, "1 1 0 0 0 0 0 0 0 0 1 0"}}, bad,
          {"base.dat, line 4: the analysis type in the control record is 1; expected 2 (plane "
           "analysis) or 3 (space analysis)"}),
      Bad("analysis type 4 on the second line of the record", {{4, "1\n4 0 0 0 0 0 0 0 0 1 0"}},
          bad, {"base.dat, line 5: the analysis type in the control record is 4"}),
      Bad("a slash before the analysis type", {{4, "1 /"}}, bad,
          {"base.dat, line 4: the analysis type in the control record is 0"}),
      Bad("units code 0", {{4, "0 3 0 0 0 0 0 0 0 0 1 0"}}, bad,
          {"base.dat, line 4: the units code in the control record is 0; expected 1 (English "
           "units), 2 (SI units) or 3 (user units)"}),
      Bad("units code 4", {{4, "4 3 0 0 0 0 0 0 0 0 1 0"}}, bad,
          {"the units code in the control record is 4"}),
  };
  for (const BadInput& c : cases) ExpectFatal(c);
}

// Each case names a number that points at an item not present, or at an item unfit for its use.
// The read stops with the reference status, and the message names the referring line and how many
// such items exist.
TEST(ReadInputFileErrors, ReferenceToAnItemNotGiven) {
  const int32_t k = run::kStatusInputReference;
  // A control record that switches on the user p-y section. Alone, without the appended section,
  // it would end the file early.
  const std::string user_py = "1 3 0 0 1 0 0 0 0 0 1 0";
  // One user p-y curve set numbered 1, holding one curve at X 0.0 with two points.
  const std::string py_section = "USER P-Y\n1\n1 1\n0.0\n2\n0.0 0.0\n10.0 1.0\n";
  // A control record that switches on the moment-curvature section.
  const std::string moment_curvature = "1 3 0 0 0 0 0 0 1 0 1 0";
  // One moment-curvature set numbered 1, holding one curve at axial load 0.0; that curve is
  // numbered 1 and has two points.
  const std::string mc_section = "MC\n1\n1 1\n0.0\n1 2\n0.0 0.0\n1.0E6 1.0E-4\n";
  const BadInput cases[] = {
      Bad("a pile row's property", {{38, "2 2 3 0 0 0"}}, k,
          {"base.dat, line 38: pile group 2 refers to pile property 3, but only 1 pile "
           "property is given"}),
      Bad("a section's cross section", {{45, "0.0 600.0 2 0 0"}}, k,
          {"base.dat, line 45: section 1 of pile property 1 refers to cross section 2, but "
           "only 1 cross section is given"}),
      Bad("a combination term's load case", {{27, "2 1.5"}}, k,
          {"base.dat, line 27: term 1 of load combination 1 refers to load case 2, but only 1 "
           "load case is given"}),
      Bad("a distributed-load line's SET_Y", {{17, "0 0 1 2 1 2 1.0 0 0.0"}}, k,
          {"base.dat, line 17: distributed-load line 1 of load case 1 refers to distributed "
           "load set 2 as SET_Y, but only 1 distributed load set is given"}),
      Bad("a negative SET_Z", {{17, "0 0 1 2 1 0 1.0 -1 0.0"}}, k,
          {"base.dat, line 17:",
           "refers to distributed load set -1 as SET_Z; distributed load "
           "sets are numbered from 1 to 1"}),
      Bad("a pile range beyond the last pile", {{17, "0 0 1 3 1 1 1.0 0 0.0"}}, k,
          {"base.dat, line 17: distributed-load line 1 of load case 1 (INI_PILE 1, END_PILE 3, "
           "INC_PILE 1) loads pile 3, but only 2 pile groups are given"}),
      Bad("a pile range that reaches no pile", {{17, "0 0 0 0 0 1 1.0 0 0.0"}}, k,
          {"base.dat, line 17:", "starts at pile 0 and so loads no pile"}),
      Bad("a negative pile increment", {{17, "0 0 2 1 -1 1 1.0 0 0.0"}}, k,
          {"base.dat, line 17:", "has a negative pile increment"}),
      Bad("a print request's pile", {{61, "3 120.0"}}, k,
          {"base.dat, line 61: p-y print request 1 refers to pile group 3, but only 2 pile "
           "groups are given"}),
      Bad("a user load-settlement curve without the section", {{35, "2 2 1 0 1 0"}}, k,
          {"base.dat, line 35: pile group 1 refers to user load-settlement curve 1, but no "
           "user load-settlement curves are given"}),
      Bad("a user torque-rotation curve without the section", {{38, "2 2 1 0 0 2"}}, k,
          {"base.dat, line 38: pile group 2 refers to user torque-rotation curve 2, but no "
           "user torque-rotation curves are given"}),
      Bad("a user load-settlement curve of one point",
          {{4, "1 3 0 0 0 1 0 0 0 0 1 0"}, {35, "2 2 1 0 1 0"}}, k,
          {"base.dat, line 35: pile group 1 uses user load-settlement curve 1, which has 1 "
           "point; a curve needs at least 2"},
          "LS\n1\n1 1\n0.0 0.0\n"),
      Bad("a generated curve that nothing generates", {{35, "2 2 1 0 -1 0"}, {38, "2 2 1 0 -1 0"}},
          k,
          {"base.dat, line 35: pile group 1 uses the load-settlement curve generated for pile "
           "property 1 (L-S CURVE -1), but that curve is generated only for a property used by "
           "a pile group with L-S CURVE 0",
           "base.dat, line 38: pile group 2 uses"}),
      Bad("generated curves without soil layers",
          {{53, "0"}, {54, "PY PRINT"}, {55, "1"}, {56, "1 120.0"}, {57, "0"}, {58, kDeleteLine}},
          k,
          {"base.dat, line 35: pile group 1 asks for a load-settlement curve generated from the "
           "soil layers (L-S CURVE 0), but no soil layers are given",
           "base.dat, line 35: pile group 1 asks for a torque-rotation curve",
           "base.dat, line 38: pile group 2 asks for a load-settlement curve",
           "base.dat, line 38: pile group 2 asks for a torque-rotation curve"}),
      Bad("a used property without sections", {{43, "1 0"}, {45, kDeleteLine}}, k,
          {"base.dat, line 35: pile group 1 uses pile property 1, which has no sections",
           "base.dat, line 38: pile group 2 uses pile property 1"}),
      Bad("user p-y curves on, P-Y CURVE 0", {{4, user_py}}, k,
          {"base.dat, line 35: pile group 1 refers to user p-y curve set 0 for its p-y curves "
           "(P-Y CURVE 0; a negative number uses the soil layers); user p-y curve sets are "
           "numbered from 1 to 1",
           "base.dat, line 38: pile group 2 refers to user p-y curve set 0"},
          py_section),
      Bad("user p-y set beyond the sets given",
          {{4, user_py}, {35, "2 2 1 -1 0 0"}, {38, "2 2 1 2 0 0"}}, k,
          {"base.dat, line 38: pile group 2 refers to user p-y curve set 2 for its p-y "
           "curves (P-Y CURVE 2; a negative number uses the soil layers), but only 1 user "
           "p-y curve set is given"},
          py_section),
      // The most negative integer has no positive counterpart in 32 bits.
      Bad("the most negative curve references",
          {{4, user_py}, {35, "2 2 1 -2147483648 -2147483648 0"}, {54, "1 5"}}, k,
          {"base.dat, line 35: pile group 1 refers to user p-y curve set 2147483648 for the user "
           "p-y curves of soil layer 1 (P-Y CURVE -2147483648), but only 1 user p-y curve set is "
           "given",
           "base.dat, line 35: pile group 1 refers to pile property 2147483648 for its generated "
           "load-settlement curve (L-S CURVE -2147483648), but only 1 pile property is given"},
          py_section),
      Bad("a user soil layer without user p-y curves", {{54, "1 5"}}, k,
          {"base.dat, line 35: pile group 1 refers to user p-y curve set 0 for the user p-y "
           "curves of soil layer 1 (P-Y CURVE 0), but no user p-y curve sets are given"}),
      Bad("moment-curvature sets named 0", {{4, moment_curvature}}, k,
          {"base.dat, line 45: section 1 of pile property 1 refers to moment-curvature set 0 "
           "as SET NLEIy; moment-curvature sets are numbered from 1 to 1",
           "refers to moment-curvature set 0 as SET NLEIz"},
          mc_section),
      Bad("a moment-curvature curve of one point", {{4, moment_curvature}, {45, "0.0 600.0 1 1 1"}},
          k,
          {"base.dat, line 45: section 1 of pile property 1 uses moment-curvature set 1, whose "
           "curve 1 has fewer than 2 points"},
          "MC\n1\n1 1\n0.0\n1 1\n0.0 0.0\n"),
  };
  // Every case expects the reference status, and a case with several phrases needs each of its
  // faults listed.
  for (const BadInput& c : cases) ExpectFatal(c);
}

// These inputs sit at the edges of the reference rules and must read through without a stop. Take
// the range INI_PILE 1, END_PILE 5, INC_PILE 5 with 2 piles: the walk visits pile 1, then 6 passes
// END_PILE, so pile 5 is never reached and no fault arises. The range 1, 3, 1 reaches pile 3 and
// is refused above.
TEST(ReadInputFileErrors, SoundReferencesAreAccepted) {
  const std::string user_py = "1 3 0 0 1 0 0 0 0 0 1 0";
  const std::string py_section = "USER P-Y\n1\n1 1\n0.0\n2\n0.0 0.0\n10.0 1.0\n";
  // There is no status field because every case here is expected to read without a stop.
  const struct {
    const char* what;
    std::string input;
  } cases[] = {
      {"a reversed pile range with increment 0 loads the first and last pile",
       Edit(kBaseInput, {{17, "0 0 2 1 0 1 1.0 0 0.0"}})},
      {"an END_PILE of 0 loads INI_PILE alone", Edit(kBaseInput, {{17, "0 0 2 0 0 1 1.0 0 0.0"}})},
      {"a range whose walk stops before END_PILE",
       Edit(kBaseInput, {{17, "0 0 1 5 5 1 1.0 0 0.0"}})},
      {"set 0 puts no load in a plane", Edit(kBaseInput, {{17, "0 0 1 2 1 0 1.0 0 0.0"}})},
      {"a generated curve of a property that another pile generates",
       Edit(kBaseInput, {{38, "2 2 1 0 -1 -1"}})},
      {"negative P-Y CURVE uses the soil; a set number uses the set",
       Edit(kBaseInput, {{4, user_py}, {35, "2 2 1 -5 0 0"}, {38, "2 2 1 1 0 0"}}, py_section)},
      {"a user soil layer above the pile heads is not reached",
       Edit(kBaseInput,
            {{53, "2"}, {54, "1 5\n-100.0 0.0\n2 9\n0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n2 1"}})},
      {"codes outside their lists are stored, not refused",
       Edit(kBaseInput, {{12, "99 0 0 0 0 0 0"}, {35, "7 0 1 0 0 0"}, {54, "1 12"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult r = ReadText("base.dat", c.input);
    // A stop status of 0 means the read ended normally. On failure the report is printed to show
    // which check fired.
    EXPECT_EQ(r.stop_status, 0) << r.report();
  }
  // The plane analysis uses SET_Y only: an unknown SET_Z is not followed.
  std::string plane = testing::FileText(testing::ExamplePath("plane-two-rows.dat"));
  plane = Edit(plane, {{17, "0 1 1 2 1 1 1.0 7 0.0"}});
  // A SET_Z of 7 would be a reference fault in a space analysis, but here the read must still end
  // with status 0.
  EXPECT_EQ(ReadText("plane.dat", plane).stop_status, 0);
}

TEST(ReadInputFileErrors, AllReferenceFaultsAreListedInOneMessage) {
  const ReadResult r =
      ReadText("base.dat", Edit(kBaseInput, {{27, "3 1.5"}, {45, "0.0 600.0 4 0 0"}}));
  // ASSERT is used because the searches below only make sense if the run stopped on the reference
  // check.
  ASSERT_EQ(r.stop_status, run::kStatusInputReference);
  const std::string report = r.report();
  const size_t first = report.find("base.dat, line 27: term 1 of load combination 1");
  // The leading newline and five spaces require the second fault to start its own indented line of
  // the message.
  const size_t second = report.find("\n     base.dat, line 45: section 1 of pile property 1");
  EXPECT_NE(first, std::string::npos) << report;
  EXPECT_NE(second, std::string::npos) << report;
  // Both positions are known to be found at this point, so the order check compares real offsets.
  EXPECT_LT(first, second);  // in file order
}

// The input data file is read from disk and stays byte for byte as it was, whatever fault the
// reader finds in it.
TEST(ReadInputFileErrors, InputFileIsNeverChanged) {
  // The directory name carries the process id, so concurrent test processes write different files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korva_reader_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // One input for each fault class. Each is written to disk, read through `FromFile`, and compared
  // byte for byte afterwards.
  const std::string inputs[] = {
      Edit(kBaseInput, {{8, "101 0 0 0"}}),     // capacity
      Edit(kBaseInput, {{15, "1000.0 x 0"}}),   // malformed
      FirstLines(kBaseInput, 40),               // early end
      Edit(kBaseInput, {{38, "2 2 9 0 0 0"}}),  // reference
  };
  for (const std::string& content : inputs) {
    // The same path is reused on each pass, and opening it with "wb" truncates what the previous
    // pass wrote.
    const std::string path = (dir / "model.dat").string();
    {
      // The inner block closes the file before the reader opens it, so the whole content is on
      // disk first.
      std::FILE* f = std::fopen(path.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(content.data(), 1, content.size(), f);
      std::fclose(f);
    }
    run::Run run;
    run.error_stream.UseStream(nullptr);
    int32_t status = 0;
    // The stop is caught here rather than through `ReadText`, so the file path goes through the
    // reader's own file opening.
    try {
      text::FreeFormatReader in = text::FreeFormatReader::FromFile(path);
      ReadInputFile(run, in);
    } catch (const run::StopRun& stop) {
      // The status stays 0 if `ReadInputFile` returns without a stop, and the check below then
      // fails for that input.
      status = stop.status;
    }
    EXPECT_NE(status, 0);
    // Read from disk, the message must name the file by the full path it was opened with.
    EXPECT_NE(run.output_report.Text().find(path), std::string::npos);  // named by its path
    // The file is read back after the stop and must equal what was written.
    EXPECT_EQ(testing::FileText(path), content);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace korva::input

namespace korva::input {
namespace {

// These are values the run-control records accept in form but the solver cannot use. The factor of
// the load increments must lie in the range above 0 up to 1, so 1.5 and 0.0 are both refused. The
// minimum factor must be above 0, and each iteration limit must be at least 1.
TEST(ReadInputFileErrors, ControlValuesTheCapSolverCannotWorkWith) {
  const int32_t k = run::kStatusInputMalformed;
  const BadInput cases[] = {
      Bad("a first load step above the whole load", {{10, "1.0E-5 1.0E-5 1.5 0.001"}}, k,
          {"base.dat, line 10: the factor of the load increments of load case 1 is 1.5; it must "
           "lie above 0 and at most 1"}),
      Bad("a first load step of 0", {{10, "1.0E-5 1.0E-5 0.0 0.001"}}, k,
          {"base.dat, line 10: the factor of the load increments of load case 1 is 0;"}),
      Bad("no smallest step", {{22, "1.0E-5 1.0E-5 0.25 0"}}, k,
          {"base.dat, line 22: the minimum factor of the load increments of load combination 1 "
           "is 0; it must be greater than 0"}),
      Bad("no cap iteration", {{9, "0 0 0 1 0 0 100"}}, k,
          {"base.dat, line 9: the iteration limit of the foundation analysis of load case 1 is "
           "0; it must be at least 1"}),
      Bad("no pile iteration", {{21, "0 0 0 1 0 100 -1"}}, k,
          {"base.dat, line 21: the iteration limit of the pile analysis of load combination 1 "
           "is -1"}),
  };
  // All five cases expect the malformed status and name the line of the offending value.
  for (const BadInput& c : cases) ExpectFatal(c);
  // The limits themselves are accepted: the whole load at once, one iteration of each.
  const ReadResult r =
      ReadText("base.dat", Edit(kBaseInput, {{9, "0 0 0 1 0 1 1"}, {10, "1E-5 1E-5 1.0 1E-9"}}));
  // The error stream is printed on failure, since it holds the message of whatever check refused
  // these limits.
  EXPECT_EQ(r.stop_status, 0) << r.error_stream();
}

}  // namespace
}  // namespace korva::input
