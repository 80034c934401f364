// The flexible-cap example: the reader accepts it, and its cap makes a plate model that the
// plate solver carries on four pile springs.

#include <gtest/gtest.h>

#include "../run/run_test_support.h"
#include "input/input_reader.h"
#include "input/prepare.h"
#include "plate/cap_plate_model.h"
#include "plate/plate_files.h"
#include "plate/plate_model_files.h"
#include "plate/plate_solver.h"
#include "plate_fixture.h"
#include "text/free_format.h"

namespace korva::plate {
namespace {

TEST(FlexibleCapExample, IsReadAndItsPlateCarriesTheLoad) {
  run::Run run;
  text::FreeFormatReader in = text::FreeFormatReader::FromFile(std::string(KORVA_SOURCE_DIR) +
                                                               "/examples/flexible-cap.dat");
  input::ReadInputFile(run, in);
  model::ProjectModel& m = run.model;
  EXPECT_EQ(m.control.flexible_cap, 1);
  EXPECT_TRUE(m.IsSpace());
  EXPECT_EQ(m.cap.plate_elements_y, 4);
  EXPECT_EQ(m.cap.plate_elements_z, 4);
  EXPECT_EQ(m.cap.plate_modulus, 2.5e7);
  ASSERT_EQ(m.pile_groups.size(), 4u);
  ASSERT_EQ(m.load_cases.size(), 1u);

  // What preparation does to the cap and the angles, then the analysis of load case 1.
  input::ReplaceCapWidth(m);
  for (model::PileGroup& g : m.pile_groups) {
    g.alpha *= testing::Pi() / 180.0;
    g.beta *= testing::Pi() / 180.0;
  }
  m.control.current = m.load_cases[0].control;
  const model::ConcentratedLoad& l = m.load_cases[0].concentrated_loads[0];
  const std::array<double, 6> load{l.force_x,  l.force_y,  l.force_z,
                                   l.moment_x, l.moment_y, l.moment_z};
  const PlateModel model = BuildCapPlateModel(run, load);
  EXPECT_EQ(model.control.npoin, 65);
  EXPECT_EQ(model.control.nclod, 9);             // the twist about X as its eight forces
  EXPECT_DOUBLE_EQ(model.nodes.back().z, -2.4);  // the width as read, not the diagonal

  korva::testing::TempFolder folder;
  const PlateFiles files = PlateFilesFor(folder / "flexible-cap.out");
  WritePlateModel(model, files.numeric_model, files.keyword_model);
  WriteRunList(folder / "ravuv.dat", files);
  testing::LinearPiles piles(
      std::vector<testing::Matrix6>(4, testing::HeadSpring(1.2e6, 8e4, 3e5, 4e4, -1.2e5)));
  const PlateOutcome out = SolvePlate(folder / "ravuv.dat", piles);
  ASSERT_EQ(out.status, 0) << out.message;
  EXPECT_TRUE(out.full_load);
  testing::Vector6 sum = testing::Vector6::Zero();
  for (size_t i = 0; i < out.piles.size(); ++i) {
    const auto& head = model.piles[i].head;
    const Mat6 lever = LeverMatrix(head[0], head[1], head[2]);
    sum += Eigen::Map<const testing::Matrix6>(lever.data()).transpose() *
           Eigen::Map<const testing::Vector6>(out.piles[i].force.data());
  }
  // The model file keeps five significant digits of each load (0.23438E+02 for a torsion force
  // of 23.4375).
  for (int d = 0; d < 6; ++d) EXPECT_NEAR(sum(d), -load[static_cast<size_t>(d)], 1e-2) << d;
}

}  // namespace
}  // namespace korva::plate
