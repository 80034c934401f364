#include "axial/load_settlement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "axial/curve_points.h"
#include "axial/generated_curves.h"
#include "axial/tip_curve.h"
#include "pile_fixture.h"

namespace korva::axial {
namespace {

using fake::FakeLayerValues;
using fake::PileFixture;
using fake::UniformLayer;

constexpr int kDriven = 1;
constexpr int kDrilled = 2;
const double kPi = 2.0 * std::asin(1.0);

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/axial/reference/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A driven pile 480 in long in one clay layer 600 in thick, FMAX and TIPMAX given.
std::unique_ptr<PileFixture> OneClayLayer(double e = 29e6) {
  auto f = std::make_unique<PileFixture>(std::vector<fake::FakeLayer>{UniformLayer(
      1, 0.0, 600.0, {.gamma = 0.04, .c = 10.0, .e50 = 0.01, .fmax = 5.0, .tipmax = 90.0})});
  const int32_t xs = f->AddCrossSection(24.0, 400.0);
  const int32_t p = f->AddProperty(kDriven, 480.0, e, 40, {{480.0, xs}});
  f->AddPileRow(p, 0.0);
  return f;
}

TEST(LoadSettlement, CurveFileOfADrivenPileInOneClayLayer) {
  auto f_owner = OneClayLayer();
  PileFixture& f = *f_owner;
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  EXPECT_EQ(f.run.load_transfer.Text(), ReadFixture("one_clay_layer.txt"));
  EXPECT_EQ(f.run.output_report.Text(), "");
}

// The same in SI units: metre and kPa labels, the clay movements in metres, the layer offsets
// of the curve points in metres as they stand, the clay tip curve from w50 = 2 DT E50.
TEST(LoadSettlement, CurveFileOfADrivenPileInOneClayLayerInSi) {
  PileFixture f(
      {UniformLayer(1, 0.0, 15.0,
                    {.gamma = 9.0, .c = 50.0, .e50 = 0.01, .fmax = 30.0, .tipmax = 800.0})},
      2);
  const int32_t xs = f.AddCrossSection(0.6, 0.2827);
  f.AddPileRow(f.AddProperty(kDriven, 12.0, 2e7, 40, {{12.0, xs}}), 0.0);
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  EXPECT_EQ(f.run.load_transfer.Text(), ReadFixture("one_clay_layer_si.txt"));
  EXPECT_EQ(f.run.output_report.Text(), "");
}

TEST(LoadSettlement, LastTipMovementIsTwoInchesOrFivePercentOfTheDiameter) {
  struct Case {
    UnitSystem units;
    double d1, last;
  };
  for (const Case& k :
       {Case{UnitSystem::kEnglish, 36.0, 2.0}, Case{UnitSystem::kEnglish, 48.0, 2.4},
        Case{UnitSystem::kSI, 1.5, 0.075}, Case{UnitSystem::kSI, 0.6, 0.0508}}) {
    const auto w = TipMovements(k.units, k.d1);
    EXPECT_NEAR(w[8], k.last, 1e-15) << k.d1;
    EXPECT_DOUBLE_EQ(w[0], k.units == UnitSystem::kSI ? 0.0001 * 0.0254 : 0.0001);
    EXPECT_DOUBLE_EQ(w[7], k.units == UnitSystem::kSI ? 0.0254 : 1.0);
  }
}

TEST(LoadSettlement, AssembledCurveRunsFromPullOutThroughTheOriginToCompression) {
  std::array<HeadPoint, kCurveResultPoints> pull{}, push{};
  for (int i = 0; i < kCurveResultPoints; ++i) {
    pull[i] = {10.0 * (i + 1), 0.1 * (i + 1)};
    push[i] = {15.0 * (i + 1), 0.2 * (i + 1)};
  }
  const GeneratedCurve c = AssembleCurve(pull, push);
  ASSERT_EQ(c.point_count, 19);
  EXPECT_EQ(c.points[0].force, -90.0);
  EXPECT_EQ(c.points[0].displacement, -0.9);
  EXPECT_EQ(c.points[8].force, -10.0);
  EXPECT_EQ(c.points[9].force, 0.0);
  EXPECT_EQ(c.points[9].displacement, 0.0);
  EXPECT_EQ(c.points[10].force, 15.0);
  EXPECT_EQ(c.points[18].displacement, 1.8);
  for (int i = 1; i < 19; ++i) EXPECT_GT(c.points[i].displacement, c.points[i - 1].displacement);
}

// A very stiff pile settles by the tip movement; its compression branch exceeds the pull-out
// branch by the tip force at that movement, and the pull-out branch carries the side friction
// mobilised along the shaft.
TEST(LoadSettlement, StiffPileSettlesRigidlyAndCompressionAddsTheTipForce) {
  auto f_owner = OneClayLayer(1e14);
  PileFixture& f = *f_owner;
  const auto pull = GenerateLoadSettlement(f.run, f.soil, 1, kPullOutBranch);
  const auto push = GenerateLoadSettlement(f.run, f.soil, 1, kCompressionBranch);
  const auto w = TipMovements(UnitSystem::kEnglish, 24.0);
  TipCurveInput tip;
  tip.tip_soil_type = 3;
  tip.qmax = 36000.0;
  tip.e50 = 0.01;
  tip.d1 = tip.dt = 24.0;
  const LoadTransferCurve q = TipTransferCurve(tip);
  for (int i = 0; i < kCurveResultPoints; ++i) {
    SCOPED_TRACE(w[i]);
    EXPECT_NEAR(pull[i].displacement, w[i], 1e-8);
    EXPECT_NEAR(push[i].displacement, w[i], 1e-8);
    EXPECT_NEAR(push[i].force - pull[i].force, ResistanceAt(q, w[i]), 1e-6 * push[i].force);
  }
  // At 2 in every segment below 0.1 in depth is past its peak, at 0.93 x 5 psi; the top 0.1 in
  // of soil ramps from nothing. The friction is that over the 480 in shaft within 0.1 %.
  EXPECT_NEAR(pull[8].force, 0.93 * 5.0 * kPi * 24.0 * 480.0, 1e-3 * pull[8].force);
}

// A real pile: the compression branch exceeds the pull-out branch by the tip force and by the
// friction that the tip force mobilises as it shortens the pile (while the friction still rises
// with movement); once the whole shaft is at its residual friction, by the tip force alone.
TEST(LoadSettlement, ElasticPileCompressionExceedsPullOutByAboutTheTipForce) {
  auto f_owner = OneClayLayer(4e6);  // concrete-like
  PileFixture& f = *f_owner;
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  const GeneratedCurve& c = GeneratedLoadSettlement(f.run, 1);
  ASSERT_EQ(c.point_count, 19);
  TipCurveInput tip;
  tip.tip_soil_type = 3;
  tip.qmax = 36000.0;
  tip.e50 = 0.01;
  tip.d1 = tip.dt = 24.0;
  const LoadTransferCurve q = TipTransferCurve(tip);
  const auto w = TipMovements(UnitSystem::kEnglish, 24.0);
  for (int i = 0; i < kCurveResultPoints; ++i) {
    SCOPED_TRACE(w[i]);
    const HeadPoint& push = c.points[10 + i];
    const HeadPoint& pull = c.points[8 - i];
    const double difference = push.force + pull.force;
    const double tip_force = ResistanceAt(q, w[i]);
    if (w[i] <= 0.05) {
      EXPECT_GT(difference, tip_force);
    }
    if (w[i] >= 0.5) {
      EXPECT_NEAR(difference, tip_force, 1e-3 * tip_force);
    }
    EXPECT_GT(push.displacement, w[i]);  // the head settles more than the tip
    EXPECT_GT(-pull.displacement, w[i]);
  }
}

TEST(LoadSettlement, ZeroE50OrZeroCapacityAtADrivenPileClayTipStopsTheRun) {
  struct Case {
    FakeLayerValues v;
    int32_t status;
    const char* text;
    const char* detail;  // what the fatal message says after the layer
  };
  const Case cases[] = {
      {{.gamma = 0.04, .c = 10.0, .e50 = 0.0, .fmax = 5.0},
       run::kStatusLoadSettlementZeroE50,
       "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE",
       "THE E50 IS 0. A DRIVEN PILE WITH ITS TIP IN CLAY NEEDS A POSITIVE E50 THERE."},
      {{.gamma = 0.04, .c = 0.0, .e50 = 0.01, .fmax = 5.0},
       run::kStatusLoadSettlementZeroTip,
       "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE",
       "THE TIP CAPACITY IS 0: NO ULTIMATE UNIT TIP RESISTANCE (TIPMAX) IS GIVEN THERE AND THE "
       "COHESION IS 0."},
      {{.gamma = 0.04, .c = 10.0, .e50 = -0.01, .fmax = 5.0},
       run::kStatusLoadSettlementZeroE50,
       "THE VALUE OF E50 AT TIP OF PILE IS NEGATIVE, LS CURVE",
       "THE E50 IS -0.01, NEGATIVE. A DRIVEN PILE WITH ITS TIP IN CLAY NEEDS A POSITIVE E50 "
       "THERE."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    PileFixture f({UniformLayer(1, 0.0, 600.0, k.v)});
    f.run.error_stream.UseStream(nullptr);
    f.AddPileRow(f.AddProperty(kDriven, 480, 29e6, 40, {{480, f.AddCrossSection(24, 400)}}), 0);
    EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), k.status);
    EXPECT_EQ(f.run.status, k.status);
    // The warning of the generator, then the fatal message naming the tip, the layer and the
    // value that failed.
    const std::string expected =
        std::string("\n                             **** WARNING ****\n     ") + k.text +
        "\n\n     **** FATAL ERROR ****\n     PILE PROPERTY 1: ITS LOAD-SETTLEMENT CURVE CANNOT BE "
        "GENERATED: THE TIP OF THE DRIVEN PILE, AT X = 480, STANDS IN SOIL LAYER 1, A COHESIVE "
        "SOIL, WHERE " +
        k.detail + "\n";
    EXPECT_EQ(f.run.output_report.Text(), expected);
    EXPECT_EQ(f.run.runtime.Text(), expected);
    EXPECT_EQ(GeneratedLoadSettlement(f.run, 1).point_count, 0);
  }
  // A drilled shaft has no such check.
  PileFixture f({UniformLayer(1, 0.0, 600.0, {.gamma = 0.04, .c = 10.0, .fmax = 5.0})});
  f.AddPileRow(f.AddProperty(kDrilled, 480, 4e6, 40, {{480, f.AddCrossSection(24, 400)}}), 0);
  EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
}

// A profile shifted down (or up) together with the pile heads gives the same curve: the
// overburden is measured from the ground surface, and a ground surface above X = 0 does not
// hide the soil between it and X = 0 from the curve.
TEST(LoadSettlement, CurveDoesNotDependOnWhereTheProfileCoordinatesStart) {
  auto curve = [](double shift, int pile_type) {
    PileFixture f(
        {UniformLayer(4, shift, shift + 300.0, {.gamma = 0.04, .phi_degrees = 34.0}),
         UniformLayer(1, shift + 300.0, shift + 900.0, {.gamma = 0.035, .c = 8.0, .e50 = 0.007})});
    const int32_t xs = f.AddCrossSection(18.0, 254.0);
    f.AddPileRow(f.AddProperty(pile_type, 720.0, 4e6, 36, {{720.0, xs}}), shift - 24.0);
    EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
    return GeneratedLoadSettlement(f.run, 1);
  };
  for (int pile_type : {kDriven, kDrilled}) {
    const GeneratedCurve base = curve(0.0, pile_type);
    for (double shift : {240.0, -120.0}) {
      const GeneratedCurve moved = curve(shift, pile_type);
      for (int i = 0; i < 19; ++i) {
        EXPECT_NEAR(moved.points[i].force, base.points[i].force,
                    1e-9 * std::fabs(base.points[i].force))
            << pile_type << " " << shift << " " << i;
        EXPECT_NEAR(moved.points[i].displacement, base.points[i].displacement, 1e-12);
      }
    }
  }
}

// The sand tip curve of a driven pile takes its exponent from the friction angle at the tip,
// not from the deepest layer.
TEST(LoadSettlement, SandTipExponentFollowsTheSoilAtTheTip) {
  PileFixture f({UniformLayer(4, 0.0, 600.0, {.gamma = 0.04, .phi_degrees = 40.0, .fmax = 2.0}),
                 UniformLayer(1, 600.0, 1200.0, {.gamma = 0.04, .c = 10.0, .e50 = 0.01})});
  f.AddPileRow(f.AddProperty(kDriven, 480, 29e6, 40, {{480, f.AddCrossSection(24, 400)}}), 0);
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  // Qmax = 480 x 0.04 x Nq(40) x 400 = 384000; Q at 0.1 in = Qmax (0.1 / 1.2)^0.25.
  const std::string file = f.run.load_transfer.Text();
  const size_t at = file.find("Q-W CURVE");
  ASSERT_NE(at, std::string::npos);
  std::istringstream lines(file.substr(at));
  std::string line;
  for (int i = 0; i < 4 + 6; ++i) std::getline(lines, line);  // heading lines, points 0 to 5
  std::istringstream values(line);
  double q5 = 0, w5 = 0;
  values >> q5 >> w5;
  EXPECT_DOUBLE_EQ(w5, 0.1);
  // Four digits in the file (with the deepest layer's exponent 0.5 it would be 110851).
  EXPECT_NEAR(q5, 384000.0 * std::pow(0.1 / 1.2, 0.25), 50.0);
}

TEST(CurvePoints, LayerPointsStayInsideTheirLayerAndInOrder) {
  struct Case {
    double top, bottom, offset;
    std::array<double, 3> expected;
  };
  const Case cases[] = {
      {0.0, 600.0, 0.1, {0.1, 300.05, 599.0}},     // as the curve points are defined
      {10.0, 12.0, 0.1, {10.1, 11.05, 11.0}},      // thick enough for both offsets
      {10.0, 10.5, 0.1, {10.1, 10.3, 10.3}},       // bottom - 1 above the top: the middle
      {10.0, 10.1, 0.1, {10.05, 10.075, 10.075}},  // thinner than the top offset
      {5.0, 25.0, 0.0, {5.0, 15.0, 24.0}},         // torsion points
      {5.0, 5.6, 0.0, {5.0, 5.3, 5.3}},
  };
  for (const Case& k : cases) {
    const auto d = LayerCurvePointDepths(k.top, k.bottom, k.offset);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], k.expected[i], 1e-12) << k.bottom << " " << i;
  }
}

TEST(HeadCoordinate, FirstRowUsingTheCurveWithAWarningWhenRowsDiffer) {
  auto f_owner = OneClayLayer();
  PileFixture& f = *f_owner;
  f.run.model.pile_groups.clear();
  const int32_t xs = f.AddCrossSection(24.0, 400.0);
  f.AddProperty(kDriven, 480.0, 29e6, 40, {{480.0, xs}});  // property 2
  f.AddPileRow(2, -50.0);                                  // row 1: property 2
  f.AddPileRow(1, 7.0, 3);                                 // row 2: property 1 with a user curve
  f.AddPileRow(1, 12.0);  // row 3: property 1, generated: its head applies
  f.AddPileRow(1, 12.0);
  f.AddPileRow(1, 36.0, -1);  // row 5: already marked by preparation
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  const std::string warning =
      "\n                             **** WARNING ****\n"
      "     PILE GROUPS    3 AND    5 SHARE THE GENERATED LOAD-SETTLEMENT CURVE\n"
      "     OF PILE PROPERTY  1, BUT THEIR HEADS ARE AT X =  1.2000E+01 AND  3.6000E+01;\n"
      "     THE CURVE IS GENERATED FOR THE HEAD OF PILE GROUP    3.\n";
  EXPECT_EQ(f.run.output_report.Text(), warning);
  EXPECT_EQ(f.run.runtime.Text(), warning);

  // The same curve as a single row at X = 12.
  auto g_owner = OneClayLayer();
  PileFixture& g = *g_owner;
  g.run.model.pile_groups.front().cor_x = 12.0;
  ASSERT_EQ(GenerateLoadSettlementCurve(g.run, g.soil, 1), 0);
  const GeneratedCurve& a = GeneratedLoadSettlement(f.run, 1);
  const GeneratedCurve& b = GeneratedLoadSettlement(g.run, 1);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(a.points[i].force, b.points[i].force) << i;
  EXPECT_EQ(g.run.output_report.Text(), "");
}

TEST(LoadSettlement, PropertyThatCannotCarryACurveStopsTheRunWithAMessage) {
  struct Case {
    const char* what;
    void (*spoil)(model::ProjectModel&);
    int32_t status;
    const char* message;
  };
  const Case cases[] = {
      {"zero area",
       [](model::ProjectModel& m) { m.cross_sections[0].properties[model::kArea] = 0; },
       run::kStatusPropertyCannotCarryCurve,
       "PILE PROPERTY 1: SECTION 1 HAS NO AXIAL STIFFNESS: E TIMES AREA IS 0, NOT POSITIVE (E "
       "2.9E+07; THE AREA FROM CROSS SECTION 1); ITS LOAD-SETTLEMENT AND TORQUE-ROTATION CURVES "
       "CANNOT BE GENERATED."},
      {"zero modulus", [](model::ProjectModel& m) { m.properties[0].e = 0; },
       run::kStatusPropertyCannotCarryCurve,
       "PILE PROPERTY 1: SECTION 1 HAS NO AXIAL STIFFNESS: E TIMES AREA IS 0, NOT POSITIVE (E 0;"},
      {"pile type 3", [](model::ProjectModel& m) { m.properties[0].pile_type = 3; },
       run::kStatusPropertyCannotCarryCurve,
       "PILE PROPERTY 1: THE PILE TYPE IS 3, NEITHER 1 (DRIVEN PILE) NOR 2 (DRILLED SHAFT)"},
      {"zero length", [](model::ProjectModel& m) { m.properties[0].length = 0; },
       run::kStatusPropertyCannotCarryCurve, "PILE PROPERTY 1: THE PILE LENGTH IS 0, NOT POSITIVE"},
      {"no sections", [](model::ProjectModel& m) { m.properties[0].sections.clear(); },
       run::kStatusPropertyCannotCarryCurve, "PILE PROPERTY 1: THE PROPERTY HAS NO SECTIONS"},
      {"no increments", [](model::ProjectModel& m) { m.properties[0].increments = 0; },
       run::kStatusPropertyCannotCarryCurve,
       "PILE PROPERTY 1: THE NUMBER OF INCREMENTS OF PILE PROPERTY 1, WHICH SETS THE "
       "LOAD-TRANSFER SEGMENTS, IS 0"},
      {"zero diameter",
       [](model::ProjectModel& m) { m.cross_sections[0].dimensions[model::kDiameter] = 0; },
       run::kStatusPropertyCannotCarryCurve,
       "PILE PROPERTY 1: THE DIAMETER OF ITS TOP SECTION IS 0, NOT POSITIVE (CROSS SECTION 1)"},
      // The clay tip curve of a driven pile is scaled by the diameter of the last section.
      {"zero tip diameter",
       [](model::ProjectModel& m) {
         model::CrossSection tip = m.cross_sections[0];
         tip.dimensions[model::kDiameter] = 0;
         m.cross_sections.push_back(tip);
         m.properties[0].sections[0].to = 240.0;
         m.properties[0].sections.push_back({240.0, 480.0, 2, 0, 0});
       },
       run::kStatusPropertyCannotCarryCurve,
       "PILE PROPERTY 1: THE DIAMETER OF ITS LAST SECTION IS 0, NOT POSITIVE (CROSS SECTION 2)"},
      {"missing cross section",
       [](model::ProjectModel& m) { m.properties[0].sections[0].cross_section = 4; },
       run::kStatusInputReference,
       "PILE PROPERTY 1, SECTION 1: CROSS SECTION 4 IS NOT GIVEN (THE INPUT GIVES 1 CROSS "
       "SECTIONS)."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto f_owner = OneClayLayer();
    PileFixture& f = *f_owner;
    k.spoil(f.run.model);
    EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), k.status);
    EXPECT_EQ(f.run.status, k.status);
    const std::string& report = f.run.output_report.Text();
    EXPECT_EQ(report.rfind("\n     **** FATAL ERROR ****\n     ", 0), 0u) << report;
    EXPECT_NE(report.find(k.message), std::string::npos) << report;
  }
  // The whole message, once.
  auto f_owner = OneClayLayer();
  PileFixture& f = *f_owner;
  f.run.model.cross_sections[0].properties[model::kArea] = 0;
  EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), run::kStatusPropertyCannotCarryCurve);
  EXPECT_EQ(
      f.run.output_report.Text(),
      "\n     **** FATAL ERROR ****\n     PILE PROPERTY 1: SECTION 1 HAS NO AXIAL STIFFNESS: E "
      "TIMES"
      " AREA IS 0, NOT POSITIVE (E 2.9E+07; THE AREA FROM CROSS SECTION 1); ITS LOAD-SETTLEMENT"
      " AND TORQUE-ROTATION CURVES CANNOT BE GENERATED.\n");
  EXPECT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 2), run::kStatusInputReference);
}

// In user-defined units the curves are generated from the user's strengths, with a warning
// (once per run) that their movements are the inch values; without the strengths, the run
// stops and asks for them.
TEST(LoadSettlement, UserUnits) {
  PileFixture f(
      {UniformLayer(1, 0.0, 600.0,
                    {.gamma = 0.04, .c = 10.0, .e50 = 0.01, .fmax = 5.0, .tipmax = 90.0})},
      3);
  const int32_t xs = f.AddCrossSection(24.0, 400.0);
  f.AddPileRow(f.AddProperty(kDriven, 480.0, 29e6, 40, {{480.0, xs}}), 0.0);
  f.AddPileRow(f.AddProperty(kDriven, 240.0, 29e6, 40, {{240.0, xs}}), 0.0);
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 1), 0);
  ASSERT_EQ(GenerateLoadSettlementCurve(f.run, f.soil, 2), 0);
  const std::string warning =
      "\n                             **** WARNING ****\n"
      "     USER-DEFINED UNITS: THE GENERATED LOAD-SETTLEMENT AND TORQUE-ROTATION\n"
      "     CURVES TAKE THE MOVEMENTS OF THEIR LOAD-TRANSFER CURVES, DEFINED IN INCHES,\n"
      "     AS LENGTHS OF THE USER UNITS, UNCONVERTED; THE INITIAL STIFFNESS OF THE SAND\n"
      "     CURVES, DEFINED IN PSI PER INCH, IS TAKEN IN THE USER UNITS IN THE SAME WAY.\n";
  EXPECT_EQ(f.run.output_report.Text(), warning);
  EXPECT_NE(f.run.load_transfer.Text().find("( L.)            (F/A)           ( L.)"),
            std::string::npos);

  PileFixture g({UniformLayer(1, 0.0, 600.0, {.gamma = 0.004, .c = 10.0, .e50 = 0.01})}, 3);
  g.AddPileRow(g.AddProperty(kDriven, 480, 29e6, 40, {{480, g.AddCrossSection(24, 400)}}), 0);
  EXPECT_EQ(GenerateLoadSettlementCurve(g.run, g.soil, 1), run::kStatusUserUnitsNeedValues);
}

}  // namespace
}  // namespace korva::axial
