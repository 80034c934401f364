/*
 * Checks the axial strength lookups and the default strength rules: the layered strength table,
 * the Nq table, the adhesion and beta factors, the default unit side friction, the tip capacity
 * and the tip soil. Each test builds a Fixture that sets only the units code of a run and holds
 * hand-made FakeSoil layers, then takes an AxialContext from it. A lookup that cannot answer
 * throws run::StopRun, sets run.status and writes report text, so the failure tests check all
 * three.
 */
#include "axial/side_friction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "axial/strength_table.h"
#include "fake_soil.h"
#include "run/run.h"

namespace korva::axial {
namespace {

using fake::FakeLayerValues;
using fake::FakeSoil;
using fake::UniformLayer;

// Pile type numbers, passed as plain ints to UnitSideFriction and TipCapacity.
constexpr int kDriven = 1;
constexpr int kDrilled = 2;
// asin(1) is pi/2, so this is pi/180 and turns degrees into radians.
const double kRad = std::asin(1.0) / 90.0;

struct Fixture {
  // The units code is set before any context is taken, because Ctx reads it through UnitSystemOf
  // on each call.
  explicit Fixture(std::vector<fake::FakeLayer> layers, int units_code = 1)
      : soil(std::move(layers)) {
    run.model.control.units_code = units_code;
  }
  // Each call returns a new context, so a field set on one context, such as curve, stays in that
  // context alone.
  AxialContext Ctx() { return {run, soil, UnitSystemOf(run.model.control.units_code), 1}; }
  run::Run run;
  FakeSoil soil;
};

// A depth below the last row stops the run with the table's status and a warning whose "/" is
// text and whose number touches "IS".
TEST(StrengthTable, InterpolatesAndStopsBelowTheLastRow) {
  // Layer 1 goes linearly from the top values to the bottom values; phi_degrees is not set at its
  // top.
  FakeLayerValues top{.fmax = 1.0, .tipmax = 10.0};
  FakeLayerValues bottom{.phi_degrees = 30.0, .fmax = 3.0, .tipmax = 30.0};
  FakeLayerValues lower{.phi_degrees = 36.0, .fmax = 8.0, .tipmax = 80.0};
  Fixture f({{4, 0.0, 100.0, top, bottom}, UniformLayer(4, 100.0, 200.0, lower)});
  AxialContext ctx = f.Ctx();
  // Halfway down layer 1 the side friction lies midway between 1 and 3.
  EXPECT_DOUBLE_EQ(SideFrictionAt(ctx, 50.0), 2.0);
  // The slope of layer 1 is (3 - 1) / 100 = 0.02 per in, so at -50 it gives 1 - 0.02 x 50 = 0.
  EXPECT_DOUBLE_EQ(SideFrictionAt(ctx, -50.0), 0.0);    // extrapolated above the first row
  EXPECT_DOUBLE_EQ(SideFrictionAt(ctx, 100.0), 8.0);    // the lower layer on a boundary
  EXPECT_DOUBLE_EQ(TipResistanceAt(ctx, 200.0), 80.0);  // the last row itself
  // The angle goes from the unset top value to 30 deg at 100, so at 25 it is 7.5 deg, returned in
  // radians.
  EXPECT_DOUBLE_EQ(FrictionAngleAt(ctx, 25.0), 7.5 * kRad);
  // Lookups inside the table leave the status at 0.
  EXPECT_EQ(f.run.status, 0);

  // Each lookup is paired with its stop status, the last words of its warning, and the value its
  // fatal message names.
  struct Case {
    double (*lookup)(AxialContext&, double);
    int32_t status;
    const char* last_line;
    const char* value;  // named by the fatal message
  };
  const Case cases[] = {
      {&SideFrictionAt, run::kStatusOutsideSideFrictionProfile, "THE INPUT MAX. LOAD TRANSFER",
       "THE ULTIMATE UNIT SIDE FRICTION (FMAX)"},
      {&TipResistanceAt, run::kStatusOutsideTipResistanceProfile, "THE INPUT MAX. LOAD TRANSFER",
       "THE ULTIMATE UNIT TIP RESISTANCE (TIPMAX)"},
      {&FrictionAngleAt, run::kStatusOutsideAxialFrictionAngleProfile,
       "THE INPUT STRENGTH CURVE, BPHI", "THE FRICTION ANGLE"},
  };
  // A fresh fixture for each case keeps the status and report text of one stop out of the next.
  for (const Case& k : cases) {
    Fixture g({UniformLayer(1, 0.0, 200.0, lower)});
    g.run.error_stream.UseStream(nullptr);
    AxialContext c = g.Ctx();
    // The curve name set here appears in the fatal message as THE LOAD-SETTLEMENT CURVE.
    c.curve = "LOAD-SETTLEMENT";
    try {
      // 200.5 is half an inch below the last row at 200. The warning prints it rounded as
      // 0.20E+03, while the fatal message gives 200.5.
      k.lookup(c, 200.5);
      // Reached only if the lookup returns instead of throwing.
      ADD_FAILURE() << "no stop for " << k.status;
    } catch (const run::StopRun& stop) {
      EXPECT_EQ(stop.status, k.status);
    }
    EXPECT_EQ(g.run.status, k.status);
    const std::string expected =
        std::string("\n                             **** WARNING ****\n") +
        "     THE VALUE OF X = 0.20E+03IS BEYOND THE EXTENT OF/     " + k.last_line +
        "\n\n     **** FATAL ERROR ****\n     PILE PROPERTY 1: THE LOAD-SETTLEMENT CURVE NEEDS " +
        k.value +
        " AT X = 200.5, BELOW THE LAST ROW OF THE STRENGTH TABLE, X = 200, THE BOTTOM OF SOIL "
        "LAYER 1. THE SOIL LAYERS MUST REACH DOWN TO THE PILE TIP.\n";
    // The same warning and fatal text must reach both the output report and the runtime text.
    EXPECT_EQ(g.run.output_report.Text(), expected);
    EXPECT_EQ(g.run.runtime.Text(), expected);
  }
}

// Nq holds 8 at and below 20 deg and 50 at and above 40 deg, and is interpolated linearly in
// between.
TEST(BearingFactorNq, InterpolatesTheTableAndHoldsItsEnds) {
  struct Case {
    double phi, nq;
  };
  for (const Case& k : {Case{0, 8}, Case{20, 8}, Case{22.5, 10}, Case{27, 15.2}, Case{30, 20},
                        Case{37.5, 45}, Case{40, 50}, Case{45, 50}}) {
    EXPECT_DOUBLE_EQ(BearingFactorNq(k.phi), k.nq) << k.phi;
  }
}

// The first argument is the cohesion and the second the overburden. With psi = c / overburden,
// alpha is 0.5 psi^-0.5 for psi up to 1 and 0.5 psi^-0.25 above it. With no overburden the result
// is 0, or finite when the cohesion is 0 as well.
TEST(AdhesionAndBeta, FormulaValuesAndLimits) {
  EXPECT_NEAR(AdhesionFactor(1.0, 10.0), 0.5 / std::sqrt(0.1), 1e-12);  // 1.58, not capped
  EXPECT_DOUBLE_EQ(AdhesionFactor(10.0, 10.0), 0.5);
  EXPECT_DOUBLE_EQ(AdhesionFactor(160.0, 10.0), 0.25);   // 0.5 * 16^-0.25
  EXPECT_TRUE(std::isfinite(AdhesionFactor(0.0, 0.0)));  // no overburden, no cohesion
  EXPECT_DOUBLE_EQ(AdhesionFactor(5.0, 0.0), 0.0);
  // Beta is 1.5 - 0.135 sqrt(depth in ft), kept within 0.25 and 1.2. At 4 ft this gives 1.5 - 0.27
  // = 1.23, which becomes 1.2.
  EXPECT_DOUBLE_EQ(DrilledShaftBeta(4.0), 1.2);     // 1.23 limited
  EXPECT_DOUBLE_EQ(DrilledShaftBeta(25.0), 0.825);  // 1.5 - 0.135 * 5
  EXPECT_DOUBLE_EQ(DrilledShaftBeta(100.0), 0.25);  // 0.15 raised
  EXPECT_DOUBLE_EQ(DrilledShaftBeta(0.0), 1.2);
}

// Default unit side friction, each rule worked by hand. Ground at X = 0, unit weight 0.036 pci
// (so the overburden at x is 0.036 x), friction angle and cohesion as given.
TEST(UnitSideFriction, DefaultRulesByPileTypeAndSoilType) {
  const double g = 0.036;
  struct Case {
    const char* what;
    int units;
    int pile_type;
    int soil_type;
    double c;
    double phi_degrees;
    double x;
    double expected;
  };
  // The depth used by most cases.
  const double x = 120.0;
  const double sv = g * x;  // 4.32 psi
  // From the cases: sands give 0.8 x overburden x tan(phi - 0.087 rad); drilled clay gives 0.55 c
  // (10 to 5.5); types 6 and 9 give a tenth of c (500 to 50). Silt adds a sand part and a clay
  // part. A drilled shaft in sand takes beta with the depth in feet (48 in is 4 ft). Type 5 has no
  // default and type 11 gives 0.
  const Case cases[] = {
      // psi = 2/4.32 <= 1: alpha = 0.5 * 0.4630^-0.5 = 0.7348
      {"driven soft clay, formula", 1, kDriven, 1, 2.0, 0, x, 0.5 / std::sqrt(2.0 / sv) * 2.0},
      // psi = 20/4.32 > 1: alpha = 0.5 * 4.63^-0.25 = 0.3393 < 0.5, c >= 3.47: formula kept
      {"driven stiff clay, formula", 1, kDriven, 2, 20.0, 0, x,
       0.5 * std::pow(20 / sv, -0.25) * 20},
      // psi = 3.4/0.036 > 1: alpha = 0.5 * 94.4^-0.25 < 0.5 and c < 3.47 psi: alpha = 1
      {"driven soft clay, override", 1, kDriven, 3, 3.4, 0, 1.0, 3.4},
      // At 10 in the overburden is 0.36 psi. c = 2.0 psi: psi = 5.56 > 1, alpha = 0.325 < 0.5
      // and c < 3.47 psi, so alpha = 1.0 and f = 2.0 psi. c = 5.0 psi: alpha = 0.5 x 13.9^-0.25
      // = 0.2597 stays, f = 1.299 psi.
      {"driven soft clay at 10 in, override", 1, kDriven, 1, 2.0, 0, 10.0, 2.0},
      {"driven clay at 10 in, formula", 1, kDriven, 1, 5.0, 0, 10.0,
       0.5 * std::pow(5.0 / (g * 10.0), -0.25) * 5.0},
      // At the ground surface a driven pile takes a depth of 1.0 (and the unit weight there).
      {"driven sand at the ground surface", 1, kDriven, 4, 0.0, 30, 0.0,
       0.8 * g * 1.0 * std::tan(30 * kRad - 0.087)},
      {"driven clay SI, override", 2, kDriven, 10, 23.0, 0, 0.01, 23.0},
      {"driven clay SI, formula", 2, kDriven, 10, 30.0, 0, 0.01,
       0.5 * std::pow(30.0 / (g * 0.01), -0.25) * 30.0},
      {"driven liquefied sand", 1, kDriven, 11, 0.0, 0, x, 0.0},
      {"driven vuggy limestone", 1, kDriven, 6, 500.0, 0, x, 50.0},
      {"drilled weak rock", 1, kDrilled, 9, 500.0, 0, x, 50.0},
      {"drilled clay", 1, kDrilled, 2, 10.0, 0, x, 5.5},
      {"driven sand", 1, kDriven, 4, 0.0, 30, x, 0.8 * sv * std::tan(30 * kRad - 0.087)},
      {"driven API sand", 1, kDriven, 8, 0.0, 36, x, 0.8 * sv * std::tan(36 * kRad - 0.087)},
      // A friction angle below 0.087 rad gives no friction rather than a negative one.
      {"driven sand, no friction angle", 1, kDriven, 4, 0.0, 0, x, 0.0},
      {"driven silt", 1, kDriven, 7, 2.0, 30, x,
       0.8 * sv * std::tan(30 * kRad - 0.087) + 0.5 / std::sqrt(2.0 / sv) * 2.0},
      {"drilled sand at 4 ft", 1, kDrilled, 4, 0.0, 30, 48.0, 1.2 * g * 48.0},
      {"drilled sand at 25 ft", 1, kDrilled, 8, 0.0, 30, 300.0, 0.825 * g * 300.0},
      {"drilled sand at 100 ft", 1, kDrilled, 4, 0.0, 30, 1200.0, 0.25 * g * 1200.0},
      {"drilled sand SI at 25 ft", 2, kDrilled, 4, 0.0, 30, 7.62, 0.825 * g * 7.62},
      {"drilled silt", 1, kDrilled, 7, 2.0, 30, 300.0, 0.825 * g * 300.0 + 1.1},
      {"user p-y curves: no default", 1, kDriven, 5, 10.0, 30, x, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The layer runs from the ground at 0 down to 2000, so the overburden at x is simply g x.
    Fixture f({UniformLayer(k.soil_type, 0.0, 2000.0,
                            {.gamma = g, .c = k.c, .phi_degrees = k.phi_degrees})},
              k.units);
    AxialContext ctx = f.Ctx();
    // The tolerance is absolute, and is small beside every expected value here.
    EXPECT_NEAR(UnitSideFriction(ctx, k.x, k.pile_type, k.soil_type), k.expected, 1e-9);
  }
}

// A user FMAX of 1e-9 or more is returned exactly.
TEST(UnitSideFriction, UserValueIsUsedUnlessVanishinglySmall) {
  for (double fmax : {1e-9, 2.5}) {
    Fixture f({UniformLayer(1, 0.0, 100.0, {.gamma = 0.036, .c = 2.0, .fmax = fmax})});
    AxialContext ctx = f.Ctx();
    EXPECT_EQ(UnitSideFriction(ctx, 50.0, kDriven, 1), fmax);
  }
  // Values of 1e-11, zero or less count as not given, and the default applies: drilled clay with c
  // = 2 gives 0.55 x 2 = 1.1.
  for (double fmax : {1e-11, 0.0, -3.0}) {
    Fixture f({UniformLayer(1, 0.0, 100.0, {.gamma = 0.036, .c = 2.0, .fmax = fmax})});
    AxialContext ctx = f.Ctx();
    EXPECT_EQ(UnitSideFriction(ctx, 50.0, kDrilled, 1), 1.1) << fmax;
  }
  // A negative value in a layer with user p-y curves (no default) gives no friction.
  Fixture f({UniformLayer(5, 0.0, 100.0, {.fmax = -3.0})});
  AxialContext ctx = f.Ctx();
  // Soil type 5 has no default, so a negative FMAX ends at 0.
  EXPECT_EQ(UnitSideFriction(ctx, 50.0, kDriven, 5), 0.0);
}

// The overburden of the defaults is taken from the ground surface: moving the whole profile
// and the depth down by 240 in changes nothing.
TEST(UnitSideFriction, OverburdenIsMeasuredFromTheGroundSurface) {
  struct Case {
    int pile_type, soil_type;
  };
  // Covers sand, clay and silt for a driven pile, and sand and silt for a drilled shaft.
  for (const Case& k : {Case{kDriven, 4}, Case{kDriven, 1}, Case{kDriven, 7}, Case{kDrilled, 4},
                        Case{kDrilled, 7}}) {
    SCOPED_TRACE(testing::Message() << k.pile_type << " " << k.soil_type);
    const FakeLayerValues v{.gamma = 0.04, .c = 6.0, .phi_degrees = 34.0};
    Fixture at_zero({UniformLayer(k.soil_type, 0.0, 600.0, v)});
    // Both depths below sit 130 in under their ground surfaces.
    Fixture shifted({UniformLayer(k.soil_type, 240.0, 840.0, v)});
    AxialContext a = at_zero.Ctx();
    AxialContext b = shifted.Ctx();
    const double fa = UnitSideFriction(a, 130.0, k.pile_type, k.soil_type);
    // A positive value keeps the next check from passing on two zeros.
    EXPECT_GT(fa, 0.0);
    EXPECT_DOUBLE_EQ(UnitSideFriction(b, 370.0, k.pile_type, k.soil_type), fa);
  }
}

TEST(TipCapacity, RulesByTipSoilAndPileType) {
  struct Case {
    const char* what;
    int units;
    int pile_type;
    int soil_type;
    FakeLayerValues v;
    double area;
    double expected;
    int expected_type;
  };
  // The sand expectations turn the degrees into radians with kRad and back with 57.296, so Nq is
  // read at the same angle the code produces.
  const double x = 240.0;  // tip depth, ground at 0
  const Case cases[] = {
      // Any tip with cohesion above 0.1 and no friction angle is a stiff clay tip (3).
      {"clay, 9 c A", 1, kDriven, 1, {.gamma = 0.04, .c = 5.0}, 2.0, 90.0, 3},
      {"clay, user value", 1, kDriven, 2, {.c = 5.0, .tipmax = 100.0}, 2.0, 200.0, 3},
      {"clay without cohesion", 1, kDriven, 10, {.c = 0.05}, 2.0, 0.9, 10},
      {"sand with cohesion and no friction angle is a clay tip",
       1,
       kDriven,
       4,
       {.gamma = 0.04, .c = 0.2},
       3.0,
       9 * 0.2 * 3.0,
       3},
      {"driven sand: depth x gamma x Nq x A",
       1,
       kDriven,
       4,
       {.gamma = 0.04, .phi_degrees = 35},
       2.0,
       x * 0.04 * BearingFactorNq(35 * kRad * 57.296) * 2.0,
       4},
      {"driven silt",
       1,
       kDriven,
       7,
       {.gamma = 0.04, .c = 1.0, .phi_degrees = 25},
       2.0,
       x * 0.04 * BearingFactorNq(25 * kRad * 57.296) * 2.0,
       7},
      {"drilled loose sand: 0.1 whatever the area",
       1,
       kDrilled,
       4,
       {.phi_degrees = 28},
       500.0,
       0.1,
       4},
      {"drilled medium sand", 1, kDrilled, 8, {.phi_degrees = 33}, 2.0, 444.4, 8},
      {"drilled dense sand", 1, kDrilled, 4, {.phi_degrees = 37}, 2.0, 1111.12, 4},
      {"drilled medium sand SI", 2, kDrilled, 4, {.phi_degrees = 33}, 2.0, 3060.0, 4},
      {"drilled dense sand SI", 2, kDrilled, 4, {.phi_degrees = 40}, 2.0, 7660.0, 4},
      {"drilled sand, user value",
       1,
       kDrilled,
       4,
       {.phi_degrees = 40, .tipmax = 7.0},
       2.0,
       14.0,
       4},
      {"weak rock: 9 qu A", 1, kDriven, 9, {.c = 300.0}, 2.0, 5400.0, 3},
      {"vuggy limestone, user value", 1, kDrilled, 6, {.c = 300.0, .tipmax = 50.0}, 2.0, 100.0, 3},
      {"weak rock of low strength", 1, kDriven, 9, {.c = 0.05}, 2.0, 0.9, 9},
      {"weak rock with a friction angle",
       1,
       kDriven,
       9,
       {.c = 300, .phi_degrees = 1},
       2.0,
       5400,
       9},
      {"user p-y layer without values",
       1,
       kDriven,
       5,
       {.gamma = 0.04, .phi_degrees = 0},
       2.0,
       0.0,
       5},
      {"liquefied sand, user value",
       1,
       kDriven,
       11,
       {.phi_degrees = 30, .tipmax = 4.0},
       2.0,
       8.0,
       11},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fixture f({UniformLayer(k.soil_type, 0.0, 600.0, k.v)}, k.units);
    AxialContext ctx = f.Ctx();
    // The result carries both the tip force and the soil type the rule used.
    const TipCapacityResult r = TipCapacity(ctx, x, k.pile_type, k.area);
    EXPECT_NEAR(r.force, k.expected, 1e-9);
    EXPECT_EQ(r.soil_type, k.expected_type);
  }
}

TEST(TipCapacity, TipSoilIsTheLayerWhoseBottomIsBelowTheTip) {
  FakeSoil soil(
      {UniformLayer(1, 0, 100, {}), UniformLayer(4, 100, 200, {}), UniformLayer(9, 200, 300, {})});
  // A depth inside the first layer gives its type.
  EXPECT_EQ(TipSoilType(soil, 50.0), 1);
  // At the boundary between two layers the lower layer is taken.
  EXPECT_EQ(TipSoilType(soil, 100.0), 4);  // on the boundary: the lower layer
  EXPECT_EQ(TipSoilType(soil, 299.0), 9);
  EXPECT_EQ(TipSoilType(soil, 300.0), 9);  // at the bottom: the last layer
  // An unknown soil type falls back to soft clay (1).
  FakeSoil odd({UniformLayer(12, 0, 100, {})});
  EXPECT_EQ(TipSoilType(odd, 50.0), 1);  // an unknown type counts as soft clay
}

// With user-defined units, a default that needs a unit-dependent constant stops the run and
// asks for the strengths; defaults without such a constant are computed.
TEST(UserUnits, DefaultsWithUnitConstantsStopTheRun) {
  // Units code 3 is used. Defaults that rest on a constant tied to English or SI units stop the
  // run, and the rest are computed. For example, gamma 0.01 and c 20 at 50 give psi = 20 / 0.5 =
  // 40, so alpha is 0.5 x 40^-0.25 = 0.20, below 0.5, which needs the cohesion limit. gamma 1
  // gives psi = 0.4 and alpha is 0.79, so no limit is needed.
  struct Case {
    const char* what;
    int pile_type;
    int soil_type;
    FakeLayerValues v;
    bool tip;
    bool stops;
  };
  const Case cases[] = {
      {"driven soft clay, alpha below 0.5", kDriven, 1, {.gamma = 0.01, .c = 20.0}, false, true},
      {"driven clay, alpha at least 0.5", kDriven, 1, {.gamma = 1.0, .c = 20.0}, false, false},
      {"driven sand", kDriven, 4, {.gamma = 1.0, .phi_degrees = 30}, false, false},
      {"drilled clay", kDrilled, 2, {.gamma = 1.0, .c = 20.0}, false, false},
      {"drilled sand: beta needs feet",
       kDrilled,
       4,
       {.gamma = 1.0, .phi_degrees = 30},
       false,
       true},
      {"drilled silt", kDrilled, 7, {.gamma = 1.0, .c = 1, .phi_degrees = 30}, false, true},
      {"drilled medium sand tip", kDrilled, 4, {.gamma = 1.0, .phi_degrees = 33}, true, true},
      {"drilled loose sand tip", kDrilled, 4, {.gamma = 1.0, .phi_degrees = 25}, true, false},
      {"drilled dense sand tip, user value",
       kDrilled,
       4,
       {.gamma = 1.0, .phi_degrees = 40, .tipmax = 9.0},
       true,
       false},
      {"driven sand tip", kDriven, 4, {.gamma = 1.0, .phi_degrees = 40}, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fixture f({UniformLayer(k.soil_type, 0.0, 100.0, k.v)}, 3);
    AxialContext ctx = f.Ctx();
    try {
      if (k.tip) {
        TipCapacity(ctx, 50.0, k.pile_type, 1.0);
      } else {
        UnitSideFriction(ctx, 50.0, k.pile_type, k.soil_type);
      }
      // Reached only when no stop was thrown.
      EXPECT_FALSE(k.stops);
    } catch (const run::StopRun& stop) {
      EXPECT_TRUE(k.stops);
      EXPECT_EQ(stop.status, run::kStatusUserUnitsNeedValues);
      // The message names the tip or side value, its keyword and the layer at X = 50.
      EXPECT_EQ(f.run.output_report.Text(),
                "\n     **** FATAL ERROR ****\n     PILE PROPERTY 1: THE DEFAULT ULTIMATE UNIT " +
                    std::string(k.tip ? "TIP RESISTANCE" : "SIDE FRICTION") +
                    " AT X = 50, IN SOIL LAYER 1, WHICH GIVES NO " + (k.tip ? "TIPMAX" : "FMAX") +
                    ", IS DEFINED FOR ENGLISH AND SI UNITS ONLY. WITH USER-DEFINED"
                    " UNITS GIVE THE ULTIMATE UNIT SIDE FRICTION AND THE ULTIMATE UNIT TIP"
                    " RESISTANCE OF EVERY SOIL LAYER.\n");
    }
  }
}

}  // namespace
}  // namespace korva::axial
