// Input that reads well but that the preparation cannot use: each stops the run with its status
// and a message that names the item, the value that failed and the input lines that give it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/prepare.h"
#include "reader_fixture.h"

namespace korva::input {
namespace {

using testing::Edit;
using testing::kBaseInput;
using testing::kDeleteLine;
using testing::ReadResult;

// Reads the text as base.dat and then runs preparation. A StopRun thrown by preparation is turned
// into stop_status, so a test sees the status instead of an exception; an input that fails to read
// fails the first expectation and is returned without preparing.
ReadResult Prepare(const std::string& content) {
  ReadResult r = testing::ReadText("base.dat", content);
  EXPECT_EQ(r.stop_status, 0) << "the input was not read: " << r.error_stream();
  if (r.stop_status != 0) return r;
  try {
    PrepareAnalysis(*r.run);
  } catch (const run::StopRun& stop) {
    r.stop_status = stop.status;
  }
  return r;
}

// One refused input: the label used in the trace, the edited text, the stop status expected, and
// the phrases that must be found in all three outputs.
struct Case {
  const char* what;
  std::string input;
  int32_t status;
  std::vector<std::string> phrases;  // each in the report, the runtime file and on stderr
};

// Builds a Case from edits applied to kBaseInput plus optional text appended at the end, so each
// case states only the lines it changes.
Case Bad(const char* what, const std::vector<std::pair<int, std::string>>& edits, int32_t status,
         std::vector<std::string> phrases, const std::string& appended = {}) {
  return {what, Edit(kBaseInput, edits, appended), status, std::move(phrases)};
}

// SCOPED_TRACE labels every failure with the case's label, because a single test runs many cases
// through this function.
void ExpectStop(const Case& c) {
  SCOPED_TRACE(c.what);
  const ReadResult r = Prepare(c.input);
  EXPECT_EQ(r.stop_status, c.status) << r.error_stream();
  // The status carried by the exception and the one stored on the run must agree.
  EXPECT_EQ(r.run->status, c.status);
  for (const std::string& phrase : c.phrases) {
    EXPECT_NE(r.report().find(phrase), std::string::npos) << "missing: " << phrase << "\n"
                                                          << r.report();
    EXPECT_NE(r.runtime().find(phrase), std::string::npos) << "missing: " << phrase;
    EXPECT_NE(r.error_stream().find(phrase), std::string::npos) << "missing: " << phrase;
  }
  // The run stops in preparation: no completion line.
  EXPECT_EQ(r.runtime().find("ANALYSIS COMPLETED"), std::string::npos);
}

// The plane version of the base model: rows of one pile, CONNECT and NO OF PILE, four values
// of position.
const std::vector<std::pair<int, std::string>> kPlane = {{4, "1 2 0 0 0 0 0 0 0 0 1 0"},
                                                         {35, "2 1 1 0 0"},
                                                         {36, "0 36 1 1 1"},
                                                         {37, "0 0 0 0"},
                                                         {38, "2 1 1 0 0"},
                                                         {39, "0 36 1 1 1"},
                                                         {40, "0 36 0 0"}};

// Takes the first list by value and appends the second, so kPlane itself stays unchanged when a
// case adds its own edits.
std::vector<std::pair<int, std::string>> With(
    std::vector<std::pair<int, std::string>> edits,
    const std::vector<std::pair<int, std::string>>& more) {
  edits.insert(edits.end(), more.begin(), more.end());
  return edits;
}

// Appended after the base input by the cases whose control line switches user p-y curves on.
const std::string kUserPySection = "USER P-Y\n1\n1 1\n0.0\n2\n0.0 0.0\n10.0 1.0\n";

// A pile that the soil profile must carry below its deepest layer is refused as what it is,
// before the curve generation meets its tip (today's alternative was status 23, a depth below
// the strength profile).
TEST(PreparationErrors, PileReachingBelowTheDeepestLayer) {
  // Each message gives the tip X as the head's X plus the property LENGTH: 0 + 600 = 600 against a
  // bottom at 500; moving group 2's head to 350 gives 350 + 600 = 950.
  const Case cases[] = {
      Bad("the profile ends above the tips", {{55, "0.0 500.0"}}, run::kStatusPileBelowSoil,
          {"base.dat, line 35: pile group 1 reaches below the deepest soil layer: its tip is at "
           "X = 600 (CorX 0, line 37, and the LENGTH 600 of pile property 1, line 44), while the "
           "bottom of soil layer 1, the deepest, is at X = 500 (line 55); the soil layers must "
           "reach down to the tip of every pile"}),
      Bad("a head lower than the others", {{40, "350 36 0 0 90 0"}}, run::kStatusPileBelowSoil,
          {"base.dat, line 38: pile group 2 reaches below the deepest soil layer: its tip is at "
           "X = 950 (CorX 350, line 40,"}),
      {"a plane analysis",
       Edit(kBaseInput, With(kPlane, {{55, "0.0 500.0"}})),
       run::kStatusPlanePileBelowSoil,
       {"base.dat, line 35: pile group 1 reaches below the deepest soil layer: its tip is at "
        "X = 600 (VERT 0, line 37,"}},
      // User p-y curves keep the lateral analysis off the profile, but the generated
      // load-settlement curve still needs the soil at the tip.
      Bad("user p-y curves with a generated load-settlement curve",
          {{4, "1 3 0 0 1 0 0 0 0 0 1 0"},
           {35, "2 2 1 1 0 0"},
           {38, "2 2 1 1 0 0"},
           {55, "0.0 500.0"}},
          run::kStatusPileBelowSoil, {"base.dat, line 35: pile group 1 reaches below"},
          kUserPySection),
  };
  for (const Case& c : cases) ExpectStop(c);

  // Inputs that must prepare without stopping: tips exactly on the bottom, tips at 0.1 + 599.9
  // that equal 600 only within rounding, and piles whose lateral, axial and torsional curves are
  // all given, so no generated curve needs soil at the tip.
  const struct {
    const char* what;
    std::string input;
  } accepted[] = {
      {"tips on the bottom of the profile", Edit(kBaseInput, {{55, "0.0 600.0"}})},
      {"tips on the bottom within rounding", Edit(kBaseInput, {{37, "0.1 0 0 0 90 0"},
                                                               {40, "0.1 36 0 0 90 0"},
                                                               {44, "3 599.9 29000000.0 1"},
                                                               {55, "0.0 600.0"}})},
      {"piles on user p-y, load-settlement and torque-rotation curves",
       Edit(kBaseInput,
            {{4, "1 3 0 0 1 1 1 0 0 0 1 0"},
             {35, "2 2 1 1 1 1"},
             {38, "2 2 1 1 1 1"},
             {55, "0.0 500.0"}},
            kUserPySection + "LS\n1\n1 2\n0 0\n100 0.1\nTR\n1\n1 2\n0 0\n100 0.1\n")},
  };
  // Only the status is checked here; the report text of an accepted input is not examined.
  for (const auto& a : accepted) {
    SCOPED_TRACE(a.what);
    const ReadResult r = Prepare(a.input);
    EXPECT_EQ(r.stop_status, 0) << r.error_stream();
  }
}

// The generated curves name the property, the tip, the soil layer and the values of its rows.
TEST(PreparationErrors, AxialCurvesThatCannotBeGenerated) {
  // Every expected message is assembled from this lead, the curve kind, the shared clay-tip
  // sentence and a reason specific to the case, so that the parts common to all the cases are
  // written only once.
  const std::string ls_lead = "base.dat, line 43: PILE PROPERTY 1: ";
  const std::string clay_tip =
      "CURVE CANNOT BE GENERATED: THE TIP OF THE DRIVEN PILE, AT X = 600, STANDS IN SOIL LAYER 1 "
      "(LINE 54), A COHESIVE SOIL, WHERE ";
  // The cases cover zero, negative and missing E50 at the tip, zero cohesion, a pile type that the
  // generator refuses, cross sections without diameter, area or GJ, and user units without FMAX.
  // The torque-rotation case appends a user load-settlement curve, so only the torque-rotation
  // generator meets the zero E50.
  const Case cases[] = {
      Bad("zero E50 at the tip",
          {{57, "0.03 4.0 0 0 0 0.0 0 0 0"}, {58, "0.03 6.0 0 0 0 0.0 0 0 0"}},
          run::kStatusLoadSettlementZeroE50,
          {ls_lead + "ITS LOAD-SETTLEMENT " + clay_tip +
           "THE E50 IS 0 (E50 0 AT ITS TOP (LINE 57) AND 0 AT ITS BOTTOM (LINE 58)). A DRIVEN "
           "PILE WITH ITS TIP IN CLAY NEEDS A POSITIVE E50 THERE."}),
      Bad("a negative E50 at the tip", {{55, "0.0 600.0"}, {58, "0.03 6.0 0 0 0 -0.01 0 0 0"}},
          run::kStatusLoadSettlementZeroE50,
          {ls_lead + "ITS LOAD-SETTLEMENT " + clay_tip +
           "THE E50 IS -0.01, NEGATIVE (E50 0.02 AT ITS TOP (LINE 57) AND -0.01 AT ITS BOTTOM "
           "(LINE 58))."}),
      Bad("a layer with a row count of 0", {{56, "0 9"}, {57, kDeleteLine}, {58, kDeleteLine}},
          run::kStatusLoadSettlementZeroE50,
          {ls_lead + "ITS LOAD-SETTLEMENT " + clay_tip +
           "THE E50 IS 0 (E50 0 AT ITS TOP AND 0 AT ITS BOTTOM; THE LAYER GIVES NO ROWS OF "
           "VALUES (NR = 0, LINE 56), SO ALL ITS VALUES ARE 0)."}),
      Bad("zero cohesion at the tip",
          {{57, "0.03 0.0 0 0 0 0.02 0 0 0"}, {58, "0.03 0.0 0 0 0 0.01 0 0 0"}},
          run::kStatusLoadSettlementZeroTip,
          {ls_lead + "ITS LOAD-SETTLEMENT " + clay_tip +
           "THE TIP CAPACITY IS 0: NO ULTIMATE UNIT TIP RESISTANCE (TIPMAX) IS GIVEN THERE AND "
           "THE COHESION IS 0 (C 0 AT ITS TOP (LINE 57) AND 0 AT ITS BOTTOM (LINE 58))."}),
      Bad("zero E50 for a torque-rotation curve alone",
          {{4, "1 3 0 0 0 1 0 0 0 0 1 0"},
           {35, "2 2 1 0 1 0"},
           {38, "2 2 1 0 1 0"},
           {57, "0.03 4.0 0 0 0 0.0 0 0 0"},
           {58, "0.03 6.0 0 0 0 0.0 0 0 0"}},
          run::kStatusTorqueRotationZeroE50,
          {ls_lead + "ITS TORQUE-ROTATION " + clay_tip + "THE E50 IS 0 (E50 0 AT ITS TOP"},
          "LS\n1\n1 2\n0 0\n100 0.1\n"),
      Bad("pile type 3", {{44, "50 600.0 29000000.0 3"}}, run::kStatusPropertyCannotCarryCurve,
          {ls_lead + "THE PILE TYPE IS 3 (LINE 44), NEITHER 1 (DRIVEN PILE) NOR 2 (DRILLED "
                     "SHAFT); ITS LOAD-SETTLEMENT AND TORQUE-ROTATION CURVES CANNOT BE "
                     "GENERATED."}),
      Bad("a cross section without diameter", {{50, "0 11.0 0 0 0 0 0 0"}},
          run::kStatusPropertyCannotCarryCurve,
          {ls_lead + "THE DIAMETER OF ITS TOP SECTION IS 0, NOT POSITIVE (CROSS SECTION 1, "
                     "DIMENSIONS ON LINE 50)"}),
      Bad("a cross section without area",
          {{51, "11200000.0 0 300.0 300.0 0 6.7E9 2.0E6 2.0E5 0 0"}},
          run::kStatusPropertyCannotCarryCurve,
          {ls_lead + "SECTION 1 (LINE 45) HAS NO AXIAL STIFFNESS: E TIMES AREA IS 0, NOT "
                     "POSITIVE (E 2.9E+07 ON LINE 44; THE AREA FROM CROSS SECTION 1, PROPERTIES "
                     "ON LINE 51)"}),
      Bad("a cross section without GJ", {{51, "11200000.0 18.06 300.0 300.0 0 0 2.0E6 2.0E5 0 0"}},
          run::kStatusPropertyCannotCarryCurve,
          {ls_lead + "SECTION 1 (LINE 45) HAS NO TORSIONAL RIGIDITY: GJ IS 0, NOT POSITIVE "
                     "(CROSS SECTION 1, PROPERTIES ON LINE 51)"}),
      Bad("user units without FMAX", {{4, "3 3 0 0 0 0 0 0 0 0 1 0"}},
          run::kStatusUserUnitsNeedValues,
          {ls_lead + "THE DEFAULT ULTIMATE UNIT SIDE FRICTION AT X = 0.1, IN SOIL LAYER 1 (LINE "
                     "54), WHICH GIVES NO FMAX (FMAX 0 AT ITS TOP (LINE 57) AND 0 AT ITS BOTTOM "
                     "(LINE 58)), IS DEFINED FOR ENGLISH AND SI UNITS ONLY."}),
  };
  // Each case reads and prepares a fresh input through ExpectStop, so a failure in one case does
  // not affect the next.
  for (const Case& c : cases) ExpectStop(c);
}

TEST(PreparationErrors, GroupReductionFactors) {
  // Both rows on user axial curves, so that no curve generation comes before the factors.
  const std::string user_curves = "LS\n1\n1 2\n0 0\n100 0.1\nTR\n1\n1 2\n0 0\n100 0.1\n";
  // Refusals of a given Y-FACTOR of zero, of computed factors when the first section has no
  // diameter, and of computed factors when two pile groups share the same CorY and CorZ.
  const Case cases[] = {
      Bad("a user Y-FACTOR of 0", {{4, "1 3 0 0 0 0 0 2 0 0 1 0"}, {39, "0 0 1 0 1 1 1"}},
          run::kStatusReductionFactorInvalid,
          {"base.dat, line 39: pile group 2 gives the group reduction factor Y-FACTOR along Y = "
           "0; a Y-FACTOR must be greater than 0."}),
      Bad("computed factors without a pile diameter",
          {{4, "1 3 0 0 0 1 1 1 0 0 1 0"},
           {35, "2 2 1 0 1 1"},
           {38, "2 2 1 0 1 1"},
           {50, "0 11.0 0 0 0 0 0 0"}},
          run::kStatusReductionNoPileDiameter,
          {"base.dat, line 50: the group reduction factors cannot be computed: the pile "
           "diameter, the diameter of cross section 1, the first section (line 45) of pile "
           "property 1 of pile group 1 (line 35), is 0."},
          user_curves),
      Bad("computed factors for two piles on one spot",
          {{4, "1 3 0 0 0 0 0 1 0 0 1 0"}, {40, "0 0 0 0 90 0"}},
          run::kStatusReductionPilesCoincide,
          {"base.dat, line 40: the group reduction factors cannot be computed: pile groups 1 "
           "and 2 stand on one spot (the same CorY 0 and CorZ 0, lines 37 and 40)"}),
  };
  for (const Case& c : cases) ExpectStop(c);
}

}  // namespace
}  // namespace korva::input
