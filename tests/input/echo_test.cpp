// The input echo tables checked line by line against the same tables written by gfortran
// (tests/reference/echo_tables.f90) for the fixtures of echo_fixture.h.

#include "input/echo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "echo_fixture.h"
#include "group/case_load.h"
#include "group/reduction_factors.h"
#include "input/prepare.h"

namespace korva::input {
namespace {

using testing::ExpectSameText;
using testing::Fixture;

// The heading and Table B go into one report in that order, so the fixture holds both tables as
// one text; each test builds its own Run, so no report text carries over between tests.
TEST(EchoTables, HeadingAndEmbeddedCap) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  WriteEchoHeading(run);
  WriteTableB(run);
  ExpectSameText(run.output_report.Text(), Fixture("space_heading_b.txt"));
}

// Table B is left out only when the cap is not embedded and every cap dimension is zero. The first
// call writes nothing, so the text after the second call is only the Table B produced by the
// single nonzero dimension.
TEST(EchoTables, CapWithoutDimensionsAndNotEmbeddedHasNoTableB) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  run.model.control.cap_embedded = 0;
  run.model.cap = {};
  WriteTableB(run);
  EXPECT_EQ(run.output_report.Text(), "");
  run.model.cap.thickness_xx = 1.0E-9;  // any dimension counts
  WriteTableB(run);
  EXPECT_NE(run.output_report.Text().find("PILE CAP DIMENSIONS ARE NOT CONSIDERED"),
            std::string::npos);
}

// Writes all of Table C in the order the fixture text follows: heading, header, each load case
// with its load at the origin, envelopes, combinations and distributed load sets.
void WriteSpaceTableC(run::Run& run) {
  WriteTableCHeading(run);
  WriteLoadCasesHeader(run);
  // Load cases are numbered from 1, so c runs from 1 to the count and serves as both the printed
  // case number and the argument to CaseLoadAtOrigin; with no cases the loop body never runs.
  for (int32_t c = 1; c <= static_cast<int32_t>(run.model.load_cases.size()); ++c) {
    WriteLoadCase(run, c, group::CaseLoadAtOrigin(run.model, c));
  }
  WriteCaseEnvelopes(run);
  WriteCombinations(run);
  WriteDistributedLoadSets(run);
}

TEST(EchoTables, SpaceLoadCasesCombinationsAndSets) {
  // Cyclic, static and neither; print options 0 to 3; global and local distributed loads with
  // the axial note; default and given stiffness levels; combinations with and without terms.
  run::Run run;
  testing::SetUpSpaceFixture(run);
  // Defaults are applied before the echo, so a case that estimates cap stiffness without its own
  // levels is echoed with the ten default levels rather than an empty list.
  for (model::LoadCase& c : run.model.load_cases) ApplyDefaultStiffnessLevels(c);
  WriteSpaceTableC(run);
  ExpectSameText(run.output_report.Text(), Fixture("space_table_c.txt"));
}

// With every list emptied, the header, envelopes, combinations and sets add nothing, and only the
// Table C heading after its three blank lines is left.
TEST(EchoTables, NoLoadCasesLeavesOnlyTheHeading) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  run.model.load_cases.clear();
  run.model.combinations.clear();
  run.model.distributed_load_sets.clear();
  WriteSpaceTableC(run);
  EXPECT_EQ(run.output_report.Text(), "\n\n\n     * TABLE C *  LOAD AND CONTROL PARAMETERS\n");
}

TEST(EchoTables, SpacePileArrangementAndProperties) {
  // Every cross-section type (5 is shown as an H section) and the moment-curvature columns.
  run::Run run;
  testing::SetUpSpaceFixture(run);
  WriteTableD(run);
  WriteTableE(run);
  ExpectSameText(run.output_report.Text(), Fixture("space_table_d_e.txt"));
}

// With user moment-curvature sets switched off, Table E keeps the property, section, range and
// cross-section columns but drops the SET NLEI column; rows are found by substring, so text around
// them is not checked.
TEST(EchoTables, SectionsWithoutMomentCurvatureSetsHaveNoSetColumns) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  run.model.control.user_moment_curvature = 0;
  WriteTableE(run);
  const std::string text = run.output_report.Text();
  EXPECT_NE(text.find("\n       PROP    SECT      FROM,IN         TO,IN    CROSS SECT\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n         1       1        0.00000        240.000       1 \n"),
            std::string::npos);
  EXPECT_EQ(text.find("SET NLEI"), std::string::npos);
}

// Layer t of soil type t: top value v is t + v/10, bottom twice that; friction angles
// 20 + t and 25 + t degrees held in radians.
std::vector<SoilLayerEcho> TwelveLayers() {
  // Computed as 2·asin(1) so that the degree-to-radian conversion of the expected angles uses a
  // full-precision pi.
  const double pi = 2.0 * std::asin(1.0);
  std::vector<SoilLayerEcho> layers;
  // Layers are stacked without gaps: layer t runs from X = 12t to 12(t+1), and so its bottom is
  // the top of layer t+1.
  for (int t = 1; t <= 12; ++t) {
    SoilLayerEcho l;
    l.soil_type = t;
    l.x_top = 12.0 * t;
    l.x_bottom = 12.0 * (t + 1);
    for (int v = 0; v < 9; ++v) {
      // v runs 0 to 8, so layer 3 gets top values 3.1 to 3.9 and bottoms 6.2 to 7.8; the friction
      // angle entry is overwritten afterwards.
      l.top[v] = t + (v + 1) / 10.0;
      l.bottom[v] = 2.0 * l.top[v];
    }
    // Layer 1 gets 21 degrees at its top and 26 at its bottom, both stored in radians.
    l.top[model::kFrictionAngle] = (20.0 + t) * pi / 180.0;
    l.bottom[model::kFrictionAngle] = (25.0 + t) * pi / 180.0;
    layers.push_back(l);
  }
  layers[0].x_top = 12.0;
  return layers;
}

TEST(EchoTables, SoilLayersShowTheParametersOfTheirType) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  const auto layers = TwelveLayers();
  WriteTableF(run, layers);
  ExpectSameText(run.output_report.Text(), Fixture("table_f.txt"));
}

TEST(EchoTables, SoilProfileWithoutLayersAndWithFewLayers) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  WriteTableF(run, {});
  ExpectSameText(run.output_report.Text(), Fixture("table_f_no_layers.txt"));

  // A second Run keeps the three-layer report apart from the first one. Only the leading part of
  // its text, as long as the fixture, is compared, so whatever follows that part is not checked.
  run::Run three;
  testing::SetUpSpaceFixture(three);
  std::vector<SoilLayerEcho> layers(3);
  layers[0].x_top = -3.5;
  WriteTableF(three, layers);
  const std::string head = Fixture("table_f_three_layers_head.txt");
  EXPECT_EQ(three.output_report.Text().substr(0, head.size()), head);
}

TEST(EchoTables, PyPrintRequests) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  WritePyPrintRequests(run);
  ExpectSameText(run.output_report.Text(), Fixture("space_py_requests.txt"));

  // With no requests left, only the heading of the p-y print requests is written.
  run::Run none;
  testing::SetUpSpaceFixture(none);
  none.model.py_print_requests.clear();
  WritePyPrintRequests(none);
  EXPECT_EQ(none.output_report.Text(), "\n\n     * DATA TO PRINT GENERATED P-Y CURVES *\n");
}

TEST(EchoTables, UserPyCurves) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  WriteTableG(run);
  ExpectSameText(run.output_report.Text(), Fixture("space_table_g.txt"));
}

// The pairs are listed force first, but each point is built with displacement first, so {-250.0,
// -0.001} becomes displacement -0.001 with force -250.0.
std::vector<EchoPoint> Points(std::initializer_list<std::pair<double, double>> force_disp) {
  std::vector<EchoPoint> points;
  for (const auto& [force, displacement] : force_disp) points.push_back({displacement, force});
  return points;
}

TEST(EchoTables, LoadSettlementCurvesGivenAndGenerated) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  GeneratedCurveEcho generated{1, {}};
  // Nineteen points symmetric about i = 10: i = 1 gives displacement -0.09 with force -9004.5, i =
  // 10 gives the origin, and i = 19 gives 0.09 with 9004.5.
  for (int i = 1; i <= 19; ++i) generated.points.push_back({(i - 10) * 0.01, (i - 10) * 1000.5});
  WriteHeadCurveTableHeading(run, HeadCurveKind::kLoadSettlement);
  WriteUserHeadCurves(run, HeadCurveKind::kLoadSettlement);
  // A one-element span over the local curve avoids building a vector; both the report and the plot
  // file are compared.
  WriteGeneratedHeadCurves(run, HeadCurveKind::kLoadSettlement,
                           std::span<const GeneratedCurveEcho>(&generated, 1));
  ExpectSameText(run.output_report.Text(), Fixture("space_table_h.txt"));
  ExpectSameText(run.plot.Text(), Fixture("space_table_h_plot.txt"));
}

TEST(EchoTables, TorqueRotationCurvesGivenAndGenerated) {
  // Generated curves of properties 2 and 3: the report numbers them by property, the plot file
  // by their running number.
  run::Run run;
  testing::SetUpSpaceFixture(run);
  const std::vector<GeneratedCurveEcho> generated = {
      {2, Points({{-250.0, -0.001}, {0.0, 0.0}, {250.0, 0.001}})}, {3, Points({{1.25e7, 3.0e-6}})}};
  WriteHeadCurveTableHeading(run, HeadCurveKind::kTorqueRotation);
  WriteUserHeadCurves(run, HeadCurveKind::kTorqueRotation);
  WriteGeneratedHeadCurves(run, HeadCurveKind::kTorqueRotation, generated);
  ExpectSameText(run.output_report.Text(), Fixture("space_table_i.txt"));
  ExpectSameText(run.plot.Text(), Fixture("space_table_i_plot.txt"));
}

TEST(EchoTables, MomentCurvatureSets) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  WriteTableJ(run);
  ExpectSameText(run.output_report.Text(), Fixture("space_table_j.txt"));
}

// p and y receive the same values as the along-Y factors, so the Y-direction set is in place
// whichever of these vectors a writer reads.
void SetFactors(run::Run& run, std::vector<double> py, std::vector<double> yy,
                std::vector<double> pz, std::vector<double> yz) {
  auto& f = run.State<group::ReductionFactors>();
  f.p_along_y = f.p = py;
  f.y_along_y = f.y = yy;
  f.p_along_z = pz;
  f.y_along_z = yz;
}

TEST(EchoTables, ReductionFactorsComputedInSpaceShowTheDirectionOfTheLoad) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  SetFactors(run, {0.7654, 0.8765}, {1.0, 1.0}, {0.5, 0.05}, {1.0, 1.0});
  WriteTableK(run, {0.0, 0.0, -1.0, 0.0, 0.0, 0.0});  // Y load 0 counts as (+)
  ExpectSameText(run.output_report.Text(), Fixture("space_table_k_computed.txt"));
}

TEST(EchoTables, ReductionFactorsGivenPerPileInSpace) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  run.model.control.group_reduction_option = 2;
  SetFactors(run, {0.85, 0.9}, {1.1, 1.2}, {0.7, 0.75}, {1.3, 1.0});
  // Factors given per pile need no load direction, so an empty load is passed.
  WriteTableK(run, {});
  ExpectSameText(run.output_report.Text(), Fixture("space_table_k_user.txt"));
}

TEST(EchoTables, NoReductionWritesNoTableK) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  run.model.control.group_reduction_option = 0;
  WriteTableK(run, {});
  EXPECT_EQ(run.output_report.Text(), "");
}

TEST(EchoTables, CombinedReductionFactorsOfTheCapSolver) {
  run::Run run;
  testing::SetUpSpaceFixture(run);
  SetFactors(run, {0.6, 0.8}, {1.0, 0.9}, {0.6, 0.8}, {1.0, 0.9});
  // The combined factors are written to both the report and the summary with identical text, since
  // both are compared against one fixture.
  group::WriteCombinedReductionFactors(run);
  ExpectSameText(run.output_report.Text(), Fixture("combined_factors.txt"));
  ExpectSameText(run.summary.Text(), Fixture("combined_factors.txt"));
}

TEST(EchoTables, PlaneBentFromHeadingToReductionFactors) {
  // The plane forms: concentrated loads with their moment about Z, distributed loads without
  // a Z set, rows with their number of piles and slope, the single SET_NLEI column and the
  // cross-section properties with one second moment of area, Table K with the pile diameter.
  run::Run run;
  testing::SetUpPlaneFixture(run);
  WriteEchoHeading(run);
  WriteTableB(run);
  WriteTableCHeading(run);
  WriteLoadCasesHeader(run);
  // The plane fixture is echoed with load case 1 only.
  WriteLoadCase(run, 1, group::CaseLoadAtOrigin(run.model, 1));
  WriteCaseEnvelopes(run);
  WriteCombinations(run);
  WriteDistributedLoadSets(run);
  WriteTableD(run);
  WriteTableE(run);
  // Only p and y are filled here, one value per row, and Table K shows them beside the pile
  // diameter.
  auto& f = run.State<group::ReductionFactors>();
  f.p = {0.62, 0.71};
  f.y = {1.0, 1.0};
  WriteTableK(run, {});
  ExpectSameText(run.output_report.Text(), Fixture("plane_tables.txt"));
}

TEST(EchoTables, ReductionFactorsGivenPerRowInAPlaneBent) {
  // The factors of each row, as preparation takes them from the rows, without the pile
  // diameter line of computed factors.
  run::Run run;
  testing::SetUpPlaneFixture(run);
  run.model.control.group_reduction_option = 2;
  run.model.pile_groups[0].p_factor_y = 0.8;
  run.model.pile_groups[0].y_factor_y = 1.0;
  run.model.pile_groups[1].p_factor_y = 0.65;
  run.model.pile_groups[1].y_factor_y = 1.25;
  // With reduction option 2, the row factors reach the reduction state only through PreparePiles,
  // so it must run before WriteTableK.
  PreparePiles(run);
  WriteTableK(run, group::CaseLoadAtOrigin(run.model, 1));
  ExpectSameText(run.output_report.Text(), Fixture("plane_table_k_user.txt"));
}

}  // namespace
}  // namespace korva::input
