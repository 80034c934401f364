// The generators on the run's own working soil profile, built from the soil layers of the model.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "axial/generated_curves.h"
#include "run/run.h"
#include "soil/soil_profile.h"

namespace korva::axial {
namespace {

model::SoilLayer Layer(int32_t type, double top, double bottom,
                       std::initializer_list<std::pair<model::SoilValue, double>> values) {
  model::SoilLayer l;
  l.soil_type = type;
  l.x_top = top;
  l.x_bottom = bottom;
  l.rows_given = 2;
  l.values_given = 9;
  for (auto [index, v] : values) l.rows[0][index] = l.rows[1][index] = v;
  return l;
}

// A driven pile 480 in long, 24 in wide, with the given soil layers.
void BuildPileRun(run::Run& run, std::vector<model::SoilLayer> layers, double length = 480.0) {
  run.model.control.units_code = 1;
  run.model.soil_layers = std::move(layers);
  model::CrossSection c;
  c.dimensions[model::kDiameter] = 24.0;
  c.properties[model::kArea] = 400.0;
  c.properties[model::kGJ] = 1e12;
  run.model.cross_sections.push_back(c);
  model::PileProperty p;
  p.pile_type = model::kDrivenPile;
  p.length = length;
  p.e = 29e6;
  p.increments = 40;
  p.sections.push_back({0.0, length, 1, 0, 0});
  run.model.properties.push_back(p);
  model::PileGroup g;
  g.property = 1;
  run.model.pile_groups.push_back(g);
  soil::BuildSoilProfile(run);
}

TEST(AxialCurvesOnTheRunProfile, OneClayLayerWritesTheReferenceCurveFile) {
  run::Run run;
  BuildPileRun(run, {Layer(1, 0.0, 600.0,
                           {{model::kUnitWeight, 0.04},
                            {model::kCohesion, 10.0},
                            {model::kE50, 0.01},
                            {model::kFMAX, 5.0},
                            {model::kTIPMAX, 90.0}})});
  ASSERT_EQ(GenerateLoadSettlementCurve(run, 1), 0);
  ASSERT_EQ(GenerateTorqueRotationCurve(run, 1), 0);
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/axial/reference/one_clay_layer.txt");
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(run.load_transfer.Text(), expected.str());
  EXPECT_EQ(GeneratedLoadSettlement(run, 1).point_count, 19);
  EXPECT_EQ(GeneratedTorqueRotation(run, 1).point_count, 19);
}

// The profile sets the cohesion of a sand layer to 0, so its default friction is the sand rule
// and its tip is a sand tip.
TEST(AxialCurvesOnTheRunProfile, SandLayerTakesTheSandDefaults) {
  run::Run run;
  BuildPileRun(
      run,
      {Layer(
          4, 0.0, 600.0,
          {{model::kUnitWeight, 0.04}, {model::kCohesion, 10.0}, {model::kFrictionAngle, 35.0}})});
  ASSERT_EQ(GenerateLoadSettlementCurve(run, 1), 0);
  // Curve point 3 at 0.1 in: 0.8 x 0.04 x 0.1 x tan(35 deg - 0.087); its last T by the sand
  // curve at 2.5 in with k = 14000 psf/in.
  const double pi = 2.0 * std::asin(1.0);
  const double fmax = 0.8 * 0.04 * 0.1 * std::tan(35.0 * pi / 180.0 - 0.087);
  const double t9 = 2.5 / (144.0 / 14000.0 + 2.5 / fmax);
  // The file holds four digits: compare the value read back.
  const std::string file = run.load_transfer.Text();
  const size_t at = file.find("            3         10      0.1000E+00\n");
  ASSERT_NE(at, std::string::npos);
  std::istringstream rows(file.substr(at));
  std::string row;
  for (int i = 0; i < 11; ++i) std::getline(rows, row);
  std::istringstream values(row);
  double t = 0, z = 0;
  values >> t >> z;
  EXPECT_EQ(z, 2.5);
  EXPECT_NEAR(t, t9, 5e-4 * t9);
}

// A pile reaching below the deepest layer: the strength lookup at its tip writes its warning
// and the run stops with its status.
TEST(AxialCurvesOnTheRunProfile, TipBelowTheProfileStopsWithTheLookupStatus) {
  run::Run run;
  BuildPileRun(run,
               {Layer(1, 0.0, 300.0,
                      {{model::kUnitWeight, 0.04}, {model::kCohesion, 10.0}, {model::kE50, 0.01}})},
               480.0);
  EXPECT_EQ(GenerateLoadSettlementCurve(run, 1), run::kStatusBelowStrengthProfile);
  EXPECT_EQ(run.status, run::kStatusBelowStrengthProfile);
  EXPECT_NE(run.output_report.Text().find("THE INPUT STRENGTH CURVE"), std::string::npos);
  EXPECT_EQ(GeneratedLoadSettlement(run, 1).point_count, 0);
}

}  // namespace
}  // namespace korva::axial
