#include "pile/section_table.h"

#include <gtest/gtest.h>

#include "../soil/layouts_available.h"
#include "run/run.h"

namespace korva::pile {
namespace {

// A property of length 100 with three sections starting at 5 (not at the head), 30 and 60,
// each of its own cross section.
void MakeThreeSections(run::Run& run) {
  auto& m = run.model;
  const double widths[] = {2.0, 3.0, 4.0};
  for (int i = 0; i < 3; ++i) {
    model::CrossSection cs;
    cs.dimensions[model::kDiameter] = widths[i];
    cs.properties[model::kArea] = 10.0 * (i + 1);
    cs.properties[model::kIz] = 100.0 * (i + 1);
    cs.properties[model::kIy] = 200.0 * (i + 1);
    cs.properties[model::kGJ] = 7.0 * (i + 1);
    cs.properties[model::kMn] = 1000.0 * (i + 1);
    cs.properties[model::kVn] = 500.0 * (i + 1);
    m.cross_sections.push_back(cs);
  }
  model::PileProperty p;
  p.increments = 10;
  p.length = 100.0;
  p.e = 3.0;
  const double from[] = {5.0, 30.0, 60.0};
  for (int i = 0; i < 3; ++i) {
    model::PileSection s;
    s.from = from[i];
    s.to = 999.0;  // the TO values play no part
    s.cross_section = i + 1;
    s.nlei_y = 10 + i;
    s.nlei_z = 20 + i;
    p.sections.push_back(s);
  }
  m.properties.push_back(p);
  PrepareSectionStiffness(run);
}

TEST(SectionLookups, FindTheSectionByItsStartAlongThePile) {
  run::Run run;
  MakeThreeSections(run);
  const SectionTable& t = run.State<SectionTable>();
  struct Case {
    double d;
    double width;
    double eiz;
    int32_t nlei_z;
  };
  const Case cases[] = {
      {-3.0, 2.0, 300.0, 20},    // above the head: section 1
      {0.0, 2.0, 300.0, 20},     // above FROM(1) = 5: still section 1
      {29.999, 2.0, 300.0, 20},  // just above FROM(2)
      {30.0, 3.0, 600.0, 21},    // exactly at FROM(2): section 2
      {60.0, 4.0, 900.0, 22},    // exactly at FROM(3)
      {100.0, 4.0, 900.0, 22},   // the tip
      {119.0, 4.0, 900.0, 22},   // below the tip, above the sentinel
      {1000.0, 4.0, 900.0, 22},  // beyond 1.2 length: the sentinel answers with the last section
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(SectionWidthAt(t, 1, c.d), c.width);
    EXPECT_EQ(SectionEIzAt(t, 1, c.d), c.eiz);
    EXPECT_EQ(SectionEIyAt(t, 1, c.d), 2.0 * c.eiz);
    EXPECT_EQ(SectionNleiZAt(t, 1, c.d), c.nlei_z);
    EXPECT_EQ(SectionNleiYAt(t, 1, c.d), c.nlei_z - 10);
  }
  // The sentinel begins at the single-precision 1.2 times the length.
  EXPECT_EQ(SectionIndexAt(t.properties[0], 119.99999), 2u);
  EXPECT_EQ(SectionIndexAt(t.properties[0], double(1.2f) * 100.0), 3u);
  EXPECT_EQ(SectionIndexAt(t.properties[0], 120.0), 2u);  // 120 < 120.00000476837158
}

TEST(SectionLookups, EveryValueComesFromTheSectionsCrossSection) {
  run::Run run;
  MakeThreeSections(run);
  const SectionTable& t = run.State<SectionTable>();
  EXPECT_EQ(SectionAreaAt(t, 1, 45.0), 20.0);
  EXPECT_EQ(SectionIzAt(t, 1, 45.0), 200.0);
  EXPECT_EQ(SectionIyAt(t, 1, 45.0), 400.0);
  EXPECT_EQ(SectionGJAt(t, 1, 45.0), 14.0);
  EXPECT_EQ(SectionMnAt(t, 1, 45.0), 2000.0);
  EXPECT_EQ(SectionVnAt(t, 1, 45.0), 1000.0);
  // A property the model does not have answers 0 rather than reading past the table.
  EXPECT_EQ(SectionWidthAt(t, 2, 45.0), 0.0);
  EXPECT_EQ(SectionEIzAt(t, 0, 45.0), 0.0);
}

TEST(SectionLookups, ANarrowSectionTakesTheLastSectionsWidth) {
  run::Run run;
  MakeThreeSections(run);
  run.model.cross_sections[1].dimensions[model::kDiameter] = double(1.0e-5f) / 2.0;
  PrepareSectionStiffness(run);
  const SectionTable& t = run.State<SectionTable>();
  EXPECT_EQ(SectionWidthAt(t, 1, 40.0), 4.0);
  EXPECT_EQ(SectionWidthAt(t, 1, 10.0), 2.0);
}

TEST(SectionStiffness, ATinySecondMomentBecomesThatOfASolidSection) {
  run::Run run;
  MakeThreeSections(run);
  run.model.cross_sections[0].dimensions[model::kDiameter] = 1.0;
  run.model.cross_sections[0].properties[model::kIz] = 0.0;
  run.model.cross_sections[0].properties[model::kIy] = 0.9e-10;
  PrepareSectionStiffness(run);
  const SectionTable& t = run.State<SectionTable>();
  EXPECT_EQ(SectionIzAt(t, 1, 0.0), 0.04910000041127205);
  EXPECT_EQ(SectionIyAt(t, 1, 0.0), 0.04910000041127205);
  EXPECT_EQ(SectionEIzAt(t, 1, 0.0), 3.0 * 0.04910000041127205);
  // Iz of exactly 1.0E-10 is kept.
  run.model.cross_sections[0].properties[model::kIz] = 1.0e-10;
  PrepareSectionStiffness(run);
  EXPECT_EQ(SectionIzAt(run.State<SectionTable>(), 1, 0.0), 1.0e-10);
}

TEST(SectionStiffness, AMissingCrossSectionStopsTheRunWithItsName) {
  KORVA_REQUIRE_LAYOUTS();
  run::Run run;
  MakeThreeSections(run);
  run.model.properties[0].sections[2].cross_section = 7;
  EXPECT_THROW(PrepareSectionStiffness(run), run::StopRun);
  EXPECT_EQ(run.status, run::kStatusInputReference);
  EXPECT_NE(
      run.output_report.Text().find("PILE PROPERTY 1, SECTION 3: CROSS SECTION 7 IS NOT GIVEN"),
      std::string::npos);
}

}  // namespace
}  // namespace korva::pile
