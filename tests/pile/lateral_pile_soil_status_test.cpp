// Soil data that stop a p-y criterion stop the lateral analysis of the pile: the criterion's
// warning stands in the output report and the runtime file, and its status leaves the solver.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "lateral_test_model.h"

namespace korva::pile {
namespace {

using testing::LateralModel;

TEST(LateralPileSoilStatus, ACriterionRefusingItsSoilDataEndsThePileAnalysisWithItsStatus) {
  struct Case {
    const char* what;
    int32_t soil_type;
    // gamma, c (qu for the rock), phi (degrees), k, Er, E50 (krm for the rock), RQD
    std::array<double, model::kMaxSoilValues> row;
    int32_t status;
    const char* message_line;
  };
  const Case cases[] = {
      {"weak rock without strength",
       soil::kWeakRock,
       {0.0361, 0.0, 0.0, 0.0, 1.0e5, 0.0005, 50.0, 0.0, 0.0, 0.0},
       run::kStatusWeakRockZeroStrength,
       "       THE UNIAXIAL COMPRESION STRENGTH IS 0 FOR WEAK ROCK \n"},
      {"silt without friction",
       soil::kSilt,
       {0.0361, 5.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
       run::kStatusSiltZeroFriction,
       "       THE FRICTION ANGLE IS 0 FOR SILT ACCORING TO THE INPUT\n"},
      {"silt whose friction angle is not above the level ground",
       soil::kSilt,
       {0.0361, 5.0, 1.0e-4, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
       run::kStatusSiltGroundSlope,
       "       WARNING-------The Angle of the slope can not\n"},
      {"API sand without friction",
       soil::kApiSand,
       {0.0361, 0.0, 0.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
       run::kStatusApiSandZeroFriction,
       "       THE FRICTION ANGLE IS 0 FOR SAND ACCORING TO THE INPUT\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateralModel t;
    t.run.error_stream.UseStream(nullptr);
    model::SoilLayer& layer = t.run.model.soil_layers[0];
    layer.soil_type = c.soil_type;
    layer.rows[0] = layer.rows[1] = c.row;
    t.Prepare();
    const LateralResult r = t.Analyse({.uy = 0.5});
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(t.run.output_report.Text().find(c.message_line), std::string::npos)
        << t.run.output_report.Text();
    EXPECT_NE(t.run.runtime.Text().find(c.message_line), std::string::npos) << t.run.runtime.Text();
  }
}

}  // namespace
}  // namespace korva::pile
