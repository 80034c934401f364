/*
 * Checks the group reduction of soil resistance: the pair rule for two piles, the per-direction
 * products over all neighbours, their combination by cap movement, the starting factors chosen by
 * the reduction option, and the inputs that stop the run. SideBySide, Leading and Trailing
 * recompute the three power laws by hand, and the tests compare the engine's results with them.
 * SetUpSpace and SetUpPlane build the smallest model the reduction reads and end with
 * InitReductionFactors, so the ReductionFactors state is filled before a test calls
 * ComputeReductionAlongY, ComputeReductionAlongZ or CombineReductionFactors and reads its vectors
 * p, y, p_along_y and the others.
 */
#include "group/reduction_factors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korva::group {
namespace {

// Hand values of the pair rules, with the constants as the engine holds them.
const double k064 = double(0.64f), k034 = double(0.34f);
const double k07 = double(0.7f), k026 = double(0.26f);
const double k048 = double(0.48f), k038 = double(0.38f);
// The distance d is the centre-to-centre distance in diameters, and min caps each rule at 1. For d
// = 3: 3^0.34 ≈ 1.453 and 0.64 × 1.453 ≈ 0.930. Side by side the cap is reached near 3.7 D,
// leading near 3.9 D and trailing near 6.9 D.
double SideBySide(double d) { return std::min(1.0, k064 * std::pow(d, k034)); }
double Leading(double d) { return std::min(1.0, k07 * std::pow(d, k026)); }
double Trailing(double d) { return std::min(1.0, k048 * std::pow(d, k038)); }

// Positions are written as multiples of kDiameter, so 3.0 * kDiameter = 6 length units stands for
// 3 D in the expected factors.
constexpr double kDiameter = 2.0;

// Head coordinates across the plane of movement, copied into cor_y and cor_z of one pile group.
struct Position {
  double y, z;
};

// A space analysis with one property of diameter kDiameter and one pile per position.
void SetUpSpace(run::Run& run, std::vector<Position> piles, int option = 1) {
  // Every pile group uses property 1, whose single section from 0 to 10 takes cross section 1, so
  // each pile's diameter is kDiameter.
  model::ProjectModel& m = run.model;
  m.control.analysis_type = 3;
  m.control.group_reduction_option = option;
  model::CrossSection cs;
  cs.dimensions[model::kDiameter] = kDiameter;
  m.cross_sections = {cs};
  model::PileProperty prop;
  prop.sections = {model::PileSection{0.0, 10.0, 1, 0, 0}};
  m.properties = {prop};
  for (const Position& p : piles) {
    model::PileGroup g;
    g.property = 1;
    g.cor_y = p.y;
    g.cor_z = p.z;
    // Neutral user factors, so a test that switches to option 2 starts from 1.0 everywhere unless
    // it sets its own values.
    g.p_factor_y = g.y_factor_y = g.p_factor_z = g.y_factor_z = 1.0;
    m.pile_groups.push_back(g);
  }
  // Runs last, after every pile group is pushed, so the state has one entry per pile group.
  InitReductionFactors(run);
}

// A plane analysis: one row per (horizontal position, number of piles, spacing).
struct PlaneRow {
  // The row's position along the movement, stored as cor_y; plane rows have no Z coordinate.
  double hor;
  // Number of piles the row stands for; a row of 0 piles keeps the factor 1.0.
  double npiles;
  // Centre-to-centre spacing of the row's piles, in length units.
  double spacing;
};
// Unlike SetUpSpace it leaves the user factors at their defaults and always uses option 1.
void SetUpPlane(run::Run& run, std::vector<PlaneRow> rows) {
  model::ProjectModel& m = run.model;
  m.control.analysis_type = 2;
  m.control.group_reduction_option = 1;
  model::CrossSection cs;
  cs.dimensions[model::kDiameter] = kDiameter;
  m.cross_sections = {cs};
  model::PileProperty prop;
  prop.sections = {model::PileSection{0.0, 10.0, 1, 0, 0}};
  m.properties = {prop};
  for (const PlaneRow& r : rows) {
    model::PileGroup g;
    g.property = 1;
    g.cor_y = r.hor;
    g.npiles = r.npiles;
    g.spacing = r.spacing;
    m.pile_groups.push_back(g);
  }
  InitReductionFactors(run);
}

TEST(PairReductionFactor, RulesByArrangement) {
  // 2 D along and 2 D across gives r = √8 ≈ 2.83 D at 45 degrees, so both weights are cos² = sin²
  // = 0.5.
  const double r = std::sqrt(8.0);  // skewed at 45 degrees, 2 diameters each way
  // A skewed pair blends the in-line and side-by-side rules as √(cos² × inline² + sin² × side²),
  // each rule taken at the full distance r.
  const double skew_lead =
      std::sqrt(0.5 * Leading(r) * Leading(r) + 0.5 * SideBySide(r) * SideBySide(r));
  const double skew_trail =
      std::sqrt(0.5 * Trailing(r) * Trailing(r) + 0.5 * SideBySide(r) * SideBySide(r));
  struct Case {
    const char* what;
    double dl, dt, sign, expected;
  } cases[] = {
      {"side by side 3 D", 0.0, 3.0, 1.0, SideBySide(3.0)},
      {"side by side, other side", 0.0, -3.0, -1.0, SideBySide(3.0)},
      {"side by side 6 D", 0.0, 6.0, 1.0, 1.0},
      {"side by side just beyond 5 D", 0.0, 5.01, 1.0, 1.0},
      {"in line leading", 3.0, 0.0, 1.0, Leading(3.0)},
      {"in line trailing", -3.0, 0.0, 1.0, Trailing(3.0)},
      {"in line leading when moving -", -3.0, 0.0, -1.0, Leading(3.0)},
      {"in line 8.5 D", 8.5, 0.0, 1.0, 1.0},
      {"skewed leading", 2.0, 2.0, 1.0, skew_lead},
      {"skewed trailing", -2.0, 2.0, 1.0, skew_trail},
      {"skewed 9 D", 9.0 / std::sqrt(2.0), 9.0 / std::sqrt(2.0), 1.0, 1.0},
      {"in line 9 D", 9.0, 0.0, -1.0, 1.0},
      {"side by side 9 D", 0.0, 9.0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    // The arguments are the distance along the movement, the distance across it, both in
    // diameters, and the sign of the movement; the cases show that flipping either the along
    // distance or the sign swaps leading and trailing, while the across distance counts by size
    // only.
    EXPECT_DOUBLE_EQ(PairReductionFactor(c.dl, c.dt, c.sign), c.expected) << c.what;
  }
  // The published rounded values.
  EXPECT_NEAR(PairReductionFactor(0.0, 3.0, 1.0), 0.93, 0.005);
  // At 3 D leading gives 0.7 × 3^0.26 ≈ 0.931 and, on the next line, trailing gives 0.48 × 3^0.38
  // ≈ 0.729.
  EXPECT_NEAR(PairReductionFactor(3.0, 0.0, 1.0), 0.93, 0.005);
  EXPECT_NEAR(PairReductionFactor(-3.0, 0.0, 1.0), 0.73, 0.005);
}

// A lone pile has no pair to multiply, so every factor stays exactly 1.0, for either sign.
TEST(ReductionFactors, SinglePileIsNotReduced) {
  run::Run run;
  SetUpSpace(run, {{5.0, 7.0}});
  ComputeReductionAlongY(run, 1.0);
  ComputeReductionAlongZ(run, -1.0);
  const auto& f = run.State<ReductionFactors>();
  EXPECT_EQ(f.p_along_y[0], 1.0);
  EXPECT_EQ(f.p_along_z[0], 1.0);
  EXPECT_EQ(f.p[0], 1.0);
  EXPECT_EQ(f.y[0], 1.0);
}

TEST(ReductionFactors, NoPileRowsHaveNothingToReduce) {
  // There is no pile group 1 to take the diameter from: no factors and no error.
  for (int type : {2, 3}) {
    run::Run run;
    SetUpSpace(run, {});
    // Changed after the setup, so InitReductionFactors has already run on an empty list of pile
    // groups.
    run.model.control.analysis_type = type;
    ComputeReductionAlongY(run, 1.0);
    ComputeReductionAlongZ(run, -1.0);
    EXPECT_TRUE(run.State<ReductionFactors>().p.empty());
    EXPECT_EQ(run.status, 0);
  }
}

// Spacing 3 D (6 units) is reduced to about 0.930; at 6 D the side-by-side rule is past its cap
// and gives 1.0.
TEST(ReductionFactors, TwoPilesSideBySide) {
  for (double spacing : {3.0, 6.0}) {
    SCOPED_TRACE(spacing);
    run::Run run;
    // Side by side for movement along Y: they differ in Z only.
    SetUpSpace(run, {{1.0, 0.0}, {1.0, spacing * kDiameter}});
    ComputeReductionAlongY(run, 1.0);
    const auto& f = run.State<ReductionFactors>();
    const double expected = spacing == 3.0 ? SideBySide(3.0) : 1.0;
    EXPECT_DOUBLE_EQ(f.p_along_y[0], expected);
    EXPECT_DOUBLE_EQ(f.p_along_y[1], expected);
    // The side-by-side rule reduces p only; the y factor along Y stays 1.0.
    EXPECT_EQ(f.y_along_y[0], 1.0);
  }
}

TEST(ReductionFactors, TwoPilesInLineLeadAndTrailByDirection) {
  run::Run run;
  SetUpSpace(run, {{0.0, 0.0}, {3.0 * kDiameter, 0.0}});
  const auto& f = run.State<ReductionFactors>();
  // After ComputeReductionAlongY the combined factor p holds the same values as p_along_y.
  ComputeReductionAlongY(run, 1.0);  // moving toward +Y: pile 2 (larger Y) leads
  EXPECT_DOUBLE_EQ(f.p[0], Trailing(3.0));
  EXPECT_DOUBLE_EQ(f.p[1], Leading(3.0));
  EXPECT_DOUBLE_EQ(f.p_along_y[1], Leading(3.0));
  // The second call replaces the factors rather than multiplying into them: p[0] becomes
  // Leading(3.0), not Trailing × Leading.
  ComputeReductionAlongY(run, -1.0);
  EXPECT_DOUBLE_EQ(f.p[0], Leading(3.0));
  EXPECT_DOUBLE_EQ(f.p[1], Trailing(3.0));
  // Along Z the same two piles stand side by side, 3 D apart.
  ComputeReductionAlongZ(run, 1.0);
  EXPECT_DOUBLE_EQ(f.p_along_z[0], SideBySide(3.0));
  EXPECT_DOUBLE_EQ(f.p_along_z[1], SideBySide(3.0));
}

TEST(ReductionFactors, InLineAlongZUsesZAsTheDirectionOfMovement) {
  run::Run run;
  SetUpSpace(run, {{0.0, 0.0}, {0.0, 3.0 * kDiameter}});
  const auto& f = run.State<ReductionFactors>();
  ComputeReductionAlongZ(run, 1.0);
  EXPECT_DOUBLE_EQ(f.p_along_z[0], Trailing(3.0));
  EXPECT_DOUBLE_EQ(f.p_along_z[1], Leading(3.0));
  ComputeReductionAlongZ(run, -1.0);
  EXPECT_DOUBLE_EQ(f.p_along_z[0], Leading(3.0));
  EXPECT_DOUBLE_EQ(f.p_along_z[1], Trailing(3.0));
  // For movement along Y the same piles stand side by side.
  ComputeReductionAlongY(run, 1.0);
  EXPECT_DOUBLE_EQ(f.p[0], SideBySide(3.0));
  EXPECT_DOUBLE_EQ(f.p[1], SideBySide(3.0));
}

// d = 18 units is 9 D: in line, side by side and skewed at 45 degrees.
TEST(ReductionFactors, NineDiametersApartInAnyArrangementIsNotReduced) {
  const double d = 9.0 * kDiameter;
  const std::vector<std::vector<Position>> arrangements = {
      {{0, 0}, {d, 0}}, {{0, 0}, {0, d}}, {{0, 0}, {d / std::sqrt(2.0), d / std::sqrt(2.0)}}};
  for (const auto& piles : arrangements) {
    run::Run run;
    SetUpSpace(run, piles);
    ComputeReductionAlongY(run, 1.0);
    ComputeReductionAlongZ(run, 1.0);
    const auto& f = run.State<ReductionFactors>();
    for (int i = 0; i < 2; ++i) {
      // Exact equality: each capped rule returns 1.0 itself, not a value close to it.
      EXPECT_EQ(f.p_along_y[i], 1.0);
      EXPECT_EQ(f.p_along_z[i], 1.0);
    }
  }
}

// Each pile multiplies its pair factors with every other pile. Pile 1 trails at 3 D and 6 D; pile
// 2 leads pile 1 and trails pile 3; pile 3 leads at 3 D and 6 D, and Leading(6.0) = 0.7 × 6^0.26 ≈
// 1.115 caps at 1.
TEST(ReductionFactors, ThreePilesInLineMultiplyTheirPairFactors) {
  run::Run run;
  SetUpSpace(run, {{0.0, 0.0}, {3.0 * kDiameter, 0.0}, {6.0 * kDiameter, 0.0}});
  ComputeReductionAlongY(run, 1.0);
  const auto& f = run.State<ReductionFactors>();
  EXPECT_DOUBLE_EQ(f.p[0], Trailing(3.0) * Trailing(6.0));
  EXPECT_DOUBLE_EQ(f.p[1], Leading(3.0) * Trailing(3.0));
  EXPECT_DOUBLE_EQ(f.p[2], Leading(6.0) * Leading(3.0));
}

TEST(ReductionFactors, PlaneRowOfThreeIsCentredOnTheRow) {
  // Piles at 0, +3 D and -3 D across the plane: the middle pile has two neighbours at 3 D, the
  // outer ones one at 3 D and one at 6 D (no reduction beyond 5 D side by side).
  run::Run run;
  SetUpPlane(run, {{10.0, 3.0, 3.0 * kDiameter}});
  ComputeReductionAlongY(run, 1.0);
  const auto& f = run.State<ReductionFactors>();
  const double f3 = SideBySide(3.0);
  // One factor per row, averaged over its piles: f3 ≈ 0.930, so (0.865 + 1.860) / 3 ≈ 0.908.
  EXPECT_DOUBLE_EQ(f.p[0], (f3 * f3 + 2.0 * f3) / 3.0);
  EXPECT_EQ(f.y[0], 1.0);
}

TEST(ReductionFactors, PlaneRowOfFourStraddlesTheRowCentre) {
  // Spacing 2 D: piles at +1, -1, +3, -3 diameters. Inner piles: neighbours at 2, 2 and 4 D;
  // outer piles: at 2, 4 and 6 D.
  run::Run run;
  SetUpPlane(run, {{0.0, 4.0, 2.0 * kDiameter}});
  ComputeReductionAlongY(run, 1.0);
  const auto& f = run.State<ReductionFactors>();
  // f4 = 0.64 × 4^0.34 ≈ 1.025 caps at 1, so only the 2 D neighbours reduce: f2 ≈ 0.810, inner =
  // f2² ≈ 0.656, outer = f2, average ≈ 0.733.
  const double f2 = SideBySide(2.0), f4 = SideBySide(4.0);
  const double inner = f2 * f2 * f4, outer = f2 * f4;
  EXPECT_DOUBLE_EQ(f.p[0], (2.0 * inner + 2.0 * outer) / 4.0);
}

TEST(ReductionFactors, PlaneRowsInLineWithSeveralPilesEach) {
  // Two rows of one pile 3 D apart along the movement, plus a check that a row standing for no
  // pile keeps 1.0 instead of an average over nothing.
  run::Run run;
  SetUpPlane(run, {{0.0, 1.0, 0.0}, {3.0 * kDiameter, 1.0, 0.0}, {50.0, 0.0, 1.0}});
  // Moving toward −Y, the row at Y = 0 leads the row at 3 D.
  ComputeReductionAlongY(run, -1.0);
  const auto& f = run.State<ReductionFactors>();
  EXPECT_DOUBLE_EQ(f.p[0], Leading(3.0));
  EXPECT_DOUBLE_EQ(f.p[1], Trailing(3.0));
  EXPECT_EQ(f.p[2], 1.0);
}

// The cases show that the movement chooses the direction, by size along Y (index 1) and Z (index
// 2) and regardless of sign; with no movement the horizontal load chooses it, and with neither the
// Y factors are used. A movement at 45 degrees blends √(0.5 × 0.8² + 0.5 × 0.5²) for p and √(0.5 ×
// 1² + 0.5 × 0.7²) for y. The cases reuse the same per-direction vectors, and the expected values
// rely on the combination leaving them unchanged.
TEST(CombineReductionFactors, WeightsTheDirectionsByTheCapMovement) {
  run::Run run;
  SetUpSpace(run, {{0, 0}, {1, 1}});
  auto& f = run.State<ReductionFactors>();
  f.p_along_y = {0.8, 0.6};
  f.y_along_y = {1.0, 1.0};
  f.p_along_z = {0.5, 0.9};
  f.y_along_z = {1.0, 0.7};
  const std::array<double, 6> zero{};
  struct Case {
    const char* what;
    std::array<double, 6> u, load;
    double p0, y1;
  } cases[] = {
      {"movement along Z", {0, 0, -0.3, 0, 0, 0}, zero, 0.5, 0.7},
      {"movement along Y", {0, 0.2, 0, 0, 0, 0}, zero, 0.8, 1.0},
      {"no movement, load along Z", zero, {5, 0, 10, 0, 0, 0}, 0.5, 0.7},
      {"no movement, no horizontal load", zero, {5, 0, 0, 1, 1, 1}, 0.8, 1.0},
      {"movement at 45 degrees",
       {0, 0.1, -0.1, 0, 0, 0},
       {0, 1, 0, 0, 0, 0},
       std::sqrt(0.5 * 0.64 + 0.5 * 0.25),
       std::sqrt(0.5 * 1.0 + 0.5 * 0.49)},
  };
  for (const Case& c : cases) {
    CombineReductionFactors(run, c.u, c.load);
    // A tolerance and not exact equality, since the blended cases pass through a square root.
    EXPECT_NEAR(f.p[0], c.p0, 1e-15) << c.what;
    EXPECT_NEAR(f.y[1], c.y1, 1e-15) << c.what;
  }
}

TEST(InitReductionFactors, OptionDecidesTheStartingFactors) {
  run::Run run;
  SetUpSpace(run, {{0, 0}}, 0);
  // With option 0 even a user factor of 0.0 is not read.
  run.model.pile_groups[0].p_factor_y = 0.0;  // ignored without reduction
  run.model.pile_groups[0].y_factor_y = 0.0;
  InitReductionFactors(run);
  auto& f = run.State<ReductionFactors>();
  EXPECT_EQ(f.p[0], 1.0);
  EXPECT_EQ(f.y_along_z[0], 1.0);

  // Calling InitReductionFactors again overwrites the state, and f, taken before the call, shows
  // the new values.
  run.model.control.group_reduction_option = 2;
  auto& g = run.model.pile_groups[0];
  g.p_factor_y = 0.7;
  g.y_factor_y = 1.2;
  g.p_factor_z = 0.6;
  g.y_factor_z = 1.1;
  InitReductionFactors(run);
  EXPECT_EQ(f.p[0], 0.7);
  EXPECT_EQ(f.p_along_y[0], 0.7);
  EXPECT_EQ(f.y[0], 1.2);
  EXPECT_EQ(f.y_along_y[0], 1.2);
  EXPECT_EQ(f.p_along_z[0], 0.6);
  EXPECT_EQ(f.y_along_z[0], 1.1);
}

TEST(InitReductionFactors, UnusableUserFactorsStopTheRun) {
  struct Case {
    int analysis_type;
    double py, yy, pz, yz;
    const char* named;
  } cases[] = {
      {3, 0.8, 0.0, 0.8, 1.0, "Y-FACTOR along Y"},
      {3, 0.8, 1.0, -0.1, 1.0, "P-FACTOR along Z"},
      {3, 0.8, 1.0, 0.8, -1.0, "Y-FACTOR along Z"},
      {2, 0.8, 0.0, 0.0, 0.0, "Y-FACTOR"},
  };
  for (const Case& c : cases) {
    run::Run run;
    run.error_stream.UseStream(nullptr);
    // Set up with option 0 so that setup's own InitReductionFactors passes; option 2 and the bad
    // values of pile group 2 are checked only by the explicit call below. Because pile group 1 is
    // left valid, the check has to reach past the first group.
    SetUpSpace(run, {{0, 0}, {10, 10}}, 0);
    run.model.control.analysis_type = c.analysis_type;
    run.model.control.group_reduction_option = 2;
    auto& g = run.model.pile_groups[1];
    g.p_factor_y = c.py;
    g.y_factor_y = c.yy;
    g.p_factor_z = c.pz;
    g.y_factor_z = c.yz;
    try {
      InitReductionFactors(run);
      ADD_FAILURE() << "accepted " << c.named;
    } catch (const run::StopRun& stop) {
      EXPECT_EQ(stop.status, run::kStatusReductionFactorInvalid);
    }
  }
}

TEST(ComputeReduction, ZeroPileDiameterStopsTheRun) {
  run::Run run;
  run.error_stream.UseStream(nullptr);
  SetUpSpace(run, {{0, 0}, {3, 0}});
  run.model.cross_sections[0].dimensions[model::kDiameter] = 0.0;
  try {
    ComputeReductionAlongY(run, 1.0);
    ADD_FAILURE() << "computed factors without a pile diameter";
  } catch (const run::StopRun& stop) {
    // The status is both carried by the exception and left in run.status.
    EXPECT_EQ(stop.status, run::kStatusReductionNoPileDiameter);
    EXPECT_EQ(run.status, run::kStatusReductionNoPileDiameter);
  }
}

// Each case expects the report to name the coinciding groups or piles and to show the fatal error
// heading.
TEST(ComputeReduction, PilesOnOneSpotStopTheRunNamingThem) {
  // The side-by-side rule would give 0.64 * 0^0.34 = 0 to both piles: no soil resistance left.
  struct Case {
    const char* what;
    bool plane;
    std::vector<Position> space_piles;
    std::vector<PlaneRow> plane_rows;
    const char* named;
  } cases[] = {
      {"two space rows with one head position",
       false,
       {{0, 0}, {6, 0}, {6, 0}},
       {},
       "pile groups 2 and 3 stand on one spot (the same CorY 6 and CorZ 0"},
      {"a plane row of three at spacing 0",
       true,
       {},
       {{0.0, 1.0, 0.0}, {20.0, 3.0, 0.0}},
       "two of the 3 piles of pile group 2 stand on one spot (NO OF PILE 3 at a spacing of 0"},
      {"two plane rows of one pile at one position",
       true,
       {},
       {{5.0, 1.0, 0.0}, {5.0, 1.0, 0.0}},
       "pile groups 1 and 2 have piles on one spot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run::Run run;
    run.error_stream.UseStream(nullptr);
    if (c.plane) {
      SetUpPlane(run, c.plane_rows);
    } else {
      SetUpSpace(run, c.space_piles);
    }
    try {
      ComputeReductionAlongY(run, 1.0);
      ADD_FAILURE() << "computed factors for piles on one spot";
    } catch (const run::StopRun& stop) {
      EXPECT_EQ(stop.status, run::kStatusReductionPilesCoincide);
      EXPECT_NE(run.output_report.Text().find(c.named), std::string::npos)
          << run.output_report.Text();
      EXPECT_NE(run.output_report.Text().find("**** FATAL ERROR ****"), std::string::npos);
    }
  }
  // Close but apart: half a diameter side by side is reduced by the rule, not refused.
  run::Run close;
  SetUpSpace(close, {{0.0, 0.0}, {0.0, 0.5 * kDiameter}});
  ComputeReductionAlongY(close, 1.0);
  // Half a diameter gives 0.64 × 0.5^0.34 ≈ 0.506.
  EXPECT_DOUBLE_EQ(close.State<ReductionFactors>().p[0], SideBySide(0.5));
}

}  // namespace
}  // namespace korva::group
