/*
 * Unit checks of preparation steps run on hand-built models, without reading any input file:
 * default stiffness levels, the space cap's diagonal width, section stiffness with a solid-section
 * default, the angle conversion after the echo, and the choice of properties whose axial curves
 * are generated. Each test fills only the fields its step reads, calls the step, and then inspects
 * the model or the run state that the step filled, such as PreparedData and SectionTable, through
 * run.State.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "group/reduction_factors.h"
#include "input/prepare.h"
#include "input/prepared_data.h"
#include "pile/section_table.h"

namespace korva::input {
namespace {

// Defaults are added only when the case estimates cap stiffness and has no levels of its own; the
// test checks the first, second, ninth and last of the ten values.
TEST(PrepareData, DefaultStiffnessLevelsOnlyWhenEstimatingWithoutLevels) {
  model::LoadCase estimating;
  estimating.estimate_cap_stiffness = 1;
  ApplyDefaultStiffnessLevels(estimating);
  ASSERT_EQ(estimating.stiffness_load_levels.size(), 10u);
  EXPECT_EQ(estimating.stiffness_load_levels[0], 0.10000000149011612);  // 0.1 in single precision
  EXPECT_DOUBLE_EQ(estimating.stiffness_load_levels[1], std::log10(2.0));
  EXPECT_DOUBLE_EQ(estimating.stiffness_load_levels[8], std::log10(9.0));
  EXPECT_EQ(estimating.stiffness_load_levels[9], 1.0);

  // The copy keeps the estimating flag, so only its non-empty level list stops the defaults from
  // replacing it.
  model::LoadCase given = estimating;
  given.stiffness_load_levels = {0.5, 1.0};
  ApplyDefaultStiffnessLevels(given);
  EXPECT_EQ(given.stiffness_load_levels, (std::vector<double>{0.5, 1.0}));

  model::LoadCase not_estimating;
  ApplyDefaultStiffnessLevels(not_estimating);
  EXPECT_TRUE(not_estimating.stiffness_load_levels.empty());
}

// For a 3 by 4 cap the diagonal is sqrt(9 + 16) = 5, which replaces the width, while the length
// stays and the width as read is kept; a plane analysis leaves the width alone.
TEST(PrepareData, SpaceCapIsAnalysedWithItsDiagonalAsWidth) {
  model::ProjectModel m;
  m.cap.length_yy = 3.0;
  m.cap.width_zz = 4.0;
  m.control.analysis_type = 3;
  ReplaceCapWidth(m);
  EXPECT_EQ(m.cap.width_zz, 5.0);
  EXPECT_EQ(m.cap.length_yy, 3.0);
  EXPECT_EQ(m.cap.width_zz_as_read, 4.0);  // the flexible cap's plate is meshed on it

  model::ProjectModel plane;
  plane.cap.length_yy = 3.0;
  plane.cap.width_zz = 4.0;
  plane.control.analysis_type = 2;
  ReplaceCapWidth(plane);
  EXPECT_EQ(plane.cap.width_zz, 4.0);
}

// One property of modulus 29000 with two sections: cross section 1 gives its second moments,
// cross section 2 gives none (width 2.0); a second property on cross section 2.
void SetUpSections(run::Run& run) {
  // Property a runs from 0 to 20 with cross section 1 and then cross section 2; property b runs
  // from 0 to 5 on cross section 2.
  model::ProjectModel& m = run.model;
  model::CrossSection given;
  given.dimensions[model::kDiameter] = 1.0;
  given.properties[model::kArea] = 3.0;
  given.properties[model::kIz] = 10.0;
  given.properties[model::kIy] = 20.0;
  given.properties[model::kGJ] = 5.0;
  given.properties[model::kMn] = 6.0;
  given.properties[model::kVn] = 7.0;
  model::CrossSection missing;
  missing.dimensions[model::kDiameter] = 2.0;
  missing.properties[model::kIz] = 0.0;
  missing.properties[model::kIy] = 1.0E-11;
  m.cross_sections = {given, missing};
  model::PileProperty a;
  a.increments = 40;
  a.e = 29000.0;
  a.sections = {{0.0, 10.0, 1, 3, 4}, {10.0, 20.0, 2, 0, 0}};
  model::PileProperty b;
  b.increments = 25;
  b.e = 1.0;
  b.sections = {{0.0, 5.0, 2, 0, 0}};
  m.properties = {a, b};
}

TEST(PrepareData, SectionStiffnessWithTheSolidSectionDefault) {
  run::Run run;
  SetUpSections(run);
  PrepareSections(run);
  // min_increments is the smaller increment count of the two properties, 25 rather than 40.
  EXPECT_EQ(run.State<PreparedData>().min_increments, 25);
  const auto& table = run.State<pile::SectionTable>();
  ASSERT_EQ(table.properties.size(), 2u);
  const pile::SectionData& s1 = table.properties[0].sections[0];
  EXPECT_EQ(s1.width, 1.0);
  EXPECT_EQ(s1.iz, 10.0);
  EXPECT_EQ(s1.iy, 20.0);
  // EI is the property modulus times the given second moment: 29000 times 10 is 290000, and 29000
  // times 20 is 580000.
  EXPECT_EQ(s1.eiz, 290000.0);
  EXPECT_EQ(s1.eiy, 580000.0);
  // Iz given as 0 and Iy below 1.0E-10 with width 2: 0.0491 * 2^4 each, 0.0491 held in single
  // precision.
  const pile::SectionData& s2 = table.properties[0].sections[1];
  EXPECT_EQ(s2.iz, 0.04910000041127205 * 16.0);
  EXPECT_EQ(s2.iy, 0.04910000041127205 * 16.0);
  EXPECT_EQ(s2.eiz, 29000.0 * s2.iz);
  // The input values stay as read (Table E shows them).
  EXPECT_EQ(run.model.cross_sections[1].properties[model::kIz], 0.0);
}

// Width 1 makes the fourth power 1, so the default second moment equals the bare factor.
TEST(PrepareData, WidthOneGivesTheBareDefaultFactor) {
  run::Run run;
  SetUpSections(run);
  run.model.cross_sections[1].dimensions[model::kDiameter] = 1.0;
  PrepareSections(run);
  EXPECT_EQ(run.State<pile::SectionTable>().properties[1].sections[0].iz, 0.04910000041127205);
}

// Space rows are converted to radians in place, while plane rows keep degrees in the model and get
// the radian angle in PreparedData; vert comes from cor_x, taken by PreparePiles before the
// conversion.
TEST(PrepareData, AnglesToRadiansAfterTheEcho) {
  const double pi = 2.0 * std::asin(1.0);
  model::PileGroup g;
  g.alpha = 30.0;
  g.beta = 90.0;
  g.cor_x = -1.5;

  run::Run space;
  space.model.control.analysis_type = 3;
  space.model.pile_groups = {g};
  PreparePiles(space);
  EXPECT_EQ(space.State<PreparedData>().piles[0].vert, -1.5);
  ConvertPileAngles(space);
  EXPECT_DOUBLE_EQ(space.model.pile_groups[0].alpha, pi / 6.0);
  EXPECT_DOUBLE_EQ(space.model.pile_groups[0].beta, pi / 2.0);
  EXPECT_EQ(space.State<PreparedData>().piles[0].third_angle, 0.0);

  run::Run plane;
  plane.model.control.analysis_type = 2;
  plane.model.pile_groups = {g};
  PreparePiles(plane);
  ConvertPileAngles(plane);
  EXPECT_EQ(plane.model.pile_groups[0].alpha, 30.0);  // the plane row keeps degrees
  EXPECT_DOUBLE_EQ(plane.State<PreparedData>().piles[0].angle, pi / 6.0);
}

// Rows whose curve field is 0 get minus their property number, and rows with their own curve keep
// it. The list returned holds each property that needs a generated curve, in ascending order,
// which gives 1 and 3 here because property 2 is unused and property 4 appears only on a row with
// its own curves.
TEST(PrepareData, OnlyPropertiesOfRowsAskingForACurveAreGenerated) {
  model::ProjectModel m;
  m.properties.resize(4);
  auto row = [](int property, int ls, int tr) {
    model::PileGroup g;
    g.property = property;
    g.ls_curve = ls;
    g.tr_curve = tr;
    return g;
  };
  // Property 2 is used by no row, property 4 only by a row with its own curves.
  m.pile_groups = {row(3, 0, 2), row(1, 0, 0), row(3, 0, 0), row(4, 1, 1)};
  EXPECT_EQ(MarkGeneratedCurves(m, HeadCurveKind::kLoadSettlement), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(m.pile_groups[0].ls_curve, -3);
  EXPECT_EQ(m.pile_groups[1].ls_curve, -1);
  EXPECT_EQ(m.pile_groups[2].ls_curve, -3);
  EXPECT_EQ(m.pile_groups[3].ls_curve, 1);
  EXPECT_EQ(m.pile_groups[0].tr_curve, 2);  // the other kind is left alone
  EXPECT_EQ(MarkGeneratedCurves(m, HeadCurveKind::kTorqueRotation), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(m.pile_groups[0].tr_curve, 2);
  EXPECT_EQ(m.pile_groups[2].tr_curve, -3);
}

}  // namespace
}  // namespace korva::input
