// Reading whole input data files into the project model: the four examples field by field, the
// free-format rules as the sections meet them, and the runtime-file lines written while reading.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "input/input_reader.h"
#include "reader_fixture.h"

namespace korva::input {
namespace {

using testing::Edit;
using testing::kBaseInput;
using testing::ReadExample;
using testing::ReadResult;
using testing::ReadText;

// Text fields are stored at a fixed width of 80, so expected values are padded the same way: "CAP"
// becomes "CAP" and 77 blanks, and a longer string is cut to 80.
std::string Padded(std::string s, size_t width = 80) {
  s.resize(width, ' ');
  return s;
}

// The single-pile example read field by field, with every switch for a conditional section off.
TEST(ReadInputFile, SinglePileInSoftClay) {
  const ReadResult r = ReadExample("single-pile.dat");
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();

  EXPECT_EQ(
      m.title,
      Padded("SINGLE 24-IN STEEL PIPE PILE IN SOFT CLAY, FIXED HEAD, AXIAL AND LATERAL LOAD"));
  EXPECT_EQ(m.version_line, Padded("KORVA INPUT DATA, VERSION 1"));
  ASSERT_EQ(m.section_headers.size(), 9u);  // no conditional section
  EXPECT_EQ(m.section_headers[5], Padded("SECTION 6: PILE GROUPS"));

  EXPECT_EQ(m.control.units_code, 1);
  EXPECT_TRUE(m.IsSpace());
  EXPECT_EQ(m.control.KPYOP, 0);
  EXPECT_EQ(m.units.name, "ENGL");
  EXPECT_EQ(m.units.LengthUnit, "IN");
  EXPECT_EQ(m.units.ForceUnit3, "LBS");
  EXPECT_FALSE(m.plane_user_load_settlement);
  EXPECT_FALSE(m.plane_user_py_curves);

  ASSERT_EQ(m.load_cases.size(), 1u);
  const model::LoadCase& lc = m.load_cases[0];
  EXPECT_EQ(lc.name, Padded("SERVICE LOAD: 150 KIPS AXIAL, 15 KIPS LATERAL"));
  EXPECT_EQ(lc.control.loading_kind, 1);
  // A loading kind of 1 has no cycle count, so cycles stays 0.
  EXPECT_EQ(lc.control.cycles, 0.0);
  EXPECT_EQ(lc.control.max_iter_foundation, 100);
  EXPECT_EQ(lc.control.max_iter_pile, 100);
  EXPECT_EQ(lc.control.tol_reaction, 1.0e-5);
  EXPECT_EQ(lc.control.load_factor, 0.25);
  EXPECT_EQ(lc.control.min_load_factor, 0.001);
  EXPECT_EQ(lc.control.print_option, 1);
  EXPECT_EQ(lc.control.print_interval, 1);
  EXPECT_EQ(lc.scale, 1.0);
  ASSERT_EQ(lc.concentrated_loads.size(), 1u);
  EXPECT_EQ(lc.concentrated_loads[0].force_x, 150000.0);
  EXPECT_EQ(lc.concentrated_loads[0].force_y, 15000.0);
  EXPECT_TRUE(lc.distributed_load_lines.empty());
  EXPECT_TRUE(lc.stiffness_load_levels.empty());
  EXPECT_TRUE(m.combinations.empty());
  EXPECT_TRUE(m.distributed_load_sets.empty());

  ASSERT_EQ(m.pile_groups.size(), 1u);
  const model::PileGroup& g = m.pile_groups[0];
  EXPECT_EQ(g.connect_y, model::kConnectFix);
  EXPECT_EQ(g.connect_z, model::kConnectFix);
  EXPECT_EQ(g.property, 1);
  // The number of piles is held as a real, so it is compared with 1.0.
  EXPECT_EQ(g.npiles, 1.0);
  EXPECT_EQ(g.beta, 90.0);  // degrees as read
  EXPECT_EQ(g.axial_multiplier, 1.0);

  ASSERT_EQ(m.properties.size(), 1u);
  const model::PileProperty& p = m.properties[0];
  EXPECT_EQ(p.increments, 100);
  EXPECT_EQ(p.length, 720.0);
  EXPECT_EQ(p.e, 29.0e6);
  EXPECT_EQ(p.pile_type, model::kDrivenPile);
  ASSERT_EQ(p.sections.size(), 1u);
  EXPECT_EQ(p.sections[0].to, 720.0);
  EXPECT_EQ(p.sections[0].cross_section, 1);

  ASSERT_EQ(m.cross_sections.size(), 1u);
  const model::CrossSection& x = m.cross_sections[0];
  EXPECT_EQ(x.name, "PIPE 24 X 0.500");
  EXPECT_EQ(x.section_type, 1);
  EXPECT_EQ(x.dimensions[model::kDiameter], 24.0);
  EXPECT_EQ(x.dimensions[model::kInternalDiameter], 23.0);
  // Reals are compared exactly, so the reader must turn each decimal text into the same double the
  // compiler makes of the literal.
  EXPECT_EQ(x.properties[model::kArea], 36.914);
  EXPECT_EQ(x.properties[model::kIy], 2549.35);
  EXPECT_EQ(x.properties[model::kGJ], 5.7106e10);
  EXPECT_EQ(x.properties[model::kVn], 5.537e5);

  ASSERT_EQ(m.soil_layers.size(), 1u);
  const model::SoilLayer& s = m.soil_layers[0];
  EXPECT_EQ(s.soil_type, 1);
  EXPECT_EQ(s.x_bottom, 900.0);
  EXPECT_EQ(s.Top()[model::kCohesion], 3.5);
  EXPECT_EQ(s.Bottom()[model::kUnitWeight], 0.032);
  EXPECT_EQ(s.Bottom()[model::kE50], 0.010);
  EXPECT_EQ(s.Top()[model::kUnusedSoilValue10], 0.0);  // not given on a 9-value row

  EXPECT_TRUE(m.py_print_requests.empty());
  EXPECT_TRUE(m.user_py_sets.empty());
  EXPECT_TRUE(m.moment_curvature_sets.empty());
}

// A metric example with two load cases, one combination and four battered groups.
TEST(ReadInputFile, BatteredGroupWithCasesAndCombination) {
  const ReadResult r = ReadExample("battered-group.dat");
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();

  EXPECT_EQ(m.units.name, "METR");
  // The unit names are right-aligned, so the leading blank is part of the value.
  EXPECT_EQ(m.units.LengthUnit, " M");
  EXPECT_EQ(m.units.ForceUnit3, " KN");
  EXPECT_EQ(m.control.group_reduction_option, 1);
  EXPECT_EQ(m.cap.width_zz, 3.0);
  EXPECT_EQ(m.cap.thickness_xx, 1.2);
  EXPECT_EQ(m.case_envelopes.requested, 1);
  EXPECT_EQ(m.case_envelopes.print_interval, 1);

  ASSERT_EQ(m.load_cases.size(), 2u);
  const model::LoadCase& wind = m.load_cases[1];
  EXPECT_EQ(wind.control.loading_kind, 0);  // cyclic
  EXPECT_EQ(wind.control.cycles, 100.0);    // read as an integer, held as a real
  EXPECT_EQ(wind.control.tol_deflection, 2.5e-7);
  EXPECT_EQ(wind.control.load_factor, 0.2);
  EXPECT_EQ(wind.load_type, 4);
  ASSERT_EQ(wind.concentrated_loads.size(), 2u);
  EXPECT_EQ(wind.concentrated_loads[0].force_y, 250.0);
  EXPECT_EQ(wind.concentrated_loads[0].coord_x, -1.2);
  // Fourth value of the record: the force along Z (the plane components come first).
  EXPECT_EQ(wind.concentrated_loads[1].force_z, 60.0);
  EXPECT_EQ(wind.concentrated_loads[1].moment_z, 0.0);

  ASSERT_EQ(m.combinations.size(), 1u);
  const model::LoadCombination& c = m.combinations[0];
  EXPECT_EQ(c.name, Padded("STRENGTH: 1.2 DEAD + 1.6 WIND"));
  EXPECT_EQ(c.control.loading_kind, 0);
  EXPECT_EQ(c.control.cycles, 100.0);
  EXPECT_EQ(c.bending_rf, 0.9);
  EXPECT_EQ(c.shear_rf, 0.9);
  EXPECT_EQ(c.control.print_option, 2);
  EXPECT_EQ(c.control.print_interval, 1);
  ASSERT_EQ(c.terms.size(), 2u);
  EXPECT_EQ(c.terms[1].load_case, 2);
  EXPECT_EQ(c.terms[1].factor, 1.6);
  EXPECT_EQ(m.combination_envelopes.requested, 0);

  ASSERT_EQ(m.pile_groups.size(), 4u);
  // The four groups sit at the corners of a square of half-side 0.9, alpha alternating between 180
  // and 0, all with the same batter angle beta.
  const double alphas[] = {180.0, 0.0, 180.0, 0.0};
  const double ys[] = {-0.9, 0.9, -0.9, 0.9};
  const double zs[] = {-0.9, -0.9, 0.9, 0.9};
  for (size_t i = 0; i < 4; ++i) {
    // The index names the failing group in the test output.
    SCOPED_TRACE(i);
    EXPECT_EQ(m.pile_groups[i].alpha, alphas[i]);
    EXPECT_EQ(m.pile_groups[i].beta, 80.5377);
    EXPECT_EQ(m.pile_groups[i].cor_y, ys[i]);
    EXPECT_EQ(m.pile_groups[i].cor_z, zs[i]);
  }
  EXPECT_EQ(m.properties[0].increments, 60);
  EXPECT_EQ(m.properties[0].e, 2.0e8);

  ASSERT_EQ(m.soil_layers.size(), 3u);
  EXPECT_EQ(m.soil_layers[0].soil_type, 1);
  EXPECT_EQ(m.soil_layers[1].soil_type, 4);
  EXPECT_EQ(m.soil_layers[2].soil_type, 2);
  EXPECT_EQ(m.soil_layers[1].x_top, 4.0);
  EXPECT_EQ(m.soil_layers[1].Top()[model::kFrictionAngle], 32.0);
  EXPECT_EQ(m.soil_layers[1].Bottom()[model::kFrictionAngle], 34.0);
  EXPECT_EQ(m.soil_layers[1].Top()[model::kSubgradeModulus], 16300.0);
  EXPECT_EQ(m.soil_layers[2].Bottom()[model::kCohesion], 150.0);
}

// A plane example: records keep the space layout where stated, while the pile-group rows use the
// shorter plane layout.
TEST(ReadInputFile, PlaneAnalysisRowsUseThePlaneLayout) {
  const ReadResult r = ReadExample("plane-two-rows.dat");
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();
  EXPECT_TRUE(m.IsPlane());

  // The concentrated-load record still holds nine values; the plane uses the first three.
  const model::LoadCase& lc = m.load_cases[0];
  EXPECT_EQ(lc.concentrated_loads[0].force_x, 400000.0);
  EXPECT_EQ(lc.concentrated_loads[0].force_y, 40000.0);
  EXPECT_EQ(lc.concentrated_loads[0].coord_x, -36.0);
  EXPECT_EQ(lc.control.print_option, 2);
  EXPECT_EQ(lc.control.print_interval, 10);
  ASSERT_EQ(lc.distributed_load_lines.size(), 1u);
  const model::DistributedLoadLine& d = lc.distributed_load_lines[0];
  EXPECT_EQ(d.axis, 1);
  EXPECT_EQ(d.ini_pile, 1);
  EXPECT_EQ(d.end_pile, 2);
  EXPECT_EQ(d.inc_pile, 1);
  EXPECT_EQ(d.set_y, 1);
  EXPECT_EQ(d.factor_y, 1.0);
  EXPECT_EQ(d.set_z, 0);

  ASSERT_EQ(m.distributed_load_sets.size(), 1u);
  ASSERT_EQ(m.distributed_load_sets[0].points.size(), 2u);
  EXPECT_EQ(m.distributed_load_sets[0].points[1].depth, 60.0);
  EXPECT_EQ(m.distributed_load_sets[0].points[1].load, 4.0);

  ASSERT_EQ(m.pile_groups.size(), 2u);
  const model::PileGroup& row = m.pile_groups[0];
  EXPECT_EQ(row.connect_y, model::kConnectFix);  // the one CONNECT code
  EXPECT_EQ(row.npiles, 4.0);
  EXPECT_EQ(row.property, 1);
  EXPECT_EQ(row.spr_y, 0.0);
  EXPECT_EQ(row.spacing, 36.0);
  EXPECT_EQ(row.p_factor_y, 1.0);
  EXPECT_EQ(row.axial_multiplier, 1.0);
  EXPECT_EQ(row.cor_x, 0.0);
  EXPECT_EQ(row.cor_y, -30.0);
  // A negative angle is kept as read.
  EXPECT_EQ(row.alpha, -14.0362);
  EXPECT_EQ(row.ground, 61.85);
  // Not part of a plane row.
  EXPECT_EQ(row.connect_z, 0);
  // Fields absent from a plane row stay at their default of zero.
  EXPECT_EQ(row.tr_curve, 0);
  EXPECT_EQ(row.p_factor_z, 0.0);
  EXPECT_EQ(row.beta, 0.0);
  EXPECT_EQ(m.pile_groups[1].ground, 60.0);

  EXPECT_EQ(m.cross_sections[0].name, "PSC 12 IN SQUARE");
  EXPECT_EQ(m.cross_sections[0].section_type, 0);
  EXPECT_EQ(m.soil_layers[1].soil_type, 8);
  EXPECT_EQ(m.soil_layers[1].Bottom()[model::kFrictionAngle], 36.0);
}

// The example with every conditional section, giving the full 14 section headers.
TEST(ReadInputFile, EveryConditionalSection) {
  const ReadResult r = ReadExample("all-sections.dat");
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();
  EXPECT_EQ(
      m.title,
      Padded("THREE 30-IN DRILLED SHAFTS: USER P-Y, AXIAL, TORSION AND MOMENT-CURVATURE DATA"));
  ASSERT_EQ(m.section_headers.size(), 14u);
  EXPECT_EQ(m.section_headers[13], Padded("SECTION 14: MOMENT-CURVATURE SETS"));
  EXPECT_TRUE(m.plane_user_load_settlement);
  EXPECT_TRUE(m.plane_user_py_curves);

  const model::LoadCase& lc = m.load_cases[0];
  EXPECT_EQ(lc.estimate_cap_stiffness, 1);
  EXPECT_EQ(lc.estimation_options[0], 1);
  EXPECT_EQ(lc.estimation_options[1], 0);
  EXPECT_EQ(lc.stiffness_load_levels, (std::vector<double>{0.25, 0.5, 1.0}));
  EXPECT_EQ(lc.concentrated_loads[0].force_z, 20000.0);
  EXPECT_EQ(lc.concentrated_loads[0].moment_x, 1.2e6);  // sixth value

  ASSERT_EQ(m.pile_groups.size(), 3u);
  EXPECT_EQ(m.pile_groups[0].py_curve, 1);
  EXPECT_EQ(m.pile_groups[0].tr_curve, 1);
  // A negative curve number is kept as given.
  EXPECT_EQ(m.pile_groups[1].py_curve, -2);
  EXPECT_EQ(m.pile_groups[1].connect_y, model::kConnectRes);
  EXPECT_EQ(m.pile_groups[1].spr_z, 5.0e9);
  EXPECT_EQ(m.pile_groups[2].ls_curve, 2);
  EXPECT_EQ(m.pile_groups[2].p_factor_y, 0.3);

  const model::PileProperty& p = m.properties[0];
  EXPECT_EQ(p.pile_type, model::kDrilledShaft);
  ASSERT_EQ(p.sections.size(), 2u);
  // The second section starts where the first one ends along the pile.
  EXPECT_EQ(p.sections[1].from, 240.0);
  EXPECT_EQ(p.sections[1].cross_section, 2);
  EXPECT_EQ(p.sections[0].nlei_y, 2);
  EXPECT_EQ(p.sections[1].nlei_z, 1);
  // A quoted name keeps its blanks and comma.
  EXPECT_EQ(m.cross_sections[0].name, "SHAFT 30 IN, PERMANENT CASING");
  EXPECT_EQ(m.soil_layers[0].soil_type, 5);
  EXPECT_EQ(m.soil_layers[0].Top()[model::kUnitWeight], 0.055);
  EXPECT_EQ(m.soil_layers[1].Top()[model::kFMAX], 5.5);

  ASSERT_EQ(m.py_print_requests.size(), 2u);
  EXPECT_EQ(m.py_print_requests[0].pile_group, 2);
  EXPECT_EQ(m.py_print_requests[0].depth, 120.0);
  EXPECT_TRUE(m.py_print_requests[0].deflections.empty());  // ND = 0: two records only
  EXPECT_EQ(m.py_print_requests[1].deflections, (std::vector<double>{0.05, 0.1, 0.25, 0.5, 1.0}));

  ASSERT_EQ(m.user_py_sets.size(), 2u);
  ASSERT_EQ(m.user_py_sets[0].curves.size(), 5u);
  const model::UserPyCurve& py = m.user_py_sets[0].curves[2];
  EXPECT_EQ(py.x, 180.0);
  ASSERT_EQ(py.points.size(), 5u);
  EXPECT_EQ(py.points[1].force, 1200.0);  // p first, then y
  EXPECT_EQ(py.points[1].displacement, 0.05);
  ASSERT_EQ(m.user_py_sets[1].curves.size(), 3u);
  EXPECT_EQ(m.user_py_sets[1].curves[2].x, 60.0);
  EXPECT_EQ(m.user_py_sets[1].curves[2].points[3].force, 140.0);

  ASSERT_EQ(m.user_load_settlement.size(), 2u);
  EXPECT_EQ(m.user_load_settlement[0].points.size(), 8u);
  EXPECT_EQ(m.user_load_settlement[0].points[0].force, -400000.0);
  EXPECT_EQ(m.user_load_settlement[0].points[0].displacement, -0.5);
  EXPECT_EQ(m.user_load_settlement[1].points.size(), 7u);
  EXPECT_EQ(m.user_load_settlement[1].points[6].force, 550000.0);

  ASSERT_EQ(m.user_torque_rotation.size(), 1u);
  EXPECT_EQ(m.user_torque_rotation[0].points.size(), 7u);
  EXPECT_EQ(m.user_torque_rotation[0].points[6].force, 2.0e6);
  EXPECT_EQ(m.user_torque_rotation[0].points[6].displacement, 0.02);

  ASSERT_EQ(m.moment_curvature_sets.size(), 2u);
  ASSERT_EQ(m.moment_curvature_sets[0].curves.size(), 2u);
  const model::MomentCurvatureCurve& mc = m.moment_curvature_sets[0].curves[1];
  EXPECT_EQ(mc.axial_load, 500000.0);
  ASSERT_EQ(mc.points.size(), 7u);
  EXPECT_EQ(mc.points[1].force, 3.0e6);  // moment first, then curvature
  EXPECT_EQ(mc.points[1].displacement, 2.1e-5);
  EXPECT_EQ(m.moment_curvature_sets[1].curves[0].points.size(), 6u);
}

// Users copy the examples: a title, header or case name longer than 80 columns would be cut when
// read, so every line of an example fits in 80 columns.
TEST(ReadInputFile, ExampleLinesFitInEightyColumns) {
  // All four shipped examples are checked.
  for (const char* name :
       {"single-pile.dat", "battered-group.dat", "plane-two-rows.dat", "all-sections.dat"}) {
    std::stringstream text(testing::FileText(testing::ExamplePath(name)));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      // A failure names the file and the line so the long line can be found.
      EXPECT_LE(line.size(), 80u) << name << ", line " << number;
    }
    // Guards against a missing or empty example, which would read as no lines and pass the length
    // check.
    EXPECT_GT(number, 40) << name;
  }
}

// The runtime text is compared whole: the title indented 12 blanks and padded to 80, two blank
// lines, then one READING line for the title and version and one per section header, in file
// order.
TEST(ReadInputFile, RuntimeFileShowsTitleAndEverySectionRead) {
  const ReadResult r = ReadText("base.dat", kBaseInput);
  ASSERT_EQ(r.stop_status, 0) << r.report();
  std::string expected = std::string(12, ' ') + Padded("BASE MODEL FOR INPUT ERRORS") + "\n\n\n" +
                         "     READING * TITLE AND VERSION\n";
  for (const char* header :
       {"CONTROL", "CAP", "LOAD CASES", "COMBINATIONS", "DISTRIBUTED LOAD SETS", "PILE GROUPS",
        "PROPERTIES", "CROSS SECTIONS", "SOIL LAYERS", "PY PRINT"}) {
    expected += "     READING " + Padded(header) + "\n";
  }
  EXPECT_EQ(r.runtime(), expected);
  EXPECT_EQ(r.report(), "");  // reading writes nothing to the output report
}

// Free-format rules as the records of the file meet them: each variant of the base file must
// read, and the check looks at the values it changes and at a value read after it.
TEST(ReadInputFile, FreeFormatRecordsInTheSections) {
  // Each case lists line replacements for kBaseInput and a check run on the model read from the
  // edited text.
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> edits;
    std::function<void(const model::ProjectModel&)> check;
  };
  const Case cases[] = {
      {"a record written over two lines is one record",
       {{15, "1000.0 100.0 0 0\n   0 0 0 0 0"}},
       [](const model::ProjectModel& m) {
         // A force_y of 100 shows the continuation line was joined; the distributed-load line
         // count and the combination factor show every later record still lines up.
         EXPECT_EQ(m.load_cases[0].concentrated_loads[0].force_y, 100.0);
         EXPECT_EQ(m.load_cases[0].distributed_load_lines.size(), 1u);
         EXPECT_EQ(m.combinations[0].terms[0].factor, 1.5);
       }},
      {"extra values on a record line are ignored",
       {{8, "1 0 0 0 99 98"}, {34, "2 7 7"}},
       [](const model::ProjectModel& m) {
         // The 99, 98 and the two sevens are dropped, so the counts are still 1 and 2.
         EXPECT_EQ(m.load_cases.size(), 1u);
         EXPECT_EQ(m.pile_groups.size(), 2u);
       }},
      {"a slash after the third control value keeps switches 4 to 12 (no print section)",
       {{4, "1 3 1 /"}},
       [](const model::ProjectModel& m) {
         // The third value 1 is read; the slash leaves the other switches at 0, so KPYOP stays 0,
         // no print section is read and there are 9 headers.
         EXPECT_EQ(m.control.cap_embedded, 1);
         EXPECT_EQ(m.control.KPYOP, 0);
         EXPECT_EQ(m.control.user_py_curves, 0);
         EXPECT_TRUE(m.py_print_requests.empty());
         EXPECT_EQ(m.section_headers.size(), 9u);
       }},
      {"a slash in a soil row leaves the values after it at 0",
       {{57, "0.03 4.0/ 9 9 9"}},
       [](const model::ProjectModel& m) {
         // The slash right after 4.0 ends the row: 4.0 is kept, the nines are never read.
         EXPECT_EQ(m.soil_layers[0].Top()[model::kCohesion], 4.0);
         EXPECT_EQ(m.soil_layers[0].Top()[model::kFrictionAngle], 0.0);
         EXPECT_EQ(m.soil_layers[0].Top()[model::kE50], 0.0);
         // The next row reads normally.
         EXPECT_EQ(m.soil_layers[0].Bottom()[model::kCohesion], 6.0);
       }},
      {"null values and repeat counts",
       {{36, "3*, 0.7 2*0.9 1"}},
       [](const model::ProjectModel& m) {
         // The nulls from 3* leave their fields at 0, 2*0.9 fills two consecutive fields, and the
         // trailing 1 still lands in axial_multiplier, showing the repeat count advances the field
         // position.
         const model::PileGroup& g = m.pile_groups[0];
         EXPECT_EQ(g.spr_y, 0.0);
         EXPECT_EQ(g.p_factor_y, 0.0);
         EXPECT_EQ(g.y_factor_y, 0.7);
         EXPECT_EQ(g.p_factor_z, 0.9);
         EXPECT_EQ(g.y_factor_z, 0.9);
         EXPECT_EQ(g.axial_multiplier, 1.0);
       }},
      {"an unquoted section name is cut at its first blank, the rest of its line skipped",
       {{49, "PIPE 12 X 0.375"}},
       [](const model::ProjectModel& m) {
         // Only "PIPE" is kept; the internal diameter of 11.0 shows the rest of the name line was
         // not read as dimensions.
         EXPECT_EQ(m.cross_sections[0].name, "PIPE");
         EXPECT_EQ(m.cross_sections[0].dimensions[model::kInternalDiameter], 11.0);
       }},
      {"a quoted section name keeps blanks, commas and a doubled quote",
       {{49, "'HP 14 X 73, O''NEIL SPLICE'"}},
       [](const model::ProjectModel& m) {
         // The doubled quote inside the quotes becomes one quote in the name.
         EXPECT_EQ(m.cross_sections[0].name, "HP 14 X 73, O'NEIL SPLICE");
       }},
      {"a section name longer than 80 characters is cut to 80",
       {{49, "'" + std::string(85, 'N') + "'"}},
       [](const model::ProjectModel& m) {
         // 85 quoted characters are stored as 80.
         EXPECT_EQ(m.cross_sections[0].name, std::string(80, 'N'));
       }},
      {"a count of zero or below reads no records",
       {{18, "-2"}},
       [](const model::ProjectModel& m) {
         // The count of -2 reads nothing, and the combinations section is still found next.
         EXPECT_TRUE(m.load_cases[0].stiffness_load_levels.empty());
         EXPECT_EQ(m.combinations.size(), 1u);
       }},
      {"soil rows shorter than 9 values and a single row",
       {{56, "1 3"}, {57, "0.03 4.0 0.0"}, {58, testing::kDeleteLine}},
       [](const model::ProjectModel& m) {
         const model::SoilLayer& s = m.soil_layers[0];
         // NR 1 and NV 3 give one row of three values; the counts given are kept, the missing
         // values are 0, and the bottom row is not copied from the top.
         EXPECT_EQ(s.rows_given, 1);
         EXPECT_EQ(s.values_given, 3);
         EXPECT_EQ(s.Top()[model::kCohesion], 4.0);
         EXPECT_EQ(s.Top()[model::kE50], 0.0);
         EXPECT_EQ(s.Bottom()[model::kCohesion], 0.0);
         // The print request after the shortened layer still reads, so nothing lost its place.
         EXPECT_EQ(m.py_print_requests.size(), 1u);
       }},
      {"D exponents and integers in real fields",
       {{10, "1.0D-5 1D-5 1 1.0d-3"}},
       [](const model::ProjectModel& m) {
         // D and d exponents read like E, and the integer 1 in a real field gives 1.0.
         EXPECT_EQ(m.load_cases[0].control.tol_deflection, 1.0e-5);
         EXPECT_EQ(m.load_cases[0].control.load_factor, 1.0);
       }},
      {"a case name is a whole text line, blanks and slashes included",
       {{11, "DEAD / LIVE, 1.0 D + 1.0 L"}},
       [](const model::ProjectModel& m) {
         // Unlike a cross-section name, a case name keeps the whole line, padded to 80.
         EXPECT_EQ(m.load_cases[0].name, Padded("DEAD / LIVE, 1.0 D + 1.0 L"));
       }},
      {"a flexible cap adds the plate record to the cap section",
       {{4, "1 3 0 1 0 0 0 0 0 0 1 0"}, {6, "240.0 96.0 48.0\n120.0 -6.0 8 4 3600000.0 0.2"}},
       [](const model::ProjectModel& m) {
         // The fourth control value 1 makes the cap section read a second, plate record, supplied
         // here on an added line.
         EXPECT_EQ(m.cap.thickness_xx, 48.0);
         EXPECT_EQ(m.cap.plate_y, 120.0);
         EXPECT_EQ(m.cap.plate_z, -6.0);
         EXPECT_EQ(m.cap.plate_elements_y, 8);
         EXPECT_EQ(m.cap.plate_elements_z, 4);
         EXPECT_EQ(m.cap.plate_modulus, 3.6e6);
         EXPECT_EQ(m.cap.plate_poisson, 0.2);
         // Load cases are still read after the extra record.
         EXPECT_EQ(m.load_cases.size(), 1u);
       }},
      {"a load case with no concentrated loads and no distributed-load lines",
       {{14, "0"}, {15, testing::kDeleteLine}, {16, "0"}, {17, testing::kDeleteLine}},
       [](const model::ProjectModel& m) {
         // With both counts 0 and their records deleted, the case and combination names confirm
         // the following records are read in place.
         EXPECT_TRUE(m.load_cases[0].concentrated_loads.empty());
         EXPECT_TRUE(m.load_cases[0].distributed_load_lines.empty());
         EXPECT_EQ(m.load_cases[0].name, Padded("CASE ONE"));
         EXPECT_EQ(m.combinations[0].name, Padded("COMB ONE"));
       }},
      {"anything after the last section is ignored",
       {{62, "0\nTRAILING NOTES THE HOST MAY WRITE\n1 2 3"}},
       [](const model::ProjectModel& m) { EXPECT_EQ(m.py_print_requests.size(), 1u); }},
  };
  // ASSERT_EQ returns from the whole test on failure, so a case that does not read skips the cases
  // after it; SCOPED_TRACE names the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult r = ReadText("base.dat", Edit(kBaseInput, c.edits));
    ASSERT_EQ(r.stop_status, 0) << r.report();
    c.check(r.model());
  }
}

TEST(ReadInputFile, AbsentPrintSectionLetsTheNextSectionFollow) {
  // KPYOP 0 with user load-settlement curves: the header after the soil layers opens the
  // load-settlement section.
  const std::string input = Edit(kBaseInput,
                                 {{4, "1 3 0 0 0 1 0 0 0 0 0 0"},
                                  {59, "USER LOAD-SETTLEMENT CURVES"},
                                  {60, "1"},
                                  {61, "1 2"},
                                  {62, "-10000.0 -0.1"}},
                                 "20000.0 0.2\n");
  // The replaced lines and the appended one form a load-settlement curve of two points where the
  // print section was.
  const ReadResult r = ReadText("base.dat", input);
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();
  EXPECT_TRUE(m.py_print_requests.empty());
  // Nine headers from the base plus the load-settlement one.
  ASSERT_EQ(m.section_headers.size(), 10u);
  EXPECT_EQ(m.section_headers[9], Padded("USER LOAD-SETTLEMENT CURVES"));
  ASSERT_EQ(m.user_load_settlement.size(), 1u);
  ASSERT_EQ(m.user_load_settlement[0].points.size(), 2u);
  EXPECT_EQ(m.user_load_settlement[0].points[1].force, 20000.0);
  EXPECT_TRUE(m.plane_user_load_settlement);
}

// The plane solver's flags: user p-y curves count as present for any switch above 0, user
// load-settlement curves only for 1; the sections themselves are read only for a switch of 1.
TEST(ReadInputFile, PlaneFlagsAndSwitchesOtherThanOne) {
  // Switches of 2 in place of 1; the first two control values change too, and the pile-group
  // records are rewritten with fewer values each.
  const ReadResult r = ReadText("base.dat", Edit(kBaseInput, {{4, "2 2 0 0 2 2 2 0 2 0 2 0"},
                                                              {35, "2 2 1 0 0"},
                                                              {36, "0 36 1 1 1"},
                                                              {37, "0 0 90 0"},
                                                              {38, "2 2 1 0 0"},
                                                              {39, "0 36 1 1 1"},
                                                              {40, "0 36 90 0"}}));
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();
  EXPECT_TRUE(m.plane_user_py_curves);
  EXPECT_FALSE(m.plane_user_load_settlement);
  EXPECT_EQ(m.control.user_py_curves, 2);
  EXPECT_EQ(m.control.KPYOP, 2);
  // No conditional section is read: the print requests after the soil layers are ignored.
  EXPECT_EQ(m.section_headers.size(), 9u);
  EXPECT_TRUE(m.user_py_sets.empty());
  EXPECT_TRUE(m.user_load_settlement.empty());
  EXPECT_TRUE(m.py_print_requests.empty());
  // The units follow the changed first control value.
  EXPECT_EQ(m.units.name, "METR");
  // The first value of the second group's first record is its pile count.
  EXPECT_EQ(m.pile_groups[1].npiles, 2.0);
}

// Every record keeps the line it was read from (the line of its first value), so that the
// preparation and the analysis can say where an item they cannot use stands in the file.
TEST(ReadInputFile, EveryRecordKeepsItsInputLine) {
  // A record may start after blank lines and run over two lines: its first value decides.
  const ReadResult r = ReadText("base.dat", Edit(kBaseInput,
                                                 {{4, "1 3 0 0 0 0 0 0 1 0 1 0"},
                                                  {44, "\n50 600.0\n29000000.0 1"},
                                                  {45, "0.0 600.0 1 1 1"}},
                                                 "MC\n1\n1 1\n0.0\n1 2\n0.0 0.0\n1.0E6 1.0E-4\n"));
  // The read must succeed before the stored lines mean anything.
  ASSERT_EQ(r.stop_status, 0) << r.report();
  const model::ProjectModel& m = r.model();
  // The name passed to the reader is kept as the input file.
  EXPECT_EQ(m.input_file, "base.dat");
  // Each label pairs with the line stored for that record.
  const std::pair<const char*, int32_t> lines[] = {
      {"control record", m.control_line},
      {"pile cap", m.cap.input_line},
      {"load case 1", m.load_cases[0].input_line},
      {"concentrated load 1", m.load_cases[0].concentrated_loads[0].input_line},
      {"distributed-load line 1", m.load_cases[0].distributed_load_lines[0].input_line},
      {"load combination 1", m.combinations[0].input_line},
      {"term 1", m.combinations[0].terms[0].input_line},
      {"distributed load set 1", m.distributed_load_sets[0].input_line},
      {"pile group 2, record 1", m.pile_groups[1].input_line},
      {"pile group 2, record 2", m.pile_groups[1].factor_line},
      {"pile group 2, record 3", m.pile_groups[1].position_line},
      {"pile property 1, record 1", m.properties[0].input_line},
      {"pile property 1, record 2", m.properties[0].data_line},
      {"section 1", m.properties[0].sections[0].input_line},
      {"cross section 1, type", m.cross_sections[0].input_line},
      {"cross section 1, dimensions", m.cross_sections[0].dimension_line},
      {"cross section 1, properties", m.cross_sections[0].property_line},
      {"soil layer 1, type", m.soil_layers[0].input_line},
      {"soil layer 1, X", m.soil_layers[0].depth_line},
      {"soil layer 1, NR and NV", m.soil_layers[0].count_line},
      {"soil layer 1, row 1", m.soil_layers[0].row_lines[0]},
      {"soil layer 1, row 2", m.soil_layers[0].row_lines[1]},
      {"p-y print request 1", m.py_print_requests[0].input_line},
      {"moment-curvature set 1", m.moment_curvature_sets[0].input_line},
      {"moment-curvature curve 1", m.moment_curvature_sets[0].curves[0].input_line},
  };
  const int32_t expected[] = {4,  6,  9,  15, 17, 21, 27, 30, 38, 39, 40, 43, 45,
                              47, 50, 52, 53, 56, 57, 58, 59, 60, 63, 67, 68};
  // Equal sizes keep every label paired with an expected line.
  ASSERT_EQ(std::size(lines), std::size(expected));
  for (size_t i = 0; i < std::size(lines); ++i) {
    EXPECT_EQ(lines[i].second, expected[i]) << lines[i].first;
  }
}

// A run reused for a second file must not keep anything from the first.
TEST(ReadInputFile, SecondReadStartsFromAnEmptyModel) {
  ReadResult r = ReadExample("all-sections.dat");
  ASSERT_EQ(r.stop_status, 0);
  text::FreeFormatReader in("base.dat", kBaseInput);
  r.run->runtime.ClearText();
  ReadInputFile(*r.run, in);
  // The moment-curvature switch and the user p-y sets from the first file are gone.
  EXPECT_EQ(r.model().control.user_moment_curvature, 0);
  EXPECT_TRUE(r.model().user_py_sets.empty());
  // Ten headers, the base file's own, not the 14 of the first file.
  EXPECT_EQ(r.model().section_headers.size(), 10u);
  EXPECT_EQ(r.model().pile_groups.size(), 2u);
}

}  // namespace
}  // namespace korva::input
